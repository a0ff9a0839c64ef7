#include "tracklist/file_text.h"

#include <cstring>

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
