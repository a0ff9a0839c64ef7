#pragma once
#include <string>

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

class ListBox : public Control {
public:
    virtual int Count() const = 0;
    // Throws RunError "List index out of bounds (%d)" for a row that does not exist.
    virtual std::string Item(int row) const = 0;
    // Replaces a row's text; the same row stays selected. Reports no click.
    virtual void SetItem(int row, const std::string& text) = 0;
    virtual void Add(const std::string& text) = 0;
    // Removes every row; no row is selected afterwards.
    virtual void Clear() = 0;
    // Clears, then adds rows[0] to rows[count - 1] with a single repaint.
    virtual void Fill(const std::string* rows, int count) = 0;
    // The selected row, -1 when none.
    virtual int ItemIndex() const = 0;
    // Selects a row; a row that does not exist leaves no selection. Reports no click.
    virtual void SetItemIndex(int row) = 0;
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
