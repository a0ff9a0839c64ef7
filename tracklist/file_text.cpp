/*
 * Converts text between UTF-8 and a file's bytes: the ANSI code page where all of it fits,
 * otherwise UTF-8 behind a mark that the reading side looks for. For lists of lines, HowLinesGo
 * settles the encoding before LinePieces produces the first bytes, so one file never mixes
 * encodings.
 */
#include "tracklist/file_text.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/utf8.h"

bool StartsWithUtf8Mark(const std::string& bytes) { return bytes.compare(0, 3, kUtf8Mark) == 0; }

std::string FileBytesOf(const std::string& text, const CodePage& cp) {
    std::string ansi;
    if (cp.Utf8ToAnsi(text, ansi)) return ansi;
    return kUtf8Mark + text;
}

std::string TextOfFile(const std::string& bytes, const CodePage& cp) {
    if (StartsWithUtf8Mark(bytes)) return bytes.substr(std::strlen(kUtf8Mark));
    return cp.AnsiToUtf8(bytes);
}

namespace {

constexpr size_t kLinesPieceBytes = size_t{1} << 20;
constexpr const char* kCrLf = "\r\n";

// How the lines go into the file. Plain ASCII is the same in every ANSI code page.
enum class LinesAre { Ascii, InCodePage, Utf8 };

// The line function runs here and again in AppendLine, so it must give the same text for an index
// both times.
LinesAre HowLinesGo(size_t count, const LineText& line, const CodePage& cp) {
    LinesAre are = LinesAre::Ascii;
    std::string text, ansi;
    for (size_t i = 0; i < count; ++i) {
        text.clear();
        line(i, text);
        if (!HasHighByte(text)) continue;
        if (!cp.Utf8ToAnsi(text, ansi)) return LinesAre::Utf8;
        are = LinesAre::InCodePage;
    }
    return are;
}

class LinePieces {
public:
    LinePieces(size_t count, LineText line, const CodePage& cp)
        : count_(count), line_(std::move(line)), cp_(cp), are_(HowLinesGo(count, line_, cp)) {}

    bool Next(std::string_view& piece) {
        buffer_.clear();
        // A text that does not fit the code page is the whole file in UTF-8 after its mark.
        if (next_ == 0 && count_ > 0 && are_ == LinesAre::Utf8) buffer_ = kUtf8Mark;
        while (next_ < count_ && buffer_.size() < kLinesPieceBytes) AppendLine(next_++);
        piece = buffer_;
        return !buffer_.empty();
    }

private:
    void AppendLine(size_t i) {
        const size_t at = buffer_.size();
        line_(i, buffer_);
        if (are_ == LinesAre::InCodePage && HasHighByte(std::string_view(buffer_).substr(at))) {
            // The result goes unchecked because HowLinesGo already converted this line; only the
            // new tail is converted, as earlier lines are in the code page already.
            cp_.Utf8ToAnsi(buffer_.substr(at), ansiText_);
            buffer_.replace(at, std::string::npos, ansiText_);
        }
        buffer_ += kCrLf;
    }

    size_t count_;
    LineText line_;
    const CodePage& cp_;
    // Declared after line_ and cp_ because its initializer uses both, and members are initialized
    // in declaration order.
    LinesAre are_;
    size_t next_ = 0;
    std::string buffer_, ansiText_;
};

}  // namespace

FilePieces LinesInPieces(size_t count, LineText line, const CodePage& cp) {
    // Copies of the returned function share this one position; cp is held by reference and must
    // outlive them.
    auto pieces = std::make_shared<LinePieces>(count, std::move(line), cp);
    return [pieces](std::string_view& piece) { return pieces->Next(piece); };
}
