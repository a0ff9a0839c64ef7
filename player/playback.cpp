#include "player/playback.h"

#include "platform/run_error.h"
#include "tracklist/text.h"

namespace {

// How long a start waits for the player to report the new song's length.
constexpr uint32_t kLengthWaitMs = 5000;

std::string ClockText(int64_t seconds, char open, char close) {
    return open + TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60) + close;
}

}  // namespace

int32_t KnownLength(int32_t answer) { return answer >= 0 && answer <= kMaxSongSeconds ? answer : -1; }

int32_t SeekMilliseconds(int64_t seconds) {
    constexpr int64_t kMaxMilliseconds = 2147483647;
    if (seconds <= 0) return 0;
    if (seconds > kMaxMilliseconds / 1000) return static_cast<int32_t>(kMaxMilliseconds);
    return static_cast<int32_t>(seconds * 1000);
}

std::string Bracketed(int64_t seconds) { return ClockText(seconds, '[', ']'); }
std::string Angled(int64_t seconds) { return ClockText(seconds, '<', '>'); }
std::string PositionText(int32_t index) { return "Pos: " + std::to_string(index); }

int32_t WaitForLength(WAInt& player, Clock& clock) {
    const uint32_t start = clock.Milliseconds();
    int32_t length;
    do {
        player.StartPlay();
        length = KnownLength(player.GetOutputTime(1));
        if (length == -1 && clock.Milliseconds() - start >= kLengthWaitMs) length = 0;
    } while (length == -1);
    return length;
}

int32_t PlayEntryFile(WAInt& player, Clock& clock, const CodePage& cp, const std::string& path) {
    std::string ansi;
    const bool fits = cp.Utf8ToAnsi(path, ansi);
    if (!fits && !player.TakesWideNames())
        throw RunError(CannotOpenMessage(path));
    player.ClearPlaylist();
    if (fits)
        player.PlayFile(ansi);
    else
        player.PlayFileWide(path);
    return WaitForLength(player, clock);
}

std::string CannotOpenMessage(const std::string& path) {
    return "The player cannot open " + path +
           ": its name holds characters outside the system code page, and this player version takes no other names.";
}

bool NextEntry(TrackStore& store, bool random, RandomGenerator& generator) {
    if (!random) {
        const bool inRange = store.CurrentIndex >= -1 && store.CurrentIndex + 1 < store.EntryCount;
        store.CurrentIndex = inRange ? store.CurrentIndex + 1 : 0;
        return false;
    }
    bool allPlayed = true;
    for (int i = 0; i < store.EntryCount && allPlayed; ++i) allPlayed = store.Played[i] != 0;
    if (allPlayed) store.ClearPlayedMarks();
    do {
        store.CurrentIndex = generator.Below(store.EntryCount);
    } while (store.Played[store.CurrentIndex] != 0);
    return allPlayed;
}

ClockView ClockAt(int32_t positionMs, int32_t songLength) {
    const int32_t e = positionMs / 1000;
    return {e, Bracketed(e), Angled(int64_t{songLength} - e)};
}
