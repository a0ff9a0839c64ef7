#pragma once
#include <string>

// A file dialog's filter as written in the window's design ("TXT|*.txt|All|*.*")
// in the form the system's dialogs take: each part ended by a NUL, the whole by two.
std::string DialogFilter(const std::string& filter);

// The pattern of the filter's type at that position, counted from 1 as the
// dialogs count them ("*.txt" for 1 above); empty where there is none.
std::string FilterPattern(const std::string& filter, int position);
