#pragma once
#include <string>

#include "platform/profile.h"
#include "tracklist/playlist_choices.h"

// The choices of Save to M3U as Tarvolin.ini keeps them; a missing or unknown value reads as its default.
PlaylistChoices ReadPlaylistChoices(Profile& profile, const std::string& file);
// Writes every value; false when one could not be written.
bool WritePlaylistChoices(Profile& profile, const std::string& file, const PlaylistChoices& choices);
