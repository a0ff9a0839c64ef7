// Playback: the transport buttons, choosing entries with the mouse, and the
// timer that shows the song's clock and starts the next entry when a song ends.
#include <algorithm>

#include "player/poll_pace.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {

// The timer ticks up to a hundred times a second and the clock moves once a
// second; setting a control repaints it, so it is set only when it shows
// something else (the repaints took about three times the CPU of the queries).
void ShowText(Control& control, const std::string& text) {
    if (control.Text() != text) control.SetText(text);
}

void ShowPosition(TrackBar& bar, int32_t position) {
    if (bar.Position() != position) bar.SetPosition(position);
}

int32_t Clamped(int32_t second, int32_t length) { return std::max(0, std::min(second, std::max(0, length))); }

}  // namespace

void Tform1::MarkPlayed(int i) {
    const std::string row = ListBox1->Item(i);
    const std::string shown = Store.MarkPlayed(i, row);
    if (shown != row) ListBox1->SetItem(i, shown);
}

// A start or a jump may put the song's end close: the timer polls at its floor
// until a tick has seen where the song is.
void Tform1::PollSoon() { Timer1->SetInterval(poll::kFloorMs); }

PlayerFile Tform1::FileForPlayer(const std::string& path) { return ::FileForPlayer(Winamp, *Files, *Codes, path); }

void Tform1::ShowCannotOpen(const std::vector<std::string>& paths) {
    const bool ticking = Timer1->Enabled();
    Timer1->SetEnabled(false);  // no tick inside the box
    Desktop->ShowError(CannotOpenMessage(paths));
    Timer1->SetEnabled(ticking);
}

void Tform1::StartEntry(const PlayerFile& file) {
    PollSoon();
    Playback.LoadedPath = Store.CurrentPath;
    Label9->SetText(Store.CurrentPath);
    Label12->SetText(PositionText(Store.CurrentIndex));
    Playback.SongLength = PlayEntryFile(Winamp, *Time, file);
    TrackBar1->SetMax(Playback.SongLength);
    Playback.ShownSecond = Clamped(Playback.ShownSecond, Playback.SongLength);
    Label6->SetText(Bracketed(Playback.SongLength));
}

void Tform1::SpeedButton2Click() {
    if (Store.EntryCount <= 0) return;
    const bool another = !Store.CurrentPath.empty() && Playback.LoadedPath != Store.CurrentPath;
    const PlayerFile file = another ? FileForPlayer(Store.CurrentPath) : PlayerFile{};
    if (another && file.kind == PlayerFile::None) return ShowCannotOpen({Store.CurrentPath});
    MarkPlayed(Store.CurrentIndex);
    Playback.Paused = 0;
    if (Store.CurrentPath.empty()) return;
    if (another) {
        PlayEntryFile(Winamp, *Time, file);
        Playback.LoadedPath = Store.CurrentPath;
        Label9->SetText(Store.CurrentPath);
        Label12->SetText(PositionText(Store.CurrentIndex));
    }
    Winamp.StartPlay();
    Playback.SongLength = KnownLength(Winamp.GetOutputTime(1));
    TrackBar1->SetMax(Playback.SongLength);
    Playback.ShownSecond = Clamped(Playback.ShownSecond, Playback.SongLength);
    Label6->SetText(Bracketed(Playback.SongLength));
    PollSoon();
    Timer1->SetEnabled(true);
}

void Tform1::ListBox1DblClick() {
    const int row = ListBox1->ItemIndex();
    if (row < 0) return;
    const PlayerFile file = FileForPlayer(Store.Paths[row]);
    if (file.kind == PlayerFile::None) return ShowCannotOpen({Store.Paths[row]});
    MarkPlayed(Store.CurrentIndex);
    Store.SelectCurrent(row);
    StartEntry(file);
    Timer1->SetEnabled(true);
}

void Tform1::ListBox1MouseDown(int button) {
    Playback.LastMouseButton = static_cast<uint8_t>(button);
    const int i = ListBox1->ItemIndex();
    if (button != 1 || i < 0) return;
    ListBox1->SetItem(i, Store.Unmark(i));
}

void Tform1::ListBox1MouseUp() { Playback.LastMouseButton = 2; }

void Tform1::ListBox1Click() {
    const int i = ListBox1->ItemIndex();
    if (Playback.LastMouseButton != 0 || i < 0) return;
    Store.SelectCurrent(i);
}

void Tform1::Timer1Timer() {
    const int32_t p = Winamp.GetOutputTime(0);
    const int32_t state = Winamp.IsPlaying();
    if (state == 1 && p >= 0) {  // a negative position is unknown
        const ClockView clock = ClockAt(p, Playback.SongLength);
        Playback.ShownSecond = Clamped(clock.second, Playback.SongLength);
        ShowPosition(*TrackBar1, Playback.ShownSecond);
        ShowText(*Label8, clock.elapsed);
        ShowText(*Label7, clock.remaining);
    }
    Timer1->SetInterval(NextPollInterval(state, p, Playback.SongLength));
    // A player that is gone, or gave no answer in time, has not stopped: start nothing.
    if (Winamp.IsPlaying() != 0 || !Winamp.LastSendAnswered() || Store.EntryCount <= 0) return;
    // An entry the player cannot open is passed over, unmarked, for the next.
    std::vector<std::string> unopened;
    for (int tries = 0; tries < Store.EntryCount; ++tries) {
        if (NextEntry(Store, CheckBox9->Checked(), Randomizer)) {
            ListBox1->Clear();
            ShowEntries();
        }
        const PlayerFile file = FileForPlayer(Store.Paths[Store.CurrentIndex]);
        if (file.kind == PlayerFile::None) {
            const std::string& path = Store.Paths[Store.CurrentIndex];
            if (std::find(unopened.begin(), unopened.end(), path) == unopened.end()) unopened.push_back(path);
            continue;
        }
        ListBox1->SetItemIndex(Store.CurrentIndex);
        MarkPlayed(Store.CurrentIndex);
        Store.SelectCurrent(Store.CurrentIndex);
        StartEntry(file);
        if (!unopened.empty()) ShowCannotOpen(unopened);
        return;
    }
    Timer1->SetEnabled(false);  // nothing in the list can be opened
    ShowCannotOpen(unopened);
}

void Tform1::SpeedButton3Click() {
    if (Playback.Paused == 0) {
        Timer1->SetEnabled(false);
        Playback.PausedAt = SeekMilliseconds(Playback.ShownSecond);
        Winamp.JumpToTime(SeekMilliseconds(Playback.SongLength));
        Playback.Paused = 1;
    } else {
        PollSoon();
        Timer1->SetEnabled(true);
        Playback.SongLength = WaitForLength(Winamp, *Time);
        Winamp.JumpToTime(Playback.PausedAt);
        Playback.Paused = 0;
    }
}

void Tform1::SpeedButton4Click() {
    Timer1->SetEnabled(false);
    Winamp.JumpToTime(SeekMilliseconds(Playback.SongLength));
    Label6->SetText("[00:00]");
    Label7->SetText("<00:00>");
    Label8->SetText("[00:00]");
    TrackBar1->SetPosition(0);
    Playback.ShownSecond = 0;
}

void Tform1::SpeedButton1Click() {
    if (Winamp.IsPlaying() != 1) return;
    Winamp.SkipBack();
    PollSoon();
}

void Tform1::SpeedButton5Click() {
    if (Winamp.IsPlaying() != 1) return;
    Winamp.SkipForward();
    PollSoon();
}

void Tform1::TrackBar1Change() {
    Playback.ShownSecond = TrackBar1->Position();  // where the user moved it
    Winamp.JumpToTime(SeekMilliseconds(Playback.ShownSecond));
    PollSoon();
}

void Tform1::Button6Click() { Winamp.VolumeUp(); }

void Tform1::Button7Click() { Winamp.VolumeDown(); }
