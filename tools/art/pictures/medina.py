# Draws medina.svg: a white-and-blue coastal medina above the Mediterranean at sunset (the Gammarth chapter picture).
import math

from game_common import Svg, f1, blob, horseshoe_arch, smooth, star8, ACCENT, PINK, SUNSET

W, H = 1200, 800
s = Svg(W, H, seed=21)
rng = s.rng
HZ = 430  # horizon
SUN = (880, 392)

# sky and sun
s.add(f'<rect width="{W}" height="{HZ + 2}" fill="{s.lin([(0, SUNSET[0]), (0.38, SUNSET[1]), (0.78, SUNSET[2]), (1, SUNSET[3])])}"/>')
s.add(f'<circle cx="{SUN[0]}" cy="{SUN[1]}" r="230" fill="{s.rad([(0, "#ffd08a", 0.8), (1, "#FF9F5A", 0)])}"/>')
s.add(f'<circle cx="{SUN[0]}" cy="{SUN[1]}" r="62" fill="{s.lin([(0, "#fff1c9"), (1, "#ffc070")])}"/>')
for (x, y, sc) in [(260, 150, 1.0), (640, 95, 0.7), (1060, 210, 0.6)]:
    s.add(f'<g fill="#FF8FAB" fill-opacity="0.35" transform="translate({x},{y}) scale({sc})">'
          f'<ellipse rx="150" ry="16"/><ellipse cx="-40" cy="-12" rx="70" ry="18"/><ellipse cx="50" cy="-10" rx="80" ry="16"/></g>')
for (x, y, k) in [(560, 200, 1), (600, 180, 0.8), (630, 215, 0.6)]:
    s.add(f'<path d="M{x - 16 * k},{y} q{8 * k},{-9 * k} {16 * k},0 q{8 * k},{-9 * k} {16 * k},0" stroke="#2a1040" '
          f'stroke-width="3" fill="none" stroke-linecap="round"/>')

# the sea, with the sun's path on it
s.add(f'<rect y="{HZ}" width="{W}" height="{H - HZ}" fill="{s.lin([(0, "#c24a7a"), (0.25, "#5B1E5E"), (1, "#123A6B")])}"/>')
for k in range(26):
    y = HZ + 4 + k * k * 0.55 + k * 4
    w = (24 + k * 9) * rng.uniform(0.45, 1.1)
    s.add(f'<rect x="{f1(SUN[0] - w / 2 + rng.uniform(-18, 18) * (1 + k / 10))}" y="{f1(y)}" width="{f1(w)}" '
          f'height="{f1(1.5 + k * 0.15)}" rx="1.5" fill="#ffd08a" fill-opacity="{f1(0.85 - k * 0.025)}"/>')
for k in range(22):
    x, y = rng.uniform(0, W), rng.uniform(HZ + 20, H)
    s.add(f'<rect x="{f1(x)}" y="{f1(y)}" width="{f1(rng.uniform(20, 60))}" height="2" rx="1" fill="#FF8FAB" fill-opacity="0.25"/>')
# a sailing boat
s.add('<g transform="translate(1010,470)"><path d="M-40,0 L40,0 L28,14 L-28,14 Z" fill="#1B1035"/>'
      '<path d="M0,-2 L0,-80 L38,-8 Z" fill="#F7F3EA"/><path d="M-4,-2 L-4,-64 L-30,-6 Z" fill="#ffd0dc"/></g>')

# far headland (Carthage hill) and the cape on the left
s.add(f'<path d="M560,{HZ} C620,{HZ - 40} 700,{HZ - 44} 760,{HZ - 22} C790,{HZ - 12} 820,{HZ - 6} 840,{HZ} Z" fill="#7a2f6b" fill-opacity="0.8"/>')
s.add(f'<path d="M0,{HZ - 60} C120,{HZ - 90} 260,{HZ - 50} 420,{HZ - 10} L480,{HZ + 10} L0,{HZ + 20} Z" fill="#4a1d55"/>')

# the hill the medina stands on, sloping down to the water at the right
hill = f"M0,300 C200,280 380,330 560,420 C680,480 780,560 860,640 L1200,760 L1200,800 L0,800 Z"
s.add(f'<path d="{hill}" fill="{s.lin([(0, "#6e4a6e"), (1, "#3a2048")])}"/>')

# houses: (x, base y, width, height, depth); the sun is to the right, so right faces are lit
sunlit = s.lin([(0, "#fff4e6"), (1, "#ffd9c0")], 0, 0, 1, 0)
shade = s.lin([(0, "#8a7fb8"), (1, "#b4a8d8")], 0, 0, 1, 0)


def house(x, y, w, h, depth, doors=True, dome=False):
    top = y - h
    # left face in shade (perspective depth to the left)
    s.add(f'<path d="M{x},{y} L{x - depth},{y - depth * 0.35} L{x - depth},{top - depth * 0.35} L{x},{top} Z" fill="{shade}"/>')
    s.add(f'<rect x="{x}" y="{top}" width="{w}" height="{h}" fill="{sunlit}"/>')
    # roof parapet
    s.add(f'<path d="M{x - depth},{top - depth * 0.35} L{x},{top} L{x + w},{top} L{x + w - depth},{top - depth * 0.35} Z" fill="#e8d8e8"/>')
    s.add(f'<rect x="{x - 2}" y="{top - 6}" width="{w + 4}" height="8" fill="#fffaf2"/>')
    if dome:
        dx, dr = x + w * 0.5 - depth * 0.5, w * 0.28
        s.add(f'<path d="M{dx - dr},{top - depth * 0.18} A{dr},{dr * 1.05} 0 0 1 {dx + dr},{top - depth * 0.18} Z" fill="#fff4e6"/>')
        s.add(f'<path d="M{dx - dr},{top - depth * 0.18} A{dr},{dr * 1.05} 0 0 1 {dx - dr * 0.2},{top - depth * 0.18 - dr} '
              f'Q{dx - dr * 0.4},{top - depth * 0.18 - dr * 0.4} {dx - dr * 0.3},{top - depth * 0.18} Z" fill="#c9bde0"/>')
    # blue arched windows with a shutter grille, and a door
    nwin = max(1, int(w // 70))
    for k in range(nwin):
        wx = x + (k + 0.5) * w / nwin - 11
        wy = top + h * 0.28
        s.add(f'<path d="{horseshoe_arch(wx, wy + 34, 22, 36, 0.05)}" fill="#1F6FB2"/>')
        s.add(f'<path d="M{wx + 11},{wy + 2} V{wy + 34} M{wx},{wy + 18} H{wx + 22}" stroke="#123A6B" stroke-width="2"/>')
    if doors and h > 80:
        dx = x + w * 0.62 - 18
        s.add(f'<path d="{horseshoe_arch(dx - 4, y, 44, 70, 0.08)}" fill="#e8c8a8"/>')
        s.add(f'<path d="{horseshoe_arch(dx, y, 36, 62, 0.08)}" fill="#1D5FA8"/>')
        for j in range(3):
            s.add(f'<circle cx="{dx + 9 + j * 9}" cy="{y - 30}" r="2" fill="#0B1E3A"/>')


# back rows (smaller, on the ridge) to front rows
rows = [
    [(30, 318, 90, 70, 18), (140, 322, 70, 60, 14), (225, 330, 100, 78, 18, True, True), (345, 350, 80, 62, 14),
     (440, 392, 90, 70, 16)],
    [(-10, 430, 150, 110, 24), (160, 440, 120, 96, 22), (300, 452, 140, 118, 26, True, True), (460, 480, 120, 96, 20),
     (600, 520, 110, 90, 20)],
    [(-30, 590, 200, 150, 30), (190, 610, 170, 140, 28), (380, 630, 180, 150, 30), (580, 650, 150, 120, 26),
     (750, 690, 130, 100, 24)],
]
# a minaret on the ridge, square Maghrebi tower with a small lantern
mx, my = 520, 372
s.add(f'<path d="M{mx - 12},{my} L{mx - 12},{my - 150} L{mx},{my - 154} L{mx},{my} Z" fill="{shade}"/>')
s.add(f'<rect x="{mx}" y="{my - 154}" width="34" height="154" fill="{sunlit}"/>')
s.add(f'<rect x="{mx - 14}" y="{my - 164}" width="50" height="12" fill="#fffaf2"/>')
s.add(f'<rect x="{mx + 5}" y="{my - 194}" width="24" height="30" fill="{sunlit}"/>')
s.add(f'<path d="M{mx + 3},{my - 194} Q{mx + 17},{my - 222} {mx + 31},{my - 194} Z" fill="#2E8B57"/>')
s.add(f'<path d="{horseshoe_arch(mx + 10, my - 110, 14, 26, 0.05)}" fill="#1F6FB2"/>')

for ri, row in enumerate(rows):
    for house_args in row:
        house(*house_args)
    # bougainvillea and greenery between the houses of this row
    for house_args in row:
        if rng.random() < 0.75:
            bx = house_args[0] + house_args[2] * rng.uniform(0.05, 0.95)
            by = house_args[1] - house_args[3] * rng.uniform(0.05, 0.5)
            r = 14 + ri * 12
            s.add(f'<path d="{blob(bx, by, r * 1.6, r, rng, 10, 0.25)}" fill="#1F5E3B"/>')
            for j in range(6 + ri * 3):
                fx, fy = bx + rng.uniform(-r * 1.4, r * 1.4), by + rng.uniform(-r * 0.9, r * 0.6)
                c = ACCENT if rng.random() < 0.6 else PINK
                s.add(f'<circle cx="{f1(fx)}" cy="{f1(fy)}" r="{f1(rng.uniform(3, 5 + ri * 2))}" fill="{c}"/>')

# a cypress and a palm at the lit corner of the village
s.add('<path d="M905,700 C890,640 900,560 912,520 C926,560 934,640 920,700 Z" fill="#1F5E3B"/>')
px, py = 960, 740
s.add(f'<path d="M{px - 8},{py} Q{px + 6},{py - 120} {px + 26},{py - 230} L{px + 36},{py - 228} Q{px + 18},{py - 120} {px + 8},{py} Z" fill="#6E4A2A"/>')
for ang, ln in [(-160, 110), (-130, 120), (-95, 90), (-60, 120), (-25, 110), (10, 90), (170, 90)]:
    a = math.radians(ang)
    ex, ey = px + 31 + math.cos(a) * ln, py - 229 + math.sin(a) * ln * 0.6 + 30
    s.add(f'<path d="M{px + 31},{py - 229} Q{f1(px + 31 + math.cos(a) * ln * 0.6)},{f1(py - 229 + math.sin(a) * ln * 0.6 - 24)} '
          f'{f1(ex)},{f1(ey)} Q{f1(px + 31 + math.cos(a) * ln * 0.5)},{f1(py - 229 + math.sin(a) * ln * 0.4)} {px + 31},{py - 222} Z" '
          f'fill="{["#2E8B57", "#1F5E3B"][ang % 2 == 0]}"/>')

# foreground: a whitewashed terrace wall with a tile band, framing the view
s.add(f'<path d="M0,720 L1200,700 L1200,800 L0,800 Z" fill="{s.lin([(0, "#fff4e6"), (1, "#e9d4c8")])}"/>')
s.add('<path d="M0,720 L1200,700 L1200,712 L0,732 Z" fill="#ffffff"/>')
for k in range(30):
    x = 20 + k * 40
    y = 744 - k * 40 * 20 / 1200
    s.add(f'<path d="{star8(x, y, 12, 0.55)}" fill="{["#1F6FB2", "#2E8B57"][k % 2]}"/><circle cx="{x}" cy="{f1(y)}" r="4" fill="#E8B86B"/>')
s.add('<path d="M0,768 L1200,748 L1200,800 L0,800 Z" fill="#d9c4c0"/>')
# a pot of jasmine on the wall at the left
s.add('<path d="M70,722 L150,722 L140,660 L80,660 Z" fill="#C98E4B"/><rect x="74" y="652" width="72" height="12" rx="4" fill="#9C6B3A"/>')
s.add(f'<path d="{blob(110, 630, 62, 38, rng, 11, 0.25)}" fill="#2E8B57"/>')
for j in range(14):
    s.add(f'<circle cx="{f1(110 + rng.uniform(-50, 50))}" cy="{f1(630 + rng.uniform(-28, 20))}" r="4.5" fill="#F7F3EA"/>')
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0.55, "#1B1035", 0), (1, "#1B1035", 0.35)], 0.55, 0.5, 0.75)}"/>')
s.save()
