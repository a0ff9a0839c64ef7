// The rules of the play list's choices in the save dialog: an .m3u8 shows
// and keeps its text as UTF-8 whatever was chosen, FOLDER and PREFIX follow
// the Device rule, and the kind saved is the name's or the chosen type's.
#include <gtest/gtest.h>

#include "tracklist/playlist/playlist_options_view.h"

namespace {

// Values built here differ in their path rule and text alone, the other fields being the same, so
// a whole-value comparison in the tests below fails as soon as a field is lost or changed on the
// way.
PlaylistChoices Chosen(PathRule paths, PlaylistText text) {
    PlaylistChoices c;
    c.paths = paths;
    c.folder = "d:\\music\\";
    c.prefix = "/sdcard/Music/";
    c.separator = PathSeparator::Slash;
    c.text = text;
    c.lineEnd = LineEnd::Lf;
    return c;
}

}  // namespace

// For an .m3u8 the three possible texts are tried, and each is shown as Utf8 with its field off.
// M3u and Pls give back the text they were handed.
TEST(PlaylistOptionsView, AnM3u8ShowsUtf8WithTheTextChoiceOffOthersShowTheirChoice) {
    const struct {
        PlaylistKind kind;
        PlaylistText chosen;
        PlaylistText shown;
        bool textEnabled;
    } cases[] = {
        {PlaylistKind::M3u, PlaylistText::AnsiWhileFits, PlaylistText::AnsiWhileFits, true},
        {PlaylistKind::M3u, PlaylistText::Utf8WithMark, PlaylistText::Utf8WithMark, true},
        {PlaylistKind::Pls, PlaylistText::AnsiWhileFits, PlaylistText::AnsiWhileFits, true},
        {PlaylistKind::Pls, PlaylistText::Utf8, PlaylistText::Utf8, true},
        {PlaylistKind::M3u8, PlaylistText::AnsiWhileFits, PlaylistText::Utf8, false},
        {PlaylistKind::M3u8, PlaylistText::Utf8WithMark, PlaylistText::Utf8, false},
        {PlaylistKind::M3u8, PlaylistText::Utf8, PlaylistText::Utf8, false},
    };
    for (const auto& c : cases) {
        // The expected value is a whole PlaylistChoices with just the text replaced, so this also
        // holds that the view passes paths, folder, prefix, separator and line end through
        // untouched.
        const PlaylistOptionsView view = PlaylistOptionsViewOf(Chosen(PathRule::Device, c.chosen), c.kind);
        EXPECT_EQ(view.shown, Chosen(PathRule::Device, c.shown)) << static_cast<int>(c.kind);
        EXPECT_EQ(view.textEnabled, c.textEnabled) << static_cast<int>(c.kind);
    }
}

TEST(PlaylistOptionsView, FolderAndPrefixTakeInputUnderTheDeviceRuleAlone) {
    const struct {
        PathRule paths;
        bool enabled;
    } cases[] = {
        {PathRule::BelowList, false},
        {PathRule::Relative, false},
        {PathRule::Absolute, false},
        {PathRule::Device, true},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceFieldsEnabled(c.paths), c.enabled) << static_cast<int>(c.paths);
}

// The two inputs disagree in both path rule and text, so each result tells which side a field came
// from. The .m3u8 row takes Device from what was entered but Utf8WithMark from before: its dialog
// showed a forced Utf8, and keeping that would overwrite the user's own choice for the other
// kinds.
TEST(PlaylistOptionsView, OkKeepsWhatTheDialogHoldsButAnM3u8KeepsTheTextChosenBefore) {
    const PlaylistChoices before = Chosen(PathRule::BelowList, PlaylistText::Utf8WithMark);
    const PlaylistChoices entered = Chosen(PathRule::Device, PlaylistText::Utf8);
    const struct {
        PlaylistKind kind;
        PlaylistChoices accepted;
    } cases[] = {
        {PlaylistKind::M3u, Chosen(PathRule::Device, PlaylistText::Utf8)},
        {PlaylistKind::Pls, Chosen(PathRule::Device, PlaylistText::Utf8)},
        {PlaylistKind::M3u8, Chosen(PathRule::Device, PlaylistText::Utf8WithMark)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceptedPlaylistChoices(before, entered, c.kind), c.accepted) << static_cast<int>(c.kind);
}

// A typed extension wins over the chosen type, in either letter case. Without one the pattern
// decides, and *.* falls back to M3u. The dot in c:\lists.old\mix belongs to a folder, so it must
// not be read as the name's extension.
TEST(PlaylistOptionsView, TheKindSavedIsTheTypedNamesOrWithoutAnExtensionTheChosenTypes) {
    const struct {
        const char* typed;
        const char* pattern;
        PlaylistKind kind;
    } cases[] = {
        {"mix", "*.m3u", PlaylistKind::M3u},
        {"mix", "*.m3u8", PlaylistKind::M3u8},
        {"mix", "*.pls", PlaylistKind::Pls},
        {"mix", "*.*", PlaylistKind::M3u},
        {"mix.M3U8", "*.m3u", PlaylistKind::M3u8},
        {"mix.pls", "*.m3u8", PlaylistKind::Pls},
        {"mix.m3u", "*.m3u8", PlaylistKind::M3u},
        {"c:\\lists.old\\mix", "*.m3u8", PlaylistKind::M3u8},
        {"", "*.pls", PlaylistKind::Pls},
    };
    for (const auto& c : cases) EXPECT_EQ(KindBeingSaved(c.typed, c.pattern), c.kind) << c.typed << " " << c.pattern;
}
