#pragma once
#include <windows.h>

#include <string>

// The stand-in's log: one line per message or event, written through at once
// so that a test can read it while the stand-in runs.
class StandinLog {
public:
    ~StandinLog() { Close(); }
    // Starts a fresh log at the path; false when the file cannot be created.
    bool Open(const std::string& path);
    void Line(const std::string& text);
    void Close();
    const std::string& Path() const { return path_; }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::string path_;
};
