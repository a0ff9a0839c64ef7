#include "tracklist/search.h"

#include <vector>

#include "tracklist/carried_names.h"
#include "tracklist/estimate.h"
#include "tracklist/text.h"

bool AddFoundFile(TrackStore& store, const SearchOptions& o, const std::string& dir, const FoundItem& item) {
    if (store.Full()) return false;
    const int i = store.EntryCount;
    const uint64_t d = EstimateRounded(item.Size, o.rateText);
    store.TotalSeconds += d;
    // Built in place so that a slot reuses its storage from an earlier list.
    std::string& entry = store.Entries[i];
    entry.clear();
    if (o.addSub) entry += dir;
    entry += item.Name;
    AppendDuration(entry, d);
    if (o.addSub && o.upcaseDir) UpcaseDirectory(entry);
    store.Paths[i].assign(dir).append(item.Name);
    ++store.EntryCount;
    return true;
}

namespace {

// A found MP3 file enters the list unless the state file cannot carry its
// path (the directory's or its own name holds a control character) or the list is full.
void TakeMp3File(TrackStore& store, const SearchOptions& options, const std::string& dir, bool controlDir,
                 const FoundItem& item, SearchOutcome& outcome) {
    if (controlDir || HoldsControlCharacter(item.Name))
        ++outcome.controlNames;
    else if (!AddFoundFile(store, options, dir, item))
        ++outcome.filesLeftOut;
}

std::string ControlNamesText(int count) {
    if (count == 1) return "1 file was left out: its name holds control characters.";
    return std::to_string(count) + " files were left out: their names hold control characters.";
}

}  // namespace

SearchOutcome SearchMp3Files(TrackStore& store, FileSystem& files, const SearchOptions& options,
                             SearchProgress* progress) {
    if (!options.addMp3) {
        store.EntryCount = 0;
        store.ClearPlayedMarks();
        store.TotalSeconds = 0;
    }
    SearchOutcome outcome;
    // An empty path field names no directory: nothing is searched.
    if (options.path.empty()) return outcome;
    std::vector<std::string> DirQueue{options.path};
    int32_t& DirHead = outcome.DirHead;
    for (;; ++DirHead) {
        AddBackslash(DirQueue[DirHead]);
        const std::string dir = DirQueue[DirHead];
        const bool controlDir = HoldsControlCharacter(dir);
        files.Enumerate(dir + "*.*", faAnyFile, [&](const FoundItem& item) {
            const bool isDir = (item.Attributes & faDirectory) != 0;
            if (isDir && item.Name != "." && item.Name != "..") {
                if (DirQueue.size() < static_cast<size_t>(MaxEntries))
                    DirQueue.push_back(dir + item.Name);
                else
                    ++outcome.dirsLeftOut;
            } else if (!isDir && !(item.Attributes & faVolumeID) && IsMp3Name(item.Name)) {
                TakeMp3File(store, options, dir, controlDir, item, outcome);
            }
        });
        if (DirHead >= static_cast<int32_t>(DirQueue.size()) - 1) break;
        if (progress && !progress->Continue(store.EntryCount, DirHead)) {
            outcome.stopped = true;
            break;
        }
    }
    return outcome;
}

std::string DirsSearchedText(const SearchOutcome& outcome) {
    return std::to_string(outcome.DirHead) + (outcome.stopped ? " (stopped)" : "");
}

std::string LeftOutMessage(const SearchOutcome& outcome) {
    std::string text;
    if (outcome.filesLeftOut > 0)
        text += "The list is full: " + std::to_string(outcome.filesLeftOut) + " MP3 files were left out. ";
    if (outcome.dirsLeftOut > 0)
        text += "Too many directories: " + std::to_string(outcome.dirsLeftOut) + " directories were not searched. ";
    if (!text.empty()) text += "The list shows what fitted.";
    if (outcome.controlNames > 0) text += (text.empty() ? "" : " ") + ControlNamesText(outcome.controlNames);
    return text;
}
