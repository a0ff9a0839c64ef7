// "Search for MP3's": the path field's directory searched into the list.
#include "platform/text_path.h"
#include "tracklist/search.h"
#include "tracklist/text.h"
#include "ui/form.h"
#include "ui/opened_paths.h"

namespace {

// The longest the window goes without repainting or answering while a search
// walks, besides the time of the one directory being read.
constexpr uint32_t kAnswerEveryMs = 40;

// Shows the counts growing in Label1 and Label4 and keeps the window
// answering; Esc stops the search.
class ShownProgress : public SearchProgress {
public:
    explicit ShownProgress(Tform1& form) : form_(form), last_(form.clock.Milliseconds()) {}

    bool Continue(int32_t entries, int32_t dirsSearched) override {
        const uint32_t now = form_.clock.Milliseconds();
        if (now - last_ < kAnswerEveryMs) return true;
        last_ = now;
        form_.Label1->SetText(ListSummary(entries, form_.Store.TotalSeconds()));
        form_.Label4->SetText(std::to_string(dirsSearched));
        return !form_.pump.PumpAndAskStop();
    }

private:
    Tform1& form_;
    uint32_t last_;
};

}  // namespace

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

SearchOptions Tform1::OptionsFor(const std::string& path, bool addMp3) const {
    return {path, Edit2->Text(), CheckBox5->Checked(), CheckBox6->Checked(), addMp3, CheckBox11->Checked()};
}

SearchOutcome Tform1::SearchFolder(const std::string& path, bool addMp3) {
    ShownProgress progress(*this);
    return SearchMp3Files(Store, files, OptionsFor(path, addMp3), &progress);
}

void Tform1::Button1Click() {
    ListBox1->Clear();
    const SearchOutcome outcome = SearchFolder(Edit1->Text(), CheckBox10->Checked());
    Label4->SetText(DirsSearchedText(outcome));
    ShowFoundEntries(LeftOutMessage(outcome));
}

// Each folder is searched, each MP3 file added and each play list loaded as
// the buttons do, in the order given. The first of them that changes the list
// replaces it unless Add MP3 is checked; the others add to it. What was left
// out, by all of them, is told in one box.
void Tform1::OpenPaths(const std::vector<std::string>& paths, OpenedFrom from) {
    const OpenedPlan plan = PlanOpened(files, paths);
    std::string told;
    const auto tell = [&told](const std::string& message) {
        if (!message.empty()) told += (told.empty() ? "" : "\n\n") + message;
    };
    tell(MissingMessage(plan.missing));
    tell(OthersMessage(plan.others, from));
    if (plan.steps.empty()) {
        ReportLeftOut(told);
        return;
    }
    ListBox1->Clear();
    bool add = CheckBox10->Checked();
    SearchOutcome searched;
    bool anyFolder = false;
    SearchOutcome fileSteps;  // the MP3 files named one by one
    for (const OpenedStep& step : plan.steps) {
        if (step.kind == OpenedKind::Folder) {
            const SearchOutcome outcome = SearchFolder(step.path, add);
            anyFolder = true;
            searched.DirHead += outcome.DirHead;
            tell(LeftOutMessage(outcome));
            add = true;
            if (outcome.stopped) {
                searched.stopped = true;
                break;
            }
        } else if (step.kind == OpenedKind::Mp3File) {
            FoundItem item;
            if (!files.Lookup(step.path, item)) continue;
            Store.StartList(add);
            TakeFoundMp3(Store, files, OptionsFor("", true), DirectoryOf(step.path), item, fileSteps);
            add = true;
        } else {
            std::string message;
            if (AddPlaylistFile(step.path, add, message)) add = true;
            tell(message);
        }
    }
    tell(LeftOutMessage(fileSteps));
    if (anyFolder) Label4->SetText(DirsSearchedText(searched));
    ShowFoundEntries(told);
}
