/*
 * Builds the sentences the copy shows, before it from the plan and after it from the report, and
 * its two questions. Both summaries gather their parts in a list, leaving out counts of 0, and
 * join them with commas at the end, so no part needs to know whether another comes before it. The
 * plan's count of files already there uses the same step rule as the run.
 */
#include "tracklist/copy/copy_summary.h"

#include "tracklist/copy/copy_texts.h"
#include "tracklist/fit_text.h"

namespace {

std::string Counted(uint64_t n, const char* one, const char* more) {
    return GroupedNumber(n) + " " + (n == 1 ? one : more);
}

// "a.mp3, b.mp3, c.mp3 and 2 more".
std::string NamesText(const std::vector<std::string>& names) {
    // Five names give the first three and "and 2 more"; three or fewer are listed in full.
    std::string text;
    for (size_t i = 0; i < names.size() && i < kNamesListed; ++i) text += (i > 0 ? ", " : "") + names[i];
    if (names.size() > kNamesListed) text += " and " + GroupedNumber(names.size() - kNamesListed) + " more";
    return text;
}

// The parts, each after a comma.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

void AddCount(std::vector<std::string>& parts, uint64_t n, const std::string& what) {
    if (n > 0) parts.push_back(GroupedNumber(n) + " " + what);
}

// The number told is that of all the names, even when the list after it is cut short.
void AddNames(std::vector<std::string>& parts, const std::vector<std::string>& names, const char* what) {
    if (!names.empty()) parts.push_back(GroupedNumber(names.size()) + " " + what + ": " + NamesText(names));
}

std::string EndOf(const CopyReport& report) {
    // A copy that ran to its end adds nothing to the summary.
    if (!report.cancelled && !report.stopped) return std::string();
    const std::string how = report.cancelled ? "cancelled" : "stopped";
    // When the last file fails and the user stops there, nothing is left over and the text is just
    // "stopped".
    return report.notCopied > 0 ? how + ": " + GroupedNumber(report.notCopied) + " not copied" : how;
}

}  // namespace

std::string PlanText(const CopyPlan& plan) {
    size_t there = 0;
    // The files already there are among the plan's copies and are taken off the count: 1,503
    // copies with 3 there are "1,500 files to copy". Unasked will do as the answer, since equal
    // size is settled before any answer is looked at.
    for (const PlannedCopy& copy : plan.copies)
        if (StepFor(copy.target, copy.size, ReplaceAnswer::Unasked) == CopyStep::AlreadyThere) ++there;
    std::vector<std::string> parts = {Counted(plan.copies.size() - there, "file", "files") + " to copy (" +
                                      SizeText(plan.bytes) + ")"};
    AddCount(parts, there, "already there");
    AddCount(parts, plan.noRoom.size(), "do not fit");
    AddCount(parts, plan.missing.size(), "not found");
    std::vector<std::string> names;
    if (plan.changedNames > 0)
        names.push_back(Counted(plan.changedNames, "name changed so that the drive can hold it",
                                "names changed so that the drive can hold them"));
    AddCount(names, plan.keptApart, "numbered apart from another of the same name");
    // The first sentence has at least its files part, even at 0; the second appears just when a
    // name was changed or numbered.
    return Joined(parts) + "." + (names.empty() ? "" : " " + Joined(names) + ".");
}

std::string CopySummary(const CopyReport& report) {
    // Rounded to the nearest second: 1,499 ms count as 1 and 1,500 as 2. Widening first keeps the
    // added 500 from overflowing 32 bits.
    std::vector<std::string> parts = {GroupedNumber(report.copied) + " copied (" + SizeText(report.bytes) + ", " +
                                      ClockText((uint64_t(report.ms) + 500) / 1000) + ")"};
    AddCount(parts, report.alreadyThere, "already there");
    AddNames(parts, report.kept, "skipped");
    AddNames(parts, report.failed, "failed");
    AddCount(parts, report.missing, "not found");
    AddCount(parts, report.noRoom, "did not fit");
    const std::string end = EndOf(report);
    if (!end.empty()) parts.push_back(end);
    const std::string text = Joined(parts) + ".";
    return report.playlistError.empty() ? text
                                        : text + " The play list could not be written: " + report.playlistError + ".";
}

std::string ReplaceQuestion(const std::string& target, uint64_t thereSize, uint64_t size) {
    // Sizes that round to the same text are told in bytes.
    const bool alike = SizeText(thereSize) == SizeText(size);
    const auto told = [alike](uint64_t bytes) { return alike ? GroupedNumber(bytes) + " bytes" : SizeText(bytes); };
    return target + " is already there, of " + told(thereSize) + "; the list's file is " + told(size) +
           ".\n\nReplace it, and every other file there of another size?";
}

std::string FailureQuestion(const std::string& name, const std::string& why) {
    return name + " could not be copied: " + why + ".\n\nSkip it and go on with the others?";
}
