/*
 * Builds each copy's path below the target folder: the folders kept, then the file's name, with
 * its number in front if asked for. Each part is made safe first and the whole path is then set
 * apart from those already given out, so the comparison is between the names that will be used.
 * The paths keep the order of the found files, which the plan relies on to pair them.
 */
#include "tracklist/copy/copy_names.h"

#include <set>

#include "platform/text_path.h"
#include "tracklist/copy/name_case.h"
#include "tracklist/copy/safe_name.h"
#include "tracklist/playlist/playlist_paths.h"

namespace {

constexpr int kLeastNumberWidth = 2;
const char* const kAfterNumber = " - ";

// The file's folders below the kept one ("rock\live\"), each safe; empty for
// a file outside it.
std::string KeptFolders(const std::string& path, const std::string& keptBelow, bool& changed) {
    if (keptBelow.empty() || !LiesIn(path, keptBelow)) return std::string();
    // Counts on `keptBelow` ending in a backslash, as NamesFor sees to, so that the rest begins
    // with a folder's name.
    const std::string below = DirectoryOf(path).substr(keptBelow.size());
    std::string folders;
    for (size_t start = 0, end = 0; start < below.size(); start = end + 1) {
        end = below.find('\\', start);
        const std::string part = below.substr(start, end - start);
        // Skips the empty part between two backslashes in a row.
        if (part.empty()) continue;
        const std::string safe = SafeName(part);
        changed = changed || safe != part;
        folders += safe + '\\';
    }
    return folders;
}

std::string CopyName(const CopySource& file, const CopySources& sources, CopyNaming naming, bool& changed) {
    std::string wanted = FileNameOf(file.path);
    if (naming == CopyNaming::Number) {
        std::string number = std::to_string(file.row + 1);
        // The width comes from the whole list's count, not from the files found: row 6 of 300
        // becomes "007".
        PadZeros(static_cast<uint8_t>(NumberWidth(sources.listCount)), number);
        wanted = number + kAfterNumber + wanted;
    }
    const std::string safe = SafeName(wanted);
    // Measured against the name with its number, so numbering alone does not count as a change.
    changed = changed || safe != wanted;
    return safe;
}

// The path, or the first of "name (2).mp3", "name (3).mp3", ... that no
// earlier file took, in any letter case; taken then.
std::string ApartPath(const std::string& folders, const std::string& name, std::set<std::string>& taken,
                      int& keptApart) {
    // The folder is part of the key, so equal names in different folders do not clash.
    if (taken.insert(FoldedName(folders + name)).second) return folders + name;
    ++keptApart;
    const NameParts parts = PartsOf(name);
    for (int n = 2;; ++n) {
        const std::string path = folders + FittedName(parts.stem, " (" + std::to_string(n) + ")" + parts.extension);
        // Numbered names are entered too: after "a.mp3" and a second "a.mp3" stored as "a
        // (2).mp3", a file really called "a (2).mp3" has to move on in turn.
        if (taken.insert(FoldedName(path)).second) return path;
    }
}

}  // namespace

int NumberWidth(int32_t count) {
    const int digits = static_cast<int>(std::to_string(count).size());
    // 7 entries give 2 digits, 1200 give 4.
    return count > 0 && digits > kLeastNumberWidth ? digits : kLeastNumberWidth;
}

TargetNames NamesFor(const CopySources& sources, const CopyNames& choices) {
    std::string keptBelow = choices.keptBelow;
    // Empty has to stay empty, as that means no folders are kept.
    if (!keptBelow.empty()) AddBackslash(keptBelow);
    TargetNames names;
    std::set<std::string> taken;
    for (const CopySource& file : sources.found) {
        // One flag for folders and name, so a file changed in both is counted once.
        bool changed = false;
        const std::string folders = KeptFolders(file.path, keptBelow, changed);
        const std::string name = CopyName(file, sources, choices.naming, changed);
        names.paths.push_back(ApartPath(folders, name, taken, names.keptApart));
        if (changed) ++names.changed;
    }
    return names;
}
