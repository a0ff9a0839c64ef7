#!/bin/bash
# Installs what is missing, builds tarvolin.exe and starts it under Wine.
# With a display it opens the window for use. Without one it runs under Xvfb,
# saves a screenshot to build/screenshot.png and exits.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh
bash scripts/build.sh win32 >/dev/null

source scripts/wine-env.sh
wine_prefix "${TARVOLIN_WINEPREFIX:-$HOME/.tarvolin-wine}"

if [ -n "${DISPLAY:-}" ]; then
    exec wine "$root/build/win32/tarvolin.exe"
fi

trap stop_all EXIT
start_xvfb
wine "$root/build/win32/tarvolin.exe" &
sleep 5
xwd -root -display "$DISPLAY" | convert xwd:- "$root/build/screenshot.png"
echo "Screenshot: $root/build/screenshot.png"
