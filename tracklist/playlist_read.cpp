#include <map>
#include <utility>

#include "tracklist/playlist_address.h"
#include "tracklist/playlist_file.h"
#include "tracklist/playlist_lines.h"
#include "tracklist/playlist_paths.h"
#include "tracklist/text.h"
#include "tracklist/utf8.h"

namespace {

// No file name holds one; such a line is no entry.
bool HasControlCharacter(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

// Turns each entry's text into an absolute ANSI path, or counts why not.
class EntryReader {
public:
    EntryReader(const CodePage& cp, std::string folder, bool utf8) : cp_(cp), folder_(std::move(folder)), utf8_(utf8) {}

    void Add(const std::string& entry) {
        if (HasControlCharacter(entry)) return;
        std::string ansi;
        switch (EntryKindOf(entry)) {
            case EntryKind::OtherAddress:
                ++result_.addresses;
                return;
            case EntryKind::FileAddress:
                if (!FromAddress(entry, ansi)) return;
                break;
            case EntryKind::Path:
                if (!ToAnsi(entry, ansi)) return;
                break;
        }
        result_.paths.push_back(ResolveEntryPath(ansi, folder_));
    }

    PlaylistRead Result() { return std::move(result_); }

private:
    // Escapes in an address stand for UTF-8 bytes, so the address is read as UTF-8 throughout.
    bool FromAddress(const std::string& address, std::string& ansi) {
        std::string path;
        if (!FileAddressPath(utf8_ ? address : cp_.AnsiToUtf8(address), path)) return false;
        return Utf8NameToAnsi(path, ansi);
    }

    bool ToAnsi(const std::string& text, std::string& ansi) {
        if (utf8_) return Utf8NameToAnsi(text, ansi);
        ansi = text;
        return true;
    }

    bool Utf8NameToAnsi(const std::string& utf8, std::string& ansi) {
        if (cp_.Utf8ToAnsi(utf8, ansi)) return true;
        ++result_.outsideCodePage;
        return false;
    }

    const CodePage& cp_;
    const std::string folder_;
    const bool utf8_;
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

PlaylistRead ReadPlaylist(const std::string& bytes, const std::string& playlistPath, const CodePage& cp) {
    const PlaylistKind kind = PlaylistKindOf(playlistPath);
    const bool utf8 = kind == PlaylistKind::M3u8 || (HasHighByte(bytes) && IsValidUtf8(bytes));
    EntryReader reader(cp, PlaylistFolder(playlistPath), utf8);
    const auto lines = PlaylistLines(bytes);
    if (kind == PlaylistKind::Pls)
        ReadPls(lines, reader);
    else
        ReadM3u(lines, reader);
    return reader.Result();
}
