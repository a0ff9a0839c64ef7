#pragma once
#include <string>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/file_copier.h"
#include "platform/filesystem.h"
#include "tracklist/copy/copy_plan.h"
#include "tracklist/copy/copy_report.h"

// What the copy shows the user and asks them, through its dialog.
class CopyHost {
public:
    virtual ~CopyHost() = default;
    // The progress line (ProgressText), before each file and as its bytes go;
    // false stops the copy (Esc).
    virtual bool Progress(const std::string& text) = 0;
    // A file of the same name and another size is at the target
    // (ReplaceQuestion): Replace, Skip or Cancel, asked at the first such file
    // for every one. Unasked, the box closed, cancels.
    virtual ReplaceAnswer AskReplace(const std::string& question) = 0;
    // A copy failed (FailureQuestion): true skips it and goes on, false stops.
    virtual bool SkipFailed(const std::string& question) = 0;
};

struct CopyServices {
    FileSystem& files;
    FileCopier& copier;
    Clock& clock;
    const CodePage& codePage;
};

// Copies the plan's files in its order, one at a time, each target looked up
// again just before (StepFor). A copy is checked by its size, and by its
// bytes read back when the plan says verify; a copy that fails, or fails its
// check, is removed. A cancel keeps what was copied and removes the file being
// copied. At the end, however it came, the play list names the files of the
// list that are at the target.
CopyReport RunCopy(const CopyPlan& plan, const CopyServices& services, CopyHost& host);
