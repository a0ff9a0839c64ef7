// "Format text": the checked text operations applied to every display text.
#include "tracklist/format.h"

#include <algorithm>
#include <vector>

#include "platform/str_to_int.h"
#include "platform/utf8.h"

namespace {

// The replaced characters are ASCII, whose bytes never occur inside another character's UTF-8 form.
void ReplaceByte(std::string& text, char from, char to) { std::replace(text.begin(), text.end(), from, to); }

// Where each character of the text starts, and the text's end last: a
// character is one code point in UTF-8, or one byte that is no part of one.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    uint32_t codePoint = 0;
    for (size_t at = 0; at < text.size();) {
        starts.push_back(at);
        if (!NextCodePoint(text, at, codePoint)) ++at;
    }
    starts.push_back(text.size());
    return starts;
}

// Deletes the characters from first up to, not including, last.
void EraseCharacters(std::string& text, const std::vector<size_t>& starts, size_t first, size_t last) {
    text.erase(starts[first], starts[last] - starts[first]);
}

// The operations in the order they are applied, each with its check box.
struct FormatStep {
    bool FormatOptions::*checked;
    void (*apply)(std::string&, int32_t);
};

const FormatStep kFormatSteps[] = {
    {&FormatOptions::spacesToUnderscores, [](std::string& text, int32_t) { SpacesToUnderscores(text); }},
    {&FormatOptions::backslashesToSpaces, [](std::string& text, int32_t) { BackslashesToSpaces(text); }},
    {&FormatOptions::underscoresToSpaces, [](std::string& text, int32_t) { UnderscoresToSpaces(text); }},
    {&FormatOptions::cutExtension, [](std::string& text, int32_t) { CutExtension(text); }},
    {&FormatOptions::cutFirst, CutFirst},
    {&FormatOptions::cutBeforeLast, CutBeforeLast},
};

}  // namespace

void SpacesToUnderscores(std::string& text) { ReplaceByte(text, ' ', '_'); }

void BackslashesToSpaces(std::string& text) { ReplaceByte(text, '\\', ' '); }

void UnderscoresToSpaces(std::string& text) { ReplaceByte(text, '_', ' '); }

void CutExtension(std::string& text) {
    const auto p = text.rfind('p');
    if (p == std::string::npos) return;
    const std::vector<size_t> starts = CharacterStarts(text);
    const size_t at = static_cast<size_t>(std::lower_bound(starts.begin(), starts.end(), p) - starts.begin());
    const size_t characters = starts.size() - 1;
    if (at >= 2) EraseCharacters(text, starts, at - 2, std::min(at + 2, characters));
}

void CutFirst(std::string& text, int32_t n) {
    if (n <= 0) return;
    const std::vector<size_t> starts = CharacterStarts(text);
    EraseCharacters(text, starts, 0, std::min(static_cast<size_t>(n), starts.size() - 1));
}

void CutBeforeLast(std::string& text, int32_t n) {
    const std::vector<size_t> starts = CharacterStarts(text);
    const auto length = static_cast<int64_t>(starts.size() - 1);
    if (n > 0 && n < length)
        EraseCharacters(text, starts, static_cast<size_t>(length - n - 1), static_cast<size_t>(length - 1));
}

std::function<void(std::string&)> FormatEdit(const FormatOptions& options, bool anyText) {
    const bool cutting = options.cutFirst || options.cutBeforeLast;
    const int32_t n = (cutting && anyText) ? StrToInt(options.countText) : 0;
    std::vector<void (*)(std::string&, int32_t)> checked;
    for (const FormatStep& step : kFormatSteps)
        if (options.*step.checked) checked.push_back(step.apply);
    return [checked, n](std::string& text) {
        for (const auto apply : checked) apply(text, n);
    };
}

void FormatEntries(TrackStore& store, const FormatOptions& options) {
    store.EditTexts(FormatEdit(options, store.Count() > 0));
}
