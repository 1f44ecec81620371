# Tozeur: the old town's patterned yellow-brick gate in front of the palm oasis, with the desert dunes behind.
import sys
import random
from brand_common import Svg, sky, sun, hills, palm, round_arch, f

W, H = 1200, 800
s = Svg(W, H)
sky(s, [(0, "#2B5FA0"), (0.45, "#8DB8DA"), (0.8, "#F6D8A8"), (1, "#FFB27A")], 520)
sun(s, 180, 330, 44, core="#FFF3D6", edge="#FFD9A0", glow=5, glow_col="#FFC98A", glow_op=0.55)
# dunes of the Chott and the Sahara's edge
hills(s, 470, 40, "#E8B86B", seed=3, n=4)
hills(s, 500, 30, "#D9A25C", seed=8, n=5)
# the palm grove: layers of palms, darker and smaller further back
hazes = (("#6E9C7A", "#7FAA86", "#8DB592"), ("#2F6E4A", "#3A7D55", "#4A8C60"), ("#1F5E3B", "#2E8B57", "#3E9E62"))
trunks = (("#B08A62", "#C29C72"), ("#7A5634", "#9C6B3A"), ("#6E4A2A", "#9C6B3A"))
for row, (y, n, h, sc) in enumerate(((505, 9, 140, 0.5), (560, 8, 200, 0.72), (630, 6, 270, 0.95))):
    rnd = random.Random(10 + row)
    for i in range(n):
        x = (i + rnd.uniform(0.1, 0.9)) * W / n
        palm(s, x, y, h * rnd.uniform(0.8, 1.15), rnd.uniform(-40, 40), sc, leaves=hazes[row], trunk=trunks[row],
             seed=row * 20 + i)
    if row < 2:
        # low undergrowth of the oasis garden in front of each row
        bl = "".join(f'<ellipse cx="{f(x)}" cy="{f(y + 6)}" rx="{f(rnd.uniform(40, 80))}" ry="{f(rnd.uniform(14, 26))}"/>'
                     for x in range(0, W + 60, 60))
        s.add(f'<g fill="{hazes[row][0]}">{bl}</g>')
# the brick gate: walls and a tower, yellow brick with raised geometric patterns
brick = s.lin([(0, "#F2D6A2"), (0.55, "#E8B86B"), (1, "#C98E4B")], 0, 0, 1, 0)
gate = "M300,720 V360 H480 V240 H720 V360 H900 V720 Z"
s.add(f'<path d="{gate}" fill="{brick}"/>')
cid = s.uid("c")
s.defs.append(f'<clipPath id="{cid}"><path d="{gate}"/></clipPath>')
rows = []
for r in range(26):
    y = 240 + r * 19
    off = 0 if r % 2 else 14
    for c in range(-1, 23):
        x = 300 + off + c * 28
        rows.append(f'<rect x="{x}" y="{y}" width="25" height="16" rx="1.5"/>')
s.add(f'<g clip-path="url(#{cid})" fill="#FFE7BC" opacity="0.35">' + "".join(rows) + "</g>")


def diamond_band(x0, x1, y, size, col="#9C6B3A"):
    """A row of diamonds made of protruding bricks, each with a small shadow below."""
    out = []
    n = int((x1 - x0) // (size * 2))
    for i in range(n):
        cx = x0 + size + i * size * 2 + ((x1 - x0) - n * size * 2) / 2
        d = f"M{f(cx)},{f(y-size)} L{f(cx+size)},{f(y)} L{f(cx)},{f(y+size)} L{f(cx-size)},{f(y)} Z"
        din = f"M{f(cx)},{f(y-size*0.45)} L{f(cx+size*0.45)},{f(y)} L{f(cx)},{f(y+size*0.45)} L{f(cx-size*0.45)},{f(y)} Z"
        out.append(f'<path d="{d}" fill="{col}" transform="translate(3,4)" opacity="0.35"/><path d="{d}" fill="#F7DDAA"/>'
                   f'<path d="{din}" fill="{col}"/>')
    s.add("".join(out))


def chevrons(x0, x1, y, size):
    pts = []
    x = x0
    up = True
    while x <= x1:
        pts.append(f"{f(x)},{f(y - (size if up else 0))}")
        x += size
        up = not up
    d = "M" + " L".join(pts)
    s.add(f'<path d="{d}" fill="none" stroke="#9C6B3A" stroke-width="7" stroke-opacity="0.35" transform="translate(2,4)"/>'
          f'<path d="{d}" fill="none" stroke="#FBE6BE" stroke-width="7"/>')


# patterns: bands on the tower and the side walls
diamond_band(490, 710, 290, 18)
chevrons(492, 708, 340, 16)
for xa, xb in ((312, 470), (730, 888)):
    diamond_band(xa, xb, 410, 15)
    chevrons(xa + 4, xb - 4, 460, 14)
    diamond_band(xa, xb, 520, 12)
# crenellated top edges and a sunlit rim
s.add('<g fill="#F7DDAA">' + "".join(f'<rect x="{x}" y="226" width="20" height="16"/>' for x in range(484, 716, 40))
      + "".join(f'<rect x="{x}" y="346" width="18" height="16"/>' for x in list(range(304, 480, 36)) + list(range(724, 900, 36)))
      + "</g>")
s.add('<path d="M880,360 H900 V720 H880 Z M700,240 H720 V360 H700 Z" fill="#9C6B3A" opacity="0.35"/>')
# the arched gateway with a palm-wood door, and two small windows
s.add(f'<path d="{round_arch(540, 720, 120, 250)}" fill="#F7DDAA"/>')
s.add(f'<path d="{round_arch(552, 720, 96, 232)}" fill="#6E4A2A"/>')
planks = "".join(f'<rect x="{x}" y="500" width="3" height="220"/>' for x in range(570, 640, 16))
s.add(f'<g fill="#4A2F1A" opacity="0.6">{planks}</g>')
s.add('<g fill="#2A1A0E" opacity="0.6">' + "".join(f'<circle cx="{x}" cy="{y}" r="3"/>'
      for x in (570, 582, 618, 630) for y in (540, 600, 660)) + "</g>")
s.add(f'<path d="{round_arch(370, 640, 40, 70)} {round_arch(790, 640, 40, 70)}" fill="#6E4A2A"/>')
# sand street, footprints of shade, a few date-palm seedlings
street = s.lin([(0, "#F2D6A2"), (1, "#D9A25C")])
s.add(f'<path d="M0,{H} V700 C300,690 900,690 {W},700 V{H} Z" fill="{street}"/>')
s.add('<path d="M300,720 L180,800 H0 V760 Z M900,720 L1100,800 H1200 V760 Z" fill="#C98E4B" opacity="0.35"/>')
palm(s, 80, 760, 330, 40, 1.15, seed=41)
palm(s, 1130, 770, 300, -30, 1.05, seed=42)
s.save(sys.argv[1])
