# Djerba: a whitewashed island mosque with its squat minaret among palms, white sand and a turquoise lagoon.
import sys
from brand_common import Svg, sky, sun, clouds, sea, dome, palm, f

W, H = 1200, 800
HZ = 380
s = Svg(W, H)
sky(s, [(0, "#1D6FB8"), (0.55, "#7FC8EA"), (0.9, "#F4E2C0"), (1, "#FFD6A8")], HZ + 2)
sun(s, 1060, 200, 38, core="#FFF8E6", edge="#FFE2B0", glow=5, glow_col="#FFE2B0", glow_op=0.5)
clouds(s, [(120, 120, 200), (380, 70, 130), (760, 150, 160)], col="#FFFFFF", op=0.95, under="#F6D6B8")
sea(s, HZ, 420, [(0, "#1B6E99"), (0.2, "#3BA7C9"), (0.55, "#5CD0D8"), (1, "#9BE8E0")], lines=50, seed=2,
    line_op=0.4)
# sandbar with the mosque, from the right
sand = s.lin([(0, "#F7E7C4"), (1, "#EBD3A0")])
s.add(f'<path d="M300,{H} C360,560 420,470 560,452 C700,436 900,430 1200,420 V{H} Z" fill="{sand}"/>')
s.add('<path d="M300,800 C360,560 420,470 560,452 C590,449 620,447 650,446 C600,456 460,480 420,560 C390,620 380,720 390,800 Z" '
      'fill="#FFFFFF" opacity="0.5"/>')
# palms behind the mosque
for x, y, h, lean, sc, seed in ((980, 470, 230, -30, 0.9, 1), (1080, 470, 280, 20, 1.0, 2), (1160, 490, 200, -10, 0.8, 3),
                                (700, 462, 190, -20, 0.75, 4)):
    palm(s, x, y, h, lean, sc, seed=seed)
# the mosque: buttressed white walls, flat roof, small domes and the squat minaret
wall = s.lin([(0, "#FFFFFF"), (0.6, "#F7F3EA"), (1, "#D9DCE4")], 0, 0, 1, 0)
s.add(f'<path d="M560,500 V380 H900 V500 Z" fill="{wall}"/>')
s.add('<path d="M900,380 H960 V500 H900 Z" fill="#CDD3DE"/>')
for x in (560, 640, 720, 800, 880):
    s.add(f'<path d="M{x-6},500 L{x-6},420 L{x+14},400 L{x+14},500 Z" fill="#D9DEE7"/>')
s.add(f'<path d="{dome(660, 382, 34, 0.9)} {dome(780, 382, 26, 0.9)}" fill="#FFFFFF"/>')
# the domes' shaded half, away from the sun
s.add('<path d="M626,382 C626,359 640,352 660,348 C652,358 650,370 652,382 Z M754,382 C754,364 766,358 780,356 C774,364 772,372 774,382 Z" fill="#D5DBE6"/>')
s.add('<path d="M860,380 V270 C860,262 900,262 900,270 V380 Z" fill="#FFFFFF"/>'
      '<path d="M884,380 V268 C890,266 898,268 900,270 V380 Z" fill="#D9DCE4"/>'
      '<path d="M852,276 H908 V268 H852 Z M866,268 V246 H894 V268 Z" fill="#FFFFFF"/>'
      f'<path d="{dome(880, 246, 14, 0.9)}" fill="#FFFFFF"/><rect x="878" y="222" width="4" height="10" fill="#E8B86B"/>')
s.add('<g fill="#3BA7C9"><path d="M700,500 V450 A20,20 0 0 1 740,450 V500 Z"/><rect x="604" y="420" width="16" height="26" rx="8"/>'
      '<rect x="800" y="420" width="16" height="26" rx="8"/><rect x="870" y="300" width="8" height="18" rx="4"/></g>')
s.add('<path d="M540,498 H980 L1060,520 H560 Z" fill="#C9A873" opacity="0.55"/>')
s.add('<path d="M560,380 H960 V386 H560 Z" fill="#D5DBE6"/>')
# a little menzel dome house on the left of the sandbar
s.add(f'<path d="M470,500 V452 H540 V500 Z" fill="#F7F3EA"/><path d="{dome(505, 452, 24, 0.9)}" fill="#FFFFFF"/>'
      '<rect x="492" y="470" width="20" height="30" rx="10" fill="#1F6FB2"/>')
# foreground: shallow turquoise water over sand, foam lines, a wooden fishing boat on the beach
s.add(f'<path d="M0,{H} V640 C200,660 320,700 420,{H} Z" fill="#9BE8E0" opacity="0.5"/>')
for y, x0, x1 in ((600, 0, 360), (660, 0, 380), (720, 80, 400)):
    s.add(f'<path d="M{x0},{y} C{x0+120},{y-10} {x1-120},{y+14} {x1},{y+26}" fill="none" stroke="#FFFFFF" '
          f'stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
bx, by = 700, 640
s.add(f'<ellipse cx="{bx+30}" cy="{by+26}" rx="175" ry="10" fill="#9C6B3A" opacity="0.3"/>')
s.add(f'<path d="M{bx-170},{by-10} C{bx-120},{by+36} {bx+120},{by+40} {bx+190},{by-24} L{bx+170},{by-4} '
      f'C{bx+110},{by+10} {bx-110},{by+6} {bx-150},{by-14} Z" fill="#1F6FB2"/>'
      f'<path d="M{bx-170},{by-10} L{bx-150},{by-14} C{bx-110},{by+6} {bx+110},{by+10} {bx+170},{by-4} L{bx+190},{by-24} '
      f'C{bx+150},{by-8} {bx-100},{by-4} {bx-170},{by-10} Z" fill="#F7F3EA"/>'
      f'<path d="M{bx-150},{by+4} C{bx-80},{by+26} {bx+90},{by+28} {bx+160},{by+2}" fill="none" stroke="#FF6B4A" stroke-width="6"/>')
s.add(f'<rect x="{bx-4}" y="{by-150}" width="6" height="148" fill="#6E4A2A"/>'
      f'<path d="M{bx+2},{by-150} L{bx+2},{by-30} L{bx+110},{by-40} Z" fill="#F7F3EA"/>'
      f'<path d="M{bx+2},{by-150} L{bx+2},{by-30} L{bx+30},{by-32} Z" fill="#E3DCCB"/>')
# beach umbrellas of palm thatch
for ux, uy in ((1010, 600), (1120, 640)):
    s.add(f'<rect x="{ux-3}" y="{uy-90}" width="6" height="90" fill="#6E4A2A"/>'
          f'<path d="M{ux-70},{uy-80} Q{ux},{uy-130} {ux+70},{uy-80} Z" fill="#C98E4B"/>'
          f'<path d="M{ux-70},{uy-80} L{ux-60},{uy-70} L{ux-48},{uy-80} L{ux-36},{uy-70} L{ux-24},{uy-80} L{ux-12},{uy-70} '
          f'L{ux},{uy-80} L{ux+12},{uy-70} L{ux+24},{uy-80} L{ux+36},{uy-70} L{ux+48},{uy-80} L{ux+60},{uy-70} L{ux+70},{uy-80} Z" fill="#9C6B3A"/>'
          f'<ellipse cx="{ux+30}" cy="{uy}" rx="60" ry="8" fill="#9C6B3A" opacity="0.25"/>')
s.grain(0.035)
s.save(sys.argv[1])
