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
    std::vector<int32_t> rows = ListBox1->SelectedRows();
    ShowList(rows.size() > 1 ? List.Delete(std::move(rows)) : List.Delete(ListBox1->ItemIndex()));
}

void Tform1::RemoveDuplicatesClick() {
    FinishLoad();
    ShowList(List.RemoveDuplicates(ListBox1->ItemIndex()));
}

void Tform1::Button8Click() {
    FinishLoad();
    // Esc and the close box answer No.
    const std::string question = List.ClearQuestion();
    if (!question.empty() && !shell.AskTwoWays(question, "Yes", "No")) return;
    ShowList(List.Clear());
}

void Tform1::UndoKey() { ShowList(List.Undo()); }

void Tform1::RedoKey() { ShowList(List.Redo()); }

void Tform1::Button4Click() {
    const std::vector<int32_t> rows = RowsOffered();
    if (shell.AskSaveFileName("TXT|*.txt|All|*.*", saveFileName_)) List.SaveText(saveFileName_, rows);
}
