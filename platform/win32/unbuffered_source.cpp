#include "platform/win32/unbuffered_source.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "platform/win32/file_io.h"

namespace {

// An unbuffered read starts at a whole sector, takes whole sectors and lands in
// memory aligned to them: a window of this size at a multiple of it, in pages
// of its own, suits every drive's sectors.
constexpr DWORD kUnbufferedWindow = 1 << 20;

class UnbufferedSource : public ByteSource {
public:
    UnbufferedSource(HANDLE file, uint64_t size)
        : file_(file), size_(size),
          window_(
              static_cast<char*>(VirtualAlloc(nullptr, kUnbufferedWindow, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))) {}
    ~UnbufferedSource() override {
        if (window_) VirtualFree(window_, 0, MEM_RELEASE);
    }
    UnbufferedSource(const UnbufferedSource&) = delete;
    UnbufferedSource& operator=(const UnbufferedSource&) = delete;

    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, void* out, size_t n) override {
        size_t done = 0;
        while (done < n && Holds(offset + done)) {
            const size_t at = static_cast<size_t>(offset + done - start_);
            const size_t count = std::min(n - done, length_ - at);
            std::memcpy(static_cast<char*>(out) + done, window_ + at, count);
            done += count;
        }
        return done;
    }

private:
    // True when the window holds the byte at the offset, read in when it did not.
    bool Holds(uint64_t offset) {
        if (offset >= start_ && offset - start_ < length_) return true;
        if (!window_ || offset >= size_) return false;
        start_ = offset / kUnbufferedWindow * kUnbufferedWindow;
        length_ = 0;
        LARGE_INTEGER at;
        at.QuadPart = static_cast<LONGLONG>(start_);
        DWORD got = 0;
        if (!SetFilePointerEx(file_.get(), at, nullptr, FILE_BEGIN) ||
            !ReadFile(file_.get(), window_, kUnbufferedWindow, &got, nullptr))
            return false;
        length_ = got;
        return offset - start_ < length_;
    }

    FileHandle file_;
    uint64_t size_;
    char* window_;
    uint64_t start_ = 0;
    size_t length_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> OpenUnbuffered(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_NO_BUFFERING | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<UnbufferedSource>(file, static_cast<uint64_t>(size.QuadPart));
}
