// Writing the state file when the user leaves with Exit.
#include "tracklist/statefile/statefile_save.h"

#include "platform/text_path.h"
#include "tracklist/file_text.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/statefile/statefile_options.h"

namespace {

podatki OptionsOf(const StateOptions& window, int32_t position) {
    podatki options;
    options.AddSubFlag = OptionFlag(window.addSub);
    options.AddMp3Flag = OptionFlag(window.addMp3);
    options.UpcaseDirFlag = OptionFlag(window.upcaseDir);
    options.RateText = window.rateText;
    PadZeros(3, options.RateText);
    options.RandomFlag = OptionFlag(window.random);
    options.PositionText = std::to_string(position);
    PadZeros(5, options.PositionText);
    return options;
}

// A line for each entry, its path and its played flag, then the options line.
FilePieces StateFilePieces(const TrackStore& store, const StateOptions& window, const CodePage& cp) {
    const auto entries = static_cast<size_t>(store.Count());
    // With no current entry playback goes on from the first.
    std::string options = OptionsLine(OptionsOf(window, std::max(store.Current(), 0)));
    const auto line = [&store, entries, options = std::move(options)](size_t i, std::string& out) {
        if (i == entries) {
            out += options;
            return;
        }
        out += store.Path(static_cast<int>(i));
        out += store.Played(static_cast<int>(i)) ? 'A' : 'B';
    };
    return LinesInPieces(entries + 1, line, cp);
}

}  // namespace

void SaveStateFile(const TrackStore& store, FileSystem& files, const CodePage& cp, const StateOptions& options) {
    files.ReplacePieces(StateFilePath(files), StateFilePieces(store, options, cp));
}
