# Dougga: the Roman capitol temple on its hilltop podium, ruined walls and olive trees in late-afternoon light.
import sys
from brand_common import Svg, sky, sun, clouds, hills, olive_tree, cypress, f

W, H = 1200, 800
s = Svg(W, H)
sky(s, [(0, "#1D5FA8"), (0.45, "#6FB0D9"), (0.78, "#F6DDB0"), (1, "#FFB27A")], 640)
sun(s, 1080, 330, 44, core="#FFF3D6", edge="#FFD9A0", glow=5, glow_col="#FFC98A", glow_op=0.55)
clouds(s, [(180, 140, 230), (420, 90, 140), (860, 110, 200)], col="#FFF6EA", op=0.95, under="#F6C9A0")
# hazy far hills, then nearer ones
hills(s, 520, 50, "#A8A5C8", seed=4, n=5)
hills(s, 575, 45, "#8E9A73", seed=7, n=6)
hills(s, 620, 40, "#7D8A55", seed=2, n=5)
# the temple's hill
hill = s.lin([(0, "#C9B26A"), (0.5, "#A99A52"), (1, "#6F7A3A")])
s.add(f'<path d="M-20,{H} L-20,700 C150,640 300,575 460,560 C560,552 660,552 760,560 C920,575 1060,640 1220,690 L1220,{H} Z" fill="{hill}"/>')
# podium with steps (the temple is drawn at 1:1 and enlarged about its base)
s.add('<g transform="translate(600,562) scale(1.16) translate(-600,-562)">')
stone = s.lin([(0, "#B48553"), (0.45, "#E8C48A"), (1, "#F6DDB0")], 0, 0, 1, 0)
s.add(f'<path d="M410,560 V488 H790 V560 Z" fill="{stone}"/>')
s.add('<path d="M404,492 H796 V482 H404 Z" fill="#F7E4BE"/>')
for i in range(6):
    y = 560 - i * 12
    w = 120 + i * 0
    s.add(f'<rect x="{530 - i*0}" y="{y-12}" width="140" height="12" fill="{"#E8C48A" if i % 2 else "#D9AE72"}"/>')
s.add('<rect x="520" y="488" width="160" height="6" fill="#9C6B3A" opacity="0.4"/>')
# roofless cella wall behind the porch
s.add(f'<path d="M440,482 V300 H760 V482 Z" fill="#C99A62"/>')
s.add('<path d="M440,300 h320 v10 h-320 Z" fill="#B07A45"/>')
# blocks of masonry on the cella
blocks = []
for r in range(9):
    y = 312 + r * 19
    off = 0 if r % 2 else 20
    for c in range(9):
        x = 440 + off + c * 40
        if x < 750:
            blocks.append(f'<rect x="{x}" y="{y}" width="38" height="17"/>')
s.add('<g fill="#D9AE72" opacity="0.5">' + "".join(blocks) + "</g>")
# pediment and entablature
s.add('<path d="M412,288 L600,200 L788,288 Z" fill="#F2D6A2"/>')
s.add('<path d="M436,282 L600,214 L764,282 Z" fill="#D9AE72"/>')
s.add('<path d="M600,214 L764,282 H600 Z" fill="#E8C48A"/>')
s.add('<rect x="404" y="286" width="392" height="12" fill="#F7E4BE"/><rect x="412" y="298" width="376" height="22" fill="#E8C48A"/>'
      '<rect x="412" y="316" width="376" height="5" fill="#9C6B3A" opacity="0.45"/>')
# four Corinthian columns: fluted shafts, leafy capitals, bases
col = s.lin([(0, "#B48553"), (0.5, "#F2D6A2"), (0.8, "#FBEBCB"), (1, "#D9AE72")], 0, 0, 1, 0)
for cx in (452, 552, 648, 748):
    s.add(f'<rect x="{cx-15}" y="338" width="30" height="142" fill="{col}"/>')
    s.add(f'<g fill="#9C6B3A" opacity="0.28"><rect x="{cx-8}" y="340" width="2" height="138"/>'
          f'<rect x="{cx-1}" y="340" width="2" height="138"/><rect x="{cx+6}" y="340" width="2" height="138"/></g>')
    s.add(f'<path d="M{cx-16},338 C{cx-22},330 {cx-26},322 {cx-24},321 H{cx+24} C{cx+26},322 {cx+22},330 {cx+16},338 Z" fill="#F2D6A2"/>'
          f'<g fill="#C98E4B" opacity="0.6"><circle cx="{cx-11}" cy="330" r="4"/><circle cx="{cx}" cy="332" r="4"/>'
          f'<circle cx="{cx+11}" cy="330" r="4"/></g>')
    s.add(f'<rect x="{cx-20}" y="478" width="40" height="10" rx="2" fill="#F7E4BE"/>')
# deep shade inside the porch between the columns
s.add('<g fill="#6E4A2A" opacity="0.35">' + "".join(f'<rect x="{x}" y="338" width="{w}" height="142"/>'
      for x, w in ((467, 70), (567, 66), (663, 70))) + "</g>")
s.add('</g>')
# ruins on the hill: low walls and column stumps
for x, y, w, h in ((260, 600, 120, 26), (820, 596, 150, 22), (330, 630, 60, 40), (900, 626, 40, 50)):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#D9AE72"/><rect x="{x}" y="{y}" width="{w}" height="5" fill="#F2D6A2"/>')
for x, h in ((230, 50), (300, 36), (1000, 60), (1040, 40)):
    s.add(f'<rect x="{x}" y="{640-h}" width="18" height="{h}" fill="#E8C48A"/><rect x="{x+11}" y="{640-h}" width="7" height="{h}" fill="#B48553"/>')
# the arch of a ruined gate on the left slope
s.add('<path d="M150,640 V560 H250 V640 H228 V600 A28,28 0 0 0 172,600 V640 Z" fill="#D9AE72"/>'
      '<rect x="146" y="552" width="108" height="10" fill="#F2D6A2"/><rect x="228" y="562" width="22" height="78" fill="#B48553"/>')
# cypresses and olive trees
cypress(s, 360, 590, 150, 26)
cypress(s, 845, 600, 130, 24)
for x, y, sc, seed in ((120, 730, 1.1, 1), (300, 770, 0.9, 4), (1090, 735, 1.2, 3), (930, 775, 0.95, 6), (40, 805, 1.3, 9), (760, 700, 0.7, 11), (470, 705, 0.65, 12)):
    olive_tree(s, x, y, sc, seed=seed)
# long shadow band in the foreground
s.add(f'<path d="M0,{H} V740 C300,720 900,760 {W},730 V{H} Z" fill="#3E4A22" opacity="0.45"/>')
s.grain(0.04)
s.save(sys.argv[1])
