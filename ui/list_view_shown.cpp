// The list's view, the options and what was left out, written into the controls.
#include "ui/form.h"

void Tform1::ShowLeftOut(const std::string& message) {
    if (!message.empty()) shell.ShowMessage(message);
}

void Tform1::ShowList(const ListView& view) {
    for (const std::string& error : view.errors) shell.ShowError(error);
    if (view.dirsSearched) Label4->SetText(*view.dirsSearched);
    if (view.summary) Label1->SetText(*view.summary);
    if (view.enablesFormat) Button3->SetEnabled(true);
    if (view.enablesSaveText) Button4->SetEnabled(true);
    if (view.enablesSaveText) CopyFiles->SetEnabled(true);
    if (view.filterNote) FilterNote->SetText(*view.filterNote);
    if (view.rows && view.rowsAdded) ListBox1->Extend(*view.rows);
    if (view.rows && !view.rowsAdded) ListBox1->Show(ListBox1Rows, *view.rows);
    if (view.selected) ListBox1->SetItemIndex(*view.selected);
    FilterTimer->SetEnabled(List.Filtering());
    // Entries a play list named and that were not found are offered to be looked for instead.
    if (view.leftOut.missing.empty()) ShowLeftOut(view.leftOut.message);
}
