#pragma once
#include <cstdint>

#include "tracklist/search.h"
#include "ui/form.h"

// A search's progress in the window: the counts growing in Label1 (unless the
// search adds no entries) and Label4, the window kept answering; Esc stops it.
class ShownProgress : public SearchProgress {
public:
    explicit ShownProgress(Tform1& form, bool addsEntries = true)
        : form_(form), addsEntries_(addsEntries), last_(form.clock.Milliseconds()) {}

    // The list box is emptied while the list changes under it.
    void Begin() override;
    bool Continue(int32_t entries, uint64_t seconds, int32_t dirsSearched) override;

private:
    Tform1& form_;
    const bool addsEntries_;
    uint32_t last_;
};
