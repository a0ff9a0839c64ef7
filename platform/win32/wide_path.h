#pragma once
#include <string>

// Paths between the program's UTF-8 strings and the wide calls.

// The path in UTF-16 as the wide calls take it beyond 259 characters: made
// full the way the system makes a path full, then given the "\\?\" prefix
// (a drive path) or "\\?\UNC\" (a "\\server\share" path). Like the ANSI calls
// it takes the path only up to its first NUL.
std::wstring WidePath(const std::string& path);
// The path as a wide call takes it at the least cost: a drive path shorter
// than MAX_PATH as it is written, which the call makes full itself exactly as
// WidePath would (a look-up per saved entry at start-up spares the extra
// step); any other path as WidePath gives it.
std::wstring DirectPath(const std::string& path);
// The path as it is written without the prefix WidePath gives it.
std::wstring WithoutLongPrefix(const std::wstring& path);

// The name's form in the ANSI code page; false, and ansi empty, when some
// character has none (never a '?' in its place).
bool AnsiName(const std::wstring& wide, std::string& ansi);

