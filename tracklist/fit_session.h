#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "platform/random.h"
#include "tracklist/fit.h"
#include "tracklist/fit_lengths.h"
#include "tracklist/list_view.h"
#include "tracklist/track_list.h"

// The fit dialog's fields as the user left them: the length chosen (a preset's
// index in LengthPresets(), or kTyped for the one typed), the texts typed and
// the radio buttons' choices.
struct FitFields {
    static constexpr int kTyped = -1;
    int length = 0;
    std::string typedLength, gap, tracks;
    FitWay way = FitWay::Best;
    bool split = false;
};

// The fields with the preset chosen: its length, and its gap and track limit written into their fields.
FitFields WithPreset(FitFields fields, int preset);

// What the dialog shows of the plan after a fit.
struct FitView {
    std::string fieldError;              // beside the fields: the one that is no choice; empty when all are
    std::vector<std::string> discs;      // a line per disc (DiscLine)
    std::vector<int> fullness;           // how full each disc is, in thousandths
    std::vector<std::string> leftOut;    // LeftOutLines
    std::string status;                  // why nothing is shown, or that the fit stopped
    bool planned = false;                // Apply and Save discs have discs to take
};

// The status line while the entries are timed or placed: the text shown, the
// window kept answering; false when the user stops (Esc).
class FitStatus {
public:
    virtual ~FitStatus() = default;
    virtual bool Show(const std::string& text) = 0;
};

// What the fit works with: the list, the entries fitted (those the list shows), and the platform.
struct FitServices {
    TrackList& list;
    std::vector<int32_t> entries;
    FileSystem& files;
    RandomGenerator& random;
    Clock& clock;
};

// "Fit to length" as the list sees it: the entries timed once by their files,
// a plan made for each choice of the fields, the list made the plan (Apply),
// the discs written as play lists (Save discs). Nothing changes the list but Apply.
class FitSession {
public:
    explicit FitSession(const FitServices& services) : s_(services) {}

    // The fields read as choices; the entries timed the first time (the status
    // telling how far); the discs planned. A field that is no choice, or a
    // timing stopped, shows no plan.
    FitView Fit(const FitFields& fields, FitStatus& status);
    // The list made the plan's entries, disc after disc, as one step; nothing without a plan.
    std::optional<ListView> Apply();
    // Before Save discs writes NAME-1.ext to NAME-n.ext beside the name chosen:
    // the question whether to replace them when one exists; empty when none does.
    std::string ReplaceQuestion(const std::string& chosen) const;
    // Each disc written as its play list, as Save to M3U writes one; the status line that says so.
    std::string SaveDiscs(const std::string& chosen);
    bool HasPlan() const { return !plan_.discs.empty(); }

private:
    FitView Nothing(const std::string& fieldError, const std::string& status);
    FitView PlanShown() const;

    FitServices s_;
    bool timed_ = false;
    FitLengths lengths_;
    FitChoices choices_;
    FitPlan plan_;
};
