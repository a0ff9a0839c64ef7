/*
 * Splits a typed query into words in one pass, with a single index that both functions move
 * forward. Spaces and tabs part words only outside quotes, and a quote may open or close in the
 * middle of a word.
 */
#include "tracklist/find/find_words.h"

namespace {

bool IsFindSpace(char c) { return c == ' ' || c == '\t'; }

// The word that starts at `at`, and `at` moved past it.
FindWord NextFindWord(const std::string& typed, size_t& at) {
    FindWord word;
    const size_t start = at;
    bool quoted = false;
    for (; at < typed.size() && (quoted || !IsFindSpace(typed[at])); ++at) {
        if (typed[at] != '"') {
            word.text += typed[at];
            continue;
        }
        quoted = !quoted;
        // Only the first quote sets this. For artist:"pink floyd" it is 7, so the field name lies
        // wholly before it; for "artist:" in quotes it is 0, and the name is then plain text.
        if (word.quotedFrom == std::string::npos) word.quotedFrom = word.text.size();
    }
    word.typed = typed.substr(start, at - start);
    return word;
}

}  // namespace

std::vector<FindWord> SplitFindWords(const std::string& typed) {
    std::vector<FindWord> words;
    for (size_t at = 0; at < typed.size();) {
        if (IsFindSpace(typed[at])) {
            ++at;
            continue;
        }
        FindWord word = NextFindWord(typed, at);
        if (!word.text.empty()) words.push_back(std::move(word));
    }
    return words;
}
