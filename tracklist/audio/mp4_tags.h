#pragma once
#include "tracklist/audio/bytes_read.h"
#include "tracklist/audio/mp4_boxes.h"
#include "tracklist/audio/tag_texts.h"

// The tags of `moov/udta/meta/ilst`: the texts of ©nam, ©ART, ©alb, aART,
// ©gen and ©day, the track number of `trkn` and the genre of `gnre` (ID3v1's
// number plus one), each item's first `data` box. Reads the item list's boxes only.
TagTexts ReadMp4Tags(ByteSource& source, const Mp4Box& moov);
