# Draws oasis.svg: a desert oasis at sunset, a spring among date palms and blooming oleanders, a camel on the dunes.
import math

from game_common import Svg, f1, blob, smooth, date_palm, ACCENT, PINK, SUNSET

W, H = 1200, 800
s = Svg(W, H, seed=61)
rng = s.rng
HZ = 470

s.add(f'<rect width="{W}" height="{H}" fill="{s.lin([(0, SUNSET[0]), (0.3, SUNSET[1]), (0.52, SUNSET[2]), (0.62, SUNSET[3]), (1, "#ffd08a")])}"/>')
SUN = (640, 392)
s.add(f'<circle cx="{SUN[0]}" cy="{SUN[1]}" r="280" fill="{s.rad([(0, "#ffe3a8", 0.9), (1, "#FF9F5A", 0)])}"/>')
s.add(f'<circle cx="{SUN[0]}" cy="{SUN[1]}" r="70" fill="#fff1c9"/>')
for (x, y, sc) in [(250, 120, 1.0), (1000, 170, 0.8)]:
    s.add(f'<g fill="#FF8FAB" fill-opacity="0.32" transform="translate({x},{y}) scale({sc})"><ellipse rx="170" ry="15"/>'
          f'<ellipse cx="-50" cy="-12" rx="80" ry="16"/></g>')
for (x, y, k) in [(380, 230, 1), (420, 212, 0.8), (450, 240, 0.6)]:
    s.add(f'<path d="M{x - 16 * k},{y} q{8 * k},{-9 * k} {16 * k},0 q{8 * k},{-9 * k} {16 * k},0" stroke="#2a1040" '
          f'stroke-width="3" fill="none" stroke-linecap="round"/>')


def dune(pts, top, bottom, y_end=H):
    d = smooth(pts, close=False) + f" L{W},{y_end} L0,{y_end} Z"
    s.add(f'<path d="{d}" fill="{s.lin([(0, top), (1, bottom)])}"/>')
    return d


# far dunes (violet haze), then warm dunes with a lit crest
dune([(0, 470), (200, 430), (420, 460), (640, 420), (900, 450), (1200, 410)], "#c0607a", "#9a4a70")
dune([(0, 500), (260, 450), (520, 500), (760, 470), (1000, 440), (1200, 480)], "#e08a5a", "#b8604a")
# camel caravan on the crest at the right
for k, (x, y) in enumerate([(712, 480), (652, 484), (596, 486)]):
    sc = 0.9 - k * 0.12
    s.add(f'<g transform="translate({x},{y}) scale({sc * 0.9})" fill="#3a1838">'
          f'<path d="M-24,-30 Q-18,-54 -2,-52 Q8,-52 14,-38 L20,-34 Q27,-36 31,-48 L35,-56 Q40,-61 47,-56 L48,-51 '
          f'L39,-47 Q35,-34 25,-24 L-20,-22 Q-26,-24 -24,-30 Z"/>'
          f'<path d="M-19,-24 L-20,0 M-12,-24 L-10,0 M13,-24 L12,0 M20,-25 L22,0" stroke="#3a1838" stroke-width="3.6" '
          f'stroke-linecap="round"/><path d="M-24,-28 q-6,6 -5,14" stroke="#3a1838" stroke-width="2" fill="none"/></g>')
    if k == 0:  # a rider on the leading camel
        s.add(f'<path d="M{x - 8},{y - 36} q2,-18 8,-20 q6,2 6,20 Z" fill="#3a1838"/><circle cx="{x}" cy="{y - 60}" r="5" fill="#3a1838"/>')
dune([(0, 560), (300, 520), (560, 560), (820, 540), (1200, 520)], "#F2D6A2", "#E8B86B")

# back palms, in the haze of the low sun
for (x, y, hh, lean, sc) in [(120, 580, 230, 10, 0.8), (230, 590, 270, -20, 0.9), (930, 585, 250, 15, 0.85),
                             (1060, 590, 220, -10, 0.75), (350, 595, 200, 25, 0.7), (1160, 600, 240, -25, 0.8)]:
    date_palm(s, x, y, hh, lean, sc, greens=("#3a5a4a", "#2e4a40", "#45685a"), trunk=("#5a3a3a", "#7a5048"),
              rng=rng, dates=False)

# the spring: a pond on a green bank, reflecting the sky
s.add('<path d="M140,640 C260,590 940,585 1080,640 C1000,700 260,705 140,640 Z" fill="#6a9a40"/>')
pond = "M220,642 C340,608 860,604 990,642 C900,682 320,686 220,642 Z"
s.add(f'<path d="{pond}" fill="{s.lin([(0, "#ff9f7a"), (0.35, "#3BA7C9"), (1, "#1B6E99")])}"/>')
for k in range(9):
    y = 618 + k * 7
    w = 200 - abs(k - 3) * 30
    s.add(f'<rect x="{f1(SUN[0] - w / 2 + rng.uniform(-15, 15))}" y="{y}" width="{f1(w)}" height="3" rx="1.5" '
          f'fill="#fff1c9" fill-opacity="{f1(0.75 - k * 0.07)}"/>')
for (x, y, w) in [(330, 650, 90), (560, 664, 140), (840, 655, 70)]:
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="3" rx="1.5" fill="#bff0f5" fill-opacity="0.6"/>')
# reeds at the water's edge
for k in range(26):
    x = rng.choice([rng.uniform(170, 330), rng.uniform(880, 1050)])
    hgt = rng.uniform(30, 70)
    s.add(f'<path d="M{f1(x)},{f1(650)} q{f1(rng.uniform(-8, 8))},{f1(-hgt / 2)} {f1(rng.uniform(-12, 12))},{f1(-hgt)}" '
          f'stroke="{rng.choice(["#2E8B57", "#1F5E3B", "#8BC34A"])}" stroke-width="3" fill="none" stroke-linecap="round"/>')

# front palms
date_palm(s, 300, 700, 420, 40, 1.25, rng=rng)
date_palm(s, 960, 710, 380, -50, 1.15, rng=rng)
date_palm(s, 1120, 760, 300, 30, 1.0, rng=rng)

# oleanders in bloom along the bank (the desert bloom)
for (x, y, r) in [(90, 720, 70), (470, 700, 55), (720, 705, 60), (1060, 740, 55)]:
    s.add(f'<path d="{blob(x, y, r * 1.5, r, rng, 11, 0.22)}" fill="#1F5E3B"/>')
    s.add(f'<path d="{blob(x - r * 0.2, y - r * 0.25, r * 1.1, r * 0.6, rng, 9, 0.2)}" fill="#2E8B57"/>')
    for j in range(16):
        fx, fy = x + rng.uniform(-r * 1.3, r * 1.3), y + rng.uniform(-r * 0.8, r * 0.4)
        c = ACCENT if rng.random() < 0.55 else PINK
        for p in range(5):
            a = math.radians(p * 72 + rng.uniform(0, 30))
            s.add(f'<circle cx="{f1(fx + math.cos(a) * 5)}" cy="{f1(fy + math.sin(a) * 5)}" r="4.5" fill="{c}"/>')
        s.add(f'<circle cx="{f1(fx)}" cy="{f1(fy)}" r="2.5" fill="#fff1c9"/>')

# foreground sand with ripples
fg = dune([(0, 760), (300, 740), (700, 770), (1200, 750)], "#E8B86B", "#C98E4B")
for k in range(5):
    y = 772 + k * 7
    s.add(f'<path d="M{60 + k * 120},{y} q80,-10 160,0 t160,0" stroke="#9C6B3A" stroke-opacity="0.3" stroke-width="3" fill="none"/>')
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0.6, "#1B1035", 0), (1, "#1B1035", 0.35)], 0.5, 0.5, 0.75)}"/>')
s.save()
