"""Props for the round-things and the world-around-us chapters: a pond and the frog's life
cycle, round choice chips for a pick-one level, and what those chapters' scenes need besides.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

import math

from kit.draw import rotate, translate
from kit.palette import C
from kit.props import H, prop


def _eye(c, x, y, r):
    c.circle(x, y, r, C("ink"), False)
    c.circle(x + r * 0.35, y + r * 0.35, r * 0.38, C("white"), False)


# ---------------------------------------------------------------- the pond and the frog's cycle
@prop("pond", "nature", "a flat pond seen from the side; lily pads and frogs sit on its top")
def _pond(c):
    c.ellipse(0, 0.32, 2.4, 0.32, C("water"))
    c.ellipse(-0.3, 0.38, 1.7, 0.16, C("sky.light"), False, opacity=0.6)
    for x, w in ((-1.6, 0.35), (1.2, 0.5), (0.2, 0.3)):
        c.line([(x - w / 2, 0.2), (x + w / 2, 0.2)], C("water.deep"), 0.03)
    return {"top": (0, 0.42, 2.0), "center": (0, 0.32)}


@prop("lilypad", "nature", "a round lily pad with its notch; a frog sits on its top")
def _lilypad(c):
    c.path([("M", [(0, 0.1)]), ("L", [(0.52, 0.14)]), ("C", [(0.55, -0.04), (0.2, -0.06), (0, -0.06)]),
            ("C", [(-0.3, -0.06), (-0.6, -0.02), (-0.6, 0.1)]), ("C", [(-0.6, 0.22), (-0.3, 0.26), (0, 0.26)]),
            ("C", [(0.3, 0.26), (0.5, 0.22), (0.55, 0.18)]), ("Z", [])], C("leaf.dark"))
    c.line([(-0.3, 0.1), (0.3, 0.12)], C("moss"), 0.025)
    return {"top": (0, 0.2 + H, 0.3), "center": (0, 0.1)}


def _spawn(c, cx, cy, r):
    # Clear jelly balls, each with its black dot: what frogspawn looks like in every pond.
    eggs = [(0, 0), (-1.1, -0.25), (1.1, -0.25), (-0.55, 0.8), (0.55, 0.8), (0, -0.95), (-1.15, 0.75), (1.15, 0.75)]
    for ex, ey in eggs:
        c.circle(cx + ex * r, cy + ey * r, r * 0.58, C("frost"))
    for ex, ey in eggs:
        c.circle(cx + ex * r, cy + ey * r, r * 0.2, C("ink"), False)


@prop("frogspawn", "nature", "a clump of frog eggs, clear jelly with black dots")
def _frogspawn(c):
    _spawn(c, 0, 0.32, 0.16)
    return {"top": (0, 0.56 + H), "center": (0, 0.3)}


def _tadpole(c, x, y, k, turn=0):
    with c.at(translate(x, y), rotate(turn)):
        c.path([("M", [(-0.1 * k, 0)]), ("Q", [(-0.35 * k, 0.12 * k), (-0.6 * k, 0.02 * k)]),
                ("Q", [(-0.35 * k, -0.08 * k), (-0.1 * k, 0)]), ("Z", [])], C("ink.soft"))
        c.ellipse(0.05 * k, 0, 0.17 * k, 0.13 * k, C("ink.soft"))
        c.circle(0.12 * k, 0.04 * k, 0.035 * k, C("white"), False)


@prop("tadpole", "nature", "a tadpole swimming to the right")
def _tadpole_prop(c):
    _tadpole(c, 0.2, 0.16, 1.0)
    return {"top": (0, 0.3 + H), "center": (0, 0.16)}


def _arrow_ring(c, cx, cy, r, gaps, colour):
    """Curved arrows round (cx, cy), clockwise, one between each pair of the stages at `gaps`
    (degrees, clockwise from the top)."""
    for k, a0 in enumerate(gaps):
        a1 = gaps[(k + 1) % len(gaps)] + (360 if k + 1 == len(gaps) else 0)
        s, e = a0 + 26, a1 - 30
        pts = [(cx + r * math.sin(math.radians(s + (e - s) * t / 12)),
                cy + r * math.cos(math.radians(s + (e - s) * t / 12))) for t in range(13)]
        c.line(pts, C("ink"), 0.14 + 0.132)
        c.line(pts, colour, 0.14)
        tip = math.radians(e + 9)
        ex, ey = pts[-1]
        tx, ty = cx + r * math.sin(tip), cy + r * math.cos(tip)
        nx, ny = (ex - cx) / r, (ey - cy) / r
        c.poly([(tx, ty), (ex + nx * 0.17, ey + ny * 0.17), (ex - nx * 0.17, ey - ny * 0.17)], colour)


@prop("cyclering", "nature", "four curved arrows going round clockwise, a life cycle's ring 3.4 wide; "
      "its stages sit on n, e, s and w")
def _cyclering(c):
    r = 1.45
    _arrow_ring(c, 0, 1.7, r, [0, 90, 180, 270], C("sun"))
    return {"center": (0, 1.7), "n": (0, 1.7 + r), "e": (r, 1.7), "s": (0, 1.7 - r), "w": (-r, 1.7),
            "top": (0, 1.7 + r + 0.2)}


@prop("askmark", "nature", "an empty dashed ring with a question mark: the missing step")
def _askmark(c):
    cx, cy, r = 0, 0.42, 0.4
    for k in range(12):
        a0, a1 = math.radians(k * 30), math.radians(k * 30 + 18)
        c.line([(cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos((a0 + a1) / 2), cy + r * math.sin((a0 + a1) / 2)),
                (cx + r * math.cos(a1), cy + r * math.sin(a1))], C("ink.soft"), 0.05)
    q = [("M", [(-0.11, 0.55)]), ("Q", [(-0.1, 0.68), (0.01, 0.68)]), ("Q", [(0.13, 0.68), (0.13, 0.56)]),
         ("Q", [(0.13, 0.46), (0.02, 0.42)]), ("L", [(0.02, 0.34)])]
    c.curve(q, C("ink.soft"), 0.08)
    c.circle(0.02, 0.22, 0.045, C("ink.soft"), False)
    return {"center": (0, 0.42), "top": (0, 0.82 + H)}


# ---------------------------------------------------------------- choice chips
def _chip(c, r=0.5):
    c.circle(0, r, r, C("paper"))
    c.circle(0, r, r - 0.08, C("sky.light"), False)


@prop("chipfrog", "nature", "a choice chip: a big grown frog filling a round card")
def _chipfrog(c):
    _chip(c)
    col, dark, belly = C("leaf"), C("leaf.dark"), C("lime")
    with c.at(translate(0, 0.15)):
        for s in (-1, 1):
            c.ellipse(s * 0.22, 0.07, 0.15, 0.07, dark)
        c.ellipse(0, 0.22, 0.28, 0.22, col)
        c.ellipse(0, 0.16, 0.16, 0.12, belly, False)
        c.ellipse(0, 0.38, 0.29, 0.16, col)
        for s in (-1, 1):
            c.circle(s * 0.15, 0.52, 0.09, col)
            c.circle(s * 0.15, 0.53, 0.06, C("paper"), False)
            _eye(c, s * 0.15, 0.53, 0.035)
        c.curve([("M", [(-0.12, 0.37)]), ("Q", [(0, 0.28), (0.12, 0.37)])], C("ink"), 0.035)
    return {"center": (0, 0.5), "top": (0, 1.0 + H)}


@prop("chipfish", "nature", "a choice chip: a little orange fish on a round card")
def _chipfish(c):
    _chip(c)
    c.path([("M", [(-0.18, 0.5)]), ("L", [(-0.36, 0.66)]), ("L", [(-0.36, 0.34)]), ("Z", [])], C("sun.dark"))
    c.ellipse(0.05, 0.5, 0.26, 0.17, C("sun"))
    c.curve([("M", [(-0.02, 0.62)]), ("Q", [(0.04, 0.5), (-0.02, 0.38)])], C("sun.dark"), 0.03)
    _eye(c, 0.18, 0.54, 0.035)
    return {"center": (0, 0.5), "top": (0, 1.0 + H)}


@prop("chipspawn", "nature", "a choice chip: a clump of frog eggs on a round card")
def _chipspawn(c):
    _chip(c)
    _spawn(c, 0, 0.5, 0.13)
    return {"center": (0, 0.5), "top": (0, 1.0 + H)}


# ---------------------------------------------------------------- the chameleons and the deckchair
STRIPE = 0.2          # the deckchair's stripes, and the stripes of the chameleon that lies on it
STRIPES = ("berry", "paper")


def _oval_band(cx, cy, rx, ry, x0, x1, n=6):
    """The part of the oval between the verticals x0 and x1, as a polygon (the kit draws no clip
    paths, so a striped body is cut into bands)."""
    x0, x1 = max(x0, cx - rx), min(x1, cx + rx)
    if x1 <= x0:
        return None
    xs = [x0 + (x1 - x0) * k / n for k in range(n + 1)]
    half = [ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2)) for x in xs]
    return [(x, cy + h) for x, h in zip(xs, half)] + [(x, cy - h) for x, h in reversed(list(zip(xs, half)))]


def _chameleon(c, body, dark, striped=False):
    cx, cy, rx, ry = 0.0, 0.3, 0.38, 0.15
    # The tail curls into a spiral below and behind: the give-away shape even when the colours
    # match the chair.
    spiral = []
    for t in range(31):
        a = math.radians(90 + t * 16)
        r = 0.17 * (1 - t / 40)
        spiral.append((-0.5 + r * math.cos(a) * 1.0, 0.14 + r * math.sin(a)))
    spiral = [(-0.34, 0.27)] + spiral
    c.line(spiral, C("ink"), 0.055 + 0.132)
    c.line(spiral, body, 0.055)
    for x, d in ((-0.2, -0.06), (0.18, 0.06)):
        c.line([(x, 0.22), (x + d, 0.12), (x, 0.04)], C("ink"), 0.05 + 0.132)
        c.line([(x, 0.22), (x + d, 0.12), (x, 0.04)], dark, 0.05)
    back = [("M", [(-0.38, 0.3)]), ("Q", [(-0.3, 0.5), (0.0, 0.49)]), ("Q", [(0.3, 0.48), (0.38, 0.32)]),
            ("Q", [(0.3, 0.14), (0.0, 0.15)]), ("Q", [(-0.3, 0.15), (-0.38, 0.3)]), ("Z", [])]
    if striped:
        # No outline on the striped body: only the head, the eye, the legs and the tail show it.
        c.path(back, body, False)
        k0 = math.floor((cx - rx) / STRIPE)
        for k in range(k0, k0 + int(2 * rx / STRIPE) + 3):
            pts = _oval_band(cx, 0.32, rx, 0.17, k * STRIPE, (k + 1) * STRIPE)
            if pts:
                c.poly(pts, C(STRIPES[k % 2]), False)
    else:
        c.path(back, body)
        c.curve([("M", [(-0.28, 0.26)]), ("Q", [(0, 0.2), (0.28, 0.26)])], dark, 0.03)
        for k in range(5):
            x = -0.24 + k * 0.12
            c.circle(x, 0.36, 0.025, dark, False)
    # Head: a pointed casque up and back, the snout to the right, the turret eye.
    c.path([("M", [(0.3, 0.44)]), ("L", [(0.36, 0.56)]), ("L", [(0.46, 0.42)]), ("Q", [(0.62, 0.34), (0.6, 0.27)]),
            ("Q", [(0.5, 0.2), (0.32, 0.2)]), ("Z", [])], body)
    c.circle(0.45, 0.34, 0.07, C("leaf.light") if not striped else C("paper"))
    _eye(c, 0.465, 0.345, 0.03)
    c.curve([("M", [(0.5, 0.25)]), ("L", [(0.6, 0.27)])], C("ink"), 0.02)
    return {"center": (0, 0.3), "head": (0.45, 0.34), "top": (0, 0.56 + H)}


@prop("chameleon", "nature", "a green chameleon facing right, its tail curled")
def _chameleon_green(c):
    return _chameleon(c, C("leaf"), C("leaf.dark"))


@prop("chameleonstriped", "nature", "a chameleon striped like the deckchair it lies on: "
      "put its centre on the deckchair's fabric")
def _chameleon_striped(c):
    return _chameleon(c, C("paper"), C("berry.dark"), striped=True)


@prop("chameleonrainbow", "nature", "a chameleon gone all the colours, facing right")
def _chameleon_rainbow(c):
    out = _chameleon(c, C("sun"), C("sun.dark"))
    for x, col in ((-0.22, "berry"), (-0.08, "sun.light"), (0.06, "leaf"), (0.18, "sky")):
        c.circle(x, 0.3, 0.055, C(col), False)
    return out


@prop("deckchair", "home", "a striped deckchair seen from the front; things lie on its fabric")
def _deckchair(c):
    for s in (-1, 1):
        c.rrect(s * 0.72 - 0.06, 0, s * 0.72 + 0.06, 1.75, 0.03, C("wood"))
        c.line([(s * 0.72, 0.05), (s * 0.45, 0.55)], C("ink"), 0.07 + 0.132)
        c.line([(s * 0.72, 0.05), (s * 0.45, 0.55)], C("wood.dark"), 0.07)
    x0, x1, y0, y1 = -0.66, 0.66, 0.5, 1.7
    c.rrect(x0, y0, x1, y1, 0.03, C(STRIPES[0]))
    k = math.floor(x0 / STRIPE)
    while k * STRIPE < x1:
        a, b = max(x0, k * STRIPE), min(x1, (k + 1) * STRIPE)
        c.rrect(a, y0, b, y1, 0.0, C(STRIPES[k % 2]), False)
        k += 1
    c.rrect(x0, y0, x1, y1, 0.03, None)
    c.rrect(-0.8, 1.68, 0.8, 1.8, 0.04, C("wood"))
    c.rrect(-0.8, 0.44, 0.8, 0.54, 0.04, C("wood"))
    return {"fabric": (0, 1.1), "center": (0, 0.9), "top": (0, 1.8 + H)}


# ---------------------------------------------------------------- the bun that becomes a doughnut
# A big bun on its platter seen a little from above, in two pictures that look like one: the
# ring, with a real hole through it, and the middle that fills the hole. Rubbing the middle out
# shows the platter through the hole.
BUN = (0.0, 0.72, 1.15, 0.6)       # the bun's top: centre x, y and radii
HOLE = (0.0, 0.78, 0.36, 0.2)


def _ellipse_pts(cx, cy, rx, ry, n=40, reverse=False):
    pts = [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]
    return pts[::-1] if reverse else pts


def _ring_path(outer, inner):
    o, i = _ellipse_pts(*outer), _ellipse_pts(*inner, reverse=True)
    return ([("M", [o[0]])] + [("L", [p]) for p in o[1:]] + [("Z", [])] +
            [("M", [i[0]])] + [("L", [p]) for p in i[1:]] + [("Z", [])])


def _seeds(c, pts):
    for x, y in pts:
        c.ellipse(x, y, 0.035, 0.018, C("cream"), False)


@prop("platter", "food", "a wide round platter seen a little from above; a big bun sits on its top")
def _platter(c):
    c.ellipse(0, 0.2, 1.55, 0.26, C("paper"))
    c.ellipse(0, 0.24, 1.2, 0.16, C("frost"), False)
    return {"top": (0, 0.2, 1.0), "center": (0, 0.2)}


@prop("bunring", "food", "a big bun seen a little from above, with a hole through its middle; "
      "bunmiddle fills the hole (put both on the same spot)")
def _bunring(c):
    cx, cy, rx, ry = BUN
    c.path(_ring_path((cx, cy - 0.14, rx, ry), HOLE), C("oak"))     # the bun's side, below its top
    c.path(_ring_path((cx, cy, rx, ry), HOLE), C("honey"))
    _seeds(c, [(-0.7, 0.85), (-0.5, 0.5), (0.55, 1.02), (0.78, 0.66), (-0.05, 0.36), (0.35, 0.44), (-0.35, 1.14),
               (0.05, 1.18), (-0.85, 0.62)])
    return {"center": (0, 0.62), "top": (0, 1.32 + H), "hole": (HOLE[0], HOLE[1])}


@prop("bunmiddle", "food", "the middle of the big bun, to rub out: put it on the bunring's spot")
def _bunmiddle(c):
    # Drawn about the ring's own base point, a little bigger than the hole to hide its rim: put on
    # the same anchor, the two are one bun.
    hx, hy, hrx, hry = HOLE
    c.ellipse(hx, hy, hrx + 0.07, hry + 0.06, C("honey"), False)
    _seeds(c, [(-0.12, 0.82), (0.14, 0.74)])
    return {"center": (hx, hy)}


@prop("doughnutbig", "food", "pink icing and sprinkles for the big bun's ring, the bun become a doughnut")
def _doughnutbig(c):
    cx, cy, rx, ry = BUN
    c.path(_ring_path((cx, cy + 0.02, rx - 0.08, ry - 0.07), (HOLE[0], HOLE[1], HOLE[2] + 0.06, HOLE[3] + 0.05)),
           C("pink"))
    for k, col in enumerate(("berry", "sky", "sun", "leaf", "lavender", "paper")):
        for j in range(3):
            a = math.radians(k * 60 + j * 120 + 15)
            r = 0.55 + 0.12 * ((k + j) % 2)
            x, y = cx + r * rx * math.cos(a) * 1.05, cy + r * ry * math.sin(a) * 1.1
            c.line([(x - 0.04, y - 0.015), (x + 0.04, y + 0.015)], C(col), 0.035)
    return {"center": (0, 0.72), "top": (0, 1.32 + H)}


# ---------------------------------------------------------------- weathervanes and the wind
# Each vane is drawn pointing left, into a wind that blows to the right, centred on its post so
# that mirroring it (flip, or a win's scale track) swings it round the post.
def _vane_rooster(c):
    col = C("ink.soft")
    c.path([("M", [(-0.45, 0.05)]), ("Q", [(-0.5, 0.3), (-0.32, 0.38)]), ("L", [(-0.26, 0.5)]), ("L", [(-0.2, 0.36)]),
            ("Q", [(0.05, 0.3), (0.12, 0.12)]), ("Q", [(0.3, 0.5), (0.5, 0.45)]), ("Q", [(0.45, 0.1), (0.2, -0.05)]),
            ("L", [(-0.3, -0.05)]), ("Z", [])], col)
    c.poly([(-0.47, 0.26), (-0.58, 0.22), (-0.47, 0.18)], C("sun"))
    c.circle(-0.38, 0.28, 0.025, C("paper"), False)


def _vane_arrow(c):
    col = C("ink.soft")
    c.line([(-0.4, 0.15), (0.38, 0.15)], C("ink"), 0.06 + 0.132)
    c.line([(-0.4, 0.15), (0.38, 0.15)], col, 0.06)
    c.poly([(-0.58, 0.15), (-0.36, 0.3), (-0.36, 0.0)], col)
    c.poly([(0.2, 0.15), (0.5, 0.38), (0.58, 0.38), (0.36, 0.15), (0.58, -0.08), (0.5, -0.08)], C("berry"))


def _vane_fish(c):
    col = C("ink.soft")
    c.poly([(0.25, 0.15), (0.55, 0.36), (0.55, -0.06)], col)
    c.ellipse(-0.12, 0.15, 0.42, 0.18, col)
    c.circle(-0.36, 0.19, 0.03, C("paper"), False)


VANES = {"rooster": _vane_rooster, "arrow": _vane_arrow, "fish": _vane_fish}


def _vane(c, figure, post):
    c.rrect(-0.04, 0, 0.04, post, 0.02, C("ink.soft"))
    c.line([(-0.32, post * 0.62), (0.32, post * 0.62)], C("ink.soft"), 0.04)
    for x, y in ((-0.36, post * 0.62), (0.36, post * 0.62)):
        c.circle(x, y, 0.05, C("sun"))
    c.circle(0, post, 0.06, C("sun"))
    with c.at(translate(0, post + 0.08)):
        VANES[figure](c)
    return {"top": (0, post + 0.6 + H), "center": (0, post + 0.2), "figure": (0, post + 0.25)}


@prop("vanerooster", "street", "a rooster weathervane on its post, pointing left into the wind")
def _vanerooster(c):
    return _vane(c, "rooster", 1.3)


@prop("vanearrow", "street", "an arrow weathervane on its post, pointing left into the wind")
def _vanearrow(c):
    return _vane(c, "arrow", 1.1)


@prop("vanefish", "street", "a fish weathervane on its post, pointing left into the wind")
def _vanefish(c):
    return _vane(c, "fish", 1.0)


for _name in VANES:
    def _chip_vane(c, figure=_name):
        # A bigger card rather than a smaller vane: the outline keeps its one weight.
        _chip(c, 0.75)
        with c.at(translate(0.0, 0.6)):
            VANES[figure](c)
        return {"center": (0, 0.75), "top": (0, 1.5 + H)}
    prop("chipvane" + _name, "street", f"a choice chip: the {_name} weathervane on a round card")(_chip_vane)


@prop("chimneysmoke", "sky", "chimney smoke blown to the right; its base is the chimney's top")
def _smoke(c):
    for k, (x, y, r) in enumerate(((0.05, 0.15, 0.14), (0.35, 0.32, 0.18), (0.75, 0.45, 0.22), (1.25, 0.55, 0.25))):
        c.circle(x, y, r, C("mist"), opacity=0.9)
    return {"top": (1.25, 0.8 + H), "center": (0.6, 0.4)}


@prop("washingline", "home", "a washing line between two posts, its washing blown to the right")
def _washingline(c):
    for x in (-1.2, 1.2):
        c.rrect(x - 0.05, 0, x + 0.05, 1.5, 0.02, C("wood"))
    c.curve([("M", [(-1.2, 1.4)]), ("Q", [(0, 1.28), (1.2, 1.4)])], C("ink.soft"), 0.03)
    # Each piece hangs from the line and streams to the right, the way the wind blows.
    for x, col, w, h in ((-0.75, "sky", 0.42, 0.45), (-0.1, "berry", 0.36, 0.55), (0.55, "sun", 0.3, 0.36)):
        top = 1.33
        c.path([("M", [(x, top)]), ("L", [(x + w * 0.5, top)]), ("Q", [(x + w * 1.1, top - h * 0.4), (x + w * 1.4, top - h * 0.7)]),
                ("L", [(x + w * 0.9, top - h)]), ("Q", [(x + w * 0.5, top - h * 0.7), (x, top - h * 0.85)]), ("Z", [])], C(col))
    return {"top": (0, 1.5 + H), "center": (0, 0.9)}


# ---------------------------------------------------------------- the juggler's balls
@prop("jugglingball", "toy", "a red juggling ball, as big as a clown's nose; hang it by its centre "
      "(on a face, at the eyes with dy -0.13)")
def _jugglingball(c):
    c.circle(0, 0.14, 0.14, C("berry"))
    c.circle(-0.04, 0.18, 0.04, C("coral.light"), False)
    return {"center": (0, 0.14), "top": (0, 0.28 + H)}


@prop("banner", "street", "a plain cloth banner 6.6 wide and 2.2 high strung across a street; hang it by its centre "
      "(a search level's slots can sit on it)")
def _banner(c):
    for s in (-1, 1):
        c.line([(s * 3.3, 1.1), (s * 3.7, 1.5)], C("ink.soft"), 0.04)
    c.rrect(-3.3, 0, 3.3, 2.2, 0.1, C("paper"))
    for y in (0.08, 2.12):
        for k in range(11):
            c.circle(-3.0 + k * 0.6, y, 0.06, C("berry"), False)
    return {"center": (0, 1.1), "top": (0, 2.2 + H)}


# ---------------------------------------------------------------- the beach's litter and its jellyfish
# The bag and the jellyfish are drawn alike on purpose, pale domes in the shallows: the bag has
# handles, the jellyfish has eyes.
@prop("plasticbag", "beach", "a pale plastic bag adrift, its two handles up")
def _plasticbag(c):
    for s in (-1, 1):
        c.curve([("M", [(s * 0.12, 0.5)]), ("Q", [(s * 0.22, 0.78), (s * 0.3, 0.5)])], C("ink"), 0.05 + 0.132)
        c.curve([("M", [(s * 0.12, 0.5)]), ("Q", [(s * 0.22, 0.78), (s * 0.3, 0.5)])], C("frost"), 0.05)
    c.path([("M", [(-0.36, 0.5)]), ("L", [(0.36, 0.5)]), ("Q", [(0.42, 0.2), (0.3, 0.02)]), ("L", [(-0.3, 0.02)]),
            ("Q", [(-0.42, 0.2), (-0.36, 0.5)]), ("Z", [])], C("frost"))
    c.line([(-0.15, 0.42), (-0.1, 0.12)], C("stone.light"), 0.03)
    c.line([(0.12, 0.4), (0.18, 0.14)], C("stone.light"), 0.03)
    return {"center": (0, 0.3), "top": (0, 0.75 + H)}


@prop("jellyfish", "beach", "a pale jellyfish in the shallows with two dot eyes")
def _jellyfish(c):
    for k, x in enumerate((-0.22, -0.08, 0.06, 0.2)):
        pts = [(x + 0.04 * math.sin(t * 1.3 + k), 0.22 - t * 0.06) for t in range(5)]
        c.line(pts, C("ink"), 0.04 + 0.132)
        c.line(pts, C("lavender.light"), 0.04)
    c.path([("M", [(-0.36, 0.22)]), ("Q", [(-0.38, 0.62), (0, 0.62)]), ("Q", [(0.38, 0.62), (0.36, 0.22)]),
            ("Q", [(0, 0.16), (-0.36, 0.22)]), ("Z", [])], C("lavender.light"))
    for s in (-1, 1):
        _eye(c, s * 0.11, 0.38, 0.035)
    c.curve([("M", [(-0.05, 0.29)]), ("Q", [(0, 0.25), (0.05, 0.29)])], C("ink"), 0.025)
    return {"center": (0, 0.35), "top": (0, 0.62 + H)}


# ---------------------------------------------------------------- balls, and one that is not
R_BALL = 0.55


@prop("beachballbig", "toy", "a big striped beach ball, 1.1 across")
def _beachballbig(c):
    cx, cy, r = 0, R_BALL, R_BALL
    c.circle(cx, cy, r, C("paper"))
    for k, col in enumerate(("berry", "sun", "sky")):
        a = math.radians(90 + k * 120)
        pts = [(cx, cy)] + [(cx + r * 0.97 * math.cos(a + math.radians(d)), cy + r * 0.97 * math.sin(a + math.radians(d)))
                            for d in range(-30, 31, 10)]
        c.poly(pts, C(col), False)
    c.circle(cx, cy, 0.08, C("paper"))
    c.circle(cx, cy, r, None)
    return {"center": (cx, cy), "top": (0, 2 * r + H)}


@prop("footballbig", "toy", "a big black-and-white football, 1.1 across")
def _footballbig(c):
    cx, cy, r = 0, R_BALL, R_BALL
    c.circle(cx, cy, r, C("paper"))
    pent = [(cx + math.sin(math.radians(k * 72)) * 0.17, cy + math.cos(math.radians(k * 72)) * 0.17) for k in range(5)]
    c.poly(pent, C("ink"), False)
    for k in range(5):
        a = math.radians(k * 72)
        x, y = math.sin(a), math.cos(a)
        c.line([(cx + x * 0.17, cy + y * 0.17), (cx + x * 0.36, cy + y * 0.36)], C("ink"), 0.04)
        b = math.radians(k * 72 + 36)
        c.circle(cx + math.sin(b) * 0.47, cy + math.cos(b) * 0.47, 0.09, C("ink"), False)
    c.circle(cx, cy, r, None)
    return {"center": (cx, cy), "top": (0, 2 * r + H)}


@prop("woolball", "toy", "a big ball of wool, 1.1 across, two tiny pink feet showing under it")
def _woolball(c):
    cx, cy, r = 0, R_BALL + 0.08, R_BALL
    c.circle(cx, cy, r, C("lavender"))
    for k in range(5):
        a = math.radians(20 + k * 34)
        c.curve([("M", [(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))]),
                 ("Q", [(cx, cy + 0.1 * (k - 2)), (cx - r * 0.9 * math.cos(a), cy - r * 0.9 * math.sin(a))])],
                C("lilac"), 0.035)
    c.circle(cx, cy, r, None)
    c.curve([("M", [(cx + r * 0.7, cy - r * 0.7)]), ("Q", [(0.7, 0.1), (0.85, 0.02)])], C("lavender"), 0.04)
    # Two tiny feet peep out from under the wool: the one sign that it is no ball.
    for s in (-1, 1):
        c.ellipse(s * 0.13, 0.05, 0.075, 0.05, C("pink"))
    return {"center": (cx, cy), "top": (0, cy + r + H)}


@prop("hedgehogcurled", "nature", "a hedgehog curled up into a spiny ball, its nose tucked in")
def _hedgehogcurled(c):
    cx, cy, r = 0, 0.4, 0.36
    pts = []
    for k in range(28):
        a = 2 * math.pi * k / 28
        rr = r + (0.1 if k % 2 == 0 else 0.0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, C("chestnut"))
    c.circle(cx + 0.05, cy - 0.08, 0.2, C("sand"))
    c.circle(cx + 0.2, cy - 0.1, 0.045, C("ink"), False)
    _eye(c, cx + 0.06, cy - 0.02, 0.03)
    for s in (-1, 1):
        c.ellipse(s * 0.14, 0.05, 0.07, 0.045, C("pink"))
    return {"center": (cx, cy), "top": (0, cy + r + 0.1 + H)}


@prop("airinside", "toy", "what a glass sees inside a ball: only air, a few faint swirls")
def _airinside(c):
    cx, cy = 0, R_BALL
    for k, (r, a0) in enumerate(((0.32, 20), (0.2, 160), (0.1, 260))):
        pts = [(cx + r * math.cos(math.radians(a0 + d)), cy + r * math.sin(math.radians(a0 + d))) for d in range(0, 240, 20)]
        c.line(pts, C("sky.light"), 0.04)
    return {"center": (cx, cy)}


# ---------------------------------------------------------------- the hiker's compass, pulled off north
@prop("compasspulled", "home", "the kit's compass with its needle dragged round to the lower left, "
      "towards a magnet; the same size and anchors as the compass")
def _compasspulled(c):
    c.rrect(-0.08, 0.78, 0.08, 0.9, 0.04, C("sun.dark"))
    c.circle(0, 0.42, 0.42, C("sun.dark"))
    c.circle(0, 0.42, 0.34, C("paper"))
    for k in range(4):
        a = math.radians(k * 90)
        c.line([(math.sin(a) * 0.26, 0.42 + math.cos(a) * 0.26), (math.sin(a) * 0.32, 0.42 + math.cos(a) * 0.32)],
               C("ink"), 0.035)
    with c.at(translate(0, 0.42), rotate(145)):
        c.poly([(0, 0.28), (0.08, 0), (-0.08, 0)], C("berry"))
        c.poly([(0, -0.28), (0.08, 0), (-0.08, 0)], C("stone"))
    c.circle(0, 0.42, 0.035, C("ink"), False)
    return {"center": (0, 0.42), "north": (0, 0.7), "top": (0, 0.9 + H)}


@prop("trailloop", "nature", "a worn footpath that goes round in a wide loop, seen from the side, "
      "with footprints along it")
def _trailloop(c):
    c.ellipse(0, 0.55, 3.4, 0.55, C("sand"), False)
    c.ellipse(0, 0.55, 2.9, 0.3, C("leaf"), False)
    for k in range(18):
        a = 2 * math.pi * k / 18
        x, y = 3.15 * math.cos(a), 0.55 + 0.42 * math.sin(a)
        c.ellipse(x, y, 0.07, 0.035, C("wood.light"), False)
    return {"center": (0, 0.55), "top": (0, 1.1, 3.0), "front": (0, 0.12, 2.5)}


@prop("mud", "nature", "a flat puddle of mud on the ground")
def _mud(c):
    c.path([("M", [(-1.1, 0.12)]), ("Q", [(-1.2, 0.3), (-0.6, 0.32)]), ("Q", [(0.0, 0.38), (0.6, 0.3)]),
            ("Q", [(1.2, 0.28), (1.05, 0.1)]), ("Q", [(0.6, -0.04), (0.0, 0.02)]), ("Q", [(-0.8, -0.04), (-1.1, 0.12)]),
            ("Z", [])], C("chestnut"))
    c.ellipse(-0.3, 0.2, 0.3, 0.05, C("cocoa"), False)
    return {"top": (0, 0.2, 0.8), "center": (0, 0.16)}


# ---------------------------------------------------------------- what the torch finds outside the tent
def _kit_body(c, name, pose, x, y):
    """A kit character's body drawn into a prop's picture, as the kit draws it standing at
    (x, y); returns where its head is. The face is the prop's own (the kit's faces are drawn at
    another scale than a prop's outline)."""
    from kit import library as lib
    with c.at(translate(x, y)):
        for p in lib.posed(name, pose).parts:
            with c.at(p.matrix):
                p.part.draw(c, p.bend)
    (hx, hy), _ = lib.face_place(name, pose)
    return x + hx, y + hy


@prop("torchlitcow", "nature", "the pool of a torch's light on the grass at night, a cow chewing in it; "
      "a wiping torch paints it in")
def _torchlitcow(c):
    c.ellipse(0, 1.0, 2.7, 1.9, C("cream"), False)
    c.path([("M", [(-2.6, 0.5)]), ("Q", [(0, 0.2), (2.6, 0.5)]), ("Q", [(2.2, -0.6), (0, -0.88)]),
            ("Q", [(-2.2, -0.6), (-2.6, 0.5)]), ("Z", [])], C("olive"), False)
    for x in (-1.8, -1.1, 1.3, 2.0):
        c.curve([("M", [(x - 0.08, -0.3)]), ("Q", [(x - 0.04, -0.15), (x, -0.05)])], C("leaf.dark"), 0.04)
    hx, hy = _kit_body(c, "cow", "stand", 0.1, -0.3)
    for s in (-1, 1):
        c.curve([("M", [(hx + s * 0.14 - 0.06, hy + 0.08)]), ("Q", [(hx + s * 0.14, hy + 0.14), (hx + s * 0.14 + 0.06, hy + 0.08)])],
                C("ink"), 0.035)
    c.ellipse(hx, hy - 0.13, 0.17, 0.1, C("pink"))
    for s in (-1, 1):
        c.circle(hx + s * 0.06, hy - 0.13, 0.025, C("rose"), False)
    # A tuft of grass in its mouth: it was only chewing.
    from kit import library as lib
    mx, my = lib.posed("cow", "stand").anchors["mouth"]
    mx, my = mx + 0.1, my - 0.3
    for dy in (-0.1, 0.05, 0.18):
        c.line([(mx, my), (mx + 0.3, my + dy)], C("leaf.dark"), 0.05)
    return {"center": (0, 1.0), "top": (0, 2.9 + H)}


# ---------------------------------------------------------------- the eclipse at noon
@prop("clocknoon", "home", "a wall clock showing twelve, both hands straight up; hang it by its centre")
def _clocknoon(c):
    c.circle(0, 0.45, 0.42, C("paper"))
    for i in range(12):
        a = math.radians(i * 30)
        c.circle(math.sin(a) * 0.32, 0.45 + math.cos(a) * 0.32, 0.03 if i % 3 == 0 else 0.02, C("ink"), False)
    c.line([(0, 0.45), (0, 0.74)], width=0.04)
    c.line([(0, 0.45), (0, 0.66)], width=0.07)
    c.circle(0, 0.45, 0.04, C("berry"), False)
    return {"center": (0, 0.45)}


@prop("veil", "sky", "a flat dark veil 1.2 wide and 2.8 high, see-through: scaled by 10 it dims a whole "
      "scene, as when the sun is hidden")
def _veil(c):
    c.rrect(-0.6, 0, 0.6, 2.8, 0.0, C("backdrop.ink.3"), False, opacity=0.62)
    return {"center": (0, 1.4)}


@prop("corona", "sky", "the bright rim of a hidden sun, to sit behind the moon that covers it; "
      "hang it by its centre")
def _corona(c):
    for k in range(16):
        a = math.radians(k * 22.5)
        c.line([(1.0 * math.cos(a), 1.2 + 1.0 * math.sin(a)), (1.12 * math.cos(a), 1.2 + 1.12 * math.sin(a))],
               C("sun.light"), 0.07)
    c.circle(0, 1.2, 1.02, C("sun.light"), False, opacity=0.85)
    c.circle(0, 1.2, 0.98, C("sun"), False)
    return {"center": (0, 1.2)}


@prop("eclipsemoon", "sky", "the moon as a dark disc 1.9 across, right in front of the sun; hang it by its centre")
def _eclipsemoon(c):
    c.circle(0, 0.95, 0.95, C("ink.soft"))
    for x, y, r in ((-0.35, 1.25, 0.16), (0.3, 0.7, 0.12), (0.2, 1.35, 0.08)):
        c.circle(x, y, r, C("grey.dark"), False)
    return {"center": (0, 0.95), "top": (0, 1.9 + H)}


# ---------------------------------------------------------------- the dog tangled round the tree
def _paw(c, x, y, s=1.0, colour="wood.dark"):
    c.ellipse(x, y, 0.07 * s, 0.05 * s, C(colour), False)
    for dx, dy in ((-0.07, 0.07), (0.0, 0.1), (0.07, 0.07)):
        c.circle(x + dx * s, y + dy * s, 0.025 * s, C(colour), False)


@prop("pawring", "nature", "paw prints in a ring round a tree's foot, 3.4 wide, with arrows that say the dog "
      "went round clockwise (seen from the front: left to right behind the trunk, right to left in front)")
def _pawring(c):
    rx, ry, cy = 1.7, 0.42, 0.45
    for k in range(16):
        a = 2 * math.pi * k / 16
        _paw(c, rx * math.cos(a), cy + ry * math.sin(a), 1.6)
    # Arrowheads along the ring, pointing the way the dog went (clockwise: angle decreasing).
    for a0 in (math.radians(-90), math.radians(0), math.radians(180), math.radians(55), math.radians(125)):
        x, y = rx * math.cos(a0), cy + ry * math.sin(a0)
        tx, ty = math.sin(a0) * rx, -math.cos(a0) * ry          # the tangent, angle decreasing
        n = math.hypot(tx, ty)
        tx, ty = tx / n, ty / n
        nx, ny = -ty, tx
        tip = (x + tx * 0.45, y + ty * 0.45)
        c.poly([tip, (x - tx * 0.05 + nx * 0.22, y - ty * 0.05 + ny * 0.22),
                (x - tx * 0.05 - nx * 0.22, y - ty * 0.05 - ny * 0.22)], C("berry"))
    return {"center": (0, cy), "top": (0, cy + ry + H)}


@prop("leashwrap", "nature", "a red leash wound round a tree trunk three times, its end hanging to the "
      "right; put its base at the tree's base")
def _leashwrap(c):
    for y in (0.35, 0.7, 1.05):
        c.curve([("M", [(-0.34, y + 0.12)]), ("Q", [(0, y - 0.08), (0.34, y - 0.04)])], C("ink"), 0.09 + 0.132)
        c.curve([("M", [(-0.34, y + 0.12)]), ("Q", [(0, y - 0.08), (0.34, y - 0.04)])], C("berry"), 0.09)
    c.curve([("M", [(0.34, 0.31)]), ("Q", [(0.6, 0.2), (0.75, 0.55)])], C("ink"), 0.07 + 0.132)
    c.curve([("M", [(0.34, 0.31)]), ("Q", [(0.6, 0.2), (0.75, 0.55)])], C("berry"), 0.07)
    return {"end": (0.75, 0.55), "center": (0, 0.7), "top": (0, 1.2 + H)}


@prop("leashloose", "nature", "a red leash lying loose on the ground")
def _leashloose(c):
    pts = [(-0.8 + 0.1 * k, 0.06 + 0.05 * math.sin(k * 0.9)) for k in range(17)]
    c.line(pts, C("ink"), 0.07 + 0.132)
    c.line(pts, C("berry"), 0.07)
    c.rrect(0.75, 0.0, 0.95, 0.14, 0.04, C("ink.soft"))
    return {"center": (0, 0.07), "top": (0, 0.2 + H)}


# ---------------------------------------------------------------- the little planet and its sun
ORBITS = (1.55, 2.45, 3.35)


@prop("orbits", "sky", "three dotted orbits round one middle, 1.55, 2.45 and 3.35 in radius; the sun "
      "hangs at its centre")
def _orbits(c):
    cy = ORBITS[-1] + 0.1
    for r in ORBITS:
        n = int(2 * math.pi * r / 0.32)
        for k in range(n):
            a = 2 * math.pi * k / n
            c.circle(r * math.cos(a), cy + r * math.sin(a), 0.04, C("lavender.light"), False, opacity=0.8)
    out = {"center": (0, cy)}
    for i, r in enumerate(ORBITS):
        for name, deg in (("a", 40), ("b", 200), ("c", 300)):
            a = math.radians(deg)
            out[f"ring{i + 1}.{name}"] = (r * math.cos(a), cy + r * math.sin(a))
    return out


def _sun_face(c, smile):
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(0.62 * math.cos(a), 0.8 + 0.62 * math.sin(a)), (0.8 * math.cos(a), 0.8 + 0.8 * math.sin(a))],
               C("sun.dark"), 0.1)
    c.circle(0, 0.8, 0.55, C("sun"))
    for s in (-1, 1):
        if smile:
            c.curve([("M", [(s * 0.2 - 0.07, 0.9)]), ("Q", [(s * 0.2, 0.98), (s * 0.2 + 0.07, 0.9)])], C("ink"), 0.04)
        else:
            c.circle(s * 0.2, 0.9, 0.045, C("ink"), False)
    if smile:
        c.path([("M", [(-0.2, 0.68)]), ("Q", [(0, 0.5), (0.2, 0.68)]), ("Z", [])], C("berry"))
    else:
        c.curve([("M", [(-0.14, 0.65)]), ("Q", [(0, 0.6), (0.14, 0.65)])], C("ink"), 0.04)
    return {"center": (0, 0.8), "top": (0, 1.6 + H)}


@prop("sunface", "sky", "the sun with a face, waiting; hang it by its centre")
def _sunface(c):
    return _sun_face(c, False)


@prop("sunsmile", "sky", "the sun with a face, smiling; the same size as sunface")
def _sunsmile(c):
    return _sun_face(c, True)


def _planet(c, r, body, band, face=None):
    c.circle(0, r, r, C(body))
    c.path([("M", [(-r * 0.92, r * 0.85)]), ("Q", [(0, r * 1.1), (r * 0.92, r * 0.85)]), ("L", [(r * 0.85, r * 1.15)]),
            ("Q", [(0, r * 1.4), (-r * 0.85, r * 1.15)]), ("Z", [])], C(band), False)
    c.circle(0, r, r, None)
    if face:
        for s in (-1, 1):
            c.circle(s * r * 0.35, r * 1.05, r * 0.1, C("ink"), False)
        if face == "sad":
            c.curve([("M", [(-r * 0.25, r * 0.6)]), ("Q", [(0, r * 0.75), (r * 0.25, r * 0.6)])], C("ink"), 0.035)
        else:
            c.curve([("M", [(-r * 0.28, r * 0.72)]), ("Q", [(0, r * 0.45), (r * 0.28, r * 0.72)])], C("ink"), 0.035)
    return {"center": (0, r), "top": (0, 2 * r + H)}


@prop("planetblue", "sky", "a small blue planet; hang it by its centre")
def _planetblue(c):
    return _planet(c, 0.26, "sky", "blue")


@prop("planetgreen", "sky", "a green planet; hang it by its centre")
def _planetgreen(c):
    return _planet(c, 0.32, "leaf", "leaf.dark")


@prop("planetred", "sky", "a red planet; hang it by its centre")
def _planetred(c):
    return _planet(c, 0.36, "coral.light", "berry")


@prop("planetlost", "sky", "a little lilac planet with a sad face, lost; hang it by its centre")
def _planetlost(c):
    return _planet(c, 0.3, "lilac", "lavender", "sad")


@prop("planethome", "sky", "the little lilac planet smiling, at home on its orbit; the same size as planetlost")
def _planethome(c):
    return _planet(c, 0.3, "lilac", "lavender", "happy")


# ---------------------------------------------------------------- icebergs, above and below the surface
def _ice(c, pts, shade=True):
    c.poly(pts, C("frost"))
    if shade:
        xs = [p[0] for p in pts]
        mid = (min(xs) + max(xs)) / 2
        c.poly([p for p in pts if p[0] >= mid] + [(mid, min(p[1] for p in pts))], C("sky.light"), False)


@prop("icetipbig", "beach", "the tallest tip of ice above the water, 2.4 high; its base is the waterline")
def _icetipbig(c):
    _ice(c, [(-0.9, 0), (-0.7, 1.2), (-0.3, 2.4), (0.1, 1.9), (0.5, 2.1), (0.9, 0.9), (1.0, 0)])
    return {"top": (-0.1, 2.1 + H, 0.3), "waterline": (0, 0, 0.9)}


@prop("icetipmid", "beach", "a middling tip of ice above the water, 1.3 high; its base is the waterline")
def _icetipmid(c):
    _ice(c, [(-0.7, 0), (-0.4, 1.0), (0.0, 1.3), (0.4, 0.8), (0.7, 0)])
    return {"top": (0, 1.3 + H), "waterline": (0, 0, 0.6)}


@prop("icetipsmall", "beach", "the smallest tip of ice above the water, 0.6 high; its base is the waterline")
def _icetipsmall(c):
    _ice(c, [(-0.35, 0), (-0.15, 0.5), (0.1, 0.6), (0.35, 0)])
    return {"top": (0, 0.6 + H), "waterline": (0, 0, 0.3)}


@prop("iceslab", "beach", "the thin slab of ice under a floating tip, 1.9 wide; hang it by its top")
def _iceslab(c):
    _ice(c, [(-0.95, 0.35), (0.95, 0.35), (0.8, 0.1), (-0.7, 0.0)], shade=False)
    return {"top": (0, 0.35), "grip": (0, 0.35), "center": (0, 0.18)}


@prop("icemountain", "beach", "a mountain of ice under the water, 3 wide and 5.6 deep, under the smallest tip; "
      "hang it by its top")
def _icemountain(c):
    _ice(c, [(-0.4, 5.6), (0.4, 5.6), (0.9, 4.6), (1.2, 3.2), (1.5, 1.6), (1.45, 0.3), (0.6, 0.0), (-0.8, 0.1),
             (-1.5, 0.6), (-1.4, 2.2), (-1.1, 3.8), (-0.8, 4.8)])
    return {"top": (0, 5.6), "grip": (0, 5.6), "center": (0, 2.8)}


@prop("murk", "beach", "a column of dark, cold water 3.2 wide and 6 deep under a floating tip: what the eye "
      "cannot see through; hang it by its top")
def _murk(c):
    c.rrect(-1.6, 0, 1.6, 6.0, 0.5, C("water.deep"), False)
    for x, y, r in ((-0.8, 4.8, 0.08), (0.6, 3.6, 0.1), (-0.3, 2.2, 0.07), (0.9, 1.2, 0.08), (-1.0, 0.8, 0.06)):
        c.circle(x, y, r, None, True, stroke=C("sky.light"), width=0.04)
    return {"top": (0, 6.0), "grip": (0, 6.0), "center": (0, 3.0)}
