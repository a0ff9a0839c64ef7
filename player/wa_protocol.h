#pragma once
#include <cstdint>

// The numbers of the player's window-message protocol, shared by the
// interface, the in-memory bus and the stand-in player.
namespace wa {

constexpr const char* kWindowClass = "Winamp v1.x";

// Window messages, as the Windows interface numbers them.
constexpr uint32_t kUser = 1024;     // WM_USER: every request, selected by lParam
constexpr uint32_t kCommand = 273;   // WM_COMMAND: one of the player's menu commands in wParam
constexpr uint32_t kDestroy = 2;     // WM_DESTROY: the player's window is to go away
constexpr uint32_t kCopyData = 74;   // WM_COPYDATA: a block of bytes, sent

// Requests: the lParam of kUser.
constexpr int32_t kGetVersion = 0;
constexpr int32_t kPlayFile = 100;   // one character of a file name per message, ended by 0
constexpr int32_t kClearPlaylist = 101;
constexpr int32_t kStartPlay = 102;
constexpr int32_t kIsPlaying = 104;  // 1 playing, 3 paused, 0 stopped
constexpr int32_t kGetOutputTime = 105;  // wParam 0: position in ms, 1: length in s; -1 when unknown
constexpr int32_t kJumpToTime = 106;

// A whole file name in one kCopyData block: its bytes and a terminating 0.
constexpr uint32_t kCopyDataPlayFile = 100;
// Players from this version (low 16 bits of the version answer) take kCopyDataPlayFile.
constexpr uint16_t kFirstCopyDataVersion = 0x1700;
// A whole file name in UTF-16 (little-endian) in one kCopyData block, with a terminating 0 unit.
constexpr uint32_t kCopyDataPlayFileWide = 1100;
// Players from this version take kCopyDataPlayFileWide.
constexpr uint16_t kFirstWideVersion = 0x5000;

// Menu commands: the wParam of kCommand.
constexpr int32_t kVolumeUp = 40058;
constexpr int32_t kVolumeDown = 40059;
constexpr int32_t kSkipForward = 40060;
constexpr int32_t kSkipBack = 40061;

}  // namespace wa
