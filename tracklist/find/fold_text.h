#pragma once
#include <string>

// A text as the filter compares it, so that letter case and accents make no
// difference: "A".."Z" lower-cased; the Latin letters of Latin-1 Supplement and
// Latin Extended-A as their base letters ("É" and "é" give "e", "Ø" "o", "Æ"
// "ae", "ß" "ss"); the capitals of Greek and Cyrillic lower-cased. Any other
// character, and a byte that is no part of one, stays as it is.
std::string FoldForFind(const std::string& text);
// The same, appended to `out`.
void AppendFoldedForFind(std::string& out, const std::string& text);
