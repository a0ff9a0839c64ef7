#pragma once
#include <cstdint>
#include <string>

// "N selected, h:mm:ss": the count of the selected entries and their playing
// time, the hours unpadded and as many as there are (no days), the minutes
// and seconds two digits each: "3 selected, 0:07:12", "1 selected, 27:00:05".
std::string SelectionSummary(int32_t count, uint64_t seconds);

// The question a save or the fit asks while that many rows are selected.
std::string SelectedOffer(int32_t count);
