#include "tools/standin/control.h"

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

// Decimal, or hexadecimal after "0x"; the low 32 bits count, so 0xFFFFFFFF is -1.
bool ParseInt(const std::string& text, long& out) {
    const bool hex = text.rfind("0x", 0) == 0;
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty()) return false;
    char* end = nullptr;
    // Parsed in 64 bits and then narrowed: long has 32 bits on Windows, where strtol would stop
    // 0xFFFFFFFF at the largest positive value.
    out = static_cast<int32_t>(std::strtoll(digits.c_str(), &end, hex ? 16 : 10));
    // The whole text must be used up, so "12x" is refused.
    return *end == '\0';
}

// Zero, negative numbers and trailing characters are refused.
bool ParseSpeed(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && out > 0;
}

using Handler = std::function<bool(StandinPlayer&, const std::string&)>;

bool Version(StandinPlayer& p, const std::string& arg) {
    long n = 0;
    if (!ParseInt(arg, n)) return false;
    p.settings.version = static_cast<int32_t>(n);
    return true;
}

bool Speed(StandinPlayer& p, const std::string& arg) {
    double f = 0;
    if (!ParseSpeed(arg, f)) return false;
    p.SetSpeed(f);
    return true;
}

// "size": each song as long as its file's size gives.
bool Length(StandinPlayer& p, const std::string& arg) {
    // Stays 0 for "size", and 0 given as a number is refused, so SetFixedLength gets 0 only for
    // "size".
    long n = 0;
    if (arg != "size" && (!ParseInt(arg, n) || n <= 0)) return false;
    p.SetFixedLength(static_cast<int32_t>(n));
    return true;
}

// "always" sets the flag with a count of 0; a number, 0 included, is passed on with the flag off.
bool LengthUnknown(StandinPlayer& p, const std::string& arg) {
    long n = 0;
    if (arg == "always") {
        p.SetLengthUnknown(0, true);
        return true;
    }
    if (!ParseInt(arg, n) || n < 0) return false;
    p.SetLengthUnknown(static_cast<int>(n), false);
    return true;
}

bool SkipMs(StandinPlayer& p, const std::string& arg) {
    long n = 0;
    // 0xFFFFFFFF parses as -1 and is refused here.
    if (!ParseInt(arg, n) || n < 0) return false;
    p.settings.skipMs = static_cast<int32_t>(n);
    return true;
}

// "120 -1" fixes the answer to request 120 at -1; "120 auto" removes it again, which does no harm
// if none was set.
bool Answer(StandinPlayer& p, const std::string& arg) {
    const size_t space = arg.find(' ');
    long request = 0, value = 0;
    if (space == std::string::npos || !ParseInt(arg.substr(0, space), request)) return false;
    const std::string rest = arg.substr(space + 1);
    if (rest == "auto") {
        p.settings.fixedAnswers.erase(static_cast<int32_t>(request));
        return true;
    }
    if (!ParseInt(rest, value)) return false;
    p.settings.fixedAnswers[static_cast<int32_t>(request)] = static_cast<int32_t>(value);
    return true;
}

// Wraps a member function without parameters as a Handler. Any argument is refused, so "stop now"
// does not stop the player.
Handler UserAction(void (StandinPlayer::*action)()) {
    return [action](StandinPlayer& p, const std::string& arg) {
        if (!arg.empty()) return false;
        (p.*action)();
        return true;
    };
}

struct Entry {
    const char* name;
    Handler handler;
};

// Names are compared whole, so "length" does not catch "length-unknown" and the order is free.
const Entry kCommands[] = {
    {"version", Version},
    {"speed", Speed},
    {"length", Length},
    {"length-unknown", LengthUnknown},
    {"skip-ms", SkipMs},
    {"answer", Answer},
    {"stop", UserAction(&StandinPlayer::Stop)},
    {"pause", UserAction(&StandinPlayer::Pause)},
    {"resume", UserAction(&StandinPlayer::Resume)},
    {"end", UserAction(&StandinPlayer::EndSong)},
};

}  // namespace

ControlOutcome ApplyControl(StandinPlayer& player, const std::string& command) {
    const size_t space = command.find(' ');
    // Without a space, substr takes the whole command. "answer 120 -1" gives the name "answer" and
    // the argument "120 -1".
    const std::string name = command.substr(0, space);
    // The test is needed because npos + 1 wraps to 0, which would make the whole command its own
    // argument.
    const std::string arg = space == std::string::npos ? "" : command.substr(space + 1);
    long n = 0;
    // A hang with a bad or negative number falls through to the table, which has no such name, and
    // ends as Unknown.
    if (name == "hang" && ParseInt(arg, n) && n >= 0) return {ControlOutcome::Hang, static_cast<unsigned long>(n)};
    if (name == "quit" && arg.empty()) return {ControlOutcome::Quit, 0};
    for (const Entry& entry : kCommands)
        if (name == entry.name) return {entry.handler(player, arg) ? ControlOutcome::Done : ControlOutcome::Unknown, 0};
    return {ControlOutcome::Unknown, 0};
}
