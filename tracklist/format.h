#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "tracklist/store.h"

// The text operations of "Format text". Each works on the characters of one
// display text (code points of its UTF-8; a byte that is no part of one counts
// as one), the duration and the played marker included. No cut splits a character.

// Every space becomes an underscore.
void SpacesToUnderscores(std::string& text);
// Every backslash becomes a space.
void BackslashesToSpaces(std::string& text);
// Every underscore becomes a space.
void UnderscoresToSpaces(std::string& text);
// Deletes the four characters that begin two before the last lower-case "p"
// (fewer near the end); nothing when that "p" is missing or among the first two.
void CutExtension(std::string& text);
// Deletes the first n characters; nothing for n of 0 or less.
void CutFirst(std::string& text, int32_t n);
// Deletes the n characters that end just before the last one; nothing for
// n of 0 or less or n at or above the length.
void CutBeforeLast(std::string& text, int32_t n);

// What "Format text" reads from the window: the check box of each operation
// and the count field of the two cuts.
struct FormatOptions {
    bool spacesToUnderscores = false;
    bool backslashesToSpaces = false;
    bool underscoresToSpaces = false;
    bool cutExtension = false;
    bool cutFirst = false;
    bool cutBeforeLast = false;
    std::string countText;
};

// The checked operations as one edit of a text, in the order above, the count
// read now (for a list of entries, `anyText`): a count that is not a number
// throws the conversion error before any text changes.
std::function<void(std::string&)> FormatEdit(const FormatOptions& options, bool anyText);
// The edit applied to every display text.
void FormatEntries(TrackStore& store, const FormatOptions& options);
