#!/bin/sh
# Draws old_paper_2: the light, clean sheet of the open games book (900x1200), slightly aged at the edges; writes $1.
set -e
OUT=${1:-old_paper_2.png}
W=900; H=1200
C=$("$(dirname "$0")/../imagemagick")
T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
# very soft cloudiness; little fine detail so the palette PNG stays small
"$C" -seed 51 -size 180x240 plasma:fractal -colorspace Gray -blur 0x5 -auto-level -resize ${W}x${H}! +level 90%,100% "$T/cloud.png"
"$C" -seed 52 -size ${W}x${H} xc:gray50 +noise Random -colorspace Gray -motion-blur 0x30+90 -auto-level +level 96%,100% "$T/fib.png"
# edges: a narrow, uneven tan border, lightly burnt at the corners
"$C" -size ${W}x${H} xc:black -fill white -draw "rectangle 26,26 $((W-26)),$((H-26))" -blur 0x34 "$T/m0.png"
"$C" -seed 53 -size 300x400 plasma:fractal -colorspace Gray -blur 0x3 -auto-level -resize ${W}x${H}! "$T/warp.png"
"$C" "$T/m0.png" "$T/warp.png" -define compose:args=40x40 -compose displace -composite -blur 0x4 +level 74%,100% "$T/margin.png"
"$C" -size ${W}x${H} radial-gradient:white-'#f0e4cc' -sigmoidal-contrast 4x70% "$T/corner.png"
"$C" -size ${W}x${H} xc:'#fcf1da' \
   "$T/cloud.png" -compose multiply -composite \
   "$T/fib.png" -compose multiply -composite \
   "$T/corner.png" -compose multiply -composite \
   \( "$T/margin.png" -fill '#a0692e' -tint 100 \) -compose multiply -composite \
   -modulate 104,110 "$OUT"
