#pragma once
#include <memory>
#include <string>

#include "platform/byte_source.h"

// The file at a prefixed wide path read past the system's cache
// (FILE_FLAG_NO_BUFFERING), so that what comes back is what the drive holds;
// nullptr when it cannot be opened.
std::unique_ptr<ByteSource> OpenUnbuffered(const std::wstring& path);
