#include "ui/win32/form_window.h"

#include <utility>

#include "platform/win32/wide_text.h"
#include "ui/control_ids.h"
#include "ui/win32/containers.h"
#include "ui/win32/directory_tree.h"
#include "ui/layout.h"
#include "ui/win32/speed_button.h"

namespace {

const wchar_t* const kFormClass = L"Tform1";
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kIconId = 1;

// Form fields that the creation loop fills, by control.
const std::pair<Control* Tform1::*, int> kPlainFields[] = {
    {&Tform1::Edit1, cid::Edit1},     {&Tform1::Edit2, cid::Edit2},     {&Tform1::Edit3, cid::Edit3},
    {&Tform1::Label1, cid::Label1},   {&Tform1::Label4, cid::Label4},   {&Tform1::Label6, cid::Label6},
    {&Tform1::Label7, cid::Label7},   {&Tform1::Label8, cid::Label8},   {&Tform1::Label9, cid::Label9},
    {&Tform1::Label12, cid::Label12}, {&Tform1::Button3, cid::Button3}, {&Tform1::Button4, cid::Button4},
    {&Tform1::GroupBox1, cid::GroupBox1},
};
const std::pair<CheckBox* Tform1::*, int> kCheckBoxFields[] = {
    {&Tform1::CheckBox1, cid::CheckBox1}, {&Tform1::CheckBox2, cid::CheckBox2}, {&Tform1::CheckBox3, cid::CheckBox3},
    {&Tform1::CheckBox4, cid::CheckBox4}, {&Tform1::CheckBox5, cid::CheckBox5}, {&Tform1::CheckBox6, cid::CheckBox6},
    {&Tform1::CheckBox7, cid::CheckBox7}, {&Tform1::CheckBox8, cid::CheckBox8}, {&Tform1::CheckBox9, cid::CheckBox9},
    {&Tform1::CheckBox10, cid::CheckBox10}, {&Tform1::CheckBox11, cid::CheckBox11},
};

HFONT DesignFont(const char* name) {
    return CreateFontW(kForm.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(name).c_str());
}

void RegisterFormClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconId));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconId), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kFormClass;
    RegisterClassExW(&wc);
}

}  // namespace

FormWindow::~FormWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
    if (font_) DeleteObject(font_);
    if (namesFont_) DeleteObject(namesFont_);
}

HWND FormWindow::Create(HINSTANCE instance) {
    RegisterFormClass(instance, Proc);
    RegisterPanelClass(instance);
    RegisterSpeedButtonClass(instance);
    font_ = DesignFont(kForm.fontName);
    namesFont_ = DesignFont(kForm.namesFontName);
    RECT frame = {0, 0, kForm.clientWidth, kForm.clientHeight};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    hwnd_ = CreateWindowExW(0, kFormClass, Wide(kForm.caption).c_str(), kFormStyle, kForm.left, kForm.top, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (!hwnd_) return nullptr;
    shell_.SetOwner(hwnd_);
    CreateControls(instance);
    WireForm();
    As<Win32DirectoryTree>(cid::DirectoryOutline1)->ReportStart();
    events_.Fire(cid::Form, FormEvent::Create);
    return hwnd_;
}

void FormWindow::WireForm() {
    form_.ListBox1 = As<ListBox>(cid::ListBox1);
    form_.DriveComboBox1 = As<DriveBox>(cid::DriveComboBox1);
    form_.DirectoryOutline1 = As<DirectoryTree>(cid::DirectoryOutline1);
    form_.TrackBar1 = As<TrackBar>(cid::TrackBar1);
    form_.Timer1 = As<Timer>(cid::Timer1);
    for (const auto& field : kPlainFields) form_.*field.first = As<Control>(field.second);
    for (const auto& field : kCheckBoxFields) form_.*field.first = As<CheckBox>(field.second);
}

ChildControl* FormWindow::Find(int id) const {
    const int index = id - cid::Form - 1;
    if (index < 0 || index >= static_cast<int>(controls_.size())) return nullptr;
    return controls_[index].get();
}

void FormWindow::Guarded(const std::function<void()>& step) { RunHandler(*form_.Desktop, step); }

LRESULT CALLBACK FormWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* window = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        window->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window) return DefWindowProcW(hwnd, message, wParam, lParam);
    return window->Handle(message, wParam, lParam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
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
            ChildControl* control = lParam ? Find(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))) : nullptr;
            if (control) Guarded([&] { control->OnScroll(LOWORD(wParam)); });
            return 0;
        }
        case WM_TIMER: {
            ChildControl* control = Find(static_cast<int>(wParam));
            if (control) Guarded([&] { control->OnTimer(); });
            return 0;
        }
        case WM_ACTIVATE: OnActivate(wParam); return 0;
        case WM_CLOSE:
            events_.Fire(cid::Form, FormEvent::Close);
            DestroyWindow(hwnd_);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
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
    if (!focus_ || !IsChild(hwnd_, focus_)) focus_ = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
    if (focus_) SetFocus(focus_);
}
