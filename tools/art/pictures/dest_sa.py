# Carthage: the Antonine baths by the sea, the tall re-erected column, vaulted brick walls, pines and Bou Kornine.
import sys
from brand_common import Svg, sky, sun, clouds, sea, sun_path, palm, f

W, H = 1200, 800
HZ = 470
s = Svg(W, H)
sky(s, [(0, "#1D5FA8"), (0.5, "#6FB0D9"), (0.85, "#F6DDB0"), (1, "#FFC08A")], HZ + 2)
sun(s, 160, 300, 40, core="#FFF3D6", edge="#FFD9A0", glow=5, glow_col="#FFC98A", glow_op=0.55)
clouds(s, [(700, 120, 220), (930, 180, 150), (300, 90, 120)], col="#FFF6EA", op=0.95, under="#F6C9A0")
# Bou Kornine across the gulf
s.add(f'<path d="M620,{HZ} C700,{HZ-30} 760,{HZ-86} 820,{HZ-104} C840,{HZ-110} 850,{HZ-92} 866,{HZ-96} '
      f'C886,{HZ-112} 906,{HZ-104} 926,{HZ-80} C980,{HZ-40} 1080,{HZ-20} 1200,{HZ-10} V{HZ} Z" fill="#8FA3C8"/>')
s.add(f'<path d="M0,{HZ} V{HZ-14} C120,{HZ-24} 260,{HZ-10} 380,{HZ} Z" fill="#A7B4CF"/>')
sea(s, HZ, 200, [(0, "#7FD3E8"), (0.5, "#3BA7C9"), (1, "#1B6E99")], lines=40, seed=4, line_op=0.35)
sun_path(s, 160, HZ, 120, 120, col="#FFF1DA", op=0.5, seed=2, n=8)
# the site: a warm earth terrace above the shore
ground = s.lin([(0, "#E8B86B"), (1, "#C98E4B")])
s.add(f'<path d="M0,{H} V590 C200,570 420,600 640,590 C860,580 1040,560 1200,575 V{H} Z" fill="{ground}"/>')
# vaulted brick and stone walls of the baths
brick = s.lin([(0, "#F2C28A"), (0.5, "#D9925A"), (1, "#A8643A")], 0, 0, 1, 0)
s.add(f'<path d="M640,620 V420 H720 V360 H800 V410 H880 V450 H960 V620 Z M680,620 V520 A60,60 0 0 1 800,520 V620 Z '
      f'M840,620 V540 A40,40 0 0 1 920,540 V620 Z" fill="{brick}" fill-rule="evenodd"/>')
wall = ("M640,620 V420 H720 V360 H800 V410 H880 V450 H960 V620 Z M680,620 V520 A60,60 0 0 1 800,520 V620 Z "
        "M840,620 V540 A40,40 0 0 1 920,540 V620 Z")
cid = s.uid("c")
s.defs.append(f'<clipPath id="{cid}"><path d="{wall}" clip-rule="evenodd"/></clipPath>')
rows = "".join(f'<rect x="640" y="{y}" width="320" height="3"/>' for y in range(430, 620, 22))
s.add(f'<g fill="#7A4424" opacity="0.25" clip-path="url(#{cid})">{rows}</g>')
# shaded rims round the open arches
s.add('<g fill="#7A4424" opacity="0.5"><path d="M670,620 V520 A70,70 0 0 1 810,520 V620 H800 V520 A60,60 0 0 0 680,520 V620 Z"/>'
      '<path d="M830,620 V540 A50,50 0 0 1 930,540 V620 H920 V540 A40,40 0 0 0 840,540 V620 Z"/></g>')
# sunlit inner faces of the vaults, seen through the open arches
s.add('<path d="M800,620 V520 C800,500 795,485 786,472 L776,480 C784,492 788,506 788,520 V620 Z" fill="#F2C28A"/>'
      '<path d="M920,620 V540 C920,528 916,518 910,510 L902,516 C906,524 908,532 908,540 V620 Z" fill="#F2C28A"/>')
s.add('<path d="M640,420 H720 V360 H800 V410 H880 V450 H960 V446 H884 V406 H804 V356 H716 V416 H640 Z" fill="#FFE2B0" opacity="0.8"/>')
# a broken half-vault behind the column on the left
s.add(f'<path d="M380,620 V500 L410,480 L440,492 L470,470 L500,486 V620 H480 V560 A40,40 0 0 0 400,560 V620 Z" fill="{brick}"/>'
      '<path d="M380,500 L410,480 L440,492 L470,470 L500,486 V492 L470,476 L440,498 L410,486 L380,506 Z" fill="#FFE2B0" opacity="0.8"/>')
# low broken walls and column stumps in front
for x, y, w, h in ((300, 600, 200, 30), (960, 590, 180, 36), (80, 610, 150, 24)):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#E2B07A"/><rect x="{x}" y="{y}" width="{w}" height="5" fill="#F7DDB5"/>'
          f'<rect x="{x}" y="{y+h-6}" width="{w}" height="6" fill="#9C6B3A" opacity="0.5"/>')
for x, h in ((340, 70), (420, 44), (990, 60), (1070, 90), (140, 50)):
    s.add(f'<rect x="{x}" y="{600-h}" width="26" height="{h}" fill="#EFE3CC"/><rect x="{x+16}" y="{600-h}" width="10" height="{h}" fill="#C9B497"/>'
          f'<path d="M{x-2},{600-h} h30 l-4,-5 l-6,3 l-6,-6 l-6,4 Z" fill="#EFE3CC"/>')
# the tall column: grey granite shaft, white marble capital, long shadow to the right
s.add('<path d="M548,640 L760,700 L780,690 L578,634 Z" fill="#6E4A2A" opacity="0.35"/>')
shaft = s.lin([(0, "#D8D2C8"), (0.35, "#F7F3EA"), (1, "#9E978C")], 0, 0, 1, 0)
s.add(f'<rect x="540" y="250" width="44" height="380" fill="{shaft}"/>')
s.add('<g fill="#7E776C" opacity="0.25"><rect x="552" y="254" width="2" height="372"/><rect x="563" y="254" width="2" height="372"/>'
      '<rect x="574" y="254" width="2" height="372"/></g>')
s.add('<path d="M532,250 C522,236 518,222 522,214 H602 C606,222 602,236 592,250 Z" fill="#F7F3EA"/>'
      '<g fill="#C9C1B2"><circle cx="534" cy="228" r="7"/><circle cx="562" cy="232" r="8"/><circle cx="590" cy="228" r="7"/></g>'
      '<rect x="514" y="204" width="96" height="12" fill="#F7F3EA"/><rect x="514" y="212" width="96" height="4" fill="#C9C1B2"/>'
      '<rect x="530" y="626" width="64" height="16" rx="2" fill="#EFE3CC"/><rect x="524" y="638" width="76" height="10" rx="2" fill="#D9CDB6"/>')
# a second, broken column lying on the ground
s.add('<g transform="rotate(-8 420 670)"><rect x="360" y="656" width="170" height="30" rx="4" fill="#E4DCCD"/>'
      '<rect x="360" y="676" width="170" height="10" rx="4" fill="#A89F90"/><ellipse cx="530" cy="671" rx="8" ry="15" fill="#F7F3EA"/></g>')
# umbrella pines and a palm frame the site
for cx, cy, rx, tx in ((120, 430, 120, 120), (1110, 440, 110, 1090)):
    s.add(f'<path d="M{tx-6},650 C{tx-2},560 {tx+8},520 {tx+4},460 H{tx+16} C{tx+16},520 {tx+10},580 {tx+14},650 Z" fill="#5A3F2A"/>'
          f'<path d="M{tx+8},500 L{tx-50},{cy+10} L{tx-44},{cy+6} L{tx+12},490 Z M{tx+10},490 L{tx+60},{cy+12} L{tx+54},{cy+6} L{tx+8},480 Z" fill="#5A3F2A"/>')
    blobs = [(-0.55, 0.05, 0.5), (0.5, 0.08, 0.5), (-0.1, -0.05, 0.62), (0.2, 0.1, 0.45), (-0.3, 0.12, 0.4)]
    s.add('<g fill="#1F5E3B">' + "".join(f'<ellipse cx="{f(cx+dx*rx)}" cy="{f(cy+dy*rx)}" rx="{f(r*rx)}" ry="{f(r*rx*0.42)}"/>'
          for dx, dy, r in blobs) + "</g>")
    s.add('<g fill="#3E9E62">' + "".join(f'<ellipse cx="{f(cx+dx*rx-10)}" cy="{f(cy+dy*rx-12)}" rx="{f(r*rx*0.7)}" ry="{f(r*rx*0.22)}"/>'
          for dx, dy, r in blobs[:3]) + "</g>")
palm(s, 240, 660, 240, 30, 0.95, seed=3)
# dry grass tufts
import random
rnd = random.Random(5)
tufts = []
for _ in range(40):
    x, y = rnd.uniform(0, W), rnd.uniform(640, 790)
    k = 0.6 + (y - 640) / 150
    tufts.append(f'<path d="M{f(x-8*k)},{f(y)} L{f(x-3*k)},{f(y-16*k)} L{f(x)},{f(y)} L{f(x+4*k)},{f(y-20*k)} L{f(x+8*k)},{f(y)} Z"/>')
s.add('<g fill="#8A9A4A" opacity="0.85">' + "".join(tufts) + "</g>")
# foreground shade
s.add(f'<path d="M0,{H} V720 C260,700 500,740 760,720 C960,706 1100,716 1200,705 V{H} Z" fill="#B07A45" opacity="0.6"/>')
s.grain(0.04)
s.save(sys.argv[1])
