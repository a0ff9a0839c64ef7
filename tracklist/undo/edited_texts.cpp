/*
 * Runs an edit over each text in the store, swaps in those that changed and keeps the old ones, so
 * that the same exchange serves for undo and redo.
 */
#include "tracklist/undo/edited_texts.h"

#include "tracklist/undo/entry_bytes.h"

std::unique_ptr<StepChange> EditedTexts::Applied(TrackStore& store, const std::function<void(std::string&)>& edit) {
    auto edited = std::make_unique<EditedTexts>();
    // Room for every text at once: pages no text takes are never touched.
    edited->others_.reserve(static_cast<size_t>(store.Count()));
    std::string text;
    for (int32_t i = 0; i < store.Count(); ++i) {
        text = store.Text(i);
        edit(text);
        if (text == store.Text(i)) continue;
        // After the swap text holds the old wording, and that is what is kept below.
        store.SwapText(i, text);
        // Both wordings count, so the figure holds whichever of them is kept here.
        edited->bytes_ += sizeof(edited->others_.front()) + BytesOf(text) + BytesOf(store.Text(i));
        edited->others_.emplace_back(i, std::move(text));
    }
    if (edited->others_.empty()) return nullptr;
    if (edited->others_.size() < edited->others_.capacity() / 2) edited->others_.shrink_to_fit();
    return edited;
}

void EditedTexts::Exchange(TrackStore& store) {
    for (auto& [row, text] : others_) store.SwapText(row, text);
}
