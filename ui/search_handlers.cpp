// "Search for MP3's": the path field's directory searched into the list.
#include "tracklist/search.h"
#include "tracklist/text.h"
#include "ui/form.h"

void Tform1::ShowEntries() { ListBox1->Fill(Store.Rows(), Store.EntryCount); }

void Tform1::ReportLeftOut(const std::string& message) {
    if (!message.empty()) Desktop->ShowMessage(message);
}

void Tform1::Button1Click() {
    ListBox1->Clear();
    const SearchOutcome outcome = SearchMp3Files(
        Store, *Files, {Edit1->Text(), Edit2->Text(), CheckBox5->Checked(), CheckBox6->Checked(), CheckBox10->Checked()});
    Label1->SetText(ListSummary(Store.EntryCount, Store.TotalSeconds));
    Label4->SetText(std::to_string(outcome.DirHead));
    if (Store.EntryCount > 0) {
        Button3->SetEnabled(true);
        Button4->SetEnabled(true);
        ShowEntries();
    }
    ListBox1->SetItemIndex(0);
    Store.SelectCurrent(ListBox1->ItemIndex());
    ReportLeftOut(LeftOutMessage(outcome));
}
