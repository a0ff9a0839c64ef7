#pragma once
#include <cstddef>
#include <cstdint>

#include "tracklist/audio/id3v2_tags.h"

// A Vorbis comment block (FLAC, Ogg Vorbis, Opus, FLAC in Ogg): the vendor
// string, then "KEY=value" fields in UTF-8. The first TITLE, ARTIST, ALBUM,
// ALBUMARTIST (or ALBUM ARTIST), GENRE, DATE (or YEAR) and TRACKNUMBER, keys in
// any letter case, go into the fields of `texts` still empty; a block cut
// short gives the fields it holds whole.
void ReadVorbisComment(const uint8_t* bytes, size_t size, TagTexts& texts);
