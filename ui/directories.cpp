/*
 * Reads directories and drives from the file system and turns them, and path text, into lower-case
 * names. The two directory queries share one filtered enumeration and differ only in whether they
 * go on after the first hit. Every call asks the file system afresh; nothing is kept between
 * calls.
 */
#include "ui/directories.h"

#include "platform/text_path.h"

namespace {

// A directory whose name has no UTF-8 form cannot be reached by a path and does not show.
bool Reachable(const FoundItem& item) { return !item.NoUtf8Form && item.Name != "." && item.Name != ".."; }

// Visits the directories inside dir until visit returns false.
template <class Visit>
void EachSubDirectory(FileSystem& files, const std::string& dir, Visit visit) {
    // The enumeration callback returns nothing, so a false from visit cannot end it; the flag just
    // makes the remaining items pass unvisited.
    bool more = true;
    files.Enumerate(JoinPath(dir, "*"), faAnyFile, [&](const FoundItem& item) {
        if (more && (item.Attributes & faDirectory) && Reachable(item)) more = visit(item.Name);
    });
}

}  // namespace

std::vector<std::string> SubDirectories(FileSystem& files, const std::string& dir) {
    std::vector<std::string> names;
    EachSubDirectory(files, dir, [&](const std::string& name) {
        names.push_back(LowerCase(name));
        return true;
    });
    return names;
}

bool HasSubDirectories(FileSystem& files, const std::string& dir) {
    bool found = false;
    // The assignment yields true and its negation false, so the first directory ends the visits.
    EachSubDirectory(files, dir, [&](const std::string&) { return !(found = true); });
    return found;
}

std::vector<std::string> PathSteps(const std::string& path) {
    // The first three characters are taken as the root. "C:\Music\\Rock" gives "c:\", "music",
    // "rock": the empty name between doubled backslashes is dropped.
    std::vector<std::string> steps{LowerCase(path.substr(0, 3))};
    for (size_t start = 3; start < path.size();) {
        const size_t end = path.find('\\', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!name.empty()) steps.push_back(LowerCase(name));
        start = end == std::string::npos ? path.size() : end + 1;
    }
    return steps;
}

DriveRows DriveBoxRows(FileSystem& files) {
    DriveRows drives;
    const std::string current = LowerCase(files.CurrentDirectory());
    for (const char letter : files.DriveLetters()) {
        // Taken before the push, the size is the index this letter's row is about to get.
        if (!current.empty() && current[0] == letter) drives.current = static_cast<int>(drives.rows.size());
        drives.rows.push_back(std::string{letter, ':'});
    }
    return drives;
}
