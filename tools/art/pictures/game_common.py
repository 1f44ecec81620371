# Shared SVG-writing helpers for the games-corner pictures (palette, gradients, shapes, text outlines).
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
    """Collects SVG elements; defs and body are kept apart so helpers can add gradients at any time."""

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
