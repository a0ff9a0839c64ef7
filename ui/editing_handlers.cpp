// The list commands: sort, format, delete, clear, and the export as text.
#include "tracklist/editing.h"
#include "tracklist/file_text.h"
#include "tracklist/format.h"
#include "ui/form.h"

void Tform1::Button2Click() {
    SortEntries(Store, codePage);
    ShowEntries();
}

void Tform1::Button3Click() {
    FormatEntries(Store, {CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(), CheckBox4->Checked(),
                          CheckBox7->Checked(), CheckBox8->Checked(), Edit3->Text()});
    ShowEntries();
}

void Tform1::Button9Click() {
    if (Store.Count() == 0) return;
    const int k = ListBox1->ItemIndex();
    Store.Remove(k);
    ShowEntries();
    ListBox1->SetItemIndex(k);
}

void Tform1::Button8Click() {
    Label1->SetText("0");
    Label4->SetText("0");
    Store.Clear();
    ListBox1->Clear();
}

void Tform1::Button4Click() {
    if (!shell.AskSaveFileName("TXT|*.txt|All|*.*", saveFileName_)) return;
    files.WriteContent(saveFileName_, FileBytesOf(TextFileBytes(Store.Rows()), codePage));
}
