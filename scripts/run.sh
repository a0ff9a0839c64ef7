#!/bin/bash
# Installs what is missing, builds tarvolin.exe and starts it under Wine: the 32-bit
# build in a 32-bit prefix where this machine runs 32-bit code, otherwise the 64-bit
# build under wine64 in a 64-bit prefix of its own (TARVOLIN_WINE_ARCH=win32|win64
# chooses).
# Where the Wine prefix has no real player at c:\Program Files\WinAm\winamp.exe,
# the stand-in player is put there, so the window finds or starts it.
#
# With a display it opens the window for use. Without one (a server, CI) it runs
# under Xvfb: searches a folder of MP3 files (the one named as the argument, or a
# sample folder it makes), plays the first entry through the player, saves a
# screenshot to build/screenshot.png, prints the list summary and exits. The sample
# folder is c:\music in the Wine prefix: nine files of zeros named .mp3.
# TARVOLIN_DPI (96 when unset) is the screen's DPI for the run under Xvfb: the
# prefix's LogPixels, put back after it; the screenshot grows with it.
# Usage: [TARVOLIN_DPI=144] scripts/run.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh
source scripts/wine-env.sh
choose_arch
build=$root/build/$TARVOLIN_ARCH
exe=$build/tarvolin.exe
driver=$build/tools/uidriver/uidriver.exe
mkdir -p "$root/build"
bash scripts/build.sh "$TARVOLIN_ARCH" >"$build.log" 2>&1 || { cat "$build.log" >&2; exit 1; }
echo "Starting the $TARVOLIN_ARCH build: $ARCH_REASON."

use_arch "$TARVOLIN_ARCH"
if [ "$TARVOLIN_ARCH" = win32 ]; then default_prefix=$HOME/.tarvolin-wine; else default_prefix=$HOME/.tarvolin-wine64; fi
wine_prefix "${TARVOLIN_WINEPREFIX:-$default_prefix}"

# The stand-in goes where no real player is; a marker beside it says it is ours, so a newer build replaces it.
player_dir=$WINEPREFIX/drive_c/Program\ Files/WinAm
if [ ! -e "$player_dir/winamp.exe" ] || [ -e "$player_dir/tarvolin-standin" ]; then
    mkdir -p "$player_dir"
    cp "$build/tools/standin/standin.exe" "$player_dir/winamp.exe"
    touch "$player_dir/tarvolin-standin"
fi

if [ -n "${DISPLAY:-}" ]; then
    exec "$WINELOADER" "$exe"
fi

# Without a display: a session of our own under Xvfb. Wine draws the title bar itself, as no window manager runs.
dpi=${TARVOLIN_DPI:-96}
old_dpi=
put_back_dpi() {
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    if [ -n "$old_dpi" ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$old_dpi" /f >/dev/null 2>&1
    fi
}
trap 'wine reg delete "HKCU\Software\Wine\X11 Driver" /v Decorated /f >/dev/null 2>&1; put_back_dpi; stop_all' EXIT
start_xvfb
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
old_dpi=$(wine reg query 'HKCU\Control Panel\Desktop' /v LogPixels 2>/dev/null | tr -d '\r' |
    awk '/LogPixels/ { print $3 }' || true)
[ -z "$old_dpi" ] || old_dpi=$((old_dpi))
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1

folder=${1:-}
if [ -z "$folder" ]; then
    folder=$WINEPREFIX/drive_c/music
    for album in "Blue Train" "Kind of Blue" "Time Out"; do
        mkdir -p "$folder/$album"
        for track in 1 2 3; do
            f="$folder/$album/track $track.mp3"
            [ -e "$f" ] || head -c $((16000 * (60 * track + 7))) /dev/zero >"$f"
        done
    done
fi
folder_win=$(winepath -w "$(cd "$folder" && pwd)" 2>/dev/null)

out=$root/build/run-summary.txt
(cd "$folder" && wine "$exe" >/dev/null 2>&1 &)
if ! wine "$driver" "$(winepath -w "$out")" wait set Edit1 "$folder_win" click Button1 settle dblclick ListBox1 0 \
    settle >/dev/null 2>&1; then
    fail "the window of $exe did not open or could not be worked" \
        "run it by hand with DISPLAY set to see why; remove the prefix $WINEPREFIX if it was left broken"
fi
sleep 3
crop="$((760 * dpi / 96))x$((560 * dpi / 96))+90+40"
xwd -root -display "$DISPLAY" | convert xwd:- -crop "$crop" +repage "$root/build/screenshot.png"
wine "$driver" "$(winepath -w "$out")" text Label1 text Label4 text Label9 text GroupBox1 close >/dev/null 2>&1
echo "Searched: $folder"
tr -d '\r' <"$out"
echo "Screenshot: $root/build/screenshot.png"
timeout 30 wineserver -w || true
