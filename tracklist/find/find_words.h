#pragma once
#include <string>
#include <vector>

// One word of a typed query: the text between spaces, a part in double quotes
// spaces and all, the quotes themselves left out.
struct FindWord {
    std::string text;
    std::string typed;        // as it was typed, quotes and all: what an error shows
    size_t quotedFrom = std::string::npos;  // where in `text` its first quoted part starts
};

// The words of the text, parted by spaces and tabs; a quote left open runs to the
// end. A word that is nothing but quotes ("") is left out.
std::vector<FindWord> SplitFindWords(const std::string& typed);
