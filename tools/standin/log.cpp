/*
 * Writes CRLF-ended lines to a file handle, one WriteFile call per line and no buffer of its own;
 * INVALID_HANDLE_VALUE stands for "closed", and lines given in that state are dropped.
 */
#include "tools/standin/log.h"

bool StandinLog::Open(const std::string& path) {
    Close();
    file_ = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return false;
    path_ = path;
    return true;
}

void StandinLog::Line(const std::string& text) {
    if (file_ == INVALID_HANDLE_VALUE) return;
    const std::string line = text + "\r\n";
    DWORD written = 0;
    WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void StandinLog::Close() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
}
