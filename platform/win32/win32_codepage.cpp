#include "platform/win32/win32_codepage.h"

#include <windows.h>

#include "platform/utf8.h"
#include "platform/win32/wide_path.h"

namespace {

// Decodes bytes of the given code page; false when they are not valid there.
bool ToWide(UINT codePage, DWORD flags, const std::string& bytes, std::wstring& wide) {
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length == 0) return false;
    wide.assign(static_cast<size_t>(length), L'\0');
    return MultiByteToWideChar(codePage, flags, bytes.data(), size, &wide[0], length) == length;
}

}  // namespace

std::string Win32CodePage::AnsiToUtf8(const std::string& ansi) const {
    // Plain ASCII is the same in every ANSI code page and in UTF-8.
    if (!HasHighByte(ansi)) return ansi;
    std::wstring wide;
    if (ansi.empty() || !ToWide(CP_ACP, 0, ansi, wide)) return std::string();
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &utf8[0], length, nullptr, nullptr);
    return utf8;
}

bool Win32CodePage::Utf8ToAnsi(const std::string& utf8, std::string& ansi) const {
    ansi.clear();
    if (utf8.empty()) return true;
    std::wstring wide;
    // AnsiName never lets a character become a look-alike or the default character.
    return ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, wide) && AnsiName(wide, ansi);
}
