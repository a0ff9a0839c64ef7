/*
 * Keeps a tree of directories and files in memory and serves lookups, enumerations, reads and
 * writes from it. Each file or directory is an item in its parent's list, each directory also has
 * a list of its own in dirs_, and the bytes of files stand apart in contents_. All three are found
 * through Key, so spellings that differ in case or in end backslashes meet. Adding an item makes
 * the directories above it.
 */
#include "tests/support/mem_filesystem.h"

#include <algorithm>
#include <cstring>

#include "platform/run_error.h"
#include "platform/text_path.h"

namespace {

std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // "c:\music\a.mp3" gives "c:\music" and "a.mp3"; "c:" gives an empty directory and "c:".
    const auto at = path.rfind('\\');
    if (at == std::string::npos) return {"", path};
    return {path.substr(0, at), path.substr(at + 1)};
}

// Wildcard match as the system does it: "*" any run, "?" one character,
// no regard to case; "*.*" matches every name.
bool Matches(const std::string& pattern, const std::string& name) {
    // Taken apart from the general match, where "*.*" would demand a dot and miss a name such as
    // "readme".
    if (pattern == "*.*" || pattern == "*") return true;
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || DowncaseChar(pattern[p]) == DowncaseChar(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches an empty run; its place and the start of that run are kept
            // for a retry.
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            // On a mismatch the last star takes one character more and the pattern resumes after
            // it. For "*ab" on "aab", the second "a" fails against "b", so the star takes the
            // first "a" and the rest matches.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over, such as a "?" with no character to take, means no match.
    return p == pattern.size();
}

// A file's bytes: its content, or zeros up to its size when it was added without.
class MemSource : public ByteSource {
public:
    // The source owns a copy of the content, so later writes to the file do not show in it. The
    // counter is a reference and must outlive the source.
    MemSource(std::string content, uint64_t size, uint64_t& bytesRead)
        : content_(std::move(content)), size_(size), bytesRead_(bytesRead) {}
    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, void* out, size_t n) override {
        if (offset >= size_) return 0;
        // With a size of 10, a read of 4 bytes at offset 8 gives 2.
        const size_t count = static_cast<size_t>(std::min<uint64_t>(n, size_ - offset));
        // Zeros go in first and the content over them, so bytes past the content but within the
        // size read as zero.
        std::memset(out, 0, count);
        if (offset < content_.size())
            content_.copy(static_cast<char*>(out), count, static_cast<size_t>(offset));
        bytesRead_ += count;
        return count;
    }

private:
    std::string content_;
    uint64_t size_;
    uint64_t& bytesRead_;
};

// Expects a path that went through Key, which turns "C:\" into "c:".
bool IsRoot(const std::string& key) { return key.size() == 2 && key[1] == ':'; }

// Every piece, in order.
std::string PiecesJoined(const FilePieces& pieces) {
    std::string bytes;
    std::string_view piece;
    while (pieces(piece)) bytes += piece;
    return bytes;
}

}  // namespace

// Serves for whole paths and for single names alike: "C:\Music\" becomes "c:\music".
std::string MemFileSystem::Key(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    std::transform(path.begin(), path.end(), path.begin(), DowncaseChar);
    return path;
}

void MemFileSystem::EnsureDir(std::string dir) {
    while (!dir.empty() && dir.back() == '\\') dir.pop_back();
    const std::string key = Key(dir);
    if (dirs_.count(key)) return;
    auto& d = dirs_[key];
    // A drive root gets no "." or ".." and no item in a parent.
    if (IsRoot(key)) return;
    d.Put({".", faDirectory, 0});
    d.Put({"..", faDirectory, 0});
    const auto [parent, name] = SplitPath(dir);
    if (parent.empty()) return;
    EnsureDir(parent);
    // An item that is already there is kept, since a plain one would lose the attributes
    // AddDirectory gave it.
    if (!Find(dir)) dirs_[Key(parent)].Put({name, faDirectory, 0});
}

void MemFileSystem::AddItem(const std::string& dir, const FoundItem& item) {
    EnsureDir(dir);
    dirs_[Key(dir)].Put(item);
}

void MemFileSystem::Dir::Put(const FoundItem& item) {
    // An item whose name is already known is replaced where it stands, so the order of enumeration
    // stays that of first adding.
    const auto [at, added] = index.emplace(Key(item.Name), items.size());
    if (added)
        items.push_back(item);
    else
        items[at->second] = item;
}

void MemFileSystem::AddDirectory(const std::string& path, uint32_t attributes) {
    const auto [dir, name] = SplitPath(path);
    // The item goes in before EnsureDir, which then finds it and leaves its attributes alone.
    AddItem(dir, {name, attributes | faDirectory, 0});
    EnsureDir(path);
}

void MemFileSystem::AddFile(const std::string& path, uint64_t size, uint32_t attributes) {
    const auto [dir, name] = SplitPath(path);
    // The stamp grows with each file added, so a file written again is newer than all before it.
    AddItem(dir, {name, attributes, size, false, ++writeClock_});
}

void MemFileSystem::AddFileWithContent(const std::string& path, const std::string& content) {
    AddFile(path, content.size());
    contents_[Key(path)] = content;
}

void MemFileSystem::Remove(const std::string& path) {
    const auto [dir, name] = SplitPath(path);
    auto it = dirs_.find(Key(dir));
    if (it == dirs_.end()) return;
    auto& d = it->second;
    const std::string key = Key(name);
    const auto named = [&](const FoundItem& i) { return Key(i.Name) == key; };
    d.items.erase(std::remove_if(d.items.begin(), d.items.end(), named), d.items.end());
    // Erasing shifts the items behind the gap, so the positions in the index are built anew.
    d.index.clear();
    for (size_t i = 0; i < d.items.size(); ++i) d.index[Key(d.items[i].Name)] = i;
    contents_.erase(Key(path));
}

// The pointer leads into the directory's item list, so adding to or removing from that directory
// can invalidate it.
FoundItem* MemFileSystem::Find(const std::string& path) {
    const auto [dir, name] = SplitPath(path);
    auto it = dirs_.find(Key(dir));
    if (it == dirs_.end()) return nullptr;
    const auto at = it->second.index.find(Key(name));
    return at == it->second.index.end() ? nullptr : &it->second.items[at->second];
}

const FoundItem* MemFileSystem::Find(const std::string& path) const {
    // The cast is sound because the other Find changes nothing.
    return const_cast<MemFileSystem*>(this)->Find(path);
}

bool MemFileSystem::Exists(const std::string& path) const { return Find(path) != nullptr; }

// Gives an empty string both for a missing file and for one added by size alone.
std::string MemFileSystem::Content(const std::string& path) const {
    auto it = contents_.find(Key(path));
    return it == contents_.end() ? std::string() : it->second;
}

bool MemFileSystem::Enumerate(const std::string& pattern, uint32_t mask,
                              const std::function<void(const FoundItem&)>& visit) {
    ++enumerationsStarted;
    const auto [dir, namePattern] = SplitPath(UpToNul(pattern));
    auto it = dirs_.find(Key(dir));
    if (it == dirs_.end()) return false;
    // Matches are copied before the first visit, so a visitor may add or remove files without
    // upsetting the loop.
    std::vector<FoundItem> matched;
    for (const auto& item : it->second.items)
        if (Matches(namePattern, item.Name) && PassesMask(item.Attributes, mask)) matched.push_back(item);
    // No match counts as failure, just as a missing directory does.
    if (matched.empty()) return false;
    for (const auto& item : matched) visit(item);
    return true;
}

bool MemFileSystem::Lookup(const std::string& passed, FoundItem& item) {
    ++lookupsMade;
    const std::string path = UpToNul(passed);
    const FoundItem* found = Find(path);
    if (!found) return false;
    item = *found;
    // The name comes back as the caller spelt it, not as it was stored. On failure the item is
    // left untouched.
    item.Name = SplitPath(path).second;
    return true;
}

std::string MemFileSystem::ReadContent(const std::string& passed) {
    const std::string path = UpToNul(passed);
    const FoundItem* item = Find(path);
    if (!item) throw RunError("File not found");
    if (item->Attributes & faDirectory) throw RunError("File access denied");
    return Content(path);
}

std::unique_ptr<ByteSource> MemFileSystem::OpenSource(const std::string& passed) {
    const std::string path = UpToNul(passed);
    const FoundItem* item = Find(path);
    if (!item || (item->Attributes & faDirectory)) return nullptr;
    ++sourcesOpened;
    // The size comes from the item, not the content, so a file added by size alone still has its
    // full length.
    return std::make_unique<MemSource>(Content(path), item->Size, bytesRead);
}

// A path with no item yet passes the first test, so new files can be made. Only the file's own
// directory is looked up among the read-only ones, not those further up.
bool MemFileSystem::Writable(const std::string& path) const {
    const FoundItem* item = Find(path);
    if (item && (item->Attributes & faReadOnly)) return false;
    const std::string dir = Key(SplitPath(path).first);
    return std::find(readOnlyDirs_.begin(), readOnlyDirs_.end(), dir) == readOnlyDirs_.end();
}

void MemFileSystem::ReplacePieces(const std::string& passed, const FilePieces& pieces) {
    const std::string path = UpToNul(passed);
    if (!Writable(path)) throw RunError("File access denied");
    // All pieces are joined before the file changes, so an exception from the pieces leaves the
    // old content. A refused write asks for no piece at all.
    AddFileWithContent(path, PiecesJoined(pieces));
}

void MemFileSystem::WritePieces(const std::string& passed, const FilePieces& pieces) {
    const std::string path = UpToNul(passed);
    // Differs from ReplacePieces only in the error, which names the path.
    if (!Writable(path)) throw RunError(RunText("Cannot create file %s", path));
    AddFileWithContent(path, PiecesJoined(pieces));
}

void MemFileSystem::ChangeDirectory(const std::string& path) {
    // The path needs a list in dirs_, which roots have as well. It is kept as the caller spelt it.
    if (!dirs_.count(Key(path))) throw RunError("Path not found");
    currentDirectory = path;
}

std::string MemFileSystem::DriveLetters() {
    std::string letters;
    for (const auto& entry : dirs_) {
        const char letter = entry.first.empty() ? '\0' : entry.first[0];
        // Keys are in lower case, so a to z is enough. "c:" and "c:\music" together give one "c".
        if (letter >= 'a' && letter <= 'z' && letters.find(letter) == std::string::npos) letters += letter;
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}
