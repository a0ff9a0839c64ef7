/*
 * Sorts paths given from outside into a plan and carries that plan out on the track list.
 * PlanOpened only questions the file system; TakeOpened then changes the store step by step, one
 * flag deciding whether a step replaces the list or adds to it. The messages are joined through
 * Tell in a fixed order: the plan's missing and other items, then those of folders and play lists
 * as they come, last those of the single audio files.
 */
#include "tracklist/opened_paths.h"

#include "tracklist/playlist/playlist_entries.h"

#include "platform/text_path.h"
#include "tracklist/text.h"

bool IsPlaylistName(const std::string& path) {
    return EndsWithNoCase(path, ".m3u") || EndsWithNoCase(path, ".m3u8") || EndsWithNoCase(path, ".pls");
}

OpenedKind KindOfOpened(FileSystem& files, const std::string& path, bool allAudio) {
    FoundItem item;
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) {
        // A look-up takes no path ending in a separator: a drive's root ("d:\") is
        // a folder when it can be listed.
        const bool listed = files.Enumerate(path + "*", faAnyFile, [](const FoundItem&) {});
        return listed ? OpenedKind::Folder : OpenedKind::Missing;
    }
    if (!files.Lookup(path, item)) return OpenedKind::Missing;
    // Tested before the names, so a folder called "x.mp3" is still taken as a folder.
    if (item.Attributes & faDirectory) return OpenedKind::Folder;
    if (item.Attributes & faVolumeID) return OpenedKind::Other;
    if (IsListedName(path, allAudio)) return OpenedKind::AudioFile;
    if (IsPlaylistName(path)) return OpenedKind::Playlist;
    return OpenedKind::Other;
}

OpenedPlan PlanOpened(FileSystem& files, const std::vector<std::string>& paths, bool allAudio) {
    OpenedPlan plan;
    for (const std::string& path : paths) {
        const OpenedKind kind = KindOfOpened(files, path, allAudio);
        if (kind == OpenedKind::Missing)
            plan.missing.push_back(path);
        else if (kind == OpenedKind::Other)
            ++plan.others;
        else
            plan.steps.push_back({kind, path});
    }
    return plan;
}

std::string OthersMessage(int others, OpenedFrom from, bool allAudio) {
    if (others == 0) return std::string();
    const std::string kind = allAudio ? "audio" : "MP3";
    const std::string what = from == OpenedFrom::Drop ? "dropped item" : "item of the command line";
    if (others == 1)
        return "1 " + what + " was left out: it is neither a folder, an " + kind + " file nor a play list.";
    const std::string whats = from == OpenedFrom::Drop ? "dropped items" : "items of the command line";
    return std::to_string(others) + " " + whats + " were left out: they are neither folders, " + kind +
           " files nor play lists.";
}

std::string MissingMessage(const std::vector<std::string>& missing) {
    if (missing.empty()) return std::string();
    std::string text = missing.size() == 1 ? "This path does not exist:" : "These paths do not exist:";
    for (const std::string& path : missing) text += "\n" + path;
    return text;
}

OpenedOutcome TakeOpened(TrackStore& store, FileSystem& files, const CodePage& cp, const OpenedPlan& plan,
                         OpenedFrom from, const SearchOptions& options, SearchProgress* progress) {
    OpenedOutcome outcome;
    const auto tell = [&outcome](const std::string& message) { Tell(outcome.leftOut, message); };
    tell(MissingMessage(plan.missing));
    tell(OthersMessage(plan.others, from, options.allAudio));
    const auto optionsFor = [&options](const std::string& path, bool addMp3) {
        SearchOptions step = options;
        step.path = path;
        step.addMp3 = addMp3;
        return step;
    };
    // Once a step has touched the list this is true, so that a later step cannot wipe what an
    // earlier one added. With addMp3 false, a folder followed by a play list gives the folder's
    // files and then the play list's.
    bool add = options.addMp3;
    SearchOutcome fileSteps;  // the audio files named one by one
    for (const OpenedStep& opened : plan.steps) {
        if (opened.kind == OpenedKind::Folder) {
            const SearchOutcome searched = SearchAudioFiles(store, files, optionsFor(opened.path, add), progress);
            if (!outcome.folders) outcome.folders = SearchOutcome();
            outcome.folders->DirHead += searched.DirHead;
            // The last folder's value is enough: a stopped search leaves the loop at once, so no
            // later one overwrites it.
            outcome.folders->stopped = searched.stopped;
            tell(LeftOutMessage(searched, options.allAudio));
            add = true;
            if (searched.stopped) break;
        } else if (opened.kind == OpenedKind::AudioFile) {
            FoundItem item;
            // Looked up again because TakeFoundFile needs the item and the plan keeps only kind
            // and path. A file gone by now is passed over and leaves `add` as it was.
            if (!files.Lookup(opened.path, item)) continue;
            // Replacing or adding is settled here, hence the fixed true in the options below.
            store.StartList(add);
            TakeFoundFile(store, files, optionsFor("", true), DirectoryOf(opened.path), item, fileSteps);
            add = true;
        } else {
            const PlaylistAdded added = AddPlaylistFile(store, files, cp, optionsFor("", add), opened.path);
            // A play list that changed nothing leaves the next step free to replace the list.
            if (added.listChanged) add = true;
            tell(added.leftOut.message);
        }
    }
    // Told after the loop, so that the files named one by one share one message; a stopped search
    // still gets here.
    tell(LeftOutMessage(fileSteps, options.allAudio));
    return outcome;
}
