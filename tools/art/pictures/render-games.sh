#!/bin/sh
# Renders the games-corner pictures from their sources into assets/ (all of them, or the names given).
# Needs: /usr/bin/python3 with fontTools (python3-fonttools), rsvg-convert (librsvg2-bin), ImageMagick
# (found by tools/art/imagemagick) and pngquant. The lettering of the game logo and the book cover is Cinzel (SIL OFL 1.1),
# outlined into the pictures: set CINZEL_WOFF to a Cinzel bold .woff/.ttf; otherwise @fontsource/cinzel is used (fetched with npm if absent).
set -e
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUT="$ROOT/assets"
PY=/usr/bin/python3
C=$("$HERE/../imagemagick")
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

if [ -z "$CINZEL_WOFF" ]; then
  for f in "$ROOT/tools/art/node_modules/@fontsource/cinzel/files/cinzel-latin-700-normal.woff" \
           "$ROOT/tools/node_modules/@fontsource/cinzel/files/cinzel-latin-700-normal.woff"; do
    [ -f "$f" ] && CINZEL_WOFF="$f" && break
  done
fi
if [ -z "$CINZEL_WOFF" ]; then
  # not installed here: fetch the pinned font package into the scratch directory
  npm install --silent --no-audit --no-fund --prefix "$T/npm" @fontsource/cinzel@5.3.1 >/dev/null
  CINZEL_WOFF="$T/npm/node_modules/@fontsource/cinzel/files/cinzel-latin-700-normal.woff"
fi
export CINZEL_WOFF

# name.py -> SVG -> PNG at the size the SVG declares
svg() { $PY "$HERE/$1.py" "$T/$1.svg" && rsvg-convert -o "$T/$1.png" "$T/$1.svg"; }
# transparent or flat-colour pictures: palette PNG
png() { pngquant --quality "${2:-60-85}" --speed 1 $3 --strip --force -o "$OUT/$1.png" "$T/$1.png"; }
# full-bleed textures: progressive JPEG
jpg() { "$C" "$T/$1.png" -strip -interlace Plane -sampling-factor 4:2:0 -quality 86 "$OUT/$1.jpg"; }

render() {
  case "$1" in
    old_paper) sh "$HERE/old_paper.sh" "$T/old_paper.png" && jpg old_paper ;;
    old_paper_2) sh "$HERE/old_paper_2.sh" "$T/old_paper_2.png" && png old_paper_2 70-90 ;;
    desk) svg desk && png desk 55-80 --nofs ;;
    *) svg "$1" && png "$1" ;;
  esac || { echo "failed: $1" >&2; exit 1; }
  echo "rendered $1"
}

ALL="desk game_logo closed_book old_paper old_paper_2 medina couscous amphetheater_jam oasis couscous_2 brik lablebi"
for n in ${*:-$ALL}; do render "$n"; done
