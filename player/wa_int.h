#pragma once
#include <cstdint>
#include <string>

#include "platform/messages.h"

// The player's version as the user sees it.
struct twa {
    uint16_t Major = 0;
    uint16_t Minor = 0;
    std::string Text;
};

// The program's only link to the outside player, found by its window class
// and driven by window messages. The window found is kept while it answers;
// DetectWinamp always looks it up.
class WAInt {
public:
    explicit WAInt(Messages& messages) : messages_(messages) {}

    WindowHandle WinampWindow = 0;
    twa WinampVersion;

    void FindWinamp();
    bool DetectWinamp();
    void PlayFile(const std::string& fileName);
    // True when the player takes PlayFileWide (asks for its version).
    bool TakesWideNames();
    // A file by its name in UTF-8 through the player's wide request.
    void PlayFileWide(const std::string& fileName);
    void ClearPlaylist();
    void StartPlay();
    int32_t IsPlaying();
    int32_t GetOutputTime(int32_t mode);
    void JumpToTime(int32_t milliseconds);
    int32_t SendCommand(int32_t command);
    int32_t VolumeUp();
    int32_t VolumeDown();
    int32_t SkipForward();
    int32_t SkipBack();
    void CloseWinamp();
    // True when the last request reached the player and was answered in time.
    bool LastSendAnswered() const { return messages_.LastSendAnswered(); }

private:
    // Sends to the kept window, or to the one there now when the kept one is gone.
    int32_t Send(uint32_t message, uint32_t wParam, int32_t lParam);
    // Sends the request (the lParam of WM_USER).
    int32_t Request(int32_t request, int32_t wParam = 0);
    // The low 16 bits of the player's version answer.
    uint16_t VersionAnswer();

    Messages& messages_;
};
