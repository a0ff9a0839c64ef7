#include <map>
#include <utility>

#include "platform/text_path.h"
#include "platform/utf8.h"
#include "tracklist/carried_names.h"
#include "tracklist/file_text.h"
#include "tracklist/playlist_address.h"
#include "tracklist/playlist_file.h"
#include "tracklist/playlist_lines.h"
#include "tracklist/playlist_paths.h"

namespace {

// Turns each entry's text into an absolute path, or counts why not.
class EntryReader {
public:
    explicit EntryReader(std::string folder) : folder_(std::move(folder)) {}

    void Add(const std::string& entry) {
        if (HoldsControlCharacter(entry)) return;  // no file name holds one: the line is no entry
        std::string path = entry;
        switch (EntryKindOf(entry)) {
            case EntryKind::OtherAddress:
                ++result_.addresses;
                return;
            case EntryKind::FileAddress:
                // Escapes in an address stand for UTF-8 bytes.
                if (!FileAddressPath(entry, path)) return;
                break;
            case EntryKind::Path:
                break;
        }
        if (!IsValidUtf8(path)) {
            ++result_.undecodable;
            return;
        }
        result_.paths.push_back(ResolveEntryPath(path, folder_));
    }

    PlaylistRead Result() { return std::move(result_); }

private:
    const std::string folder_;
    PlaylistRead result_;
};

void ReadM3u(const std::vector<std::string>& lines, EntryReader& reader) {
    for (const auto& line : lines)
        if (!line.empty() && line[0] != '#') reader.Add(line);
}

// N of a "FileN" key, 0 for any other key.
unsigned long FileNumber(const std::string& key) {
    if (key.size() < 5 || key.size() > 13 || !SameNoCase(std::string_view(key).substr(0, 4), "file")) return 0;
    unsigned long n = 0;
    for (size_t i = 4; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        n = n * 10 + static_cast<unsigned long>(key[i] - '0');
    }
    return n;
}

// "FileN=" lines of the [playlist] section (or before any section) by ascending
// N; a repeated N keeps its first line. Title, Length and NumberOfEntries do not matter.
void ReadPls(const std::vector<std::string>& lines, EntryReader& reader) {
    std::map<unsigned long, std::string> files;
    bool inPlaylist = true;
    for (const auto& line : lines) {
        if (!line.empty() && line[0] == '[') {
            inPlaylist = SameNoCase(line, "[playlist]");
            continue;
        }
        const size_t equals = line.find('=');
        if (!inPlaylist || equals == std::string::npos) continue;
        const unsigned long n = FileNumber(TrimmedBlanks(line, 0, equals));
        if (n > 0) files.emplace(n, TrimmedBlanks(line, equals + 1, line.size()));
    }
    for (const auto& [n, value] : files)
        if (!value.empty()) reader.Add(value);
}

}  // namespace

// The file's text in UTF-8: UTF-16 or UTF-8 after its byte order mark, an .m3u8
// in UTF-8, any other file in UTF-8 when it is valid UTF-8 and not plain ASCII,
// else in the ANSI code page.
std::string PlaylistText(const std::string& bytes, PlaylistKind kind, const CodePage& cp) {
    std::string text;
    if (Utf16Text(bytes, text)) return text;
    if (StartsWithUtf8Mark(bytes)) return bytes.substr(3);
    if (kind == PlaylistKind::M3u8 || (HasHighByte(bytes) && IsValidUtf8(bytes))) return bytes;
    return cp.AnsiToUtf8(bytes);
}

PlaylistRead ReadPlaylist(const std::string& bytes, const std::string& playlistPath, const CodePage& cp) {
    const PlaylistKind kind = PlaylistKindOf(playlistPath);
    EntryReader reader(DirectoryOf(playlistPath));
    const auto lines = PlaylistLines(PlaylistText(bytes, kind, cp));
    if (kind == PlaylistKind::Pls)
        ReadPls(lines, reader);
    else
        ReadM3u(lines, reader);
    return reader.Result();
}
