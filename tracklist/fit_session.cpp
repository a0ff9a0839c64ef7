/*
 * Turns the dialog's texts into choices, times the entries, plans the discs, and then puts the
 * plan into the list or writes it out as numbered play lists. Fit comes first: it leaves its
 * choices, times and plan in the session, where Apply, ReplaceQuestion and SaveDiscs find the
 * discs. The times are kept from one Fit to the next, so a changed field only plans again. A
 * refused field or a stopped timing empties the plan, which leaves Apply nothing to do.
 */
#include "tracklist/fit_session.h"

#include "platform/text_path.h"
#include "tracklist/fit_text.h"

namespace {

// The status line is written, and the window answers, this often at most.
constexpr uint32_t kFitAnswerEveryMs = 40;
constexpr uint32_t kMostGap = 10;

// Tells the status how far timing or placing has come, every so often; its answer goes on or stops.
class FitStatusProgress : public FitProgress {
public:
    FitStatusProgress(Clock& clock, FitStatus& status, const char* doing)
        : clock_(clock), status_(status), doing_(doing), last_(clock.Milliseconds()) {}

    bool Continue(int32_t done, int32_t total) override {
        const uint32_t now = clock_.Milliseconds();
        // The unsigned subtraction stays right when the 32-bit count wraps. A call that comes too
        // early answers true unasked, so a stop is noticed only at a call that shows the text.
        if (now - last_ < kFitAnswerEveryMs) return true;
        last_ = now;
        return status_.Show(std::string(doing_) + " " + std::to_string(done) + " of " + std::to_string(total) +
                            " entries");
    }

private:
    Clock& clock_;
    FitStatus& status_;
    const char* doing_;
    uint32_t last_;
};

// A whole number of digits alone, within the bounds.
bool ReadWholeNumber(const std::string& text, uint32_t most, uint32_t& value) {
    uint64_t number = 0;
    // The number is held in 64 bits and checked against the bound before it is narrowed; on
    // failure value stays as it was.
    if (!ReadDigits(text, 6, number) || number > most) return false;
    value = static_cast<uint32_t>(number);
    return true;
}

// The choices the fields hold; otherwise why one of them is none.
std::string ReadFitChoices(const FitFields& fields, FitChoices& choices) {
    const bool typed = fields.length == FitFields::kTyped;
    // The presets are not indexed for a typed length, because kTyped is -1 and would read outside
    // them.
    uint32_t length = typed ? 0 : LengthPresets()[fields.length].seconds;
    if (typed && !ParseLength(fields.typedLength, length)) return "Type a length as m:ss or h:mm:ss";
    uint32_t gap = 0;
    if (!ReadWholeNumber(fields.gap, kMostGap, gap)) return "The gap is a whole number of seconds, 0 to 10";
    uint32_t tracks = 0;
    // An empty field leaves tracks at 0, which means no limit, so a typed 0 is refused rather than
    // taken as unlimited.
    if (!fields.tracks.empty() && (!ReadWholeNumber(fields.tracks, MaxEntries, tracks) || tracks == 0))
        return "At most: a number of tracks from 1, or empty for no limit";
    // Written only once every field has been read, so a refused field leaves the caller's earlier
    // choices whole.
    choices = {length, gap, static_cast<int32_t>(tracks), fields.way, fields.split};
    return "";
}

// The file of disc n: NAME-n.ext beside the name chosen.
std::string DiscFileName(const std::string& chosen, size_t n) {
    const size_t dot = chosen.find_last_of('.');
    const size_t slash = chosen.find_last_of('\\');
    // A dot starts an extension only after the last backslash: for disc 2, "mix.v1\set" gives
    // "mix.v1\set-2.m3u" and "set.txt" gives "set-2.txt".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? chosen.substr(0, dot) : chosen;
    return stem + "-" + std::to_string(n) + (hasExtension ? chosen.substr(dot) : ".m3u");
}

// The files of the first and the last disc: "set-1.m3u to set-3.m3u".
std::string DiscFilesText(const std::string& chosen, size_t count) {
    return FileNameOf(DiscFileName(chosen, 1)) + " to " + FileNameOf(DiscFileName(chosen, count));
}

}  // namespace

FitFields WithPreset(FitFields fields, int preset) {
    const LengthPreset& chosen = LengthPresets()[preset];
    fields.length = preset;
    fields.gap = std::to_string(chosen.gapSeconds);
    // A preset without a limit clears the field, since ReadFitChoices refuses "0".
    fields.tracks = chosen.maxTracks > 0 ? std::to_string(chosen.maxTracks) : "";
    return fields;
}

FitView FitSession::Fit(const FitFields& fields, FitStatus& status) {
    const std::string error = ReadFitChoices(fields, choices_);
    if (!error.empty()) return Nothing(error, "");
    if (!timed_) {
        FitStatusProgress progress(s_.clock, status, "Timing");
        lengths_ = TimeEntries(s_.list.Store(), s_.entries, s_.files, &progress, s_.list.CacheUse());
        if (lengths_.stopped) return Nothing("", "Timing stopped: press Fit to time the entries again");
        // Set only after a full run: a stopped timing leaves it false, and the next Fit times the
        // entries from the start.
        timed_ = true;
    }
    FitStatusProgress progress(s_.clock, status, "Placed");
    plan_ = FitToLength(lengths_.items, choices_, s_.random, &progress);
    return PlanShown();
}

FitView FitSession::Nothing(const std::string& fieldError, const std::string& status) {
    // Drops the earlier plan, so Apply cannot act on discs the view no longer shows.
    plan_ = {};
    FitView view;
    view.fieldError = fieldError;
    view.status = status;
    return view;
}

FitView FitSession::PlanShown() const {
    FitView view;
    for (size_t d = 0; d < plan_.discs.size(); ++d) {
        view.discs.push_back(DiscLine(d + 1, plan_.discs[d], choices_.lengthSeconds));
        view.fullness.push_back(DiscFullness(plan_.discs[d], choices_.lengthSeconds));
    }
    view.leftOut = LeftOutLines(plan_, lengths_.untimed, s_.list.Store());
    view.planned = HasPlan();
    view.status = plan_.stopped ? "Stopped: the discs placed so far are shown"
                  : view.planned ? ""
                                 : "No entry fits the length";
    return view;
}

std::optional<ListView> FitSession::Apply() {
    if (!HasPlan()) return std::nullopt;
    std::vector<int32_t> order;
    // Discs holding rows 0 and 3, then row 1, give the order 0, 3, 1; entries on no disc are
    // absent from it.
    for (const FitDisc& disc : plan_.discs) order.insert(order.end(), disc.entries.begin(), disc.entries.end());
    return s_.list.Fit(order);
}

std::string FitSession::ReplaceQuestion(const std::string& chosen) const {
    const size_t count = plan_.discs.size();
    for (size_t d = 1; d <= count; ++d) {
        FoundItem found;
        // One existing file is enough to ask, and the question names the whole range.
        if (s_.files.Lookup(DiscFileName(chosen, d), found))
            return DiscFilesText(chosen, count) + ": some of these files already exist.\nDo you want to replace them?";
    }
    return "";
}

std::string FitSession::SaveDiscs(const std::string& chosen) {
    const size_t count = plan_.discs.size();
    for (size_t d = 0; d < count; ++d) s_.list.WritePlaylist(DiscFileName(chosen, d + 1), plan_.discs[d].entries);
    if (count == 1) return "Saved 1 play list: " + FileNameOf(DiscFileName(chosen, 1));
    return "Saved " + std::to_string(count) + " play lists: " + DiscFilesText(chosen, count);
}
