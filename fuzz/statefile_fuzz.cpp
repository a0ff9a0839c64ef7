// The state file's line reader and loader on any bytes. The loaded list only
// names files that exist, and what it saves loads back to the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tests/support/mem_codepage.h"
#include "tests/support/mem_filesystem.h"
#include "tracklist/carried_names.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/statefile/statefile_lines.h"
#include "tracklist/statefile/statefile_save.h"
#include "tracklist/statefile/statefile_load.h"

namespace {

// The reader on a heap block of exactly the bytes: a read past them is an overflow.
void ReadLines(const uint8_t* data, size_t size) {
    const std::vector<char> exact(data, data + size);
    TextLineReader reader(exact.data(), exact.size());
    size_t lines = 0;
    while (!reader.AtEnd()) {
        const std::string line = reader.ReadLine();
        FUZZ_CHECK(line.find_first_of("\r\x1a") == std::string::npos);
        FUZZ_CHECK(++lines <= size);
    }
}

MemFileSystem Tree() {
    MemFileSystem files;
    files.AddFile("c:\\m\\x.mp3", 16000);
    files.AddFile("c:\\m\\Song Two.MP3", 4000000);
    files.AddFile("c:\\m\\ctrl\x01.mp3", 0);
    files.AddDirectory("c:\\m\\album");
    return files;
}

// Loads the state file and saves it again; returns the saved bytes. One store
// serves every run, as one serves the program: a load overwrites every slot it uses.
std::string LoadAndSave(MemFileSystem& files) {
    static TrackStore store;
    const MemCodePage cp;
    StateOptions shown;
    shown.rateText = "128";
    const std::optional<LoadedState> loaded = LoadStateFile(store, files, cp, shown, false);
    FUZZ_CHECK(loaded.has_value());
    FUZZ_CHECK(store.Count() >= 0 && store.Count() <= MaxEntries);
    for (int i = 0; i < store.Count(); ++i) {
        FUZZ_CHECK(NamesOneFile(store.Path(i)));
        FUZZ_CHECK(PathExists(files, store.Path(i)));
    }
    store.SetCurrentIndex(loaded->position.value_or(0));
    SaveStateFile(store, files, cp, loaded->options);
    return files.Content(StateFilePath(files));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadLines(data, size);
    MemFileSystem files = Tree();
    files.AddFileWithContent(StateFilePath(files), std::string(reinterpret_cast<const char*>(data), size));
    const std::string saved = LoadAndSave(files);
    FUZZ_CHECK(LoadAndSave(files) == saved);
    return 0;
}
