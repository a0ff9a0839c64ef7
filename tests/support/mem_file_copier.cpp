/*
 * Simulates copying inside a MemFileSystem with failures that a test sets. Copy only counts
 * through the source's size in chunks; the target is put in place once, whole at the end or as a
 * part when the copy stops early. The count of bytes written runs on from one copy to the next, so
 * a drive can fill up over several files.
 */
#include "tests/support/mem_file_copier.h"

#include <algorithm>

#include "platform/text_path.h"

namespace {

// "c:\music\" becomes "c:\music" and "c:\" becomes "c:", so a path without any backslash left is a
// drive root.
std::string WithoutEndSlash(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace

bool MemFileCopier::SpaceOf(const std::string&, DriveSpace& room) {
    if (spaceKnown) room = space;
    return spaceKnown;
}

bool MemFileCopier::MakeFolders(const std::string& folder) {
    if (unmakeable.count(folder)) return false;
    const std::string path = WithoutEndSlash(folder);
    if (path.find('\\') != std::string::npos) files_.AddDirectory(path);
    return true;
}

bool MemFileCopier::FolderThere(const std::string& path) {
    const std::string folder = WithoutEndSlash(DirectoryOf(path));
    FoundItem item;
    return folder.find('\\') == std::string::npos || (files_.Lookup(folder, item) && (item.Attributes & faDirectory));
}

CopyResult MemFileCopier::Copy(const std::string& from, const std::string& to, CopyProgress& progress) {
    // Noted before the checks, so attempts that fail at once are listed too.
    copies.push_back(from);
    FoundItem item;
    if (!files_.Lookup(from, item) || (item.Attributes & faDirectory)) return {CopyOutcome::Failed, "File not found"};
    if (!FolderThere(to)) return {CopyOutcome::Failed, "Path not found"};
    const std::string content = files_.Content(from);
    const auto unreadable = readErrorAfter.find(from);
    // An empty file skips the loop and is copied without a call to progress.
    for (uint64_t done = 0; done < item.Size;) {
        const uint64_t step = std::min(chunkBytes, item.Size - done);
        if (unreadable != readErrorAfter.end() && done + step > unreadable->second) {
            PutPart(to, content, std::max(done, unreadable->second));
            return {CopyOutcome::Failed, "Read error"};
        }
        // With fullAfter at 2,500,000 and 2,000,000 written, a first chunk of 1,000,000 leaves a
        // part of 500,000 bytes. Filling the drive exactly is no failure.
        if (written + step > fullAfter) {
            PutPart(to, content, done + (fullAfter - written));
            written = fullAfter;
            return {CopyOutcome::Failed, "Disk full"};
        }
        done += step;
        written += step;
        // Moved on before progress is told, so the callback sees the time this chunk took.
        if (clock) clock->now += msPerChunk;
        if (!progress.Copied(done, item.Size)) {
            // The part stays at the target. Cancelling at the last chunk leaves every byte there,
            // yet the outcome is Cancelled.
            PutPart(to, content, done);
            return {CopyOutcome::Cancelled, std::string()};
        }
    }
    PutWhole(from, to, content, item.Size);
    return {CopyOutcome::Copied, std::string()};
}

void MemFileCopier::PutPart(const std::string& to, const std::string& content, uint64_t n) {
    if (content.empty())
        files_.AddFile(to, n);
    else
        files_.AddFileWithContent(to, content.substr(0, static_cast<size_t>(n)));
}

void MemFileCopier::PutWhole(const std::string& from, const std::string& to, const std::string& content,
                             uint64_t size) {
    // Short wins when a source is in both sets. An empty file has no last byte to drop or change.
    if (shortCopies.count(from) && size > 0) return PutPart(to, content, size - 1);
    if (!changedCopies.count(from) || size == 0) return PutPart(to, content, size);
    // A source without stored content needs real zeros here, so that one byte can differ while the
    // size stays the same.
    std::string bytes = content.empty() ? std::string(static_cast<size_t>(size), '\0') : content;
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    files_.AddFileWithContent(to, bytes);
}

bool MemFileCopier::Remove(const std::string& path) {
    if (!files_.Exists(path)) return false;
    files_.Remove(path);
    return true;
}
