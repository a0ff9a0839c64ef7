#include "ui/shown_progress.h"

#include <string>

#include "tracklist/text.h"

namespace {

// The longest the window goes without repainting or answering while a search
// walks, besides the time of the one directory being read.
constexpr uint32_t kAnswerEveryMs = 40;

}  // namespace

void ShownProgress::Begin() { form_.ListBox1->Clear(); }

bool ShownProgress::Continue(int32_t entries, uint64_t seconds, int32_t dirsSearched) {
    const uint32_t now = form_.clock.Milliseconds();
    if (now - last_ < kAnswerEveryMs) return true;
    last_ = now;
    if (addsEntries_) form_.Label1->SetText(ListSummary(entries, seconds));
    form_.Label4->SetText(std::to_string(dirsSearched));
    return !form_.pump.PumpAndAskStop();
}
