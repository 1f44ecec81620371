# Shared SVG-writing functions for the games-corner pictures (palette, gradients, shapes, text outlines).
import math
import os
import random
import sys

# Palette shared by every picture of the app.
INK = ("#101010", "#1E1E1E", "#2A2A2A")
BLUE = ("#0B1E3A", "#123A6B", "#1D5FA8", "#1F6FB2")
ACCENT, WARM, PINK = "#FF2057", "#FF6B4A", "#FF8FAB"
SAND = ("#F2D6A2", "#E8B86B", "#C98E4B", "#9C6B3A", "#6E4A2A")
WHITEWASH = "#F7F3EA"
SEA = ("#7FD3E8", "#3BA7C9", "#1B6E99")
PALM = ("#2E8B57", "#1F5E3B", "#8BC34A")
SUNSET = ("#1B1035", "#5B1E5E", "#FF2057", "#FF9F5A")


class Svg:
    """Collects SVG elements; defs and body are kept apart so any function can add gradients at any time."""

    def __init__(self, w, h, seed=1):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.rng = random.Random(seed)
        self._ids = 0

    def uid(self, prefix="g"):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, s):
        self.body.append(s)

    def defn(self, s):
        self.defs.append(s)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """Linear gradient from (offset, colour[, opacity]) stops; returns url(#id)."""
        gid = self.uid("l")
        u = f' gradientUnits="{units}"' if units else ""
        self.defn(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None, transform=None):
        gid = self.uid("r")
        f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        u = f' gradientUnits="{units}"' if units else ""
        t = f' gradientTransform="{transform}"' if transform else ""
        self.defn(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}{u}{t}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, sd):
        fid = self.uid("b")
        self.defn(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                  f'<feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{fid})"

    def grain(self, opacity=0.06, freq=0.8, seed=3):
        """Full-canvas fine grain overlay (rasterised offline, so filters are fine)."""
        fid = self.uid("n")
        self.defn(f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
                  f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="2" seed="{seed}"/>'
                  f'<feColorMatrix type="matrix" values="0 0 0 0 0.2  0 0 0 0 0.12  0 0 0 0 0.05  0 0 0 {-opacity * 4:.3f} {opacity * 2.2:.3f}"/>'
                  f'</filter>')
        self.add(f'<rect width="{self.w}" height="{self.h}" filter="url(#{fid})"/>')

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>\n' + "\n".join(self.defs) + "\n</defs>\n"
                + "\n".join(self.body) + "\n</svg>\n")

    def save(self, argv=None):
        argv = sys.argv if argv is None else argv
        out = argv[1] if len(argv) > 1 else os.path.splitext(os.path.basename(argv[0]))[0] + ".svg"
        with open(out, "w", encoding="utf-8") as f:
            f.write(self.text())


def _stops(stops):
    parts = []
    for s in stops:
        off, col = s[0], s[1]
        op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
        parts.append(f'<stop offset="{off}" stop-color="{col}"{op}/>')
    return "".join(parts)


def f1(v):
    return f"{v:.1f}"


def poly(pts, close=True):
    d = "M" + " L".join(f"{f1(x)},{f1(y)}" for x, y in pts)
    return d + (" Z" if close else "")


def smooth(pts, close=True, tension=0.5):
    """Catmull-Rom spline through the points, as cubic Bezier path data."""
    n = len(pts)
    if n < 3:
        return poly(pts, close)
    d = [f"M{f1(pts[0][0])},{f1(pts[0][1])}"]
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if close or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if close or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append(f"C{f1(c1[0])},{f1(c1[1])} {f1(c2[0])},{f1(c2[1])} {f1(p2[0])},{f1(p2[1])}")
    return " ".join(d) + (" Z" if close else "")


def blob(cx, cy, rx, ry, rng, n=9, jitter=0.12, rot=0.0):
    """An irregular rounded shape (bushes, food pieces, stains)."""
    pts = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        k = 1 + rng.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth(pts)


def star8(cx, cy, r, inner=0.76, rot=22.5):
    """The eight-pointed star of Tunisian tiles and doors (two overlapping squares, as one outline)."""
    pts = []
    for i in range(16):
        a = math.radians(rot + i * 22.5)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return poly(pts)


def horseshoe_arch(x, y, w, h, overhang=0.12):
    """Outline of a horseshoe arch opening: (x, y) is the bottom-left, w the jamb width, h the total height."""
    r = w / 2 * (1 + overhang)
    cx = x + w / 2
    # circle centre placed so that the arc meets the jambs below its widest point
    cy = y - h + r
    dy = math.sqrt(max(r * r - (w / 2) ** 2, 0))
    return (f"M{f1(x)},{f1(y)} L{f1(x)},{f1(cy + dy)} "
            f"A{f1(r)},{f1(r)} 0 1 1 {f1(x + w)},{f1(cy + dy)} L{f1(x + w)},{f1(y)} Z")


def text_path(text, font_file, size, x, y, anchor="middle", tracking=0.0):
    """Outline a text with fontTools so the SVG needs no installed font. Returns (path data, advance width)."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.ttLib import TTFont

    font = _font_cache.get(font_file)
    if font is None:
        font = _font_cache[font_file] = TTFont(font_file)
    gs = font.getGlyphSet()
    cmap = font.getBestCmap()
    upm = font["head"].unitsPerEm
    k = size / upm
    kern = _kerning(font)
    names = [cmap.get(ord(c)) for c in text]
    total = 0.0
    adv = []
    for i, n in enumerate(names):
        a = (gs[n].width if n else upm * 0.3) * k
        if i + 1 < len(names) and n and names[i + 1]:
            a += kern.get((n, names[i + 1]), 0) * k
        adv.append(a + (tracking * size if i + 1 < len(names) else 0))
        total += adv[-1]
    x0 = x - (total / 2 if anchor == "middle" else total if anchor == "end" else 0)
    pen = SVGPathPen(gs)
    cur = x0
    for n, a in zip(names, adv):
        if n:
            gs[n].draw(TransformPen(pen, (k, 0, 0, -k, cur, y)))
        cur += a
    return pen.getCommands(), total


_font_cache = {}
_kern_cache = {}


def _kerning(font):
    """Pair kerning from a simple GPOS PairPos format 1 table, if any (enough for display titles)."""
    key = id(font)
    if key in _kern_cache:
        return _kern_cache[key]
    pairs = {}
    try:
        gpos = font["GPOS"].table
        for lookup in gpos.LookupList.Lookup:
            for st in lookup.SubTable:
                if getattr(st, "ExtSubTable", None) is not None:
                    st = st.ExtSubTable
                if getattr(st, "Format", None) == 1 and hasattr(st, "PairSet"):
                    for first, ps in zip(st.Coverage.glyphs, st.PairSet):
                        for rec in ps.PairValueRecord:
                            v = getattr(rec.Value1, "XAdvance", 0) if rec.Value1 else 0
                            if v:
                                pairs[(first, rec.SecondGlyph)] = v
                elif getattr(st, "Format", None) == 2 and hasattr(st, "ClassDef1"):
                    c1, c2 = st.ClassDef1.classDefs, st.ClassDef2.classDefs
                    firsts = st.Coverage.glyphs
                    seconds = {}
                    for g, c in c2.items():
                        seconds.setdefault(c, []).append(g)
                    for g1 in firsts:
                        rec1 = st.Class1Record[c1.get(g1, 0)]
                        for ci, rec2 in enumerate(rec1.Class2Record):
                            v = getattr(rec2.Value1, "XAdvance", 0) if rec2.Value1 else 0
                            if v:
                                for g2 in seconds.get(ci, []):
                                    pairs.setdefault((g1, g2), v)
    except (KeyError, AttributeError):
        pass
    _kern_cache[key] = pairs
    return pairs


# ---- food and tableware, shared by the culinary pictures ----
# Every function draws around (cx, cy) with radius r; t is the tilt (1 = seen from straight above, smaller = flatter
# ellipses, as seen from the side), so one drawing serves the flat lay and the dish cards.

def ellipse_path(cx, cy, rx, ry):
    return (f"M{f1(cx - rx)},{f1(cy)} A{f1(rx)},{f1(ry)} 0 1 0 {f1(cx + rx)},{f1(cy)} "
            f"A{f1(rx)},{f1(ry)} 0 1 0 {f1(cx - rx)},{f1(cy)} Z")


def drop_shadow(s, cx, cy, rx, ry, dx=0.0, dy=0.0, op=0.45, sd=14):
    s.add(f'<ellipse cx="{f1(cx + dx)}" cy="{f1(cy + dy)}" rx="{f1(rx)}" ry="{f1(ry)}" fill="#1a0c04" '
          f'fill-opacity="{op}" filter="{s.blur(sd)}"/>')


def nabeul_plate(s, cx, cy, r, t, glaze="#F7F3EA", band="#1F6FB2", accent2="#2E8B57", dots="#E8B86B", shadow=True):
    """A glazed Nabeul-style ceramic plate: cream glaze, a blue rim band with leaves and dots."""
    ry = r * t
    depth = r * 0.045 * math.sqrt(max(1 - t * t, 0.0)) + r * 0.01
    if shadow:
        drop_shadow(s, cx + r * 0.06, cy + depth + ry * 0.1, r * 1.02, ry * 1.02, op=0.5, sd=r * 0.05)
    # foot / side of the plate
    s.add(f'<path d="{ellipse_path(cx, cy + depth, r, ry)}" fill="#c9b48e"/>')
    s.add(f'<path d="{ellipse_path(cx, cy, r, ry)}" fill="{s.rad([(0, "#ffffff"), (0.7, glaze), (1, "#e2d6bd")], 0.4, 0.35, 0.7)}"/>')
    # rim band and motifs
    s.add(f'<path d="{ellipse_path(cx, cy, r * 0.93, ry * 0.93)}" fill="none" stroke="{band}" stroke-width="{f1(r * 0.07 * (0.6 + 0.4 * t))}"/>')
    n = 16
    for k in range(n):
        a = 2 * math.pi * k / n
        x, y = cx + math.cos(a) * r * 0.81, cy + math.sin(a) * ry * 0.81
        rot = math.degrees(a) + 90
        s.add(f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="{f1(r * 0.022)}" ry="{f1(r * 0.055)}" fill="{accent2}" '
              f'transform="rotate({f1(rot)} {f1(x)} {f1(y)}) scale(1,1)" />' if t > 0.8 else
              f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="{f1(r * 0.05)}" ry="{f1(r * 0.022 * (0.5 + t))}" fill="{accent2}"/>')
        a2 = a + math.pi / n
        s.add(f'<circle cx="{f1(cx + math.cos(a2) * r * 0.81)}" cy="{f1(cy + math.sin(a2) * ry * 0.81)}" '
              f'r="{f1(r * 0.018)}" fill="{dots}"/>')
    s.add(f'<path d="{ellipse_path(cx, cy, r * 0.72, ry * 0.72)}" fill="none" stroke="{band}" stroke-width="{f1(r * 0.012)}"/>')
    # the well of the plate, a little shaded at the back
    s.add(f'<path d="{ellipse_path(cx, cy + ry * 0.03, r * 0.68, ry * 0.66)}" fill="{s.lin([(0, "#d8cbb0"), (0.5, glaze, 0)])}"/>')


def bowl(s, cx, cy, r, t, outer="#1F6FB2", inner_rim="#F7F3EA", pattern="#F2D6A2", fill=None, height=0.55):
    """A deep glazed bowl; returns the (cx, cy, rx, ry) of its opening so contents can be drawn inside."""
    ry = r * t
    hgt = r * height * math.sqrt(max(1 - t * t, 0.05))
    drop_shadow(s, cx + r * 0.08, cy + hgt + ry * 0.4, r * 0.9, ry * 0.7 + r * 0.05, op=0.5, sd=r * 0.06)
    body = s.lin([(0, outer), (0.6, outer), (1, "#0B1E3A")], 0, 0, 1, 1)
    # outer body: the lower half of the rim ellipse joined to a smaller base ellipse
    s.add(f'<path d="M{f1(cx - r)},{f1(cy)} C{f1(cx - r)},{f1(cy + hgt + ry)} {f1(cx + r)},{f1(cy + hgt + ry)} '
          f'{f1(cx + r)},{f1(cy)} Z" fill="{body}"/>')
    if t < 0.9:
        for k in range(7):
            x = cx - r * 0.75 + k * r * 0.25
            s.add(f'<circle cx="{f1(x)}" cy="{f1(cy + hgt * 0.5 + ry * 0.45 - abs(x - cx) / r * ry * 0.3)}" '
                  f'r="{f1(r * 0.05)}" fill="{pattern}"/>')
    s.add(f'<path d="{ellipse_path(cx, cy, r, ry)}" fill="{inner_rim}"/>')
    s.add(f'<path d="{ellipse_path(cx, cy, r * 0.9, ry * 0.9)}" fill="{fill or "#e9dcc4"}"/>')
    return cx, cy, r * 0.9, ry * 0.9


def couscous_mound(s, cx, cy, r, t, rng, grain=("#f0b060", "#e8963e", "#ffd08a"), sauce="#d9642e"):
    """A heap of red (Tunisian-style) couscous with lamb, carrots, courgette, pumpkin, chickpeas and a chili."""
    ry = r * t
    lift = r * 0.55 * math.sqrt(max(1 - t * t, 0.0)) + r * 0.1
    # heap silhouette: lower half-ellipse plus a raised dome
    def on(u, v):
        """A point on the heap for unit-disk coordinates (u, v)."""
        h = max(1 - (u * u + v * v), 0)
        return cx + u * r * 0.97, cy + v * ry * 0.97 - lift * 0.93 * h ** 0.7

    # silhouette: the upper envelope of the surface, slightly bumpy
    top = []
    for k in range(25):
        u = 1 - 2 * k / 24
        vmax = math.sqrt(max(1 - u * u, 0))
        y = min(on(u, -vmax * j / 20)[1] for j in range(21))
        top.append((cx + u * r * 0.97 if 0 < k < 24 else cx + u * r, y - (rng.uniform(0, 1) * r * 0.015 if 0 < k < 24 else 0)))
    top[0] = (cx + r, cy)
    top[-1] = (cx - r, cy)
    heap = (f"M{f1(cx - r)},{f1(cy)} A{f1(r)},{f1(ry)} 0 0 0 {f1(cx + r)},{f1(cy)} "
            + smooth(top, close=False)[len(f"M{f1(top[0][0])},{f1(top[0][1])}"):] + " Z")
    s.add(f'<path d="{heap}" fill="{s.rad([(0, grain[2]), (0.55, grain[0]), (1, sauce)], 0.38, 0.3, 0.75)}"/>')

    # grains: small dots, denser toward the rim for texture
    clip = s.uid("hc")
    s.defn(f'<clipPath id="{clip}"><path d="{heap}"/></clipPath>')
    dots = []
    for _ in range(int(700 * r / 200)):
        a, d = rng.uniform(0, 6.283), math.sqrt(rng.random()) * 1.05
        x, y = on(math.cos(a) * d, math.sin(a) * d)
        dots.append(f'<circle cx="{f1(x)}" cy="{f1(y)}" r="{f1(r * rng.uniform(0.008, 0.016))}" '
                    f'fill="{rng.choice(grain + (sauce, "#b8481e"))}" fill-opacity="0.8"/>')
    s.add(f'<g clip-path="url(#{clip})">' + "".join(dots) + "</g>")

    items = []
    # lamb pieces at the top, vegetables around them
    for (u, v) in [(-0.2, -0.15), (0.2, -0.05), (-0.02, 0.22), (0.05, -0.35)]:
        items.append(("meat", u, v))
    for k in range(9):
        a = 2 * math.pi * k / 9 + 0.3
        items.append((["carrot", "courgette", "pumpkin", "carrot", "potato", "courgette", "pumpkin", "carrot", "potato"][k],
                      math.cos(a) * 0.55, math.sin(a) * 0.6))
    items.sort(key=lambda it: it[2])  # back to front
    for kind, u, v in items:
        x, y = on(u, v)
        sz = r * (0.2 if kind == "meat" else 0.19)
        rot = rng.uniform(-40, 40)
        if kind == "meat":
            s.add(f'<path d="{blob(x, y, sz * 1.05, sz * 0.8, rng, 9, 0.18)}" fill="#7a3a1e"/>')
            s.add(f'<path d="{blob(x - sz * 0.15, y - sz * 0.2, sz * 0.6, sz * 0.4, rng, 7, 0.2)}" fill="#a5582e"/>')
        elif kind == "carrot":
            s.add(f'<path d="M{f1(x - sz * 1.1)},{f1(y)} Q{f1(x)},{f1(y - sz * 0.7)} {f1(x + sz * 1.1)},{f1(y - sz * 0.1)} '
                  f'Q{f1(x)},{f1(y + sz * 0.55)} {f1(x - sz * 1.1)},{f1(y)} Z" fill="#FF6B4A" transform="rotate({f1(rot)} {f1(x)} {f1(y)})"/>')
            s.add(f'<path d="M{f1(x - sz * 0.8)},{f1(y - sz * 0.05)} Q{f1(x)},{f1(y - sz * 0.35)} {f1(x + sz * 0.8)},{f1(y - sz * 0.12)}" '
                  f'stroke="#ffb070" stroke-width="{f1(sz * 0.12)}" fill="none" transform="rotate({f1(rot)} {f1(x)} {f1(y)})"/>')
        elif kind == "courgette":
            s.add(f'<ellipse cx="{f1(x)}" cy="{f1(y)}" rx="{f1(sz * 1.05)}" ry="{f1(sz * 0.5)}" fill="#2E8B57" transform="rotate({f1(rot)} {f1(x)} {f1(y)})"/>')
            s.add(f'<ellipse cx="{f1(x)}" cy="{f1(y - sz * 0.08)}" rx="{f1(sz * 0.85)}" ry="{f1(sz * 0.32)}" fill="#cfe3a0" transform="rotate({f1(rot)} {f1(x)} {f1(y)})"/>')
        elif kind == "pumpkin":
            s.add(f'<path d="M{f1(x - sz)},{f1(y + sz * 0.4)} L{f1(x + sz * 0.9)},{f1(y + sz * 0.5)} L{f1(x + sz * 0.2)},{f1(y - sz * 0.7)} Z" '
                  f'fill="#f08a24" stroke="#f08a24" stroke-width="{f1(sz * 0.3)}" stroke-linejoin="round"/>')
            s.add(f'<path d="M{f1(x - sz * 0.9)},{f1(y + sz * 0.5)} L{f1(x + sz * 0.9)},{f1(y + sz * 0.6)}" stroke="#2E8B57" '
                  f'stroke-width="{f1(sz * 0.2)}" stroke-linecap="round"/>')
        else:  # potato
            s.add(f'<path d="{blob(x, y, sz * 0.8, sz * 0.6, rng, 8, 0.15)}" fill="#f2c94c"/>')
            s.add(f'<path d="{blob(x - sz * 0.15, y - sz * 0.15, sz * 0.4, sz * 0.25, rng, 7, 0.15)}" fill="#ffe08a"/>')
    # chickpeas scattered over the heap
    for _ in range(14):
        a, d = rng.uniform(0, 6.283), rng.uniform(0.2, 0.8)
        x, y = on(math.cos(a) * d, math.sin(a) * d)
        s.add(f'<circle cx="{f1(x)}" cy="{f1(y)}" r="{f1(r * 0.035)}" fill="#e8c07a"/>'
              f'<circle cx="{f1(x - r * 0.01)}" cy="{f1(y - r * 0.012)}" r="{f1(r * 0.014)}" fill="#fbe3b0"/>')
    # the hot green chili on top
    x, y = on(0.05, -0.05)
    y -= r * 0.05
    s.add(f'<path d="M{f1(x - r * 0.28)},{f1(y + r * 0.02)} Q{f1(x)},{f1(y - r * 0.12)} {f1(x + r * 0.26)},{f1(y - r * 0.02)} '
          f'Q{f1(x)},{f1(y + r * 0.06)} {f1(x - r * 0.28)},{f1(y + r * 0.02)} Z" fill="#3f9a3a"/>')
    s.add(f'<path d="M{f1(x + r * 0.26)},{f1(y - r * 0.02)} q{f1(r * 0.05)},{f1(-r * 0.01)} {f1(r * 0.07)},{f1(-r * 0.06)}" '
          f'stroke="#1F5E3B" stroke-width="{f1(r * 0.025)}" fill="none" stroke-linecap="round"/>')
    s.add(f'<path d="M{f1(x - r * 0.2)},{f1(y - r * 0.005)} Q{f1(x)},{f1(y - r * 0.085)} {f1(x + r * 0.18)},{f1(y - r * 0.03)}" '
          f'stroke="#a6e07a" stroke-width="{f1(r * 0.015)}" fill="none" stroke-linecap="round"/>')
    # a warm highlight on the lit side
    s.add(f'<path d="{heap}" fill="{s.rad([(0, "#fff1c9", 0.35), (0.6, "#fff1c9", 0)], 0.3, 0.25, 0.5)}"/>')


def steam(s, cx, top, w, n=3, op=0.35):
    """Wisps of steam rising from top, fading out as they rise."""
    rng = s.rng
    for k in range(n):
        x = cx + (k - (n - 1) / 2) * w / n + rng.uniform(-w * 0.05, w * 0.05)
        ln = w * rng.uniform(0.55, 0.8)
        amp = w * rng.uniform(0.07, 0.12) * (1 if k % 2 else -1)
        fade = s.lin([(0, "#ffffff", op), (1, "#ffffff", 0)], 0, top, 0, top - ln, "userSpaceOnUse")
        s.add(f'<path d="M{f1(x)},{f1(top)} c{f1(amp)},{f1(-ln * 0.2)} {f1(-amp)},{f1(-ln * 0.35)} 0,{f1(-ln * 0.5)} '
              f's{f1(amp)},{f1(-ln * 0.35)} {f1(-amp * 0.4)},{f1(-ln * 0.5)}" stroke="{fade}" '
              f'stroke-width="{f1(w * 0.045)}" fill="none" stroke-linecap="round" filter="{s.blur(w * 0.01)}"/>')


def date_palm(s, x, y, h, lean, scale, greens=("#2E8B57", "#1F5E3B", "#3f9a5c"), trunk=("#6E4A2A", "#9C6B3A"), rng=None,
              fronds=9, dates=True):
    """A date palm: tapered, ringed trunk from (x, y) rising h with a lean, and a crown of feathered, drooping fronds."""
    rng = rng or s.rng
    cx, cy = x + lean, y - h
    mx, my = x + lean * 0.2, y - h * 0.55
    wb, wt = 16 * scale, 9 * scale
    tg = s.lin([(0, trunk[0]), (0.55, trunk[1]), (1, trunk[0])], 0, 0, 1, 0)
    s.add(f'<path d="M{f1(x - wb)},{f1(y)} Q{f1(mx - wb)},{f1(my)} {f1(cx - wt)},{f1(cy)} L{f1(cx + wt)},{f1(cy)} '
          f'Q{f1(mx + wb)},{f1(my)} {f1(x + wb)},{f1(y)} Z" fill="{tg}"/>')
    for i in range(1, 22):
        t = i / 22
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * cx
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * my + t * t * cy
        ww = wb + (wt - wb) * t
        s.add(f'<path d="M{f1(px - ww)},{f1(py)} l{f1(ww)},{f1(4 * scale)} l{f1(ww)},{f1(-4 * scale)}" stroke="#3a2418" '
              f'stroke-opacity="0.45" stroke-width="{f1(2 * scale)}" fill="none"/>')
    # fronds, back ones (upward) first, then the drooping ones
    angs = sorted([(-90 + (k - (fronds - 1) / 2) * (300 / fronds) + rng.uniform(-8, 8)) for k in range(fronds)],
                  key=lambda a: -abs(a + 90))
    for k, ang in enumerate(angs):
        a = math.radians(ang)
        L = 150 * scale * rng.uniform(0.85, 1.1)
        droop = L * (0.25 + 0.5 * abs(math.cos(a)))
        ex, ey = cx + math.cos(a) * L, cy + math.sin(a) * L * 0.8 + droop * 0.6
        qx, qy = cx + math.cos(a) * L * 0.55, cy + math.sin(a) * L * 0.55 - L * 0.12
        col = greens[k % len(greens)]
        parts = [f'<path d="M{f1(cx)},{f1(cy)} Q{f1(qx)},{f1(qy)} {f1(ex)},{f1(ey)}" stroke="{col}" '
                 f'stroke-width="{f1(4 * scale)}" fill="none" stroke-linecap="round"/>']
        n = 16
        for j in range(1, n + 1):
            t = j / (n + 1)
            px = (1 - t) ** 2 * cx + 2 * (1 - t) * t * qx + t * t * ex
            py = (1 - t) ** 2 * cy + 2 * (1 - t) * t * qy + t * t * ey
            dx = 2 * (1 - t) * (qx - cx) + 2 * t * (ex - qx)
            dy = 2 * (1 - t) * (qy - cy) + 2 * t * (ey - qy)
            d = math.hypot(dx, dy) or 1
            tx, ty = dx / d, dy / d
            ll = L * 0.3 * math.sin(math.pi * min(t * 1.2, 1.0)) ** 0.6 * (1 - 0.4 * t)
            for side in (1, -1):
                # leaflets point forward along the frond and hang down a little
                lx = tx * 0.6 - side * ty * 0.8
                ly = ty * 0.6 + side * tx * 0.8 + 0.5
                m = math.hypot(lx, ly)
                parts.append(f'<path d="M{f1(px)},{f1(py)} l{f1(lx / m * ll)},{f1(ly / m * ll)}" stroke="{col}" '
                             f'stroke-width="{f1(3.2 * scale)}" stroke-linecap="round"/>')
        s.add('<g>' + "".join(parts) + '</g>')
    if dates:
        for k in range(2):
            dx = (-1 if k == 0 else 1) * 12 * scale
            s.add(f'<path d="M{f1(cx + dx)},{f1(cy + 4 * scale)} q{f1(dx * 0.6)},{f1(20 * scale)} {f1(dx * 0.3)},{f1(38 * scale)}" '
                  f'stroke="#c98e4b" stroke-width="{f1(3 * scale)}" fill="none"/>')
            for j in range(7):
                s.add(f'<circle cx="{f1(cx + dx * (1.2 + rng.uniform(-0.4, 0.5)))}" cy="{f1(cy + (18 + j * 4) * scale)}" '
                      f'r="{f1(4.5 * scale)}" fill="{rng.choice(["#b8502a", "#d9782e", "#8a3a1e"])}"/>')
