#include "tracklist/search.h"

#include <vector>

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
        files.Enumerate(dir + "*.*", faAnyFile, [&](const FoundItem& item) {
            const bool isDir = (item.Attributes & faDirectory) != 0;
            if (isDir && item.Name != "." && item.Name != "..") {
                if (DirQueue.size() < static_cast<size_t>(MaxEntries))
                    DirQueue.push_back(dir + item.Name);
                else
                    ++outcome.dirsLeftOut;
            } else if (!isDir && !(item.Attributes & faVolumeID) && IsMp3Name(item.Name)) {
                if (!AddFoundFile(store, options, dir, item)) ++outcome.filesLeftOut;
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
    return text.empty() ? text : text + "The list shows what fitted.";
}
