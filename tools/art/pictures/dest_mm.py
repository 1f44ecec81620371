# Military museum: the historic rose palace with its arcaded portico, old bronze cannons on the parade ground.
import sys
from brand_common import Svg, sky, sun, clouds, palm, cypress, round_arch, f

W, H = 1200, 800
s = Svg(W, H)
sky(s, [(0, "#1D5FA8"), (0.5, "#79B6DE"), (0.85, "#F6DDB0"), (1, "#FFC08A")], 560)
sun(s, 120, 170, 36, core="#FFF3D6", edge="#FFD9A0", glow=5, glow_col="#FFC98A", glow_op=0.5)
clouds(s, [(820, 100, 200), (1020, 150, 130)], col="#FFF6EA", op=0.95, under="#F6C9A0")
palm(s, 90, 560, 320, 30, 1.0, seed=5)
palm(s, 1110, 560, 300, -30, 1.0, seed=9)
cypress(s, 200, 560, 200, 34)
cypress(s, 1000, 560, 200, 34)

rose = s.lin([(0, "#F4D2C2"), (0.5, "#EDC0AE"), (1, "#D49C88")], 0, 0, 1, 0)
trim = "#FBF3E8"
# main block, two storeys, and the projecting portico
s.add(f'<path d="M230,560 V250 H970 V560 Z" fill="{rose}"/>')
s.add(f'<path d="M220,240 H980 V254 H220 Z M230,396 H970 V406 H230 Z" fill="{trim}"/>')
s.add('<path d="M230,254 H970 V260 H230 Z" fill="#B9806C" opacity="0.5"/>')
# roof balustrade with urns
s.add('<g fill="#FBF3E8">' + "".join(f'<rect x="{x}" y="214" width="10" height="26" rx="4"/>' for x in range(236, 970, 20))
      + '<rect x="226" y="206" width="748" height="10"/></g>')
s.add('<g fill="#FBF3E8">' + "".join(f'<path d="M{x-10},206 C{x-12},190 {x-6},184 {x},182 C{x+6},184 {x+12},190 {x+10},206 Z"/>'
      for x in (240, 420, 600, 780, 960)) + "</g>")
# windows with green shutters on both floors
for row, (y, h) in enumerate(((290, 80), (436, 90))):
    for i in range(10):
        x = 262 + i * 72
        if 470 < x < 730:
            continue
        s.add(f'<path d="{round_arch(x, y + h, 34, h)}" fill="#3E2A2A"/>'
              f'<rect x="{x-14}" y="{y+4}" width="13" height="{h-4}" fill="#2E8B57"/><rect x="{x+35}" y="{y+4}" width="13" height="{h-4}" fill="#2E8B57"/>'
              f'<rect x="{x-4}" y="{y+h}" width="42" height="6" fill="{trim}"/>')
# portico: three arches on white columns, pediment above
s.add(f'<path d="M470,560 V230 H730 V560 Z" fill="#F7DCCD"/>')
s.add('<path d="M460,232 L600,166 L740,232 Z" fill="#FBF3E8"/><path d="M484,226 L600,180 L716,226 Z" fill="#EDC0AE"/>')
s.add(f'<circle cx="600" cy="206" r="14" fill="#C98E4B"/><circle cx="600" cy="206" r="8" fill="#F2D6A2"/>')
dark = s.lin([(0, "#5A3A34"), (1, "#2E1E1C")])
for cx in (520, 600, 680):
    s.add(f'<path d="{round_arch(cx - 32, 560, 64, 170)}" fill="{dark}"/>')
    s.add(f'<path d="{round_arch(cx - 28, 390, 56, 120)}" fill="{dark}"/>')
for x in (484, 556, 644, 716):
    s.add(f'<rect x="{x-6}" y="390" width="12" height="170" fill="#FFFFFF"/><rect x="{x-9}" y="386" width="18" height="8" fill="{trim}"/>')
s.add('<rect x="470" y="386" width="260" height="10" fill="#FBF3E8"/>'
      '<g fill="#FBF3E8">' + "".join(f'<rect x="{x}" y="362" width="8" height="24" rx="3"/>' for x in range(478, 726, 16)) + "</g>")
# steps
for i in range(3):
    s.add(f'<rect x="{460 - i*16}" y="{560 + i*8}" width="{280 + i*32}" height="8" fill="{"#FBF3E8" if i % 2 == 0 else "#E3D6BD"}"/>')
# parade ground
ground = s.lin([(0, "#E3CDA2"), (1, "#C9A873")])
s.add(f'<rect x="0" y="560" width="{W}" height="{H-560}" fill="{ground}"/>')
s.add('<path d="M0,590 H1200 V610 H0 Z" fill="#8BAE5A"/><path d="M0,606 H1200 V612 H0 Z" fill="#5E7F48" opacity="0.6"/>')


def cannon(x, y, k, flip=1):
    """A bronze field cannon on a wooden carriage with two spoked wheels; (x, y) is the ground under the wheel."""
    bronze = s.lin([(0, "#F2C27A"), (0.45, "#C98E4B"), (1, "#6E4A2A")])
    g = [f'<g transform="translate({f(x)},{f(y)}) scale({f(k*flip)},{f(k)})">',
         '<ellipse cx="-30" cy="0" rx="150" ry="12" fill="#6E4A2A" opacity="0.3"/>',
         '<path d="M-150,-6 L-40,-60 L-10,-44 L-120,4 Z" fill="#7A5230"/>',
         '<path d="M-150,-6 L-120,4 L-118,0 L-146,-10 Z" fill="#4A2F1A"/>',
         f'<path d="M-70,-70 L150,-118 C158,-120 162,-104 154,-100 L-60,-40 C-80,-34 -92,-64 -70,-70 Z" fill="{bronze}"/>',
         '<rect x="146" y="-124" width="12" height="30" rx="4" transform="rotate(-12 152 -109)" fill="#9C6B3A"/>',
         '<circle cx="-78" cy="-56" r="12" fill="#9C6B3A"/>',
         '<g fill="#F7DDAA" opacity="0.6"><rect x="10" y="-96" width="6" height="26" transform="rotate(-12 13 -83)"/>'
         '<rect x="80" y="-110" width="6" height="22" transform="rotate(-12 83 -99)"/></g>',
         '<circle cx="0" cy="-36" r="36" fill="none" stroke="#4A2F1A" stroke-width="8"/>',
         '<g stroke="#4A2F1A" stroke-width="5">' + "".join(
             f'<line x1="0" y1="-36" x2="{f(34 * __import__("math").cos(a/6*3.14159))}" y2="{f(-36 + 34 * __import__("math").sin(a/6*3.14159))}"/>'
             for a in range(12)) + "</g>",
         '<circle cx="0" cy="-36" r="8" fill="#2A1A0E"/>', "</g>"]
    s.add("".join(g))


def balls(x, y, r=11):
    out = []
    for row, n in enumerate((4, 3, 2, 1)):
        for i in range(n):
            cx = x + (i - (n - 1) / 2) * r * 2
            cy = y - r - row * r * 1.7
            out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{r}" fill="#2A2A2A"/><circle cx="{f(cx-3)}" cy="{f(cy-3)}" r="3" fill="#6A6A6A"/>')
    s.add("".join(out))


cannon(430, 700, 1.05, flip=-1)
cannon(830, 700, 1.05)
balls(630, 745)
s.grain(0.035)
s.save(sys.argv[1])
