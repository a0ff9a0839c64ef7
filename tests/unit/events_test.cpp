/*
 * Checks the way from a window event to its handler, and from a failing handler to the error
 * display. RunHandler calls a function and turns an escaping exception into a message in the
 * shell; EventRouter finds the handler by control id and event kind, and a handler's error reaches
 * the same place. The table kBoundEvents drives one test through many controls: each row prepares
 * a fresh form, fires one event and looks for a side effect that only a handler could have left. A
 * final test pins the control numbers and names.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/mem_form.h"
#include "ui/control_ids.h"
#include "ui/events.h"

// Two different exception types are thrown, and the text of each what() must arrive in order. The
// third call shows that the earlier errors do not stop later handlers.
TEST(RunHandler, ShowsTheMessageOfAnyEscapingErrorAndGoesOn) {
    MemShell shell;
    int after = 0;
    RunHandler(shell, [] { throw RunError("List index out of bounds (5)"); });
    RunHandler(shell, [] { throw std::out_of_range("vector"); });
    RunHandler(shell, [&] { ++after; });
    EXPECT_EQ(shell.errors, (std::vector<std::string>{"List index out of bounds (5)", "vector"}));
    EXPECT_EQ(after, 1);
}

TEST(EventRouter, RunsTheBoundHandlerAndShowsItsError) {
    MemForm m;
    EventRouter router(m.form, m.shell);
    m.Edit1.SetText("");
    router.Fire(control_id::Button1, FormEvent::Click);
    // An untouched form shows "0" here, so the longer text proves that the search handler ran.
    EXPECT_EQ(m.Label1.Text(), "0 [00:00:00]");
    m.files.AddDirectory("c:\\locked");
    // The save dialog is answered with a name in this folder, so the handler gets as far as
    // creating the file and fails there.
    m.files.SetReadOnlyDirectory("c:\\locked");
    m.shell.saveAnswer = true;
    m.shell.saveFileName = "c:\\locked\\list.txt";
    router.Fire(control_id::Button4, FormEvent::Click);  // Save to TXT into a folder that refuses it
    EXPECT_EQ(m.shell.errors, (std::vector<std::string>{"Cannot create file c:\\locked\\list.txt"}));
    router.Fire(control_id::Button5, FormEvent::Click);  // the program goes on past the error
    EXPECT_EQ(m.shell.closeRequests, 1);
}

TEST(EventRouter, ControlsWithoutAHandlerDoNothing) {
    const int silent[] = {control_id::Edit1, control_id::Label4, control_id::Label9, control_id::Panel1};
    MemForm m;
    EventRouter router(m.form, m.shell);
    // A folder with one matching file is ready, so an event wrongly routed to the search would
    // change both the row count and Label1.
    m.Edit1.SetText("c:\\m");
    m.files.AddFile("c:\\m\\a.mp3", 16000);
    for (int control : silent)
        for (FormEvent event : {FormEvent::Click, FormEvent::Change, FormEvent::DblClick}) router.Fire(control, event);
    EXPECT_EQ(m.ListBox1.Count(), 0);
    EXPECT_EQ(m.Label1.Text(), "0");
    EXPECT_TRUE(m.shell.errors.empty());
    EXPECT_EQ(m.shell.closeRequests, 0);
}

namespace {

using Rows = std::vector<std::string>;

// One bound event: what a test sets up, and the effect that shows its handler ran.
struct BoundEvent {
    // A row is identified by control and event together; ListBox1, for one, has several events,
    // each with its own handler.
    int control;
    FormEvent event;
    // Plain function pointers are enough because the lambdas in the table capture nothing; all
    // state comes in through the form.
    void (*prepare)(MemForm&);
    // Must be false after prepare and true after the event, otherwise the row proves nothing.
    bool (*ran)(MemForm&);
    int arg = 0;  // the mouse button of MouseDown, a check box's state after its click
};

// A list of two one-second entries, the first current, and a playing player of a 60 s song at 2.5 s
// that the window has not started.
void ListAndPlayer(MemForm& m) {
    // b.mp3 is added before a.mp3 and the search keeps that order, so a sort has something to
    // change.
    m.files.AddFile("c:\\m\\b.mp3", 16000);
    m.files.AddFile("c:\\m\\a.mp3", 16000);
    m.Edit1.SetText("c:\\m");
    m.form.Button1Click();
    ScriptedPlayer& player = m.bus.AddPlayer();
    player.playing = 1;
    // The 2500 ms let the timer row check that the fraction is dropped: Label8 shows [00:02].
    player.positionMs = 2500;
    player.lengthSeconds = 60;
}

// Looks through the whole message log of the first player, because a handler may send other
// messages before or after the one wanted. Player 0 must exist, so the rows using this prepare
// with ListAndPlayer.
bool PlayerGot(MemForm& m, uint32_t msg, uint32_t wParam, int32_t lParam) {
    for (const BusMessage& sent : m.bus.Player(0).log)
        if (sent.msg == msg && sent.wParam == wParam && sent.lParam == lParam) return true;
    return false;
}

const BoundEvent kBoundEvents[] = {
    {control_id::Form, FormEvent::Create, [](MemForm&) {},
     [](MemForm& m) { return m.GroupBox1.Text() == "Can't play WinAmp is not presented!"; }},
    {control_id::Form, FormEvent::Close, ListAndPlayer, [](MemForm& m) { return !m.bus.Player(0).Open(); }},
    {control_id::Button1, FormEvent::Click, [](MemForm& m) { m.files.AddFile("c:\\m\\a.mp3", 16000); m.Edit1.SetText("c:\\m"); },
     [](MemForm& m) { return m.ListBox1.Count() == 1; }},
    {control_id::Button2, FormEvent::Click, ListAndPlayer,
     [](MemForm& m) { return m.ListBox1.Rows() == Rows{"C:\\M\\a.mp3 [00:01]", "C:\\M\\b.mp3 [00:01]"}; }},
    {control_id::Button3, FormEvent::Click, [](MemForm& m) { ListAndPlayer(m); m.CheckBox2.UserSets(true); },
     [](MemForm& m) { return m.ListBox1.Rows() == Rows{"C: M b.mp3 [00:01]", "C: M a.mp3 [00:01]"}; }},
    {control_id::Button4, FormEvent::Click, [](MemForm& m) { ListAndPlayer(m); m.shell.saveAnswer = true; m.shell.saveFileName = "c:\\l.txt"; },
     [](MemForm& m) { return m.files.Content("c:\\l.txt") == "C:\\M\\b.mp3 [00:01]\r\nC:\\M\\a.mp3 [00:01]\r\n"; }},
    {control_id::Button5, FormEvent::Click, [](MemForm&) {}, [](MemForm& m) { return m.shell.closeRequests == 1; }},
    {control_id::Button8, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return m.ListBox1.Count() == 0; }},
    {control_id::Button9, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return m.ListBox1.Count() == 1; }},
    {control_id::Button10, FormEvent::Click, [](MemForm& m) { ListAndPlayer(m); m.shell.saveAnswer = true; m.shell.saveFileName = "c:\\l.m3u"; },
     [](MemForm& m) { return m.files.Content("c:\\l.m3u") == "#EXTM3U\r\n#EXTINF:1,C:\\M\\b.mp3\r\nm\\b.mp3\r\n#EXTINF:1,C:\\M\\a.mp3\r\nm\\a.mp3\r\n"; }},
    {control_id::Button11, FormEvent::Click,
     [](MemForm& m) {
         m.files.AddFile("c:\\m\\a.mp3", 16000);
         // The play list names a.mp3 without a folder, so the entry has to be found beside the
         // list itself.
         m.files.AddFileWithContent("c:\\m\\l.m3u", "a.mp3\r\n");
         m.shell.openAnswer = true;
         m.shell.openFileName = "c:\\m\\l.m3u";
     },
     [](MemForm& m) { return m.ListBox1.Count() == 1; }},
    {control_id::RemoveDuplicatesButton, FormEvent::Click, [](MemForm& m) { ListAndPlayer(m); m.Store.Add("C:\\M\\A.MP3", "a", 1); },
     [](MemForm& m) { return m.Store.Count() == 2; }},
    {control_id::SpeedButton1, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return PlayerGot(m, wa::kCommand, 40061, 0); }},
    {control_id::SpeedButton2, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return m.Timer1.Enabled(); }},
    {control_id::SpeedButton3, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return m.form.Playback().State() == PlayState::Paused; }},
    {control_id::SpeedButton4, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return PlayerGot(m, wa::kUser, 0, 106); }},
    {control_id::SpeedButton5, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return PlayerGot(m, wa::kCommand, 40060, 0); }},
    {control_id::Button6, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return PlayerGot(m, wa::kCommand, 40058, 0); }},
    {control_id::Button7, FormEvent::Click, ListAndPlayer, [](MemForm& m) { return PlayerGot(m, wa::kCommand, 40059, 0); }},
    {control_id::TrackBar1, FormEvent::Change, [](MemForm& m) { ListAndPlayer(m); m.TrackBar1.SetMax(60); m.TrackBar1.SetPosition(7); },
     [](MemForm& m) { return PlayerGot(m, wa::kUser, 7000, 106); }},
    {control_id::ListBox1, FormEvent::Click, [](MemForm& m) { ListAndPlayer(m); m.ListBox1.SetItemIndex(1); },
     [](MemForm& m) { return m.Store.Current() == 1; }},
    {control_id::ListBox1, FormEvent::DblClick, [](MemForm& m) { ListAndPlayer(m); m.ListBox1.SetItemIndex(1); },
     [](MemForm& m) { return m.Label9.Text() == "c:\\m\\a.mp3"; }},
    {control_id::ListBox1, FormEvent::MouseDown, [](MemForm& m) { ListAndPlayer(m); m.form.ListBox1MouseUp(); }, [](MemForm& m) { return m.form.Playback().LastMouseButton() == 0; }},
    {control_id::ListBox1, FormEvent::MouseDown, ListAndPlayer, [](MemForm& m) { return m.form.Playback().LastMouseButton() == 1; }, 1},
    {control_id::ListBox1, FormEvent::MouseUp, [](MemForm& m) { ListAndPlayer(m); m.form.ListBox1MouseDown(0); }, [](MemForm& m) { return m.form.Playback().LastMouseButton() == 2; }},
    {control_id::Timer1, FormEvent::Timer, ListAndPlayer, [](MemForm& m) { return m.Label8.Text() == "[00:02]"; }},
    {control_id::CheckBox9, FormEvent::Click, [](MemForm&) {}, [](MemForm& m) { return m.List.Options().random; }, 1},
    {control_id::Edit2, FormEvent::Change, [](MemForm& m) { m.Edit2.SetText("64"); }, [](MemForm& m) { return m.List.Options().rateText == "64"; }},
    {control_id::Edit3, FormEvent::Change, [](MemForm& m) { m.Edit3.SetText("7"); }, [](MemForm& m) { return m.List.Options().format.countText == "7"; }},
};

}  // namespace

TEST(EventRouter, EachBoundEventRunsItsHandler) {
    for (const BoundEvent& b : kBoundEvents) {
        // The std::string is built from Name, which returns null for a number without a name, so a
        // control in the table needs an entry there.
        SCOPED_TRACE(std::string(control_id::Name(b.control)) + " event " + std::to_string(static_cast<int>(b.event)));
        // A new form for each row, since the handlers close players, clear lists and change
        // options that the next row's check relies on.
        MemForm m;
        b.prepare(m);
        // Guards the table itself: a condition that already holds would pass even if the router
        // ignored the event.
        EXPECT_FALSE(b.ran(m)) << "the effect is there before the event";
        m.events.Fire(b.control, b.event, b.arg);
        EXPECT_TRUE(b.ran(m));
        // The message after << is evaluated only when the check fails, and then the list is not
        // empty, so front() has an element to return.
        EXPECT_TRUE(m.shell.errors.empty()) << m.shell.errors.front();
    }
}

// Both directions are covered: a number to its name and a name to its number. An unknown name
// gives 0 and the End number gives a null name, so callers have to test for these before using the
// result.
TEST(ControlIds, NamesAndNumbersMatch) {
    EXPECT_EQ(control_id::kCount, 69);
    EXPECT_EQ(control_id::AllAudioBox - control_id::Form, 58) << "the designed controls keep their numbers";
    EXPECT_STREQ(control_id::Name(control_id::FilterEdit), "FilterEdit");
    // The name need not repeat the constant: Form is called "form1".
    EXPECT_STREQ(control_id::Name(control_id::Form), "form1");
    EXPECT_STREQ(control_id::Name(control_id::ListBox1), "ListBox1");
    EXPECT_STREQ(control_id::Name(control_id::Label12), "Label12");
    EXPECT_EQ(control_id::ByName("TrackBar1"), control_id::TrackBar1);
    EXPECT_EQ(control_id::ByName("Button99"), 0);
    EXPECT_EQ(control_id::Name(control_id::End), nullptr);
}
