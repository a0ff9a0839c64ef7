/*
 * Renders a list of items as the bytes of an M3U or PLS play list. The text is built first,
 * through one PlaylistWriter that applies the path and line-end choices and counts outside files
 * on the way, and only then put into the file's encoding. The text function has to run before
 * Written, which pairs the bytes with the count reached by then.
 */
#include "tracklist/playlist/playlist_write.h"

#include "platform/text_path.h"
#include "tracklist/file_text.h"
#include "tracklist/playlist/chosen_paths.h"
#include "tracklist/playlist/playlist_file.h"

namespace {

std::string TitleOf(const PlaylistItem& item) {
    return item.tagTitle.empty() ? PlaylistTitle(item.displayText) : item.tagTitle;
}

// Writes the lines of one play list: its paths by the choices, each line ended as they say.
class PlaylistWriter {
public:
    PlaylistWriter(const std::string& playlistPath, const PlaylistChoices& choices)
        : folder_(DirectoryOf(playlistPath)), choices_(choices),
          end_(choices.lineEnd == LineEnd::Lf ? "\n" : "\r\n") {}

    void Line(const std::string& text) { text_ += text + end_; }
    // Call this once for each entry written: every call on an outside file raises the count, so
    // asking twice for one path would count that file twice.
    std::string Path(const PlaylistItem& item) {
        bool outside = false;
        std::string path = WrittenPath(item.path, folder_, choices_, outside);
        if (outside) ++outside_;
        return path;
    }
    WrittenPlaylist Written(std::string bytes) const { return {std::move(bytes), outside_}; }
    const std::string& Text() const { return text_; }

private:
    const std::string folder_;
    // Held by reference, so the choices must outlive the writer.
    const PlaylistChoices& choices_;
    const char* const end_;
    std::string text_;
    int outside_ = 0;
};

void M3uText(const std::vector<PlaylistItem>& items, PlaylistWriter& out) {
    out.Line("#EXTM3U");
    for (const auto& item : items) {
        out.Line("#EXTINF:" + std::to_string(item.seconds) + "," + TitleOf(item));
        out.Line(out.Path(item));
    }
}

void PlsText(const std::vector<PlaylistItem>& items, PlaylistWriter& out) {
    out.Line("[playlist]");
    for (size_t i = 0; i < items.size(); ++i) {
        // Keys count from 1, so items[0] gives File1, Title1 and Length1; ReadPls skips a number
        // of 0.
        const std::string n = std::to_string(i + 1);
        out.Line("File" + n + "=" + out.Path(items[i]));
        out.Line("Title" + n + "=" + TitleOf(items[i]));
        out.Line("Length" + n + "=" + std::to_string(items[i].seconds));
    }
    out.Line("NumberOfEntries=" + std::to_string(items.size()));
    out.Line("Version=2");
}

// Two cases return the text still in UTF-8; AnsiWhileFits leaves the switch so that FileBytesOf
// picks the encoding.
std::string BytesOf(const std::string& text, PlaylistText choice, const CodePage& cp) {
    switch (choice) {
        case PlaylistText::Utf8: return text;
        case PlaylistText::Utf8WithMark: return kUtf8Mark + text;
        case PlaylistText::AnsiWhileFits: break;
    }
    return FileBytesOf(text, cp);
}

}  // namespace

WrittenPlaylist PlaylistBytes(const std::vector<PlaylistItem>& items, const std::string& playlistPath,
                              PlaylistKind kind, const CodePage& cp, const PlaylistChoices& choices) {
    PlaylistWriter out(playlistPath, choices);
    if (kind == PlaylistKind::Pls)
        PlsText(items, out);
    else
        M3uText(items, out);
    // No byte-order mark in an .m3u8: most players read one as UTF-8 without
    // it, and some take the mark for part of the first line.
    if (kind == PlaylistKind::M3u8) return out.Written(out.Text());
    return out.Written(BytesOf(out.Text(), choices.text, cp));
}

std::string DefaultPlaylistBytes(const std::vector<PlaylistItem>& items, const std::string& playlistPath, PlaylistKind kind,
                     const CodePage& cp) {
    return PlaylistBytes(items, playlistPath, kind, cp, PlaylistChoices()).bytes;
}
