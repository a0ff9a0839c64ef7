#pragma once
// Real audio files for native tests, made at test time by Debian's encoders
// (sox, lame, ffmpeg) into a fresh directory, and ffprobe's reading of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace encodes {

inline bool HasProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool RunQuietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The first line a command prints.
inline std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char line[256];
        if (std::fgets(line, sizeof line, pipe)) out = line;
        pclose(pipe);
    }
    return out;
}

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The length ffprobe reads, in seconds; a negative number when it reads none.
inline double FfprobeSeconds(const std::filesystem::path& file) {
    double seconds = -1;
    if (std::sscanf(Output("ffprobe -v error -show_entries format=duration -of csv=p=0 " + Quoted(file)).c_str(),
                    "%lf", &seconds) != 1)
        return -1;
    return seconds;
}

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path At(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Skips the test when ffmpeg is not installed (bash scripts/setup.sh installs
// it, and CI runs the test); the other encoders come with it there.
#define SKIP_WITHOUT_ENCODERS()                                                                        \
    do {                                                                                               \
        for (const char* program : {"ffmpeg", "ffprobe", "sox", "lame"})                               \
            if (!encodes::HasProgram(program))                                                         \
                GTEST_SKIP() << program << " is not installed: bash scripts/setup.sh installs it";     \
    } while (false)

}  // namespace encodes
