/*
 * Shows the directories of one drive as a tree and reads each level from disk only when it is
 * needed. Every tree item carries in lParam its index into nodes_, which holds its path, its name
 * and whether its children are loaded, so items and nodes_ are always rebuilt together. A
 * selection by the user changes the current directory and fires Change. OpenAt makes its own
 * selection with selectingFromCode_ set, which keeps OnNotify from treating it as the user's.
 */
#include "ui/win32/directory_tree.h"

#include "platform/text_path.h"
#include "platform/win32/wide_text.h"
#include "ui/directories.h"
#include "ui/layout.h"

void Win32DirectoryTree::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    OpenAt(LowerCase(files_.CurrentDirectory()));
}

// The rows' designed height, scaled.
void Win32DirectoryTree::OnDpi(int dpi) { SendMessageW(hwnd_, TVM_SETITEMHEIGHT, Scaled(kRowHeight, dpi), 0); }

// Attach opens the tree without firing an event, so the starting directory is reported by this
// separate call.
void Win32DirectoryTree::ReportStart() { Fire(FormEvent::Change); }

void Win32DirectoryTree::SetDrive(char drive) {
    const std::string root = LowerCase(std::string{drive, ':', '\\'});
    Enter(root);
    OpenAt(root);
    // OpenAt suppresses the notification of its selection, so the change is reported here, once
    // the tree is complete.
    Fire(FormEvent::Change);
}

void Win32DirectoryTree::Enter(const std::string& path) {
    files_.ChangeDirectory(path);
    directory_ = path;
}

// Builds the tree anew from the root of the path's drive and opens it down to the path and one level below.
void Win32DirectoryTree::OpenAt(const std::string& path) {
    // Deleting and selecting items sends TVN_SELCHANGED before the call returns; without the flag
    // OnNotify would enter directories and fire Change in the middle of the rebuild.
    selectingFromCode_ = true;
    // The items go before nodes_, since their indexes would otherwise point past its end.
    TreeView_DeleteAllItems(hwnd_);
    nodes_.clear();
    directory_ = path;
    const std::vector<std::string> steps = PathSteps(path);
    // The first step serves as both the name and the path of the root, so the path must yield at
    // least one step.
    HTREEITEM node = AddNode(TVI_ROOT, steps[0], steps[0]);
    for (size_t i = 1; i < steps.size(); ++i) {
        const std::string& name = steps[i];
        // The children must be there before the node is expanded and searched for the next step.
        LoadChildren(node);
        TreeView_Expand(hwnd_, node, TVE_EXPAND);
        HTREEITEM child = FindChild(node, name);
        // A step that is not found ends the walk, and the deepest node reached is the one
        // selected.
        if (!child) break;
        node = child;
    }
    // The directories inside the current one show too.
    LoadChildren(node);
    TreeView_Expand(hwnd_, node, TVE_EXPAND);
    TreeView_SelectItem(hwnd_, node);
    TreeView_EnsureVisible(hwnd_, node);
    selectingFromCode_ = false;
}

HTREEITEM Win32DirectoryTree::AddNode(HTREEITEM parent, const std::string& name, const std::string& path) {
    std::wstring text = Wide(name);
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = &text[0];
    // The index of the entry about to be added: the root gets 0, the next node 1. The entry is
    // added before the item is inserted, so a notification about the new item already finds it.
    insert.item.lParam = static_cast<LPARAM>(nodes_.size());
    insert.item.cChildren = I_CHILDRENCALLBACK;  // looked up when the line is first shown
    nodes_.push_back({path, name, false});
    return reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void Win32DirectoryTree::LoadChildren(HTREEITEM node) {
    const int index = NodeIndex(node);
    if (nodes_[index].loaded) return;
    nodes_[index].loaded = true;
    // Copied, not referenced: AddNode appends to nodes_, which may move its elements.
    const std::string dir = nodes_[index].path;
    const std::vector<std::string> names = SubDirectories(files_, dir);
    for (const std::string& name : names) AddNode(node, name, JoinPath(dir, name));
    // Said outright rather than left to the callback, which may not be answered
    // yet while the window is being built; an item without children does not expand.
    TVITEMW item = {};
    item.mask = TVIF_CHILDREN;
    item.hItem = node;
    item.cChildren = names.empty() ? 0 : 1;
    SendMessageW(hwnd_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

HTREEITEM Win32DirectoryTree::FindChild(HTREEITEM node, const std::string& name) const {
    for (HTREEITEM child = TreeView_GetChild(hwnd_, node); child; child = TreeView_GetNextSibling(hwnd_, child)) {
        // The comparison is exact, so case matters; OpenAt gets its path in lower case from its
        // callers here.
        if (nodes_[NodeIndex(child)].name == name) return child;
    }
    return nullptr;
}

int Win32DirectoryTree::NodeIndex(HTREEITEM node) const {
    TVITEMW item = {};
    item.mask = TVIF_PARAM;
    item.hItem = node;
    SendMessageW(hwnd_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return static_cast<int>(item.lParam);
}

LRESULT Win32DirectoryTree::OnNotify(NMHDR& header) {
    switch (header.code) {
        case TVN_ITEMEXPANDINGW: {
            const auto& info = reinterpret_cast<const NMTREEVIEWW&>(header);
            // Collapsing also sends this notification and needs nothing; a node already loaded
            // returns at once.
            if (info.action & TVE_EXPAND) LoadChildren(info.itemNew.hItem);
            return 0;
        }
        case TVN_SELCHANGEDW: {
            const auto& info = reinterpret_cast<const NMTREEVIEWW&>(header);
            // The new item is null when the selection is merely removed.
            if (selectingFromCode_ || !info.itemNew.hItem) return 0;
            Enter(nodes_[NodeIndex(info.itemNew.hItem)].path);
            Fire(FormEvent::Change);
            return 0;
        }
        case TVN_GETDISPINFOW: {
            auto& info = reinterpret_cast<NMTVDISPINFOW&>(header);
            if (info.item.mask & TVIF_CHILDREN) {
                info.item.cChildren = HasSubDirectories(files_, nodes_[static_cast<size_t>(info.item.lParam)].path) ? 1 : 0;
                // Makes the tree store the answer, so that it does not ask again for this item and
                // the disk is not searched at each repaint.
                info.item.mask |= TVIF_DI_SETITEM;
            }
            return 0;
        }
        case NM_CLICK: Fire(FormEvent::Click); return 0;
        default: return 0;
    }
}
