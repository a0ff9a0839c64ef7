#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The controls of the main window as the core sees them. The Win32 shell wraps
// the real child windows; tests use in-memory controls that behave the same.

class Control {
public:
    virtual ~Control() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

class CheckBox : public Control {
public:
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

// Where a list box's rows come from: it keeps no copy of them, and asks for a
// row each time it draws it or is asked for its text.
class ListRows {
public:
    virtual ~ListRows() = default;
    virtual std::string Row(int row) const = 0;
};

// Rows kept as texts, for a short list that is its own model.
struct TextRows : ListRows {
    std::vector<std::string> texts;
    std::string Row(int row) const override { return texts[static_cast<size_t>(row)]; }
};

class ListBox : public Control {
public:
    virtual int Count() const = 0;
    // Throws RunError "List index out of bounds (%d)" for a row that does not exist.
    virtual std::string Item(int row) const = 0;
    // Shows the first `count` rows of `rows`, which must outlast them (until the
    // next Show or Clear), with a single repaint; no row is selected afterwards.
    virtual void Show(const ListRows& rows, int count) = 0;
    // More rows of the same rows behind those shown (count of them in all):
    // the rows shown, the selection and where the list is scrolled stay.
    virtual void Extend(int count) = 0;
    // Row `row` of the rows shown reads differently now: it is repainted, the
    // same row stays selected. Reports no click.
    virtual void Changed(int row) = 0;
    // Shows no rows; no row is selected afterwards.
    virtual void Clear() = 0;
    // The selected row, -1 when none.
    virtual int ItemIndex() const = 0;
    // Selects a row alone; a row that does not exist leaves no selection. Reports no click.
    virtual void SetItemIndex(int row) = 0;
    // Every selected row, ascending: where many can be selected (Shift, Ctrl,
    // Ctrl+A), all of them; ItemIndex is then the one with the caret, or the
    // first when the caret's row is not selected.
    virtual std::vector<int32_t> SelectedRows() const = 0;
    // Selects these rows (ascending) and no other, the caret on the last; where
    // only one can be selected, the last alone. A selection scattered over more
    // than kMostSelectedRuns runs of neighbouring rows is the last row alone:
    // the system's list box takes about half a millisecond for each run.
    // Reports no click.
    virtual void SelectRows(const std::vector<int32_t>& rows) = 0;
    static constexpr size_t kMostSelectedRuns = 2000;
};

// A timer of the window: enabled means ticking, every Interval() milliseconds.
class Timer : public Control {
public:
    virtual unsigned Interval() const = 0;
    // Takes effect from now on: a ticking timer next ticks a whole interval from now.
    virtual void SetInterval(unsigned ms) = 0;
};

class TrackBar : public Control {
public:
    virtual int Position() const = 0;
    // Clamped to 0..Max. Reports no change.
    virtual void SetPosition(int position) = 0;
    virtual int Max() const = 0;
    // Throws RunError for a maximum below 0; a maximum below the position moves it down.
    virtual void SetMax(int max) = 0;
};

// The drive selector: the drive letter currently picked, in lower case.
class DriveBox : public Control {
public:
    virtual char Drive() const = 0;
};

// The directory tree: its current directory as a lower-case full path.
class DirectoryTree : public Control {
public:
    // Moves the tree to the root of the drive and makes it the current directory.
    virtual void SetDrive(char drive) = 0;
    virtual std::string Directory() const = 0;
};
