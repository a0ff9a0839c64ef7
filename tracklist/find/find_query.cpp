#include "tracklist/find/find_query.h"

#include <cstring>

#include "platform/text_path.h"
#include "tracklist/find/find_values.h"
#include "tracklist/find/find_words.h"
#include "tracklist/find/fold_text.h"

namespace {

struct FindFieldName {
    const char* name;
    FindField field;
};

const FindFieldName kFindFieldNames[] = {
    {"title", FindField::Title},
    {"artist", FindField::Artist},
    {"album", FindField::Album},
    {"albumartist", FindField::AlbumArtist},
    {"genre", FindField::Genre},
    {"folder", FindField::Folder},
    {"ext", FindField::Ext},
    {"year", FindField::Year},
};

// The length's comparisons, each before any it begins with.
struct FindComparison {
    const char* opening;
    bool below;      // the time must be below the value (else above it)
    bool inclusive;  // or equal to it
};

const FindComparison kFindComparisons[] = {
    {"len>=", false, true},
    {"len<=", true, true},
    {"len>", false, false},
    {"len<", true, false},
};

enum class TermRead { Term, Nothing, Unreadable };

// Whether the word begins with `opening`, in any letter case, before any quote.
bool OpensWith(const FindWord& word, const char* opening) {
    const size_t size = std::strlen(opening);
    return size <= word.quotedFrom && word.text.size() >= size &&
           SameNoCase(std::string_view(word.text).substr(0, size), opening);
}

void SetTimeRange(const FindComparison& comparison, uint64_t seconds, FindTerm& term) {
    if (!comparison.below) {
        term.low = comparison.inclusive ? seconds : seconds + 1;
    } else if (comparison.inclusive || seconds > 0) {
        term.high = comparison.inclusive ? seconds : seconds - 1;
    } else {  // below no time at all: a range that holds none
        term.low = 1;
        term.high = 0;
    }
}

// A length term ("len>3:00"), when the word opens with one of the comparisons.
bool ReadLengthTerm(const FindWord& word, FindTerm& term, TermRead& read) {
    for (const FindComparison& comparison : kFindComparisons) {
        if (!OpensWith(word, comparison.opening)) continue;
        const std::string value = word.text.substr(std::strlen(comparison.opening));
        uint64_t seconds = 0;
        read = value.empty() ? TermRead::Nothing : ReadFindTime(value, seconds) ? TermRead::Term : TermRead::Unreadable;
        term.field = FindField::Length;
        SetTimeRange(comparison, seconds, term);
        return true;
    }
    return false;
}

// The text after the name of the field the word opens with; the whole word, anywhere, without one.
std::string FieldValue(const FindWord& word, FindField& field) {
    for (const FindFieldName& named : kFindFieldNames) {
        const std::string opening = std::string(named.name) + ":";
        if (!OpensWith(word, opening.c_str())) continue;
        field = named.field;
        return word.text.substr(opening.size());
    }
    return word.text;
}

TermRead ReadTerm(const FindWord& word, FindTerm& term) {
    TermRead read = TermRead::Term;
    if (ReadLengthTerm(word, term, read)) return read;
    std::string value = FieldValue(word, term.field);
    if (term.field == FindField::Ext && !value.empty() && value[0] == '.') value.erase(0, 1);
    if (value.empty()) return TermRead::Nothing;
    if (term.field == FindField::Year)
        return ReadFindYears(value, term.low, term.high) ? TermRead::Term : TermRead::Unreadable;
    term.text = FoldForFind(value);
    return TermRead::Term;
}

}  // namespace

FindQuery ReadFindQuery(const std::string& typed) {
    FindQuery query;
    for (const FindWord& word : SplitFindWords(typed)) {
        FindTerm term;
        const TermRead read = ReadTerm(word, term);
        if (read == TermRead::Unreadable) {
            query.terms.clear();
            query.error = "Cannot read " + word.typed;
            return query;
        }
        if (read == TermRead::Term) query.terms.push_back(std::move(term));
    }
    return query;
}
