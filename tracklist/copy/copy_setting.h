#pragma once
#include <string>

#include "platform/profile.h"

// The folder the last copy went to, kept in Tarvolin.ini and offered again.
std::string ReadCopyFolder(Profile& profile, const std::string& file);
// False when it could not be written.
bool WriteCopyFolder(Profile& profile, const std::string& file, const std::string& folder);
