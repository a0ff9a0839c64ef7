/*
 * Turns byte paths into wide paths for system calls, adding the prefix that lifts the MAX_PATH
 * limit, and offers the ways back. WidePath makes a path full before prefixing it, because Windows
 * takes a prefixed path literally and resolves no "..", "/" or relative part in it. DirectPath
 * spares short drive paths that work.
 */
#include "platform/win32/wide_path.h"

#include <windows.h>

#include "platform/text_path.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr const wchar_t* kDrivePrefix = L"\\\\?\\";
constexpr const wchar_t* kUncPrefix = L"\\\\?\\UNC\\";

// The full path as the system would make it of a path given without a prefix.
std::wstring FullPath(const std::wstring& path) {
    // This call counts the terminating NUL, while the second, when it succeeds, does not. A second
    // result of needed or more therefore means that the path grew in between.
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), needed, &full[0], nullptr);
    if (length == 0 || length >= needed) return path;
    full.resize(length);
    return full;
}

bool IsDrivePath(const std::wstring& path) { return path.size() >= 3 && path[1] == L':' && path[2] == L'\\'; }

// The third character tells a server name from the "\\?\" and "\\.\" forms, which WidePath passes
// on without a further prefix.
bool IsUncPath(const std::wstring& path) {
    return path.size() > 2 && path[0] == L'\\' && path[1] == L'\\' && path[2] != L'?' && path[2] != L'.';
}

}  // namespace

std::wstring WidePath(const std::string& path) {
    const std::string passed = UpToNul(path);
    if (passed.empty()) return std::wstring();
    const std::wstring full = FullPath(Wide(passed));
    if (IsDrivePath(full)) return kDrivePrefix + full;
    // The prefix takes the place of the two leading backslashes: "\\server\share" becomes
    // "\\?\UNC\server\share".
    if (IsUncPath(full)) return kUncPrefix + full.substr(2);
    return full;
}

std::wstring DirectPath(const std::string& path) {
    const bool driveFull = path.size() >= 3 && path[1] == ':' && path[2] == '\\';
    // UTF-8 takes at least as many bytes as UTF-16 units, and making it full never lengthens a drive path.
    if (!driveFull || path.size() >= MAX_PATH || path.find('\0') != std::string::npos) return WidePath(path);
    return Wide(path);
}

bool AnsiName(const std::wstring& wide, std::string& ansi) {
    ansi.clear();
    if (wide.empty()) return true;
    const int size = static_cast<int>(wide.size());
    // Without WC_NO_BEST_FIT_CHARS a character could quietly become a look-alike.
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length == 0) return false;
    ansi.assign(static_cast<size_t>(length), '\0');
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, &ansi[0], length, nullptr, &usedDefault);
    // The flag is set when some character has no form in the code page; such a name is refused,
    // not returned with a substitute.
    if (!usedDefault) return true;
    ansi.clear();
    return false;
}

std::wstring WithoutLongPrefix(const std::wstring& path) {
    // Tested first because this prefix begins with the drive prefix, which would otherwise match
    // and leave "UNC\server\share".
    if (path.rfind(kUncPrefix, 0) == 0) return L"\\\\" + path.substr(8);
    if (path.rfind(kDrivePrefix, 0) == 0) return path.substr(4);
    return path;
}
