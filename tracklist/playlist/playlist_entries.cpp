/*
 * Brings the files of a play list into the track store, and gathers what a saved play list needs
 * from it. On loading, AddPlaylistFile has the text read into paths, AddPlaylistEntries tries each
 * path and counts the reasons for leaving it out, and PlaylistLeftOutMessage words those counts.
 * On saving, PlaylistItems looks up each entry's file again for its seconds and tag title.
 */
#include "tracklist/playlist/playlist_entries.h"

#include "platform/text_path.h"
#include "tracklist/carried_names.h"
#include "tracklist/estimate.h"
#include "tracklist/exact_time.h"
#include "tracklist/text.h"
#include "tracklist/playlist/playlist_read.h"

namespace {

// The file the path names, when it names one that is not a directory.
bool FindFile(FileSystem& files, const std::string& path, FoundItem& found) {
    return files.Lookup(path, found) && !(found.Attributes & (faDirectory | faVolumeID));
}

}  // namespace

PlaylistLoadOutcome AddPlaylistEntries(TrackStore& store, FileSystem& files, const SearchOptions& options,
                                       const PlaylistRead& read) {
    // Comes before the loop because the positions noted for missing entries count from the list as
    // this call leaves it.
    store.StartList(options.addMp3);
    PlaylistLoadOutcome outcome;
    // These two were counted while reading and have no path in read.paths, so they are carried
    // over here.
    outcome.addresses = read.addresses;
    outcome.cannotHold = read.undecodable;
    for (size_t i = 0; i < read.paths.size(); ++i) {
        const std::string& path = read.paths[i];
        const EntryNote note = i < read.notes.size() ? read.notes[i] : EntryNote();
        FoundItem item;
        // The first test that fails gives the entry its one reason. The name is judged before the
        // disk is asked, so a missing "x.txt" counts as notMp3, not as notFound.
        if (!NamesOneFile(path)) {
            ++outcome.cannotHold;
        } else if (!IsListedName(path, options.allAudio)) {
            ++outcome.notMp3;
        } else if (!FindFile(files, path, item)) {
            ++(note.otherDevice ? outcome.otherDevice : outcome.notFound);
            // The count is the position the file would have taken: after 3 listed entries it is 3,
            // and two missing in a row get the same position.
            outcome.missing.push_back({path, note.seconds, store.Count()});
        } else if (!AddTimedEntry(store, files, options, DirectoryOf(path), item, outcome.untimed)) {
            ++outcome.overCapacity;
        } else {
            // The new entry is the last one. Doing this after a failed add would unmark an older
            // entry.
            store.Unmark(store.Count() - 1);
        }
    }
    return outcome;
}

PlaylistAdded AddPlaylistFile(TrackStore& store, FileSystem& files, const CodePage& cp, const SearchOptions& options,
                              const std::string& path) {
    const PlaylistRead read = ReadPlaylist(files.ReadContent(path), path, cp);
    // Returns before AddPlaylistEntries, whose StartList could already replace the list.
    if (read.paths.empty()) return {false, {NothingReadMessage(read), {}}};
    PlaylistLoadOutcome outcome = AddPlaylistEntries(store, files, options, read);
    // The list counts as changed even when every entry was left out. Braces are evaluated left to
    // right, so the message is made before missing is moved away.
    return {true, {PlaylistLeftOutMessage(outcome, options.allAudio), std::move(outcome.missing)}};
}

std::string PlaylistLeftOutMessage(const PlaylistLoadOutcome& outcome, bool allAudio) {
    struct Reason {
        int count;
        const char* one;
        const char* many;
    };
    // The table's order is the order in the message. Untimed files are not in it, because they are
    // in the list.
    const Reason reasons[] = {
        {outcome.notFound, "not found", "not found"},
        {outcome.otherDevice, "path of another device", "paths of another device"},
        {outcome.notMp3, allAudio ? "file that is not audio" : "file that is not MP3",
         allAudio ? "not audio files" : "not MP3 files"},
        {outcome.addresses, "network address", "network addresses"},
        {outcome.overCapacity, "over the list's capacity", "over the list's capacity"},
        {outcome.cannotHold, "name the program cannot hold", "names the program cannot hold"},
    };
    int total = 0;
    std::string parts;
    // With 2 not found and 1 address the result is "3 entries of the play list were left out: 2
    // not found, 1 network address."
    for (const Reason& r : reasons) {
        if (r.count == 0) continue;
        total += r.count;
        parts += (parts.empty() ? "" : ", ") + std::to_string(r.count) + " " + (r.count == 1 ? r.one : r.many);
    }
    const std::string untimed = UntimedMessage(outcome.untimed);
    if (total == 0) return untimed;
    return std::to_string(total) + (total == 1 ? " entry of the play list was" : " entries of the play list were") +
           " left out: " + parts + "." + (untimed.empty() ? "" : " " + untimed);
}

std::string NothingReadMessage(const PlaylistRead& read) {
    std::string text = "No entry of the play list names a file";
    if (read.addresses > 0)
        text += " (" + std::to_string(read.addresses) + (read.addresses == 1 ? " network address)" : " network addresses)");
    return text + ": the list is left as it was.";
}

std::string TagTitle(const AudioInfo& info) {
    const TagTexts& tags = info.Tags;
    // An artist without a title gives nothing, so the saved title then comes from the display
    // text.
    if (tags.Title.empty()) return std::string();
    return tags.Artist.empty() ? tags.Title : tags.Artist + " - " + tags.Title;
}

std::vector<PlaylistItem> PlaylistItems(const TrackStore& store, const std::vector<int32_t>& entries,
                                        FileSystem& files, const std::string& rateText, bool exactTimes,
                                        const InfoCache& cache) {
    std::vector<PlaylistItem> items;
    items.reserve(entries.size());
    for (const int32_t i : entries) {
        // The -1 stays when the file is not found below.
        PlaylistItem saved{store.Path(i), store.Text(i), -1, std::string()};
        FoundItem item;
        if (FindFile(files, store.Path(i), item)) {
            const uint64_t estimate = EstimateRounded(item.Size, rateText);
            saved.seconds = static_cast<int64_t>(estimate);
            // Only these files are read for their tags; the others keep the estimate and an empty
            // tagTitle.
            if (TimedByReader(store.Path(i), exactTimes)) {
                const AudioInfo info = CachedFileInfo(files, store.Path(i), item, cache);
                saved.seconds = static_cast<int64_t>(ShownSeconds(info, store.Path(i), estimate));
                saved.tagTitle = TagTitle(info);
            }
        }
        items.push_back(std::move(saved));
    }
    return items;
}

std::vector<PlaylistItem> PlaylistItems(const TrackStore& store, FileSystem& files, const std::string& rateText,
                                        bool exactTimes, const InfoCache& cache) {
    return PlaylistItems(store, EveryEntry(store.Count()), files, rateText, exactTimes, cache);
}
