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
// The keys view the texts themselves where those are their own keys (plain ASCII),
// and keys of their own otherwise; they last as long as the texts and this.
struct SortKeyList {
    std::vector<std::string> made;
    std::vector<std::string_view> keys;
};
SortKeyList SortKeys(const std::string* texts, int32_t count, const CodePage& cp);
