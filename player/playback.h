#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "player/wa_int.h"

// The longest song, in seconds, whose milliseconds a seek's message can carry: (2^31 - 1) / 1000.
constexpr int32_t kMaxSongSeconds = 2147483;
// The song's length as the player answered it, or -1 (unknown) when the answer
// lies outside 0 .. kMaxSongSeconds.
int32_t KnownLength(int32_t answer);
// Seconds as the milliseconds of a seek: worked out in 64 bits and clamped to
// what the message carries, 0 .. 2^31 - 1.
int32_t SeekMilliseconds(int64_t seconds);

// "[mm:ss]" and "<mm:ss>" of the clock labels.
std::string Bracketed(int64_t seconds);
std::string Angled(int64_t seconds);
// "Pos: n" of the position label.
std::string PositionText(int32_t index);

// Has the player start its song and waits, a bounded time, for it to report the
// song's length (KnownLength); 0 when it never does.
int32_t WaitForLength(WAInt& player, Clock& clock);

// How an entry's file (a UTF-8 path) reaches the player: a path that fits the
// ANSI code page in that page; any other by the wide request to a player that
// takes it, else by its short path in the page when the volume keeps one; else not at all.
struct PlayerFile {
    enum Kind { Narrow, Wide, None } kind = None;
    std::string name;  // in the code page for Narrow, UTF-8 for Wide
};
PlayerFile FileForPlayer(WAInt& player, FileSystem& files, const CodePage& cp, const std::string& path);

// Replaces the player's list with the file (not None), starts it and returns its length.
int32_t PlayEntryFile(WAInt& player, Clock& clock, const PlayerFile& file);

// The box's text for files the player cannot open.
std::string CannotOpenMessage(const std::vector<std::string>& paths);

// What the clock shows for a position (0 or more) reported by a playing player.
struct ClockView {
    int32_t second = 0;     // the seek bar's position
    std::string elapsed;    // "[mm:ss]"
    std::string remaining;  // "<mm:ss>"
};
ClockView ClockAt(int32_t positionMs, int32_t songLength);
