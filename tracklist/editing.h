#pragma once
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tracklist/store.h"

// "DEL": removes the entry at the row; a row outside the list removes the last
// entry. Nothing on an empty list. The vacated slot keeps what it held, so a
// later appending search takes over the played mark found there.
void DeleteEntry(TrackStore& store, int row);

// "Clear playlist": an empty list; the slots keep their played marks.
void ClearEntries(TrackStore& store);

// "Sort MP3's": the entries in ascending order of their display texts.
void SortEntries(TrackStore& store, const CodePage& cp);

// "Save to TXT": the rows as the lines of a text file, in UTF-8 (FileBytesOf gives the bytes on disk).
std::string TextFileBytes(const std::vector<std::string>& rows);
