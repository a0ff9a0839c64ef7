/*
 * Turns an entry's path and the player's raw answers into what playback works with: a name the
 * player can take, a length in seconds, a seek in milliseconds and the label texts. FileForPlayer
 * settles the form of the name first; PlayEntryFile then puts that file in the player and stays in
 * WaitForLength until a length is known or the time is up.
 */
#include "player/playback.h"

#include "tracklist/text.h"

namespace {

// How long a start waits for the player to report the new song's length.
constexpr uint32_t kLengthWaitMs = 5000;

}  // namespace

int32_t KnownLength(int32_t answer) { return answer >= 0 && answer <= kMaxSongSeconds ? answer : -1; }

int32_t SeekMilliseconds(int64_t seconds) {
    constexpr int64_t kMaxMilliseconds = 2147483647;
    if (seconds <= 0) return 0;
    // Compared in seconds, before multiplying: 2147483 still becomes 2147483000, while 2147484
    // would pass the limit and gives 2147483647.
    if (seconds > kMaxMilliseconds / 1000) return static_cast<int32_t>(kMaxMilliseconds);
    return static_cast<int32_t>(seconds * 1000);
}

std::string Bracketed(int64_t seconds) { return MinutesAndSeconds(seconds, '[', ']'); }
std::string Angled(int64_t seconds) { return MinutesAndSeconds(seconds, '<', '>'); }
std::string PositionText(int32_t index) { return "Pos: " + std::to_string(index); }

int32_t WaitForLength(WAInt& player, Clock& clock) {
    const uint32_t start = clock.Milliseconds();
    int32_t length;
    do {
        player.StartPlay();
        length = KnownLength(player.GetOutputTime(1));
        // The unsigned difference stays right when the millisecond counter wraps. An answered
        // length of 0 counts as known and ends the wait at once.
        if (length == -1 && clock.Milliseconds() - start >= kLengthWaitMs) length = 0;
    } while (length == -1);
    return length;
}

PlayerFile FileForPlayer(WAInt& player, FileSystem& files, const CodePage& cp, const std::string& path) {
    std::string ansi;
    if (cp.Utf8ToAnsi(path, ansi)) return {PlayerFile::Narrow, ansi};
    if (player.TakesWideNames()) return {PlayerFile::Wide, path};
    const std::string shortPath = files.ShortPath(path);
    if (!shortPath.empty() && cp.Utf8ToAnsi(shortPath, ansi)) return {PlayerFile::Narrow, ansi};
    return {};
}

int32_t PlayEntryFile(WAInt& player, Clock& clock, const PlayerFile& file) {
    player.ClearPlaylist();
    if (file.kind == PlayerFile::Wide)
        player.PlayFileWide(file.name);
    else
        player.PlayFile(file.name);
    return WaitForLength(player, clock);
}

std::string CannotOpenMessage(const std::vector<std::string>& paths) {
    std::string text = paths.size() == 1 ? "The player cannot open this file" : "The player cannot open these files";
    text += ": its version takes only names in the system code page, and no short name was found.";
    for (const std::string& path : paths) text += "\n" + path;
    return text;
}

ClockView ClockAt(int32_t positionMs, int32_t songLength) {
    const int32_t e = positionMs / 1000;
    // At 61500 ms of a 200 s song: second 61, "[01:01]" elapsed and 139 s remaining, "<02:19>".
    return {e, Bracketed(e), Angled(int64_t{songLength} - e)};
}
