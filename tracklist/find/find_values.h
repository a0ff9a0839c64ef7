#pragma once
#include <cstdint>
#include <string>

// The values of the query's number fields. Each is false for text it cannot read.

// "1994", or a range "1990-1999" (its ends in either order): years of one to four digits.
bool ReadFindYears(const std::string& text, uint64_t& low, uint64_t& high);

// A playing time in seconds: "m:ss" (minutes of any size), "h:mm:ss", or whole
// minutes ("5"); seconds and minutes after a colon in two digits below 60.
bool ReadFindTime(const std::string& text, uint64_t& seconds);
