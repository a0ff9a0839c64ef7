// "Fit to length": the dialog over the window, and the list it made when applied.
#include "ui/form.h"

void Tform1::FitToLengthClick() {
    FinishLoad();
    FitSession session({List, List.EntriesOf(RowsOffered()), files, Randomizer, clock});
    FitDialog dialog(session, shell, pump, playlistFileName_);
    FitHost->Run(dialog);
    playlistFileName_ = dialog.PlaylistFileName();
    if (dialog.Applied()) ShowList(*dialog.Applied());
}
