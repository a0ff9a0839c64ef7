#pragma once
#include <string>

#include "platform/shell.h"
#include "player/wa_int.h"

// What the player's panel shows once the window knows whether a player answers.
struct PlayerPanel {
    bool enabled = false;
    std::string caption;
};

// Looks for the player; when none answers, starts it from its program file,
// hidden, and looks again. The panel is enabled and names the player's version
// when one answered.
PlayerPanel ConnectPlayer(WAInt& player, Shell& shell);
