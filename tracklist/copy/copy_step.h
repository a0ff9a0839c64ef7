#pragma once
#include <cstdint>

// What one file's copy does, given what lies at its target path.

struct TargetState {
    bool exists = false;
    bool folder = false;  // a folder bears the name
    uint64_t size = 0;
};

// The user's answer to a file of the same name and another size at the
// target: asked at the first such file, it holds for every one.
enum class ReplaceAnswer { Unasked, Replace, Skip, Cancel };

enum class CopyStep {
    Copy,          // nothing there, or a file the answer says to replace
    AlreadyThere,  // a file of the same name and size: skipped
    Ask,           // a file of another size, and the user not asked yet
    Keep,          // a file of another size, kept as the answer says
    Cancel,        // a file of another size, and the answer cancels the copy
    Blocked,       // a folder bears the name
};

CopyStep StepFor(const TargetState& target, uint64_t size, ReplaceAnswer answer);
