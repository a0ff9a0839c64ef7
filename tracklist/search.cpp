#include "tracklist/search.h"

#include <deque>

#include "platform/text_path.h"
#include "tracklist/carried_names.h"
#include "tracklist/estimate.h"
#include "tracklist/exact_time.h"
#include "tracklist/text.h"

bool AddTimedEntry(TrackStore& store, FileSystem& files, const SearchOptions& o, const std::string& dir,
                  const FoundItem& item, int& untimed) {
    if (store.Full()) return false;
    const std::string path = dir + item.Name;
    uint64_t d = EstimateRounded(item.Size, o.rateText);
    if (TimedByReader(path, o.exactTimes)) {
        const AudioInfo info = CachedFileInfo(files, path, item, o.cache);
        d = ShownSeconds(info, path, d);
        if (Untimed(info, path)) ++untimed;
    }
    std::string entry = o.addSub ? path : item.Name;
    AppendDuration(entry, d);
    if (o.addSub && o.upcaseDir) UpcaseDirectory(entry);
    return store.Add(path, entry, d);
}

namespace {

constexpr const char* kAllItems = "*.*";

bool IsListedFile(const FoundItem& item, bool allAudio) {
    if (item.Attributes & (faDirectory | faVolumeID)) return false;
    return IsListedName(item.Name, allAudio);
}

// A found file enters the list unless its name has no UTF-8 form, the
// state file cannot carry its path (the directory's or its own name holds a
// control character), the path is too long, or the list is full.
void TakeListedFile(TrackStore& store, FileSystem& files, const SearchOptions& options, const std::string& dir,
                 bool controlDir, const FoundItem& item, SearchOutcome& outcome) {
    if (item.NoUtf8Form)
        ++outcome.unicodeFiles;
    else if (controlDir || HoldsControlCharacter(item.Name))
        ++outcome.controlNames;
    else if (dir.size() + item.Name.size() > kMaxPathLength)
        ++outcome.longFiles;
    else if (!AddTimedEntry(store, files, options, dir, item, outcome.untimed))
        ++outcome.filesLeftOut;
}

// The directories waiting to be searched, first found first, and the bytes of their paths.
struct DirectoryQueue {
    std::deque<std::string> paths;
    size_t bytes = 0;
    size_t mostBytes = 0;
};

// A directory found in dir joins the queue unless its name has no UTF-8 form
// to be reached by, its listing's pattern would be too long, or the queue is full.
void QueueDirectory(DirectoryQueue& queue, const std::string& dir, const FoundItem& item, SearchOutcome& outcome) {
    const std::string path = dir + item.Name;
    if (item.NoUtf8Form)
        ++outcome.unicodeDirs;
    else if (path.size() + 1 + std::char_traits<char>::length(kAllItems) > kMaxPathLength)
        ++outcome.longDirs;
    else if (queue.bytes + path.size() <= queue.mostBytes) {
        queue.bytes += path.size();
        queue.paths.push_back(path);
    } else
        ++outcome.dirsLeftOut;
}

bool IsSelfOrParent(const FoundItem& item) { return item.Name == "." || item.Name == ".."; }

// "1 file was left out: its name holds control characters." and the like.
struct Reason {
    int count;
    bool directories;
    const char* one;   // what is wrong with one item
    const char* many;  // what is wrong with several
};

std::string ReasonText(const Reason& r) {
    const bool one = r.count == 1;
    const char* noun = r.directories ? (one ? " directory was" : " directories were") : (one ? " file was" : " files were");
    return std::to_string(r.count) + noun + (r.directories ? " not searched: " : " left out: ") + (one ? r.one : r.many) +
           ".";
}

}  // namespace

void TakeFoundFile(TrackStore& store, FileSystem& files, const SearchOptions& options, const std::string& dir,
                  const FoundItem& item, SearchOutcome& outcome) {
    TakeListedFile(store, files, options, dir, HoldsControlCharacter(dir), item, outcome);
}

SearchOutcome SearchAudioFiles(TrackStore& store, FileSystem& files, const SearchOptions& options,
                               SearchProgress* progress) {
    store.StartList(options.addMp3);
    SearchOutcome outcome;
    // An empty path field names no directory: nothing is searched.
    if (options.path.empty()) return outcome;
    DirectoryQueue DirQueue{{options.path}, options.path.size(), options.mostQueuedBytes};
    int32_t& DirHead = outcome.DirHead;
    for (;; ++DirHead) {
        std::string dir = std::move(DirQueue.paths.front());
        DirQueue.paths.pop_front();
        DirQueue.bytes -= dir.size();
        AddBackslash(dir);
        const bool controlDir = HoldsControlCharacter(dir);
        files.Enumerate(dir + kAllItems, faAnyFile, [&](const FoundItem& item) {
            if ((item.Attributes & faDirectory) && !IsSelfOrParent(item))
                QueueDirectory(DirQueue, dir, item, outcome);
            else if (IsListedFile(item, options.allAudio))
                TakeListedFile(store, files, options, dir, controlDir, item, outcome);
        });
        if (DirQueue.paths.empty()) break;
        if (progress && !progress->Continue(store.Count(), store.TotalSeconds(), DirHead)) {
            outcome.stopped = true;
            break;
        }
    }
    return outcome;
}

std::string UntimedMessage(int untimed) {
    if (untimed == 0) return std::string();
    if (untimed == 1) return "1 file could not be timed: it is listed with 00:00.";
    return std::to_string(untimed) + " files could not be timed: they are listed with 00:00.";
}

std::string DirsSearchedText(const SearchOutcome& outcome) {
    return std::to_string(outcome.DirHead) + (outcome.stopped ? " (stopped)" : "");
}

std::string LeftOutMessage(const SearchOutcome& outcome, bool allAudio) {
    std::string text;
    if (outcome.filesLeftOut > 0)
        text += "The list is full: " + std::to_string(outcome.filesLeftOut) + (allAudio ? " audio" : " MP3") +
                " files were left out. ";
    if (outcome.dirsLeftOut > 0)
        text += "Too many directories: " + std::to_string(outcome.dirsLeftOut) + " directories were not searched. ";
    if (!text.empty()) text += "The list shows what fitted.";
    const char* invalidOne = "its name is not valid Unicode";
    const char* invalidMany = "their names are not valid Unicode";
    const Reason reasons[] = {
        {outcome.controlNames, false, "its name holds control characters", "their names hold control characters"},
        {outcome.unicodeFiles, false, invalidOne, invalidMany},
        {outcome.unicodeDirs, true, invalidOne, invalidMany},
        {outcome.longFiles, false, "its path is too long", "their paths are too long"},
        {outcome.longDirs, true, "its path is too long", "their paths are too long"},
    };
    for (const Reason& r : reasons)
        if (r.count > 0) text += (text.empty() ? "" : " ") + ReasonText(r);
    const std::string untimed = UntimedMessage(outcome.untimed);
    if (!untimed.empty()) text += (text.empty() ? "" : " ") + untimed;
    return text;
}
