// "Search for MP3's": the path field's directory searched into the list.
#include "tracklist/search.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {

// The longest the window goes without repainting or answering while a search
// walks, besides the time of the one directory being read.
constexpr uint32_t kAnswerEveryMs = 40;

// Shows the counts growing in Label1 and Label4 and keeps the window
// answering; Esc stops the search.
class ShownProgress : public SearchProgress {
public:
    explicit ShownProgress(Tform1& form) : form_(form), last_(form.Time->Milliseconds()) {}

    bool Continue(int32_t entries, int32_t dirsSearched) override {
        const uint32_t now = form_.Time->Milliseconds();
        if (now - last_ < kAnswerEveryMs) return true;
        last_ = now;
        form_.Label1->SetText(ListSummary(entries, form_.Store.TotalSeconds));
        form_.Label4->SetText(std::to_string(dirsSearched));
        return !form_.Pump->PumpAndAskStop();
    }

private:
    Tform1& form_;
    uint32_t last_;
};

}  // namespace

void Tform1::ShowEntries() { ListBox1->Fill(Store.Rows(), Store.EntryCount); }

void Tform1::ReportLeftOut(const std::string& message) {
    if (!message.empty()) Desktop->ShowMessage(message);
}

void Tform1::ShowFoundEntries(const std::string& leftOut) {
    Label1->SetText(ListSummary(Store.EntryCount, Store.TotalSeconds));
    if (Store.EntryCount > 0) {
        Button3->SetEnabled(true);
        Button4->SetEnabled(true);
        ShowEntries();
    }
    ListBox1->SetItemIndex(0);
    Store.SelectCurrent(ListBox1->ItemIndex());
    ReportLeftOut(leftOut);
}

void Tform1::Button1Click() {
    ListBox1->Clear();
    ShownProgress progress(*this);
    const SearchOutcome outcome = SearchMp3Files(
        Store, *Files, {Edit1->Text(), Edit2->Text(), CheckBox5->Checked(), CheckBox6->Checked(), CheckBox10->Checked(),
         CheckBox11->Checked()},
        &progress);
    Label4->SetText(DirsSearchedText(outcome));
    ShowFoundEntries(LeftOutMessage(outcome));
}
