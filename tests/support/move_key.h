#pragma once

// A key that moves the selection of a list or the thumb of a seek bar.
enum class MoveKey { Up, Down, Home, End };
