#pragma once
#include <memory>

#include "tests/support/mem_bus.h"
#include "tests/support/mem_clock.h"
#include "tests/support/mem_codepage.h"
#include "tests/support/mem_controls.h"
#include "tests/support/mem_filesystem.h"
#include "tests/support/mem_fit_host.h"
#include "tests/support/mem_options_dialog.h"
#include "tests/support/mem_profile.h"
#include "tests/support/mem_pump.h"
#include "tests/support/mem_shell.h"
#include "ui/control_ids.h"
#include "ui/events.h"
#include "ui/form.h"

// A Tform1 wired to in-memory controls and seams, with the controls in their
// designed initial state.
struct MemForm {
    MemListBox ListBox1;
    MemControl Edit1, Edit2, Edit3, Label1, Label4, Label6, Label7, Label8, Label9, Label12, Label14;
    MemControl Button3, Button4, GroupBox1;
    MemTimer Timer1;
    MemTrackBar TrackBar1;
    MemOptionsDialog OptionsDialog1;
    MemCheckBox CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9,
        CheckBox10, CheckBox11, CheckBox12;
    MemFileSystem files;
    MemShell shell;
    MemClock clock;
    MemCodePage codePage;
    MemPump pump;
    MemProfile ini;
    MemBus bus;
    MemFitHost fitHost;
    Tform1 form;
    // The list box and the seek bar report a user's actions here, as the window's do.
    EventRouter events{form};

    MemForm() : MemForm(files) {}
    // One that works through other files, and a code page other than its own when given.
    explicit MemForm(FileSystem& fileSystem, CodePage* pageOfNames = nullptr);
    // A window started again over copies of this one's files and settings.
    std::unique_ptr<MemForm> Restarted() const;
};
