#pragma once
#include <cstddef>
#include <string>

// The names a Windows folder and a FAT32 stick can both hold. A name is one
// part of a path, in UTF-8.

// The most UTF-16 units a name may take.
constexpr size_t kMostNameUnits = 255;

// The name changed as little as it takes to be one that both can hold: each
// of < > : " / \ | ? *, each control character and each byte that is no part
// of a UTF-8 character becomes "_"; trailing dots and spaces go; a device's
// name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case, alone or
// before a dot) gets "_" after it; a name past kMostNameUnits loses the end
// of its stem, its extension kept; an empty name becomes "_".
std::string SafeName(const std::string& name);

// The name's stem and its extension (from its last dot on, unless the dot
// begins the name or the extension is too long to be one): "a.b.mp3" is
// "a.b" and ".mp3".
struct NameParts {
    std::string stem;
    std::string extension;
};
NameParts PartsOf(const std::string& name);

// The stem, cut at a character's end where it must be, then the tail, in at
// most kMostNameUnits; trailing dots and spaces go, and an empty name is "_".
std::string FittedName(const std::string& stem, const std::string& tail);
