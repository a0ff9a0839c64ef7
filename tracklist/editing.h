#pragma once
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tracklist/store.h"

// "Sort MP3's": the entries in ascending order of their display texts.
void SortEntries(TrackStore& store, const CodePage& cp);

// "Save to TXT": the rows as the lines of a text file, in UTF-8 (FileBytesOf gives the bytes on disk).
std::string TextFileBytes(const std::vector<std::string>& rows);
