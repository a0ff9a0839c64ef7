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

// The title and artist every encode is tagged with.
inline const char* const kTitle = "Tone Title";
inline const char* const kArtist = "Sin\xC3\xA9 Artist";

// One encode of a sine tone.
struct Encode {
    const char* file;     // the name it is written to; its extension picks the container
    int rate, bits;       // the tone's
    const char* encoder;  // sox or ffmpeg's options between the tone and the file
    bool tagged;          // the encoder writes the title and artist
};

// The tone of `seconds` at the encode's rate and bits, made once per kind.
inline std::string Tone(const TempDir& dir, const Encode& e, double seconds) {
    char name[64];
    std::snprintf(name, sizeof name, "tone-%d-%d-%g.wav", e.rate, e.bits, seconds);
    const std::string path = dir.At(name).string();
    if (!std::filesystem::exists(path))
        RunQuietly("sox -n -r " + std::to_string(e.rate) + " -b " + std::to_string(e.bits) + " -c 2 " + Quoted(path) +
                   " synth " + std::to_string(seconds) + " sine 440");
    return path;
}

// The encode of a tone of `seconds`, tagged with kTitle and kArtist, written to `out`.
inline bool MakeEncode(const TempDir& dir, const Encode& e, double seconds, const std::filesystem::path& out) {
    const std::string tone = Quoted(Tone(dir, e, seconds));
    const std::string encoder = e.encoder;
    if (encoder.rfind("sox ", 0) == 0)
        return RunQuietly("sox " + tone + encoder.substr(3) + " --comment 'TITLE=" + kTitle + "' --add-comment 'ARTIST=" +
                          kArtist + "' " + Quoted(out));
    return RunQuietly("ffmpeg -v error -y -i " + tone + " " + encoder + " -metadata 'title=" + kTitle +
                      "' -metadata 'artist=" + kArtist + "' " + Quoted(out));
}

// Skips the test when ffmpeg is not installed (bash scripts/setup.sh installs
// it, and CI runs the test); the other encoders come with it there.
#define SKIP_WITHOUT_ENCODERS()                                                                        \
    do {                                                                                               \
        for (const char* program : {"ffmpeg", "ffprobe", "sox", "lame"})                               \
            if (!encodes::HasProgram(program))                                                         \
                GTEST_SKIP() << program << " is not installed: bash scripts/setup.sh installs it";     \
    } while (false)

}  // namespace encodes
