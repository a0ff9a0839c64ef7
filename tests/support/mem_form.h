#pragma once
#include <memory>

#include "tests/support/mem_bus.h"
#include "tests/support/mem_clock.h"
#include "tests/support/mem_codepage.h"
#include "tests/support/mem_controls.h"
#include "tests/support/mem_copy_host.h"
#include "tests/support/mem_drives.h"
#include "tests/support/mem_file_copier.h"
#include "tests/support/mem_filesystem.h"
#include "tests/support/mem_fit_host.h"
#include "tests/support/mem_playlist_save_dialog.h"
#include "tests/support/mem_profile.h"
#include "tests/support/mem_pump.h"
#include "tests/support/mem_shell.h"
#include "ui/control_ids.h"
#include "ui/events.h"
#include "ui/form.h"

// The in-memory control of each interface the core sees controls through.
template <class Interface>
struct MemOf;
template <> struct MemOf<Control> { using type = MemControl; };
template <> struct MemOf<CheckBox> { using type = MemCheckBox; };
template <> struct MemOf<ListBox> { using type = MemListBox; };
template <> struct MemOf<Timer> { using type = MemTimer; };
template <> struct MemOf<TrackBar> { using type = MemTrackBar; };
template <> struct MemOf<DriveBox> { using type = MemDriveBox; };
template <> struct MemOf<DirectoryTree> { using type = MemDirectoryTree; };

// A Tform1 wired to in-memory controls and seams, with the controls in their
// designed initial state.
// The capacity the tests of the list's edge give the store in place of MaxEntries.
constexpr int32_t kSmallCapacity = 24;

struct MemForm {
#define TARVOLIN_MEM_FIELD(Type, name) MemOf<Type>::type name;
    TARVOLIN_FORM_FIELDS(TARVOLIN_MEM_FIELD)
#undef TARVOLIN_MEM_FIELD
    MemFileSystem files;
    MemShell shell;
    MemPlaylistSaveDialog SaveDialog{shell};
    MemClock clock;
    MemCodePage codePage;
    MemPump pump;
    MemProfile ini;
    MemBus bus;
    MemFitHost fitHost;
    MemFileCopier copier{files};
    MemCopyHost copyHost;
    RandomGenerator random;
    // The list the form works on, and what it is made of, which the tests set up directly.
    TrackStore Store;
    TimesCache Cache;
    TrackList List;
    ListFiles listFiles;  // the settings, the state file and the times cache
    // ListBox1's rows as the form shows them.
    StoreRows ListBox1Rows{List};
    Tform1 form;
    // The list box and the seek bar report a user's actions here, as the window's do.
    EventRouter events{form, shell};

    MemForm() : MemForm(files) {}
    // One that works through other files, and a code page other than its own when given.
    explicit MemForm(FileSystem& fileSystem, CodePage* pageOfNames = nullptr);
    // The in-memory controls and dialogs, as the form is wired with them.
    FormControls Controls();
    // A window started again over copies of this one's files and settings, as FormCreate starts it.
    std::unique_ptr<MemForm> Restarted() const;
    // Exit, then a window started again as Restarted.
    std::unique_ptr<MemForm> ExitAndRestart();
};
