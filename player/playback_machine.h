#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/random.h"
#include "player/playback.h"
#include "player/wa_int.h"
#include "tracklist/playback_list.h"

// What the window shows after a playback event, in the rows it shows. An
// empty field leaves its control as it is.
struct PlaybackView {
    std::optional<int32_t> allRows;     // every row shown again: this many of them
    std::vector<int> rows;              // rows whose text changed (a mark put or taken away)
    std::optional<int> selectedRow;     // the list's selection; -1 none
    std::optional<std::string> song;    // the file the player holds
    std::optional<std::string> position;  // "Pos: n"
    std::optional<int32_t> seekMax;     // the seek bar's maximum, the song's length
    std::optional<std::string> length;  // "[mm:ss]"
    std::optional<int32_t> seekAt;      // the seek bar's position
    std::optional<std::string> elapsed;    // "[mm:ss]"
    std::optional<std::string> remaining;  // "<mm:ss>"
    std::optional<uint32_t> pollEveryMs;   // the playback timer's interval
    std::optional<bool> polling;           // the playback timer on or off, after the box when there is one
    std::vector<std::string> cannotOpen;   // files the player cannot open, told in one box without a tick
};

enum class PlayState {
    Idle,     // nothing started, stopped, or nothing in the list could be opened
    Running,  // a song started: the timer polls the player and starts the next when it ends
    Paused,   // held at its end by the pause button; the next press resumes where it was
};

// Playback: the transport buttons, choosing entries with the mouse on the
// list, and the timer's poll of the player. Each event tells the list which
// entries are played and current, changes the state, talks to the player, and
// returns what the window shows. The rows it takes and returns are those the
// list shows; the advance goes through the entries shown while a filter is on.
class PlaybackMachine {
public:
    PlaybackMachine(const PlaybackList& list, WAInt& player, FileSystem& files, const CodePage& codePage,
                    Clock& clock, RandomGenerator& random)
        : list_(list), player_(player), files_(files), codePage_(codePage), clock_(clock), random_(random) {}

    PlayState State() const { return state_; }
    int32_t SongLength() const { return songLength_; }
    // The second of the song the seek bar shows, as the player last reported it.
    int32_t ShownSecond() const { return shownSecond_; }
    // The "Left:" line of the list from where playback is (TimeLeftLine).
    std::string TimeLeft(bool random) const;
    // The mouse button last pressed on the list: 0 left, 1 right, 2 middle or none held.
    uint8_t LastMouseButton() const { return lastButton_; }

    // The play button: starts the current entry, sending its file only when the player holds another.
    PlaybackView Play();
    // A double click on the list, the row it selected (-1 none): plays the entry it shows.
    PlaybackView DoubleClick(int row);
    // The timer: shows where the song is and, when the player has stopped,
    // starts the next entry (at random when asked).
    PlaybackView Tick(bool random);
    // The pause button: pauses, or resumes when paused.
    PlaybackView Pause();
    PlaybackView Stop();
    PlaybackView SkipBack() { return SkipWhilePlaying(&WAInt::SkipBack); }
    PlaybackView SkipForward() { return SkipWhilePlaying(&WAInt::SkipForward); }
    // The user moved the seek bar to the second.
    PlaybackView Seek(int32_t second);
    // A mouse button (0 left, 1 right, 2 middle) pressed on the list with the
    // row selected (-1 none): the right one unmarks the entry it shows.
    PlaybackView Press(int button, int row);
    // Any button released on the list.
    void Release() { lastButton_ = kMiddleOrNone; }
    // The list's selection changed to the row: its entry becomes the current
    // one while the left button is held, and only then.
    void Select(int row);

private:
    // The middle button and no button held are one value, as the list reports them.
    static constexpr uint8_t kMiddleOrNone = 2;

    PlayerFile ReachOf(const std::string& path) { return FileForPlayer(player_, files_, codePage_, path); }
    // Marks the entry as played, its row shown again; an entry that does not exist is the list's error.
    void MarkEntry(int32_t entry, PlaybackView& view);
    // The entry's row, when one shows it, among those whose text changed.
    void RowChanged(int32_t entry, PlaybackView& view) const;
    // The view of an event that ends now: the timer after the box as the state leaves it.
    PlaybackView Ended(PlaybackView view) const;
    // Gives the player the current entry's file, which it can open, and starts
    // it; returns the length it answered (WaitForLength).
    int32_t LoadEntry(const PlayerFile& file, PlaybackView& view);
    // Starts the current entry's file, which the player can open.
    void StartEntry(const PlayerFile& file, PlaybackView& view);
    void ShowLength(PlaybackView& view);
    // The player's skip, sent only while it plays.
    PlaybackView SkipWhilePlaying(int32_t (WAInt::*skip)());
    // Starts the next entry the player can open; none, and the timer stops.
    void Advance(bool random, PlaybackView& view);

    PlaybackList list_;
    WAInt& player_;
    FileSystem& files_;
    const CodePage& codePage_;
    Clock& clock_;
    RandomGenerator& random_;

    PlayState state_ = PlayState::Idle;
    int32_t songLength_ = 0;           // seconds, as the player answered it
    int32_t pausedAtMs_ = 0;           // where resume seeks to
    uint8_t lastButton_ = 0;           // the mouse button last pressed on the list
    std::string loadedPath_;           // the entry's file the player was last given
    int32_t shownSecond_ = 0;          // where the seek bar shows the song, 0 .. songLength_
};
