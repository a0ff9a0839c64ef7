#pragma once
#include <string>

#include "tracklist/playlist_choices.h"
#include "tracklist/store.h"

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
