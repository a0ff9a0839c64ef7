#pragma once
#include <functional>

#include "platform/byte_source.h"

enum class CheckOutcome { Same, Differs, Unreadable, Stopped };

// Compares a file with its copy byte for byte, a chunk at a time, asking
// goOn after each chunk whether to go on.
CheckOutcome CompareBytes(ByteSource& file, ByteSource& copy, const std::function<bool()>& goOn);
