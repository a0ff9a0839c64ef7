#pragma once
#include <cstdint>
#include <string>

// The genres ID3v1 numbers (and ID3v2 and MP4 refer to by those numbers): the
// name of number 0 to 147, as LAME lists them; empty for any other.
std::string Id3GenreName(uint32_t number);

// An ID3v2 genre text with its reference to a number resolved: "17" and "(17)"
// give "Rock", "(17)Heavy" the text after the reference, "((text" the text
// from its second "(". A number the list lacks, and any other text, stay as written.
std::string Id3GenreText(const std::string& text);
