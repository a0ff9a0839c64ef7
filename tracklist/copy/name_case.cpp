#include "tracklist/copy/name_case.h"

#include <cstdint>

#include "platform/utf8.h"

namespace {

// The small letters from first to last, every step-th of them, each `delta`
// from its capital.
struct SmallLetters {
    uint32_t first;
    uint32_t last;
    uint32_t step;
    int32_t delta;
};

constexpr SmallLetters kSmallLetters[] = {
    {0x0061, 0x007A, 1, -32},  // a..z
    {0x00E0, 0x00F6, 1, -32},  // Latin-1, the division sign left out
    {0x00F8, 0x00FE, 1, -32},
    {0x00FF, 0x00FF, 1, 0x79},  // y diaeresis
    {0x0101, 0x012F, 2, -1},    // Latin Extended-A: capital and small in pairs
    {0x0133, 0x0137, 2, -1},
    {0x013A, 0x0148, 2, -1},
    {0x014B, 0x0177, 2, -1},
    {0x017A, 0x017E, 2, -1},
    {0x03AC, 0x03AC, 1, -38},  // Greek with tonos
    {0x03AD, 0x03AF, 1, -37},
    {0x03B1, 0x03C1, 1, -32},
    {0x03C2, 0x03C2, 1, -31},  // final sigma as sigma
    {0x03C3, 0x03CB, 1, -32},
    {0x03CC, 0x03CC, 1, -64},
    {0x03CD, 0x03CE, 1, -63},
    {0x0430, 0x044F, 1, -32},  // Cyrillic
    {0x0450, 0x045F, 1, -80},
    {0xFF41, 0xFF5A, 1, -32},  // fullwidth a..z
};

uint32_t CapitalOf(uint32_t c) {
    for (const SmallLetters& range : kSmallLetters)
        if (c >= range.first && c <= range.last && (c - range.first) % range.step == 0)
            return static_cast<uint32_t>(static_cast<int32_t>(c) + range.delta);
    return c;
}

}  // namespace

std::string FoldedName(const std::string& name) {
    std::string folded;
    for (size_t at = 0; at < name.size();) {
        uint32_t c = 0;
        if (NextCodePoint(name, at, c))
            AppendUtf8(folded, CapitalOf(c));
        else
            folded += name[at++];
    }
    return folded;
}
