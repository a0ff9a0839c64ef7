/*
 * Folds UTF-8 text for comparison, one character at a time. ASCII is handled directly, other
 * characters are decoded and looked up in a table of Latin letters or shifted to their small
 * letters, and bytes that do not decode are copied. Query words and entry texts must both go
 * through this same folding, or equal words would no longer match.
 */
#include "tracklist/find/fold_text.h"

#include <array>
#include <cstdint>

#include "platform/utf8.h"

namespace {

// The Latin letters from U+00C0 to U+017F, a run of them at a time, and what each folds to.
struct FoldedRun {
    uint32_t first, last;
    const char* folded;
};

// The runs leave out only U+00D7 and U+00F7, whose table slots therefore stay null.
const FoldedRun kLatinRuns[] = {
    {0xC0, 0xC5, "a"},   {0xC6, 0xC6, "ae"},  {0xC7, 0xC7, "c"},   {0xC8, 0xCB, "e"},   {0xCC, 0xCF, "i"},
    {0xD0, 0xD0, "d"},   {0xD1, 0xD1, "n"},   {0xD2, 0xD6, "o"},   {0xD8, 0xD8, "o"},   {0xD9, 0xDC, "u"},
    {0xDD, 0xDD, "y"},   {0xDE, 0xDE, "th"},  {0xDF, 0xDF, "ss"},  {0xE0, 0xE5, "a"},   {0xE6, 0xE6, "ae"},
    {0xE7, 0xE7, "c"},   {0xE8, 0xEB, "e"},   {0xEC, 0xEF, "i"},   {0xF0, 0xF0, "d"},   {0xF1, 0xF1, "n"},
    {0xF2, 0xF6, "o"},   {0xF8, 0xF8, "o"},   {0xF9, 0xFC, "u"},   {0xFD, 0xFD, "y"},   {0xFE, 0xFE, "th"},
    {0xFF, 0xFF, "y"},   {0x100, 0x105, "a"}, {0x106, 0x10D, "c"}, {0x10E, 0x111, "d"}, {0x112, 0x11B, "e"},
    {0x11C, 0x123, "g"}, {0x124, 0x127, "h"}, {0x128, 0x131, "i"}, {0x132, 0x133, "ij"}, {0x134, 0x135, "j"},
    {0x136, 0x138, "k"}, {0x139, 0x142, "l"}, {0x143, 0x14B, "n"}, {0x14C, 0x151, "o"}, {0x152, 0x153, "oe"},
    {0x154, 0x159, "r"}, {0x15A, 0x161, "s"}, {0x162, 0x167, "t"}, {0x168, 0x173, "u"}, {0x174, 0x175, "w"},
    {0x176, 0x178, "y"}, {0x179, 0x17E, "z"}, {0x17F, 0x17F, "s"},
};

constexpr uint32_t kLatinFirst = 0xC0, kLatinEnd = 0x180;

// What each of U+00C0..U+017F folds to; nullptr for the two signs among them (× and ÷).
const std::array<const char*, kLatinEnd - kLatinFirst>& LatinFolds() {
    // Built on the first call and kept, so later lookups are a plain index into the array.
    static const std::array<const char*, kLatinEnd - kLatinFirst> folds = [] {
        std::array<const char*, kLatinEnd - kLatinFirst> table{};
        for (const FoldedRun& run : kLatinRuns)
            for (uint32_t code = run.first; code <= run.last; ++code) table[code - kLatinFirst] = run.folded;
        return table;
    }();
    return folds;
}

// Greek capitals (U+0391..U+03A9) and Cyrillic ones (U+0400..U+042F) as their small letters.
uint32_t SmallLetter(uint32_t code) {
    // U+03A2 is a hole among the Greek capitals with no letter assigned, so it is left as it is.
    if (code >= 0x391 && code <= 0x3A9 && code != 0x3A2) return code + 0x20;
    if (code >= 0x410 && code <= 0x42F) return code + 0x20;
    // This block lies further from its small letters than the one above: U+0401 becomes U+0451,
    // while U+0410 becomes U+0430.
    if (code >= 0x400 && code <= 0x40F) return code + 0x50;
    return code;
}

void AppendFolded(std::string& out, uint32_t code) {
    // The range test must come first, since it keeps the index within the table. A null slot falls
    // through and the sign is written back unchanged.
    if (code >= kLatinFirst && code < kLatinEnd && LatinFolds()[code - kLatinFirst]) {
        out += LatinFolds()[code - kLatinFirst];
        return;
    }
    AppendUtf8(out, SmallLetter(code));
}

}  // namespace

std::string FoldForFind(const std::string& text) {
    std::string out;
    AppendFoldedForFind(out, text);
    return out;
}

void AppendFoldedForFind(std::string& out, const std::string& text) {
    // The input's size is enough for the letters folded here: those from the table take two bytes
    // in UTF-8 and fold to one or two.
    out.reserve(out.size() + text.size());
    uint32_t code = 0;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
            ++at;
        } else if (NextCodePoint(text, at, code)) {
            AppendFolded(out, code);
        } else {
            // Copies one byte and moves on by one, so that malformed text cannot stall the loop
            // and decoding resumes at the next byte.
            out += text[at++];
        }
    }
}
