#include "tracklist/playlist/playlist_file.h"

#include "platform/text_path.h"
#include "tracklist/store.h"

namespace {

// Length of a " [mm:ss]" at the text's end as AppendDuration writes it: two
// or more digits of minutes and two of seconds below 60; 0 when there is none.
size_t DurationLength(const std::string& text) {
    const size_t n = text.size();
    if (n < 8 || text[n - 1] != ']' || !IsDigit(text[n - 2]) || text[n - 3] < '0' || text[n - 3] > '5' ||
        text[n - 4] != ':')
        return 0;
    size_t at = n - 4;
    while (at > 0 && IsDigit(text[at - 1])) --at;
    if (n - 4 - at < 2 || at < 2 || text[at - 1] != '[' || text[at - 2] != ' ') return 0;
    return n - (at - 2);
}

}  // namespace

PlaylistKind PlaylistKindOf(const std::string& fileName) {
    if (EndsWithNoCase(fileName, ".m3u8")) return PlaylistKind::M3u8;
    if (EndsWithNoCase(fileName, ".pls")) return PlaylistKind::Pls;
    return PlaylistKind::M3u;
}

std::string PlaylistTitle(const std::string& displayText) {
    std::string title = displayText;
    const std::string marker = PlayedMarker;
    if (EndsWithNoCase(title, marker)) title.erase(title.size() - marker.size());
    title.erase(title.size() - DurationLength(title));
    return title;
}
