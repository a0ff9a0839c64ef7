// Writing the state file when the user leaves with Exit.
#include "tracklist/statefile/statefile_save.h"

#include "platform/text_path.h"
#include "tracklist/file_text.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/statefile/statefile_options.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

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

std::string StateFileBytes(const TrackStore& store, const StateOptions& window) {
    std::string bytes;
    for (int i = 0; i < store.Count(); ++i) bytes += store.Path(i) + (store.Played(i) ? 'A' : 'B') + kLineEnd;
    // With no current entry playback goes on from the first.
    return bytes + OptionsLine(OptionsOf(window, std::max(store.Current(), 0))) + kLineEnd;
}

}  // namespace

void SaveStateFile(const TrackStore& store, FileSystem& files, const CodePage& cp, const StateOptions& options) {
    files.ReplaceContent(StateFilePath(files), FileBytesOf(StateFileBytes(store, options), cp));
}
