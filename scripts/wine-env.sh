# Sourced by the scripts: which Windows build this machine can run, a Wine prefix
# of that width and, when asked, an X display.
#
# choose_arch: sets TARVOLIN_ARCH (win32 or win64) and ARCH_REASON. The 32-bit build
#   where the 32-bit loader executes, else the 64-bit one; TARVOLIN_WINE_ARCH forces either.
# can_run_win32: true when the 32-bit loader executes here.
# use_arch ARCH: makes wine, wineboot, winepath and wineserver start that width's programs.
# unmanaged_windows: windows of the prefix not handed to a window manager (for tests under Xvfb).
# keep_wineserver: starts the prefix's wine server to stay up until stop_wineserver (or stop_all),
#   so that each Wine process does not pay for starting one.
# wine_prefix DIR: create (once) and use a quiet prefix of that width without crash dialogs.
# wine_gtest LABEL ARCH PROGRAM FILTER: runs the cases of a GoogleTest program of build/ARCH that
#   match FILTER under Wine, once for all of them, naming each case; its output is kept in
#   build/LABEL-output.log and its per-case lines, ending "LABEL: N passed, N failed", in build/LABEL.log.
# start_xvfb: start an Xvfb of our own on a free display; stop_all stops what we started.
# fail WHAT WHAT-TO-DO: say what failed and what to do about it, and exit non-zero.

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

WINE32_LOADER=/usr/lib/wine/wine
WINE64_LOADER=/usr/lib/wine/wine64

fail() {
    echo "Failed: $1" >&2
    echo "What to do: $2" >&2
    exit 1
}

can_run_win32() {
    "$WINE32_LOADER" --version >/dev/null 2>&1
}

can_run_win64() {
    "$WINE64_LOADER" --version >/dev/null 2>&1
}

choose_arch() {
    case "${TARVOLIN_WINE_ARCH:-}" in
        win32)
            can_run_win32 || fail "TARVOLIN_WINE_ARCH=win32, but the 32-bit Wine loader $WINE32_LOADER does not execute" \
                "unset TARVOLIN_WINE_ARCH (the 64-bit build runs here), or install wine32:i386 on a kernel that runs 32-bit code"
            TARVOLIN_ARCH=win32 ARCH_REASON="TARVOLIN_WINE_ARCH asks for it" ;;
        win64)
            TARVOLIN_ARCH=win64 ARCH_REASON="TARVOLIN_WINE_ARCH asks for it" ;;
        "")
            if can_run_win32; then
                TARVOLIN_ARCH=win32 ARCH_REASON="this machine runs 32-bit code"
            else
                TARVOLIN_ARCH=win64 ARCH_REASON="this machine cannot run 32-bit code ($WINE32_LOADER does not execute)"
            fi ;;
        *)
            fail "TARVOLIN_WINE_ARCH=$TARVOLIN_WINE_ARCH is neither win32 nor win64" "set it to win32 or win64, or unset it" ;;
    esac
    if [ "$TARVOLIN_ARCH" = win64 ] && ! can_run_win64; then
        fail "the 64-bit Wine loader $WINE64_LOADER does not execute" "install the package wine64 (bash scripts/setup.sh)"
    fi
}

use_arch() {
    export WINEARCH=$1
    if [ "$1" = win32 ]; then
        export WINELOADER=$WINE32_LOADER WINESERVER=/usr/lib/wine/wineserver32
    else
        export WINELOADER=$WINE64_LOADER WINESERVER=/usr/lib/wine/wineserver64
    fi
}

wine() { "$WINELOADER" "$@"; }
wineboot() { "$WINELOADER" wineboot.exe "$@"; }
winepath() { "$WINELOADER" winepath.exe "$@"; }
wineserver() { "$WINESERVER" "$@"; }

# Xvfb runs no window manager, and Wine waits up to 2 s for one to take back
# each window that closes unless the prefix keeps its windows to itself.
unmanaged_windows() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

keep_wineserver() {
    wineserver -p || fail "the wine server of $WINEPREFIX would not start" "run wineserver -k and try again"
}

stop_wineserver() {
    wineserver -k >/dev/null 2>&1 || true
}

wine_prefix() {
    export WINEPREFIX=$1
    if [ -f "$WINEPREFIX/system.reg" ] && ! grep -q "^#arch=$WINEARCH" "$WINEPREFIX/system.reg"; then
        fail "the Wine prefix $WINEPREFIX was made for another width than $WINEARCH" \
            "give this width a prefix of its own (TARVOLIN_WINEPREFIX), or remove $WINEPREFIX"
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating the $WINEARCH Wine prefix in $WINEPREFIX ..."
        wineboot -i >/dev/null 2>&1 ||
            fail "wineboot could not create the prefix $WINEPREFIX" "remove $WINEPREFIX and run again; check that wine64 is installed"
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        wineserver -w
        [ -f "$WINEPREFIX/system.reg" ] ||
            fail "the Wine prefix $WINEPREFIX did not start" "remove $WINEPREFIX and run again"
    fi
    # Wine's own fonts (MS Sans Serif, Marlett for the title bar buttons) are only found in the prefix;
    # copied on every use so that a prefix made before they were installed gets them too.
    cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    # The window's font (MS Shell Dlg 2, which is Tahoma) has no CJK glyphs; as Windows links Tahoma
    # to its CJK fonts, the prefix links it to the one Debian's fonts-wqy-microhei installs.
    # (Wine registers the font itself under its name, so the test is for the link's own value.)
    if ! grep -q '^"Tahoma"=str(7):"wqy-microhei.ttc' "$WINEPREFIX/system.reg"; then
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
            /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
        wineserver -w
    fi
}

wine_gtest() {
    local label=$1 arch=$2 program=$3 cases=$4 loader=$WINE64_LOADER build
    build=$(cd "$(dirname "${BASH_SOURCE[0]}")/../build" && pwd)
    [ "$arch" = win32 ] && loader=$WINE32_LOADER
    python3 "$build/../scripts/gtest_run.py" --label "$label" --log "$build/$label-output.log" --filter="$cases" \
        -- "$loader" "$build/$arch/$program" | tee "$build/$label.log"
}

XVFB_PID=
start_xvfb() {
    local n=90
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && return 0; sleep 0.1; done
    fail "the X display :$n (Xvfb) would not open" "install xvfb (bash scripts/setup.sh) and check that /tmp/.X11-unix is writable"
}

stop_all() {
    [ -n "${WINEPREFIX:-}" ] && stop_wineserver
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" >/dev/null 2>&1 || true
}
