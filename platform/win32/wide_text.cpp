#include "platform/win32/wide_text.h"

#include "platform/utf8.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the wide calls take UTF-16");

std::wstring Wide(const std::string& utf8) {
    // Plain ASCII, most paths and rows, is the same units in UTF-16.
    if (!HasHighByte(utf8)) return std::wstring(utf8.begin(), utf8.end());
    const std::u16string utf16 = Utf16Of(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

bool Utf8Name(const std::wstring& wide, std::string& utf8) {
    return Utf8Of(std::u16string(wide.begin(), wide.end()), utf8);
}

std::string Utf8(const std::wstring& wide) { return Utf8Shown(std::u16string(wide.begin(), wide.end())); }
