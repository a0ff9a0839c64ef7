/*
 * Tells file addresses from plain paths and other addresses, and turns a file address into a path
 * with backslashes. EntryKindOf has to come first, as FileAddressPath relies on "://" being in the
 * text.
 */
#include "tracklist/playlist/playlist_address.h"

#include <algorithm>

#include "platform/text_path.h"

namespace {

bool IsSchemeChar(char c) { return IsLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    const char upper = UpcaseChar(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// Decodes "%XY" escapes; a '%' not followed by two hex digits stays as it is.
bool Unescaped(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the '%', so one in the last two places is kept as text.
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const int high = escape ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            out += text[i];
            continue;
        }
        const int byte = high * 16 + low;
        // A control character refuses the whole address: "%0A" gives 10 and fails, while "%20"
        // gives 32 and becomes a space.
        if (byte < 0x20 || byte == 0x7F) return false;
        out += static_cast<char>(byte);
        i += 2;
    }
    return true;
}

// "c:" or "c|" at the start of the text, as file addresses write a drive.
bool StartsWithDrive(const std::string& text) {
    return text.size() >= 2 && IsLetter(text[0]) && (text[1] == ':' || text[1] == '|') &&
           (text.size() == 2 || text[2] == '/' || text[2] == '\\');
}

}  // namespace

EntryKind EntryKindOf(const std::string& entry) {
    size_t end = 0;
    while (end < entry.size() && IsSchemeChar(entry[end])) ++end;
    // One letter before ":" is a drive, not a scheme.
    if (end < 2 || !IsLetter(entry[0]) || entry.compare(end, 3, "://") != 0) return EntryKind::Path;
    return SameNoCase(std::string_view(entry).substr(0, end), "file") ? EntryKind::FileAddress
                                                                      : EntryKind::OtherAddress;
}

bool FileAddressPath(const std::string& address, std::string& path) {
    const std::string rest = address.substr(address.find("://") + 3);
    // Split before decoding, so that an escaped slash cannot end the host; without a slash the
    // whole rest is the host.
    const size_t slash = std::min(rest.find('/'), rest.size());
    const std::string host = rest.substr(0, slash);
    if (!Unescaped(rest.substr(slash), path)) return false;
    if (StartsWithDrive(host)) {
        // Host "c|" and path "/a.mp3" give "c:/a.mp3".
        path = host.substr(0, 1) + ":" + path;
    } else if (!host.empty() && !SameNoCase(host, "localhost")) {
        // Host "srv" and path "/m/a.mp3" become a network path, "\\srv\m\a.mp3" after the
        // replacement below.
        path = "//" + host + path;
    } else if (path.size() > 1 && StartsWithDrive(path.substr(1))) {
        // From "/c|/a.mp3" this takes the letter, drops the slash and the '|', and gives
        // "c:/a.mp3".
        path = path.substr(1, 1) + ":" + path.substr(3);
    }
    std::replace(path.begin(), path.end(), '/', '\\');
    return true;
}
