#pragma once
#include <vector>

// The window's design as data: one row per control, read by the one loop
// that creates them in the real window and by the in-memory window of the tests.

enum class Kind { ListBox, Panel, GroupBox, DriveBox, DirectoryTree, Edit, Label, Button, CheckBox, SpeedButton,
                  TrackBar, SaveDialog, Timer };

enum class Picture { None, SkipBack, Play, Pause, Stop, SkipForward };

enum LayoutFlag : unsigned {
    Checked = 1u << 0,
    Disabled = 1u << 1,
    FixedSize = 1u << 2,     // a label that keeps its box instead of fitting its text
    ThreeChars = 1u << 3,    // an edit field that takes at most 3 characters
    OuterRaised = 1u << 4,   // panel bevels
    OuterLowered = 1u << 5,
    InnerRaised = 1u << 6,
    InnerLowered = 1u << 7,
    ShowsNames = 1u << 8,    // shows file names, which may be in any script: in the names font
};

struct ControlRow {
    int id;      // ui/control_ids.h
    Kind kind;
    int parent;  // control_id::Form for the window itself
    int left, top, width, height;
    const char* text;
    int tab;     // order within the parent; -1 for controls outside the tab order
    unsigned flags;
    Picture picture;
};

struct FormDesign {
    const char* caption;
    int left, top, clientWidth, clientHeight;
    const char* fontName;
    // The font of the controls that show file names: the system's dialog font
    // (Tahoma), to which the system links fonts for the other scripts, as it
    // links none to the design's bitmap font.
    const char* namesFontName;
    int fontHeight;
};

extern const FormDesign kForm;

// The design is in pixels at 96 DPI; the window shows it scaled to its own DPI.
constexpr int kDesignDpi = 96;
// The height of one row of the list box and of the directory tree, in the design's pixels.
constexpr int kRowHeight = 13;
// value * dpi / 96 rounded to the nearest whole pixel, halves away from zero, as MulDiv rounds.
int Scaled(int value, int dpi);
const std::vector<ControlRow>& Layout();
