// The list commands: sort, format, delete, remove duplicates, clear, and the export as text.
#include "ui/form.h"

void Tform1::Button2Click() { ShowList(List.Sort()); }

void Tform1::Button3Click() { ShowList(List.Format()); }

void Tform1::Button9Click() { ShowList(List.Delete(ListBox1->ItemIndex())); }

void Tform1::Button13Click() { ShowList(List.RemoveDuplicates(ListBox1->ItemIndex())); }

void Tform1::Button8Click() { ShowList(List.Clear()); }

void Tform1::Button4Click() {
    if (shell.AskSaveFileName("TXT|*.txt|All|*.*", saveFileName_)) List.SaveText(saveFileName_);
}
