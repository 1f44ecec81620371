# Draws amphetheater_jam.svg: the Roman amphitheatre of El Jem at sunset, three arcaded tiers and its broken side.
import math

from game_common import Svg, f1, blob, poly, SUNSET

W, H = 1200, 800
s = Svg(W, H, seed=51)
rng = s.rng
CX, CY, RX, RY = 650, 610, 450, 106   # footprint ellipse of the outer wall
TIERS = [(0, 96), (96, 186), (186, 272), (272, 312)]  # (bottom, top) above the ground: 3 arcades and the attic
NB = 30  # bays across the front half
GAP = (0.95, 1.4)  # angles (radians from the right) where the upper tiers have fallen


def pt(theta, hgt, rx=RX, ry=RY):
    """Point on the wall at angle theta (0 = right end, pi = left end, front half has sin > 0) and height hgt."""
    return CX + rx * math.cos(theta), CY + ry * math.sin(theta) - hgt


# sky
s.add(f'<rect width="{W}" height="{H}" fill="{s.lin([(0, SUNSET[0]), (0.35, SUNSET[1]), (0.62, SUNSET[2]), (0.8, SUNSET[3]), (1, "#ffd08a")])}"/>')
s.add(f'<circle cx="120" cy="500" r="260" fill="{s.rad([(0, "#ffe0a0", 0.85), (1, "#FF9F5A", 0)])}"/>')
s.add('<circle cx="120" cy="500" r="50" fill="#fff1c9"/>')
for (x, y, sc) in [(420, 150, 1.0), (880, 110, 0.8), (1080, 250, 0.6)]:
    s.add(f'<g fill="#FF8FAB" fill-opacity="0.3" transform="translate({x},{y}) scale({sc})"><ellipse rx="170" ry="16"/>'
          f'<ellipse cx="50" cy="-12" rx="80" ry="16"/></g>')
# a far, flat horizon with the town's low roofs and a minaret
s.add('<path d="M0,600 L1200,600 L1200,640 L0,640 Z" fill="#b0506a"/>')
for k in range(26):
    x = k * 48 + rng.uniform(-10, 10)
    h = rng.uniform(10, 26)
    s.add(f'<rect x="{f1(x)}" y="{f1(600 - h)}" width="{f1(rng.uniform(26, 44))}" height="{f1(h + 4)}" fill="#9a4066"/>')
s.add('<rect x="1085" y="520" width="16" height="82" fill="#9a4066"/><rect x="1081" y="514" width="24" height="8" fill="#9a4066"/>')

stone_lit = ("#F2D6A2", "#E8B86B", "#C98E4B", "#9C6B3A", "#6E4A2A")


def facing(theta):
    """Light on a wall face by its direction: the sun is low on the left."""
    nx = math.cos(theta)  # outward normal's x (negative = faces left, toward the sun)
    return max(0.0, min(1.0, 0.5 - 0.7 * nx))


def mix(c1, c2, k):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * k):02x}" for x, y in zip(a, b))


# back half: the inner face of the far wall, seen over the front wall (in soft shade, openings show the sky)
for i in range(NB):
    t0, t1 = math.pi + math.pi * i / NB, math.pi + math.pi * (i + 1) / NB
    for (hb, ht) in TIERS:
        p = [pt(t0, hb, RX - 40, RY - 14), pt(t1, hb, RX - 40, RY - 14), pt(t1, ht, RX - 40, RY - 14), pt(t0, ht, RX - 40, RY - 14)]
        k = 0.35 + 0.3 * (1 - facing(t0 - math.pi))
        s.add(f'<path d="{poly(p)}" fill="{mix(stone_lit[3], stone_lit[1], k)}" stroke="{mix(stone_lit[3], stone_lit[1], k)}" stroke-width="1"/>')
        if ht - hb > 50:
            (x0, y0), (x1, y1) = p[0], p[1]
            w = abs(x1 - x0)
            if w > 6:
                ax = min(x0, x1) + w * 0.2
                aw = w * 0.6
                yb = (y0 + y1) / 2 - 8
                ah = (ht - hb) * 0.68
                s.add(f'<path d="M{f1(ax)},{f1(yb)} V{f1(yb - ah + aw / 2)} A{f1(aw / 2)},{f1(aw / 2)} 0 0 1 {f1(ax + aw)},{f1(yb - ah + aw / 2)} '
                      f'V{f1(yb)} Z" fill="#7a3050"/>')

# the inner ring of galleries behind the front facade (only seen through the break)
ring = []
for k in range(41):
    ring.append(pt(math.pi * k / 40, 210, RX - 34, RY - 10))
for k in range(40, -1, -1):
    ring.append(pt(math.pi * k / 40, 0, RX - 34, RY - 10))
s.add(f'<path d="{poly(ring)}" fill="#8a5a3a"/>')
for k in range(1, 40):
    th = math.pi * k / 40
    if GAP[0] - 0.1 < th < GAP[1] + 0.1:
        for hb in (20, 112):
            x, y = pt(th, hb, RX - 34, RY - 10)
            s.add(f'<path d="M{f1(x - 8)},{f1(y)} v-52 a8,8 0 0 1 16,0 v52 Z" fill="#4a2430"/>')
# the cavea: tiered seating sloping down to the arena, seen through the fallen part of the front wall
for k in range(9):
    rx, ry = RX - 60 - k * 36, RY - 18 - k * 8
    hgt = 200 - k * 22
    col = mix("#C98E4B", "#F2D6A2", k / 9)
    s.add(f'<path d="M{f1(CX - rx)},{f1(CY - hgt)} A{f1(rx)},{f1(ry)} 0 0 1 {f1(CX + rx)},{f1(CY - hgt)} '
          f'A{f1(rx)},{f1(ry)} 0 0 1 {f1(CX - rx)},{f1(CY - hgt)} Z" fill="{col}" stroke="#9C6B3A" stroke-width="2"/>')
s.add(f'<ellipse cx="{CX}" cy="{CY - 18}" rx="{RX - 400}" ry="{RY - 90}" fill="#E8B86B"/>')

# front half: the outer facade, bay by bay, tier by tier
for i in range(NB):
    t0, t1 = math.pi - math.pi * i / NB, math.pi - math.pi * (i + 1) / NB
    mid = (t0 + t1) / 2
    lit = facing(mid)
    base = mix(stone_lit[3], stone_lit[0], lit)
    pil = mix(stone_lit[2], "#fff0cc", lit)
    broken = GAP[0] < mid < GAP[1]
    for ti, (hb, ht) in enumerate(TIERS):
        top = ht
        if broken:
            # the break: the wall steps down raggedly from both edges to the first cornice
            e = min(mid - GAP[0], GAP[1] - mid) / (GAP[1] - GAP[0])
            rem = 312 - 250 * min(1.0, e * 3.0) + rng.uniform(-14, 14)
            if rem <= hb + 8:
                continue
            top = min(ht, rem)
        p = [pt(t0, hb), pt(t1, hb), pt(t1, top), pt(t0, top)]
        s.add(f'<path d="{poly(p)}" fill="{base}" stroke="{base}" stroke-width="1"/>')
        (x0, y0), (x1, y1) = p[0], p[1]
        w = abs(x1 - x0)
        if ti < 3 and w > 5 and top - hb > 40:
            ax = min(x0, x1) + w * 0.22
            aw = w * 0.56
            yb = (y0 + y1) / 2 - (6 if ti == 0 else 14)
            ah = (ht - hb) * 0.7
            glow = "#ffb070" if ti == 2 else mix("#3a1a2a", "#6E4A2A", lit * 0.6)
            s.add(f'<path d="M{f1(ax)},{f1(yb)} V{f1(yb - ah + aw / 2)} A{f1(aw / 2)},{f1(aw / 2 * 1.1)} 0 0 1 {f1(ax + aw)},{f1(yb - ah + aw / 2)} '
                  f'V{f1(yb)} Z" fill="{glow}"/>')
            # the engaged column between bays
            s.add(f'<path d="M{f1(x0)},{f1(y0 - 4)} L{f1(x0)},{f1(y0 - (top - hb) + 8)}" stroke="{pil}" stroke-width="{f1(max(2, w * 0.16))}"/>')
        elif ti == 3 and w > 5 and top == ht and i % 2 == 0:
            # small square windows of the attic
            s.add(f'<rect x="{f1(min(x0, x1) + w * 0.3)}" y="{f1((y0 + y1) / 2 - 30)}" width="{f1(w * 0.4)}" height="14" '
                  f'fill="{mix("#3a1a2a", "#6E4A2A", lit * 0.6)}"/>')
    # cornices along the tiers
    for (hb, ht) in TIERS:
        if broken and hb > 96:
            continue
        a, b = pt(t0, ht), pt(t1, ht)
        s.add(f'<path d="M{f1(a[0])},{f1(a[1])} L{f1(b[0])},{f1(b[1])}" stroke="{mix(stone_lit[2], "#fff3d6", lit)}" stroke-width="7"/>')
        s.add(f'<path d="M{f1(a[0])},{f1(a[1] + 5)} L{f1(b[0])},{f1(b[1] + 5)}" stroke="#000000" stroke-opacity="0.18" stroke-width="3"/>')
# fallen blocks at the foot of the break
for k in range(14):
    th = rng.uniform(GAP[0] + 0.05, GAP[1] - 0.05)
    x, y = pt(th, 0)
    x += rng.uniform(-20, 40)
    y += rng.uniform(8, 40)
    sz = rng.uniform(10, 24)
    s.add(f'<path d="{blob(x, y, sz * 1.3, sz * 0.8, rng, 6, 0.2)}" fill="{mix(stone_lit[3], stone_lit[1], rng.random())}"/>')

# ground: warm sand, long shadows to the right
s.add(f'<path d="M0,640 L1200,640 L1200,800 L0,800 Z" fill="{s.lin([(0, "#d99a5a"), (1, "#9C6B3A")])}"/>')
s.add(f'<path d="M{CX - 60},{CY + RY - 4} C{CX + 300},{CY + RY + 40} 1100,{CY + RY + 10} 1200,{CY + 50} L1200,{CY + 10} '
      f'C1150,{CY} {CX + RX},{CY - 20} {CX + RX - 20},{CY + 30} Z" fill="#5a2a2a" fill-opacity="0.35" filter="{s.blur(6)}"/>')
# redraw the wall foot over the shadow edge
for i in range(NB):
    t0, t1 = math.pi - math.pi * i / NB, math.pi - math.pi * (i + 1) / NB
    a, b = pt(t0, 0), pt(t1, 0)
    s.add(f'<path d="M{f1(a[0])},{f1(a[1])} L{f1(b[0])},{f1(b[1])}" stroke="#6E4A2A" stroke-width="5"/>')

# olive trees and palms in the foreground
for (x, y, sc) in [(40, 790, 1.1), (1150, 740, 1.0), (230, 770, 0.75)]:
    s.add(f'<path d="M{x - 6 * sc},{y} Q{x},{y - 40 * sc} {x + 8 * sc},{y - 70 * sc} L{x + 16 * sc},{y - 66 * sc} Q{x + 8 * sc},{y - 40 * sc} {x + 8 * sc},{y} Z" fill="#3a2418"/>')
    for (dx, dy, r) in [(-20, -90, 46), (30, -96, 50), (6, -124, 44), (-44, -70, 34), (56, -72, 34)]:
        s.add(f'<path d="{blob(x + dx * sc, y + dy * sc, r * sc, r * 0.7 * sc, rng, 9, 0.2)}" fill="{rng.choice(["#4a6a3a", "#5a7a42", "#3e5a30"])}"/>')
px, py = 1020, 800
s.add(f'<path d="M{px - 10},{py} Q{px + 10},{py - 160} {px + 40},{py - 300} L{px + 52},{py - 298} Q{px + 24},{py - 160} {px + 10},{py} Z" fill="#3a2418"/>')
for ang, ln in [(-170, 130), (-140, 140), (-105, 110), (-70, 130), (-35, 140), (0, 120), (160, 110)]:
    a = math.radians(ang)
    ox, oy = px + 46, py - 299
    ex, ey = ox + math.cos(a) * ln, oy + math.sin(a) * ln * 0.55 + 40
    s.add(f'<path d="M{ox},{oy} Q{f1(ox + math.cos(a) * ln * 0.6)},{f1(oy + math.sin(a) * ln * 0.6 - 26)} {f1(ex)},{f1(ey)} '
          f'Q{f1(ox + math.cos(a) * ln * 0.5)},{f1(oy + math.sin(a) * ln * 0.4)} {ox},{oy + 8} Z" fill="{["#1F5E3B", "#2E8B57"][int(ang) % 2 == 0]}"/>')
s.add(f'<rect width="{W}" height="{H}" fill="{s.rad([(0.6, "#1B1035", 0), (1, "#1B1035", 0.35)], 0.5, 0.5, 0.75)}"/>')
s.save()
