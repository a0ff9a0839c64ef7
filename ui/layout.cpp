/*
 * Holds the window's design as constant data and converts its pixels to other resolutions. The
 * table is filled once at start-up, from plain rows and from rows that OptionBoxDesign supplies
 * out of the options' own table. Layout hands it out by reference, and nothing here changes it
 * afterwards. Sizes stay at 96 DPI in the data, and Scaled converts one value at a time. Because
 * the table is a global, another file's static initialiser must not call Layout: it could run
 * before the table is filled.
 */
#include "ui/layout.h"

#include "ui/control_ids.h"
#include "ui/option_rows.h"

// The client area of 632 by 473 has to hold the rows below: the list box ends at 272 + 353 = 625
// across, the copy button at 452 + 19 = 471 down. By the Windows convention a negative font height
// measures the characters without their internal leading.
const FormDesign kForm = {"\"Tarvolin\"", 111, 56, 632, 473, "MS Sans Serif", "MS Shell Dlg 2", -11};

namespace {

using namespace control_id;
// Keeps the last column short; only the speed buttons' rows name a real picture.
constexpr Picture No = Picture::None;

// A parent's row stands before the rows that name it, so a pass from top to bottom meets Panel2
// before its boxes; a new row must keep this. Positions count from the parent's corner: Panel4 is
// 85 wide and its last button ends at 64 + 17 = 81. Tab numbers are unique within a parent but
// need not follow the row order; the next free one in Panel1 is 20. GroupBox1 starts disabled
// until FormCreate enables it, and the format, text and copy buttons until ShowList does.
const std::vector<ControlRow> kLayout = {
    // id, kind, parent, left, top, width, height, text, tab, flags, picture
    {ListBox1, Kind::ListBox, Form, 272, 48, 353, 281, "", 0, ShowsNames, No},
    {Panel1, Kind::Panel, Form, 0, 0, 265, 449, "", 1, OuterRaised | InnerLowered, No},
    {DriveComboBox1, Kind::DriveBox, Panel1, 8, 8, 249, 19, "", 0, 0, No},
    {Button1, Kind::Button, Panel1, 8, 157, 249, 25, "&Search for MP3's", 1, 0, No},
    {DirectoryOutline1, Kind::DirectoryTree, Panel1, 8, 32, 249, 97, "", 2, ShowsNames, No},
    {Edit1, Kind::Edit, Panel1, 8, 132, 249, 21, "Edit1", 3, ShowsNames, No},
    {Label1, Kind::Label, Panel1, 88, 296, 81, 13, "0", -1, FixedSize, No},
    {Label2, Kind::Label, Panel1, 8, 296, 62, 13, "MP3's found:", -1, 0, No},
    {Label3, Kind::Label, Panel1, 8, 312, 68, 13, "Dirs searched:", -1, 0, No},
    {Label4, Kind::Label, Panel1, 88, 312, 81, 13, "0", -1, FixedSize, No},
    {Edit2, Kind::Edit, Panel1, 88, 328, 33, 21, "128", 4, ThreeChars, No},
    {Label5, Kind::Label, Panel1, 8, 330, 71, 13, "BitsPerSample:", -1, 0, No},
    {Button2, Kind::Button, Panel1, 176, 185, 81, 20, "S&ort MP3's", 5, 0, No},
    {Panel2, Kind::Panel, Panel1, 8, 362, 249, 81, "", 6, OuterLowered | InnerRaised, No},
    OptionBoxDesign(CheckBox1),
    OptionBoxDesign(CheckBox2),
    OptionBoxDesign(CheckBox3),
    OptionBoxDesign(CheckBox4),
    {Button3, Kind::Button, Panel2, 120, 8, 97, 25, "&Format text", 4, Disabled, No},
    OptionBoxDesign(CheckBox5),
    {GroupBox1, Kind::GroupBox, Form, 272, 336, 353, 113, "\" WinAmp Player \"", 2, Disabled, No},
    {Button4, Kind::Button, Panel1, 176, 260, 81, 20, "Save to &TXT", 8, Disabled, No},
    OptionBoxDesign(CheckBox6),
    {Edit3, Kind::Edit, Panel2, 120, 56, 33, 21, "3", 5, ThreeChars, No},
    OptionBoxDesign(CheckBox7),
    OptionBoxDesign(CheckBox8),
    {Button5, Kind::Button, Panel1, 176, 284, 81, 20, "E&xit", 10, 0, No},
    {SaveDialog1, Kind::SaveDialog, Form, 0, 0, 0, 0, "TXT|*.txt|All|*.*", -1, 0, No},
    {Panel3, Kind::Panel, GroupBox1, 8, 16, 169, 41, "", 0, OuterLowered, No},
    {SpeedButton1, Kind::SpeedButton, Panel3, 8, 8, 25, 25, "", -1, 0, Picture::SkipBack},
    {SpeedButton2, Kind::SpeedButton, Panel3, 40, 8, 25, 25, "", -1, 0, Picture::Play},
    {SpeedButton3, Kind::SpeedButton, Panel3, 72, 8, 25, 25, "", -1, 0, Picture::Pause},
    {SpeedButton4, Kind::SpeedButton, Panel3, 104, 8, 25, 25, "", -1, 0, Picture::Stop},
    {SpeedButton5, Kind::SpeedButton, Panel3, 136, 8, 25, 25, "", -1, 0, Picture::SkipForward},
    {TrackBar1, Kind::TrackBar, GroupBox1, 8, 64, 337, 25, "", 1, 0, No},
    {Timer1, Kind::Timer, Form, 0, 0, 0, 0, "", -1, Disabled, No},
    {Label6, Kind::Label, GroupBox1, 224, 16, 33, 13, "[00:00]", -1, 0, No},
    {Label7, Kind::Label, GroupBox1, 264, 16, 39, 13, "<00:00>", -1, 0, No},
    {Label8, Kind::Label, GroupBox1, 312, 16, 33, 13, "[00:00]", -1, 0, No},
    {Label9, Kind::Label, GroupBox1, 72, 96, 273, 13, "SoundName.Mp3", -1, FixedSize | ShowsNames, No},
    {Label10, Kind::Label, GroupBox1, 184, 16, 33, 13, "Status:", -1, 0, No},
    {Panel4, Kind::Panel, GroupBox1, 184, 32, 85, 25, "", 2, OuterLowered, No},
    {Label11, Kind::Label, Panel4, 3, 5, 38, 13, "Volume:", -1, 0, No},
    {Button6, Kind::Button, Panel4, 43, 4, 17, 17, "+", 0, 0, No},
    {Button7, Kind::Button, Panel4, 64, 4, 17, 17, "-", 1, 0, No},
    OptionBoxDesign(CheckBox9),
    OptionBoxDesign(CheckBox10),
    {Button8, Kind::Button, Panel1, 176, 210, 81, 20, "Clear playlist", 14, 0, No},
    {Button9, Kind::Button, Panel1, 176, 235, 81, 20, "DEL", 15, 0, No},
    {Button10, Kind::Button, Panel1, 90, 260, 81, 20, "Save to M3&U", 16, 0, No},
    {Button11, Kind::Button, Panel1, 5, 260, 81, 20, "Load M3U", 17, 0, No},
    {Label12, Kind::Label, GroupBox1, 16, 96, 49, 13, "Pos: 0000", -1, FixedSize, No},
    OptionBoxDesign(ExactTimesBox),
    {FitToLengthButton, Kind::Button, Panel1, 176, 308, 81, 20, "Fit to &length", 18, 0, No},
    {TimeLeftLabel, Kind::Label, Form, 280, 455, 21, 13, "Left:", -1, 0, No},
    {TimeLeftText, Kind::Label, Form, 312, 455, 153, 13, "0:00:00", -1, FixedSize, No},
    {RemoveDuplicatesButton, Kind::Button, Panel1, 128, 332, 129, 20, "Remove duplicates", 19, 0, No},
    OptionBoxDesign(AllAudioBox),
    {FilterLabel, Kind::Label, Form, 272, 4, 25, 13, "Filter:", -1, 0, No},
    {FilterEdit, Kind::Edit, Form, 304, 0, 169, 21, "", 4, ShowsNames, No},
    {FilterNote, Kind::Label, Form, 480, 4, 145, 13, "", -1, FixedSize, No},
    {FilterTimer, Kind::Timer, Form, 0, 0, 0, 0, "", -1, Disabled, No},
    {CopyFiles, Kind::Button, Form, 8, 452, 97, 19, "&Copy files...", 3, Disabled, No},
    {SelectionNote, Kind::Label, Form, 112, 455, 160, 13, "", -1, FixedSize, No},
    {RowsByTags, Kind::CheckBox, Form, 272, 26, 89, 17, "Rows by tags:", 5, 0, No},
    {RowFormatEdit, Kind::Edit, Form, 364, 24, 153, 21, "", 6, 0, No},
    {RowFormatNote, Kind::Label, Form, 524, 28, 101, 13, "", -1, FixedSize, No},
    {LoadNote, Kind::Label, Form, 472, 455, 153, 13, "", -1, FixedSize, No},
    {LoadTimer, Kind::Timer, Form, 0, 0, 0, 0, "", -1, Disabled, No},
};

}  // namespace

const std::vector<ControlRow>& Layout() { return kLayout; }

int Scaled(int value, int dpi) {
    // Widened before the multiplication, so that a large value times the DPI does not overflow an
    // int; the scaled result must still fit one.
    const long long product = static_cast<long long>(value) * dpi;
    // Integer division cuts toward zero, so the half takes the product's sign: 2 at 120 DPI gives
    // (240 + 48) / 96 = 3, and -2 gives (-240 - 48) / 96 = -3.
    const long long half = product < 0 ? -kDesignDpi / 2 : kDesignDpi / 2;
    return static_cast<int>((product + half) / kDesignDpi);
}
