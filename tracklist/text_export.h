#pragma once
#include <string>
#include <vector>

// "Save to TXT": the rows as the lines of a text file, in UTF-8 (FileBytesOf gives the bytes on disk).
std::string TextFileBytes(const std::vector<std::string>& rows);
