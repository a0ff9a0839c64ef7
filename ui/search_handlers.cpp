// "Search for MP3's" (the path field's directory searched into the list) and the paths
// dropped on the window or named on the command line.
#include "ui/form.h"
#include "ui/shown_progress.h"

void Tform1::Button1Click() {
    FinishLoad();
    ShownProgress progress(*this);
    ShowList(List.Search(Edit1->Text(), &progress));
}

void Tform1::OpenPaths(const std::vector<std::string>& paths, OpenedFrom from) {
    FinishLoad();
    ShownProgress progress(*this);
    ShowList(List.Open(paths, from, &progress));
}
