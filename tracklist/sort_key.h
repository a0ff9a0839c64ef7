#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

// The texts as the sort compares them, as unsigned bytes. While every text fits
// the ANSI code page, each one's bytes in that page, so that the order is the
// one the list always had. Otherwise each character becomes three bytes: one
// that fits the page is 0, 0 and its byte in the page (for each byte it takes
// there); any other is 1 and its UTF-16 units, high byte first, each; a byte that
// is no part of valid UTF-8 is 2, 0 and the byte. Texts that fit the page keep
// their order among themselves, and every other text falls in after them by its
// UTF-16 text.
// A text that is its own key (plain ASCII while every text fits the page) is
// read where it is; the others have keys of their own, made (empty for the rest).
// The keys last as long as the texts and this.
struct SortKeyList {
    const std::string* texts = nullptr;
    std::vector<std::string> made;
    std::string_view Key(int32_t i) const {
        return made.empty() || made[i].empty() ? std::string_view(texts[i]) : std::string_view(made[i]);
    }
};
SortKeyList SortKeys(const std::string* texts, int32_t count, const CodePage& cp);
