#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tracklist/playlist/moved_files.h"

// What a change to the list left out, and why: the text of the one box that
// says so (empty when nothing was), and the entries of a play list whose files
// were not found, which the window offers to look for instead of the box.
struct LeftOut {
    std::string message;
    std::vector<MissingEntry> missing;
};

// Adds a message to what was left out, after a blank line when there is one already.
void Tell(LeftOut& leftOut, const std::string& message);

// What the window shows after a change to the list. What the change leaves as
// it was is empty: the rows stay without `rows`, a label keeps its text
// without its line.
struct ListView {
    std::optional<int> rows;            // the list shown again: its first this many entries
    bool rowsAdded = false;  // with rows: only rows added behind those shown, which stay as they are
    std::optional<int> selected;        // the row selected and current; -1 for none
    std::vector<int32_t> selectedRows;  // besides: the rows selected again with it (an Undo of their DEL)
    std::optional<std::string> summary;       // the count and the total
    std::optional<std::string> dirsSearched;  // the directories searched
    // Beside the filter: "N of M [hh:mm:ss]" while it is on, the term it
    // cannot read when there is one, empty when it goes off.
    std::optional<std::string> filterNote;
    std::optional<std::string> rowFormatNote;  // why the rows' format cannot be read; empty when it can
    // The commands that need entries, enabled by a change that leaves entries;
    // no change disables them again.
    bool enablesFormat = false;    // "Format text"
    bool enablesSaveText = false;  // "Save to TXT"
    std::vector<std::string> errors;  // each in an error box, before the list is shown
    LeftOut leftOut;
};
