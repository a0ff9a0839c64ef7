#pragma once
#include <set>
#include <string>

#include "platform/run_error.h"
#include "tests/support/mem_controls.h"
#include "ui/control_ids.h"
#include "ui/events.h"

// The drive selector and the directory tree as the window system has them.

class MemDriveBox : public MemControlOf<DriveBox> {
public:
    char drive = 'c';
    char Drive() const override { return drive; }
};

// Changing the tree's directory reports a change to the sink, as the real tree does.
class MemDirectoryTree : public MemControlOf<DirectoryTree> {
public:
    std::string directory = "c:\\";
    std::set<char> unreadableDrives;  // entering them fails as a drive without a medium does
    EventSink* events = nullptr;

    void SetDrive(char drive) override {
        if (unreadableDrives.count(drive)) throw RunError("I/O error 21");
        directory = std::string{drive, ':', '\\'};
        if (events) events->Fire(control_id::DirectoryOutline1, FormEvent::Change);
    }
    std::string Directory() const override { return directory; }
};
