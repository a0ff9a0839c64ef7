/*
 * Stores tag texts by the rule that the first one that is not empty wins, tidying years and track
 * numbers on the way in. The const TagText alone maps a field to its string; storing, merging and
 * the completeness test all go through it.
 */
#include "tracklist/audio/tag_texts.h"

#include "platform/text_path.h"

namespace {

constexpr size_t kYearDigits = 4;

std::string TrimmedSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For " 3 " both searches find 1, so the length is 1 - 1 + 1.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string YearOfDate(const std::string& date) {
    // A date that does not open with four digits stays as written: "May 1994" is kept whole.
    if (date.size() < kYearDigits) return date;
    for (size_t i = 0; i < kYearDigits; ++i)
        if (!IsDigit(date[i])) return date;
    return date.substr(0, kYearDigits);
}

// With no "/" the find gives npos and the whole text is taken.
std::string TrackWithoutTotal(const std::string& track) { return TrimmedSpaces(track.substr(0, track.find('/'))); }

}  // namespace

const std::string& TagText(const TagTexts& tags, TagField field) {
    switch (field) {
        case TagField::Title: return tags.Title;
        case TagField::Artist: return tags.Artist;
        case TagField::Album: return tags.Album;
        case TagField::AlbumArtist: return tags.AlbumArtist;
        case TagField::Genre: return tags.Genre;
        case TagField::Year: return tags.Year;
        case TagField::Track: break;
    }
    return tags.Track;
}

std::string& TagText(TagTexts& tags, TagField field) {
    // The const cast away is the one added on this same line; the caller's object came in as
    // non-const.
    return const_cast<std::string&>(TagText(static_cast<const TagTexts&>(tags), field));
}

void TakeTag(TagTexts& tags, TagField field, std::string text) {
    std::string& kept = TagText(tags, field);
    if (!kept.empty()) return;
    if (field == TagField::Year) text = YearOfDate(TrimmedSpaces(text));
    if (field == TagField::Track) text = TrackWithoutTotal(text);
    // A text that comes out empty, such as the track "/12", leaves the field open for a later one.
    kept = std::move(text);
}

void FillEmptyTags(TagTexts& tags, const TagTexts& from) {
    for (const TagField field : kTagFields) TakeTag(tags, field, TagText(from, field));
}

bool HasEveryTag(const TagTexts& tags) {
    for (const TagField field : kTagFields)
        if (TagText(tags, field).empty()) return false;
    return true;
}
