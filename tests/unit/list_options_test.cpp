/*
 * Checks that the check boxes and number fields of the window agree with the options held by the
 * list, at the start, after each change and after a restart. The tests walk OptionBoxes, which
 * ties the design of a box to the option it controls, and BoxOf leads from there to the control on
 * the form. Expected values are thus mostly read from the list itself, with a few written out.
 */
#include <gtest/gtest.h>

#include "tests/support/mem_form.h"
#include "ui/option_rows.h"

namespace {

struct ListOptionsTest : ::testing::Test, MemForm {
    // The cast is to a reference, so a control of another type throws instead of giving null.
    MemCheckBox& BoxOf(const OptionBox& box) { return dynamic_cast<MemCheckBox&>(*form.CheckBoxOf(box.design.id)); }
};

}  // namespace

// The window is built with the list's defaults in its boxes: two of them on.
TEST_F(ListOptionsTest, TheWindowStartsWithTheListsDefaults) {
    std::vector<std::string> checked;
    for (const OptionBox& box : OptionBoxes()) {
        EXPECT_EQ(BoxOf(box).Checked(), box.option.In(List.Options())) << box.design.text;
        if (BoxOf(box).Checked()) checked.push_back(BoxOf(box).Text());
    }
    // Captions are collected in the order of OptionBoxes, so reordering the boxes can break this
    // line.
    EXPECT_EQ(checked, (std::vector<std::string>{"Add Sub", "Upcase Dir"}));
    EXPECT_EQ(OptionBoxes().size(), 12u);
    EXPECT_EQ(Edit2.Text(), "128");
    EXPECT_EQ(Edit3.Text(), "3");
}

TEST_F(ListOptionsTest, EachBoxTellsTheListItsOwnStateWhenClickedAndNoOtherOption) {
    for (const OptionBox& box : OptionBoxes()) {
        SCOPED_TRACE(box.design.text);
        const bool before = box.option.In(List.Options());
        BoxOf(box).Click();
        EXPECT_EQ(box.option.In(List.Options()), !before);
        for (const OptionBox& other : OptionBoxes()) {
            if (other.design.id == box.design.id) continue;
            // Every other option is compared with its own box, so a click wired to two options
            // fails here.
            EXPECT_EQ(other.option.In(List.Options()), BoxOf(other).Checked()) << other.design.text;
        }
        // The second click restores the option, so each box is tried against the same defaults.
        BoxOf(box).Click();
        EXPECT_EQ(box.option.In(List.Options()), before);
    }
}

TEST_F(ListOptionsTest, TheFieldsOfNumbersTellTheListWhatWasTyped) {
    Edit2.Type("64");
    // Text that is no number is accepted here, since the list keeps the count as typed.
    Edit3.Type("x");
    EXPECT_EQ(List.Options().rateText, "64");
    EXPECT_EQ(List.Options().format.countText, "x");
}

// Exact times and All audio come from Tarvolin.ini, the others from MP3.CFG;
// each box shows the option the list then holds.
TEST_F(ListOptionsTest, AfterARestartEveryBoxShowsTheOptionTheListHolds) {
    // Add Sub starts checked, so it is switched off while the others are switched on; a value lost
    // on the way would fall back to its default and show.
    CheckBox5.UserSets(false);
    CheckBox9.UserSets(true);
    CheckBox10.UserSets(true);
    ExactTimesBox.UserSets(true);
    AllAudioBox.UserSets(true);
    Edit2.Type("160");
    // Saves the options, so it has to come before Restarted.
    form.Button5Click();
    const auto next = Restarted();
    for (const OptionBox& box : OptionBoxes())
        EXPECT_EQ(next->form.CheckBoxOf(box.design.id)->Checked(), box.option.In(next->List.Options())) << box.design.text;
    const ListOptions& options = next->List.Options();
    EXPECT_EQ(std::vector<bool>({options.addSub, options.random, options.addMp3, options.exactTimes, options.allAudio}),
              std::vector<bool>({false, true, true, true, true}));
    EXPECT_EQ(next->Edit2.Text(), "160");
    EXPECT_EQ(options.rateText, "160");
}
