# Bardo museum: the beylical palace facade with its arcaded loggia and tiled roofs above a Roman mosaic floor.
import sys
import math
from brand_common import Svg, sky, sun, clouds, horseshoe_arch, palm, cypress, eight_star, f

W, H = 1200, 800
s = Svg(W, H)
sky(s, [(0, "#1D5FA8"), (0.5, "#79B6DE"), (0.85, "#F6DDB0"), (1, "#FFC08A")], 560)
sun(s, 1080, 150, 36, core="#FFF3D6", edge="#FFD9A0", glow=5, glow_col="#FFC98A", glow_op=0.5)
clouds(s, [(120, 110, 180), (380, 70, 120)], col="#FFF6EA", op=0.95, under="#F6C9A0")
for x, y, h in ((60, 560, 330), (1140, 560, 300)):
    palm(s, x, y, h, 20 if x < 600 else -20, 1.0, seed=x)
cypress(s, 170, 560, 170, 30)
cypress(s, 1030, 560, 170, 30)

wall = s.lin([(0, "#E9DCC4"), (0.3, "#FBF5EA"), (1, "#F2E8D6")], 0, 0, 1, 0)
# side wings and the central pavilion
s.add(f'<path d="M200,560 V270 H1000 V560 Z" fill="{wall}"/>')
s.add('<path d="M190,262 H1010 V276 H190 Z" fill="#FFFFFF"/><path d="M200,276 H1000 V282 H200 Z" fill="#C9B99C"/>')
s.add(f'<path d="M440,560 V190 H760 V560 Z" fill="{wall}"/>')
# green glazed tile roofs
roof = s.lin([(0, "#3E9E62"), (1, "#1F5E3B")])
s.add(f'<path d="M424,192 L470,130 H730 L776,192 Z" fill="{roof}"/>'
      f'<path d="M184,264 L214,236 H426 V264 Z M774,264 V236 H986 L1016,264 Z" fill="{roof}"/>')
s.add('<g fill="#8BC34A" opacity="0.5">' + "".join(f'<rect x="{x}" y="136" width="4" height="54"/>' for x in range(478, 724, 18)) + "</g>")
s.add('<path d="M430,190 H770 V200 H430 Z" fill="#FFFFFF"/>')
# a band of blue-and-green tiles under the cornices
tiles = []
for x in range(204, 996, 24):
    tiles.append(f'<rect x="{x}" y="284" width="22" height="22" fill="#1F6FB2"/>'
                 f'<path d="{eight_star(x + 11, 295, 8)}" fill="#F2D6A2"/>')
s.add("".join(tiles))
for x in range(444, 756, 24):
    s.add(f'<rect x="{x}" y="202" width="22" height="22" fill="#2E8B57"/><path d="{eight_star(x + 11, 213, 8)}" fill="#F7F3EA"/>')
# arcade of horseshoe arches on slender marble columns
arch_dark = s.lin([(0, "#6E4A2A"), (1, "#3E2816")])
for i in range(11):
    cx = 236 + i * 73
    if 440 < cx < 760:
        continue
    s.add(f'<path d="{horseshoe_arch(cx, 520, 56, 190)}" fill="{arch_dark}"/>')
    s.add(f'<path d="{horseshoe_arch(cx, 520, 56, 190)}" fill="none" stroke="#F2D6A2" stroke-width="4"/>')
for i in range(12):
    x = 236 - 36.5 + i * 73
    if 440 < x < 760:
        continue
    s.add(f'<rect x="{x-5}" y="390" width="10" height="130" fill="#FFFFFF"/><rect x="{x-8}" y="386" width="16" height="8" fill="#E8D9B5"/>')
# the central doorway and its marble stair with the lions
s.add(f'<path d="{horseshoe_arch(600, 520, 150, 280)}" fill="#E8D9B5"/>')
s.add(f'<path d="{horseshoe_arch(600, 520, 124, 262)}" fill="{arch_dark}"/>')
s.add('<path d="M548,520 V400 A52,52 0 0 1 652,400 V520 Z" fill="#1F6FB2" opacity="0.85"/>')
s.add(f'<path d="{eight_star(600, 330, 26)}" fill="#F2D6A2"/><path d="{eight_star(600, 330, 12)}" fill="#2E8B57"/>')
for i in range(5):
    s.add(f'<rect x="{500 - i*14}" y="{520 + i*8}" width="{200 + i*28}" height="8" fill="{"#FBF5EA" if i % 2 == 0 else "#E3D6BD"}"/>')
for lx, d in ((470, 1), (730, -1)):
    s.add(f'<g transform="translate({lx},522) scale({d},1)"><rect x="-30" y="-8" width="60" height="26" fill="#E8D9B5"/>'
          '<path d="M-26,-8 C-26,-30 -10,-40 4,-40 C14,-40 20,-34 22,-26 L26,-24 C28,-16 24,-10 18,-10 L18,-8 Z" fill="#D9C49A"/>'
          '<path d="M4,-40 C-6,-38 -14,-30 -16,-20 C-8,-28 0,-30 8,-30 Z" fill="#B79B66"/></g>')
# the Roman mosaic floor in perspective
FY0, FY1 = 560, 800


def proj(u, v):
    """Floor point: u across (-1..1), v away from the viewer (0 near .. 1 far)."""
    y = FY1 - (FY1 - FY0) * (1 - 1 / (1 + 2.2 * v)) / (1 - 1 / 3.2)
    k = 1.0 - 0.45 * (FY1 - y) / (FY1 - FY0)
    return 600 + u * 760 * k, y


cols = {"c": "#F2E3C2", "o": "#E8B86B", "t": "#C9633A", "d": "#3A2A22", "g": "#5E7F48", "b": "#1F6FB2"}


def tile_col(i, j):
    """Tessera colour at column i, row j: a rope border, then a field of interlaced circles with dark centres."""
    if j in (0, NJ - 1) or i in (0, NI - 1):
        return "d"
    if j in (1, NJ - 2) or i in (1, NI - 2):
        return "c"
    if j in (2, 3, NJ - 3, NJ - 4) or i in (2, 3, NI - 3, NI - 4):
        # guilloche: a wave of terracotta and ochre
        t = (i + j) if j in (2, 3, NJ - 3, NJ - 4) else (j + i)
        return "t" if (t // 2) % 2 == (j % 2 if j < 5 or j > NJ - 5 else i % 2) else "o"
    if j in (4, NJ - 5) or i in (4, NI - 5):
        return "c"
    # field: repeating cells of 9 x 9 tesserae with a ring, a knot centre and diamonds at the corners
    x, y = (i - 5) % 9 - 4, (j - 5) % 9 - 4
    r = math.hypot(x, y)
    if 2.6 <= r < 3.8:
        return "t" if ((i - 5) // 9 + (j - 5) // 9) % 2 else "g"
    if r < 1.2:
        return "b" if ((i - 5) // 9 + (j - 5) // 9) % 2 else "d"
    if abs(x) + abs(y) >= 7:
        return "o"
    return "c"


NI, NJ = 86, 23
quads = {}
for j in range(NJ):
    for i in range(NI):
        u0, u1 = -1 + 2 * i / NI, -1 + 2 * (i + 1) / NI
        v0, v1 = 1 - j / NJ, 1 - (j + 1) / NJ
        (ax, ay), (bx, by) = proj(u0, v0), proj(u1, v0)
        (cx_, cy_), (dx, dy) = proj(u1, v1), proj(u0, v1)
        g = 0.55
        quads.setdefault(tile_col(i, j), []).append(
            f"M{f(ax+g)},{f(ay+g)} L{f(bx-g)},{f(by+g)} L{f(cx_-g)},{f(cy_-g)} L{f(dx+g)},{f(dy-g)} Z")
s.add(f'<rect x="0" y="{FY0}" width="{W}" height="{FY1-FY0}" fill="#8C7558"/>')
for k, ds in quads.items():
    s.add(f'<path d="{" ".join(ds)}" fill="{cols[k]}"/>')
# a soft evening light across the floor
glow = s.lin([(0, "#FFFFFF", 0.0), (1, "#000000", 0.25)])
s.add(f'<rect x="0" y="{FY0}" width="{W}" height="{FY1-FY0}" fill="{glow}"/>')
s.grain(0.035)
s.save(sys.argv[1])
