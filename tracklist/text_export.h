#pragma once
#include <cstdint>
#include <vector>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/store.h"

// "Save to TXT": the rows of the entries given, in that order, as the lines of
// a text file, in pieces (LinesInPieces). The store must not change while they
// are written.
FilePieces TextFilePieces(const TrackStore& store, std::vector<int32_t> entries, const CodePage& cp);
