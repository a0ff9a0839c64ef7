#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "ui/controls.h"

// In-memory controls that behave as the window system's do.

template <class Base>
class MemControlOf : public Base {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

private:
    std::string text_;
    bool enabled_ = true;
};

using MemControl = MemControlOf<Control>;

class MemCheckBox : public MemControlOf<CheckBox> {
public:
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }

private:
    bool checked_ = false;
};

class MemListBox : public MemControlOf<ListBox> {
public:
    int Count() const override { return static_cast<int>(rows_.size()); }
    std::string Item(int row) const override {
        if (row < 0 || row >= Count()) throw RunError(RunText("List index out of bounds (%d)", row));
        return rows_[row];
    }
    void SetItem(int row, const std::string& text) override {
        Item(row);
        rows_[row] = text;
    }
    void Add(const std::string& text) override { rows_.push_back(text); }
    void Clear() override {
        rows_.clear();
        selected_ = -1;
    }
    void Fill(const std::vector<std::string>& rows, int count) override {
        rows_.assign(rows.begin(), rows.begin() + count);
        selected_ = -1;
    }
    int ItemIndex() const override { return selected_; }
    void SetItemIndex(int row) override { selected_ = (row >= 0 && row < Count()) ? row : -1; }

    const std::vector<std::string>& Rows() const { return rows_; }

private:
    std::vector<std::string> rows_;
    int selected_ = -1;
};

class MemTrackBar : public MemControlOf<TrackBar> {
public:
    int Position() const override { return position_; }
    void SetPosition(int position) override { position_ = std::clamp(position, 0, max_); }
    int Max() const override { return max_; }
    void SetMax(int max) override {
        if (max < 0) throw RunError("Property value out of range");
        max_ = max;
        position_ = std::min(position_, max_);
    }

private:
    int position_ = 0;
    int max_ = 10;
};
