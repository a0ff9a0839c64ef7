// "Fit to length": the dialog over the window, and the list it made when applied.
#include "ui/form.h"

void Tform1::Button12Click() {
    FitDialog dialog({Store, List.EntriesOf(RowsOffered()), files, Randomizer, shell, codePage, clock, pump, List.CacheUse()},
                     {List.Options.rateText, List.Options.exactTimes, &playlistFileName_, List.Options.playlist});
    FitHost->Run(dialog);
    if (dialog.Applied()) ShowList(List.Fit(dialog.AppliedOrder()));
}
