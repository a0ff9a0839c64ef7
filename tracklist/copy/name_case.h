#pragma once
#include <string>

// The name as a Windows folder or a FAT32 stick tells names apart: letters
// that differ only in case are the same letter. Upper-cases the letters of
// Basic Latin, Latin-1, Latin Extended-A, Greek, Cyrillic and the fullwidth
// Latin forms; every other character stays as it is.
std::string FoldedName(const std::string& name);
