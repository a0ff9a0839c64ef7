#pragma once
#include <string>

// How "Save to M3U" writes a play list's paths and text, as the user chose
// them; the defaults write what earlier versions wrote.
enum class PathRule {
    BelowList,  // relative for files in the list's folder or below it, else absolute
    Relative,   // relative to the list's folder, "..\" where a file lies outside it; another drive's absolute
    Absolute,
    Device,     // FOLDER replaced with PREFIX, for a device that sees the music there; files outside FOLDER absolute
};
enum class PathSeparator { Backslash, Slash };
enum class PlaylistText {
    AnsiWhileFits,  // the ANSI code page while every name fits it, else UTF-8 after a byte-order mark
    Utf8,
    Utf8WithMark,
};
enum class LineEnd { CrLf, Lf };

struct PlaylistChoices {
    PathRule paths = PathRule::BelowList;
    std::string folder;  // Device: the music's folder on this machine
    std::string prefix;  // Device: what the device calls that folder
    PathSeparator separator = PathSeparator::Backslash;
    PlaylistText text = PlaylistText::AnsiWhileFits;
    LineEnd lineEnd = LineEnd::CrLf;

    bool operator==(const PlaylistChoices& other) const;
};
