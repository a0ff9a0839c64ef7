#pragma once
#include <string>

// A file dialog's filter as written in the window's design ("TXT|*.txt|All|*.*")
// in the form the system's dialogs take: each part ended by a NUL, the whole by two.
std::string DialogFilter(const std::string& filter);
