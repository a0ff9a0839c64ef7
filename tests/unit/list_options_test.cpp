#include <gtest/gtest.h>

#include "tests/support/mem_form.h"

namespace {

struct ListOptionsTest : ::testing::Test, MemForm {};

struct BoxCase {
    const char* name;
    MemCheckBox MemForm::*box;
    bool (*option)(const ListOptions& options);
};

const BoxCase kBoxes[] = {
    {"Spaces to underscores", &MemForm::CheckBox1, [](const ListOptions& o) { return o.format.spacesToUnderscores; }},
    {"Backslashes to spaces", &MemForm::CheckBox2, [](const ListOptions& o) { return o.format.backslashesToSpaces; }},
    {"Underscores to spaces", &MemForm::CheckBox3, [](const ListOptions& o) { return o.format.underscoresToSpaces; }},
    {"Cut extension", &MemForm::CheckBox4, [](const ListOptions& o) { return o.format.cutExtension; }},
    {"Add Sub", &MemForm::CheckBox5, [](const ListOptions& o) { return o.addSub; }},
    {"Upcase Dir", &MemForm::CheckBox6, [](const ListOptions& o) { return o.upcaseDir; }},
    {"Cut first", &MemForm::CheckBox7, [](const ListOptions& o) { return o.format.cutFirst; }},
    {"Cut before last", &MemForm::CheckBox8, [](const ListOptions& o) { return o.format.cutBeforeLast; }},
    {"Random", &MemForm::CheckBox9, [](const ListOptions& o) { return o.random; }},
    {"Add MP3", &MemForm::CheckBox10, [](const ListOptions& o) { return o.addMp3; }},
    {"Exact times", &MemForm::CheckBox11, [](const ListOptions& o) { return o.exactTimes; }},
    {"All audio", &MemForm::CheckBox12, [](const ListOptions& o) { return o.allAudio; }},
};

}  // namespace

// The window is built with its designed states and the list starts with its
// defaults: the two agree, so no option differs from what its box shows.
TEST_F(ListOptionsTest, TheDesignedStatesAreTheListsDefaults) {
    for (const BoxCase& c : kBoxes) EXPECT_EQ((this->*c.box).Checked(), c.option(form.List.Options)) << c.name;
    EXPECT_EQ(Edit2.Text(), form.List.Options.rateText);
    EXPECT_EQ(Edit3.Text(), form.List.Options.format.countText);
}

TEST_F(ListOptionsTest, EachBoxTellsTheListItsOwnStateWhenClickedAndNoOtherOption) {
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        const bool before = c.option(form.List.Options);
        (this->*c.box).Click();
        EXPECT_EQ(c.option(form.List.Options), !before);
        for (const BoxCase& other : kBoxes) {
            if (other.box == c.box) continue;
            EXPECT_EQ(other.option(form.List.Options), (this->*other.box).Checked()) << other.name;
        }
        (this->*c.box).Click();
        EXPECT_EQ(c.option(form.List.Options), before);
    }
}

TEST_F(ListOptionsTest, TheFieldsOfNumbersTellTheListWhatWasTyped) {
    Edit2.Type("64");
    Edit3.Type("x");
    EXPECT_EQ(form.List.Options.rateText, "64");
    EXPECT_EQ(form.List.Options.format.countText, "x");
}

// Exact times and All audio come from Tarvolin.ini, the others from MP3.CFG;
// each box shows the option the list then holds.
TEST_F(ListOptionsTest, AfterARestartEveryBoxShowsTheOptionTheListHolds) {
    CheckBox5.UserSets(false);
    CheckBox9.UserSets(true);
    CheckBox10.UserSets(true);
    CheckBox11.UserSets(true);
    CheckBox12.UserSets(true);
    Edit2.Type("160");
    form.Button5Click();
    const auto next = Restarted();
    for (const BoxCase& c : kBoxes) EXPECT_EQ((next.get()->*c.box).Checked(), c.option(next->form.List.Options)) << c.name;
    const ListOptions& options = next->form.List.Options;
    EXPECT_EQ(std::vector<bool>({options.addSub, options.random, options.addMp3, options.exactTimes, options.allAudio}),
              std::vector<bool>({false, true, true, true, true}));
    EXPECT_EQ(next->Edit2.Text(), "160");
    EXPECT_EQ(options.rateText, "160");
}
