/*
 * Writes one buffer or a series of them through WriteFile, going on after a partial write and
 * stopping at the first failure.
 */
#include "platform/win32/file_io.h"

#include <algorithm>

DWORD WriteAll(HANDLE h, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        // Pieces of at most 1 MiB keep the count within a DWORD.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr)) return GetLastError();
        // Without this exit the loop would never end.
        if (written == 0) return ERROR_DISK_FULL;
        done += written;
    }
    return ERROR_SUCCESS;
}

DWORD WriteAll(HANDLE h, const FilePieces& pieces) {
    std::string_view piece;
    while (pieces(piece)) {
        const DWORD code = WriteAll(h, piece);
        if (code != ERROR_SUCCESS) return code;
    }
    return ERROR_SUCCESS;
}
