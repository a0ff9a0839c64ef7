#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/mem_form.h"
#include "ui/control_ids.h"
#include "ui/events.h"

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
    EventRouter router(m.form);
    m.Edit1.SetText("");
    router.Fire(cid::Button1, FormEvent::Click);
    EXPECT_EQ(m.Label1.Text(), "0 [00:00:00]");
    m.ListBox1.SetItemIndex(-1);
    router.Fire(cid::Button9, FormEvent::Click);
    EXPECT_EQ(m.shell.errors.size(), 0u);
    router.Fire(cid::Button5, FormEvent::Click);
    EXPECT_EQ(m.shell.closeRequests, 1);
}

TEST(EventRouter, ControlsWithoutAHandlerDoNothing) {
    const int silent[] = {cid::Button10, cid::Button11, cid::CheckBox1, cid::Edit1, cid::Label9, cid::Panel1};
    for (int control : silent)
        for (FormEvent event : {FormEvent::Click, FormEvent::Change})
            EXPECT_FALSE(EventRouter::IsBound(control, event)) << cid::Name(control);
    MemForm m;
    EventRouter router(m.form);
    router.Fire(cid::Button10, FormEvent::Click);
    router.Fire(cid::Button11, FormEvent::Click);
    EXPECT_TRUE(m.shell.errors.empty());
    EXPECT_EQ(m.shell.closeRequests, 0);
}

TEST(EventRouter, BindsTheWindowAndListCommands) {
    const std::pair<int, FormEvent> bound[] = {
        {cid::Form, FormEvent::Create},          {cid::DriveComboBox1, FormEvent::Change},
        {cid::DirectoryOutline1, FormEvent::Click}, {cid::DirectoryOutline1, FormEvent::Change},
        {cid::Button1, FormEvent::Click},        {cid::Button2, FormEvent::Click},
        {cid::Button3, FormEvent::Click},        {cid::Button4, FormEvent::Click},
        {cid::Button5, FormEvent::Click},        {cid::Button8, FormEvent::Click},
        {cid::Button9, FormEvent::Click},        {cid::Form, FormEvent::Close},
        {cid::SpeedButton1, FormEvent::Click},   {cid::SpeedButton5, FormEvent::Click},
        {cid::Button6, FormEvent::Click},        {cid::Button7, FormEvent::Click},
        {cid::TrackBar1, FormEvent::Change},     {cid::ListBox1, FormEvent::Click},
        {cid::ListBox1, FormEvent::DblClick},    {cid::ListBox1, FormEvent::MouseDown},
        {cid::ListBox1, FormEvent::MouseUp},     {cid::Timer1, FormEvent::Timer},
    };
    for (const auto& b : bound) EXPECT_TRUE(EventRouter::IsBound(b.first, b.second)) << cid::Name(b.first);
}

TEST(EventRouter, PassesTheMouseButtonToTheListHandler) {
    MemForm m;
    EventRouter router(m.form);
    router.Fire(cid::ListBox1, FormEvent::MouseDown, 1);
    EXPECT_EQ(m.form.LastMouseButton, 1);
    router.Fire(cid::ListBox1, FormEvent::MouseUp);
    EXPECT_EQ(m.form.LastMouseButton, 2);
}

TEST(ControlIds, NamesAndNumbersMatch) {
    EXPECT_EQ(cid::Count, 52);
    EXPECT_STREQ(cid::Name(cid::Form), "form1");
    EXPECT_STREQ(cid::Name(cid::ListBox1), "ListBox1");
    EXPECT_STREQ(cid::Name(cid::Label12), "Label12");
    EXPECT_EQ(cid::ByName("TrackBar1"), cid::TrackBar1);
    EXPECT_EQ(cid::ByName("Button12"), 0);
    EXPECT_EQ(cid::Name(cid::End), nullptr);
}
