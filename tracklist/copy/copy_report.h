#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a copy did, for its closing text.
struct CopyReport {
    int copied = 0;
    uint64_t bytes = 0;               // the files copied
    uint32_t ms = 0;                  // the whole copy's time
    int alreadyThere = 0;             // files of the same name and size at the target
    std::vector<std::string> kept;    // the names whose file of another size at the target was kept (Skip)
    std::vector<std::string> failed;  // "name (why)" of each file that failed
    int notCopied = 0;  // after a cancel or a stop: the files not reached, the one being copied among them
    bool cancelled = false;
    bool stopped = false;       // by a failure that was not skipped
    int missing = 0;            // the plan's files not found
    int noRoom = 0;             // and those that did not fit
    std::string playlistError;  // why the play list could not be written; empty when it was, or none was asked for
};
