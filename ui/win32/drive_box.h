#pragma once
#include "platform/filesystem.h"
#include "ui/controls.h"
#include "ui/win32/child_control.h"

// DriveComboBox1: the system's drives as "c:", the current one selected. Picking a
// drive reports a change.
class Win32DriveBox : public WindowControlOf<DriveBox> {
public:
    Win32DriveBox(int id, EventSink& events, FileSystem& files) : WindowControlOf<DriveBox>(id, events), files_(files) {}
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    void OnDpi(int dpi) override;
    void OnCommand(int code) override;
    char Drive() const override;

private:
    FileSystem& files_;
    int height_ = 0;  // the selection field's designed height
};
