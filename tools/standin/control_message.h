#pragma once
#include <cstdint>

// The dwData of a WM_COPYDATA block that carries a control command for the
// stand-in player as text ("pause", "hang 5000", ...). It answers 1 when it
// understood the command, 0 otherwise.
constexpr uint32_t kStandinControl = 0x54564C43;
