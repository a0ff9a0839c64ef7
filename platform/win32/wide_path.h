#pragma once
#include <string>

// Paths and names between the program's ANSI strings and the wide calls.

// The path in UTF-16 as the wide calls take it beyond 259 characters: made
// full the way the system makes a path full, then given the "\\?\" prefix
// (a drive path) or "\\?\UNC\" (a "\\server\share" path). Like the ANSI calls
// it takes the path only up to its first NUL.
std::wstring WidePath(const std::string& path);

// The name's form in the ANSI code page; false, and ansi empty, when some
// character has none (never a '?' in its place).
bool AnsiName(const std::wstring& wide, std::string& ansi);

// A path the system gives in UTF-16, in the ANSI code page: as it is, else in
// its short form, else empty.
std::string AnsiPath(const std::wstring& wide);

// The characters after the last one outside ASCII.
std::string AsciiTail(const std::wstring& wide);
