/*
 * Stores the play list choices in one section of the settings file. Enumerations are kept as
 * words, in tables whose positions match the enumerators' values, so reading searches a table and
 * writing indexes it. Free texts such as the folder go through as they are.
 */
#include "tracklist/statefile/playlist_settings.h"

#include "platform/text_path.h"

namespace {

const char* const kSection = "PlaylistFile";

// A choice as the settings file spells it: one word for each value of the enumeration, in its order.
template <class Choice, size_t N>
Choice ChoiceNamed(const std::string& word, const char* const (&words)[N]) {
    // "slash" is found at index 1 of its table and becomes the PathSeparator with value 1.
    for (size_t i = 0; i < N; ++i)
        if (SameNoCase(word, words[i])) return static_cast<Choice>(i);
    // An unknown word falls back to value 0, which makes the first word of each table the default.
    return static_cast<Choice>(0);
}

template <class Choice, size_t N>
std::string WordOf(Choice choice, const char* const (&words)[N]) {
    // The choice's value must be below N, so a new enumerator needs its word in the table.
    return words[static_cast<size_t>(choice)];
}

const char* const kPathWords[] = {"below", "relative", "absolute", "device"};
const char* const kSeparatorWords[] = {"backslash", "slash"};
const char* const kTextWords[] = {"ansi", "utf8", "utf8mark"};
const char* const kLineEndWords[] = {"crlf", "lf"};

}  // namespace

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
    // Each Write runs even after a failure, and written stays false from the first failure on.
    for (const auto& [key, value] : values) written = profile.Write(file, kSection, key, value) && written;
    return written;
}
