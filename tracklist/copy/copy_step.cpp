/*
 * Chooses one file's step; the order of the tests matters, since the user's answer counts just for
 * a file of another size.
 */
#include "tracklist/copy/copy_step.h"

CopyStep StepFor(const TargetState& target, uint64_t size, ReplaceAnswer answer) {
    if (!target.exists) return CopyStep::Copy;
    if (target.folder) return CopyStep::Blocked;
    if (target.size == size) return CopyStep::AlreadyThere;
    switch (answer) {
        case ReplaceAnswer::Unasked: return CopyStep::Ask;
        case ReplaceAnswer::Replace: return CopyStep::Copy;
        case ReplaceAnswer::Skip: return CopyStep::Keep;
        case ReplaceAnswer::Cancel: break;
    }
    return CopyStep::Cancel;
}
