/*
 * Sorts paths handed to the program into those it can open and those it must report. PlanOpened
 * classifies each path through KindOfOpened, which asks the file system first and looks at the
 * name's ending last. Openable paths become steps in the order given, missing ones are kept by
 * name and the rest only counted, which is what the two message functions need.
 */
#include "ui/opened_paths.h"

#include "platform/text_path.h"
#include "tracklist/text.h"

bool IsPlaylistName(const std::string& path) {
    // Both M3U endings are needed, since a name ending in ".m3u8" does not end in ".m3u".
    return EndsWithNoCase(path, ".m3u") || EndsWithNoCase(path, ".m3u8") || EndsWithNoCase(path, ".pls");
}

OpenedKind KindOfOpened(FileSystem& files, const std::string& path) {
    FoundItem item;
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) {
        // A look-up takes no path ending in a separator: a drive's root ("d:\") is
        // a folder when it can be listed.
        const bool listed = files.Enumerate(path + "*", faAnyFile, [](const FoundItem&) {});
        return listed ? OpenedKind::Folder : OpenedKind::Missing;
    }
    if (!files.Lookup(path, item)) return OpenedKind::Missing;
    // Tested before the endings, so a folder named "live.mp3" is opened as a folder and not as a
    // song.
    if (item.Attributes & faDirectory) return OpenedKind::Folder;
    if (item.Attributes & faVolumeID) return OpenedKind::Other;
    if (IsMp3Name(path)) return OpenedKind::Mp3File;
    if (IsPlaylistName(path)) return OpenedKind::Playlist;
    return OpenedKind::Other;
}

OpenedPlan PlanOpened(FileSystem& files, const std::vector<std::string>& paths) {
    OpenedPlan plan;
    // A path given twice yields two steps; duplicates are not dropped here.
    for (const std::string& path : paths) {
        const OpenedKind kind = KindOfOpened(files, path);
        if (kind == OpenedKind::Missing)
            plan.missing.push_back(path);
        else if (kind == OpenedKind::Other)
            ++plan.others;
        else
            plan.steps.push_back({kind, path});
    }
    return plan;
}

std::string OthersMessage(int others, OpenedFrom from) {
    // An empty text means there is nothing to report, and ShowLeftOut shows no box for one.
    if (others == 0) return std::string();
    const std::string what = from == OpenedFrom::Drop ? "dropped item" : "item of the command line";
    if (others == 1) return "1 " + what + " was left out: it is neither a folder, an MP3 file nor a play list.";
    const std::string whats = from == OpenedFrom::Drop ? "dropped items" : "items of the command line";
    return std::to_string(others) + " " + whats +
           " were left out: they are neither folders, MP3 files nor play lists.";
}

std::string MissingMessage(const std::vector<std::string>& missing) {
    if (missing.empty()) return std::string();
    std::string text = missing.size() == 1 ? "This path does not exist:" : "These paths do not exist:";
    for (const std::string& path : missing) text += "\n" + path;
    return text;
}
