# Draws game_logo.svg: the games-corner wordmark "TALVOR QUESTS" in gold with a red ribbon, on a transparent ground.
import os
import sys

from game_common import Svg, f1, star8, text_path, ACCENT

W, H = 1200, 420
s = Svg(W, H, seed=2)
FONT = os.environ.get("CINZEL_WOFF", "")
if not FONT:
    sys.exit("game_logo.py: set CINZEL_WOFF to a Cinzel bold font file")
cx = W / 2

gold = s.lin([(0, "#fff3cf"), (0.45, "#F2D6A2"), (0.55, "#E8B86B"), (1, "#b07a3a")], 0, 150, 0, 262, "userSpaceOnUse")


def lettering(d, outline, shadow_dy=8):
    s.add(f'<path d="{d}" fill="#000000" fill-opacity="0.55" transform="translate(0,{shadow_dy})" filter="{s.blur(6)}"/>')
    s.add(f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="14" stroke-linejoin="round"/>')


# emblem above the title: an eight-pointed star between two rules
ey = 78
for side in (-1, 1):
    x0, x1 = cx + side * 60, cx + side * 330
    s.add(f'<path d="M{x0},{ey} L{x1},{ey}" stroke="#2a1407" stroke-width="12" stroke-linecap="round" stroke-opacity="0.8"/>')
    s.add(f'<path d="M{x0},{ey} L{x1},{ey}" stroke="{gold}" stroke-width="5" stroke-linecap="round"/>')
    s.add(f'<path d="{star8(x1 + side * 18, ey, 11, 0.5, 0)}" fill="#E8B86B" stroke="#2a1407" stroke-width="3"/>')
s.add(f'<path d="{star8(cx, ey, 46, 0.74)}" fill="#2a1407" transform="translate(0,4)" fill-opacity="0.7"/>')
s.add(f'<path d="{star8(cx, ey, 44, 0.74)}" fill="{ACCENT}" stroke="#fff3cf" stroke-width="4"/>')
s.add(f'<path d="{star8(cx, ey, 22, 0.74)}" fill="#F2D6A2"/>')
s.add(f'<circle cx="{cx}" cy="{ey}" r="7" fill="{ACCENT}"/>')

# the title
d, tw = text_path("TALVOR QUESTS", FONT, 120, cx, 252, tracking=0.03)
lettering(d, "#2a1407")
s.add(f'<path d="{d}" fill="{gold}"/>')
# a thin light edge on top of the letters
s.add(f'<path d="{d}" fill="none" stroke="#fff7e0" stroke-opacity="0.35" stroke-width="1.5" transform="translate(0,-1.5)"/>')

# ribbon with the subtitle
sub, sw = text_path("PLAY  ·  LEARN  ·  EXPLORE", FONT, 36, cx, 355, tracking=0.16)
bw = sw + 120
bx0, bx1, by0, by1 = cx - bw / 2, cx + bw / 2, 306, 372
# folded tails behind the band
for side in (-1, 1):
    xe = bx0 if side < 0 else bx1
    xt = xe + side * 70
    s.add(f'<path d="M{f1(xe - side * 10)},{by0 + 16} L{f1(xt)},{by0 + 16} L{f1(xt - side * 22)},{(by0 + by1) / 2 + 16} '
          f'L{f1(xt)},{by1 + 16} L{f1(xe - side * 10)},{by1 + 16} Z" fill="#b3123d"/>')
    s.add(f'<path d="M{f1(xe)},{by1} L{f1(xe - side * 10)},{by1 + 16} L{f1(xe - side * 10)},{by1} Z" fill="#6e0a24"/>')
s.add(f'<rect x="{f1(bx0)}" y="{by0 + 10}" width="{f1(bw)}" height="{by1 - by0}" fill="#000000" fill-opacity="0.45" '
      f'filter="{s.blur(6)}"/>')
band = s.lin([(0, "#ff4a75"), (0.5, ACCENT), (1, "#d0134a")], 0, 0, 0, 1)
s.add(f'<rect x="{f1(bx0)}" y="{by0}" width="{f1(bw)}" height="{by1 - by0}" fill="{band}"/>')
s.add(f'<path d="M{f1(bx0)},{by0 + 7} H{f1(bx1)} M{f1(bx0)},{by1 - 7} H{f1(bx1)}" stroke="#ffd0dc" stroke-opacity="0.6" '
      f'stroke-width="2" stroke-dasharray="10 8"/>')
s.add(f'<path d="{sub}" fill="#7a0a28" transform="translate(0,3)"/><path d="{sub}" fill="#F7F3EA"/>')
s.save()
