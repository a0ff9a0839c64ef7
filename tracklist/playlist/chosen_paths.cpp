/*
 * Turns a file's absolute path into the text a play list holds for it, and finds the folder that
 * the Device rule cuts off. WrittenPath picks the form by the path rule and turns the separators
 * last, to the one SeparatorOf decides.
 */
#include "tracklist/playlist/chosen_paths.h"

#include <algorithm>
#include <string_view>

#include "platform/text_path.h"
#include "tracklist/playlist/playlist_paths.h"

namespace {

// The Device rule's folder as it is compared: ending in a backslash unless empty.
std::string FolderEnded(std::string folder) {
    // Empty must stay empty, as DeviceFolderFor takes it to mean that no folder is remembered.
    if (!folder.empty()) AddBackslash(folder);
    return folder;
}

std::string WithSeparator(std::string path, char separator) {
    // Paths come in with backslashes, so only the slash needs any work.
    if (separator == '/') std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The prefix with the separator it lacks at its end, so that the rest of the path follows it.
std::string PrefixEnded(const std::string& prefix, char separator) {
    if (prefix.empty() || prefix.back() == '/' || prefix.back() == '\\') return prefix;
    return prefix + separator;
}

}  // namespace

char SeparatorOf(const PlaylistChoices& choices) {
    if (choices.paths == PathRule::Device) {
        // A slash wins when the prefix holds both kinds.
        if (choices.prefix.find('/') != std::string::npos) return '/';
        if (choices.prefix.find('\\') != std::string::npos) return '\\';
    }
    return choices.separator == PathSeparator::Slash ? '/' : '\\';
}

std::string WrittenPath(const std::string& path, const std::string& listFolder, const PlaylistChoices& choices,
                        bool& outside) {
    outside = false;
    const char separator = SeparatorOf(choices);
    switch (choices.paths) {
        case PathRule::BelowList: return WithSeparator(PathForPlaylist(path, listFolder), separator);
        case PathRule::Relative: return WithSeparator(RelativeToFolder(path, listFolder), separator);
        case PathRule::Absolute: break;
        case PathRule::Device: {
            const std::string folder = FolderEnded(choices.folder);
            if (!LiesIn(path, folder)) {
                // Leads to the same absolute form as the Absolute rule, with only the separators
                // turned.
                outside = true;
                break;
            }
            // The folder's closing backslash is cut off with it, so the rest starts without a
            // separator. Folder "d:\music", prefix "/sd" and path "d:\music\a\b.mp3" leave
            // "a\b.mp3" and give "/sd/a/b.mp3".
            return PrefixEnded(choices.prefix, separator) + WithSeparator(path.substr(folder.size()), separator);
        }
    }
    return WithSeparator(path, separator);
}

std::string SharedFolderOf(const TrackStore& store) {
    std::string shared = store.Count() > 0 ? DirectoryOf(store.Path(0)) : std::string();
    // Narrows the folder path by path; once it is empty the remaining paths need no look.
    for (int i = 1; i < store.Count() && !shared.empty(); ++i) shared = SharedFolder(shared, store.Path(i));
    return shared;
}

std::string DeviceFolderFor(const std::string& remembered, const TrackStore& store) {
    const std::string folder = FolderEnded(remembered);
    // With no entries or no remembered folder the answer comes from SharedFolderOf, which is empty
    // for an empty list.
    bool allIn = store.Count() > 0 && !folder.empty();
    for (int i = 0; i < store.Count() && allIn; ++i) allIn = LiesIn(store.Path(i), folder);
    return allIn ? folder : SharedFolderOf(store);
}

std::string OutsideFolderMessage(int outside, const std::string& folder) {
    if (outside == 0) return std::string();
    return std::to_string(outside) + (outside == 1 ? " file lies" : " files lie") + " outside " + FolderEnded(folder) +
           (outside == 1 ? ": it was" : ": they were") + " written with the path of this machine.";
}
