#include "tracklist/playlist/playlist_read.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "platform/text_path.h"
#include "platform/utf8.h"
#include "tracklist/carried_names.h"
#include "tracklist/file_text.h"
#include "tracklist/playlist/playlist_address.h"
#include "tracklist/playlist/playlist_file.h"
#include "tracklist/playlist/playlist_lines.h"
#include "tracklist/playlist/playlist_paths.h"

namespace {

// The text as a number of seconds, at most nine digits; otherwise the fallback.
int64_t NumberOr(const std::string& text, int64_t fallback) {
    uint64_t n = 0;
    return ReadDigits(text, 9, n) ? static_cast<int64_t>(n) : fallback;
}

// Turns each entry's text into an absolute path, or counts why not.
class EntryReader {
public:
    explicit EntryReader(std::string folder) : folder_(std::move(folder)) {}

    void Add(const std::string& entry, int64_t seconds) {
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
        const bool rootedWithSlash = entry.size() > 1 && entry[0] == '/' && entry[1] != '/';
        result_.notes.push_back({seconds, rootedWithSlash});
    }

    PlaylistRead Result() { return std::move(result_); }

private:
    const std::string folder_;
    PlaylistRead result_;
};

// True for a "#EXTINF:<seconds>,<title>" line; seconds gets its number, -1 when it holds none.
bool ExtinfLine(const std::string& line, int64_t& seconds) {
    const std::string head = "#EXTINF:";
    if (!SameNoCase(std::string_view(line).substr(0, head.size()), head)) return false;
    seconds = NumberOr(TrimmedBlanks(line, head.size(), std::min(line.find(',', head.size()), line.size())), -1);
    return true;
}

void ReadM3u(const std::vector<std::string>& lines, EntryReader& reader) {
    int64_t seconds = -1;
    for (const auto& line : lines) {
        if (line.empty() || ExtinfLine(line, seconds)) continue;
        if (line[0] == '#') continue;
        reader.Add(line, seconds);
        seconds = -1;
    }
}

// N of a "<name>N" key, such as "File3", 0 for any other key.
unsigned long KeyNumber(const std::string& key, std::string_view name) {
    const size_t n = name.size();
    if (key.size() < n + 1 || key.size() > n + 9 || !SameNoCase(std::string_view(key).substr(0, n), name)) return 0;
    return static_cast<unsigned long>(NumberOr(key.substr(n), 0));
}

// "FileN=" lines of the [playlist] section (or before any section) by ascending
// N, each with its "LengthN"; a repeated N keeps its first line. Title and NumberOfEntries do not matter.
void ReadPls(const std::vector<std::string>& lines, EntryReader& reader) {
    std::map<unsigned long, std::string> files;
    std::map<unsigned long, int64_t> lengths;
    bool inPlaylist = true;
    for (const auto& line : lines) {
        if (!line.empty() && line[0] == '[') {
            inPlaylist = SameNoCase(line, "[playlist]");
            continue;
        }
        const size_t equals = line.find('=');
        if (!inPlaylist || equals == std::string::npos) continue;
        const std::string key = TrimmedBlanks(line, 0, equals);
        const std::string value = TrimmedBlanks(line, equals + 1, line.size());
        if (const unsigned long n = KeyNumber(key, "file")) files.emplace(n, value);
        if (const unsigned long n = KeyNumber(key, "length")) lengths.emplace(n, NumberOr(value, -1));
    }
    for (const auto& [n, value] : files) {
        const auto length = lengths.find(n);
        if (!value.empty()) reader.Add(value, length == lengths.end() ? -1 : length->second);
    }
}

}  // namespace

// The file's text in UTF-8: UTF-16 or UTF-8 after its byte order mark, an .m3u8
// in UTF-8, any other file in UTF-8 when it is valid UTF-8 and not plain ASCII,
// else in the ANSI code page.
std::string DecodedPlaylist(const std::string& bytes, PlaylistKind kind, const CodePage& cp) {
    std::string text;
    if (Utf16Text(bytes, text)) return text;
    if (StartsWithUtf8Mark(bytes)) return bytes.substr(3);
    if (kind == PlaylistKind::M3u8 || (HasHighByte(bytes) && IsValidUtf8(bytes))) return bytes;
    return cp.AnsiToUtf8(bytes);
}

PlaylistRead ReadPlaylist(const std::string& bytes, const std::string& playlistPath, const CodePage& cp) {
    const PlaylistKind kind = PlaylistKindOf(playlistPath);
    EntryReader reader(DirectoryOf(playlistPath));
    const auto lines = PlaylistLines(DecodedPlaylist(bytes, kind, cp));
    if (kind == PlaylistKind::Pls)
        ReadPls(lines, reader);
    else
        ReadM3u(lines, reader);
    return reader.Result();
}
