/*
 * Checks the conversions between UTF-8 and UTF-16 against texts spelled out in bytes and code
 * units. An unpaired surrogate makes Utf8Of fail, while Utf8Shown puts U+FFFD in its place.
 * Utf16Text takes bytes only when a byte order mark leads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

TEST(Utf16, RoundTripsEveryPlaneAndKeepsNames) {
    for (const std::string text : {"", "ab.mp3", "caf\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac.mp3", "\xf0\x9f\x8e\xb5 x"}) {
        std::string back;
        ASSERT_TRUE(Utf8Of(Utf16Of(text), back)) << text;
        EXPECT_EQ(back, text);
    }
    // U+1F3B5 less 0x10000 is 0xF3B5: its upper ten bits, 0x3C, are added to 0xD800 and its lower
    // ten, 0x3B5, to 0xDC00.
    EXPECT_EQ(Utf16Of("\xf0\x9f\x8e\xb5"), (std::u16string{0xD83C, 0xDFB5}));
    EXPECT_EQ(Utf16Of("\xe6\x97\xa5"), std::u16string(1, 0x65E5));
}

TEST(Utf16, InvalidBytesBecomeReplacementCharactersNotACutText) {
    // E9 announces two more bytes, but z is not one of them, so only E9 is replaced and z stays.
    EXPECT_EQ(Utf16Of("a\xe9z"), (std::u16string{u'a', 0xFFFD, u'z'}));
    EXPECT_EQ(Utf16Of("\xc3"), std::u16string(1, 0xFFFD));
}

TEST(Utf16, AnUnpairedSurrogateHasNoUtf8Form) {
    for (const std::u16string& text : {std::u16string{0xD800}, std::u16string{u'a', 0xDC00}, std::u16string{0xD83C, u'x'}}) {
        // Filled beforehand to show that a failure empties the output.
        std::string utf8 = "left over";
        EXPECT_FALSE(Utf8Of(text, utf8));
        EXPECT_EQ(utf8, "");
    }
}

TEST(Utf16, ShownTextPutsAReplacementForEachUnpairedSurrogateAndKeepsPairs) {
    const struct {
        std::u16string utf16;
        std::string shown;
    } cases[] = {
        {{0xD83C, 0xDFB5, u'x'}, "\xf0\x9f\x8e\xb5x"},
        {{u'a', 0xD800}, "a\xef\xbf\xbd"},
        {{0xDC00, u'b'}, "\xef\xbf\xbd" "b"},
        {{0xD83C, u'x', 0xDFB5}, "\xef\xbf\xbdx\xef\xbf\xbd"},
        {{0xD83C, 0xD83C, 0xDFB5}, "\xef\xbf\xbd\xf0\x9f\x8e\xb5"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Shown(c.utf16), c.shown);
}

TEST(Utf16, BytesWithTheirMarkAreReadInTheMarksOrderAndOthersAreNoUtf16Text) {
    // Lengths are given because the bytes hold zeros. An odd byte at the end becomes U+FFFD.
    const struct {
        std::string bytes;
        bool isText;
        std::string text;
    } cases[] = {
        {std::string("\xFF\xFE" "a\0b\0", 6), true, "ab"},
        {std::string("\xFE\xFF\0a\0b", 6), true, "ab"},
        {std::string("\xFE\xFF\0a\0\0\0b", 8), true, std::string("a\0b", 3)},
        {std::string("\xFF\xFE" "a\0b", 5), true, "a\xEF\xBF\xBD"},
        {std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), true, "\xF0\x9F\x98\x80"},
        {std::string("\xFF\xFE\x00\xD8", 4), true, "\xEF\xBF\xBD"},
        {std::string("\xFF\xFE", 2), true, ""},
        {std::string("a\0b\0", 4), false, "untouched"},
        {std::string("\xFF", 1), false, "untouched"},
        {std::string("\xFE\xFE" "a\0", 4), false, "untouched"},
    };
    for (const auto& c : cases) {
        // Unlike Utf8Of, a refusal here leaves the output as it was.
        std::string text = "untouched";
        EXPECT_EQ(Utf16Text(c.bytes, text), c.isText) << c.text;
        EXPECT_EQ(text, c.text);
    }
}
