#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The texts of every format's tags (ID3v1 and ID3v2, ASF, MP4, Vorbis
// comments, RIFF and AIFF chunks), converted to UTF-8 and cut at their first
// terminator, so that trailing NULs go.
std::string Latin1ToUtf8(const uint8_t* bytes, size_t size);
std::string Utf16ToUtf8(const uint8_t* bytes, size_t size, bool bigEndian);
// Keeps well-formed UTF-8 and puts U+FFFD for each byte that is not.
std::string CleanUtf8(const uint8_t* bytes, size_t size);
// An ID3v2 text frame's body: its encoding byte (0 ISO-8859-1, 1 UTF-16 with
// byte-order mark, 2 UTF-16BE, 3 UTF-8) and the text. Empty for an unknown encoding.
std::string Id3TextToUtf8(const uint8_t* body, size_t size);
// The most bytes of one tag text that a reader takes; a longer text is cut.
constexpr size_t kMostTagTextBytes = 4096;

// Drops trailing spaces and NULs, as ID3v1 pads its fixed fields.
void TrimPadding(std::string& text);
