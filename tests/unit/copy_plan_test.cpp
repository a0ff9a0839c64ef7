// The copy's plan: what each target asks for, which files go and where, and
// the room the names and the play list take on the drive.
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/mem_codepage.h"
#include "tests/support/mem_filesystem.h"
#include "tracklist/copy/copy_plan.h"
#include "tracklist/copy/copy_reserve.h"

namespace {

// The largest value serves as the mark so that 0 stays free to mean an empty file that exists.
constexpr uint64_t kGone = std::numeric_limits<uint64_t>::max();

struct SizedFile {
    std::string path;
    uint64_t size;  // kGone: no file bears the path
};

// The defaults ask for the files in list order and no play list. An empty playlistName also means
// that no room is set aside for one.
CopyChoices ChoicesFor(CopyFit fit = CopyFit::InOrder, const std::string& playlistName = "") {
    CopyChoices choices;
    choices.folder = "e:\\";
    choices.fit = fit;
    choices.playlistName = playlistName;
    return choices;
}

// The list of the files, each of them on the memory's drive unless gone, and the files already at the target.
struct PlannedList {
    // Holds the sources on c: and the files already on e: together, so one file system answers for
    // both sides of the plan.
    MemFileSystem files;
    TrackStore store;
    MemCodePage codePage;
    CopyPlaylistSource playlist;

    // The store and the play list's items are filled in the same order, and a gone file is entered
    // in both, so that a position means the same file in either.
    PlannedList(const std::vector<SizedFile>& listed, const std::vector<SizedFile>& there) {
        for (const SizedFile& file : listed) {
            store.Add(file.path, file.path, 60);
            // The title carries the source path, which lets a test tell from which listed file a
            // play list item was made after its path has been replaced by the copy's.
            playlist.listed.push_back({file.path, file.path, 60, "title of " + file.path});
            // A gone file stays in the store but gets no file here, so the search for sources has
            // to report it as missing.
            if (file.size != kGone) files.AddFile(file.path, file.size);
        }
        // These have to be in place before Plan runs, because the plan compares the targets' sizes
        // with the sources'.
        for (const SizedFile& file : there) files.AddFile(file.path, file.size);
    }
    // Looks the sources up anew at each call, so the plan reflects the files as they are at that
    // moment.
    CopyPlan Plan(const CopyChoices& choices, const CopyRoom& room) {
        return PlanCopy(FindCopySources(store, files), choices, room, files, playlist, codePage);
    }
};

std::vector<std::string> TargetsOf(const CopyPlan& plan) {
    std::vector<std::string> targets;
    for (const PlannedCopy& copy : plan.copies) targets.push_back(copy.to);
    return targets;
}

}  // namespace

// The answer matters only for a plain file of another size. An equal size gives AlreadyThere even
// under Replace, and an absent target gives Copy even under Cancel.
TEST(CopyPlan, EachTargetAsksForOneStep) {
    const struct {
        const char* what;
        // The values are whether something is there, whether it is a folder, and its size. In the
        // folder case both sizes are 0, so the folder has to be recognised before the sizes are
        // compared, or it would pass as already there.
        TargetState target;
        uint64_t size;
        ReplaceAnswer answer;
        CopyStep step;
    } cases[] = {
        {"nothing there", {}, 100, ReplaceAnswer::Unasked, CopyStep::Copy},
        {"nothing there, whatever the answer", {}, 100, ReplaceAnswer::Cancel, CopyStep::Copy},
        {"the same size", {true, false, 100}, 100, ReplaceAnswer::Unasked, CopyStep::AlreadyThere},
        {"the same size, the others replaced", {true, false, 100}, 100, ReplaceAnswer::Replace, CopyStep::AlreadyThere},
        {"another size, not asked yet", {true, false, 99}, 100, ReplaceAnswer::Unasked, CopyStep::Ask},
        {"another size, replaced", {true, false, 0}, 100, ReplaceAnswer::Replace, CopyStep::Copy},
        {"another size, skipped", {true, false, 101}, 100, ReplaceAnswer::Skip, CopyStep::Keep},
        {"another size, cancelled", {true, false, 101}, 100, ReplaceAnswer::Cancel, CopyStep::Cancel},
        {"a folder of the name", {true, true, 0}, 0, ReplaceAnswer::Replace, CopyStep::Blocked},
    };
    for (const auto& c : cases) EXPECT_EQ(StepFor(c.target, c.size, c.answer), c.step) << c.what;
}

// An entry takes 32 bytes, and a name takes one entry for each 13 units begun plus one more:
// "a.mp3" needs two entries, 64 bytes. A subfolder costs its own name in its parent and 64 bytes
// inside it before any file.
TEST(CopyPlan, TheNamesTakeRoomInTheirFolders) {
    const std::string longName = std::string(40, 'x') + ".mp3";  // 44 units: four entries of 13 and one
    const struct {
        std::vector<std::string> paths;
        // A cluster of 32 bytes is the size of one entry, so nothing is rounded and the sums show
        // the plain count. With 512, nine short names take 576 bytes and round up to 1024.
        uint32_t cluster;
        uint64_t bytes;
    } cases[] = {
        {{}, 512, 0},
        {{"a.mp3"}, 512, 512},
        {{"a.mp3", "b.mp3"}, 32, 128},
        {{longName}, 32, 160},
        {{"rock\\a.mp3", "ROCK\\b.mp3"}, 32, 64 + 64 + 64 + 64},
        {{"rock\\live\\a.mp3"}, 32, 64 + (64 + 64) + (64 + 64)},
        {{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "f.mp3", "g.mp3", "h.mp3", "i.mp3"}, 512, 1024},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderEntriesSize(c.paths, c.cluster), c.bytes) << c.paths.size() << " " << c.cluster;
}

// Sizes count in whole clusters of 4096: 5000 bytes take 8192 and 9000 take 12288. The rooms are
// written as 4096 for the names plus what is left for the files, so each sum can be checked by
// hand.
TEST(CopyPlan, WhichFilesGoAndWhere) {
    const CopyRoom gigabyte{1'000'000'000, 4096};
    const struct {
        const char* what;
        std::vector<SizedFile> listed;
        std::vector<SizedFile> there;
        CopyChoices choices;
        CopyRoom room;  // 4096 of it for the names, and 4096 for a play list
        std::vector<std::string> targets;
        // Positions in the whole list from 0, as in missing. A gone file keeps its position, so
        // the ones after it do not move up.
        std::vector<int32_t> noRoom;
        std::vector<int32_t> missing;
        // What the files still to be copied take, in whole clusters. A file already there at its
        // size adds nothing though it is among the targets, and the room for names and play list
        // is not included.
        uint64_t bytes;
    } cases[] = {
        {"all in list order", {{"c:\\m\\a.mp3", 5000}, {"c:\\m\\b.mp3", 3000}}, {}, ChoicesFor(), gigabyte,
         {"e:\\a.mp3", "e:\\b.mp3"}, {}, {}, 12288},
        {"a file already there takes no room",
         {{"c:\\m\\a.mp3", 5000}, {"c:\\m\\b.mp3", 9000}, {"c:\\m\\c.mp3", 5000}}, {{"e:\\a.mp3", 5000}},
         ChoicesFor(), {4096 + 12288, 4096}, {"e:\\a.mp3", "e:\\b.mp3"}, {2}, {}, 12288},
        {"a file of another size there is counted whole",
         {{"c:\\m\\a.mp3", 5000}, {"c:\\m\\b.mp3", 5000}}, {{"e:\\a.mp3", 100}}, ChoicesFor(), {4096 + 8192, 4096},
         {"e:\\a.mp3"}, {1}, {}, 8192},
        {"files not found are left out", {{"c:\\m\\a.mp3", 10}, {"c:\\m\\gone.mp3", kGone}, {"c:\\m\\c.mp3", 10}},
         {}, ChoicesFor(), gigabyte, {"e:\\a.mp3", "e:\\c.mp3"}, {}, {1}, 8192},
        {"only what fits stops at the first that does not",
         {{"c:\\m\\a.mp3", 9000}, {"c:\\m\\b.mp3", 5000}, {"c:\\m\\c.mp3", 5000}}, {}, ChoicesFor(),
         {4096 + 16384, 4096}, {"e:\\a.mp3"}, {1, 2}, {}, 12288},
        {"the best fit by size fills the room",
         {{"c:\\m\\a.mp3", 9000}, {"c:\\m\\b.mp3", 5000}, {"c:\\m\\c.mp3", 5000}}, {},
         ChoicesFor(CopyFit::BestBySize), {4096 + 16384, 4096}, {"e:\\b.mp3", "e:\\c.mp3"}, {0}, {}, 16384},
        {"without a play list both fit", {{"c:\\m\\a.mp3", 5000}, {"c:\\m\\b.mp3", 5000}}, {}, ChoicesFor(),
         {4096 + 16384, 4096}, {"e:\\a.mp3", "e:\\b.mp3"}, {}, {}, 16384},
        {"the play list takes its room", {{"c:\\m\\a.mp3", 5000}, {"c:\\m\\b.mp3", 5000}}, {},
         ChoicesFor(CopyFit::InOrder, "music.m3u"), {4096 + 16384, 4096}, {"e:\\a.mp3"}, {1}, {}, 8192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case, so that no file put at a target is seen by the next.
        PlannedList list(c.listed, c.there);
        const CopyPlan plan = list.Plan(c.choices, c.room);
        EXPECT_EQ(TargetsOf(plan), c.targets);
        EXPECT_EQ(plan.noRoom, c.noRoom);
        EXPECT_EQ(plan.missing, c.missing);
        EXPECT_EQ(plan.bytes, c.bytes);
        // Holds for all the cases, including the best fit that fills its room to the last cluster.
        EXPECT_LE(plan.bytes, plan.room);
    }
}

// The play list's name goes through the same cleaning as the files' names, so the colon becomes an
// underscore. Its items take the copies' paths but keep the titles of the sources.
TEST(CopyPlan, ThePlayListGoesBesideTheCopiesNamingThem) {
    PlannedList list({{"c:\\m\\rock\\a.mp3", 10}, {"c:\\m\\b.mp3", 10}}, {});
    CopyChoices choices = ChoicesFor(CopyFit::InOrder, "my:list.m3u8");
    // Given without a closing backslash, which the plan adds, so that names can simply be appended
    // to plan.folder.
    choices.folder = "e:\\music";
    choices.names = {CopyNaming::Number, "c:\\m\\"};
    choices.verify = true;
    const CopyPlan plan = list.Plan(choices, {1'000'000, 512});
    EXPECT_EQ(plan.folder, "e:\\music\\");
    EXPECT_EQ(TargetsOf(plan), (std::vector<std::string>{"e:\\music\\rock\\01 - a.mp3", "e:\\music\\02 - b.mp3"}));
    EXPECT_EQ(plan.playlistPath, "e:\\music\\my_list.m3u8");
    // Stops the test here if the count is wrong, since the lines below index the items.
    ASSERT_EQ(plan.playlistItems.size(), 2u);
    EXPECT_EQ(plan.playlistItems[0].path, "e:\\music\\rock\\01 - a.mp3");
    EXPECT_EQ(plan.playlistItems[0].tagTitle, "title of c:\\m\\rock\\a.mp3");
    EXPECT_EQ(plan.playlistItems[1].path, "e:\\music\\02 - b.mp3");
    EXPECT_TRUE(plan.verify);
}
