// uidriver.exe: works tarvolin.exe's window from a script.
//   uidriver.exe OUTFILE COMMAND... where each command is one of
//     wait               wait until the window is shown and takes input
//     set NAME TEXT      put TEXT into the control NAME (e.g. Edit1)
//     click NAME         click the control NAME with the mouse
//     dblclick NAME ROW  double-click row ROW of the list NAME
//     settle             wait until the window has handled what it was given
//     text NAME          write "NAME: text" to OUTFILE
//     close              close the window with its close box command
// Output goes to a file: a pipe from a Wine program may never close.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/uidriver/uidriver.h"

using namespace uidriver;

namespace {

HWND FindForm() { return FindWindowA("Tform1", nullptr); }

HWND NamedControl(HWND form, const char* name) {
    HWND control = Control(form, name);
    if (!control) std::fprintf(stderr, "no control named %s\n", name);
    return control;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: uidriver OUTFILE COMMAND...\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "w");
    if (!out) return 2;
    HWND form = nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string command = argv[i];
        const bool needsName = command == "set" || command == "click" || command == "text" || command == "dblclick";
        if (needsName && i + 1 >= argc) return 2;
        if (command == "wait") {
            if (!WaitUntil(60000, [&] { return (form = FindForm()) && IsWindowVisible(form); })) {
                std::fprintf(stderr, "the window did not open\n");
                return 1;
            }
            Settle(form);
            continue;
        }
        if (!form) form = FindForm();
        if (!form) return 1;
        if (command == "settle") {
            Settle(form);
        } else if (command == "close") {
            PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (command == "set" && i + 2 < argc) {
            HWND control = NamedControl(form, argv[++i]);
            if (!control) return 1;
            SetText(control, argv[++i]);
        } else if (command == "click") {
            HWND control = NamedControl(form, argv[++i]);
            if (!control) return 1;
            Click(control);
        } else if (command == "dblclick" && i + 2 < argc) {
            HWND control = NamedControl(form, argv[++i]);
            if (!control) return 1;
            DoubleClickAt(RowPoint(control, std::atoi(argv[++i])));
        } else if (command == "text") {
            const char* name = argv[++i];
            HWND control = NamedControl(form, name);
            if (!control) return 1;
            std::fprintf(out, "%s: %s\n", name, Text(control).c_str());
        } else {
            std::fprintf(stderr, "unknown command %s\n", command.c_str());
            return 2;
        }
    }
    std::fclose(out);
    return 0;
}
