#pragma once
#include <string>

// A rectangle on the desktop, in screen coordinates.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What the core asks of the desktop besides controls and files: message
// boxes, the save dialog, the window's place, closing it, starting a program.
class Shell {
public:
    virtual ~Shell() = default;

    // The standard error box: error icon, the message, OK.
    virtual void ShowError(const std::string& message) = 0;
    // An information box: information icon, the message, OK.
    virtual void ShowMessage(const std::string& message) = 0;
    // A question box: question icon, the question, Yes and No. True for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
    // An information box with two buttons of these captions: true for the first.
    // Esc and the box's close button answer the second.
    virtual bool AskTwoWays(const std::string& message, const std::string& first, const std::string& second) = 0;
    // An information box with three buttons of these captions: 0 for the
    // first, 1 for the second, 2 for the third, which Esc and the close box answer.
    virtual int AskThreeWays(const std::string& message, const std::string& first, const std::string& second,
                             const std::string& third) = 0;
    // The standard folder picker, titled, opened on the folder; false when the user cancels.
    virtual bool AskFolder(const std::string& title, std::string& folder) = 0;
    // The standard save dialog with the filter (pairs separated by "|"), opened
    // on fileName. Returns false when the user cancels; asks before replacing a
    // file. A name typed without an extension gets the chosen filter's, else
    // defaultExtension's (none when empty).
    virtual bool AskSaveFileName(const std::string& filter, std::string& fileName,
                                 const std::string& defaultExtension = "") = 0;
    // The standard open dialog for an existing file, opened on fileName.
    // Returns false when the user cancels.
    virtual bool AskOpenFileName(const std::string& filter, std::string& fileName) = 0;
    // The main window's place and size on the desktop, its frame included.
    virtual ScreenRect FormRect() = 0;
    // Moves the main window's top-left corner there, its size kept.
    virtual void MoveForm(int left, int top) = 0;
    // True when some part of the rectangle lies on a monitor.
    virtual bool OnAMonitor(const ScreenRect& rect) = 0;
    // Closes the main window (its close handler runs).
    virtual void CloseForm() = 0;
    // Starts a program file hidden, naming it exactly, and waits a bounded
    // time for it to be ready for input. The outcome is not reported.
    virtual void StartHidden(const std::string& programFile) = 0;
};
