/*
 * Maps ProgramSettings to the settings file and back, one key at a time, with the play list
 * choices handed to their own pair of functions. Reading and writing share the key names and the
 * spelling of flags as "1" and "0", so both sides have to change together. The window position
 * passes one more stage: PlacedOrigin accepts it only if a window put there would be on a monitor.
 */
#include "tracklist/statefile/settings_file.h"

#include "platform/str_to_int.h"
#include "platform/text_path.h"
#include "tracklist/statefile/playlist_settings.h"

namespace {

const char* const kOptionsSection = "Options";
const char* const kWindowSection = "Window";
const char* const kExactTimesKey = "ExactTimes";
const char* const kAllAudioKey = "AllAudio";
const char* const kPlaylistFolderKey = "PlaylistFolder";
const char* const kLeftKey = "Left";
const char* const kTopKey = "Top";
const char* const kRowsByTagsKey = "RowsByTags";
const char* const kRowFormatKey = "RowFormat";

// Gives an optional so that text that is no number can be told from a real 0.
std::optional<int32_t> Number(const std::string& text) {
    return Converted([&] { return StrToInt(text); });
}

}  // namespace

std::string SettingsFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "Tarvolin.ini"; }

ProgramSettings ReadSettings(Profile& profile, const std::string& file) {
    ProgramSettings settings;
    // Only the exact text "1" turns a flag on; "true" or "yes" reads as off.
    settings.exactTimes = profile.Read(file, kOptionsSection, kExactTimesKey) == "1";
    settings.allAudio = profile.Read(file, kOptionsSection, kAllAudioKey) == "1";
    settings.playlistFolder = profile.Read(file, kOptionsSection, kPlaylistFolderKey);
    const std::optional<int32_t> left = Number(profile.Read(file, kWindowSection, kLeftKey));
    const std::optional<int32_t> top = Number(profile.Read(file, kWindowSection, kTopKey));
    // Both numbers or none: with Left 100 and an unreadable Top, origin stays empty.
    if (left && top) settings.origin = WindowOrigin{*left, *top};
    settings.playlistChoices = ReadPlaylistChoices(profile, file);
    settings.rows.byTags = profile.Read(file, kOptionsSection, kRowsByTagsKey) == "1";
    const std::string format = profile.Read(file, kOptionsSection, kRowFormatKey);
    // An empty format keeps the one ProgramSettings starts with, so an empty format that was saved
    // reads back as that default.
    if (!format.empty()) settings.rows.format = format;
    return settings;
}

bool WriteSettings(Profile& profile, const std::string& file, const ProgramSettings& settings) {
    bool written = profile.Write(file, kOptionsSection, kExactTimesKey, settings.exactTimes ? "1" : "0");
    written = profile.Write(file, kOptionsSection, kAllAudioKey, settings.allAudio ? "1" : "0") && written;
    written = profile.Write(file, kOptionsSection, kPlaylistFolderKey, settings.playlistFolder) && written;
    // Without an origin neither position key is written, and whatever the file holds for them
    // stays.
    if (settings.origin) {
        written = profile.Write(file, kWindowSection, kLeftKey, std::to_string(settings.origin->left)) && written;
        written = profile.Write(file, kWindowSection, kTopKey, std::to_string(settings.origin->top)) && written;
    }
    written = profile.Write(file, kOptionsSection, kRowsByTagsKey, settings.rows.byTags ? "1" : "0") && written;
    written = profile.Write(file, kOptionsSection, kRowFormatKey, settings.rows.format) && written;
    // The call stands before the && so that the choices are written even when an earlier value
    // failed.
    return WritePlaylistChoices(profile, file, settings.playlistChoices) && written;
}

std::optional<WindowOrigin> PlacedOrigin(const std::optional<WindowOrigin>& saved, const ScreenRect& window,
                                         const std::function<bool(const ScreenRect&)>& onAMonitor) {
    if (!saved) return std::nullopt;
    // The saved corner with the current size: {100, 50} and a 400 by 300 window test the rectangle
    // {100, 50, 400, 300}.
    const ScreenRect placed{saved->left, saved->top, window.width, window.height};
    if (!onAMonitor(placed)) return std::nullopt;
    return saved;
}
