#!/bin/sh
# Draws old_paper: a calm, warm aged-paper texture (1080x1920) for the game screens; writes the PNG named by $1.
set -e
OUT=${1:-old_paper.png}
W=1080; H=1920
C=$("$(dirname "$0")/../imagemagick")
T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
# cloudy tone variation: coarse plasma, blurred hard, squeezed into a narrow light range
"$C" -seed 41 -size 270x480 plasma:fractal -colorspace Gray -blur 0x6 -auto-level -resize ${W}x${H}! +level 84%,100% "$T/cloud.png"
# medium-scale blotches, fainter still
"$C" -seed 46 -size 540x960 plasma:fractal -colorspace Gray -blur 0x3 -auto-level -resize ${W}x${H}! +level 92%,100% "$T/blot.png"
# long paper fibres along the sheet, and a few across it
"$C" -seed 42 -size ${W}x${H} xc:gray50 +noise Random -colorspace Gray -motion-blur 0x22+88 -auto-level +level 93%,100% "$T/fib1.png"
"$C" -seed 43 -size ${W}x${H} xc:gray50 +noise Random -colorspace Gray -motion-blur 0x12+12 -auto-level +level 95%,100% "$T/fib2.png"
# soft grain (no sandpaper: blurred, very low contrast)
"$C" -seed 44 -size ${W}x${H} xc:gray50 +noise Gaussian -colorspace Gray -blur 0x0.7 +level 46%,54% "$T/grain.png"
# foxing: a few small, faint brown spots
"$C" -size ${W}x${H} xc:white -fill "#eddcb9" \
   -draw "circle 860,420 868,426" -draw "circle 905,470 909,473" -draw "circle 190,1210 200,1218" \
   -draw "circle 240,1250 244,1252" -draw "circle 700,1640 707,1646" -draw "circle 420,300 424,302" \
   -blur 0x3 \( -size ${W}x${H} xc:white -fill '#f6ebd6' -draw "ellipse 300,1500 220,150 0,360" \
   -draw "ellipse 820,900 150,200 0,360" -blur 0x60 \) -compose multiply -composite "$T/spots.png"
# darker, uneven margins: a blurred inner frame warped by plasma, tinted brown
"$C" -size ${W}x${H} xc:black -fill white -draw "roundrectangle 40,40 $((W-40)),$((H-40)) 60,60" -blur 0x50 "$T/m0.png"
"$C" -seed 45 -size 540x960 plasma:fractal -colorspace Gray -blur 0x4 -auto-level -resize ${W}x${H}! "$T/warp.png"
"$C" "$T/m0.png" "$T/warp.png" -define compose:args=70x70 -compose displace -composite -blur 0x6 +level 66%,100% "$T/margin.png"
"$C" -size ${W}x${H} xc:'#f4e3bd' \
   "$T/cloud.png" -compose multiply -composite \
   "$T/blot.png" -compose multiply -composite \
   "$T/fib1.png" -compose multiply -composite \
   "$T/fib2.png" -compose multiply -composite \
   "$T/spots.png" -compose multiply -composite \
   "$T/grain.png" -compose overlay -composite \
   \( "$T/margin.png" -fill '#8a5a28' -tint 100 \) -compose multiply -composite \
   -modulate 102,118 "$OUT"
