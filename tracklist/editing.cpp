// "DEL" and "Clear playlist". Both leave the slots they vacate as they were,
// so a later appending search takes over the played marks found there.
#include <algorithm>

#include "ui/form.h"

void Tform1::Button9Click() {
    if (EntryCount == 0) return;
    const int k = ListBox1->ItemIndex();
    if (k >= 0 && k < EntryCount) {
        std::copy(Entries.begin() + k + 1, Entries.begin() + EntryCount, Entries.begin() + k);
        std::copy(Paths.begin() + k + 1, Paths.begin() + EntryCount, Paths.begin() + k);
        std::copy(Played.begin() + k + 1, Played.begin() + EntryCount, Played.begin() + k);
    }
    --EntryCount;
    ListBox1->Fill(Entries, EntryCount);
    ListBox1->SetItemIndex(k);
}

void Tform1::Button8Click() {
    Label1->SetText("0");
    Label4->SetText("0");
    EntryCount = 0;
    ListBox1->Clear();
}
