# Draws desk.svg: a warm wooden desk seen from above, lit by a low sun through an arched window, with a tea glass and a map.
import math

from game_common import Svg, f1, smooth, blob, star8, ACCENT, WARM

W, H = 1080, 1920
s = Svg(W, H, seed=11)
rng = s.rng

# planks run top to bottom; tones alternate a little, all dark enough for light text and a bright book on top
PLANKS = [(0, 236, "#5a3519"), (236, 452, "#6a4020"), (452, 676, "#573318"), (676, 880, "#68401f"), (880, 1080, "#5d371a")]
KNOTS = [(150, 1340, 26), (560, 420, 20), (790, 1580, 30), (980, 760, 18)]

for i, (x0, x1, tone) in enumerate(PLANKS):
    pw = x1 - x0
    g = s.lin([(0, "#000000", 0.28), (0.12, "#000000", 0), (0.85, "#000000", 0), (1, "#000000", 0.35)], 0, 0, 1, 0)
    clip = s.uid("c")
    s.defn(f'<clipPath id="{clip}"><rect x="{x0}" y="0" width="{pw}" height="{H}"/></clipPath>')
    s.add(f'<g clip-path="url(#{clip})">')
    s.add(f'<rect x="{x0}" y="0" width="{pw}" height="{H}" fill="{tone}"/>')
    # broad figure: a few wide, soft, lighter and darker bands along the grain
    for k in range(5):
        bx = x0 + rng.uniform(0.1, 0.9) * pw
        amp, per, ph = rng.uniform(10, 30), rng.uniform(500, 900), rng.uniform(0, 6.3)
        pts = [(bx + amp * math.sin(y / per * 6.28 + ph), y) for y in range(-100, H + 200, 100)]
        col = "#8a5a30" if k % 2 else "#3d220f"
        s.add(f'<path d="{smooth(pts, close=False)}" stroke="{col}" stroke-opacity="0.35" '
              f'stroke-width="{f1(rng.uniform(18, 46))}" fill="none" filter="{s.blur(10)}"/>')
    # fine grain lines, bending around the knots
    n = 26
    for k in range(n):
        bx = x0 + (k + rng.uniform(0.1, 0.9)) * pw / n
        a1, p1, ph1 = rng.uniform(2, 7), rng.uniform(300, 700), rng.uniform(0, 6.3)
        a2, p2, ph2 = rng.uniform(1, 3), rng.uniform(90, 200), rng.uniform(0, 6.3)
        pts = []
        for y in range(-60, H + 120, 40):
            x = bx + a1 * math.sin(y / p1 * 6.28 + ph1) + a2 * math.sin(y / p2 * 6.28 + ph2)
            for kx, ky, kr in KNOTS:
                if x0 <= kx < x1:
                    d = x - kx
                    push = kr * 2.6 * math.exp(-((y - ky) / (kr * 3.2)) ** 2) * math.exp(-(d / (kr * 3.5)) ** 2)
                    x += push if d >= 0 else -push
            pts.append((x, y))
        dark = rng.random() < 0.7
        col = "#2e1809" if dark else "#9a6a3c"
        s.add(f'<path d="{smooth(pts, close=False)}" stroke="{col}" stroke-opacity="{f1(rng.uniform(0.18, 0.42))}" '
              f'stroke-width="{f1(rng.uniform(1.2, 3.4))}" fill="none"/>')
    for kx, ky, kr in KNOTS:
        if x0 <= kx < x1:
            for j in range(4, 0, -1):
                s.add(f'<ellipse cx="{kx}" cy="{ky}" rx="{f1(kr * j / 4 * 0.8)}" ry="{f1(kr * j / 4 * 1.7)}" '
                      f'fill="{["#2a1407", "#3a1e0c", "#4a2a12", "#2a1407"][j - 1]}" fill-opacity="0.75"/>')
    s.add(f'<rect x="{x0}" y="0" width="{pw}" height="{H}" fill="{g}"/>')
    s.add("</g>")
    # seam: dark gap and a thin lit edge
    if x0 > 0:
        s.add(f'<rect x="{x0 - 3}" y="0" width="5" height="{H}" fill="#1a0d05"/>')
        s.add(f'<rect x="{x0 + 2}" y="0" width="2" height="{H}" fill="#b07a45" fill-opacity="0.35"/>')
    # a butt joint across some planks
    jy = [1100, 520, 1500, 300, 1250][i]
    s.add(f'<rect x="{x0}" y="{jy}" width="{pw}" height="4" fill="#1a0d05"/>'
          f'<rect x="{x0}" y="{jy + 4}" width="{pw}" height="2" fill="#b07a45" fill-opacity="0.3"/>')

# late-afternoon sun falling through an arched window from the upper left: a skewed, soft patch of light
win = s.uid("w")
s.defn(f'<mask id="{win}"><g transform="translate(120,330) skewX(-24) scale(1,1.25)" filter="{s.blur(10)}" fill="#ffffff">'
       f'<path d="M0,820 L0,260 A230,230 0 0 1 460,260 L460,820 Z"/>'
       f'<g fill="#000000"><rect x="218" y="0" width="24" height="820"/><rect x="0" y="430" width="460" height="22"/>'
       f'<rect x="0" y="640" width="460" height="20"/></g></g></mask>')
s.add(f'<rect width="{W}" height="{H}" fill="#FF9F5A" fill-opacity="0.34" mask="url(#{win})" style="mix-blend-mode:screen"/>')
s.add(f'<rect width="{W}" height="{H}" fill="#ffd29a" fill-opacity="0.12" mask="url(#{win})"/>')

# overall light: warm from the top left, falling off to the lower right
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0, "#ffb070", 0.22), (0.6, "#ff9f5a", 0.0)], 0.15, 0.2, 0.9)}"/>')


def shadow(d, dx=26, dy=34, op=0.5, sd=16):
    s.add(f'<path d="{d}" transform="translate({dx},{dy})" fill="#0a0402" fill-opacity="{op}" filter="{s.blur(sd)}"/>')


# a folded map at the right edge, partly off the desk
mp = "M760,1010 L1120,960 L1150,1400 L800,1450 Z"
shadow(mp)
s.add(f'<path d="{mp}" fill="#e9d3a4"/>')
s.add('<path d="M760,1010 L880,993 L915,1434 L800,1450 Z" fill="#d9bd86"/>'
      '<path d="M1000,977 L1036,1418 L1150,1400 L1120,960 Z" fill="#dcc28e"/>')
s.add('<path d="M790,1120 C840,1100 900,1160 960,1130 C1010,1105 1060,1150 1120,1120" stroke="#3BA7C9" stroke-width="10" '
      'stroke-opacity="0.55" fill="none" stroke-linecap="round"/>')
s.add('<path d="M800,1330 C850,1300 880,1250 930,1260 C990,1272 1010,1210 1060,1200" stroke="#9c6b3a" stroke-width="3" '
      'fill="none"/>')
s.add(f'<path d="M820,1380 C860,1330 900,1300 950,1290 C1000,1280 1030,1250 1070,1230" stroke="{ACCENT}" stroke-width="5" '
      f'stroke-dasharray="14 10" fill="none" stroke-linecap="round"/>')
for (x, y) in [(820, 1380), (950, 1290), (1070, 1230)]:
    s.add(f'<circle cx="{x}" cy="{y}" r="11" fill="{ACCENT}"/><circle cx="{x}" cy="{y}" r="4" fill="#fff3e6"/>')
# map symbols: dunes, a palm and a compass rose
for (x, y) in [(1040, 1320), (1080, 1300)]:
    s.add(f'<path d="M{x - 26},{y} q26,-24 52,0" stroke="#c98e4b" stroke-width="4" fill="none"/>')
s.add('<g transform="translate(860,1220)" stroke="#1F5E3B" stroke-width="4" fill="none" stroke-linecap="round">'
      '<path d="M0,30 Q2,10 0,0"/><path d="M0,0 q-14,-4 -22,6 M0,0 q14,-4 22,6 M0,0 q-6,-12 -18,-12 M0,0 q6,-12 18,-12"/></g>')
s.add(f'<g transform="translate(1060,1050)"><path d="{star8(0, 0, 34, 0.42, 0)}" fill="#9c6b3a" fill-opacity="0.7"/>'
      f'<circle r="6" fill="#e9d3a4"/></g>')
s.add('<path d="M760,1010 L1120,960 L1150,1400 L800,1450 Z" fill="none" stroke="#b8945a" stroke-width="2"/>')

# a pencil lying across the map
pen = "M760,1540 L980,1420 L996,1448 L776,1568 Z"
shadow(pen, 14, 20, 0.45, 8)
s.add(f'<path d="{pen}" fill="#e8b86b"/><path d="M760,1540 L980,1420 L988,1434 L768,1554 Z" fill="#f2d6a2"/>')
s.add('<path d="M980,1420 L1030,1414 L996,1448 Z" fill="#f2d6a2"/><path d="M1016,1416 L1030,1414 L1021,1427 Z" fill="#2a2a2a"/>')
s.add(f'<path d="M760,1540 L776,1568 L750,1582 L734,1554 Z" fill="{ACCENT}"/>')

# a glass of mint tea on a small brass tray, bottom left, half off the desk
shadow(f"M{-40},1700 m-190,0 a190,190 0 1 0 380,0 a190,190 0 1 0 -380,0", 30, 40, 0.55, 20)
tray = s.rad([(0, "#f2d08a"), (0.7, "#c99a4b"), (0.92, "#9c6b3a"), (1, "#6e4a2a")], 0.4, 0.35, 0.65)
s.add(f'<circle cx="-40" cy="1700" r="190" fill="{tray}"/>')
s.add('<circle cx="-40" cy="1700" r="160" fill="none" stroke="#7a5228" stroke-width="3" stroke-opacity="0.6"/>')
for k in range(12):
    a = math.radians(k * 30)
    s.add(f'<path d="{star8(-40 + 130 * math.cos(a), 1700 + 130 * math.sin(a), 12)}" fill="#8a6030" fill-opacity="0.5"/>')
# the glass: outer rim, amber tea, mint leaves, a highlight
s.add(f'<circle cx="70" cy="1660" r="78" fill="#000000" fill-opacity="0.35" filter="{s.blur(8)}" transform="translate(14,18)"/>')
s.add('<circle cx="70" cy="1660" r="76" fill="#f7f3ea" fill-opacity="0.55"/>')
tea = s.rad([(0, "#e8b84a"), (0.7, "#b8742a"), (1, "#7a3e14")], 0.45, 0.45, 0.6)
s.add(f'<circle cx="70" cy="1660" r="64" fill="{tea}"/>')
for (lx, ly, r) in [(52, 1646, -30), (86, 1670, 40), (66, 1684, 100)]:
    s.add(f'<ellipse cx="{lx}" cy="{ly}" rx="20" ry="9" fill="#2E8B57" transform="rotate({r} {lx} {ly})"/>'
          f'<path d="M{lx - 18},{ly} L{lx + 18},{ly}" stroke="#1F5E3B" stroke-width="2" transform="rotate({r} {lx} {ly})"/>')
s.add('<path d="M20,1620 A64,64 0 0 1 80,1598" stroke="#ffffff" stroke-opacity="0.7" stroke-width="6" fill="none" '
      'stroke-linecap="round"/>')

# jasmine flowers scattered near the tray
for (jx, jy, r) in [(250, 1790, 10), (300, 1730, 50), (215, 1860, 80), (360, 1820, 20)]:
    petals = "".join(f'<ellipse cx="0" cy="-13" rx="7" ry="13" transform="rotate({k * 72 + r})"/>' for k in range(5))
    s.add(f'<g transform="translate({jx},{jy})"><g transform="translate(5,7)" fill="#000000" fill-opacity="0.35" '
          f'filter="{s.blur(3)}">{petals}</g><g fill="#f7f3ea">{petals}</g><circle r="4" fill="#e8b86b"/></g>')

# vignette, darker toward the lower right
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0.45, "#000000", 0), (1, "#000000", 0.55)], 0.42, 0.4, 0.8)}"/>')
s.save()
