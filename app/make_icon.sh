#!/bin/bash
# Writes the program's icon, 32 x 32 in the 16 standard colours, as an .ico file.
# Usage: make_icon.sh OUT.ico
# Each character of the picture is a colour of the palette below in hex; "." is transparent.
set -euo pipefail

picture=(
................................
.444444444444444444444444444444.
.4cccccccccccccccccccccccccccc4.
.4cccccccccccccccccccccccccccc4.
.4cccccccccccccccccccccccccccc4.
.4cccccccccccccccccccccccccccc4.
.4ccbffffffffffccccccccbbbbbbc4.
.4cccccccccccccccccccccbbbbbbc4.
.4cccccccccccccccccccccbbbbbcc4.
.4cccccccccccccccccccccbbbbbcc4.
.4ccbffffffffffccccccccbbccccc4.
.4cccccccccccccccccccccbbccccc4.
.4cccccccccccccccccccccbbccccc4.
.4cccccccccccccccccccccbbccccc4.
.4ccbffffffffffccccccccbbccccc4.
.4cccccccccccccccccccccbbccccc4.
.4cccccccccccccccccccccbbccccc4.
.4cccccccccccccccccccccbbccccc4.
.4ccbffffffffffccccccccbbccccc4.
.4cccccccccccccccccccccbbccccc4.
.4cccccccccccccccccccbbbbccccc4.
.4ccccccccccccccccbbbbbbbccccc4.
.4ccbffffffffffccbbbbbbbbccccc4.
.4cccccccccccccccbbbbbbbbccccc4.
.4ccccccccccccccccbbbbbbcccccc4.
.4cccccccccccccccccbbbbccccccc4.
.4ccbffffffffffccccccccccccccc4.
.4cccccccccccccccccccccccccccc4.
.4cccccccccccccccccccccccccccc4.
.4cccccccccccccccccccccccccccc4.
.444444444444444444444444444444.
................................
)

# Black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
palette=(000000 800000 008000 808000 000080 800080 008080 c0c0c0
         808080 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff)

out=""
byte() { out+=$(printf '\\x%02x' "$1"); }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

image_size=$((40 + 16 * 4 + 32 * 16 + 32 * 4))
le16 0; le16 1; le16 1                                              # icon directory: one image
byte 32; byte 32; byte 16; byte 0; le16 1; le16 4; le32 $image_size; le32 22
le32 40; le32 32; le32 64; le16 1; le16 4; le32 0; le32 $((32 * 16 + 32 * 4)); le32 0; le32 0; le32 16; le32 0
for c in "${palette[@]}"; do byte $((16#${c:4:2})); byte $((16#${c:2:2})); byte $((16#${c:0:2})); byte 0; done
for ((y = 31; y >= 0; y--)); do                                     # colours, bottom row first
    row=${picture[y]}
    for ((x = 0; x < 32; x += 2)); do
        a=${row:x:1} b=${row:x+1:1}
        [ "$a" = . ] && a=0
        [ "$b" = . ] && b=0
        byte $((16#$a * 16 + 16#$b))
    done
done
for ((y = 31; y >= 0; y--)); do                                     # transparency mask
    row=${picture[y]}
    for ((x = 0; x < 32; x += 8)); do
        bits=0
        for ((i = 0; i < 8; i++)); do
            bits=$((bits * 2))
            [ "${row:x+i:1}" = . ] && bits=$((bits + 1))
        done
        byte $bits
    done
done
printf "$out" >"$1"
