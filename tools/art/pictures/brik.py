# Draws brik.svg: two golden briks (one cut open on egg and tuna) with lemon and parsley on a plate, transparent ground.
import math

from game_common import Svg, f1, blob, smooth, nabeul_plate, steam

W, H = 900, 600
s = Svg(W, H, seed=71)
rng = s.rng
nabeul_plate(s, 450, 390, 340, 0.42, band="#2E8B57", accent2="#1F6FB2", dots="#FF6B4A")


def pastry(pts, thick=18, cut=None):
    """A fried brik leaf: rounded outline, a darker underside, blistered golden top."""
    outline = smooth(pts, tension=0.35)
    s.add(f'<path d="{outline}" transform="translate(10,16)" fill="#3a1a08" fill-opacity="0.35" filter="{s.blur(8)}"/>')
    s.add(f'<path d="{outline}" transform="translate(0,{thick})" fill="#a8601e"/>')
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    g = s.rad([(0, "#ffe08a"), (0.5, "#f0b040"), (1, "#c97a22")], 0.4, 0.35, 0.7)
    s.add(f'<path d="{outline}" fill="{g}"/>')
    clip = s.uid("p")
    s.defn(f'<clipPath id="{clip}"><path d="{outline}"/></clipPath>')
    bits = []
    for _ in range(110):
        x, y = rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys))
        r = rng.uniform(3, 9)
        if rng.random() < 0.6:
            bits.append(f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="{f1(r * 1.4)}" ry="{f1(r)}" fill="#fff0b0" fill-opacity="0.55"/>')
        else:
            bits.append(f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="{f1(r)}" ry="{f1(r * 0.7)}" fill="#b86a1e" fill-opacity="0.45"/>')
    # the crisp, darker folded rim
    bits.append(f'<path d="{outline}" fill="none" stroke="#b8651c" stroke-width="16" stroke-opacity="0.5"/>')
    s.add(f'<g clip-path="url(#{clip})">' + "".join(bits) + "</g>")


# the whole brik: a half-moon at the back left
moon = [(190, 360)]
for k in range(1, 12):
    a = math.pi + math.pi * k / 12
    moon.append((400 + math.cos(a) * 215, 372 + math.sin(a) * 130))
moon.append((615, 372))
moon.append((400, 388))
pastry(moon)

# the cut brik: a triangle at the front right, its cut edge showing the filling
tri = [(430, 470), (520, 330), (560, 300), (760, 360), (720, 470), (600, 500)]
pastry(tri)
# cut face: the inside of the triangle along its left side
face = "M430,470 C470,440 520,380 560,318 L584,330 C548,392 500,452 454,488 Z"
s.add(f'<path d="{face}" fill="#f7e6c0"/>')
s.add('<path d="M470,452 C490,430 510,406 530,380 L548,392 C530,420 506,446 486,466 Z" fill="#f2a81e"/>')  # yolk
s.add('<path d="M486,468 C470,490 474,514 496,520 C514,524 520,506 508,490 Z" fill="#f7b52a"/>')  # yolk running out
s.add('<ellipse cx="492" cy="508" rx="6" ry="4" fill="#fff3c0" fill-opacity="0.8"/>')
for k in range(14):  # tuna flakes and parsley in the cut
    t = rng.uniform(0.1, 0.95)
    x, y = 440 + t * 125, 476 - t * 160
    s.add(f'<path d="{blob(x + rng.uniform(-4, 8), y + rng.uniform(-4, 4), 7, 5, rng, 6, 0.3)}" '
          f'fill="{rng.choice(["#d9b49a", "#c99a80", "#2E8B57", "#e8cdb8"])}"/>')

# lemon wedge, capers and parsley on the plate
lx, ly = 250, 470
s.add(f'<path d="M{lx - 80},{ly} A80,46 0 0 0 {lx + 80},{ly} Z" fill="#f2d24a"/>')
s.add(f'<path d="M{lx - 70},{ly} A70,38 0 0 0 {lx + 70},{ly} Z" fill="#fff3b0"/>')
for k in range(5):
    a = math.pi * (k + 0.5) / 5
    s.add(f'<path d="M{lx},{ly + 2} L{f1(lx + math.cos(a) * 62)},{f1(ly + math.sin(a) * 32)}" stroke="#f2d24a" stroke-width="3"/>')
s.add(f'<path d="M{lx - 80},{ly} L{lx + 80},{ly}" stroke="#e8c030" stroke-width="6" stroke-linecap="round"/>')
for (x, y) in [(640, 520), (662, 512), (650, 530), (330, 520), (350, 530)]:
    s.add(f'<circle cx="{x}" cy="{y}" r="7" fill="#5a7a2a"/><circle cx="{x - 2}" cy="{y - 2}" r="2.5" fill="#a6c05a"/>')
for (x, y, r) in [(740, 470, 20), (770, 450, -30), (720, 440, 60), (360, 270, -10), (330, 285, 40)]:
    s.add(f'<g transform="translate({x},{y}) rotate({r})"><path d="M0,0 q-14,-16 0,-30 q14,14 0,30 Z" fill="#2E8B57"/>'
          f'<path d="M0,0 q18,-8 28,6 q-16,10 -28,-6 Z" fill="#3f9a3a"/><path d="M0,0 q-20,-2 -26,14 q18,2 26,-14 Z" fill="#1F5E3B"/></g>')
steam(s, 420, 250, 180, 3, 0.3)
# trim the empty sky above the dish
s.body = ['<g transform="translate(0,-110)">'] + s.body + ["</g>"]
s.h = 490
s.save()
