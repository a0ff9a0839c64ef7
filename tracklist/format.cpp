// "Format text": the checked text operations applied to every display text.
#include "tracklist/format.h"

#include <algorithm>

#include "platform/str_to_int.h"
#include "ui/form.h"

namespace {

void ReplaceByte(std::string& text, char from, char to) { std::replace(text.begin(), text.end(), from, to); }

// The operations in the order they are applied, each with its check box.
struct FormatStep {
    CheckBox* Tform1::*box;
    void (*apply)(std::string&, int32_t);
};

const FormatStep kFormatSteps[] = {
    {&Tform1::CheckBox1, [](std::string& text, int32_t) { SpacesToUnderscores(text); }},
    {&Tform1::CheckBox2, [](std::string& text, int32_t) { BackslashesToSpaces(text); }},
    {&Tform1::CheckBox3, [](std::string& text, int32_t) { UnderscoresToSpaces(text); }},
    {&Tform1::CheckBox4, [](std::string& text, int32_t) { CutExtension(text); }},
    {&Tform1::CheckBox7, CutFirst},
    {&Tform1::CheckBox8, CutBeforeLast},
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

void Tform1::Button3Click() {
    // The count is read before any text changes, so a bad count changes nothing.
    const bool cutting = CheckBox7->Checked() || CheckBox8->Checked();
    const int32_t n = (cutting && EntryCount > 0) ? StrToInt(Edit3->Text()) : 0;
    for (const FormatStep& step : kFormatSteps) {
        if (!(this->*step.box)->Checked()) continue;
        for (int32_t i = 0; i < EntryCount; ++i) step.apply(Entries[i], n);
    }
    ListBox1->Fill(Entries, EntryCount);
}
