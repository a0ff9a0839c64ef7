#include "player/wa_int.h"

#include "platform/utf8.h"
#include "player/wa_protocol.h"

namespace {

struct VersionRow {
    uint16_t answer;
    uint16_t major;
    uint16_t minor;
    const char* text;
};

// Version answers that players give, and how the user knows those versions.
// Minor and Text need not agree.
constexpr VersionRow kVersions[] = {
    {0x1551, 1, 55, "1.55"}, {0x16A0, 1, 6, "1.6b"},   {0x16AF, 1, 60, "1.60"}, {0x16B0, 1, 61, "1.61"},
    {0x16B1, 1, 62, "1.62"}, {0x16B3, 1, 64, "1.64"},  {0x16B4, 1, 666, "1.666"}, {0x16B5, 1, 69, "1.69"},
    {0x1700, 1, 70, "1.70"}, {0x1702, 1, 72, "1.72"},  {0x1703, 1, 73, "1.73"}, {0x1800, 1, 80, "1.80"},
    {0x1801, 1, 81, "1.81"}, {0x1802, 1, 82, "1.82"},  {0x1900, 1, 90, "1.90"}, {0x1901, 1, 91, "1.91"},
    {0x2000, 2, 0, "2.00"},  {0x2001, 2, 1, "2.01"},   {0x2002, 2, 2, "2.02"},  {0x2003, 2, 3, "2.03"},
    {0x2004, 2, 4, "2.04"},
};

// Answers outside the table: major and minor by 4095 (not 4096).
twa FallbackVersion(uint16_t answer) {
    twa version;
    version.Major = static_cast<uint16_t>(answer / 4095);
    version.Minor = static_cast<uint16_t>(answer % 4095);
    version.Text = std::to_string(version.Major) + "." + std::to_string(version.Minor);
    return version;
}

twa VersionFromAnswer(uint16_t answer) {
    for (const VersionRow& row : kVersions)
        if (row.answer == answer) return twa{row.major, row.minor, row.text};
    return FallbackVersion(answer);
}

}  // namespace

void WAInt::FindWinamp() { WinampWindow = messages_.FindTopWindow(wa::kWindowClass); }

// A look-up is a round trip to the window server, as is each send: the window
// is kept while it answers. A send it does not answer looks the window up
// again and, when another window of the class is there now, goes to that one;
// a player that only hangs is not looked up twice.
int32_t WAInt::Send(uint32_t message, uint32_t wParam, int32_t lParam) {
    const bool kept = WinampWindow != 0;
    if (!kept) FindWinamp();
    const int32_t answer = messages_.SendBounded(WinampWindow, message, wParam, lParam);
    if (!kept || messages_.LastSendAnswered()) return answer;
    const WindowHandle silent = WinampWindow;
    FindWinamp();
    if (WinampWindow == 0 || WinampWindow == silent) return answer;
    return messages_.SendBounded(WinampWindow, message, wParam, lParam);
}

int32_t WAInt::Request(int32_t request, int32_t wParam) {
    return Send(wa::kUser, static_cast<uint32_t>(wParam), request);
}

uint16_t WAInt::VersionAnswer() { return static_cast<uint16_t>(Request(wa::kGetVersion) & 0xFFFF); }

bool WAInt::DetectWinamp() {
    FindWinamp();
    WinampVersion = VersionFromAnswer(VersionAnswer());
    return WinampVersion.Major != 0;
}

// Players from kFirstCopyDataVersion on take the whole name in one block; the
// newest of them break on a second name sent a character at a time. Older
// players only know the characters: each one posted as an unsigned byte, the
// terminating 0, and one more 0.
void WAInt::PlayFile(const std::string& fileName) {
    const std::string name = fileName + '\0';
    if (VersionAnswer() >= wa::kFirstCopyDataVersion) {
        messages_.SendCopyData(WinampWindow, wa::kCopyDataPlayFile, name);
        return;
    }
    for (const char c : name) messages_.PostTo(WinampWindow, wa::kUser, static_cast<unsigned char>(c), wa::kPlayFile);
    messages_.PostTo(WinampWindow, wa::kUser, 0, wa::kPlayFile);
}

bool WAInt::TakesWideNames() { return VersionAnswer() >= wa::kFirstWideVersion; }

void WAInt::PlayFileWide(const std::string& fileName) {
    std::string bytes;
    for (const char16_t unit : Utf16Of(fileName + '\0')) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    messages_.SendCopyData(WinampWindow, wa::kCopyDataPlayFileWide, bytes);
}

void WAInt::ClearPlaylist() { Request(wa::kClearPlaylist); }

void WAInt::StartPlay() { Request(wa::kStartPlay); }

int32_t WAInt::IsPlaying() { return Request(wa::kIsPlaying); }

int32_t WAInt::GetOutputTime(int32_t mode) { return Request(wa::kGetOutputTime, mode); }

void WAInt::JumpToTime(int32_t milliseconds) { Request(wa::kJumpToTime, milliseconds); }

int32_t WAInt::SendCommand(int32_t command) { return Send(wa::kCommand, static_cast<uint32_t>(command), 0); }

int32_t WAInt::VolumeUp() { return SendCommand(wa::kVolumeUp); }

int32_t WAInt::VolumeDown() { return SendCommand(wa::kVolumeDown); }

int32_t WAInt::SkipForward() { return SendCommand(wa::kSkipForward); }

int32_t WAInt::SkipBack() { return SendCommand(wa::kSkipBack); }

void WAInt::CloseWinamp() { Send(wa::kDestroy, 0, 0); }
