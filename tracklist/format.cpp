// "Format text": the checked text operations applied to every display text.
#include "tracklist/format.h"

#include <algorithm>

#include "platform/str_to_int.h"

namespace {

void ReplaceByte(std::string& text, char from, char to) { std::replace(text.begin(), text.end(), from, to); }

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
    if (p != std::string::npos && p >= 2) text.erase(p - 2, 4);
}

void CutFirst(std::string& text, int32_t n) {
    if (n > 0) text.erase(0, static_cast<size_t>(n));
}

void CutBeforeLast(std::string& text, int32_t n) {
    const auto length = static_cast<int64_t>(text.size());
    if (n > 0 && n < length) text.erase(static_cast<size_t>(length - n - 1), static_cast<size_t>(n));
}

void FormatEntries(TrackStore& store, const FormatOptions& options) {
    // The count is read before any text changes, so a bad count changes nothing.
    const bool cutting = options.cutFirst || options.cutBeforeLast;
    const int32_t n = (cutting && store.EntryCount > 0) ? StrToInt(options.countText) : 0;
    for (const FormatStep& step : kFormatSteps) {
        if (!(options.*step.checked)) continue;
        for (int32_t i = 0; i < store.EntryCount; ++i) step.apply(store.Entries[i], n);
    }
}
