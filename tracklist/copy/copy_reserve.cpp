#include "tracklist/copy/copy_reserve.h"

#include <map>

#include "platform/text_path.h"
#include "platform/utf8.h"
#include "tracklist/copy/copy_fit.h"
#include "tracklist/copy/name_case.h"

namespace {

constexpr uint64_t kFolderEntryBytes = 32;
constexpr uint64_t kUnitsPerNameEntry = 13;

uint64_t NameEntriesBytes(const std::string& name) {
    const uint64_t units = Utf16Of(name).size();
    return kFolderEntryBytes * (1 + (units + kUnitsPerNameEntry - 1) / kUnitsPerNameEntry);
}

}  // namespace

uint64_t FolderEntriesSize(const std::vector<std::string>& paths, uint32_t clusterBytes) {
    std::map<std::string, uint64_t> folders;  // by the folder's folded path: its entries' bytes
    for (const std::string& path : paths) {
        const std::string folder = DirectoryOf(path);
        // Each folder on the way, the first time: its name in the one above, and its own two entries.
        for (size_t end = folder.find('\\'); end != std::string::npos; end = folder.find('\\', end + 1)) {
            const std::string above = DirectoryOf(folder.substr(0, end));
            const bool made = folders.emplace(FoldedName(folder.substr(0, end + 1)), 2 * kFolderEntryBytes).second;
            if (made) folders[FoldedName(above)] += NameEntriesBytes(folder.substr(above.size(), end - above.size()));
        }
        folders[FoldedName(folder)] += NameEntriesBytes(FileNameOf(path));
    }
    uint64_t size = 0;
    for (const auto& folder : folders) size += ClusteredSize(folder.second, clusterBytes);
    return size;
}
