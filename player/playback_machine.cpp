/*
 * Runs playback as events that change the state, drive the player and return a PlaybackView
 * holding just the controls to update. Play, DoubleClick and the advance in Tick find out how a
 * file can reach the player before they mark an entry, so a file that cannot be opened leaves no
 * mark. Between events songLength_ and shownSecond_ hold the last known length and place, from
 * which Pause, Stop and TimeLeft work, and loadedPath_ tells Play whether the file must be sent
 * again.
 */
#include "player/playback_machine.h"

#include <algorithm>

#include "player/poll_pace.h"
#include "player/time_left.h"

namespace {

// An unknown length, -1, counts as 0: second 250 of a 200 s song gives 200, and any second with
// length -1 gives 0.
int32_t Clamped(int32_t second, int32_t length) { return std::max(0, std::min(second, std::max(0, length))); }

// A start or a jump may put the song's end close: the timer polls at its floor
// until a tick has seen where the song is.
void PollSoon(PlaybackView& view) { view.pollEveryMs = poll::kFloorMs; }

}  // namespace

void PlaybackMachine::RowChanged(int32_t entry, PlaybackView& view) const {
    const int32_t row = list_.RowShowing(entry);
    if (row >= 0) view.rows.push_back(row);
}

void PlaybackMachine::MarkEntry(int32_t entry, PlaybackView& view) {
    list_.Mark(entry);
    RowChanged(entry, view);
}

PlaybackView PlaybackMachine::Ended(PlaybackView view) const {
    // With no file to report, the view keeps the polling its event chose. With one, the state
    // decides: a failed double click during a song leaves the timer on, while paused or idle it
    // stays off.
    if (!view.cannotOpen.empty()) view.polling = state_ == PlayState::Running;
    return view;
}

void PlaybackMachine::ShowLength(PlaybackView& view) {
    view.seekMax = songLength_;
    shownSecond_ = Clamped(shownSecond_, songLength_);  // the seek bar keeps its position within the length
    view.length = Bracketed(songLength_);
}

int32_t PlaybackMachine::LoadEntry(const PlayerFile& file, PlaybackView& view) {
    // The path is read from the list's current entry, not from the file, so the caller must have
    // made the entry current. It is kept as the list spells it, because Play compares it with the
    // list's path and not with the converted name.
    loadedPath_ = list_.CurrentPath();
    view.song = list_.CurrentPath();
    view.position = PositionText(list_.Current());
    return PlayEntryFile(player_, clock_, file);
}

void PlaybackMachine::StartEntry(const PlayerFile& file, PlaybackView& view) {
    PollSoon(view);
    songLength_ = LoadEntry(file, view);
    ShowLength(view);
}

PlaybackView PlaybackMachine::Play() {
    PlaybackView view;
    if (list_.Count() <= 0) return view;
    const std::string& path = list_.CurrentPath();
    const bool another = !path.empty() && loadedPath_ != path;
    // The reach is asked for only when a file has to be sent, as it may cost a request for the
    // player's version.
    const PlayerFile file = another ? ReachOf(path) : PlayerFile{};
    if (another && file.kind == PlayerFile::None) {
        view.cannotOpen = {path};
        return Ended(view);
    }
    MarkEntry(list_.Current(), view);
    if (state_ == PlayState::Paused) state_ = PlayState::Idle;
    if (path.empty()) return view;
    if (another) LoadEntry(file, view);
    player_.StartPlay();
    // Asked once, without the wait of WaitForLength; this answer also replaces the length
    // LoadEntry returned.
    songLength_ = KnownLength(player_.GetOutputTime(1));
    ShowLength(view);
    PollSoon(view);
    view.polling = true;
    state_ = PlayState::Running;
    return view;
}

PlaybackView PlaybackMachine::DoubleClick(int row) {
    PlaybackView view;
    const int32_t entry = list_.EntryAt(row);
    if (entry < 0) return view;
    const PlayerFile file = ReachOf(list_.Path(entry));
    if (file.kind == PlayerFile::None) {
        view.cannotOpen = {list_.Path(entry)};
        return Ended(view);
    }
    // The mark goes to the entry being left, so this has to come before MakeCurrent.
    MarkEntry(list_.Current(), view);
    list_.MakeCurrent(entry);
    StartEntry(file, view);
    view.polling = true;
    state_ = PlayState::Running;
    return view;
}

PlaybackView PlaybackMachine::Tick(bool random) {
    PlaybackView view;
    const int32_t p = player_.GetOutputTime(0);
    const int32_t playing = player_.IsPlaying();
    if (playing == 1 && p >= 0) {  // a negative position is unknown
        const ClockView clock = ClockAt(p, songLength_);
        const int32_t second = Clamped(clock.second, songLength_);
        // Ticks within the same second leave the seek bar alone.
        if (second != shownSecond_) view.seekAt = second;
        shownSecond_ = second;
        view.elapsed = clock.elapsed;
        view.remaining = clock.remaining;
    }
    view.pollEveryMs = NextPollInterval(playing, p, songLength_);
    // A player that is gone, or gave no answer in time, has not stopped: start nothing.
    if (player_.IsPlaying() != 0 || !player_.LastSendAnswered() || list_.Count() <= 0) return view;
    Advance(random, view);
    return Ended(view);
}

void PlaybackMachine::Advance(bool random, PlaybackView& view) {
    // An entry the player cannot open is passed over, unmarked, for the next.
    for (int tries = 0; tries < list_.Count(); ++tries) {
        if (list_.MoveOn(random, random_)) view.allRows = list_.Rows();
        const int32_t next = list_.Current();
        const PlayerFile file = ReachOf(list_.Path(next));
        if (file.kind == PlayerFile::None) {
            const std::string& path = list_.Path(next);
            // A random order may come to the same entry again, and two entries may share a path;
            // each path is listed once.
            if (std::find(view.cannotOpen.begin(), view.cannotOpen.end(), path) == view.cannotOpen.end())
                view.cannotOpen.push_back(path);
            continue;
        }
        view.selectedRow = list_.RowShowing(next);
        MarkEntry(next, view);
        list_.MakeCurrent(next);
        StartEntry(file, view);
        state_ = PlayState::Running;
        return;
    }
    view.polling = false;  // nothing in the list can be opened
    state_ = PlayState::Idle;
}

PlaybackView PlaybackMachine::Pause() {
    PlaybackView view;
    if (state_ != PlayState::Paused) {
        view.polling = false;
        // Resuming goes back to a whole second: a pause at 61.5 s, with 61 shown, resumes at 61000
        // ms.
        pausedAtMs_ = SeekMilliseconds(shownSecond_);
        // Pausing sends the song to its end. The timer has to be off meanwhile, or a tick would
        // find the player stopped and start the next entry.
        player_.JumpToTime(SeekMilliseconds(songLength_));
        state_ = PlayState::Paused;
    } else {
        PollSoon(view);
        view.polling = true;
        // This starts the song again; the jump comes after it, once the player has reported a
        // length or the wait has run out.
        songLength_ = WaitForLength(player_, clock_);
        player_.JumpToTime(pausedAtMs_);
        state_ = PlayState::Running;
    }
    return view;
}

PlaybackView PlaybackMachine::Stop() {
    PlaybackView view;
    view.polling = false;
    player_.JumpToTime(SeekMilliseconds(songLength_));
    view.length = "[00:00]";
    view.remaining = "<00:00>";
    view.elapsed = "[00:00]";
    view.seekAt = 0;
    shownSecond_ = 0;
    if (state_ == PlayState::Running) state_ = PlayState::Idle;
    return view;
}

PlaybackView PlaybackMachine::SkipWhilePlaying(int32_t (WAInt::*skip)()) {
    PlaybackView view;
    if (player_.IsPlaying() != 1) return view;
    (player_.*skip)();
    PollSoon(view);
    return view;
}

PlaybackView PlaybackMachine::Seek(int32_t second) {
    PlaybackView view;
    // Stored without waiting for a tick, so a pause right after the seek resumes from the new
    // place.
    shownSecond_ = second;
    player_.JumpToTime(SeekMilliseconds(second));
    PollSoon(view);
    return view;
}

PlaybackView PlaybackMachine::Press(int button, int row) {
    PlaybackView view;
    // Kept even when no row is selected, since Select goes by the last button whatever row was
    // pressed.
    lastButton_ = static_cast<uint8_t>(button);
    const int32_t entry = list_.EntryAt(row);
    if (button != 1 || entry < 0) return view;
    list_.Unmark(entry);
    RowChanged(entry, view);
    return view;
}

void PlaybackMachine::Select(int row) {
    const int32_t entry = list_.EntryAt(row);
    if (lastButton_ != 0 || entry < 0) return;
    list_.MakeCurrent(entry);
}

std::string PlaybackMachine::TimeLeft(bool random) const {
    return TimeLeftLine(list_.Entries(), random, {state_, songLength_, shownSecond_}, clock_);
}
