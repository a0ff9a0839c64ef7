#pragma once
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "platform/filesystem.h"
#include "ui/controls.h"
#include "ui/win32/child_control.h"

// DirectoryOutline1: the directories of one drive as a tree, names in lower
// case, opened at the current directory. Selecting a directory, with the mouse
// or the keyboard, makes it the process's current directory and reports a
// change; a click reports a click as well.
class Win32DirectoryTree : public WindowControlOf<DirectoryTree> {
public:
    Win32DirectoryTree(int id, EventSink& events, FileSystem& files)
        : WindowControlOf<DirectoryTree>(id, events), files_(files) {}
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    void OnDpi(int dpi) override;
    LRESULT OnNotify(NMHDR& header) override;

    // Reports the directory the tree opened at, once the window is built.
    void ReportStart();

    void SetDrive(char drive) override;
    std::string Directory() const override { return directory_; }

private:
    void Enter(const std::string& path);
    void OpenAt(const std::string& path);
    HTREEITEM AddNode(HTREEITEM parent, const std::string& name, const std::string& path);
    void LoadChildren(HTREEITEM node);
    HTREEITEM FindChild(HTREEITEM node, const std::string& name) const;
    int NodeIndex(HTREEITEM node) const;

    struct Node {
        std::string path;
        std::string name;
        bool loaded;
    };
    FileSystem& files_;
    std::vector<Node> nodes_;
    std::string directory_;
    bool selectingFromCode_ = false;
};
