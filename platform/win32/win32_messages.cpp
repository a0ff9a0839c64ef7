#include "platform/win32/win32_messages.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace {

// The longest a send waits for the player's answer: 2 seconds. A player that
// has not answered by then counts as absent for that message (answer 0), so a
// hung player cannot freeze this program's window.
constexpr UINT kSendBoundMs = 2000;

// SMTO_BLOCK: while waiting, this thread handles no messages sent to it from
// other processes, so no event handler of ours runs inside another one.
// SMTO_ABORTIFHUNG: a player that the system already counts as hung answers 0 at once.
constexpr UINT kSendFlags = SMTO_BLOCK | SMTO_ABORTIFHUNG;

HWND AsHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

}  // namespace

int32_t Win32Messages::SendAndWait(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    DWORD_PTR answer = 0;
    answered_ = window != 0 &&
                SendMessageTimeoutW(AsHwnd(window), message, wParam, lParam, kSendFlags, kSendBoundMs, &answer) != 0;
    return answered_ ? static_cast<int32_t>(answer) : 0;
}

WindowHandle Win32Messages::FindTopWindow(const std::string& className) {
    return reinterpret_cast<WindowHandle>(FindWindowW(Wide(className).c_str(), nullptr));
}

int32_t Win32Messages::SendBounded(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) {
    return SendAndWait(window, message, wParam, lParam);
}

// PostMessageW to no window would queue the message for this thread, where
// nothing handles it; it is dropped here instead, so it can neither fill our
// own queue nor reach a message loop.
bool Win32Messages::PostTo(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) {
    if (window == 0) return false;
    return PostMessageW(AsHwnd(window), message, wParam, lParam) != 0;
}

int32_t Win32Messages::SendCopyData(WindowHandle window, uint32_t dwData, const std::string& bytes) {
    COPYDATASTRUCT block{};
    block.dwData = dwData;
    block.cbData = static_cast<DWORD>(bytes.size());
    block.lpData = const_cast<char*>(bytes.data());
    return SendAndWait(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block));
}
