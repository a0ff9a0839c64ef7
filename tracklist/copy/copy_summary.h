#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tracklist/copy/copy_plan.h"
#include "tracklist/copy/copy_report.h"

// The copy's texts for its dialog and its boxes.

// "1,500 files to copy (5.8 GB), 3 already there, 12 do not fit, 2 not found.
// 3 names changed so that the drive can hold them, 2 numbered apart from
// another of the same name." Each part only when its count is not 0; the size
// is what the files take on the drive, in whole clusters.
std::string PlanText(const CopyPlan& plan);

// "1,498 copied (5.8 GB, 2:14), 2 skipped: a.mp3, b.mp3." Then what is not 0
// of: already there, skipped, failed, not found, did not fit, and the files
// not copied after a cancel or a stop; at most kNamesListed names of a kind,
// then "and N more"; last, why the play list could not be written.
std::string CopySummary(const CopyReport& report);
constexpr size_t kNamesListed = 3;

// The question of a file of another size at the target, asked once for all such files.
std::string ReplaceQuestion(const std::string& target, uint64_t thereSize, uint64_t size);

// The question after a copy failed: skip it and go on, or stop.
std::string FailureQuestion(const std::string& name, const std::string& why);
