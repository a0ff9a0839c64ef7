#include "tracklist/duplicates.h"

#include <unordered_map>

#include "platform/text_path.h"
#include "tracklist/playlist/playlist_paths.h"

DuplicatesRemoved RemoveDuplicates(TrackStore& store) {
    std::unordered_map<std::string, int32_t> firstOf;
    std::vector<int32_t> sameAs(static_cast<size_t>(store.Count()));
    DuplicatesRemoved outcome;
    for (int32_t i = 0; i < store.Count(); ++i) {
        sameAs[i] = firstOf.emplace(LowerCase(ResolveEntryPath(store.Path(i), std::string())), i).first->second;
        if (sameAs[i] != i) ++outcome.removed;
    }
    if (outcome.removed > 0) outcome.placeOf = store.Fold(sameAs);
    return outcome;
}

std::string DuplicatesMessage(int removed) {
    if (removed == 0) return "No file is in the list twice: nothing was removed.";
    return std::to_string(removed) + (removed == 1 ? " duplicate entry was removed." : " duplicate entries were removed.");
}
