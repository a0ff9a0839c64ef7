// Playback: the transport buttons, choosing entries with the mouse, and the
// timer that shows the song's clock and starts the next entry when a song ends.
// Each handler hands its event to the playback machine and shows what it returned.
#include "player/time_left.h"
#include "ui/form.h"

namespace {

// The timer ticks up to a hundred times a second and the clock moves once a
// second; setting a control repaints it, so it is set only when it shows
// something else (the repaints took about three times the CPU of the queries).
void ShowClock(Control& control, const std::optional<std::string>& text) {
    if (text && control.Text() != *text) control.SetText(*text);
}

void Show(Control& control, const std::optional<std::string>& text) {
    if (text) control.SetText(*text);
}

}  // namespace

void Tform1::ShowPlayback(const PlaybackView& view) {
    if (view.allRows) ListBox1->Show(ListBox1Rows, *view.allRows);
    for (const int row : view.rows) ListBox1->Changed(row);
    if (view.selectedRow) ListBox1->SetItemIndex(*view.selectedRow);
    Show(*Label9, view.song);
    Show(*Label12, view.position);
    if (view.seekMax) TrackBar1->SetMax(*view.seekMax);
    Show(*Label6, view.length);
    if (view.seekAt) TrackBar1->SetPosition(*view.seekAt);
    ShowClock(*Label8, view.elapsed);
    ShowClock(*Label7, view.remaining);
    if (view.pollEveryMs) Timer1->SetInterval(*view.pollEveryMs);
    if (!view.cannotOpen.empty()) {
        Timer1->SetEnabled(false);  // no tick inside the box
        shell.ShowError(CannotOpenMessage(view.cannotOpen));
    }
    if (view.polling) Timer1->SetEnabled(*view.polling);
}

void Tform1::SpeedButton2Click() { ShowPlayback(playback_.Play()); }

void Tform1::ListBox1DblClick() { ShowPlayback(playback_.DoubleClick(ListBox1->ItemIndex())); }

void Tform1::ListBox1MouseDown(int button) {
    ShowPlayback(playback_.Press(button, ListBox1->ItemIndex()));
}

void Tform1::ListBox1MouseUp() { playback_.Release(); }

void Tform1::ListBox1Click() {
    playback_.Select(ListBox1->ItemIndex());
    ShowSelection();
}

void Tform1::Timer1Timer() { ShowPlayback(playback_.Tick(List.Options().random)); }

void Tform1::SpeedButton3Click() { ShowPlayback(playback_.Pause()); }

void Tform1::SpeedButton4Click() { ShowPlayback(playback_.Stop()); }

void Tform1::SpeedButton1Click() { ShowPlayback(playback_.SkipBack()); }

void Tform1::SpeedButton5Click() { ShowPlayback(playback_.SkipForward()); }

void Tform1::TrackBar1Change() { ShowPlayback(playback_.Seek(TrackBar1->Position())); }

void Tform1::Button6Click() { Winamp.VolumeUp(); }

void Tform1::Button7Click() { Winamp.VolumeDown(); }

void Tform1::ShowTimeLeft() {
    const std::string text = playback_.TimeLeft(List.Options().random);
    if (text == timeLeftShown_) return;
    timeLeftShown_ = text;
    TimeLeftText->SetText(text);
}
