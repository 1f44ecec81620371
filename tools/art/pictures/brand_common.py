# Shared drawing helpers for the brand pictures and destination scenes (flat vector SVG, stdlib only).
import math
import random

# Palette
INK = ("#101010", "#1E1E1E", "#2A2A2A")
ACCENT, WARM, PINK = "#FF2057", "#FF6B4A", "#FF8FAB"
WHITE = "#F7F3EA"
SAND = ("#F2D6A2", "#E8B86B", "#C98E4B", "#9C6B3A", "#6E4A2A")
BLUE = ("#0B1E3A", "#123A6B", "#1D5FA8", "#1F6FB2")
SEA = ("#7FD3E8", "#3BA7C9", "#1B6E99")
GREEN = ("#2E8B57", "#1F5E3B", "#8BC34A")

SUNSET = [(0, "#1B1035"), (0.45, "#5B1E5E"), (0.78, "#FF2057"), (1, "#FF9F5A")]
GOLDEN = [(0, "#1D5FA8"), (0.45, "#5FA9D6"), (0.78, "#F2D6A2"), (1, "#FFB27A")]


def f(v):
    """Compact number formatting keeps the SVG sources small."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Svg:
    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs, self.body = [], []
        self._n = 0

    def uid(self, p="g"):
        self._n += 1
        return f"{p}{self._n}"

    def add(self, s):
        self.body.append(s)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units=None, gid=None):
        gid = gid or self.uid("l")
        u = f' gradientUnits="{units}"' if units else ""
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{u}>{st}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, units=None, fx=None, fy=None, gid=None):
        gid = gid or self.uid("r")
        u = f' gradientUnits="{units}"' if units else ""
        fxy = f' fx="{f(fx)}" fy="{f(fy)}"' if fx is not None else ""
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}{u}>{st}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        off, col = s[0], s[1]
        op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
        return f'<stop offset="{off}" stop-color="{col}"{op}/>'

    def blur_filter(self, sd):
        fid = self.uid("b")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{fid})"

    def grain(self, opacity=0.05, freq=0.85):
        """Subtle paper grain over the whole picture (rasterised by rsvg-convert)."""
        fid = self.uid("n")
        self.defs.append(
            f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="2" seed="7" stitchTiles="stitch"/>'
            f'<feColorMatrix type="saturate" values="0"/></filter>')
        self.add(f'<rect width="{self.vw}" height="{self.vh}" filter="url(#{fid})" opacity="{opacity}" style="mix-blend-mode:overlay"/>')

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.vw} {self.vh}"><defs>' + "".join(self.defs) + "</defs>\n"
                + "\n".join(self.body) + "\n</svg>\n")

    def save(self, path):
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(self.text())


def poly(pts, close=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + (" Z" if close else "")


# ---------------------------------------------------------------- sky pieces

def sky(svg, stops, h=None, y=0):
    h = h or svg.vh
    svg.add(f'<rect x="0" y="{f(y)}" width="{svg.vw}" height="{f(h)}" fill="{svg.lin(stops)}"/>')


def stars(svg, n, x0, y0, x1, y1, seed=1, rmax=2.4, fade_to=None):
    """Scattered stars; fade_to (a y) makes them dimmer towards the horizon."""
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.uniform(0.6, 1.0) ** 3 * rmax + 0.5
        op = rnd.uniform(0.45, 1.0)
        if fade_to:
            op *= max(0.0, min(1.0, (fade_to - y) / (fade_to - y0)))
        if op < 0.08:
            continue
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" opacity="{op:.2f}"/>')
    svg.add('<g fill="#FFF6EC">' + "".join(out) + "</g>")
    # a few twinkles with cross flares
    tw = []
    for _ in range(max(1, n // 40)):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y0 + (y1 - y0) * 0.6)
        s = rnd.uniform(6, 11)
        tw.append(f'<path d="M{f(x)},{f(y-s)} Q{f(x)},{f(y)} {f(x+s)},{f(y)} Q{f(x)},{f(y)} {f(x)},{f(y+s)} '
                  f'Q{f(x)},{f(y)} {f(x-s)},{f(y)} Q{f(x)},{f(y)} {f(x)},{f(y-s)} Z"/>')
    svg.add('<g fill="#FFF6EC" opacity="0.9">' + "".join(tw) + "</g>")


def sun(svg, cx, cy, r, core="#FFE2B0", edge="#FF9F5A", glow=3.2, glow_col="#FF9F5A", glow_op=0.55):
    g = svg.rad([(0, glow_col, glow_op), (0.35, glow_col, glow_op * 0.45), (1, glow_col, 0)])
    svg.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r*glow)}" fill="{g}"/>')
    body = svg.rad([(0, core), (0.7, core), (1, edge)])
    svg.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{body}"/>')


def crescent(svg, cx, cy, r, col="#FFF1DA", tilt=-25):
    mid = svg.uid("m")
    svg.defs.append(f'<mask id="{mid}"><rect x="{f(cx-2*r)}" y="{f(cy-2*r)}" width="{f(4*r)}" height="{f(4*r)}" fill="#fff"/>'
                    f'<circle cx="{f(cx + r*0.42*math.cos(math.radians(tilt)))}" cy="{f(cy + r*0.42*math.sin(math.radians(tilt)))}" r="{f(r*0.86)}" fill="#000"/></mask>')
    g = svg.rad([(0, col, 0.35), (1, col, 0)])
    svg.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r*2.6)}" fill="{g}"/>')
    svg.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{col}" mask="url(#{mid})"/>')


def clouds(svg, puffs, col="#FFFFFF", op=0.5, under=None):
    """puffs: list of (x, y, w) puffy flat clouds made of a base and three bumps."""
    out = []
    for x, y, w in puffs:
        h = w * 0.18
        out.append(f'<path d="M{f(x)},{f(y)} h{f(w)} a{f(h)},{f(h)} 0 0 0 {f(-w*0.22)},{f(-h*1.2)} '
                   f'a{f(h*1.5)},{f(h*1.5)} 0 0 0 {f(-w*0.3)},{f(-h*0.8)} a{f(h*1.2)},{f(h*1.2)} 0 0 0 {f(-w*0.28)},{f(h*0.4)} '
                   f'a{f(h*0.9)},{f(h*0.9)} 0 0 0 {f(-w*0.2)},{f(h*1.6)} Z"/>')
    fill = svg.lin([(0, "#FFFFFF"), (0.6, col), (1, under)]) if under else col
    svg.add(f'<g fill="{fill}" opacity="{op}">' + "".join(out) + "</g>")


def sea(svg, y, h, stops, lines=30, seed=3, line_col="#FFFFFF", line_op=0.18, x0=0, x1=None):
    x1 = x1 if x1 is not None else svg.vw
    svg.add(f'<rect x="{f(x0)}" y="{f(y)}" width="{f(x1-x0)}" height="{f(h)}" fill="{svg.lin(stops)}"/>')
    rnd = random.Random(seed)
    out = []
    for _ in range(lines):
        t = rnd.random() ** 1.6
        yy = y + 4 + t * (h - 8)
        ln = 20 + t * 120
        xx = rnd.uniform(x0, x1 - ln)
        out.append(f'<rect x="{f(xx)}" y="{f(yy)}" width="{f(ln)}" height="{f(1.5 + t*3)}" rx="{f(1 + t*1.5)}"/>')
    svg.add(f'<g fill="{line_col}" opacity="{line_op}">' + "".join(out) + "</g>")


def sun_path(svg, cx, y, h, width, col="#FFD3A0", op=0.6, seed=5, n=14):
    """Broken glittering reflection of a low sun on water."""
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        t = i / n
        yy = y + 6 + t * h
        w = width * (0.35 + t * 0.9) * rnd.uniform(0.6, 1.1)
        xx = cx - w / 2 + rnd.uniform(-width * 0.08, width * 0.08)
        out.append(f'<rect x="{f(xx)}" y="{f(yy)}" width="{f(w)}" height="{f(2.5 + t*5)}" rx="{f(2+t*2)}" opacity="{(1 - t*0.7):.2f}"/>')
    svg.add(f'<g fill="{col}" opacity="{op}">' + "".join(out) + "</g>")


def hills(svg, y, amp, fill, seed=2, n=6, x0=0, x1=None, bottom=None):
    """A smooth hill line from x0 to x1 at height y, filled to the bottom."""
    x1 = x1 if x1 is not None else svg.vw
    bottom = bottom if bottom is not None else svg.vh
    rnd = random.Random(seed)
    pts = [(x0 + (x1 - x0) * i / n, y - rnd.uniform(0, amp)) for i in range(n + 1)]
    d = f"M{f(x0)},{f(bottom)} L{f(pts[0][0])},{f(pts[0][1])}"
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        mx = (ax + bx) / 2
        d += f" C{f(mx)},{f(ay)} {f(mx)},{f(by)} {f(bx)},{f(by)}"
    d += f" L{f(x1)},{f(bottom)} Z"
    svg.add(f'<path d="{d}" fill="{fill}"/>')


# ------------------------------------------------------------- architecture

def dome(cx, base, r, hf=1.0):
    """Path of an onion-less Tunisian dome (slightly pointed) sitting on a drum."""
    h = r * hf
    return (f"M{f(cx-r)},{f(base)} C{f(cx-r)},{f(base-h*0.75)} {f(cx-r*0.35)},{f(base-h*0.95)} {f(cx)},{f(base-h*1.12)} "
            f"C{f(cx+r*0.35)},{f(base-h*0.95)} {f(cx+r)},{f(base-h*0.75)} {f(cx+r)},{f(base)} Z")


def minaret(x, base, w, h):
    """Path of a square Maghreb minaret: shaft, gallery, lantern, small dome, finial."""
    lw = w * 0.55
    lh = h * 0.17
    top = base - h
    p = [f"M{f(x)},{f(base)} V{f(top)} H{f(x+w)} V{f(base)} Z",  # shaft
         f"M{f(x - w*0.08)},{f(top)} h{f(w*1.16)} v{f(-w*0.14)} h{f(-w*1.16)} Z",  # gallery ledge
         f"M{f(x + (w-lw)/2)},{f(top - w*0.14)} v{f(-lh)} h{f(lw)} v{f(lh)} Z"]  # lantern
    p.append(dome(x + w / 2, top - w * 0.14 - lh, lw / 2, 0.9))
    p.append(f"M{f(x + w/2 - w*0.03)},{f(top - w*0.14 - lh - lw*0.5)} v{f(-w*0.3)} h{f(w*0.06)} v{f(w*0.3)} Z")
    return " ".join(p)


def merlons(x, y, w, n, mh):
    """Row of stepped crenellations along a roof edge."""
    s = w / (2 * n - 1)
    return " ".join(f"M{f(x + i*2*s)},{f(y)} v{f(-mh)} h{f(s)} v{f(mh)} Z" for i in range(n))


def horseshoe_arch(cx, base, w, h):
    """Keyhole/horseshoe arch opening: straight jambs below a circle wider than the opening."""
    r = w / 2
    spring = base - (h - r * 1.51)
    return (f"M{f(cx - r*0.86)},{f(base)} V{f(spring)} A{f(r)},{f(r)} 0 1 1 {f(cx + r*0.86)},{f(spring)} "
            f"V{f(base)} Z")


def pointed_arch(cx, base, w, h):
    r = w / 2
    spring = base - (h - r * 1.1)
    return (f"M{f(cx-r)},{f(base)} V{f(spring)} Q{f(cx-r)},{f(spring - r*1.1)} {f(cx)},{f(spring - r*1.1)} "
            f"Q{f(cx+r)},{f(spring - r*1.1)} {f(cx+r)},{f(spring)} V{f(base)} Z")


def round_arch(x, base, w, h):
    r = w / 2
    return f"M{f(x)},{f(base)} V{f(base-h+r)} A{f(r)},{f(r)} 0 0 1 {f(x+w)},{f(base-h+r)} V{f(base)} Z"


# ------------------------------------------------------------------ plants

def frond(L, droop, w, n=12):
    """A palm leaf pointing along +x, bending down, with a saw-toothed lower edge."""
    top = f"M0,0 C{f(L*0.3)},{f(-w*1.4)} {f(L*0.72)},{f(-w*0.5+droop*0.45)} {f(L)},{f(droop)}"
    teeth = []
    for i in range(n, 0, -1):
        t = i / n
        x = L * t
        y = droop * t ** 1.7 + w * 0.3 * (1 - t)
        teeth.append(f"L{f(x - L*0.05)},{f(y + w*(1.0 - t*0.55))} L{f(x - L*0.1)},{f(y + w*0.12)}")
    return top + " " + " ".join(teeth) + " Z"


def palm(svg, x, y, h, lean=0.0, s=1.0, trunk=("#6E4A2A", "#9C6B3A"), leaves=("#1F5E3B", "#2E8B57", "#3E9E62"),
         seed=1, silhouette=None, fronds=None):
    """Date palm with a curved ringed trunk. silhouette: one flat colour for back-lit palms."""
    rnd = random.Random(seed)
    cx, cy = x + lean, y - h
    wb, wt = 15 * s, 8 * s
    mx, my = x + lean * 0.25, y - h * 0.5
    tpath = (f"M{f(x-wb)},{f(y)} Q{f(mx-wb*0.9)},{f(my)} {f(cx-wt)},{f(cy)} L{f(cx+wt)},{f(cy)} "
             f"Q{f(mx+wb*0.9)},{f(my)} {f(x+wb)},{f(y)} Z")
    g = []
    if silhouette:
        g.append(f'<path d="{tpath}" fill="{silhouette}"/>')
    else:
        tg = svg.lin([(0, trunk[0]), (0.55, trunk[1]), (1, trunk[0])], 0, 0, 1, 0)
        g.append(f'<path d="{tpath}" fill="{tg}"/>')
        rings = []
        for i in range(1, 16):
            t = i / 16
            px = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * cx
            py = (1 - t) ** 2 * y + 2 * (1 - t) * t * my + t * t * cy
            ww = wb + (wt - wb) * t
            rings.append(f"M{f(px-ww)},{f(py)} q{f(ww)},{f(5*s)} {f(2*ww)},0")
        g.append(f'<path d="{" ".join(rings)}" stroke="#2A1A0E" stroke-opacity="0.35" stroke-width="{f(2.2*s)}" fill="none"/>')
    layout = fronds or [(-78, 0.6), (-48, 0.9), (-20, 1.0), (8, 1.0), (34, 0.85), (58, 0.6)]
    for side in (1, -1):
        for k, (ang, ln) in enumerate(layout):
            a = ang + rnd.uniform(-7, 7)
            L = 150 * s * ln
            d = 40 * s * (1.4 if ang > 0 else 0.7)
            col = silhouette or leaves[(k + (side > 0)) % len(leaves)]
            g.append(f'<path d="{frond(L, d, 17*s)}" fill="{col}" transform="translate({f(cx)},{f(cy)}) scale({side},1) rotate({f(a)})"/>')
    if not silhouette:
        g.append(f'<g fill="#8A4B1C">' + "".join(
            f'<circle cx="{f(cx+dx*s)}" cy="{f(cy+9*s)}" r="{f(6*s)}"/>' for dx in (-9, 1, 10)) + "</g>")
    svg.add("<g>" + "".join(g) + "</g>")


def olive_tree(svg, x, y, s=1.0, trunk="#5A3F2A", leaf=("#4A6238", "#6B8450", "#93A877"), seed=1, shadow=True):
    """Olive tree: a short twisted, forked trunk under a broad, ragged canopy of silvery grey-green."""
    rnd = random.Random(seed)
    g = []
    if shadow:
        g.append(f'<ellipse cx="{f(x-30*s)}" cy="{f(y)}" rx="{f(80*s)}" ry="{f(9*s)}" fill="#2A1A0E" opacity="0.28"/>')
    g.append(f'<path d="M{f(x-12*s)},{f(y)} C{f(x-4*s)},{f(y-20*s)} {f(x-22*s)},{f(y-34*s)} {f(x-26*s)},{f(y-58*s)} '
             f'L{f(x-16*s)},{f(y-60*s)} C{f(x-10*s)},{f(y-44*s)} {f(x-2*s)},{f(y-40*s)} {f(x+2*s)},{f(y-46*s)} '
             f'C{f(x+6*s)},{f(y-52*s)} {f(x+14*s)},{f(y-56*s)} {f(x+20*s)},{f(y-62*s)} L{f(x+28*s)},{f(y-58*s)} '
             f'C{f(x+16*s)},{f(y-40*s)} {f(x+8*s)},{f(y-24*s)} {f(x+12*s)},{f(y)} Z" fill="{trunk}"/>')
    for layer, col in enumerate(leaf):
        for _ in range(7 - layer * 2):
            bx = x + rnd.uniform(-50, 50) * s + layer * 8 * s
            by = y - 78 * s + rnd.uniform(-16, 12) * s - layer * 9 * s
            rx = rnd.uniform(24, 36) * s * (1 - layer * 0.2)
            g.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="{f(rx)}" ry="{f(rx*0.62)}" fill="{col}"/>')
    # a few silvery leaf flecks
    for _ in range(10):
        bx = x + rnd.uniform(-55, 55) * s
        by = y - 82 * s + rnd.uniform(-25, 15) * s
        g.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="{f(5*s)}" ry="{f(2.2*s)}" fill="#C9D4B0" opacity="0.8"/>')
    svg.add("<g>" + "".join(g) + "</g>")


def cypress(svg, x, y, h, w, col="#1F5E3B", hi="#2E8B57"):
    svg.add(f'<path d="M{f(x)},{f(y-h)} C{f(x+w*0.7)},{f(y-h*0.6)} {f(x+w*0.6)},{f(y-h*0.1)} {f(x)},{f(y)} '
            f'C{f(x-w*0.6)},{f(y-h*0.1)} {f(x-w*0.7)},{f(y-h*0.6)} {f(x)},{f(y-h)} Z" fill="{col}"/>'
            f'<path d="M{f(x)},{f(y-h)} C{f(x-w*0.7)},{f(y-h*0.6)} {f(x-w*0.6)},{f(y-h*0.1)} {f(x)},{f(y)} Z" fill="{hi}" opacity="0.6"/>')


def bougainvillea(svg, x, y, rx, ry, seed=1, cols=("#C2185B", "#E91E63", "#FF2057", "#FF8FAB"), leaf="#2E6B3F", n=90):
    rnd = random.Random(seed)
    g = [f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx*0.95)}" ry="{f(ry*0.9)}" fill="{leaf}"/>',
         f'<ellipse cx="{f(x-rx*0.2)}" cy="{f(y-ry*0.2)}" rx="{f(rx*0.6)}" ry="{f(ry*0.55)}" fill="#3E8A52"/>']
    for i in range(n):
        a = rnd.uniform(0, 2 * math.pi)
        d = math.sqrt(rnd.random())
        px, py = x + math.cos(a) * rx * d, y + math.sin(a) * ry * d
        r = rnd.uniform(4, 8)
        c = cols[rnd.randrange(len(cols))]
        g.append(f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(r)}" fill="{c}"/>'
                 f'<circle cx="{f(px+r*0.9)}" cy="{f(py+r*0.5)}" r="{f(r*0.75)}" fill="{c}"/>')
    svg.add("<g>" + "".join(g) + "</g>")


# ----------------------------------------------------------------- emblem

def eight_star(cx, cy, r, inner=0.72):
    """Khatam: two overlapping squares, as one 16-point outline."""
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def emblem(svg, ox, oy, k=1.0, idp="e"):
    """The congress emblem in a 200 x 250 box at (ox, oy), scaled by k: a horseshoe arch framing
    a sunset over the Gulf of Tunis with a white dome and minaret, crowned by an eight-point star."""
    def T(v):
        return v * k
    ring = svg.lin([(0, "#FF8FAB"), (0.35, ACCENT), (1, WARM)], 0, 0, 0.4, 1)
    sky_g = svg.lin([(0, "#2A0F3D"), (0.35, "#5B1E5E"), (0.72, ACCENT), (1, "#FF9F5A")])
    sea_g = svg.lin([(0, "#A02A5E"), (0.35, "#5B1E5E"), (1, "#1B1035")])
    cid = svg.uid(idp + "c")
    cx, base = 100, 236
    # outer arch (frame) and inner window
    outer = horseshoe_arch(cx, base, 180, 214)
    inner = horseshoe_arch(cx, base - 14, 148, 186)
    svg.defs.append(f'<clipPath id="{cid}"><path d="{inner}"/></clipPath>')
    g = [f'<g transform="translate({f(ox)},{f(oy)}) scale({k})">']
    # soft shadow below
    g.append(f'<ellipse cx="{cx}" cy="{base+4}" rx="88" ry="6" fill="#000" opacity="0.18"/>')
    g.append(f'<path d="{outer}" fill="{ring}"/>')
    # thin inner bevel
    g.append(f'<path d="{horseshoe_arch(cx, base - 7, 164, 200)}" fill="#1B1035" opacity="0.45"/>')
    # studs along the frame, like the nail patterns on Tunisian doors
    r0 = 90.0
    spring = base - (214 - r0 * 1.51)
    ccy = spring - r0 * 0.51
    studs = []
    for i in range(15):
        a = math.radians(-90 + (i - 7) * 17.5)
        studs.append(f'<circle cx="{f(cx + (r0-7.5)*math.cos(a))}" cy="{f(ccy + (r0-7.5)*math.sin(a))}" r="2"/>')
    for yy in range(int(spring) + 12, base - 4, 16):
        for xx in (cx - r0*0.86 + 7.5, cx + r0*0.86 - 7.5):
            studs.append(f'<circle cx="{f(xx)}" cy="{yy}" r="2"/>')
    g.append('<g fill="#FFF1DA" opacity="0.55">' + "".join(studs) + "</g>")
    g.append(f'<g clip-path="url(#{cid})">')
    g.append(f'<rect x="0" y="0" width="200" height="250" fill="{sky_g}"/>')
    # stars in the arch top
    for sx, sy, sr in ((70, 62, 1.6), (122, 50, 1.2), (152, 104, 1.1), (58, 100, 1.0), (96, 42, 1.0), (84, 80, 0.8)):
        g.append(f'<circle cx="{sx}" cy="{sy}" r="{sr}" fill="#FFF1DA" opacity="0.85"/>')
    # crescent
    g.append('<path d="M132,62 A15,15 0 1 1 132,90 A12,12 0 1 0 132,62 Z" fill="#FFF1DA" transform="rotate(-20 132 76)"/>')
    # sun half under the horizon, in a gap of the skyline
    glow = svg.rad([(0, "#FFD3A0", 0.9), (0.5, "#FF9F5A", 0.35), (1, "#FF9F5A", 0)])
    g.append(f'<circle cx="100" cy="174" r="72" fill="{glow}"/>')
    g.append('<circle cx="100" cy="174" r="27" fill="#FFE2B0"/>')
    # skyline: minaret and houses on the left, dome on the right, in deep plum
    sk = "#3A1240"
    g.append(f'<path d="{minaret(46, 175, 17, 74)} M18,176 V158 H46 V176 Z M63,176 V165 H74 V176 Z" fill="{sk}"/>')
    g.append(f'<path d="{dome(150, 160, 20, 1.0)} M126,176 V160 H174 V176 Z M174,176 V150 H192 V176 Z" fill="{sk}"/>')
    # sea, lighter at the horizon where it mirrors the sky
    g.append(f'<rect x="0" y="175" width="200" height="80" fill="{sea_g}"/>')
    for i, (w, yy) in enumerate(((46, 181), (34, 189), (24, 197), (14, 205))):
        g.append(f'<rect x="{100 - w/2}" y="{yy}" width="{w}" height="3" rx="1.5" fill="#FFD3A0" opacity="{0.9 - i*0.17:.2f}"/>')
    g.append("</g>")
    # keystone star
    g.append(f'<path d="{eight_star(cx, 22, 17)}" fill="#FFF1DA"/>')
    g.append(f'<path d="{eight_star(cx, 22, 9)}" fill="{ACCENT}"/>')
    g.append("</g>")
    svg.add("".join(g))


def wordmark(svg, x, y, size, anchor="start", year=True, col="#FFFFFF", spacing=None):
    """'TALVOR 2025' in League Spartan: the name bold white, the year in the accent gradient."""
    sp = spacing if spacing is not None else size * 0.06
    yg = svg.lin([(0, ACCENT), (1, WARM)], 0, 0, 1, 0)
    t = (f'<text x="{f(x)}" y="{f(y)}" font-family="League Spartan" font-size="{f(size)}" letter-spacing="{f(sp)}" '
         f'text-anchor="{anchor}"><tspan font-weight="bold" fill="{col}">TALVOR</tspan>')
    if year:
        t += f'<tspan font-weight="300" fill="{yg}" dx="{f(size*0.22)}">2025</tspan>'
    svg.add(t + "</text>")


# ----------------------------------------------------------------- avatars
def avatar(path, disc, hair_back, hair_front, shirt, collar, skin=("#E8B886", "#C98E6B"), ears=True):
    """Profile avatar: a faceless bust on a round tinted disc, wearing the congress badge."""
    s = Svg(360, 360, 120, 120)
    cid = s.uid("c")
    s.defs.append(f'<clipPath id="{cid}"><circle cx="60" cy="60" r="58"/></clipPath>')
    s.add(f'<circle cx="60" cy="60" r="58" fill="{s.lin(disc)}"/>')
    s.add(f'<circle cx="60" cy="60" r="58" fill="{s.rad([(0, "#FFFFFF", 0.18), (1, "#FFFFFF", 0)], 0.35, 0.3, 0.7)}"/>')
    g = [f'<g clip-path="url(#{cid})">']
    g.append(hair_back)
    # neck, then shoulders and shirt
    g.append('<g transform="translate(0,-5)">')
    g.append(f'<path d="M52,66 V84 C52,88 68,88 68,84 V66 Z" fill="{skin[1]}"/>')
    g.append(f'<path d="M14,124 C14,100 30,88 50,84 C54,90 66,90 70,84 C90,88 106,100 106,124 Z" fill="{s.lin(shirt)}"/>')
    g.append(collar)
    # lanyard and badge in the brand colours
    g.append(f'<path d="M47,86 L56,108 M73,86 L64,108" stroke="{ACCENT}" stroke-width="2.6" fill="none" stroke-linecap="round"/>')
    g.append(f'<rect x="52" y="104" width="16" height="14" rx="2.5" fill="{s.lin([(0, ACCENT), (1, WARM)], 0, 0, 1, 1)}"/>'
             '<rect x="55" y="108" width="10" height="2" rx="1" fill="#FFFFFF" opacity="0.9"/>'
             '<rect x="55" y="112" width="7" height="2" rx="1" fill="#FFFFFF" opacity="0.7"/>')
    g.append("</g>")
    # head: a plain oval, lit from the left
    g.append(f'<ellipse cx="60" cy="50" rx="17.5" ry="20.5" fill="{s.lin([(0, skin[0]), (1, skin[1])], 0, 0, 1, 0)}"/>')
    if ears:
        g.append(f'<ellipse cx="43" cy="52" rx="3" ry="5" fill="{skin[1]}"/><ellipse cx="77" cy="52" rx="3" ry="5" fill="{skin[1]}"/>')
    g.append(hair_front)
    g.append("</g>")
    s.add("".join(g))
    s.save(path)
