// The list commands: sort, format, delete, remove duplicates, clear, and the export as text.
#include "ui/form.h"

void Tform1::Button2Click() {
    FinishLoad();
    ShowList(List.Sort());
}

void Tform1::Button3Click() {
    FinishLoad();
    ShowList(List.Format());
}

void Tform1::Button9Click() {
    FinishLoad();
    const std::vector<int32_t> rows = ListBox1->SelectedRows();
    ShowList(rows.size() > 1 ? List.Delete(rows) : List.Delete(ListBox1->ItemIndex()));
}

void Tform1::Button13Click() {
    FinishLoad();
    ShowList(List.RemoveDuplicates(ListBox1->ItemIndex()));
}

void Tform1::Button8Click() {
    FinishLoad();
    // A long list, or one the filter hides entries of, is asked about first;
    // Esc and the close box answer No.
    const int32_t count = Store.Count();
    if ((count > kClearAsksPast || ListBox1->Count() < count) &&
        !shell.AskTwoWays("Clear the list of " + std::to_string(count) + " entries? (Undo brings it back.)", "Yes", "No"))
        return;
    ShowList(List.Clear());
}

void Tform1::UndoKey() { ShowList(List.Undo()); }

void Tform1::RedoKey() { ShowList(List.Redo()); }

void Tform1::Button4Click() {
    const std::vector<int32_t> rows = RowsOffered();
    if (shell.AskSaveFileName("TXT|*.txt|All|*.*", saveFileName_)) List.SaveText(saveFileName_, rows);
}
