// The directory search over an in-memory tree with any names. The input is a
// list of items, each a byte (its kind and the directory it goes into, among
// those made so far) and its name up to the next byte 0xFF. Every MP3 file
// either enters the list or is counted as left out, and exactly the ones whose
// paths hold a control character are counted as such.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tests/support/mem_filesystem.h"
#include "tracklist/search.h"

namespace {

constexpr size_t kMostItems = 64;
constexpr char kRoot[] = "c:\\s";

bool HoldsControl(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32) return true;
    return false;
}

bool EndsInMp3(const std::string& name) {
    if (name.size() < 3) return false;
    std::string tail = name.substr(name.size() - 3);
    for (char& c : tail)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return tail == "MP3";
}

// A name the system could hold: no backslash, no NUL; the item's number in
// front keeps the names apart without regard to case.
std::string ItemName(size_t number, std::string name) {
    for (char& c : name)
        if (c == '\\' || c == '\0') c = '_';
    return std::to_string(100 + number) + name;
}

struct Tally {
    int listed = 0;
    int control = 0;
};

Tally BuildTree(MemFileSystem& files, const uint8_t* data, size_t size) {
    Tally expected;
    std::vector<std::string> dirs = {kRoot};
    files.AddDirectory(kRoot);
    size_t at = 0;
    for (size_t number = 0; at < size && number < kMostItems; ++number) {
        const uint8_t kind = data[at++];
        std::string name;
        while (at < size && data[at] != 0xFF) name += static_cast<char>(data[at++]);
        ++at;
        const std::string path = dirs[kind % dirs.size()] + "\\" + ItemName(number, name);
        if (kind & 0x80) {
            files.AddDirectory(path);
            dirs.push_back(path);
        } else {
            files.AddFile(path, name.size() * 1000);
            if (!EndsInMp3(path)) continue;
            ++(HoldsControl(path) ? expected.control : expected.listed);
        }
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    MemFileSystem files;
    const Tally expected = BuildTree(files, data + 1, size - 1);
    static TrackStore store;  // one for every run: a new search empties it and overwrites what it uses
    const SearchOptions options{kRoot, "128", (data[0] & 1) != 0, (data[0] & 2) != 0, false};
    const SearchOutcome outcome = SearchAudioFiles(store, files, options);
    FUZZ_CHECK(outcome.filesLeftOut == 0 && outcome.dirsLeftOut == 0);
    FUZZ_CHECK(outcome.controlNames == expected.control);
    FUZZ_CHECK(store.Count() == expected.listed);
    for (int i = 0; i < store.Count(); ++i) {
        FUZZ_CHECK(!HoldsControl(store.Path(i)));
        FUZZ_CHECK(files.Exists(store.Path(i)));
    }
    return 0;
}
