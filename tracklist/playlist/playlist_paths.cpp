/*
 * Works on Windows paths as text alone, without asking the disk. RootLength splits off the part
 * that stays fixed and Parts breaks up the rest; from these, ResolveEntryPath makes a play list
 * entry absolute, and RelativeToFolder goes the other way for saving.
 */
#include "tracklist/playlist/playlist_paths.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/text_path.h"

namespace {

bool HasDrive(std::string_view path) { return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':'; }

bool IsUnc(std::string_view path) { return path.size() >= 2 && path[0] == '\\' && path[1] == '\\'; }

// Length of the part that ".." never climbs out of: "c:\", "\\server\share\"
// or a single "\"; 0 for a relative path.
size_t RootLength(std::string_view path) {
    // "c:\x" gives 3 and "c:x" gives 2.
    if (HasDrive(path)) return path.size() > 2 && path[2] == '\\' ? 3 : 2;
    if (IsUnc(path)) {
        const size_t server = path.find('\\', 2);
        // The check for npos is needed because npos + 1 wraps to 0 and would search from the
        // start.
        const size_t share = server == std::string::npos ? server : path.find('\\', server + 1);
        // "\\server\share\x" gives 15; without a backslash after the share, the whole text is the
        // root.
        return share == std::string::npos ? path.size() : share + 1;
    }
    return !path.empty() && path[0] == '\\' ? 1 : 0;
}

// The folder's "c:" or "\\server\share", which a path starting with "\" is on.
std::string DriveOf(const std::string& folder) {
    const size_t root = RootLength(folder);
    // The root's last backslash is dropped because the entry joined to it brings its own.
    return root > 0 && folder[root - 1] == '\\' ? folder.substr(0, root - 1) : folder.substr(0, root);
}

// The folders and the name after the root, "." and ".." worked out.
std::vector<std::string_view> Parts(std::string_view rest) {
    // The views point into the caller's text, which has to outlive them.
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= rest.size();) {
        const size_t end = std::min(rest.find('\\', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        if (part == "..") {
            // With nothing left to remove, ".." is dropped: "a\..\..\b" gives "b".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

std::string Normalized(const std::string& path) {
    const size_t root = RootLength(path);
    const std::vector<std::string_view> parts = Parts(std::string_view(path).substr(root));
    std::string result = path.substr(0, root);
    // A drive without a backslash gets one, so "c:x" becomes "c:\x".
    if (root > 0 && result.back() != '\\') result += '\\';
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += '\\';
        result += parts[i];
    }
    return result;
}

}  // namespace

bool LiesIn(const std::string& path, const std::string& folder) {
    // The folder itself does not lie in itself. Without its final backslash, "c:\music" would also
    // take in "c:\music2\a.mp3".
    return !folder.empty() && path.size() > folder.size() &&
           SameNoCase(std::string_view(path).substr(0, folder.size()), folder);
}

std::string PathForPlaylist(const std::string& path, const std::string& folder) {
    return LiesIn(path, folder) ? path.substr(folder.size()) : path;
}

std::string RelativeToFolder(const std::string& path, const std::string& folder) {
    const size_t root = RootLength(folder);
    if (root == 0 || RootLength(path) != root || !SameNoCase(path.substr(0, root), folder.substr(0, root)))
        return path;
    const std::vector<std::string_view> from = Parts(std::string_view(folder).substr(root));
    const std::vector<std::string_view> to = Parts(std::string_view(path).substr(root));
    // The path's last part is the file name and is never counted as common. From "c:\a\b\" to
    // "c:\a\c\x.mp3" one folder is common, giving "..\c\x.mp3".
    size_t common = 0;
    while (common < from.size() && common + 1 < to.size() && SameNoCase(from[common], to[common])) ++common;
    std::string relative;
    for (size_t i = common; i < from.size(); ++i) relative += "..\\";
    for (size_t i = common; i < to.size(); ++i) relative += std::string(to[i]) + (i + 1 < to.size() ? "\\" : "");
    return relative;
}

std::string ResolveEntryPath(std::string entry, const std::string& folder) {
    std::replace(entry.begin(), entry.end(), '/', '\\');
    // Drives and shares are tested first, since a share also starts with a backslash; a single "\"
    // has length 1 and goes on to the next line.
    if (RootLength(entry) > 1) return Normalized(entry);
    if (!entry.empty() && entry[0] == '\\') return Normalized(DriveOf(folder) + entry);
    return Normalized(folder + entry);
}

bool IsResolvedPath(std::string_view path) {
    const size_t root = RootLength(path);
    if (path.find('/') != std::string_view::npos || (root > 0 && path[root - 1] != '\\')) return false;
    const std::string_view rest = path.substr(root);
    for (size_t start = 0; start < rest.size();) {
        const size_t end = std::min(rest.find('\\', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        // The last test finds a backslash at the very end, which Normalized would drop.
        if (part.empty() || part == "." || part == ".." || end + 1 == rest.size()) return false;
        start = end + 1;
    }
    return true;
}
