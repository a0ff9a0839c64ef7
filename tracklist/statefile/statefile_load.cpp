// Restoring the track list, the options and the position from the state file
// at start-up.
#include "tracklist/statefile/statefile_load.h"

#include <string_view>
#include <utility>

#include "platform/str_to_int.h"
#include "platform/text_path.h"
#include "tracklist/file_text.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/statefile/statefile_lines.h"
#include "tracklist/statefile/statefile_options.h"
#include "tracklist/text.h"

namespace {

// The line, less its flag, becomes the entry's path: one copy of each string
// of the 10,001 goes into the store, not three.
void AddLoadedEntry(TrackStore& store, std::string&& line, uint64_t seconds) {
    const bool played = line.back() == 'A';
    std::string path = std::move(line);
    path.pop_back();
    std::string text = path + EntryDuration(seconds) + (played ? PlayedMarker : "");
    store.Add(std::move(path), std::move(text), seconds);
    if (played)
        store.Mark(store.Count() - 1);
    else
        store.Unmark(store.Count() - 1);
}

// A saved list has at most as many entry lines as the list holds, and only that many lines are
// read and looked up: the lines past them are only counted, so that no state
// file costs more look-ups than the list has room for. The last line is the options
// line unless it was looked up and named a file.
std::string ReadEntries(TrackStore& store, FileSystem& files, LinesRead read, const std::string& rateText,
                        bool exactTimes, const InfoCache& cache, LoadedState& loaded) {
    std::string optionsLine;
    const size_t lookedUp = read.lines.size();
    for (size_t i = 0; i < lookedUp; ++i) {
        uint64_t seconds = 0;
        if (StateLineSeconds(files, read.lines[i], rateText, exactTimes, seconds, cache)) {
            AddLoadedEntry(store, std::move(read.lines[i]), seconds);
        } else if (i + 1 == read.count) {
            optionsLine = read.lines[i];
        }
    }
    if (read.count > lookedUp) {
        optionsLine = read.last;
        loaded.leftOut = static_cast<int>(read.count - lookedUp - 1);
    }
    return optionsLine;
}

// A bad number in one field does not stop the load: its error is kept for the
// window to show, and the other fields still come back.
void ReadOptionsLine(std::string_view line, LoadedState& loaded) {
    const OptionsFields fields = SplitOptionsLine(line);
    bool StateOptions::*const flags[] = {&StateOptions::addSub, &StateOptions::addMp3, &StateOptions::upcaseDir,
                                         &StateOptions::random};
    for (size_t i = 0; i < fields.flags.size(); ++i) loaded.options.*flags[i] = FlagChecked(fields.flags[i]);
    const std::optional<int32_t> rate =
        fields.rate ? Converted([&] { return RateValue(*fields.rate); }, &loaded.errors) : std::nullopt;
    if (rate) loaded.options.rateText = std::to_string(*rate);
    if (fields.position)
        loaded.position = Converted([&] { return StrToInt(std::string(*fields.position)); }, &loaded.errors);
}

}  // namespace

std::optional<LoadedState> LoadStateFile(TrackStore& store, FileSystem& files, const CodePage& cp,
                                         const StateOptions& shown, bool exactTimes, const InfoCache& cache) {
    const std::string name = StateFilePath(files);
    if (!PathExists(files, name)) return std::nullopt;
    store.Clear();
    LoadedState loaded;
    loaded.options = shown;
    const std::string text = TextOfFile(files.ReadContent(name), cp);
    ReadOptionsLine(ReadEntries(store, files, TextLines(text, store.Capacity()), shown.rateText, exactTimes, cache, loaded), loaded);
    return loaded;
}

void ApplyDisplayOptions(TrackStore& store, bool addSub, bool upcaseDir) {
    store.EditTexts([&](std::string& text) {
        if (!addSub)
            StripDirectory(text);
        else if (upcaseDir)
            UpcaseDirectory(text);
    });
}

std::string EntriesLeftOutMessage(int leftOut) {
    if (leftOut == 0) return std::string();
    return "The saved list is longer than the list holds: " + std::to_string(leftOut) +
           " of its lines were left out. The list shows what fitted.";
}
