// The rows as the window shows them: by their texts or by their files' tags.
#include "tracklist/track_list.h"

namespace {

// The " [mm:ss]" an entry's text ends in; empty when it ends in none.
std::string DurationPart(const std::string& text) {
    const size_t open = text.rfind(" [");
    if (text.empty() || text.back() != ']' || open == std::string::npos) return std::string();
    return text.substr(open);
}

}  // namespace

ListView TrackList::ShowRowsBy(bool byTags, const std::string& format) {
    options_.rows = {byTags, format};
    rowFormat_ = ReadRowFormat(format);
    ListView view;
    view.rows = filter_.Rows(store_.Count());
    view.rowFormatNote = byTags ? rowFormat_.error : std::string();
    return view;
}

std::string TrackList::ShownRow(int row) const {
    const int32_t entry = EntryAt(row);
    if (entry < 0) return std::string();
    if (!options_.rows.byTags) return store_.Row(entry);
    static const TagTexts kNoTags;
    const TagTexts* tags = cache_.TagsOf(store_.Path(entry));
    std::string shown = RowByTags(rowFormat_, tags ? *tags : kNoTags, store_.Path(entry));
    shown += DurationPart(store_.Text(entry));
    if (store_.RowMarked(entry)) shown += PlayedMarker;
    return shown;
}
