#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "tests/support/move_key.h"
#include "ui/controls.h"
#include "ui/events.h"

// In-memory controls that behave as the window system's do.

// Where an in-memory control reports a user's actions, as the window's controls do.
class MemEventSource {
public:
    void ReportTo(EventSink& sink, int control) {
        sink_ = &sink;
        control_ = control;
    }

protected:
    void Report(FormEvent event, int arg = 0);

private:
    EventSink* sink_ = nullptr;
    int control_ = 0;
};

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

// An edit field, a label or a button.
class MemControl : public MemControlOf<Control>, public MemEventSource {
public:
    // The user's typing: the text replaced, and its change reported.
    void Type(const std::string& text) {
        SetText(text);
        Report(FormEvent::Change);
    }
};

class MemCheckBox : public MemControlOf<CheckBox>, public MemEventSource {
public:
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }
    // The user's click: the box shows the other state, and the click is reported.
    void Click() {
        checked_ = !checked_;
        Report(FormEvent::Click, checked_ ? 1 : 0);
    }
    // The user checks or clears the box: a click when it shows the other state.
    void UserSets(bool checked) {
        if (checked != checked_) Click();
    }

private:
    bool checked_ = false;
};

class MemTimer : public MemControlOf<Timer> {
public:
    unsigned Interval() const override { return interval_; }
    void SetInterval(unsigned ms) override { interval_ = ms; }

private:
    unsigned interval_ = 1;
};


class MemListBox : public MemControlOf<ListBox>, public MemEventSource {
public:
    int Count() const override { return count_; }
    std::string Item(int row) const override {
        if (!Exists(row)) throw ListIndexError(row);
        return rows_->Row(row);
    }
    void Show(const ListRows& rows, int count) override {
        rows_ = &rows;
        count_ = count;
        selected_ = -1;
        caret_ = 0;
        more_.clear();
    }
    void Extend(int count) override { count_ = count; }
    void Changed(int row) override { Item(row); }
    void Clear() override { Show(noRows_, 0); }
    int ItemIndex() const override { return selected_; }
    void SetItemIndex(int row) override {
        selected_ = Exists(row) ? row : -1;
        if (selected_ >= 0) caret_ = row;
        more_.clear();
    }
    std::vector<int32_t> SelectedRows() const override {
        std::vector<int32_t> rows = more_;
        if (selected_ >= 0) rows.push_back(selected_);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void SelectRows(const std::vector<int32_t>& rows) override {
        SetItemIndex(rows.empty() ? -1 : rows.back());
        for (const int32_t row : rows)
            if (Exists(row) && row != selected_) more_.push_back(row);
    }

    // Every row as the list box shows it.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < count_; ++i) rows.push_back(rows_->Row(i));
        return rows;
    }

    // A user's actions, reported in the order the window's list box reports them.
    // A mouse button (0 left, 1 right, 2 middle) pressed on a row and held; a row
    // that does not exist is the empty space below the rows. A left press
    // selects the row; then the mouse-down is reported.
    void Press(int row, int button);
    // The held button let go: a left press on a list with rows reports its
    // click, then the mouse-up is reported.
    void Release();
    void Click(int row, int button = 0) {
        Press(row, button);
        Release();
    }
    // Two quick clicks on one row. For the left button the double click is
    // reported after the first release, before the second press.
    void DoubleClick(int row, int button = 0);
    // A key that selects another row, reported as a click unless a mouse
    // button is held, also when the selection stays where it was. With no row
    // selected it selects the row selected last (the first after a refill).
    void PressKey(MoveKey key);

private:
    bool Exists(int row) const { return row >= 0 && row < Count(); }

    TextRows noRows_;
    const ListRows* rows_ = &noRows_;
    int count_ = 0;
    int selected_ = -1;
    int caret_ = 0;    // the row selected last
    std::vector<int32_t> more_;  // the rows selected besides selected_
    int held_ = -1;    // the mouse button held, -1 for none
};

class MemTrackBar : public MemControlOf<TrackBar>, public MemEventSource {
public:
    int Position() const override { return position_; }
    void SetPosition(int position) override { position_ = std::clamp(position, 0, max_); }
    int Max() const override { return max_; }
    void SetMax(int max) override {
        if (max < 0) throw RunError("Property value out of range");
        max_ = max;
        position_ = std::min(position_, max_);
    }

    // A user's key on the focused seek bar: up and down move the thumb by one,
    // home and end to either end. A move is reported as a change.
    void PressKey(MoveKey key);

private:
    int position_ = 0;
    int max_ = 10;
};
