/*
 * Decides how each track's path is spelled in a saved play list, and keeps those choices in the
 * settings file. ReadPlaylistChoices turns stored words into a PlaylistChoices; WrittenPath then
 * applies its rule to one path at a time, with the separator SeparatorOf picks. For the Device
 * rule, DeviceFolderFor proposes the folder to replace, and OutsideFolderMessage words the number
 * of files for which WrittenPath set its outside flag.
 */
#include "tracklist/playlist/playlist_choices.h"

#include <algorithm>
#include <string_view>

#include "platform/text_path.h"
#include "tracklist/playlist/playlist_paths.h"

namespace {

const char* const kSection = "PlaylistFile";

// A choice as the settings file spells it: one word for each value of the enumeration, in its order.
template <class Choice, size_t N>
Choice ChoiceNamed(const std::string& word, const char* const (&words)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (SameNoCase(word, words[i])) return static_cast<Choice>(i);
    // An unknown word gives the value 0, so the first value of each enumeration has to stay its
    // default.
    return static_cast<Choice>(0);
}

template <class Choice, size_t N>
std::string WordOf(Choice choice, const char* const (&words)[N]) {
    // The index is not checked: a value added to an enumeration needs its word in the array too.
    return words[static_cast<size_t>(choice)];
}

// The order ties words to values: "device" stands at index 3, as PathRule::Device does. Moving a
// word changes what saved settings mean.
const char* const kPathWords[] = {"below", "relative", "absolute", "device"};
const char* const kSeparatorWords[] = {"backslash", "slash"};
const char* const kTextWords[] = {"ansi", "utf8", "utf8mark"};
const char* const kLineEndWords[] = {"crlf", "lf"};

// The Device rule's folder as it is compared: ending in a backslash unless empty.
std::string FolderEnded(std::string folder) {
    // An empty folder stays empty so that LiesIn refuses it; a lone backslash would match network
    // paths.
    if (!folder.empty()) AddBackslash(folder);
    return folder;
}

std::string WithSeparator(std::string path, char separator) {
    if (separator == '/') std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The prefix with the separator it lacks at its end, so that the rest of the path follows it.
std::string PrefixEnded(const std::string& prefix, char separator) {
    if (prefix.empty() || prefix.back() == '/' || prefix.back() == '\\') return prefix;
    return prefix + separator;
}

}  // namespace

bool PlaylistChoices::operator==(const PlaylistChoices& o) const {
    return paths == o.paths && folder == o.folder && prefix == o.prefix && separator == o.separator &&
           text == o.text && lineEnd == o.lineEnd;
}

char SeparatorOf(const PlaylistChoices& choices) {
    if (choices.paths == PathRule::Device) {
        // The slash is looked for first, so a prefix holding both separators gives '/'.
        if (choices.prefix.find('/') != std::string::npos) return '/';
        if (choices.prefix.find('\\') != std::string::npos) return '\\';
    }
    return choices.separator == PathSeparator::Slash ? '/' : '\\';
}

std::string WrittenPath(const std::string& path, const std::string& listFolder, const PlaylistChoices& choices,
                        bool& outside) {
    // Cleared on each call, so a caller can reuse one variable for many files.
    outside = false;
    const char separator = SeparatorOf(choices);
    switch (choices.paths) {
        case PathRule::BelowList: return WithSeparator(PathForPlaylist(path, listFolder), separator);
        case PathRule::Relative: return WithSeparator(RelativeToFolder(path, listFolder), separator);
        case PathRule::Absolute: break;
        case PathRule::Device: {
            const std::string folder = FolderEnded(choices.folder);
            // The path is cut by the folder's length, so this test has to come first. A file
            // outside leaves the switch and is written whole, as under Absolute.
            if (!LiesIn(path, folder)) {
                outside = true;
                break;
            }
            // With folder "D:\Music" and prefix "/sd", "D:\Music\a\b.mp3" loses its first 9
            // characters and becomes "/sd/a/b.mp3". The prefix itself stays as typed.
            return PrefixEnded(choices.prefix, separator) + WithSeparator(path.substr(folder.size()), separator);
        }
    }
    return WithSeparator(path, separator);
}

std::string SharedFolderOf(const TrackStore& store) {
    std::string shared = store.Count() > 0 ? DirectoryOf(store.Path(0)) : std::string();
    // Each file can only narrow the folder, so the loop ends once nothing is shared.
    for (int i = 1; i < store.Count() && !shared.empty(); ++i) shared = SharedFolder(shared, store.Path(i));
    return shared;
}

std::string DeviceFolderFor(const std::string& remembered, const TrackStore& store) {
    const std::string folder = FolderEnded(remembered);
    // With no entries the remembered folder is not kept, and SharedFolderOf gives an empty one.
    bool allIn = store.Count() > 0 && !folder.empty();
    for (int i = 0; i < store.Count() && allIn; ++i) allIn = LiesIn(store.Path(i), folder);
    return allIn ? folder : SharedFolderOf(store);
}

std::string OutsideFolderMessage(int outside, const std::string& folder) {
    if (outside == 0) return std::string();
    return std::to_string(outside) + (outside == 1 ? " file lies" : " files lie") + " outside " + FolderEnded(folder) +
           (outside == 1 ? ": it was" : ": they were") + " written with the path of this machine.";
}

PlaylistChoices ReadPlaylistChoices(Profile& profile, const std::string& file) {
    PlaylistChoices c;
    c.paths = ChoiceNamed<PathRule>(profile.Read(file, kSection, "Paths"), kPathWords);
    c.folder = profile.Read(file, kSection, "Folder");
    c.prefix = profile.Read(file, kSection, "Prefix");
    c.separator = ChoiceNamed<PathSeparator>(profile.Read(file, kSection, "Separator"), kSeparatorWords);
    c.text = ChoiceNamed<PlaylistText>(profile.Read(file, kSection, "Text"), kTextWords);
    c.lineEnd = ChoiceNamed<LineEnd>(profile.Read(file, kSection, "LineEnds"), kLineEndWords);
    return c;
}

bool WritePlaylistChoices(Profile& profile, const std::string& file, const PlaylistChoices& c) {
    const std::pair<const char*, std::string> values[] = {
        {"Paths", WordOf(c.paths, kPathWords)},
        {"Folder", c.folder},
        {"Prefix", c.prefix},
        {"Separator", WordOf(c.separator, kSeparatorWords)},
        {"Text", WordOf(c.text, kTextWords)},
        {"LineEnds", WordOf(c.lineEnd, kLineEndWords)},
    };
    bool written = true;
    // Write stands before "&& written" so that one failure does not stop the later values from
    // being written.
    for (const auto& [key, value] : values) written = profile.Write(file, kSection, key, value) && written;
    return written;
}
