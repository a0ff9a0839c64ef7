/*
 * Runs the controls contract on the in-memory list box and seek bar, without any window.
 */
#include "tests/contract/controls_contract.h"
#include "tests/support/mem_controls.h"

namespace {

struct MemControlsHarness {
    MemListBox list;
    MemTrackBar bar;
    ListBox& List() { return list; }
    TrackBar& Bar() { return bar; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Mem, ControlsContract, MemControlsHarness);
