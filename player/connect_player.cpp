#include "player/connect_player.h"

namespace {
// Where the player is started from when none answers at start-up.
const char* const kPlayerProgramFile = "c:\\Program Files\\WinAm\\winamp.exe";
}  // namespace

PlayerPanel ConnectPlayer(WAInt& player, Shell& shell) {
    if (!player.DetectWinamp()) shell.StartHidden(kPlayerProgramFile);
    if (!player.DetectWinamp()) return {false, "Can't play WinAmp is not presented!"};
    return {true, "WinAmp Player  ver. " + player.WinampVersion.Text};
}
