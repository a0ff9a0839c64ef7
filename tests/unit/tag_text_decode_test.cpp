// The tag texts every reader decodes: each ID3v2 text encoding, UTF-16 with
// and without its byte order mark, cut at the first NUL, in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "tracklist/audio/tag_text_decode.h"

namespace {

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
    // N counts the closing NUL the compiler adds, so N - 1 keeps just the bytes written. A string
    // made from the plain pointer would end at the first inner NUL, and "\0Caf" would be empty.
    return std::string(literal, N - 1);
}

const uint8_t* Data(const std::string& bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

}  // namespace

// The text ends at a zero unit, not at a zero byte: 01 00, 00 41, 00 00, 00 42 in big-endian order
// are U+0100, "A", NUL and "B", so C4 80 41 comes out.
TEST(TagTextDecode, EveryId3v2EncodingComesOutAsUtf8UpToItsFirstNul) {
    const struct {
        const char* what;
        // Some literals are split, as in "\xFE" "C", because a hex escape takes in every hex digit
        // after it and would swallow the C.
        std::string body;  // the encoding byte, then the text
        std::string text;
    } cases[] = {
        {"Latin-1", Bytes("\0Caf\xE9\0rest"), "Caf\xC3\xA9"},
        {"UTF-16, little-endian mark", Bytes("\1\xFF\xFE" "C\0a\0\0\0x\0"), "Ca"},
        {"UTF-16, big-endian mark", Bytes("\1\xFE\xFF\0C\0a"), "Ca"},
        {"UTF-16 without a mark reads little-endian", Bytes("\1C\0a\0"), "Ca"},
        {"UTF-16, an odd last byte dropped", Bytes("\1\xFF\xFE" "C\0a"), "C"},
        {"UTF-16 with its mark alone", Bytes("\1\xFF\xFE"), ""},
        {"UTF-16BE", Bytes("\2\0C\0a"), "Ca"},
        {"UTF-16BE, a NUL byte inside a unit is no terminator", Bytes("\2\x01\0\0A\0\0\0B"), "\xC4\x80" "A"},
        {"UTF-16BE, a surrogate pair", Bytes("\2\xD8\x3D\xDE\x00"), "\xF0\x9F\x98\x80"},
        {"UTF-16BE, an unpaired surrogate", Bytes("\2\xD8\x3D\0a"), "\xEF\xBF\xBD" "a"},
        {"UTF-8", Bytes("\3Caf\xC3\xA9\0x"), "Caf\xC3\xA9"},
        {"UTF-8, a stray byte replaced", Bytes("\3a\xE9z"), "a\xEF\xBF\xBDz"},
        {"an unknown encoding", Bytes("\4abc"), ""},
        {"no encoding byte", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Id3TextToUtf8(Data(c.body), c.body.size()), c.text) << c.what;
}

// With the order given by the caller, FF FE is ordinary text: it reads as U+FEFF and comes out as
// EF BB BF. In the last row D83D and DE00 join into one character and the odd "!" is dropped.
TEST(TagTextDecode, Utf16OfAKnownOrderTakesNoMarkAndStopsAtTheFirstNul) {
    const struct {
        std::string bytes;
        bool bigEndian;
        std::string text;
    } cases[] = {
        {Bytes("T\0i\0\0\0x\0"), false, "Ti"},
        {Bytes("\0T\0i\0\0\0x"), true, "Ti"},
        {Bytes("\xFF\xFET\0"), false, "\xEF\xBB\xBFT"},
        {Bytes("\x3D\xD8\x00\xDE!"), false, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(Data(c.bytes), c.bytes.size(), c.bigEndian), c.text);
}
