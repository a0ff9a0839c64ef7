#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/list_view.h"
#include "tracklist/search.h"
#include "tracklist/store.h"

// Paths handed to the window from outside it: dropped on it from the desktop
// or named on the command line. Each is what its name and the file system say.
enum class OpenedKind { Folder, AudioFile, Playlist, Other, Missing };

// Where the paths came from; it names them in the boxes.
enum class OpenedFrom { Drop, CommandLine };

struct OpenedStep {
    OpenedKind kind;  // Folder, AudioFile or Playlist
    std::string path;
};

// The paths sorted: what to take into the list, in the order given, and what
// is left out.
struct OpenedPlan {
    std::vector<OpenedStep> steps;
    int others = 0;                     // neither folders, listed files nor play lists
    std::vector<std::string> missing;   // nothing bears the path
};

// A play list by its name's extension, in any case: .m3u, .m3u8 or .pls.
bool IsPlaylistName(const std::string& path);

// A folder (a drive's root too), else an MP3 file (with All audio, any audio
// file: IsListedName) or a play list by its name, else Other; Missing when
// nothing bears the path.
OpenedKind KindOfOpened(FileSystem& files, const std::string& path, bool allAudio = false);

OpenedPlan PlanOpened(FileSystem& files, const std::vector<std::string>& paths, bool allAudio = false);

// The box's text for the items that are neither folders, MP3 files (with All
// audio, audio files) nor play lists; empty when there are none.
std::string OthersMessage(int others, OpenedFrom from, bool allAudio = false);

// The box's text for the paths that name nothing; empty when there are none.
std::string MissingMessage(const std::vector<std::string>& missing);

// What taking the plan's steps into the list gave.
struct OpenedOutcome {
    LeftOut leftOut;                         // what was left out, by all of them, in one box
    std::optional<SearchOutcome> folders;    // the folders' search, when there was one
};

// Takes the plan's steps into the list in their order, as the buttons do:
// folders searched (a stopped search ends the steps), audio files added, play
// lists loaded. The first step that changes the list replaces it unless
// options.addMp3; the others add to it. options gives the search's fields.
OpenedOutcome TakeOpened(TrackStore& store, FileSystem& files, const CodePage& cp, const OpenedPlan& plan,
                         OpenedFrom from, const SearchOptions& options, SearchProgress* progress);
