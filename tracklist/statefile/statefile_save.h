#pragma once
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/store.h"

// Writes the list, the options and the current position (at least 0) so that a
// failure leaves the previous file whole: in the ANSI code page when every path
// fits it, else in UTF-8 after a byte order mark. Throws RunError with the run time's text.
void SaveStateFile(const TrackStore& store, FileSystem& files, const CodePage& cp, const StateOptions& options);
