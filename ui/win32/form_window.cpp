/*
 * Builds the main window and turns its messages into calls on the controls and events for the
 * form. Create goes in a fixed order: window classes, window, DPI and fonts, controls, wiring, and
 * then the first events. OnMessage finds the control concerned by its id and runs its handler
 * through Guarded, except for drawing. A change of DPI makes new fonts and places the controls
 * again from the layout table.
 */
#include "ui/win32/form_window.h"


#include "platform/win32/wide_text.h"
#include "tarvolin_version.h"
#include "ui/control_ids.h"
#include "ui/win32/containers.h"
#include "ui/win32/directory_tree.h"
#include "ui/win32/dpi.h"
#include "ui/win32/list_box.h"
#include "ui/win32/speed_button.h"
#include "ui/win32/window_object.h"

namespace {

const wchar_t* const kFormClass = L"Tform1";
// Without a sizing frame the client area keeps the design's size; WS_CLIPCHILDREN keeps the
// background from being painted over the controls.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kIconId = 1;
// The system menu's "About Tarvolin": below the system's own commands (0xF000
// and up), its low four bits clear as WM_SYSCOMMAND's IDs are.
constexpr UINT kAboutCommand = 0x0010;
// Sent when the window moves to a monitor of another DPI, or the DPI changes
// (Windows 8.1 and later); the headers of older targets lack it.
constexpr UINT kDpiChanged = 0x02E0;

void RegisterFormClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconId));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconId), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour serves as a class brush as its index plus one, since 0 would mean no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kFormClass;
    RegisterClassExW(&wc);
}

}  // namespace

FormWindow::~FormWindow() {
    // The window goes first, while controls_ and the fonts that its controls draw with still
    // exist.
    if (hwnd_) DestroyWindow(hwnd_);
    if (font_) DeleteObject(font_);
    if (namesFont_) DeleteObject(namesFont_);
}

HWND FormWindow::Create(HINSTANCE instance) {
    RegisterFormClass(instance, Proc);
    RegisterContainerClasses(instance);
    RegisterSpeedButtonClass(instance);
    RegisterListBoxClass(instance);
    RECT frame = {0, 0, kForm.clientWidth, kForm.clientHeight};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    hwnd_ = CreateWindowExW(0, kFormClass, Wide(kForm.caption).c_str(), kFormStyle, kForm.left, kForm.top, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (!hwnd_) return nullptr;
    shell_.SetOwner(hwnd_);
    saveDialog_.SetOwner(hwnd_);
    // The DPI can be asked for once the window exists. It was created for the design's DPI, so at
    // another it is resized before the controls are made.
    dpi_ = WindowDpi(hwnd_);
    if (dpi_ != kDesignDpi) FitClient();
    CreateFonts();
    CreateControls(instance);
    DragAcceptFiles(hwnd_, TRUE);
    AddAboutItem();
    // The form needs its controls before the first events, which follow here.
    form_.Wire(Controls());
    As<Win32DirectoryTree>(control_id::DirectoryOutline1)->ReportStart();
    events_.Fire(control_id::Form, FormEvent::Create);
    return hwnd_;
}

// The design's font and the names font at the window's DPI.
void FormWindow::CreateFonts() {
    font_ = CreateDesignFont(kForm.fontName, dpi_);
    namesFont_ = CreateDesignFont(kForm.namesFontName, dpi_);
    // The dialogs' hosts get the new font at each call, before ApplyDpi deletes the old one.
    fitHost_.Place(hwnd_, font_, dpi_);
    copyHost_.Place(hwnd_, font_, dpi_);
}

HFONT FormWindow::FontOf(const ControlRow& layoutRow) const {
    return (layoutRow.flags & ShowsNames) ? namesFont_ : font_;
}

// The frame is what the window has around its client area now, at its DPI.
void FormWindow::FitClient() {
    RECT window;
    RECT client;
    GetWindowRect(hwnd_, &window);
    GetClientRect(hwnd_, &client);
    // A client rectangle starts at 0, so right is its width. A window 426 wide with a client area
    // of 420 has 6 of frame; for a scaled width of 840 it becomes 846.
    const int width = (window.right - window.left) - client.right + Scaled(kForm.clientWidth, dpi_);
    const int height = (window.bottom - window.top) - client.bottom + Scaled(kForm.clientHeight, dpi_);
    SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::OpenCommandLine(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    Guarded([&] {
        // This does not go through events_, so AfterEvent is called here; it is skipped when
        // OpenPaths throws.
        form_.OpenPaths(paths, OpenedFrom::CommandLine);
        form_.AfterEvent();
    });
}

void FormWindow::OnDropFiles(HDROP drop) {
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::string> paths;
    for (UINT i = 0; i < count; ++i) {
        // The length comes without the closing null, which the call writes too: 4 characters need
        // a buffer of 5, and the resize cuts it back to 4.
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, &path[0], static_cast<UINT>(path.size())));
        paths.push_back(Utf8(path));
    }
    // Frees the drop's memory, so the paths have to be copied out before.
    DragFinish(drop);
    SetForegroundWindow(hwnd_);
    Guarded([&] {
        form_.OpenPaths(paths, OpenedFrom::Drop);
        form_.AfterEvent();
    });
}

void FormWindow::AddAboutItem() {
    HMENU menu = GetSystemMenu(hwnd_, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kAboutCommand, L"&About Tarvolin");
}

void FormWindow::ShowAbout() {
    shell_.ShowMessage(std::string("Tarvolin ") + TARVOLIN_VERSION +
                       "\n\nPlay lists of MP3 files, searched for, sorted and saved, played by Winamp.");
}

FormControls FormWindow::Controls() {
    FormControls controls;
// The name in the field list serves both as the member and as the control id. As gives nullptr
// when the control is not of the wanted type.
#define TARVOLIN_WIRE(Type, name) controls.name = As<Type>(control_id::name);
    TARVOLIN_FORM_FIELDS(TARVOLIN_WIRE)
#undef TARVOLIN_WIRE
    controls.SaveDialog = &saveDialog_;
    controls.FitHost = &fitHost_;
    controls.CopyFilesHost = &copyHost_;
    return controls;
}

// Ids start at Form + 1, so that one is at 0 and Form + 3 at 2. While CreateControls runs, a
// control not yet in controls_ gives nullptr, and OnMessage drops its messages.
ChildControl* FormWindow::Find(int id) const {
    const int index = id - control_id::Form - 1;
    if (index < 0 || index >= static_cast<int>(controls_.size())) return nullptr;
    return controls_[index].get();
}

bool FormWindow::TakeKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || !hwnd_ || !IsChild(hwnd_, msg.hwnd)) return false;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    wchar_t className[16] = {};
    GetClassNameW(msg.hwnd, className, 16);
    if (control && lstrcmpiW(className, L"Edit") != 0 && (msg.wParam == 'Z' || msg.wParam == 'Y')) {
        events_.Fire(control_id::Form, FormEvent::Key, msg.wParam == 'Z' ? kUndoKey : kRedoKey);
        return true;
    }
    const ChildControl* list = Find(control_id::ListBox1);
    if (msg.wParam == VK_DELETE && !control && list && msg.hwnd == list->Handle()) {
        events_.Fire(control_id::ListBox1, FormEvent::Key, kDeleteKey);
        return true;
    }
    return TakeFilterKey(msg, control);
}

// Ctrl+F and F3 go to the filter; in it, Enter and Esc are its own and the
// down arrow goes on into the list.
bool FormWindow::TakeFilterKey(const MSG& msg, bool control) {
    const ChildControl* filter = Find(control_id::FilterEdit);
    const ChildControl* list = Find(control_id::ListBox1);
    if (!filter || !list) return false;
    if ((control && msg.wParam == 'F') || msg.wParam == VK_F3) {
        SetFocus(filter->Handle());
        // Selects the whole text, so that typing replaces it.
        SendMessageW(filter->Handle(), EM_SETSEL, 0, -1);
        return true;
    }
    if (msg.hwnd != filter->Handle()) return false;
    switch (msg.wParam) {
        case VK_RETURN: events_.Fire(control_id::FilterEdit, FormEvent::Key, kEnterKey); return true;
        case VK_ESCAPE: events_.Fire(control_id::FilterEdit, FormEvent::Key, kEscapeKey); return true;
        case VK_DOWN: SetFocus(list->Handle()); return true;
        default: return false;
    }
}

void FormWindow::Guarded(const std::function<void()>& step) { RunHandler(shell_, step); }

const WNDPROC FormWindow::Proc = ObjectWindowProc<FormWindow, &FormWindow::hwnd_, &FormWindow::OnMessage>;

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            // Commands from a menu or an accelerator have lParam 0 and no control.
            ChildControl* control = lParam ? Find(LOWORD(wParam)) : nullptr;
            if (control) Guarded([&] { control->OnCommand(HIWORD(wParam)); });
            return 0;
        }
        case WM_NOTIFY: {
            NMHDR& header = *reinterpret_cast<NMHDR*>(lParam);
            ChildControl* control = Find(static_cast<int>(header.idFrom));
            LRESULT result = 0;
            if (control) Guarded([&] { result = control->OnNotify(header); });
            return result;
        }
        case WM_HSCROLL: {
            // WM_HSCROLL carries the control's handle, not its id.
            ChildControl* control = lParam ? Find(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))) : nullptr;
            if (control) Guarded([&] { control->OnScroll(LOWORD(wParam)); });
            return 0;
        }
        case WM_DRAWITEM: {
            const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            ChildControl* control = Find(static_cast<int>(item.CtlID));
            if (control) control->OnDrawItem(item);
            return TRUE;
        }
        case WM_TIMER: {
            ChildControl* control = Find(static_cast<int>(wParam));
            if (control) Guarded([&] { control->OnTimer(); });
            return 0;
        }
        case WM_ACTIVATE: OnActivate(wParam); return 0;
        case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
        case WM_SYSCOMMAND:
            // The system uses the low four bits of wParam itself, so 0x0013 also counts as 0x0010.
            if ((wParam & 0xFFF0) == kAboutCommand) {
                ShowAbout();
                return 0;
            }
            return DefWindowProcW(hwnd_, message, wParam, lParam);
        case kDpiChanged: {
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            // The system suggests a place and size for the new DPI; ApplyDpi then fits the client
            // area to the design exactly.
            SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyDpi(LOWORD(wParam));
            return 0;
        }
        case WM_CLOSE:
            // Fired while the window and its controls still exist. DestroyWindow then leads to
            // WM_DESTROY, which ends the message loop, and to WM_NCDESTROY.
            events_.Fire(control_id::Form, FormEvent::Close);
            DestroyWindow(hwnd_);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_NCDESTROY:
            // The last message of the window: with hwnd_ null the destructor does not destroy it a
            // second time and TakeKey takes no more keys.
            DetachWindowObject(hwnd_);
            hwnd_ = nullptr;
            return 0;
        default: return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

// The control that had the focus when the window was left gets it back; at
// first the first control in tab order.
void FormWindow::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        focus_ = GetFocus();
        return;
    }
    // The remembered control may be gone, or nothing may have had the focus; with no starting
    // control GetNextDlgTabItem gives the first one.
    if (!focus_ || !IsChild(hwnd_, focus_)) focus_ = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
    if (focus_) SetFocus(focus_);
}
