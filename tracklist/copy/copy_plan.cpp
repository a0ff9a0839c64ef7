/*
 * Plans a copy without writing anything: names the targets, looks up what stands there, sets room
 * aside for folder entries and the play list, and fits the files into the rest. The order matters,
 * as the reservation needs the names and the fit needs the room that remains. Files already in
 * place go into the plan without using any of that room.
 */
#include "tracklist/copy/copy_plan.h"

#include "platform/text_path.h"
#include "tracklist/copy/copy_reserve.h"
#include "tracklist/copy/safe_name.h"

namespace {

bool IsThere(const PlannedCopy& copy) {
    // Asked with no answer given yet, so the target's state and the file's size alone decide.
    return StepFor(copy.target, copy.size, ReplaceAnswer::Unasked) == CopyStep::AlreadyThere;
}

// Every found file with its target, in list order.
std::vector<PlannedCopy> Candidates(const CopySources& sources, const TargetNames& names, const std::string& folder,
                                    FileSystem& files) {
    std::vector<PlannedCopy> candidates;
    for (size_t i = 0; i < sources.found.size(); ++i) {
        const CopySource& source = sources.found[i];
        const std::string to = folder + names.paths[i];
        // The target is looked up once here; the fit later judges by this stored state.
        candidates.push_back({source.entry, source.path, to, source.size, TargetAt(files, to)});
    }
    return candidates;
}

std::vector<PlaylistItem> PlaylistItemsOf(const std::vector<PlannedCopy>& copies, const CopyPlaylistSource& playlist) {
    std::vector<PlaylistItem> items;
    for (const PlannedCopy& copy : copies) {
        PlaylistItem item =
            static_cast<size_t>(copy.entry) < playlist.listed.size() ? playlist.listed[copy.entry] : PlaylistItem{};
        // The item keeps its listed details but points to the copy; an entry beyond the listed
        // items has the path alone.
        item.path = copy.to;
        items.push_back(item);
    }
    return items;
}

// What the names take in their folders, and the play list of every candidate.
uint64_t Reserved(const std::vector<PlannedCopy>& candidates, const TargetNames& names, const std::string& playlistPath,
                  const CopyPlaylistSource& playlist, uint32_t clusterBytes, const CodePage& cp) {
    const uint64_t reserved = FolderEntriesSize(names.paths, clusterBytes);
    if (playlistPath.empty()) return reserved;
    // Measured with every candidate, because which of them go is known only after the room is; the
    // final list is made of those that go.
    const std::string bytes =
        CopyPlaylistBytes(PlaylistItemsOf(candidates, playlist), playlistPath, playlist.choices, cp);
    return reserved + ClusteredSize(bytes.size(), clusterBytes);
}

// The candidates that fit, those already there with them, in list order; the others go to noRoom.
void FitCandidates(const std::vector<PlannedCopy>& candidates, CopyFit way, CopyPlan& plan, uint32_t clusterBytes) {
    std::vector<size_t> toCopy;
    std::vector<uint64_t> sizes;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (!IsThere(candidates[i])) {
            toCopy.push_back(i);
            sizes.push_back(candidates[i].size);
        }
    std::vector<bool> goes(candidates.size(), true);
    // Everything starts as going and only the files still to be copied are taken back, so those
    // already there stay in whatever the fit says.
    for (const size_t i : toCopy) goes[i] = false;
    for (const size_t k : FitToRoom(sizes, {plan.room, clusterBytes}, way)) {
        // k counts within the files to copy: if the middle one of three candidates is already
        // there, toCopy is {0, 2} and k = 1 means candidate 2.
        goes[toCopy[k]] = true;
        plan.bytes += ClusteredSize(sizes[k], clusterBytes);
    }
    // A pass over all candidates, rather than over the fit's choice, puts both kinds back in list
    // order.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (goes[i])
            plan.copies.push_back(candidates[i]);
        else
            plan.noRoom.push_back(candidates[i].entry);
    }
}

}  // namespace

TargetState TargetAt(FileSystem& files, const std::string& path) {
    FoundItem item;
    if (!files.Lookup(path, item)) return {};
    return {true, (item.Attributes & faDirectory) != 0, item.Size};
}

CopyPlan PlanCopy(const CopySources& sources, const CopyChoices& choices, const CopyRoom& room, FileSystem& files,
                  const CopyPlaylistSource& playlist, const CodePage& cp) {
    CopyPlan plan;
    plan.folder = choices.folder;
    // Has to come before the targets are made, as names are joined to the folder with nothing
    // between.
    AddBackslash(plan.folder);
    plan.missing = sources.missing;
    plan.verify = choices.verify;
    const TargetNames names = NamesFor(sources, choices.names);
    plan.changedNames = names.changed;
    plan.keptApart = names.keptApart;
    // Without a name the path stays empty, which Reserved and the last step below take as no play
    // list.
    if (!choices.playlistName.empty()) plan.playlistPath = plan.folder + SafeName(choices.playlistName);
    plan.playlistChoices = playlist.choices;
    const std::vector<PlannedCopy> candidates = Candidates(sources, names, plan.folder, files);
    const uint64_t reserved = Reserved(candidates, names, plan.playlistPath, playlist, room.clusterBytes, cp);
    // The numbers are unsigned, so a reservation above the room has to give 0 instead of wrapping
    // to a huge room.
    plan.room = room.bytes > reserved ? room.bytes - reserved : 0;
    FitCandidates(candidates, choices.fit, plan, room.clusterBytes);
    // Made from the copies that were chosen, so it can only follow the fit.
    if (!plan.playlistPath.empty()) plan.playlistItems = PlaylistItemsOf(plan.copies, playlist);
    return plan;
}
