// The directory search: a breadth-first walk from the path field that collects
// every MP3 file into the track list.
#include "platform/run_error.h"
#include "tracklist/estimate.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {

// The options a search reads. Nothing can change them while a search runs (it
// takes no other event), so they are read once rather than once per file.
struct SearchOptions {
    std::string rateText;
    bool addSub;
    bool upcaseDir;
};

}  // namespace

static void AddFoundFile(Tform1& f, const SearchOptions& o, const std::string& dir, const FoundItem& item,
                         int& leftOut) {
    if (f.EntryCount >= MaxEntries) {
        ++leftOut;
        return;
    }
    const int i = f.EntryCount;
    const uint64_t d = EstimateRounded(item.Size, o.rateText);
    f.TotalSeconds += d;
    // Built in place so that a slot reuses its storage from an earlier list.
    std::string& entry = f.Entries[i];
    entry.clear();
    if (o.addSub) entry += dir;
    entry += item.Name;
    AppendDuration(entry, d);
    if (o.addSub && o.upcaseDir) UpcaseDirectory(entry);
    f.Paths[i].assign(dir).append(item.Name);
    ++f.EntryCount;
}

void Tform1::SearchMp3Files() {
    ListBox1->Clear();
    if (!CheckBox10->Checked()) {
        EntryCount = 0;
        ClearPlayedMarks();
        TotalSeconds = 0;
    }
    filesLeftOut_ = 0;
    dirsLeftOut_ = 0;
    const SearchOptions options{Edit2->Text(), CheckBox5->Checked(), CheckBox6->Checked()};
    DirQueue[0] = Edit1->Text();
    DirTail = 1;
    DirHead = 0;
    // An empty path field names no directory: nothing is searched.
    const bool walk = !DirQueue[0].empty();
    while (walk) {
        AddBackslash(DirQueue[DirHead]);
        const std::string dir = DirQueue[DirHead];
        Files->Enumerate(dir + "*.*", faAnyFile, [&](const FoundItem& item) {
            const bool isDir = (item.Attributes & faDirectory) != 0;
            if (isDir && item.Name != "." && item.Name != "..") {
                if (DirTail < MaxEntries)
                    DirQueue[DirTail++] = dir + item.Name;
                else
                    ++dirsLeftOut_;
            } else if (!isDir && !(item.Attributes & faVolumeID) && IsMp3Name(item.Name)) {
                AddFoundFile(*this, options, dir, item, filesLeftOut_);
            }
        });
        if (DirHead >= DirTail - 1) break;
        ++DirHead;
    }
    Label1->SetText(ListSummary(EntryCount, TotalSeconds));
    Label4->SetText(std::to_string(DirHead));
    if (EntryCount > 0) {
        Button3->SetEnabled(true);
        Button4->SetEnabled(true);
        ListBox1->Fill(Entries, EntryCount);
    }
}

void Tform1::ReportLeftOut() {
    std::string text;
    if (filesLeftOut_ > 0)
        text += "The list is full: " + std::to_string(filesLeftOut_) + " MP3 files were left out. ";
    if (dirsLeftOut_ > 0)
        text += "Too many directories: " + std::to_string(dirsLeftOut_) + " directories were not searched. ";
    if (!text.empty()) Desktop->ShowMessage(text + "The list shows what fitted.");
}

void Tform1::Button1Click() {
    SearchMp3Files();
    ListBox1->SetItemIndex(0);
    CurrentIndex = ListBox1->ItemIndex();
    CurrentPath = CurrentIndex >= 0 ? Paths[CurrentIndex] : std::string();
    ReportLeftOut();
}
