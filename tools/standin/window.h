#pragma once
#include <windows.h>

#include "tools/standin/log.h"
#include "tools/standin/player.h"

// Everything the stand-in's window works on.
struct Standin {
    StandinLog log;
    StandinPlayer player{log};
};

// The hidden top-level window of the player's class; null when it cannot be made.
HWND CreateStandinWindow(HINSTANCE instance, Standin& standin);
// From here on the window no longer reaches the stand-in's state.
void DetachStandinWindow(HWND window);
