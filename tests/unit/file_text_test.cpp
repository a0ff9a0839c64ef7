// Text files written in pieces: the same bytes as the whole text converted at
// once, whatever the lines hold and however many pieces they take.
#include <gtest/gtest.h>

#include "tests/support/mem_codepage.h"
#include "tracklist/file_text.h"

namespace {

using Lines = std::vector<std::string>;

// Drains the pieces and counts them. The count goes up only when a call delivered a piece, and
// each view is copied before the next call, so it need not stay valid longer.
std::string Joined(const FilePieces& pieces, size_t& count) {
    std::string bytes;
    std::string_view piece;
    for (count = 0; pieces(piece); ++count) bytes += piece;
    return bytes;
}

}  // namespace

// Line count and content go in separately, and the line break is added by LinesInPieces, not by
// the callback. The encoding depends on the whole text: in the last case the first piece must
// already be UTF-8 although the name that requires it comes in the final line.
TEST(LinesInPieces, GiveTheBytesOfTheWholeTextInTheCodePageOrInUtf8) {
    // Four or five such lines exceed a million bytes, enough for a second piece.
    const std::string longLine(300000, 'x');
    const struct {
        const char* what;
        Lines lines;
        size_t pieces;
    } cases[] = {
        {"no line", {}, 0},
        {"ASCII", {"c:\\a.mp3A", "", "last"}, 1},
        {"every name fits the page", {"caf\xc3\xa9.mp3", "\xe2\x82\xac 5"}, 1},
        {"one name outside it", {"a.mp3", "\xe6\x97\xa5\xe6\x9c\xac.mp3", "caf\xc3\xa9"}, 1},
        {"a control character the page leaves out", {"a\xc2\x81"}, 1},
        {"not UTF-8", {"a\xff"}, 1},
        {"many pieces, fitting", {longLine, longLine + "\xc3\xa9", longLine, longLine, longLine, "end"}, 2},
        {"many pieces, the name outside last", {longLine, longLine, longLine, longLine, "\xe6\x97\xa5"}, 2},
    };
    MemCodePage cp;
    for (const auto& c : cases) {
        std::string text;
        for (const std::string& line : c.lines) text += line + "\r\n";
        size_t pieces = 0;
        const std::string bytes =
            Joined(LinesInPieces(c.lines.size(), [&](size_t i, std::string& out) { out += c.lines[i]; }, cp), pieces);
        EXPECT_EQ(bytes, FileBytesOf(text, cp)) << c.what;
        // Guards against a result that is correct but was built in one go; no lines must give no
        // piece at all.
        EXPECT_EQ(pieces, c.pieces) << c.what;
    }
}
