/*
 * Runs the list box events contract on the in-memory list, handing each input straight to it.
 */
#include "tests/contract/list_box_events_contract.h"
#include "tests/support/mem_controls.h"
#include "ui/control_ids.h"

namespace {

struct MemListHarness {
    MemListBox list;

    explicit MemListHarness(EventSink& sink) { list.ReportTo(sink, control_id::ListBox1); }
    ListBox& List() { return list; }
    void Press(int row, int button) { list.Press(row, button); }
    void Release(int) { list.Release(); }
    void DoubleClick(int row, int button) { list.DoubleClick(row, button); }
    void PressKey(MoveKey key) { list.PressKey(key); }
    // There is no queue to empty here, so events must be in the log when the input call returns.
    void Settle() {}
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Mem, ListBoxEventsContract, MemListHarness);
