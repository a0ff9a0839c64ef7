// The list commands: sort, format, delete, remove duplicates, clear, and the export as text.
#include "tracklist/duplicates.h"
#include "tracklist/sort.h"
#include "tracklist/text_export.h"
#include "tracklist/file_text.h"
#include "tracklist/format.h"
#include "tracklist/text.h"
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

void Tform1::Button13Click() {
    const int selected = ListBox1->ItemIndex();
    const DuplicatesRemoved outcome = RemoveDuplicates(Store);
    if (outcome.removed > 0) {
        ShowEntries();
        const bool wasSelected = selected >= 0 && selected < static_cast<int>(outcome.placeOf.size());
        ListBox1->SetItemIndex(wasSelected ? outcome.placeOf[selected] : -1);
        Label1->SetText(ListSummary(Store.Count(), Store.TotalSeconds()));
    }
    shell.ShowMessage(DuplicatesMessage(outcome.removed));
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
