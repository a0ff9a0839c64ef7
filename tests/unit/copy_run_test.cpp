// The copy made through the memory's copier: in list order, its progress and
// rate, Esc, a drive that fills up, unreadable files, copies that come out
// wrong, files already at the target, and the play list beside the copies.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/mem_codepage.h"
#include "tests/support/mem_file_copier.h"
#include "tracklist/copy/copy_run.h"
#include "tracklist/copy/copy_summary.h"
#include "tracklist/track_list.h"

namespace {

// Plays the user: answers the questions as told, presses Esc at the progress
// line of that number (from 1), and keeps every line and question.
class ScriptedHost : public CopyHost {
public:
    // Keeps the lines of all runs made with this host, and its size is what escapeAtLine is
    // compared with, so a second run that presses Esc has to clear it first.
    std::vector<std::string> lines;
    std::vector<std::string> questions;
    // 0 never presses Esc, since the line is stored before the comparison and the count is then at
    // least 1.
    size_t escapeAtLine = 0;
    // The answer given whenever the question comes up. How often it came up is in replaceAsked, so
    // a test can see that one answer served for all the files after it.
    ReplaceAnswer replace = ReplaceAnswer::Replace;
    bool skipFailures = true;
    int replaceAsked = 0;

    // Returning false is the Esc key.
    bool Progress(const std::string& text) override {
        lines.push_back(text);
        return lines.size() != escapeAtLine;
    }
    ReplaceAnswer AskReplace(const std::string& question) override {
        questions.push_back(question);
        ++replaceAsked;
        return replace;
    }
    // True goes on with the next file after a failure, and false ends the run there.
    bool SkipFailed(const std::string& question) override {
        questions.push_back(question);
        return skipFailures;
    }
};

struct SizedFile {
    std::string path;
    uint64_t size;
};

// The list's files on c:, copied to e:\ a chunk of 1 MB at a time, a quarter
// of a second each: 4 MB/s.
struct CopiedList {
    MemFileSystem files;
    // Needs files to be constructed first, so it has to stay declared below it.
    MemFileCopier copier{files};
    MemClock clock;
    MemCodePage codePage;
    TrackStore store;
    ScriptedHost host;
    CopyChoices choices;
    // Source paths that Run removes between planning and copying, to imitate a file that vanishes
    // after it was counted.
    std::vector<std::string> goneAfterPlan;

    explicit CopiedList(const std::vector<SizedFile>& listed) {
        // Time is to pass only through the copier's chunks, which makes the rates and times in the
        // expected texts exact.
        clock.step = 0;
        // Points into this object, so a CopiedList has to be built in place and not copied.
        copier.clock = &clock;
        copier.msPerChunk = 250;
        for (const SizedFile& file : listed) {
            store.Add(file.path, file.path, 0);
            files.AddFile(file.path, file.size);
        }
        choices.folder = "e:\\";
    }

    // The room is 2^40 bytes, far more than any list here needs, so no file is left out by the
    // fit. No play list source is passed either; a test that checks a play list's content has to
    // plan for itself.
    CopyReport Run() {
        const CopyPlan plan =
            PlanCopy(FindCopySources(store, files), choices, {uint64_t(1) << 40, 4096}, files, {}, codePage);
        // Has to come after PlanCopy. Removed earlier, the file would be counted as missing by the
        // plan instead of failing in the copy.
        for (const std::string& path : goneAfterPlan) files.Remove(path);
        return RunCopy(plan, {files, copier, clock, codePage}, host);
    }

    // "name size" of each item in the folder.
    std::vector<std::string> Holding(const std::string& folder) {
        // The items come in the order in which they were first added, so files put at the target
        // beforehand are listed ahead of new copies, even when they are replaced.
        std::vector<std::string> held;
        // Folders are included: one that bears a copy's name shows up as "b.mp3 0".
        files.Enumerate(folder + "*", faAnyFile, [&](const FoundItem& item) {
            if (item.Name != "." && item.Name != "..") held.push_back(item.Name + " " + std::to_string(item.Size));
        });
        return held;
    }
};

const std::vector<SizedFile> kFourFiles = {
    {"c:\\m\\a.mp3", 2'000'000}, {"c:\\m\\b.mp3", 1'000'000}, {"c:\\m\\c.mp3", 3'000'000}, {"c:\\m\\d.mp3", 1'000'000}};
const std::vector<std::string> kAllFour = {"a.mp3 2000000", "b.mp3 1000000", "c.mp3 3000000", "d.mp3 1000000"};

}  // namespace

// A file gives one line before its first chunk and one after each chunk: 3, 2 and 4 lines here.
// The rate is missing until half a second has been measured, so it first appears on the third
// line, after 2 MB.
TEST(CopyRun, CopiesInListOrderTellingTheProgressAndTheRate) {
    CopiedList list({{"c:\\m\\a.mp3", 2'000'000}, {"c:\\m\\b.mp3", 1'000'000}, {"c:\\m\\c.mp3", 3'000'000}});
    const CopyReport report = list.Run();
    EXPECT_EQ(list.copier.copies, (std::vector<std::string>{"c:\\m\\a.mp3", "c:\\m\\b.mp3", "c:\\m\\c.mp3"}));
    EXPECT_EQ(list.host.lines, (std::vector<std::string>{
                                   "Copying 1 of 3: a.mp3",
                                   "Copying 1 of 3: a.mp3",
                                   "Copying 1 of 3: a.mp3, 4.0 MB/s",
                                   "Copying 2 of 3: b.mp3, 4.0 MB/s",
                                   "Copying 2 of 3: b.mp3, 4.0 MB/s",
                                   "Copying 3 of 3: c.mp3, 4.0 MB/s",
                                   "Copying 3 of 3: c.mp3, 4.0 MB/s",
                                   "Copying 3 of 3: c.mp3, 4.0 MB/s",
                                   "Copying 3 of 3: c.mp3, 4.0 MB/s",
                               }));
    // Six chunks take 1.5 seconds, shown rounded up as 0:02.
    EXPECT_EQ(CopySummary(report), "3 copied (6.0 MB, 0:02).");
}

// A copy that fails or is cut off leaves nothing at the target, and its bytes are not in the
// summary's total, though the time spent on it is. Files not reached after Esc or a stop are
// counted as not copied, not as failed.
TEST(CopyRun, EveryWayACopyCanEnd) {
    const struct {
        const char* what;
        // Runs on a fresh list before the plan is made, so it can change the choices, the copier's
        // faults, the host's answers and what is already at the target.
        std::function<void(CopiedList&)> setUp;
        std::vector<std::string> atTarget;
        std::string summary;
        int replaceAsked;
    } cases[] = {
        {"all copied", [](CopiedList&) {}, kAllFour, "4 copied (7.0 MB, 0:02).", 0},
        {"Esc while a file is copied keeps those before it and removes that one",
         [](CopiedList& l) { l.host.escapeAtLine = 5; }, {"a.mp3 2000000"},
         "1 copied (2.0 MB, 0:01), cancelled: 3 not copied.", 0},
        {"Esc before a file", [](CopiedList& l) { l.host.escapeAtLine = 4; }, {"a.mp3 2000000"},
         "1 copied (2.0 MB, 0:01), cancelled: 3 not copied.", 0},
        {"a drive that fills up stops there",
         [](CopiedList& l) {
             // The limit falls inside c: a and b make 3,000,000 bytes and c would bring them to
             // 6,000,000. In the next case d fails too, so the drive stays full although c's
             // partial copy is gone.
             l.copier.fullAfter = 4'500'000;
             // Refusing to skip c ends the run, which leaves d as the one not copied.
             l.host.skipFailures = false;
         },
         {"a.mp3 2000000", "b.mp3 1000000"},
         "2 copied (3.0 MB, 0:01), 1 failed: c.mp3 (Disk full), stopped: 1 not copied.", 0},
        {"a full drive's failures skipped", [](CopiedList& l) { l.copier.fullAfter = 4'500'000; },
         {"a.mp3 2000000", "b.mp3 1000000"},
         "2 copied (3.0 MB, 0:01), 2 failed: c.mp3 (Disk full), d.mp3 (Disk full).", 0},
        {"an unreadable file skipped", [](CopiedList& l) { l.copier.readErrorAfter["c:\\m\\c.mp3"] = 1'500'000; },
         {"a.mp3 2000000", "b.mp3 1000000", "d.mp3 1000000"},
         "3 copied (4.0 MB, 0:01), 1 failed: c.mp3 (Read error).", 0},
        {"verify finds a changed byte",
         [](CopiedList& l) {
             // The changed copy has the right size, so only reading it back finds the difference.
             // The case after this one shows it passing when verify is off.
             l.choices.verify = true;
             // Named by the source's path, not by the copy's.
             l.copier.changedCopies.insert("c:\\m\\b.mp3");
         },
         {"a.mp3 2000000", "c.mp3 3000000", "d.mp3 1000000"},
         "3 copied (6.0 MB, 0:02), 1 failed: b.mp3 (The copy's bytes are not the file's).", 0},
        {"a changed byte goes unseen without verify",
         [](CopiedList& l) { l.copier.changedCopies.insert("c:\\m\\b.mp3"); }, kAllFour, "4 copied (7.0 MB, 0:02).",
         0},
        {"a copy a byte short fails its size", [](CopiedList& l) { l.copier.shortCopies.insert("c:\\m\\d.mp3"); },
         {"a.mp3 2000000", "b.mp3 1000000", "c.mp3 3000000"},
         "3 copied (6.0 MB, 0:02), 1 failed: d.mp3 (The copy's size is not the file's).", 0},
        {"a file of the same size there is not copied again",
         [](CopiedList& l) { l.files.AddFile("e:\\a.mp3", 2'000'000); }, kAllFour,
         "3 copied (5.0 MB, 0:01), 1 already there.", 0},
        {"files of another size replaced, asked once",
         [](CopiedList& l) {
             // Any size other than the source's 2,000,000 leads to the question. Two such files
             // are placed to show that the answer for a also covers c.
             l.files.AddFile("e:\\a.mp3", 100);
             l.files.AddFile("e:\\c.mp3", 5);
         },
         {"a.mp3 2000000", "c.mp3 3000000", "b.mp3 1000000", "d.mp3 1000000"}, "4 copied (7.0 MB, 0:02).", 1},
        {"files of another size kept, asked once",
         [](CopiedList& l) {
             l.files.AddFile("e:\\a.mp3", 100);
             l.files.AddFile("e:\\c.mp3", 5);
             // The files that are kept stay as they were and are reported as skipped, apart from
             // the failures.
             l.host.replace = ReplaceAnswer::Skip;
         },
         {"a.mp3 100", "c.mp3 5", "b.mp3 1000000", "d.mp3 1000000"},
         "2 copied (2.0 MB, 0:01), 2 skipped: a.mp3, c.mp3.", 1},
        {"the question cancelled",
         [](CopiedList& l) {
             // Comes second in the list, so a is already copied when the question is cancelled.
             // The old b keeps its 100 bytes, and b, c and d make the 3 not copied.
             l.files.AddFile("e:\\b.mp3", 100);
             l.host.replace = ReplaceAnswer::Cancel;
         },
         {"b.mp3 100", "a.mp3 2000000"}, "1 copied (2.0 MB, 0:01), cancelled: 3 not copied.", 1},
        {"a folder of the name", [](CopiedList& l) { l.files.AddDirectory("e:\\b.mp3"); },
         {"b.mp3 0", "a.mp3 2000000", "c.mp3 3000000", "d.mp3 1000000"},
         "3 copied (6.0 MB, 0:02), 1 failed: b.mp3 (A folder bears its name).", 0},
        {"a folder that cannot be made",
         [](CopiedList& l) {
             l.choices.folder = "e:\\stick";
             // Written with the closing backslash that the plan adds to the folder, since that is
             // the form in which the folder is made. All four files then fail for the same reason,
             // and the summary names three and counts the rest.
             l.copier.unmakeable.insert("e:\\stick\\");
         },
         {},
         "0 copied (0 bytes, 0:00), 4 failed: a.mp3 (The folder e:\\stick\\ could not be made), b.mp3 (The folder "
         "e:\\stick\\ could not be made), c.mp3 (The folder e:\\stick\\ could not be made) and 1 more.",
         0},
        {"a file gone since the plan", [](CopiedList& l) { l.goneAfterPlan = {"c:\\m\\b.mp3"}; },
         {"a.mp3 2000000", "c.mp3 3000000", "d.mp3 1000000"},
         "3 copied (6.0 MB, 0:02), 1 failed: b.mp3 (File not found).", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case, so faults, answers and copies do not carry over.
        CopiedList list(kFourFiles);
        c.setUp(list);
        const CopyReport report = list.Run();
        EXPECT_EQ(list.Holding(list.choices.folder + "\\"), c.atTarget);
        EXPECT_EQ(CopySummary(report), c.summary);
        // Stays at 1 even where two files differ in size, and at 0 where the sizes match or
        // nothing is there.
        EXPECT_EQ(list.host.replaceAsked, c.replaceAsked);
    }
}

// The file takes three chunks, the last one half full. After the second chunk the rate is 2 MB in
// 0.5 seconds, or 4.0, and after the third 2.5 MB in 0.75 seconds, or 3.3. The lines of the check
// show no rate.
TEST(CopyRun, VerifyReadsEachCopyBackAndSaysSo) {
    CopiedList list({{"c:\\m\\a.mp3", 2'500'000}});
    list.choices.verify = true;
    list.Run();
    EXPECT_EQ(list.host.lines, (std::vector<std::string>{
                                   "Copying 1 of 1: a.mp3",
                                   "Copying 1 of 1: a.mp3",
                                   "Copying 1 of 1: a.mp3, 4.0 MB/s",
                                   "Copying 1 of 1: a.mp3, 3.3 MB/s",
                                   "Checking 1 of 1: a.mp3",
                                   "Checking 1 of 1: a.mp3",
                                   "Checking 1 of 1: a.mp3",
                               }));
    list.host.escapeAtLine = 6;
    list.host.lines.clear();
    // Otherwise the second run would find a file of the same size, count it as already there and
    // never reach the check.
    list.files.Remove("e:\\a.mp3");
    EXPECT_TRUE(list.Run().cancelled);
    // A copy whose check was cut short is not kept, since its bytes were not all compared.
    EXPECT_FALSE(list.files.Exists("e:\\a.mp3"));
}

// The list's own model: its shared folder offered, the files copied numbered
// below it, the play list beside them naming the copies; the list unchanged.
TEST(CopyRun, TheListCopiesItsFilesWithAPlayListThatWorksThere) {
    MemFileSystem files;
    // No clock is attached here and the clock's own step is 0, so no time passes and the summary
    // below says 0:00.
    MemFileCopier copier(files);
    MemClock clock;
    clock.step = 0;
    MemCodePage codePage;
    ScriptedHost host;
    TrackStore store;
    TimesCache cache;
    TrackList list(store, cache, files, codePage, clock);
    const SizedFile listed[] = {
        {"c:\\music\\rock\\a.mp3", 1'600'000}, {"c:\\music\\b.mp3", 3'200'000}, {"c:\\music\\gone.mp3", 0}};
    for (const SizedFile& file : listed) {
        // Takes the letter before ".mp3" for the title, so a.mp3 becomes "Song a". The time is
        // given as 0, yet the play list below expects 100 and 200 seconds, which is 16,000 bytes
        // to a second for both files.
        store.Add(file.path, "Song " + file.path.substr(file.path.size() - 5, 1), 0);
        // A size of 0 marks the file that is listed but does not exist.
        if (file.size > 0) files.AddFile(file.path, file.size);
    }
    EXPECT_EQ(list.CopyFolderOffered(), "c:\\music\\");
    CopyChoices choices;
    choices.folder = "e:\\stick";
    choices.names = {CopyNaming::Number, list.CopyFolderOffered()};
    choices.playlistName = "list.m3u";
    choices.verify = true;
    DriveSpace space;
    // The space has to be filled in before RoomOf reads it.
    ASSERT_TRUE(copier.SpaceOf(choices.folder, space));
    // The 0 stands for no typed size, so the room is all the free space.
    const CopyReport report = list.CopyFiles(list.PlanCopy(choices, RoomOf(space, 0)), copier, host);
    EXPECT_EQ(CopySummary(report), "2 copied (4.8 MB, 0:00), 1 not found.");
    EXPECT_TRUE(files.Exists("e:\\stick\\rock\\01 - a.mp3"));
    // Paths are relative to the play list's own folder, so they still work when the drive gets
    // another letter. The missing file has no entry.
    EXPECT_EQ(files.Content("e:\\stick\\list.m3u"),
              "#EXTM3U\r\n#EXTINF:100,Song a\r\nrock\\01 - a.mp3\r\n#EXTINF:200,Song b\r\n02 - b.mp3\r\n");
    EXPECT_EQ(list.Store().Count(), 3);
    // The list still names the source, missing file included: copying changes neither its length
    // nor its paths.
    EXPECT_EQ(list.Store().Path(2), "c:\\music\\gone.mp3");
}

TEST(CopyRun, ThePlayListNamesWhatIsThereAfterACancel) {
    CopiedList list(kFourFiles);
    // Has d's exact size, so the run would count it as already there if it got that far.
    list.files.AddFile("e:\\d.mp3", 1'000'000);
    list.choices.playlistName = "list.m3u";
    list.host.escapeAtLine = 5;
    CopyPlaylistSource playlist;
    // One item for each listed file in the store's order, with a title different from the name, so
    // that the text in the play list shows which of the two was used.
    for (const char* name : {"a", "b", "c", "d"})
        playlist.listed.push_back({std::string("c:\\m\\") + name + ".mp3", name, 60, std::string("Title ") + name});
    const CopyPlan plan = PlanCopy(FindCopySources(list.store, list.files), list.choices, {uint64_t(1) << 40, 4096},
                                   list.files, playlist, list.codePage);
    const CopyReport report = RunCopy(plan, {list.files, list.copier, list.clock, list.codePage}, list.host);
    EXPECT_TRUE(report.cancelled);
    // The play list is written even after a cancel. b was removed and the run ended before c and d
    // had their turn, so only a is named.
    EXPECT_EQ(list.files.Content("e:\\list.m3u"), "#EXTM3U\r\n#EXTINF:60,Title a\r\na.mp3\r\n");
}
