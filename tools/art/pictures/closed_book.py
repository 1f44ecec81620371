# Draws closed_book.svg: a closed blue leather book of quests with gold tooling and a red ribbon, on a transparent ground.
import math
import os
import sys

from game_common import Svg, f1, star8, text_path, ACCENT

W, H = 840, 1120
s = Svg(W, H, seed=5)
FONT = os.environ.get("CINZEL_WOFF", "")
if not FONT:
    sys.exit("closed_book.py: set CINZEL_WOFF to a Cinzel bold font file")

# cover box; the spine is on the left, the page block shows on the right and at the bottom
X0, Y0, X1, Y1 = 86, 56, 736, 1000
R = 22

gold = s.lin([(0, "#fbe7b8"), (0.35, "#E8B86B"), (0.6, "#f2d6a2"), (1, "#9C6B3A")], 0, 0, 1, 1)
gold_dark = "#7a5226"

# soft shadow on the desk toward the lower right (sun from the upper left)
s.add(f'<rect x="{X0 + 40}" y="{Y0 + 60}" width="{X1 - X0 + 10}" height="{Y1 - Y0 + 40}" rx="30" fill="#000000" '
      f'fill-opacity="0.55" filter="{s.blur(24)}"/>')
# back cover, then the page block, then the front cover slightly offset up-left
s.add(f'<rect x="{X0 + 6}" y="{Y0 + 14}" width="{X1 - X0 + 30}" height="{Y1 - Y0 + 42}" rx="{R}" fill="#0B1E3A"/>')
pages = s.lin([(0, "#f7f3ea"), (0.5, "#efe2c4"), (1, "#d8c192")], 0, 0, 1, 1)
s.add(f'<path d="M{X1 - 30},{Y0 + 16} L{X1 + 22},{Y0 + 24} L{X1 + 22},{Y1 + 36} L{X0 + 40},{Y1 + 36} L{X0 + 30},{Y1 - 10} Z" '
      f'fill="{pages}"/>')
for k in range(1, 9):  # page edges
    o = k * 5
    s.add(f'<path d="M{X1 + 22 - o * 0.2},{Y0 + 30} L{X1 + 22 - o * 0.2},{Y1 + 34 - o * 0.6}" stroke="#c9b07c" '
          f'stroke-opacity="0.55" stroke-width="1.4"/>')
    s.add(f'<path d="M{X0 + 50},{Y1 + 36 - o * 0.9} L{X1 + 20},{Y1 + 36 - o * 0.9}" stroke="#c9b07c" '
          f'stroke-opacity="0.5" stroke-width="1.4"/>')

# ribbon bookmark hanging out at the bottom
rx = 560
s.add(f'<path d="M{rx},{Y1 - 20} L{rx + 34},{Y1 - 20} L{rx + 40},{Y1 + 92} L{rx + 20},{Y1 + 74} L{rx + 2},{Y1 + 96} Z" '
      f'fill="{ACCENT}"/>')
s.add(f'<path d="M{rx + 20},{Y1 - 20} L{rx + 34},{Y1 - 20} L{rx + 40},{Y1 + 92} L{rx + 20},{Y1 + 74} Z" fill="#c8103f"/>')

# front cover: leather lit from the upper left
leather = s.rad([(0, "#2f7fc4"), (0.45, "#1D5FA8"), (0.8, "#123A6B"), (1, "#0B1E3A")], 0.25, 0.18, 0.95)
s.add(f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" rx="{R}" fill="{leather}"/>')
# leather grain, clipped to the cover
clip = s.uid("c")
s.defn(f'<clipPath id="{clip}"><rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" rx="{R}"/></clipPath>')
tex = s.uid("t")
s.defn(f'<filter id="{tex}" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" '
       f'baseFrequency="0.22" numOctaves="2" seed="9"/><feColorMatrix type="matrix" '
       f'values="0 0 0 0 0.02  0 0 0 0 0.05  0 0 0 0 0.12  0 0 0 -0.9 0.5"/></filter>')
s.add(f'<g clip-path="url(#{clip})"><rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" filter="url(#{tex})"/>'
      # worn, lighter rim and a darker lower-right edge
      f'<rect x="{X0 + 4}" y="{Y0 + 4}" width="{X1 - X0 - 8}" height="{Y1 - Y0 - 8}" rx="{R}" fill="none" '
      f'stroke="#7fd3e8" stroke-opacity="0.16" stroke-width="10" filter="{s.blur(4)}"/></g>')

# spine: a darker band with raised bands
SP = X0 + 70
spine = s.lin([(0, "#0B1E3A"), (0.5, "#174e8c"), (0.85, "#123A6B"), (1, "#081629")], 0, 0, 1, 0)
s.add(f'<path d="M{X0 + R},{Y0} L{SP},{Y0} L{SP},{Y1} L{X0 + R},{Y1} A{R},{R} 0 0 1 {X0},{Y1 - R} '
      f'L{X0},{Y0 + R} A{R},{R} 0 0 1 {X0 + R},{Y0} Z" fill="{spine}"/>')
s.add(f'<rect x="{SP}" y="{Y0}" width="6" height="{Y1 - Y0}" fill="#06101f" fill-opacity="0.7"/>')
s.add(f'<rect x="{SP + 6}" y="{Y0}" width="3" height="{Y1 - Y0}" fill="#5fa3dc" fill-opacity="0.35"/>')
for k in range(5):
    by = Y0 + 120 + k * 180
    s.add(f'<rect x="{X0 + 4}" y="{by}" width="{SP - X0 - 6}" height="16" rx="6" fill="#0a1a33"/>'
          f'<rect x="{X0 + 4}" y="{by}" width="{SP - X0 - 6}" height="5" rx="2" fill="#4d8fd0" fill-opacity="0.45"/>'
          f'<rect x="{X0 + 8}" y="{by - 14}" width="{SP - X0 - 14}" height="3" fill="{gold}" fill-opacity="0.8"/>'
          f'<rect x="{X0 + 8}" y="{by + 27}" width="{SP - X0 - 14}" height="3" fill="{gold}" fill-opacity="0.8"/>')

# gold tooling: double frame with corner stars
FX0, FY0, FX1, FY1 = SP + 40, Y0 + 44, X1 - 44, Y1 - 44
cx = (FX0 + FX1) / 2


def tool(d, width=0, fill="none"):
    """Gold line work with a thin dark lower-right shadow so it reads as pressed in."""
    if width:
        s.add(f'<path d="{d}" fill="none" stroke="#04101f" stroke-opacity="0.7" stroke-width="{width}" '
              f'transform="translate(2,3)"/>')
        s.add(f'<path d="{d}" fill="none" stroke="{gold}" stroke-width="{width}"/>')
    else:
        s.add(f'<path d="{d}" fill="#04101f" fill-opacity="0.7" transform="translate(2,3)"/>')
        s.add(f'<path d="{d}" fill="{gold if fill == "none" else fill}"/>')


tool(f"M{FX0},{FY0} H{FX1} V{FY1} H{FX0} Z", 5)
tool(f"M{FX0 + 18},{FY0 + 18} H{FX1 - 18} V{FY1 - 18} H{FX0 + 18} Z", 2.5)
for (x, y) in [(FX0, FY0), (FX1, FY0), (FX0, FY1), (FX1, FY1)]:
    tool(star8(x, y, 26, 0.5, 0))
    s.add(f'<circle cx="{x}" cy="{y}" r="7" fill="#123A6B"/>')
# small diamonds along the inner frame
for k in range(1, 8):
    y = FY0 + 18 + k * (FY1 - FY0 - 36) / 8
    for x in (FX0 + 18, FX1 - 18):
        tool(f"M{x},{f1(y - 9)} L{x + 6},{f1(y)} L{x},{f1(y + 9)} L{x - 6},{f1(y)} Z")

# central medallion: an eight-pointed star holding a compass rose
my = (FY0 + FY1) / 2 + 40
tool(star8(cx, my, 150, 0.72), 4)
tool(f"M{cx - 104},{my} A104,104 0 1 0 {cx + 104},{my} A104,104 0 1 0 {cx - 104},{my} Z", 3)
for k in range(8):
    a = math.radians(k * 45 - 90)
    ln = 92 if k % 2 == 0 else 58
    w = 18 if k % 2 == 0 else 12
    tip = (cx + math.cos(a) * ln, my + math.sin(a) * ln)
    l = (cx + math.cos(a - 1.57) * w, my + math.sin(a - 1.57) * w)
    r = (cx + math.cos(a + 1.57) * w, my + math.sin(a + 1.57) * w)
    col = ACCENT if k == 0 else None
    d = f"M{f1(l[0])},{f1(l[1])} L{f1(tip[0])},{f1(tip[1])} L{f1(r[0])},{f1(r[1])} Z"
    if col:
        s.add(f'<path d="{d}" fill="#04101f" fill-opacity="0.7" transform="translate(2,3)"/><path d="{d}" fill="{col}"/>')
    else:
        tool(d)
s.add(f'<circle cx="{cx}" cy="{my}" r="14" fill="#123A6B" stroke="{gold}" stroke-width="4"/>')

# title lettering, outlined from Cinzel so the picture needs no installed font
d, _ = text_path("TUNISIA", FONT, 92, cx, FY0 + 200, tracking=0.06)
tool(d)
d, _ = text_path("A BOOK OF QUESTS", FONT, 34, cx, FY0 + 252, tracking=0.12)
tool(d)
d, _ = text_path("MMXXV", FONT, 34, cx, FY1 - 70, tracking=0.3)
tool(d)
tool(f"M{cx - 150},{FY0 + 110} H{cx + 150}", 3)
tool(star8(cx, FY0 + 110, 12, 0.5, 0))
tool(f"M{cx - 150},{FY1 - 150} H{cx + 150}", 3)
tool(star8(cx, FY1 - 150, 12, 0.5, 0))

# leather strap with a brass clasp over the fore-edge
sy = my - 36
s.add(f'<rect x="{X1 - 120}" y="{sy + 8}" width="180" height="76" rx="16" fill="#000000" fill-opacity="0.45" '
      f'filter="{s.blur(6)}"/>')
strap = s.lin([(0, "#7a3e1e"), (0.5, "#9c5a2e"), (1, "#5a2a12")], 0, 0, 0, 1)
s.add(f'<rect x="{X1 - 130}" y="{sy}" width="170" height="72" rx="14" fill="{strap}"/>')
s.add(f'<rect x="{X1 - 122}" y="{sy + 8}" width="154" height="56" rx="10" fill="none" stroke="#e0a56a" '
      f'stroke-opacity="0.5" stroke-width="2" stroke-dasharray="7 6"/>')
brass = s.rad([(0, "#fff0c4"), (0.5, "#E8B86B"), (1, "#8a5a22")], 0.35, 0.3, 0.7)
s.add(f'<rect x="{X1 - 114}" y="{sy - 10}" width="64" height="92" rx="16" fill="#3a2410"/>')
s.add(f'<rect x="{X1 - 118}" y="{sy - 14}" width="64" height="92" rx="16" fill="{brass}"/>')
s.add(f'<circle cx="{X1 - 86}" cy="{sy + 32}" r="12" fill="#6e4a2a"/><circle cx="{X1 - 88}" cy="{sy + 29}" r="6" fill="#2a1a0a"/>')
s.save()
