#pragma once
#include <functional>

// Whether a slice of a long task may go on: false once its time is up.
using SliceLeft = std::function<bool()>;
