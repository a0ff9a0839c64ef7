#pragma once
#include <string>

#include "tools/standin/player.h"

// Commands that tell the stand-in player what to do or answer, from its
// command line ("--name args") or at run time ("name args"):
//   version N                 answer N to the version request (0x hexadecimal allowed)
//   speed F                   play F times faster than real time
//   length S | size           every song lasts S seconds | as its file's size gives
//   length-unknown K | always answer -1 to the first K length queries of each song | to all
//   skip-ms N                 the step of the skip commands
//   answer R V | auto         answer V to request R (lParam) | the player's own answer again
//   stop, pause, resume, end  as a user at the player; "end" ends the song as if it ran out
//   hang N                    answer nothing for N milliseconds
//   quit                      end the program
struct ControlOutcome {
    enum Kind { Done, Unknown, Hang, Quit };
    Kind kind = Unknown;
    unsigned long hangMs = 0;
};

ControlOutcome ApplyControl(StandinPlayer& player, const std::string& command);
