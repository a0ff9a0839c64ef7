#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracklist/statefile/statefile_lines.h"

namespace {

using Lines = std::vector<std::string>;

struct LineCase {
    std::string bytes;
    Lines lines;
};

std::string Bytes(const char* text, size_t size) { return std::string(text, size); }

}  // namespace

TEST(TextLines, FollowTheTextFileRules) {
    const LineCase cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {"abc\r\n", {"abc"}},
        {"abc\r\ndef\r\n", {"abc", "def"}},
        {"a\rb", {"a", "b"}},                   // a carriage return alone ends a line
        {"a\nb\r\n", {"a\nb"}},                 // a lone line feed belongs to the line
        {"\n", {"\n"}},
        {"a\r\n\nb", {"a", "\nb"}},             // only one line feed after the return is skipped
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\r", {"a", ""}},
        {"a\x1a" "b\r\n", {"a"}},               // byte 26 ends the file, also inside a line
        {"\x1a" "abc", {}},
        {"a\r\n\x1a" "b\r\n", {"a"}},
        {"a\r\x1a\n", {"a"}},
        {"a\n\x1a", {"a\n"}},
        {Bytes("a\0b\r\n", 5), {Bytes("a\0b", 3)}},  // a zero byte is an ordinary character
        {"\xe9t\xe9\r\n", {"\xe9t\xe9"}},
    };
    for (const auto& c : cases) EXPECT_EQ(TextLines(c.bytes).lines, c.lines) << testing::PrintToString(c.bytes);
}

TEST(TextLines, ReadsLinesOfAnyLength) {
    const std::string longLine(300000, 'x');
    EXPECT_EQ(TextLines(longLine + "\r\nABAB12800000\r\n").lines, (Lines{longLine, "ABAB12800000"}));
}

// Past the limit the lines are only counted, and the last one is still read.
TEST(TextLines, PastTheLimitOnlyCountsAndKeepsTheLast) {
    const std::string bytes = "a\r\nb\rc\r\n\r\ne\x1a" "f\r\n";  // a, b, c, "", e; byte 26 ends the file
    const struct {
        size_t limit;
        Lines lines;
        std::string last;
    } cases[] = {
        {0, {}, "e"}, {1, {"a"}, "e"}, {4, {"a", "b", "c", ""}, "e"}, {5, {"a", "b", "c", "", "e"}, "e"},
        {6, {"a", "b", "c", "", "e"}, "e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const LinesRead read = TextLines(bytes, c.limit);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.count, 5u);
        EXPECT_EQ(read.last, c.last);
    }
    EXPECT_EQ(TextLines("", 0).count, 0u);
    EXPECT_EQ(TextLines("", 0).last, "");
}
