#pragma once
#include <string>

#include "platform/profile.h"
#include "tracklist/store.h"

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

// The separator the paths are written with: for another device the one its
// prefix uses, when it uses one, else the chosen one.
char SeparatorOf(const PlaylistChoices& choices);

// The path of a file (absolute, with backslashes) as a play list in listFolder
// (ending in a backslash) writes it under the choices. outside is set when the
// Device rule found the file outside its folder and wrote it absolute.
std::string WrittenPath(const std::string& path, const std::string& listFolder, const PlaylistChoices& choices,
                        bool& outside);

// The folder all the entries' files share, with its backslash; empty when they share none.
std::string SharedFolderOf(const TrackStore& store);

// The folder the Device rule starts from: the remembered one while every
// entry's file lies in it, else the one all of them share (SharedFolderOf).
std::string DeviceFolderFor(const std::string& remembered, const TrackStore& store);

// The box's text after a save for the files the Device rule wrote absolute; empty when there are none.
std::string OutsideFolderMessage(int outside, const std::string& folder);

// The choices as Tarvolin.ini keeps them; a missing or unknown value reads as its default.
PlaylistChoices ReadPlaylistChoices(Profile& profile, const std::string& file);
// Writes every value; false when one could not be written.
bool WritePlaylistChoices(Profile& profile, const std::string& file, const PlaylistChoices& choices);
