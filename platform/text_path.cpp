/*
 * Handles text byte by byte with ASCII rules of its own, so the locale has no say in the results.
 * Case-blind comparison and hashing both rest on the single-character folds, and the path helpers
 * look for a separator from the end and cut just after it.
 */
#include "platform/text_path.h"

namespace {

template <class Text>
Text DirectoryPart(const Text& path) {
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, which makes the result empty.
    return path.substr(0, path.rfind(typename Text::value_type('\\')) + 1);
}

}  // namespace

std::string TwoDigits(int64_t n) {
    std::string s = std::to_string(n);
    // Length decides, not value: 7 gives "07", while -5 and 123 stay as they are.
    if (s.size() == 1) s.insert(s.begin(), '0');
    return s;
}

void PadZeros(uint8_t width, std::string& text) {
    // The test also keeps the unsigned difference from wrapping when text is already longer.
    if (text.size() < width) text.insert(0, width - text.size(), '0');
}

bool ReadDigits(std::string_view text, size_t most, uint64_t& value) {
    if (text.empty() || text.size() > most) return false;
    uint64_t number = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
        const uint64_t next = number * 10 + static_cast<uint64_t>(c - '0');
        // A wrapped result no longer divides back to number: 18446744073709551616 wraps to 0, and
        // 0 / 10 differs from 1844674407370955161.
        if (next / 10 != number) return false;  // past 64 bits
        number = next;
    }
    value = number;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char UpcaseChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

char DowncaseChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string text) {
    for (char& c : text) c = DowncaseChar(c);
    return text;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpcaseChar(a[i]) != UpcaseChar(b[i])) return false;
    return true;
}

size_t NoCaseHash::operator()(std::string_view text) const {
    // FNV-1a over the lower-cased bytes.
    uint64_t hash = 14695981039346656037ull;
    // Folding before mixing gives texts that SameNoCase calls equal the same hash, as a hashed
    // container needs. Lower-casing here and upper-casing there agree, since both merge the same
    // 26 pairs.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(DowncaseChar(c))) * 1099511628211ull;
    return static_cast<size_t>(hash);
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    // The size test comes first so that the subtraction cannot wrap.
    return text.size() >= end.size() && SameNoCase(text.substr(text.size() - end.size()), end);
}

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

std::string DirectoryOf(const std::string& path) { return DirectoryPart(path); }

std::wstring DirectoryOf(const std::wstring& path) { return DirectoryPart(path); }

std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

std::string ExeDirectory(const std::string& path) {
    if (path.size() < 2) return "\\";
    // The search starts at the last character but one, which skips a final backslash: "C:\app\"
    // and "C:\app" both give "C:\".
    const auto at = path.rfind('\\', path.size() - 2);
    if (at == std::string::npos) return "\\";
    return path.substr(0, at + 1);
}

void UpcaseDirectory(std::string& text) {
    const auto last = text.rfind('\\');
    if (last == std::string::npos) return;
    for (size_t i = 0; i <= last; ++i) text[i] = UpcaseChar(text[i]);
}

void StripDirectory(std::string& text) {
    const auto last = text.rfind('\\');
    if (last != std::string::npos) text.erase(0, last + 1);
}

void AddBackslash(std::string& text) {
    // An empty text becomes a lone backslash, so JoinPath with an empty dir gives "\name".
    if (text.empty() || text.back() != '\\') text += '\\';
}

std::string JoinPath(std::string dir, const std::string& name) {
    AddBackslash(dir);
    return dir + name;
}

std::string SharedFolder(const std::string& folder, const std::string& path) {
    const std::string dir = DirectoryOf(path);
    size_t same = 0;
    while (same < folder.size() && same < dir.size() && DowncaseChar(folder[same]) == DowncaseChar(dir[same])) ++same;
    // The common run may end inside a name, so it is cut back to its last backslash:
    // "C:\data\one\" and "c:\data\only\a.txt" agree up to "C:\data\on", which gives "C:\data\".
    return DirectoryOf(folder.substr(0, same));
}
