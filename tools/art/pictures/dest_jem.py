# El Jem: the Roman amphitheatre's three arcaded tiers in low golden light, palms and the town in front.
import sys
import math
from brand_common import Svg, sky, sun, clouds, palm, hills, f

W, H = 1200, 800
s = Svg(W, H)
sky(s, [(0, "#1D5FA8"), (0.4, "#5FA9D6"), (0.72, "#F2D6A2"), (1, "#FFB27A")], 660)
sun(s, 70, 190, 40, core="#FFF3D6", edge="#FFD9A0", glow=5, glow_col="#FFD9A0", glow_op=0.5)
clouds(s, [(760, 120, 240), (980, 170, 170), (240, 90, 150)], col="#FFF1DA", op=0.85)
hills(s, 640, 20, "#D9A872", seed=3, n=5)

CX, RX = 600, 500
GROUND, TOP = 640, 190


def lev(L):
    """Centre height and curvature of a horizontal ring at level L (0 ground, 1 top) seen from eye level."""
    return GROUND - (GROUND - TOP) * L, 26 - 90 * L


def P(th, L):
    yc, ry = lev(L)
    return CX + RX * math.cos(th), yc + ry * math.sin(th)


def band(L0, L1, th0=0.0, th1=math.pi, n=60):
    pts = [P(th0 + (th1 - th0) * i / n, L1) for i in range(n + 1)]
    pts += [P(th1 - (th1 - th0) * i / n, L0) for i in range(n + 1)]
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"


stone = s.lin([(0, "#F6DDAE"), (0.35, "#E8B86B"), (0.75, "#C98E4B"), (1, "#9C6B3A")], 0, 0, 1, 0)
shade = s.lin([(0, "#6E4A2A"), (1, "#3E2816")])
# the whole wall, then the arch openings of each tier
s.add(f'<path d="{band(0, 1)}" fill="{stone}"/>')
tiers = [(0.0, 0.34, 32, 0.78), (0.34, 0.66, 32, 0.74), (0.66, 0.86, 32, 0.72)]
ops = []
for L0, L1, n, hfrac in tiers:
    for i in range(n):
        t0 = math.pi * (i + 0.2) / n
        t1 = math.pi * (i + 0.8) / n
        if math.sin((t0 + t1) / 2) < 0.12:
            continue
        (xa, ya0), (xb, yb0) = P(t0, L0 + 0.03), P(t1, L0 + 0.03)
        (_, ya1), (_, yb1) = P(t0, L0 + (L1 - L0) * hfrac), P(t1, L0 + (L1 - L0) * hfrac)
        w = abs(xb - xa)
        rise = w * 0.55
        # openings on the right are turned away from the sun: darker
        ops.append(f'<path d="M{f(xa)},{f(ya0)} L{f(xa)},{f(ya1)} C{f(xa)},{f(ya1-rise)} {f(xb)},{f(yb1-rise)} {f(xb)},{f(yb1)} L{f(xb)},{f(yb0)} Z"/>')
s.add(f'<g fill="{shade}">' + "".join(ops) + "</g>")
# sunlit inner jambs inside the left-hand openings give depth
lit = []
for L0, L1, n, hfrac in tiers:
    for i in range(n):
        t0 = math.pi * (i + 0.2) / n
        t1 = math.pi * (i + 0.8) / n
        if math.cos(t0) > -0.15 or math.sin(t0) < 0.12:
            continue
        (xa, ya0), (xb, yb0) = P(t0, L0 + 0.03), P(t1, L0 + 0.03)
        (_, yb1) = P(t1, L0 + (L1 - L0) * hfrac)
        wj = abs(xb - xa) * 0.28
        lit.append(f'<path d="M{f(xb)},{f(yb0)} L{f(xb)},{f(yb1)} L{f(xb-wj)},{f(yb1+6)} L{f(xb-wj)},{f(yb0)} Z"/>')
s.add('<g fill="#C98E4B" opacity="0.9">' + "".join(lit) + "</g>")
# cornices between tiers: a light top edge over a thin shadow
for L in (0.34, 0.66, 0.86):
    s.add(f'<path d="{band(L - 0.012, L + 0.012)}" fill="#F7E4BE" opacity="0.9"/>')
    s.add(f'<path d="{band(L - 0.03, L - 0.012)}" fill="#6E4A2A" opacity="0.35"/>')
# attic: small square windows
win = []
for i in range(40):
    th = math.pi * (i + 0.5) / 40
    if math.sin(th) < 0.2:
        continue
    (x, y) = P(th, 0.93)
    w = 7 * math.sin(th) + 2
    win.append(f'<rect x="{f(x-w/2)}" y="{f(y-6)}" width="{f(w)}" height="12"/>')
s.add(f'<g fill="{shade}" opacity="0.8">' + "".join(win) + "</g>")
# the famous breach on the western side: upper tiers broken away in steps
br = [P(0.55, 1.0), P(0.58, 0.8), P(0.66, 0.76), P(0.7, 0.57), P(0.8, 0.5), P(0.9, 0.53), P(0.95, 0.7),
      P(1.0, 0.74), P(1.04, 0.91), P(1.07, 1.0)]
top = [P(1.07 - 0.52 * i / 12, 1.0) for i in range(13)]
line = lambda pts: " L".join(f"{f(x)},{f(y)}" for x, y in pts)
sky_u = s.lin([(0, "#1D5FA8"), (0.4, "#5FA9D6"), (0.72, "#F2D6A2"), (1, "#FFB27A")], 0, 0, 0, 660, units="userSpaceOnUse")
s.add(f'<path d="M{line(br)} L{line([(x, y - 6) for x, y in top])} Z" fill="{sky_u}"/>')
# through the gap: the shaded inner face of the far wall, lower than the broken front
back = [P(1.07 - 0.52 * i / 12, 0.9) for i in range(13)]
s.add(f'<path d="M{line(br)} L{line([(x, y + 18) for x, y in back])} Z" fill="#B07A45"/>')
s.add(f'<path d="M{line(br)} L{line([(x, y + 18) for x, y in back])} Z" fill="none"/>')
cid = s.uid("c")
s.defs.append(f'<clipPath id="{cid}"><path d="M{line(br)} L{line([(x, y + 18) for x, y in back])} Z"/></clipPath>')
arc = []
for row, (L, hh) in enumerate(((0.86, 20), (0.74, 26), (0.6, 30), (0.46, 30))):
    for i in range(12):
        th = 0.55 + 0.52 * (i + 0.5) / 12
        x, y = P(th, L)
        arc.append(f'<rect x="{f(x-6)}" y="{f(y + 40 - hh)}" width="12" height="{hh}" rx="6"/>')
    y0 = P(0.8, L)[1] + 46
    arc.append(f'<rect x="700" y="{f(y0)}" width="400" height="4" fill="#D9A872"/>')
s.add(f'<g clip-path="url(#{cid})" fill="#6E4A2A" opacity="0.75">' + "".join(arc) + "</g>")
s.add(f'<path d="M{line(br)}" fill="none" stroke="#F7E4BE" stroke-width="3" stroke-linejoin="round"/>')
# ground, low town houses and palms in front
s.add(f'<path d="M0,{GROUND+10} C300,{GROUND+30} 900,{GROUND+30} {W},{GROUND+10} V{H} H0 Z" fill="#C98E4B"/>')
s.add(f'<path d="M0,{GROUND+50} C300,{GROUND+80} 900,{GROUND+70} {W},{GROUND+40} V{H} H0 Z" fill="#9C6B3A"/>')
def house(x, y, w, h, door=True):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{H-y}" fill="#F3E6CF"/>'
          f'<rect x="{x-3}" y="{y-6}" width="{w+6}" height="8" rx="2" fill="#FBF3E4"/>'
          f'<rect x="{x+w*0.7}" y="{y}" width="{w*0.3}" height="{H-y}" fill="#D9C4A2"/>'
          f'<rect x="{x+w*0.16}" y="{y+16}" width="{w*0.14}" height="18" rx="2" fill="#1F6FB2"/>')
    if door:
        s.add(f'<path d="M{x+w*0.38},{y+h} v-30 a{w*0.1},{w*0.1} 0 0 1 {w*0.2},0 v30 Z" fill="#1F6FB2"/>')


for x, y, w, h in ((-10, 600, 130, 80), (120, 628, 100, 60), (225, 655, 90, 50), (880, 650, 90, 50),
                   (975, 622, 110, 60), (1085, 596, 130, 80)):
    house(x, y, w, h)
palm(s, 90, 740, 300, 30, 1.15, seed=2)
palm(s, 1120, 750, 260, -40, 1.0, seed=6)
palm(s, 1010, 760, 190, 20, 0.8, seed=9)
# long evening shadows on the ground
s.add(f'<path d="M0,{H} L0,{H-60} C400,{H-40} 800,{H-70} {W},{H-50} L{W},{H} Z" fill="#6E4A2A" opacity="0.55"/>')
s.grain(0.04)
s.save(sys.argv[1])
