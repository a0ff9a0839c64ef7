#include "ui/win32/directory_tree.h"

#include "platform/run_error.h"
#include "platform/win32/win32_filesystem.h"

namespace {

constexpr int kItemHeight = 13;

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string CurrentDirectory() {
    char dir[MAX_PATH + 1] = {};
    GetCurrentDirectoryA(sizeof dir, dir);
    return Lower(dir);
}

std::string Join(const std::string& dir, const std::string& name) {
    return dir.back() == '\\' ? dir + name : dir + "\\" + name;
}

// The names of the directories inside dir, in the order the system gives them.
std::vector<std::string> SubDirectories(const std::string& dir) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(Join(dir, "*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = data.cFileName;
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..")
            names.push_back(Lower(name));
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

bool HasSubDirectories(const std::string& dir) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(Join(dir, "*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    bool found = false;
    do {
        const std::string name = data.cFileName;
        found = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..";
    } while (!found && FindNextFileA(find, &data));
    FindClose(find);
    return found;
}

}  // namespace

void Win32DirectoryTree::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    SendMessageA(hwnd, TVM_SETITEMHEIGHT, kItemHeight, 0);
    OpenAt(CurrentDirectory());
}

void Win32DirectoryTree::ReportStart() { Fire(FormEvent::Change); }

void Win32DirectoryTree::SetDrive(char drive) {
    const std::string root = Lower(std::string{drive, ':', '\\'});
    Enter(root);
    OpenAt(root);
    Fire(FormEvent::Change);
}

void Win32DirectoryTree::Enter(const std::string& path) {
    if (!SetCurrentDirectoryA(path.c_str())) throw RunError(IoErrorText(GetLastError()));
    directory_ = path;
}

// Builds the tree anew from the root of the path's drive and opens it down to the path and one level below.
void Win32DirectoryTree::OpenAt(const std::string& path) {
    selectingFromCode_ = true;
    TreeView_DeleteAllItems(hwnd_);
    nodes_.clear();
    directory_ = path;
    const std::string root = path.substr(0, 3);
    HTREEITEM node = AddNode(TVI_ROOT, root, root);
    size_t start = 3;
    while (start < path.size()) {
        const size_t end = path.find('\\', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? path.size() : end + 1;
        if (name.empty()) continue;
        LoadChildren(node);
        TreeView_Expand(hwnd_, node, TVE_EXPAND);
        HTREEITEM child = FindChild(node, name);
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
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = const_cast<char*>(name.c_str());
    insert.item.lParam = static_cast<LPARAM>(nodes_.size());
    insert.item.cChildren = I_CHILDRENCALLBACK;  // looked up when the line is first shown
    nodes_.push_back({path, name, false});
    return reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void Win32DirectoryTree::LoadChildren(HTREEITEM node) {
    const int index = NodeIndex(node);
    if (nodes_[index].loaded) return;
    nodes_[index].loaded = true;
    const std::string dir = nodes_[index].path;
    const std::vector<std::string> names = SubDirectories(dir);
    for (const std::string& name : names) AddNode(node, name, Join(dir, name));
    // Said outright rather than left to the callback, which may not be answered
    // yet while the window is being built; an item without children does not expand.
    TVITEMA item = {};
    item.mask = TVIF_CHILDREN;
    item.hItem = node;
    item.cChildren = names.empty() ? 0 : 1;
    SendMessageA(hwnd_, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

HTREEITEM Win32DirectoryTree::FindChild(HTREEITEM node, const std::string& name) const {
    for (HTREEITEM child = TreeView_GetChild(hwnd_, node); child; child = TreeView_GetNextSibling(hwnd_, child)) {
        if (nodes_[NodeIndex(child)].name == name) return child;
    }
    return nullptr;
}

int Win32DirectoryTree::NodeIndex(HTREEITEM node) const {
    TVITEMA item = {};
    item.mask = TVIF_PARAM;
    item.hItem = node;
    SendMessageA(hwnd_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return static_cast<int>(item.lParam);
}

LRESULT Win32DirectoryTree::OnNotify(NMHDR& header) {
    switch (header.code) {
        case TVN_ITEMEXPANDINGA: {
            const auto& info = reinterpret_cast<const NMTREEVIEWA&>(header);
            if (info.action & TVE_EXPAND) LoadChildren(info.itemNew.hItem);
            return 0;
        }
        case TVN_SELCHANGEDA: {
            const auto& info = reinterpret_cast<const NMTREEVIEWA&>(header);
            if (selectingFromCode_ || !info.itemNew.hItem) return 0;
            Enter(nodes_[NodeIndex(info.itemNew.hItem)].path);
            Fire(FormEvent::Change);
            return 0;
        }
        case TVN_GETDISPINFOA: {
            auto& info = reinterpret_cast<NMTVDISPINFOA&>(header);
            if (info.item.mask & TVIF_CHILDREN) {
                info.item.cChildren = HasSubDirectories(nodes_[static_cast<size_t>(info.item.lParam)].path) ? 1 : 0;
                info.item.mask |= TVIF_DI_SETITEM;
            }
            return 0;
        }
        case NM_CLICK: Fire(FormEvent::Click); return 0;
        default: return 0;
    }
}
