// The list commands: sort, format, delete, clear, and the export as text.
#include "tracklist/editing.h"
#include "tracklist/file_text.h"
#include "tracklist/format.h"
#include "ui/form.h"

void Tform1::Button2Click() {
    SortEntries(Store, *Codes);
    ShowEntries();
}

void Tform1::Button3Click() {
    FormatEntries(Store, {CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(), CheckBox4->Checked(),
                          CheckBox7->Checked(), CheckBox8->Checked(), Edit3->Text()});
    ShowEntries();
}

void Tform1::Button9Click() {
    if (Store.EntryCount == 0) return;
    const int k = ListBox1->ItemIndex();
    DeleteEntry(Store, k);
    ShowEntries();
    ListBox1->SetItemIndex(k);
}

void Tform1::Button8Click() {
    Label1->SetText("0");
    Label4->SetText("0");
    ClearEntries(Store);
    ListBox1->Clear();
}

void Tform1::Button4Click() {
    if (!Desktop->AskSaveFileName("TXT|*.txt|All|*.*", saveFileName_)) return;
    std::vector<std::string> rows;
    for (int row = 0; row < ListBox1->Count(); ++row) rows.push_back(ListBox1->Item(row));
    Files->WriteContent(saveFileName_, FileBytesOf(TextFileBytes(rows), *Codes));
}
