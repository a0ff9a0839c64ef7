// The filter above the list, and the rows shown by tags.
#include "ui/events.h"
#include "ui/form.h"

void Tform1::FilterEditChange() { ShowList(List.Filter(FilterEdit->Text(), ListBox1->ItemIndex())); }

void Tform1::FilterTimerTimer() { ShowList(List.ContinueFilter()); }

void Tform1::FilterEditKey(int key) {
    if (key == kEscapeKey) {
        // The handler is called directly, so the list is filtered by the empty text whether or not
        // SetText reports a change.
        FilterEdit->SetText("");
        FilterEditChange();
    }
    if (key != kEnterKey || ListBox1->Count() == 0) return;
    ListBox1->SetItemIndex(0);
    ShowPlayback(playback_.DoubleClick(0));
}

// Passes the format the list already holds, so switching the box leaves it as it was;
// RowFormatEditChange does the reverse.
void Tform1::RowsByTagsClick(bool checked) { ShowList(List.ShowRowsBy(checked, List.Options().rows.format)); }

void Tform1::RowFormatEditChange() { ShowList(List.ShowRowsBy(List.Options().rows.byTags, RowFormatEdit->Text())); }
