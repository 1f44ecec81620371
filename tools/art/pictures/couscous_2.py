# Draws couscous_2.svg: a plate of red Tunisian couscous with lamb and vegetables, on a transparent ground (dish card).
from game_common import Svg, nabeul_plate, couscous_mound, steam

W, H = 900, 600
s = Svg(W, H, seed=31)
cx, cy, r, t = 450, 390, 330, 0.42
nabeul_plate(s, cx, cy, r, t)
couscous_mound(s, cx, cy - 8, r * 0.66, t, s.rng)
steam(s, cx, 200, 240, 3, 0.35)
s.save()
