/*
 * Carries out a copy plan file by file and reports how each one ended. Each file is looked up at
 * both ends, a step is chosen from that, and the step leads to a copy with its check, a skip, a
 * failure or a cancel. A cancel or a stop is a flag in the report that the loop tests before the
 * next file, so the counts and the play list are still made afterwards. The user is reached
 * through the host, whose refusal of a progress line is remembered until the copy in hand can be
 * cleaned up.
 */
#include "tracklist/copy/copy_run.h"

#include <set>

#include "platform/run_error.h"
#include "platform/text_path.h"
#include "tracklist/copy/copy_check.h"
#include "tracklist/copy/copy_summary.h"
#include "tracklist/copy/copy_texts.h"
#include "tracklist/copy/name_case.h"

namespace {

// The rate shows from this much time of copying on: its first figures are no guide.
constexpr uint32_t kRateShownAfterMs = 500;

const char* const kSourceGone = "File not found";
const char* const kFolderBearsName = "A folder bears its name";
const char* const kCopySizeDiffers = "The copy's size is not the file's";
const char* const kCopyDiffers = "The copy's bytes are not the file's";
const char* const kCopyUnreadable = "The file or its copy could not be read";

// The state of one run. It is handed to the copier as its progress listener and holds the plan,
// the services and the host by reference, so they have to outlive it. An object serves one run,
// since its counts are not reset.
class CopyRun : public CopyProgress {
public:
    CopyRun(const CopyPlan& plan, const CopyServices& services, CopyHost& host)
        : plan_(plan), s_(services), host_(host) {}

    CopyReport Run() {
        const uint32_t start = s_.clock.Milliseconds();
        // The index is a member because the progress line and the list of files at the target read
        // it too.
        for (current_ = 0; current_ < plan_.copies.size() && !Ended(); ++current_) Place(plan_.copies[current_]);
        report_.ms = s_.clock.Milliseconds() - start;
        // A file cancelled midway is not finished, but a failed one is. Of 10 files, a cancel in
        // the fourth leaves 7 not copied; a stop after the fourth failed leaves 6.
        report_.notCopied = static_cast<int>(plan_.copies.size() - finished_);
        report_.missing = static_cast<int>(plan_.missing.size());
        report_.noRoom = static_cast<int>(plan_.noRoom.size());
        WritePlaylist();
        return report_;
    }

    bool Copied(uint64_t done, uint64_t) override {
        fileDone_ = done;
        return Tell("Copying", Rate());
    }

private:
    bool Ended() const { return report_.cancelled || report_.stopped; }

    void Place(const PlannedCopy& copy) {
        name_ = FileNameOf(copy.from);
        if (!Tell("Copying", Rate())) return Cancel();
        FoundItem source;
        if (!s_.files.Lookup(copy.from, source)) return Fail(kSourceGone);
        // The target may have changed since the plan was made, so the plan's own record of it is
        // not used here.
        const TargetState target = TargetAt(s_.files, copy.to);
        // The answer is kept for the whole run, so a later file of another size finds it and no
        // second question comes up.
        if (StepFor(target, source.Size, answer_) == CopyStep::Ask)
            answer_ = host_.AskReplace(ReplaceQuestion(copy.to, target.size, source.Size));
        // The step is worked out again with the answer now in hand. If it is still Ask, the
        // question was left unanswered, and that cancels like Cancel does.
        switch (StepFor(target, source.Size, answer_)) {
            case CopyStep::Copy: return CopyOne(copy, source.Size);
            case CopyStep::AlreadyThere: ++report_.alreadyThere; return Finish(true);
            case CopyStep::Keep: report_.kept.push_back(name_); return Finish(false);
            case CopyStep::Blocked: return Fail(kFolderBearsName);
            case CopyStep::Ask:
            case CopyStep::Cancel: break;
        }
        Cancel();
    }

    void CopyOne(const PlannedCopy& copy, uint64_t size) {
        const std::string folder = DirectoryOf(copy.to);
        if (!MadeFolder(folder)) return Fail("The folder " + folder + " could not be made");
        fileDone_ = 0;
        fileStart_ = s_.clock.Milliseconds();
        inFile_ = true;
        const CopyResult result = s_.copier.Copy(copy.from, copy.to, *this);
        // Time is added for failed copies too, but not for the check that follows, so reading back
        // does not slow the rate shown.
        copyingMs_ += s_.clock.Milliseconds() - fileStart_;
        inFile_ = false;
        // The copier may report a whole file although the last progress call refused to go on; the
        // refusal wins.
        const bool copied = result.outcome == CopyOutcome::Copied && !escaped_;
        const std::string problem = copied ? Checked(copy, size) : result.error;
        // This test has to come before the one for a problem: a check that was stopped returns no
        // problem, and without it the unchecked copy would count as good. It reads the flag again
        // because the check may have just set it.
        if (result.outcome == CopyOutcome::Cancelled || escaped_) {
            s_.copier.Remove(copy.to);
            return Cancel();
        }
        if (!problem.empty()) {
            s_.copier.Remove(copy.to);
            return Fail(problem);
        }
        ++report_.copied;
        report_.bytes += size;
        Finish(true);
    }

    // Why the copy is not the file; empty when it is (or the check was stopped).
    std::string Checked(const PlannedCopy& copy, uint64_t size) {
        FoundItem copied;
        // The size is compared even without verify, with the one looked up just before copying and
        // not the plan's.
        if (!s_.files.Lookup(copy.to, copied) || copied.Size != size) return kCopySizeDiffers;
        if (!plan_.verify) return std::string();
        const auto file = s_.files.OpenSource(copy.from);
        const auto back = s_.copier.ReadBack(copy.to);
        if (!file || !back) return kCopyUnreadable;
        // A rate of 0 keeps the speed out of the line while checking.
        switch (CompareBytes(*file, *back, [this] { return Tell("Checking", 0); })) {
            case CheckOutcome::Same:
            case CheckOutcome::Stopped: return std::string();
            case CheckOutcome::Differs: return kCopyDiffers;
            case CheckOutcome::Unreadable: break;
        }
        return kCopyUnreadable;
    }

    bool MadeFolder(const std::string& folder) {
        // Folded names let folders that differ just in case count as one, so each is made once in
        // a run.
        if (made_.count(FoldedName(folder))) return true;
        if (!s_.copier.MakeFolders(folder)) return false;
        made_.insert(FoldedName(folder));
        return true;
    }

    // The bytes copied over the time spent copying; 0 while that is too short to tell.
    uint64_t Rate() const {
        // The time of the file being copied is added while it runs; afterwards it is already in
        // the sum.
        const uint32_t ms = copyingMs_ + (inFile_ ? s_.clock.Milliseconds() - fileStart_ : 0);
        // 6,000,000 bytes in 2,000 ms give 3,000,000 a second. The test for a short time also
        // keeps a zero out of the division.
        return ms < kRateShownAfterMs ? 0 : (report_.bytes + (inFile_ ? fileDone_ : 0)) * 1000 / ms;
    }

    bool Tell(const char* doing, uint64_t rate) {
        // Each call overwrites the flag, so it tells the host's latest reply.
        escaped_ = !host_.Progress(ProgressText(doing, current_ + 1, plan_.copies.size(), name_, rate));
        return !escaped_;
    }

    void Finish(bool atTarget) {
        // Called once for each file that was settled, whether copied, skipped or failed, but not
        // for a cancelled one.
        ++finished_;
        if (atTarget) atTarget_.push_back(current_);
    }

    void Fail(const std::string& why) {
        report_.failed.push_back(name_ + " (" + why + ")");
        Finish(false);
        // The failure is recorded before the question, so it is in the report whichever way the
        // user answers.
        report_.stopped = !host_.SkipFailed(FailureQuestion(name_, why));
    }

    void Cancel() { report_.cancelled = true; }

    void WritePlaylist() {
        if (plan_.playlistPath.empty() || atTarget_.empty()) return;
        std::vector<PlaylistItem> items;
        // The items run parallel to the plan's copies, so one index serves both; copies beyond the
        // items' end are passed over.
        for (const size_t i : atTarget_)
            if (i < plan_.playlistItems.size()) items.push_back(plan_.playlistItems[i]);
        // A failure here becomes a text in the report, as the files are copied by now and their
        // counts should still be told.
        try {
            s_.files.ReplaceContent(plan_.playlistPath,
                                    CopyPlaylistBytes(items, plan_.playlistPath, plan_.playlistChoices, s_.codePage));
        } catch (const RunError& e) {
            report_.playlistError = e.what();
        }
    }

    const CopyPlan& plan_;
    const CopyServices& s_;
    CopyHost& host_;
    CopyReport report_;
    size_t current_ = 0;
    size_t finished_ = 0;
    std::string name_;
    ReplaceAnswer answer_ = ReplaceAnswer::Unasked;
    std::set<std::string> made_;    // the folders made, folded
    std::vector<size_t> atTarget_;  // the copies whose file is at the target
    uint32_t copyingMs_ = 0;
    uint32_t fileStart_ = 0;
    uint64_t fileDone_ = 0;
    bool inFile_ = false;
    bool escaped_ = false;
};

}  // namespace

CopyReport RunCopy(const CopyPlan& plan, const CopyServices& services, CopyHost& host) {
    return CopyRun(plan, services, host).Run();
}
