# Draws couscous.svg: a Tunisian table seen from above, couscous with harissa, olives, bread and spices (culinary chapter).
import math

from game_common import (Svg, f1, blob, star8, ellipse_path, drop_shadow, nabeul_plate, couscous_mound, bowl,
                         ACCENT, WARM)

W, H = 1200, 800
s = Svg(W, H, seed=41)
rng = s.rng

# indigo tablecloth with kilim bands
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0, "#1D5FA8"), (0.6, "#123A6B"), (1, "#0B1E3A")], 0.3, 0.3, 0.9)}"/>')
for by in (40, 716):
    s.add(f'<rect x="0" y="{by}" width="{W}" height="44" fill="#6e1230"/>')
    s.add(f'<rect x="0" y="{by + 4}" width="{W}" height="4" fill="#E8B86B"/><rect x="0" y="{by + 36}" width="{W}" height="4" fill="#E8B86B"/>')
    for k in range(0, W + 40, 40):
        s.add(f'<path d="M{k},{by + 22} l20,-12 l20,12 l-20,12 Z" fill="{ACCENT}"/><path d="M{k + 20},{by + 22} l8,-5 l8,5 l-8,5 Z" '
              f'transform="translate(-8,0)" fill="#F2D6A2"/>')
# fine woven texture
for k in range(0, H, 8):
    s.add(f'<rect x="0" y="{k}" width="{W}" height="2" fill="#000000" fill-opacity="0.06"/>')

# bread: a round tabouna loaf with a cut wedge
bx, by, br = 170, 560, 150
drop_shadow(s, bx + 24, by + 30, br, br, op=0.55, sd=16)
s.add(f'<circle cx="{bx}" cy="{by}" r="{br}" fill="{s.rad([(0, "#f2c27a"), (0.7, "#d9913e"), (1, "#9C6B3A")], 0.4, 0.4, 0.6)}"/>')
for k in range(22):
    a, d = rng.uniform(0, 6.28), rng.uniform(0.1, 0.85) * br
    s.add(f'<circle cx="{f1(bx + math.cos(a) * d)}" cy="{f1(by + math.sin(a) * d)}" r="{f1(rng.uniform(4, 9))}" fill="#9C6B3A" fill-opacity="0.45"/>')
# scored crust and nigella seeds
for k in range(4):
    a = math.radians(k * 45 + 10)
    s.add(f'<path d="M{f1(bx - math.cos(a) * br * 0.62)},{f1(by - math.sin(a) * br * 0.62)} '
          f'L{f1(bx + math.cos(a) * br * 0.62)},{f1(by + math.sin(a) * br * 0.62)}" stroke="#f7e3b8" stroke-width="7" '
          f'stroke-linecap="round" stroke-opacity="0.8"/>')
for k in range(60):
    a, d = rng.uniform(0, 6.28), rng.uniform(0.05, 0.8) * br
    x, y = bx + math.cos(a) * d, by + math.sin(a) * d
    s.add(f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="3" ry="1.8" fill="#1E1E1E" transform="rotate({f1(rng.uniform(0, 180))} {f1(x)} {f1(y)})"/>')

# the couscous, centre stage
nabeul_plate(s, 600, 410, 255, 1.0)
couscous_mound(s, 600, 410, 178, 1.0, rng)


def round_bowl(x, y, r, outer, contents):
    drop_shadow(s, x + r * 0.18, y + r * 0.22, r, r, op=0.55, sd=r * 0.12)
    s.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{outer}"/>')
    s.add(f'<circle cx="{x}" cy="{y}" r="{r * 0.88}" fill="#F7F3EA"/>')
    s.add(f'<circle cx="{x}" cy="{y}" r="{r * 0.88}" fill="none" stroke="#000000" stroke-opacity="0.08" stroke-width="{r * 0.12}"/>')
    contents(x, y, r * 0.74)


def harissa(x, y, r):
    s.add(f'<path d="{blob(x, y, r, r, rng, 10, 0.06)}" fill="{s.rad([(0, "#e0402a"), (1, "#9a1a12")], 0.4, 0.4, 0.6)}"/>')
    s.add(f'<path d="{blob(x + r * 0.1, y - r * 0.05, r * 0.45, r * 0.3, rng, 8, 0.2)}" fill="#e8b84a" fill-opacity="0.55"/>')
    for k in range(10):
        a, d = rng.uniform(0, 6.28), rng.uniform(0, 0.8) * r
        s.add(f'<circle cx="{f1(x + math.cos(a) * d)}" cy="{f1(y + math.sin(a) * d)}" r="{f1(rng.uniform(2, 4))}" fill="#5a0a08" fill-opacity="0.6"/>')


def olives(x, y, r):
    pts = [(0, 0)] + [(math.cos(a) * 0.55, math.sin(a) * 0.55) for a in [k * 1.047 for k in range(6)]]
    for k, (u, v) in enumerate(pts):
        ox, oy = x + u * r, y + v * r
        c = ["#3a3a1a", "#6b7a2a", "#2a2a2a", "#7a8a30"][k % 4]
        rot = rng.uniform(0, 180)
        s.add(f'<ellipse cx="{f1(ox)}" cy="{f1(oy)}" rx="{f1(r * 0.36)}" ry="{f1(r * 0.26)}" fill="{c}" transform="rotate({f1(rot)} {f1(ox)} {f1(oy)})"/>')
        s.add(f'<ellipse cx="{f1(ox - r * 0.08)}" cy="{f1(oy - r * 0.08)}" rx="{f1(r * 0.1)}" ry="{f1(r * 0.06)}" fill="#ffffff" fill-opacity="0.45"/>')


def spice(colour, grain):
    def draw(x, y, r):
        s.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>')
        for k in range(14):
            a, d = rng.uniform(0, 6.28), rng.uniform(0, 0.85) * r
            s.add(f'<circle cx="{f1(x + math.cos(a) * d)}" cy="{f1(y + math.sin(a) * d)}" r="{f1(rng.uniform(1.5, 3))}" fill="{grain}"/>')
        s.add(f'<circle cx="{x - r * 0.25}" cy="{y - r * 0.25}" r="{r * 0.35}" fill="#ffffff" fill-opacity="0.15"/>')
    return draw


round_bowl(250, 220, 92, "#1F6FB2", harissa)
round_bowl(980, 590, 96, "#2E8B57", olives)
round_bowl(935, 185, 56, "#C98E4B", spice("#8a5a2a", "#5a3a1a"))  # cumin
round_bowl(1065, 250, 52, "#1F6FB2", spice("#d9432a", "#9a1a12"))  # paprika
round_bowl(1075, 115, 46, "#2E8B57", spice("#e8b020", "#b07a10"))  # turmeric

# fresh chilies, a garlic bulb, parsley
for (x, y, rot, c) in [(420, 110, 20, "#d9261c"), (470, 150, -10, "#3f9a3a"), (360, 700, -30, "#d9261c")]:
    drop_shadow(s, x + 8, y + 12, 60, 16, op=0.45, sd=6)
    s.add(f'<g transform="translate({x},{y}) rotate({rot})"><path d="M-60,0 Q-10,-24 56,-4 Q0,22 -60,0 Z" fill="{c}"/>'
          f'<path d="M-46,-4 Q0,-16 40,-6" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5" fill="none" stroke-linecap="round"/>'
          f'<path d="M56,-4 q14,-2 18,-16" stroke="#1F5E3B" stroke-width="7" fill="none" stroke-linecap="round"/></g>')
gx, gy = 830, 700
drop_shadow(s, gx + 10, gy + 14, 44, 40, op=0.5, sd=8)
for k in range(6):
    a = k * 1.047
    s.add(f'<ellipse cx="{f1(gx + math.cos(a) * 16)}" cy="{f1(gy + math.sin(a) * 16)}" rx="22" ry="26" fill="#f3ead8" stroke="#d8c8a8" stroke-width="2"/>')
s.add(f'<circle cx="{gx}" cy="{gy}" r="14" fill="#fbf6ec"/><circle cx="{gx}" cy="{gy}" r="4" fill="#b89a70"/>')
for (x, y) in [(110, 330), (150, 370), (90, 390), (1120, 420), (1080, 450)]:
    for k in range(3):
        a = math.radians(rng.uniform(0, 360))
        s.add(f'<ellipse cx="{f1(x + math.cos(a) * 12)}" cy="{f1(y + math.sin(a) * 12)}" rx="16" ry="10" fill="{["#2E8B57", "#3f9a3a", "#1F5E3B"][k]}" '
              f'transform="rotate({f1(math.degrees(a))} {f1(x + math.cos(a) * 12)} {f1(y + math.sin(a) * 12)})"/>')

# warm light from the upper left and a soft vignette
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0, "#ffb070", 0.18), (0.7, "#ffb070", 0)], 0.2, 0.15, 0.8)}"/>')
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0.6, "#000000", 0), (1, "#000000", 0.4)], 0.5, 0.5, 0.75)}"/>')
s.save()
