#include "tracklist/undo/edited_texts.h"

#include "tracklist/undo/entry_bytes.h"

std::unique_ptr<StepChange> EditedTexts::Between(std::vector<std::string> before, const TrackStore& store) {
    auto edited = std::make_unique<EditedTexts>();
    for (int32_t i = 0; i < store.Count(); ++i) {
        std::string& old = before[static_cast<size_t>(i)];
        if (old == store.Text(i)) continue;
        edited->bytes_ += sizeof(edited->others_.front()) + BytesOf(old) + BytesOf(store.Text(i));
        edited->others_.emplace_back(i, std::move(old));
    }
    if (edited->others_.empty()) return nullptr;
    return edited;
}

void EditedTexts::Exchange(TrackStore& store) {
    for (auto& [row, text] : others_) store.SwapText(row, text);
}
