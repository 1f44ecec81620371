#!/bin/sh
# Renders the brand pictures, avatars and destination scenes from their sources into assets/.
# Usage: render-brand.sh [name ...]   (names without extension; default: all)
# Needs: python3, rsvg-convert (librsvg2-bin), ImageMagick (found by tools/art/imagemagick), pngquant, fonts-league-spartan.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../../../assets" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
PY=/usr/bin/python3
CONVERT=$("$here/../imagemagick")

fc-list | grep -q "League Spartan" || { echo "League Spartan missing: apt-get install fonts-league-spartan" >&2; exit 1; }

# name  source  width  height  format
table='
background background 1080 1920 jpg
icon icon 600 750 png
logo logo 300 300 png
title title 780 180 png
logo_horizontal logo_horizontal 600 144 png
men avatar_men 360 360 png
women avatar_women 360 360 png
jem dest_jem 1200 800 jpg
mb dest_mb 1200 800 jpg
mm dest_mm 1200 800 jpg
sa dest_sa 1200 800 jpg
sbs dest_sbs 1200 800 jpg
jerba dest_jerba 1200 800 jpg
dougga dest_dougga 1200 800 jpg
tozeur dest_tozeur 1200 800 png
'

wanted() {
    [ $# -eq 0 ] && return 0
    for want in "$@"; do [ "$want" = "$name" ] && return 0; done
    return 1
}

echo "$table" | while read -r name src w h fmt; do
    [ -n "$name" ] || continue
    wanted "$@" || continue
    [ -f "$here/$src.py" ] || { echo "skip $name (no source yet)"; continue; }
    (cd "$here" && "$PY" "$src.py" "$tmp/$name.svg")
    rsvg-convert -w "$w" -h "$h" -o "$tmp/$name.png" "$tmp/$name.svg"
    if [ "$fmt" = jpg ]; then
        "$CONVERT" "$tmp/$name.png" -background black -flatten -strip -interlace Plane \
            -sampling-factor 4:2:0 -quality 86 "$out/$name.jpg"
    else
        pngquant --quality 80-98 --speed 1 --strip --force -o "$out/$name.png" "$tmp/$name.png" \
            || "$CONVERT" "$tmp/$name.png" -strip "$out/$name.png"
    fi
    echo "$name.$fmt $(wc -c < "$out/$name.$fmt") bytes"
done
