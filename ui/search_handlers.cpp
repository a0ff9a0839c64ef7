// "Search for MP3's" (the path field's directory searched into the list) and the paths
// dropped on the window or named on the command line.
#include "tracklist/opened_paths.h"
#include "tracklist/search.h"
#include "tracklist/text.h"
#include "ui/form.h"
#include "ui/shown_progress.h"

void Tform1::ShowEntries() { ListBox1->Fill(Store.ShowTexts(), Store.Count()); }

void Tform1::ReportLeftOut(const std::string& message) {
    if (!message.empty()) shell.ShowMessage(message);
}

void Tform1::ShowFoundEntries(const std::string& leftOut) {
    Label1->SetText(ListSummary(Store.Count(), Store.TotalSeconds()));
    if (Store.Count() > 0) {
        Button3->SetEnabled(true);
        Button4->SetEnabled(true);
        ShowEntries();
    }
    Store.SelectCurrent(Store.HasRow(0) ? 0 : -1);
    ListBox1->SetItemIndex(Store.Current());
    ReportLeftOut(leftOut);
}

SearchOptions Tform1::OptionsFor(const std::string& path, bool addMp3) {
    return {path,          Edit2->Text(),         CheckBox5->Checked(), CheckBox6->Checked(), addMp3,
            CheckBox11->Checked(), CheckBox12->Checked(), CacheUse()};
}

void Tform1::Button1Click() {
    ListBox1->Clear();
    ShownProgress progress(*this);
    const SearchOptions options = OptionsFor(Edit1->Text(), CheckBox10->Checked());
    const SearchOutcome outcome = SearchMp3Files(Store, files, options, &progress);
    Label4->SetText(DirsSearchedText(outcome));
    ShowFoundEntries(LeftOutMessage(outcome, options.allAudio));
}

void Tform1::OpenPaths(const std::vector<std::string>& paths, OpenedFrom from) {
    const OpenedPlan plan = PlanOpened(files, paths, CheckBox12->Checked());
    if (!plan.steps.empty()) ListBox1->Clear();  // its rows go before the list changes
    ShownProgress progress(*this);
    const OpenedOutcome outcome =
        TakeOpened(Store, files, codePage, plan, from, OptionsFor("", CheckBox10->Checked()), &progress);
    if (plan.steps.empty()) return ReportLeftOut(outcome.told);
    if (outcome.folders) Label4->SetText(DirsSearchedText(*outcome.folders));
    ShowFoundEntries(outcome.told);
}
