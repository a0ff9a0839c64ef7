// Playback: the transport buttons, choosing entries with the mouse, and the
// timer that shows the song's clock and starts the next entry when a song ends.
#include <string>

#include "tracklist/text.h"
#include "ui/form.h"

namespace {

// How long a start waits for the player to report the new song's length.
constexpr uint32_t kLengthWaitMs = 5000;

std::string ClockText(int32_t seconds, char open, char close) {
    return open + TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60) + close;
}

std::string Bracketed(int32_t seconds) { return ClockText(seconds, '[', ']'); }
std::string Angled(int32_t seconds) { return ClockText(seconds, '<', '>'); }

// The timer ticks about a hundred times a second and the clock moves once a
// second; setting a control repaints it, so it is set only when it shows
// something else (the repaints took about three times the CPU of the queries).
void ShowText(Control& control, const std::string& text) {
    if (control.Text() != text) control.SetText(text);
}

void ShowPosition(TrackBar& bar, int32_t position) {
    if (bar.Position() != position) bar.SetPosition(position);
}

}  // namespace

void Tform1::MarkPlayed(int i) {
    if (!IsMarked(ListBox1->Item(i))) ListBox1->SetItem(i, ListBox1->Item(i) + PlayedMarker);
    Played[i] = 1;
}

void Tform1::WaitForLength() {
    const uint32_t start = Desktop->Milliseconds();
    do {
        Winamp.StartPlay();
        SongLength = Winamp.GetOutputTime(1);
        if (SongLength == -1 && Desktop->Milliseconds() - start >= kLengthWaitMs) SongLength = 0;
    } while (SongLength == -1);
}

void Tform1::StartEntry() {
    Label9->SetText(CurrentPath);
    Label12->SetText("Pos: " + std::to_string(CurrentIndex));
    Winamp.ClearPlaylist();
    Winamp.PlayFile(CurrentPath);
    WaitForLength();
    TrackBar1->SetMax(SongLength);
    Label6->SetText(Bracketed(SongLength));
}

void Tform1::NextEntry() {
    if (!CheckBox9->Checked()) {
        const bool inRange = CurrentIndex >= -1 && CurrentIndex + 1 < EntryCount;
        CurrentIndex = inRange ? CurrentIndex + 1 : 0;
        return;
    }
    bool allPlayed = true;
    for (int i = 0; i < EntryCount && allPlayed; ++i) allPlayed = Played[i] != 0;
    if (allPlayed) {
        ListBox1->Clear();
        ClearPlayedMarks();
        ListBox1->Fill(Entries, EntryCount);
    }
    do {
        CurrentIndex = Desktop->Random(EntryCount);
    } while (Played[CurrentIndex] != 0);
}

void Tform1::SpeedButton2Click() {
    if (EntryCount <= 0) return;
    MarkPlayed(CurrentIndex);
    Paused = 0;
    if (CurrentPath.empty()) return;
    if (Label9->Text() != CurrentPath) {
        Winamp.ClearPlaylist();
        Winamp.PlayFile(CurrentPath);
        WaitForLength();
        Label9->SetText(CurrentPath);
        Label12->SetText("Pos: " + std::to_string(CurrentIndex));
    }
    Winamp.StartPlay();
    SongLength = Winamp.GetOutputTime(1);
    TrackBar1->SetMax(SongLength);
    Label6->SetText(Bracketed(SongLength));
    Timer1->SetEnabled(true);
}

void Tform1::ListBox1DblClick() {
    if (ListBox1->ItemIndex() < 0) return;
    MarkPlayed(CurrentIndex);
    CurrentIndex = ListBox1->ItemIndex();
    CurrentPath = Paths[CurrentIndex];
    StartEntry();
    Timer1->SetEnabled(true);
}

void Tform1::ListBox1MouseDown(int button) {
    LastMouseButton = static_cast<uint8_t>(button);
    const int i = ListBox1->ItemIndex();
    if (button != 1 || i < 0) return;
    std::string& entry = Entries[i];
    if (IsMarked(entry) && entry.size() >= 4) entry.erase(entry.size() - 4);
    ListBox1->SetItem(i, entry);
    Played[i] = 0;
}

void Tform1::ListBox1MouseUp() { LastMouseButton = 2; }

void Tform1::ListBox1Click() {
    const int i = ListBox1->ItemIndex();
    if (LastMouseButton != 0 || i < 0) return;
    CurrentPath = Paths[i];
    CurrentIndex = i;
}

void Tform1::Timer1Timer() {
    const int32_t p = Winamp.GetOutputTime(0);
    if (Winamp.IsPlaying() == 1 && p != -1) {
        const int32_t e = p / 1000;
        ShowPosition(*TrackBar1, e);
        ShowText(*Label8, Bracketed(e));
        ShowText(*Label7, Angled(SongLength - e));
    }
    // A player that is gone, or gave no answer in time, has not stopped: start nothing.
    if (Winamp.IsPlaying() != 0 || !Winamp.LastSendAnswered() || EntryCount <= 0) return;
    NextEntry();
    Played[CurrentIndex] = 1;
    const std::string row = ListBox1->Item(CurrentIndex);
    ListBox1->SetItemIndex(CurrentIndex);
    if (!IsMarked(row)) ListBox1->SetItem(CurrentIndex, row + PlayedMarker);
    CurrentPath = Paths[CurrentIndex];
    StartEntry();
}

void Tform1::SpeedButton3Click() {
    if (Paused == 0) {
        Timer1->SetEnabled(false);
        PausedAt = TrackBar1->Position() * 1000;
        Winamp.JumpToTime(SongLength * 1000);
        Paused = 1;
    } else {
        Timer1->SetEnabled(true);
        WaitForLength();
        Winamp.JumpToTime(PausedAt);
        Paused = 0;
    }
}

void Tform1::SpeedButton4Click() {
    Timer1->SetEnabled(false);
    Winamp.JumpToTime(SongLength * 1000);
    Label6->SetText("[00:00]");
    Label7->SetText("<00:00>");
    Label8->SetText("[00:00]");
    TrackBar1->SetPosition(0);
}

void Tform1::SpeedButton1Click() {
    if (Winamp.IsPlaying() == 1) Winamp.SkipBack();
}

void Tform1::SpeedButton5Click() {
    if (Winamp.IsPlaying() == 1) Winamp.SkipForward();
}

void Tform1::TrackBar1Change() { Winamp.JumpToTime(TrackBar1->Position() * 1000); }

void Tform1::Button6Click() { Winamp.VolumeUp(); }

void Tform1::Button7Click() { Winamp.VolumeDown(); }
