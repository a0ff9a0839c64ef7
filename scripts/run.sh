#!/bin/bash
# Installs what is missing, builds tarvolin.exe and starts it under Wine.
# Where the Wine prefix has no real player at c:\Program Files\WinAm\winamp.exe,
# the stand-in player is put there, so the window finds or starts it.
#
# With a display it opens the window for use. Without one (a server, CI) it runs
# under Xvfb: searches a folder of MP3 files (the one named as the argument, or a
# sample folder it makes), plays the first entry through the player, saves a
# screenshot to build/screenshot.png, prints the list summary and exits. The sample
# folder is c:\music in the Wine prefix: nine files of zeros named .mp3.
# Usage: scripts/run.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
exe=$root/build/win32/tarvolin.exe
driver=$root/build/win32/tools/uidriver/uidriver.exe

bash scripts/setup.sh
bash scripts/build.sh win32 >/dev/null

source scripts/wine-env.sh
wine_prefix "${TARVOLIN_WINEPREFIX:-$HOME/.tarvolin-wine}"

# The stand-in goes where no real player is; a marker beside it says it is ours, so a newer build replaces it.
player_dir=$WINEPREFIX/drive_c/Program\ Files/WinAm
if [ ! -e "$player_dir/winamp.exe" ] || [ -e "$player_dir/tarvolin-standin" ]; then
    mkdir -p "$player_dir"
    cp "$root/build/win32/tools/standin/standin.exe" "$player_dir/winamp.exe"
    touch "$player_dir/tarvolin-standin"
fi

if [ -n "${DISPLAY:-}" ]; then
    exec wine "$exe"
fi

# Without a display: a session of our own under Xvfb. Wine draws the title bar itself, as no window manager runs.
trap 'wine reg delete "HKCU\Software\Wine\X11 Driver" /v Decorated /f >/dev/null 2>&1; stop_all' EXIT
start_xvfb
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1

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
    echo "The window did not open or could not be worked." >&2
    exit 1
fi
sleep 3
xwd -root -display "$DISPLAY" | convert xwd:- -crop 760x560+90+40 +repage "$root/build/screenshot.png"
wine "$driver" "$(winepath -w "$out")" text Label1 text Label4 text Label9 text GroupBox1 close >/dev/null 2>&1
echo "Searched: $folder"
tr -d '\r' <"$out"
echo "Screenshot: $root/build/screenshot.png"
timeout 30 wineserver -w || true
