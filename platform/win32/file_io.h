#pragma once
#include <windows.h>

#include <string_view>

#include "platform/filesystem.h"

// Owns a handle and gives it back with Release when it goes.
template <BOOL(WINAPI* Release)(HANDLE)>
class OwnedHandle {
public:
    explicit OwnedHandle(HANDLE h) : h_(h) {}
    ~OwnedHandle() {
        if (h_ != INVALID_HANDLE_VALUE) Release(h_);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    HANDLE get() const { return h_; }
    // Gives the handle back now; false when that failed.
    bool Close() {
        const bool ok = Release(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

using FindHandle = OwnedHandle<FindClose>;  // from FindFirstFileW
using FileHandle = OwnedHandle<CloseHandle>;  // from CreateFileW

// Writes every byte; returns the error code of the first failure, 0 when all
// went well. A write that takes nothing counts as a full disk.
DWORD WriteAll(HANDLE h, std::string_view bytes);
// The same for every piece in turn.
DWORD WriteAll(HANDLE h, const FilePieces& pieces);
