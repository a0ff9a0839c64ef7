#pragma once
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/audio/audio_info.h"
#include "tracklist/list_view.h"
#include "tracklist/playlist/moved_files.h"
#include "tracklist/playlist/playlist_file.h"
#include "tracklist/search.h"
#include "tracklist/store.h"
#include "tracklist/playlist/playlist_read.h"

// What a play list load left out, by reason.
struct PlaylistLoadOutcome {
    int notFound = 0;
    int otherDevice = 0;  // not found, and named as another device names its files
    int notMp3 = 0;      // with All audio: files that are not audio
    int untimed = 0;     // files listed with 0 seconds: their reader found no length
    int addresses = 0;
    int overCapacity = 0;
    int cannotHold = 0;  // names the state file cannot carry, bytes that are no text
    std::vector<MissingEntry> missing;  // the entries not found, for a search of where they went
};

// Adds the play list's files as the search adds found files: replacing the
// list unless options.addMp3, each entry unplayed, its duration estimated
// from the file's size at the rate or read from the file (AddTimedEntry).
// Paths that name no MP3 file (with All audio, no audio file) are left out.
PlaylistLoadOutcome AddPlaylistEntries(TrackStore& store, FileSystem& files, const SearchOptions& options,
                                       const PlaylistRead& read);

struct PlaylistAdded {
    bool listChanged = false;  // false: the file named no entry, and the list is as it was
    LeftOut leftOut;           // the box's text either way, and the entries that were not found
};

// Loads the play list file as "Load M3U" does, read whole before the list
// changes (a file that cannot be read: RunError).
PlaylistAdded AddPlaylistFile(TrackStore& store, FileSystem& files, const CodePage& cp, const SearchOptions& options,
                              const std::string& path);

// The information box's text for what a load left out, and the files it could
// not time; empty when there were none. Each reason in the singular where its
// count is 1; the files of other formats named "not audio" with All audio.
std::string PlaylistLeftOutMessage(const PlaylistLoadOutcome& outcome, bool allAudio = false);

// The box's text for a play list in which no entry names a file, which leaves the list as it was.
std::string NothingReadMessage(const PlaylistRead& read);

// The title a play list gives a file from its tags: "<artist> - <title>", the
// title alone without an artist; empty without a title.
std::string TagTitle(const AudioInfo& info);

// The entries as a play list saves them, each with its file's estimated seconds
// at the rate (-1, unknown, when the file is gone). A file that is not MP3, and
// with Exact times an MP3 file, is read once for its playing time and its tags' title.
std::vector<PlaylistItem> PlaylistItems(const TrackStore& store, FileSystem& files, const std::string& rateText,
                                        bool exactTimes, const InfoCache& cache = {});
// The same for only these entries (indices into the store), in that order.
std::vector<PlaylistItem> PlaylistItems(const TrackStore& store, const std::vector<int32_t>& entries,
                                        FileSystem& files, const std::string& rateText, bool exactTimes,
                                        const InfoCache& cache);
