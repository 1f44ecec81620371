# Splash background: sunset over the Gulf of Tunis, medina skyline with minaret and domes, Bou Kornine, palms.
import sys
import random
from brand_common import (Svg, SUNSET, sky, stars, sun, crescent, sea, sun_path, hills, dome, minaret, merlons,
                          palm, round_arch, f)

W, H, HZ = 1080, 1920, 1385
s = Svg(W, H)
sky(s, SUNSET, HZ + 2)
stars(s, 170, 0, 0, W, 900, seed=11, rmax=2.6, fade_to=1000)
crescent(s, 830, 300, 52, tilt=-30)
# long, thin pink-lit clouds near the horizon
for x, y, w, h, op in ((-60, 1120, 520, 16, 0.35), (640, 1060, 520, 14, 0.3), (120, 1240, 380, 10, 0.3),
                       (700, 1270, 460, 12, 0.35), (330, 1010, 300, 8, 0.22)):
    g = s.lin([(0, "#FF8FAB", 0), (0.3, "#FF8FAB", op), (0.7, "#FFB27A", op), (1, "#FFB27A", 0)], 0, 0, 1, 0)
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h/2}" fill="{g}"/>')
sun(s, 540, HZ, 100, core="#FFE6B8", edge="#FFB27A", glow=5.0, glow_col="#FF9F5A", glow_op=0.6)
# Bou Kornine, the two-horned mountain across the gulf, hazy
s.add(f'<path d="M520,{HZ} C600,{HZ-40} 640,{HZ-95} 690,{HZ-118} C710,{HZ-126} 722,{HZ-104} 740,{HZ-112} '
      f'C760,{HZ-128} 780,{HZ-120} 800,{HZ-92} C840,{HZ-50} 900,{HZ-30} 980,{HZ} Z" fill="#B0306A" opacity="0.75"/>')
# medina skyline, left: houses, domes and the square minaret
sk = "#3A1240"
parts = [f"M-90,{HZ+4} V{HZ-50} H-40 V{HZ-75} H0 V{HZ-90} H70 V{HZ-60} H150 V{HZ-120} H230 V{HZ-70} H300 V{HZ-40} H360 V{HZ+4} Z",
         minaret(120, HZ, 62, 380),
         dome(200, HZ - 118, 42, 0.9), dome(275, HZ - 68, 28, 0.9), dome(40, HZ - 90, 26, 0.85),
         merlons(0, HZ - 90, 70, 4, 8), merlons(300, HZ - 40, 60, 3, 6)]
s.add(f'<path d="{" ".join(parts)}" fill="{sk}" transform="translate(90,0)"/>')
# window lights in the medina
rnd = random.Random(4)
lights = []
for _ in range(16):
    x = rnd.choice([rnd.uniform(8, 60), rnd.uniform(160, 220), rnd.uniform(240, 290), rnd.uniform(310, 350)])
    y = rnd.uniform(HZ - 80, HZ - 20)
    lights.append(f'<rect x="{f(x)}" y="{f(y)}" width="6" height="9" rx="3"/>')
s.add('<g fill="#FFC27A" opacity="0.8" transform="translate(90,0)">' + "".join(lights) + "</g>")
# the minaret's lit arched windows and its carved band
s.add(f'<g fill="#FFB27A" opacity="0.75"><path d="{round_arch(234, HZ - 290, 14, 30)}"/><path d="{round_arch(234, HZ - 200, 14, 30)}"/></g>'
      f'<rect x="210" y="{HZ-350}" width="62" height="6" fill="#5B1E5E" opacity="0.6"/>')
# right: Sidi Bou Said on its hill with a lighthouse and white-and-blue houses in shadow
hill = f"M700,{HZ+4} C780,{HZ-40} 860,{HZ-110} 960,{HZ-150} C1010,{HZ-168} 1050,{HZ-170} 1080,{HZ-172} V{HZ+4} Z"
houses = []
for i, (x, y, w, h) in enumerate(((800, HZ - 70, 40, 30), (845, HZ - 95, 50, 40), (900, HZ - 128, 44, 36),
                                  (950, HZ - 150, 56, 40), (1010, HZ - 170, 40, 34), (760, HZ - 40, 40, 26))):
    houses.append(f"M{x},{y+h} V{y} H{x+w} V{y+h} Z")
houses.append(dome(978, HZ - 150, 16, 0.95))
houses.append(f"M1040,{HZ-170} V{HZ-250} H1056 V{HZ-170} Z M1034,{HZ-250} h28 v-8 h-28 Z M1040,{HZ-258} h16 v-16 h-16 Z")
s.add(f'<path d="{hill} {" ".join(houses)}" fill="#2E0E36"/>')
s.add(f'<g fill="#FFC27A" opacity="0.85"><rect x="858" y="{HZ-80}" width="6" height="9" rx="3"/>'
      f'<rect x="915" y="{HZ-112}" width="6" height="9" rx="3"/><rect x="1020" y="{HZ-156}" width="6" height="9" rx="3"/>'
      f'<rect x="965" y="{HZ-130}" width="6" height="9" rx="3"/></g>')
lamp = s.rad([(0, "#FFE6B8", 0.9), (1, "#FFE6B8", 0)])
s.add(f'<circle cx="1048" cy="{HZ-266}" r="30" fill="{lamp}"/><circle cx="1048" cy="{HZ-266}" r="6" fill="#FFF1DA"/>')
# sea and the sun's broken reflection
sea(s, HZ, H - HZ, [(0, "#D2406E"), (0.12, "#8E2A62"), (0.45, "#3A1240"), (1, "#150A24")], lines=60, seed=9,
    line_col="#FF9FB8", line_op=0.22)
sun_path(s, 540, HZ, 330, 230, col="#FFD3A0", op=0.75, seed=5, n=16)
# foreground palms framing the picture, back-lit
for x, y, h, lean, sc, seed in ((-80, 1960, 1100, 80, 1.9, 3), (1150, 1960, 1060, -150, 1.6, 5)):
    palm(s, x, y, h, lean, sc, silhouette="#12071C", seed=seed)
s.add(f'<path d="M0,{H} V1830 C200,1800 400,1850 540,1860 C700,1870 900,1820 1080,1810 V{H} Z" fill="#12071C"/>')
s.grain(0.05)
s.save(sys.argv[1])
