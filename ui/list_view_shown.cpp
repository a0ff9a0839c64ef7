// The list's view, the options and what was left out, written into the controls.
#include "tracklist/selection/selection_summary.h"
#include "ui/form.h"

void Tform1::ShowLeftOut(const std::string& message) {
    if (!message.empty()) shell.ShowMessage(message);
}

// A field the view leaves unset keeps its control as it is, so a view carries only what changed.
// The buttons are only ever enabled here, not disabled again.
void Tform1::ShowList(const ListView& view) {
    for (const std::string& error : view.errors) shell.ShowError(error);
    if (view.dirsSearched) Label4->SetText(*view.dirsSearched);
    if (view.summary) Label1->SetText(*view.summary);
    if (view.enablesFormat) Button3->SetEnabled(true);
    if (view.enablesSaveText) Button4->SetEnabled(true);
    if (view.enablesSaveText) CopyFiles->SetEnabled(true);
    if (view.filterNote) FilterNote->SetText(*view.filterNote);
    if (view.rowFormatNote) RowFormatNote->SetText(*view.rowFormatNote);
    if (view.rows && view.rowsAdded) ListBox1->Extend(*view.rows);
    // New rows must be in the box before the selection below, whose indexes refer to them.
    if (view.rows && !view.rowsAdded) ListBox1->Show(ListBox1Rows, *view.rows);
    if (view.selected) ListBox1->SetItemIndex(*view.selected);
    // A single selected row is already covered by SetItemIndex.
    if (view.selectedRows.size() > 1) ListBox1->SelectRows(view.selectedRows);
    FilterTimer->SetEnabled(List.Filtering());
    LoadNote->SetText(List.LoadProgress());
    // Each tick of LoadTimer comes back here through LoadTimerTimer, so the timer stops itself
    // once the list no longer reports loading.
    LoadTimer->SetEnabled(List.Loading());
    ShowSelection();
    // Entries a play list named and that were not found are offered to be looked for instead.
    if (view.leftOut.missing.empty()) ShowLeftOut(view.leftOut.message);
}

void Tform1::ShowSelection() { SelectionNote->SetText(List.Select(ListBox1->SelectedRows())); }

// An empty result stands for the whole list. With fewer than two rows selected the question is not
// asked at all.
std::vector<int32_t> Tform1::RowsOffered() {
    std::vector<int32_t> rows = ListBox1->SelectedRows();
    if (rows.size() < 2 || !shell.AskTwoWays(SelectedOffer(static_cast<int32_t>(rows.size())), "Selected", "All"))
        rows.clear();
    return rows;
}
