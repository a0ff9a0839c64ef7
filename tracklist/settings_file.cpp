/*
 * Keeps a few settings in an ini file beside the executable, read and written through a Profile.
 * The window position is restored in two steps: ReadSettings takes the saved corner, and
 * PlacedOrigin decides whether it can still be used. A corner with a coordinate that does not
 * parse is dropped whole.
 */
#include "tracklist/settings_file.h"

#include "platform/run_error.h"
#include "platform/str_to_int.h"
#include "platform/text_path.h"

namespace {

const char* const OptionsSection = "Options";
const char* const WindowSection = "Window";
const char* const ExactTimesKey = "ExactTimes";
const char* const PlaylistFolderKey = "PlaylistFolder";
const char* const LeftKey = "Left";
const char* const TopKey = "Top";

// StrToInt reports bad text by throwing RunError; value is assigned only on success, so a failed
// call leaves it unchanged.
bool Number(const std::string& text, int& value) {
    try {
        value = StrToInt(text);
        return true;
    } catch (const RunError&) {
        return false;
    }
}

}  // namespace

std::string SettingsFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "Tarvolin.ini"; }

ProgramSettings ReadSettings(Profile& profile, const std::string& file) {
    ProgramSettings settings;
    settings.exactTimes = profile.Read(file, OptionsSection, ExactTimesKey) == "1";
    settings.playlistFolder = profile.Read(file, OptionsSection, PlaylistFolderKey);
    WindowOrigin origin;
    if (Number(profile.Read(file, WindowSection, LeftKey), origin.left) &&
        Number(profile.Read(file, WindowSection, TopKey), origin.top))
        settings.origin = origin;
    return settings;
}

bool WriteSettings(Profile& profile, const std::string& file, const ProgramSettings& settings) {
    bool written = profile.Write(file, OptionsSection, ExactTimesKey, settings.exactTimes ? "1" : "0");
    // Write stands before the && so that an earlier failure does not skip the remaining values.
    written = profile.Write(file, OptionsSection, PlaylistFolderKey, settings.playlistFolder) && written;
    if (settings.origin) {
        written = profile.Write(file, WindowSection, LeftKey, std::to_string(settings.origin->left)) && written;
        written = profile.Write(file, WindowSection, TopKey, std::to_string(settings.origin->top)) && written;
    }
    return written;
}

std::optional<WindowOrigin> PlacedOrigin(const std::optional<WindowOrigin>& saved, const ScreenRect& window,
                                         const std::function<bool(const ScreenRect&)>& onAMonitor) {
    if (!saved) return std::nullopt;
    // The saved corner is tested with the window's present size, since only the corner is kept in
    // the file.
    const ScreenRect placed{saved->left, saved->top, window.width, window.height};
    if (!onAMonitor(placed)) return std::nullopt;
    return saved;
}
