#include "tools/standin/window.h"

#include <string>

#include "platform/text_path.h"
#include "platform/utf8.h"
#include "player/wa_protocol.h"
#include "tools/standin/control.h"
#include "tools/standin/control_message.h"

namespace {

// "sent WM_USER 0 104 -> 1" or "posted WM_USER 99 100": one line per message,
// written once it is handled, after any event that it caused.
void LogMessage(Standin& s, const char* name, WPARAM wParam, LPARAM lParam, LRESULT answer) {
    // True only for a message sent from another thread or process. A posted message has no sender
    // waiting, so its line shows no answer.
    const bool sent = InSendMessage() != FALSE;
    std::string line = std::string(sent ? "sent " : "posted ") + name + " " + std::to_string(wParam) + " " +
                       std::to_string(static_cast<long>(lParam));
    if (sent) line += " -> " + std::to_string(static_cast<long>(answer));
    s.log.Line(line);
}

LRESULT OnRequest(Standin& s, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = s.player.Request(static_cast<int32_t>(lParam), static_cast<uint32_t>(wParam));
    LogMessage(s, "WM_USER", wParam, lParam, answer);
    return answer;
}

LRESULT OnCommand(Standin& s, WPARAM wParam, LPARAM lParam) {
    s.player.Command(static_cast<uint32_t>(wParam));
    LogMessage(s, "WM_COMMAND", wParam, lParam, 0);
    return 0;
}

// A control command answers before it takes effect, so that "hang" holds up
// the next message and not the one that asked for it.
LRESULT OnControl(Standin& s, const std::string& text) {
    s.log.Line("control " + text);
    const ControlOutcome outcome = ApplyControl(s.player, text);
    switch (outcome.kind) {
        case ControlOutcome::Hang:
            ReplyMessage(TRUE);
            // Blocks the thread that serves the window, so messages sent meanwhile stay unanswered
            // until the time is over.
            Sleep(outcome.hangMs);
            s.log.Line("hang over");
            return TRUE;
        case ControlOutcome::Quit:
            // This only ends the message loop; main then logs "exit" and destroys the window.
            PostQuitMessage(0);
            return TRUE;
        case ControlOutcome::Unknown:
            s.log.Line("unknown control command");
            return FALSE;
        default:
            return TRUE;
    }
}

LRESULT OnCopyData(Standin& s, WPARAM wParam, const COPYDATASTRUCT& block) {
    // Control text is used at its full cbData, so a NUL sent along would become part of the
    // command. File names, in contrast, end at their first NUL.
    const std::string bytes(static_cast<const char*>(block.lpData), block.cbData);
    if (block.dwData == kStandinControl) return OnControl(s, bytes);
    LRESULT answer = FALSE;
    if (block.dwData == wa::kCopyDataPlayFile) {
        s.player.WholeName(UpToNul(bytes));
        answer = TRUE;
    } else if (block.dwData == wa::kCopyDataPlayFileWide) {
        std::u16string units;
        // Ends at the first zero unit and ignores an odd last byte. Units are built low byte
        // first: the bytes 41 01 make 0x0141.
        for (size_t i = 0; i + 1 < bytes.size() && (bytes[i] || bytes[i + 1]); i += 2)
            units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        s.player.WideName(Utf8Shown(units));
        answer = TRUE;
    }
    // The lParam's place in the line shows dwData, the kind of block. An unknown kind is logged as
    // well, with the answer 0.
    LogMessage(s, "WM_COPYDATA", wParam, static_cast<LPARAM>(block.dwData), answer);
    return answer;
}

// Another program can send WM_DESTROY as a plain message, which leaves the window in existence, so
// main still destroys it after the loop. By then it is detached, and no second WM_DESTROY line is
// logged.
LRESULT OnDestroy(Standin& s) {
    LogMessage(s, "WM_DESTROY", 0, 0, 0);
    PostQuitMessage(0);
    return 0;
}

LRESULT CALLBACK StandinProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // After storing the pointer the message still goes on to DefWindowProcA, whose TRUE lets the
    // creation continue.
    if (msg == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* s = reinterpret_cast<Standin*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Windows can send a message such as WM_GETMINMAXINFO before WM_NCCREATE, when the pointer is
    // still null.
    if (s) {
        switch (msg) {
            case WM_USER:
                return OnRequest(*s, wParam, lParam);
            case WM_COMMAND:
                return OnCommand(*s, wParam, lParam);
            case WM_COPYDATA:
                return OnCopyData(*s, wParam, *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            case WM_DESTROY:
                return OnDestroy(*s);
        }
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace

HWND CreateStandinWindow(HINSTANCE instance, Standin& standin) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = StandinProc;
    wc.hInstance = instance;
    wc.lpszClassName = wa::kWindowClass;
    if (!RegisterClassA(&wc)) return nullptr;
    // Without WS_VISIBLE the window stays hidden, but as a top-level window it can still be found
    // by its class.
    return CreateWindowExA(0, wa::kWindowClass, "Winamp stand-in", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           275, 116, nullptr, nullptr, instance, &standin);
}

void DetachStandinWindow(HWND window) { SetWindowLongPtrA(window, GWLP_USERDATA, 0); }
