#include "platform/win32/win32_profile.h"

#include <windows.h>

#include <vector>

#include "platform/win32/file_io.h"
#include "platform/win32/wide_text.h"

namespace {

// Makes an empty file holding only the UTF-16 (little-endian) byte order mark,
// unless something bears the name already.
void MakeUnicodeFile(const std::wstring& file) {
    FileHandle made(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (made.get() != INVALID_HANDLE_VALUE) WriteAll(made.get(), "\xFF\xFE");
}

}  // namespace

std::string Win32Profile::Read(const std::string& file, const std::string& section, const std::string& key) {
    const std::wstring wideFile = Wide(file), wideSection = Wide(section), wideKey = Wide(key);
    std::vector<wchar_t> value(256);
    for (;;) {
        const DWORD n = GetPrivateProfileStringW(wideSection.c_str(), wideKey.c_str(), L"", value.data(),
                                                 static_cast<DWORD>(value.size()), wideFile.c_str());
        // A value that fills the buffer to its last character may have been cut short.
        if (n + 1 < value.size()) return Utf8(std::wstring(value.data(), n));
        value.resize(value.size() * 2);
    }
}

bool Win32Profile::Write(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& value) {
    const std::wstring wideFile = Wide(file);
    MakeUnicodeFile(wideFile);
    return WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(),
                                      wideFile.c_str()) != 0;
}
