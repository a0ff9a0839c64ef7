#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tracklist/undo/step_change.h"

// Texts rewritten in place: the other text of each entry that changed, which
// taking the step back or doing it again exchanges with the list's.
class EditedTexts : public StepChange {
public:
    // Each entry's text rewritten by the edit, and the change that makes;
    // none when no text changed.
    static std::unique_ptr<StepChange> Applied(TrackStore& store, const std::function<void(std::string&)>& edit);
    void Undo(TrackStore& store) override { Exchange(store); }
    void Redo(TrackStore& store) override { Exchange(store); }
    size_t Bytes() const override { return bytes_; }

private:
    void Exchange(TrackStore& store);

    std::vector<std::pair<int32_t, std::string>> others_;
    size_t bytes_ = sizeof(EditedTexts);
};
