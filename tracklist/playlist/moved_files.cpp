/*
 * Looks for missing play-list files by name in a folder tree, picks at most one candidate per
 * entry and puts the picks where the entries would have stood. FindMovedFiles gathers the files in
 * one walk under their lower-case names, then BestCandidate settles each entry by its folders and,
 * on a tie, by its playing time. AddMovedFiles appends the picks to the store and reorders it once
 * at the end.
 */
#include "tracklist/playlist/moved_files.h"

#include <map>
#include <string_view>

#include "platform/text_path.h"
#include "tracklist/estimate.h"
#include "tracklist/exact_time.h"

namespace {

// The folders of a path, the drive or share first, the file's own folder last.
std::vector<std::string_view> FoldersOf(const std::string& path) {
    // The views point into `path`, which must outlive them.
    std::vector<std::string_view> folders;
    // Without a backslash rfind gives npos, and npos + 1 is 0: no folders.
    const std::string_view dir = std::string_view(path).substr(0, path.rfind('\\') + 1);
    for (size_t start = 0; start < dir.size();) {
        const size_t end = dir.find('\\', start);
        // Skips the empty parts at doubled backslashes: "\\srv\music\x.mp3" gives "srv" and
        // "music".
        if (end > start) folders.push_back(dir.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

// How many of the entry's folders, from its own upwards, the candidate's match.
int TrailingFoldersMatched(const std::vector<std::string_view>& entry, const std::string& candidate) {
    const std::vector<std::string_view> other = FoldersOf(candidate);
    int matched = 0;
    while (matched < static_cast<int>(std::min(entry.size(), other.size())) &&
           SameNoCase(entry[entry.size() - 1 - matched], other[other.size() - 1 - matched]))
        ++matched;
    return matched;
}

bool IsSelfOrParent(const std::string& name) { return name == "." || name == ".."; }

int64_t SecondsOf(FileSystem& files, const SearchOptions& options, const std::string& path, const FoundItem& item) {
    const uint64_t estimate = EstimateRounded(item.Size, options.rateText);
    if (!TimedByReader(path, options.exactTimes)) return static_cast<int64_t>(estimate);
    return static_cast<int64_t>(ShownSeconds(CachedFileInfo(files, path, item, options.cache), path, estimate));
}

}  // namespace

int BestCandidate(const MissingEntry& entry, const std::vector<Candidate>& candidates) {
    const std::vector<std::string_view> folders = FoldersOf(entry.path);
    // Below 0, so that a candidate matching no folder at all can still be the best.
    int most = -1;
    std::vector<int> best;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const int matched = TrailingFoldersMatched(folders, candidates[i].path);
        if (matched > most) best.clear();
        if (matched >= most) {
            most = matched;
            best.push_back(i);
        }
    }
    // A single leader wins whatever its time. For "d:\rock\live\a.mp3", "e:\rock\live\a.mp3"
    // matches 2 folders and beats "f:\live\a.mp3" with 1.
    if (best.size() <= 1) return best.empty() ? -1 : best[0];
    int timed = -1;
    for (const int i : best) {
        // For an entry of 200 s only 199 to 201 pass, and a second one passing leaves the tie.
        // With an unknown time none passes.
        const int64_t off = candidates[i].seconds - entry.seconds;
        if (entry.seconds < 0 || off < -1 || off > 1) continue;
        if (timed >= 0) return kAmbiguous;
        timed = i;
    }
    return timed >= 0 ? timed : kAmbiguous;
}

MovedSearch FindMovedFiles(FileSystem& files, const std::string& folder, const std::vector<MissingEntry>& missing,
                           const SearchOptions& options, SearchProgress* progress) {
    std::map<std::string, std::vector<std::pair<std::string, FoundItem>>> byName;
    // Makes a key for each wanted name, so that the walk keeps only files that have one; entries
    // of the same name share it.
    for (const MissingEntry& entry : missing) byName[LowerCase(FileNameOf(entry.path))];
    MovedSearch search;
    std::vector<std::string> queue{folder};
    for (size_t head = 0; head < queue.size(); ++head) {
        AddBackslash(queue[head]);
        // A copy, because push_back in the callback may move the queue's strings.
        const std::string dir = queue[head];
        files.Enumerate(dir + "*.*", faAnyFile, [&](const FoundItem& item) {
            // Following "." or ".." would walk the same folders without end.
            if (item.NoUtf8Form || IsSelfOrParent(item.Name) || (item.Attributes & faVolumeID)) return;
            if (item.Attributes & faDirectory) {
                // As many folders as the search for MP3 files walks.
                queue.push_back(dir + item.Name);
                return;
            }
            const auto wanted = byName.find(LowerCase(item.Name));
            if (wanted != byName.end()) wanted->second.push_back({dir, item});
        });
        search.dirsSearched = static_cast<int32_t>(head);
        // Not asked after the last directory, when nothing is left to stop.
        if (head + 1 < queue.size() && progress && !progress->Continue(0, 0, search.dirsSearched)) {
            search.stopped = true;
            break;
        }
    }
    for (const MissingEntry& entry : missing) {
        const auto& found = byName[LowerCase(FileNameOf(entry.path))];
        std::vector<Candidate> candidates;
        // A file alone under its name wins without its time, so that is not read and 0 stands in.
        // The candidates keep the order of `found`, so `best` is an index into both.
        for (const auto& [dir, item] : found)
            candidates.push_back({dir + item.Name, found.size() > 1 ? SecondsOf(files, options, dir + item.Name, item) : 0});
        const int best = BestCandidate(entry, candidates);
        if (best == kAmbiguous) ++search.ambiguous;
        if (best >= 0) search.found.push_back({entry.place, found[best].first, found[best].second});
    }
    return search;
}

int AddMovedFiles(TrackStore& store, FileSystem& files, const SearchOptions& options,
                  const std::vector<MovedFile>& found) {
    const int32_t before = store.Count();
    std::vector<int32_t> places;
    int untimed = 0;  // as the load that missed them counted its own
    for (const MovedFile& file : found) {
        // The first file not taken ends the adding, so `places` matches the store's new last
        // entries one for one.
        if (!AddTimedEntry(store, files, options, file.dir, file.item, untimed)) break;
        store.Unmark(store.Count() - 1);
        places.push_back(file.place);
    }
    std::vector<int32_t> order;
    size_t next = 0;
    // Merges old and added entries; `found` must come in rising order of place, as `next` only
    // moves forward. With 3 old entries and places 1 and 3, the added ones are 3 and 4 and the
    // order is 0, 3, 1, 2, 4. The round at i == before takes those that belong at the end.
    for (int32_t i = 0; i <= before; ++i) {
        while (next < places.size() && places[next] <= i) order.push_back(before + static_cast<int32_t>(next++));
        if (i < before) order.push_back(i);
    }
    store.Reorder(order);
    return static_cast<int>(places.size());
}

std::string MovedFilesMessage(int added, int missing, const MovedSearch& search, const std::string& folder) {
    std::string text = std::to_string(added) + " of " + std::to_string(missing) + " found in " + folder + ".";
    if (search.ambiguous > 0)
        text += " " + std::to_string(search.ambiguous) +
                (search.ambiguous == 1 ? " was found in several places that nothing tells apart, and was left out."
                                       : " were found in several places that nothing tells apart, and were left out.");
    // AddMovedFiles stops at the first refusal, so the difference counts that file and those
    // behind it.
    const int unfit = static_cast<int>(search.found.size()) - added;
    if (unfit > 0) text += " " + std::to_string(unfit) + " found the list full.";
    if (search.stopped) text += " The search was stopped.";
    return text;
}
