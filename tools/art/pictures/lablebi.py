# Draws lablebi.svg: a clay bowl of lablabi, chickpea soup over bread with harissa, cumin, egg and olive oil; transparent.
import math

from game_common import Svg, f1, blob, bowl, ellipse_path, drop_shadow, steam

W, H = 900, 560
s = Svg(W, H, seed=81)
rng = s.rng

# a wooden board under the bowl, a spoon and a lemon half beside it
drop_shadow(s, 470, 440, 400, 110, op=0.4, sd=16)
s.add(f'<path d="{ellipse_path(450, 430, 400, 112)}" fill="#6E4A2A"/>')
s.add(f'<path d="{ellipse_path(450, 420, 400, 112)}" fill="{s.lin([(0, "#C98E4B"), (1, "#9C6B3A")], 0, 0, 1, 1)}"/>')
for k in range(7):
    y = 340 + k * 24
    s.add(f'<path d="M{120 + abs(k - 3) * 40},{y} Q450,{y + 10} {780 - abs(k - 3) * 40},{y}" stroke="#6E4A2A" '
          f'stroke-opacity="0.25" stroke-width="2" fill="none"/>')
# spoon (wood) at the right
s.add('<path d="M700,470 L860,392 L868,404 L708,482 Z" fill="#8a5a30"/>')
s.add('<ellipse cx="690" cy="478" rx="40" ry="22" transform="rotate(-26 690 478)" fill="#a8703c"/>'
      '<ellipse cx="688" cy="478" rx="30" ry="14" transform="rotate(-26 688 478)" fill="#8a5a30"/>')
# lemon half at the left
s.add('<ellipse cx="150" cy="440" rx="56" ry="30" fill="#e8c030"/><ellipse cx="150" cy="434" rx="48" ry="24" fill="#fff3b0"/>')
for k in range(8):
    a = 2 * math.pi * k / 8
    s.add(f'<path d="M150,434 L{f1(150 + math.cos(a) * 40)},{f1(434 + math.sin(a) * 20)}" stroke="#f2d24a" stroke-width="3"/>')

# the bowl: glazed terracotta outside, cream inside
bx, by, ir, iry = bowl(s, 450, 300, 250, 0.42, outer="#b8602a", inner_rim="#f2d6a2", pattern="#F7F3EA",
                       fill="#c98e4b", height=0.7)
# broth
s.add(f'<path d="{ellipse_path(bx, by, ir, iry)}" fill="{s.rad([(0, "#f0c070"), (0.7, "#d99a48"), (1, "#b8742a")], 0.45, 0.45, 0.6)}"/>')
clip = s.uid("b")
s.defn(f'<clipPath id="{clip}"><path d="{ellipse_path(bx, by, ir, iry)}"/></clipPath>')
parts = []
# soaked bread chunks near the rim
for k in range(7):
    a = rng.uniform(0, 6.28)
    x, y = bx + math.cos(a) * ir * 0.75, by + math.sin(a) * iry * 0.7
    parts.append(f'<path d="{blob(x, y, 34, 18, rng, 7, 0.25)}" fill="#e8b86b"/>'
                 f'<path d="{blob(x - 4, y - 4, 20, 9, rng, 6, 0.25)}" fill="#f7d99a"/>')
# chickpeas, back to front
peas = []
for _ in range(70):
    a, d = rng.uniform(0, 6.28), math.sqrt(rng.random()) * 0.85
    peas.append((bx + math.cos(a) * ir * d, by + math.sin(a) * iry * d))
for (x, y) in sorted(peas, key=lambda p: p[1]):
    parts.append(f'<circle cx="{f1(x)}" cy="{f1(y)}" r="13" fill="#d9a95a"/><circle cx="{f1(x + 1)}" cy="{f1(y + 2)}" r="11" '
                 f'fill="#ecc47a"/><circle cx="{f1(x - 4)}" cy="{f1(y - 4)}" r="4" fill="#fbe3b0"/>')
# olive oil pools
for _ in range(9):
    x, y = bx + rng.uniform(-0.7, 0.7) * ir, by + rng.uniform(-0.6, 0.6) * iry
    parts.append(f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="{f1(rng.uniform(10, 22))}" ry="{f1(rng.uniform(4, 8))}" '
                 f'fill="#f2d24a" fill-opacity="0.6"/>')
s.add(f'<g clip-path="url(#{clip})">' + "".join(parts) + "</g>")
# the soft egg, harissa, cumin and parsley on top
ex, ey = bx + 60, by + 4
s.add(f'<path d="{blob(ex, ey, 58, 26, rng, 10, 0.12)}" fill="#fbf6ec"/>')
s.add(f'<ellipse cx="{ex + 4}" cy="{ey - 2}" rx="24" ry="13" fill="#f2a81e"/><ellipse cx="{ex - 2}" cy="{ey - 6}" rx="8" ry="4" fill="#ffe08a"/>')
hx, hy = bx - 70, by - 10
s.add(f'<path d="{blob(hx, hy, 44, 20, rng, 9, 0.2)}" fill="#c8261c"/>'
      f'<path d="{blob(hx - 6, hy - 5, 20, 8, rng, 7, 0.2)}" fill="#e8502e"/>')
for _ in range(60):
    a, d = rng.uniform(0, 6.28), rng.uniform(0, 0.8)
    s.add(f'<circle cx="{f1(bx + math.cos(a) * ir * d)}" cy="{f1(by + math.sin(a) * iry * d)}" r="{f1(rng.uniform(1.2, 2.4))}" '
          f'fill="#7a4a1a"/>')
for _ in range(10):
    a, d = rng.uniform(0, 6.28), rng.uniform(0.1, 0.7)
    x, y = bx + math.cos(a) * ir * d, by + math.sin(a) * iry * d
    s.add(f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="7" ry="4" transform="rotate({f1(rng.uniform(0, 180))} {f1(x)} {f1(y)})" fill="#2E8B57"/>')
for (x, y) in [(bx + 10, by + 40), (bx - 20, by + 48), (bx + 130, by - 20)]:
    s.add(f'<circle cx="{x}" cy="{y}" r="7" fill="#5a7a2a"/><circle cx="{x - 2}" cy="{y - 2}" r="2.5" fill="#a6c05a"/>')  # capers
steam(s, 450, 220, 220, 3, 0.3)
s.body = ['<g transform="translate(0,-60)">'] + s.body + ["</g>"]
s.h = 500
s.save()
