#pragma once
#include <string>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/profile.h"
#include "tracklist/list_view.h"
#include "tracklist/statefile/settings_file.h"
#include "tracklist/store.h"
#include "tracklist/times_cache.h"
#include "tracklist/track_list.h"

// The files beside the program that keep the list between runs: the settings
// (Tarvolin.ini), the state file (MP3.CFG) and the times cache
// (Tarvolin.cache), read into the list at start-up and written from it. The
// store and the cache are those the list works on, their owner's.
class ListFiles {
public:
    ListFiles(TrackList& list, TrackStore& store, TimesCache& cache, FileSystem& files, const CodePage& codePage,
              Clock& clock)
        : list_(list), store_(store), cache_(cache), files_(files), codePage_(codePage), clock_(clock) {}

    // The settings of Tarvolin.ini: Exact times, All audio and the play list
    // choices become options of the list; the rest is the window's.
    ProgramSettings RestoreSettings(Profile& profile);
    // The saved list, its options and position at start-up, the list checking
    // the entries against their files a slice at a time (TrackList::TakeState):
    // nothing when there is no state file; throws RunError when there is one
    // that cannot be read.
    ListView LoadState();
    // The state file was there at start-up and could not be read: Exit asks
    // before replacing what the user could not see.
    bool StateUnread() const { return stateUnread_; }
    // Exit: the state file, the settings and the times cache (only when it
    // holds records: nothing was read that it could keep).
    void Save(Profile& profile, const std::string& playlistFolder, const WindowOrigin& origin);
    // Tarvolin.cache: read at start-up, written when it holds records. Neither
    // says anything: a missing or damaged cache is an empty one, and a file that
    // cannot be written keeps the previous one.
    void ReadCache();
    void WriteCache();

private:
    TrackList& list_;
    TrackStore& store_;
    TimesCache& cache_;
    FileSystem& files_;
    const CodePage& codePage_;
    Clock& clock_;
    bool stateUnread_ = false;
};
