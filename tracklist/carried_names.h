#pragma once
#include <string_view>

// Names the state file can carry. Its lines end at a carriage return, Ctrl-Z
// ends the whole file, and the player takes NUL as the end of a name, so no
// byte from 0 to 31 may be part of an entry's path.
bool HoldsControlCharacter(std::string_view text);

// True when a path read from the state file can name one file: no control
// character, and no "*" or "?", which the look-up would take as a pattern.
bool NamesOneFile(std::string_view path);
