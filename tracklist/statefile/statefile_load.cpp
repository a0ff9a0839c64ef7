// Restoring the track list, the options and the position from the state file
// at start-up.
#include "tracklist/statefile/statefile_load.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/str_to_int.h"
#include "tracklist/file_text.h"
#include "tracklist/statefile/state_check.h"
#include "tracklist/statefile/statefile_lines.h"
#include "tracklist/statefile/statefile_options.h"

namespace {

// A bad number in one field does not stop the load: its error is kept for the
// window to show, and the other fields still come back.
void ReadOptionsLine(std::string_view line, LoadedState& loaded) {
    const OptionsFields fields = SplitOptionsLine(line);
    // The order must match the flag characters of the options line. SplitOptionsLine gives at most
    // four flags, so the index stays inside this table, and a shorter line leaves the remaining
    // options as they were shown.
    bool StateOptions::*const flags[] = {&StateOptions::addSub, &StateOptions::addMp3, &StateOptions::upcaseDir,
                                         &StateOptions::random};
    for (size_t i = 0; i < fields.flags.size(); ++i) loaded.options.*flags[i] = FlagChecked(fields.flags[i]);
    const std::optional<int32_t> rate =
        fields.rate ? Converted([&] { return RateValue(*fields.rate); }, &loaded.errors) : std::nullopt;
    // Going through the number drops the padding: "064" comes back as "64". When the conversion
    // fails, the rate shown before stays.
    if (rate) loaded.options.rateText = std::to_string(*rate);
    if (fields.position)
        loaded.position = Converted([&] { return StrToInt(std::string(*fields.position)); }, &loaded.errors);
}

}  // namespace

std::optional<OpenedState> OpenStateFile(TrackStore& store, FileSystem& files, const CodePage& cp,
                                         const StateOptions& shown, bool exactTimes, const InfoCache& cache) {
    const std::string name = StateFilePath(files);
    if (!PathExists(files, name)) return std::nullopt;
    store.Clear();
    const size_t capacity = static_cast<size_t>(store.Capacity());
    OpenedState opened;
    opened.state.options = shown;
    opened.text = TextOfFile(files.ReadContent(name), cp);
    // With a limit of 0 no line is kept; only the count and the last line are needed here.
    const LinesRead read = TextLines(opened.text, 0);
    std::string optionsLine = read.last;
    uint64_t seconds = 0;
    if (read.count > capacity) {
        opened.entryLines = capacity;
        // The last line is taken as the options line without a look-up, hence the 1: with room for
        // 100 entries, 103 lines leave out 2, and 101 lines leave out none.
        opened.state.leftOut = static_cast<int>(read.count - capacity - 1);
    } else if (read.count > 0 && StateLineSeconds(files, read.last, shown.rateText, exactTimes, seconds, cache)) {
        opened.entryLines = read.count;
        // The last line turned out to be an entry, so there is no options line. The empty text
        // makes ReadOptionsLine keep the shown options and set no position.
        optionsLine.clear();
    } else {
        opened.entryLines = read.count > 0 ? read.count - 1 : 0;
    }
    ReadOptionsLine(optionsLine, opened.state);
    store.Reserve(static_cast<int32_t>(opened.entryLines));
    return opened;
}

StateEntryRules EntryRulesOf(const OpenedState& opened, const StateOptions& shown, bool exactTimes) {
    return {shown.rateText, exactTimes, opened.state.options.addSub, opened.state.options.upcaseDir};
}

std::optional<LoadedState> LoadStateFile(TrackStore& store, FileSystem& files, const CodePage& cp,
                                         const StateOptions& shown, bool exactTimes, const InfoCache& cache) {
    std::optional<OpenedState> opened = OpenStateFile(store, files, cp, shown, exactTimes, cache);
    if (!opened) return std::nullopt;
    // Moving the text out in the same call is harmless in either order of evaluation, since
    // EntryRulesOf reads only the loaded options.
    StateCheck check(std::move(opened->text), opened->entryLines, EntryRulesOf(*opened, shown, exactTimes));
    // The slice never runs out, so this one call goes on until every entry line is checked.
    check.Continue(store, files, cache, [] { return true; });
    return std::move(opened->state);
}

std::string EntriesLeftOutMessage(int leftOut) {
    if (leftOut == 0) return std::string();
    return "The saved list is longer than the list holds: " + std::to_string(leftOut) +
           " of its lines were left out. The list shows what fitted.";
}
