/*
 * Runs the seek bar events contract on the in-memory bar.
 */
#include "tests/contract/track_bar_events_contract.h"
#include "tests/support/mem_controls.h"
#include "ui/control_ids.h"

namespace {

struct MemBarHarness {
    MemTrackBar bar;

    explicit MemBarHarness(EventSink& sink) { bar.ReportTo(sink, control_id::TrackBar1); }
    TrackBar& Bar() { return bar; }
    void PressKey(MoveKey key) { bar.PressKey(key); }
    // Nothing is pending here; a change must be reported before PressKey returns.
    void Settle() {}
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Mem, TrackBarEventsContract, MemBarHarness);
