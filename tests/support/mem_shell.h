/*
 * Stands in for the desktop in tests: requests are noted in vectors or a counter, and a question
 * returns at once with the answer set beforehand, so no test waits for a user. Set the answers
 * before the form acts and read the records afterwards. Records pile up over the object's life; a
 * test that looks at one step clears them first.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/shell.h"

// Records what the core asked of the desktop; answers the questions and the
// save dialog as set.
class MemShell : public Shell {
public:
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool yesNoAnswer = true;
    std::vector<std::string> started;
    std::vector<std::string> dialogFilters;
    std::vector<std::string> offeredNames;  // the file name each save dialog opened with
    bool saveAnswer = false;
    std::string saveFileName;
    bool openAnswer = false;
    std::string openFileName;
    int closeRequests = 0;
    ScreenRect form{111, 56, 640, 480};  // the window's place
    ScreenRect monitor{0, 0, 1024, 768};  // the one monitor

    void ShowError(const std::string& message) override { errors.push_back(message); }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    bool AskYesNo(const std::string& question) override {
        questions.push_back(question);
        return yesNoAnswer;
    }
    struct TwoWays {
        std::string message, first, second;
    };
    std::vector<TwoWays> twoWays;
    bool twoWaysAnswer = false;
    std::vector<std::string> offeredFolders;  // the folder each picker opened on
    bool folderAnswer = false;
    std::string folderName;

    bool AskTwoWays(const std::string& message, const std::string& first, const std::string& second) override {
        twoWays.push_back({message, first, second});
        return twoWaysAnswer;
    }
    struct ThreeWays {
        std::string message, first, second, third;
    };
    std::vector<ThreeWays> threeWays;
    int threeWaysAnswer = 2;
    int AskThreeWays(const std::string& message, const std::string& first, const std::string& second,
                     const std::string& third) override {
        threeWays.push_back({message, first, second, third});
        return threeWaysAnswer;
    }
    // The folder offered is noted before the answer replaces it. On a cancel the caller's string
    // stays as it was.
    bool AskFolder(const std::string&, std::string& folder) override {
        offeredFolders.push_back(folder);
        if (folderAnswer) folder = folderName;
        return folderAnswer;
    }
    // The third argument, such as "m3u", is ignored and nothing is appended, so saveFileName must
    // hold the full name with its extension.
    bool AskSaveFileName(const std::string& filter, std::string& fileName, const std::string&) override {
        dialogFilters.push_back(filter);
        offeredNames.push_back(fileName);
        if (saveAnswer) fileName = saveFileName;
        return saveAnswer;
    }
    // Open and save dialogs share dialogFilters and offeredNames, so both vectors hold their
    // entries mixed, in the order of the calls.
    bool AskOpenFileName(const std::string& filter, std::string& fileName) override {
        dialogFilters.push_back(filter);
        offeredNames.push_back(fileName);
        if (openAnswer) fileName = openFileName;
        return openAnswer;
    }
    ScreenRect FormRect() override { return form; }
    // FormRect reports the new place from here on; width and height stay.
    void MoveForm(int left, int top) override {
        form.left = left;
        form.top = top;
    }
    // The comparisons are strict, so edges that only touch do not count. On the monitor 1024 wide,
    // a form at left 1023 still overlaps by one column if its rows do, while at left 1024 the
    // first test, 1024 < 0 + 1024, fails.
    bool OnAMonitor(const ScreenRect& r) override {
        return r.left < monitor.left + monitor.width && monitor.left < r.left + r.width &&
               r.top < monitor.top + monitor.height && monitor.top < r.top + r.height;
    }
    void CloseForm() override { ++closeRequests; }
    void StartHidden(const std::string& programFile) override { started.push_back(programFile); }
};
