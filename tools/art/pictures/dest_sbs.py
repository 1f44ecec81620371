# Sidi Bou Said: a whitewashed house with its studded blue door and birdcage window, bougainvillea, the sea below.
import sys
import math
from brand_common import (Svg, sky, sun, clouds, sea, dome, minaret, horseshoe_arch, bougainvillea, cypress, palm,
                          eight_star, f)

W, H = 1200, 800
HZ = 430
s = Svg(W, H)
sky(s, [(0, "#1D5FA8"), (0.55, "#7FBFE6"), (0.9, "#F6DDB0"), (1, "#FFD2A0")], HZ + 2)
clouds(s, [(880, 110, 200), (1060, 170, 130)], col="#FFF6EA", op=0.95, under="#F6C9A0")
s.add(f'<path d="M760,{HZ} C860,{HZ-30} 940,{HZ-60} 1000,{HZ-66} C1040,{HZ-70} 1060,{HZ-52} 1090,{HZ-58} '
      f'C1130,{HZ-66} 1170,{HZ-40} 1200,{HZ-30} V{HZ} Z" fill="#9DB0D2"/>')
sea(s, HZ, 400, [(0, "#7FD3E8"), (0.4, "#3BA7C9"), (1, "#1B6E99")], lines=50, seed=7, line_op=0.4)
# houses stepping down the hill towards the sea, on the right
hs = [(780, 470, 110, 80), (880, 500, 130, 90), (1010, 480, 110, 100), (1110, 520, 100, 90), (820, 560, 150, 90),
      (960, 580, 140, 100), (1090, 600, 120, 100), (760, 630, 140, 100)]
for i, (x, y, w, h) in enumerate(hs):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h+200}" fill="#F7F3EA"/>'
          f'<rect x="{x+w*0.68}" y="{y}" width="{w*0.32}" height="{h+200}" fill="#D8DEE8"/>'
          f'<rect x="{x-3}" y="{y-5}" width="{w+6}" height="7" fill="#FFFFFF"/>')
    for k in range(2):
        wx = x + 14 + k * w * 0.36
        s.add(f'<rect x="{f(wx)}" y="{y+22}" width="18" height="24" rx="9" fill="#1F6FB2"/>')
s.add(f'<path d="{dome(1050, 480, 26, 1.0)}" fill="#F7F3EA"/><path d="{minaret(1150, 520, 34, 150)}" fill="#F7F3EA"/>'
      '<rect x="1162" y="400" width="10" height="18" rx="5" fill="#2E8B57"/>')
cypress(s, 900, 500, 110, 22)
palm(s, 1000, 600, 170, -20, 0.8, seed=4)

# the street wall on the left: whitewash lit by the late sun, a cool shadow falling from the eaves
wall = s.lin([(0, "#FFFFFF"), (0.7, "#F7F3EA"), (1, "#E8E1D2")], 0, 0, 1, 0)
s.add(f'<path d="M0,{H} V70 H760 V{H} Z" fill="{wall}"/>')
s.add('<path d="M0,70 H770 V96 H0 Z" fill="#FFFFFF"/><path d="M0,96 H770 V104 H0 Z" fill="#C9D2DE"/>')
s.add('<path d="M760,104 V800 H740 V104 Z" fill="#D8DEE8"/>')
s.add(f'<path d="M0,104 H770 L770,150 C560,170 300,190 0,230 Z" fill="#B8C6DA" opacity="0.22"/>')
# the door: stone frame, blue leaves, studs in arch and diamond patterns
cx, base = 520, 700
s.add(f'<path d="{horseshoe_arch(cx, base, 300, 470)}" fill="#E9D7AE"/>')
s.add(f'<path d="{horseshoe_arch(cx, base, 268, 446)}" fill="#C9AE7A"/>')
door = s.lin([(0, "#2B7FC4"), (0.5, "#1F6FB2"), (1, "#175891")], 0, 0, 1, 0)
s.add(f'<path d="{horseshoe_arch(cx, base, 250, 432)}" fill="{door}"/>')
# the small inner door (khoukha) and the centre line
s.add(f'<path d="M{cx-70},{base} V{base-250} A70,50 0 0 1 {cx+70},{base-250} V{base} Z" fill="none" stroke="#0F3F6E" stroke-width="5"/>'
      f'<rect x="{cx-2}" y="{base-260}" width="4" height="260" fill="#0F3F6E"/>')
studs = []
r = 125
spring = base - (432 - r * 1.51)
ccy = spring - r * 0.51
for i in range(23):
    a = math.radians(-90 + (i - 11) * 11.5)
    studs.append((cx + (r - 16) * math.cos(a), ccy + (r - 16) * math.sin(a)))
for y in range(int(spring) + 18, base - 10, 22):
    studs += [(cx - r * 0.86 + 16, y), (cx + r * 0.86 - 16, y)]
for k in range(-4, 5):
    studs.append((cx - 38 + abs(k) * 9, base - 160 + k * 18))
    studs.append((cx + 38 - abs(k) * 9, base - 160 + k * 18))
s.add('<g fill="#0B1E3A">' + "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="4.5"/>' for x, y in studs) + "</g>")
s.add('<g fill="#7FB6E6" opacity="0.8">' + "".join(f'<circle cx="{f(x-1.5)}" cy="{f(y-1.5)}" r="1.6"/>' for x, y in studs) + "</g>")
s.add(f'<path d="{eight_star(cx, ccy + 10, 26)}" fill="#F2D6A2"/><path d="{eight_star(cx, ccy + 10, 13)}" fill="#1F6FB2"/>')
s.add(f'<circle cx="{cx-16}" cy="{base-140}" r="9" fill="none" stroke="#C9AE7A" stroke-width="4"/>'
      f'<circle cx="{cx+16}" cy="{base-140}" r="9" fill="none" stroke="#C9AE7A" stroke-width="4"/>')
# the doorstep and its shadow
s.add(f'<rect x="{cx-170}" y="{base}" width="340" height="20" fill="#E9D7AE"/><rect x="{cx-170}" y="{base+16}" width="340" height="6" fill="#B79B66"/>')
# the blue birdcage window (kannariya) on the left
wx, wy = 150, 260
s.add(f'<path d="M{wx-80},{wy+160} V{wy+40} C{wx-80},{wy-40} {wx+80},{wy-40} {wx+80},{wy+40} V{wy+160} Z" fill="#1F6FB2"/>'
      f'<path d="M{wx-62},{wy+150} V{wy+44} C{wx-62},{wy-18} {wx+62},{wy-18} {wx+62},{wy+44} V{wy+150} Z" fill="#0F3F6E"/>')
grid = "".join(f'<rect x="{wx-62+i*20.6:.1f}" y="{wy}" width="5" height="150"/>' for i in range(1, 6))
grid += "".join(f'<rect x="{wx-62}" y="{wy+20+j*26}" width="124" height="5"/>' for j in range(5))
s.add(f'<g fill="#1F6FB2">{grid}</g>')
s.add(f'<rect x="{wx-92}" y="{wy+160}" width="184" height="14" rx="3" fill="#1F6FB2"/>'
      f'<rect x="{wx-100}" y="{wy+172}" width="200" height="8" rx="3" fill="#175891"/>')
# bougainvillea tumbling over the wall top at the right of the door
s.add('<path d="M735,722 C728,640 748,520 742,420 C736,340 752,250 730,150 C720,120 690,100 640,96" fill="none" '
      'stroke="#6E4A2A" stroke-width="9" stroke-linecap="round"/>')
for x, y, rx, ry, seed in ((560, 92, 70, 26, 1), (650, 100, 80, 34, 2), (735, 120, 60, 50, 3), (760, 200, 42, 55, 4),
                           (748, 280, 36, 48, 5), (770, 350, 30, 40, 6), (745, 410, 24, 30, 7), (470, 86, 50, 18, 8)):
    bougainvillea(s, x, y, rx, ry, seed=seed, n=int(rx * ry / 40) + 10)
# a potted plant by the door and the cobbled street
s.add(f'<path d="M740,{base+20} L752,{base-40} H808 L820,{base+20} Z" fill="#C96A3A" transform="translate(-60,0)"/>')
s.add(f'<g transform="translate(-60,0)"><ellipse cx="780" cy="{base-52}" rx="44" ry="30" fill="#2E8B57"/>'
      f'<ellipse cx="766" cy="{base-64}" rx="24" ry="16" fill="#5FAE6E"/></g>')
street = s.lin([(0, "#E3D9C6"), (1, "#B9AC95")])
s.add(f'<path d="M0,{H} V{base+22} H770 L1200,760 V{H} Z" fill="{street}"/>')
cob = []
for row in range(4):
    y = base + 30 + row * 18
    for c in range(30):
        x = c * 42 + (row % 2) * 21
        cob.append(f'<rect x="{x}" y="{y}" width="36" height="12" rx="5"/>')
s.add('<g fill="#A8987C" opacity="0.35">' + "".join(cob) + "</g>")
s.grain(0.035)
s.save(sys.argv[1])
