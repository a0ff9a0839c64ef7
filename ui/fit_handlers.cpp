// "Fit to length": the dialog over the window, and the list it made when applied.
#include "tracklist/text.h"
#include "ui/form.h"

void Tform1::Button12Click() {
    FitDialog dialog({Store, files, Randomizer, shell, codePage, clock, pump, CacheUse()},
                     {Edit2->Text(), CheckBox11->Checked(), &playlistFileName_, playlistChoices_});
    FitHost->Run(dialog);
    if (!dialog.Applied()) return;
    ShowEntries();
    ListBox1->SetItemIndex(Store.Current());
    Label1->SetText(ListSummary(Store.Count(), Store.TotalSeconds()));
}
