#pragma once
#include <string>

// Text between the program, which keeps it in UTF-8, and the system's wide
// calls, which take and give UTF-16. The only place the two meet.

std::wstring Wide(const std::string& utf8);
// A name the system gives, in UTF-8; false, and utf8 empty, when it holds an
// unpaired surrogate, which no UTF-8 text can carry.
bool Utf8Name(const std::wstring& wide, std::string& utf8);
// Any other text the system gives (a control's text), an unpaired surrogate
// shown as U+FFFD.
std::string Utf8(const std::wstring& wide);
