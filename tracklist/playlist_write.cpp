/*
 * Builds M3U and PLS files with CR LF line ends and paths stored through PathForPlaylist. M3uBytes
 * takes the folder from the play list's own path, has M3uText or PlsText put the whole text
 * together, and encodes it last, because FileBytesOf settles on one encoding for the whole file.
 */
#include "platform/text_path.h"
#include "tracklist/file_text.h"
#include "tracklist/playlist_file.h"
#include "tracklist/playlist_paths.h"

namespace {

std::string TitleOf(const PlaylistItem& item) {
    return item.tagTitle.empty() ? PlaylistTitle(item.displayText) : item.tagTitle;
}

std::string M3uText(const std::vector<PlaylistItem>& items, const std::string& folder) {
    std::string text = "#EXTM3U\r\n";
    for (const auto& item : items) {
        text += "#EXTINF:" + std::to_string(item.seconds) + "," + TitleOf(item) + "\r\n";
        text += PathForPlaylist(item.path, folder) + "\r\n";
    }
    return text;
}

std::string PlsText(const std::vector<PlaylistItem>& items, const std::string& folder) {
    std::string text = "[playlist]\r\n";
    for (size_t i = 0; i < items.size(); ++i) {
        // Keys are numbered from 1: two items give File1 and File2, then NumberOfEntries=2.
        const std::string n = std::to_string(i + 1);
        text += "File" + n + "=" + PathForPlaylist(items[i].path, folder) + "\r\n";
        text += "Title" + n + "=" + TitleOf(items[i]) + "\r\n";
        text += "Length" + n + "=" + std::to_string(items[i].seconds) + "\r\n";
    }
    return text + "NumberOfEntries=" + std::to_string(items.size()) + "\r\nVersion=2\r\n";
}

}  // namespace

std::string M3uBytes(const std::vector<PlaylistItem>& items, const std::string& playlistPath, PlaylistKind kind,
                     const CodePage& cp) {
    const std::string folder = DirectoryOf(playlistPath);
    switch (kind) {
        case PlaylistKind::Pls:
            return FileBytesOf(PlsText(items, folder), cp);
        // No byte-order mark: most players read an .m3u8 as UTF-8 without one,
        // and some take the mark for part of the first line.
        case PlaylistKind::M3u8:
            return M3uText(items, folder);
        case PlaylistKind::M3u:
            // Leaves the switch for the FileBytesOf call below, which may encode the text in the
            // ANSI code page.
            break;
    }
    return FileBytesOf(M3uText(items, folder), cp);
}
