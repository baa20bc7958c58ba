"""Props for a run of main-sequence levels: a balloon big enough to ride, a cardboard rocket and
its countdown, a family camera's flash, a bathroom's mud and a dog's own spots, the pipes behind
a kitchen wall, a card to colour in, a penguin colony's snow, a drooping plant and its patch of sun.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

import math

from kit import backgrounds as bgs
from kit.animals import Beast, quadruped
from kit.cast import CAST
from kit.draw import OUTLINE, rotate, scale, translate
from kit.palette import C
from kit.props import H, prop


def _rope(c, pts, colour="khaki", w=0.035):
    c.line(pts, C("ink"), w + 0.132)
    c.line(pts, C(colour), w)


class _Enlarged:
    """A canvas drawn k times larger whose outlines keep the one weight on screen: a piece drawn
    at one size and shown at another (the same card big and small, a plant potted larger)."""

    SHAPES = ("path", "poly", "ellipse", "circle", "rrect")

    def __init__(self, c, k):
        self.c, self.k = c, k

    def __getattr__(self, name):
        f = getattr(self.c, name)
        if name not in self.SHAPES:
            return f

        def shape(*args, **kw):
            kw.setdefault("width", OUTLINE / self.k)
            return f(*args, **kw)
        return shape


def _enlarged(c, k, draw):
    with c.at(scale(k)):
        return {name: tuple(v * k for v in p) for name, p in draw(_Enlarged(c, k)).items()}


def _sack(c, x, w, h, tilt=0.0):
    """A tied sandbag standing on the ground at x: a round-bottomed sack, its neck tied."""
    top = h * 0.82
    c.path([("M", [(x - w * 0.22, top)]), ("C", [(x - w * 0.6, top * 0.8), (x - w * 0.55, 0), (x - w * 0.2, 0)]),
            ("L", [(x + w * 0.2, 0)]), ("C", [(x + w * 0.55, 0), (x + w * 0.6, top * 0.8), (x + w * 0.22, top)]),
            ("Z", [])], C("khaki"))
    c.path([("M", [(x - w * 0.14, top)]), ("L", [(x - w * 0.2 + tilt, h)]), ("L", [(x + w * 0.2 + tilt, h)]),
            ("L", [(x + w * 0.14, top)]), ("Z", [])], C("khaki"))
    c.line([(x - w * 0.2, top + 0.02), (x + w * 0.2, top + 0.02)], C("wood.dark"), 0.05)
    c.curve([("M", [(x - w * 0.3, top * 0.45)]), ("Q", [(x, top * 0.38), (x + w * 0.3, top * 0.45)])],
            C("wood"), 0.03)
    c.rrect(x - w * 0.18, top * 0.25, x + w * 0.18, top * 0.6, 0.04, C("sand"), False)


# ---------------------------------------------------------------- the balloon ride
@prop("bigballoon", "sky", "a hot-air balloon whose basket holds a child and a dog; base on the ground")
def _bigballoon(c):
    bw, bh = 1.25, 0.9   # the basket's half-width and height
    throat = 2.6
    for s in (-1, 1):
        _rope(c, [(s * 1.18, bh), (s * 0.72, throat + 0.05)], "khaki", 0.03)
    # The envelope: one berry shape, sun stripes, its throat a wooden ring.
    env = [("M", [(-0.7, throat)]), ("C", [(-2.6, 3.6), (-2.4, 6.6), (0, 6.6)]), ("C", [(2.4, 6.6), (2.6, 3.6), (0.7, throat)]),
           ("Z", [])]
    c.path(env, C("berry"))
    c.path([("M", [(-0.35, throat)]), ("C", [(-1.3, 3.6), (-1.05, 6.6), (0, 6.6)]),
            ("C", [(1.05, 6.6), (1.3, 3.6), (0.35, throat)]), ("Z", [])], C("sun"), False)
    c.path([("M", [(-0.1, throat)]), ("C", [(-0.4, 3.6), (-0.3, 6.6), (0, 6.6)]),
            ("C", [(0.3, 6.6), (0.4, 3.6), (0.1, throat)]), ("Z", [])], C("paper"), False)
    c.curve([("M", [(-1.88, 4.45)]), ("Q", [(0, 4.15), (1.88, 4.45)])], C("berry.dark"), 0.05)
    c.path(env, None)
    c.rrect(-0.75, throat - 0.1, 0.75, throat + 0.08, 0.05, C("wood.dark"))
    # The wicker basket, its rim a darker band.
    c.rrect(-bw, 0, bw, bh, 0.1, C("wood.light"))
    for y in (0.25, 0.5):
        c.line([(-bw + 0.05, y), (bw - 0.05, y)], C("wood"), 0.035)
    for x in (-0.75, -0.25, 0.25, 0.75):
        c.line([(x, 0.05), (x, bh - 0.1)], C("oak"), 0.03)
    c.rrect(-bw - 0.05, bh - 0.14, bw + 0.05, bh + 0.02, 0.05, C("wood.dark"))
    return {"inside": (0, 0.1, 1.0), "rim.left": (-bw, bh - 0.06), "rim.right": (bw, bh - 0.06),
            "basket": (0, bh / 2), "center": (0, 4.3), "top": (0, 6.6 + H)}


@prop("sandbags", "sky", "two heavy sandbags side by side on the ground, roped up to a balloon's rim on their left")
def _sandbags(c):
    _rope(c, [(-0.3, 0.78), (-1.05, 0.8)], "khaki", 0.035)
    _rope(c, [(0.58, 0.86), (-1.05, 0.8)], "khaki", 0.035)
    _sack(c, -0.3, 0.95, 0.92, -0.04)
    _sack(c, 0.58, 0.95, 0.98, 0.04)
    return {"grip": (-1.05, 0.8), "center": (0.1, 0.45), "top": (0.1, 0.9 + H)}


# ---------------------------------------------------------------- the cardboard rocket's countdown
def _stroke(c, cmds, colour, w):
    """A thick marker stroke with the one outline round it."""
    c.curve(cmds, C("ink"), w + 0.132)
    c.curve(cmds, C(colour), w)


def _digit(c, d, cx, cy, s, colour, w):
    """The digits 1, 2 and 3 as marker strokes in a box 2s high centred on (cx, cy)."""
    def p(x, y):
        return (cx + x * s, cy + y * s)
    if d == 3:
        _stroke(c, [("M", [p(-0.55, 0.65)]), ("Q", [p(-0.2, 1.05), p(0.3, 0.9)]), ("Q", [p(0.65, 0.6), p(0.35, 0.2)]),
                    ("Q", [p(0.2, 0.05), p(-0.1, 0.05)])], colour, w)
        _stroke(c, [("M", [p(-0.1, 0.05)]), ("Q", [p(0.7, 0.0), p(0.55, -0.55)]), ("Q", [p(0.35, -1.0), p(-0.1, -0.95)]),
                    ("Q", [p(-0.45, -0.9), p(-0.6, -0.65)])], colour, w)
    elif d == 2:
        _stroke(c, [("M", [p(-0.55, 0.5)]), ("Q", [p(-0.35, 1.0), p(0.1, 0.95)]), ("Q", [p(0.6, 0.85), p(0.5, 0.35)]),
                    ("Q", [p(0.35, -0.2), p(-0.55, -0.9)]), ("L", [p(0.6, -0.9)])], colour, w)
    else:
        _stroke(c, [("M", [p(-0.4, 0.55)]), ("L", [p(0.1, 0.95)]), ("L", [p(0.1, -0.9)])], colour, w)
        _stroke(c, [("M", [p(-0.35, -0.9)]), ("L", [p(0.5, -0.9)])], colour, w)


def _card(c, w, h, fill="paper"):
    c.rrect(-w / 2, 0, w / 2, h, 0.12, C(fill))


for _n in (3, 2, 1):
    def _make(n):
        @prop(f"count{n}", "play", f"a square card with a big {n} on it, for a countdown")
        def _count(c):
            _card(c, 1.3, 1.3)
            _digit(c, n, 0, 0.65, 0.48, "berry", 0.15)
            return {"center": (0, 0.65), "top": (0, 1.3 + H)}
        return _count
    _make(_n)


def _tiny_rocket(c, cx, cy, s):
    c.path([("M", [(cx - 0.18 * s, cy - 0.3 * s)]), ("L", [(cx - 0.18 * s, cy + 0.15 * s)]), ("Q", [(cx, cy + 0.55 * s),
            (cx + 0.18 * s, cy + 0.15 * s)]), ("L", [(cx + 0.18 * s, cy - 0.3 * s)]), ("Z", [])], C("paper"))
    for k in (-1, 1):
        c.poly([(cx + k * 0.18 * s, cy - 0.05 * s), (cx + k * 0.36 * s, cy - 0.35 * s), (cx + k * 0.18 * s, cy - 0.3 * s)],
               C("berry"))
    c.circle(cx, cy + 0.05 * s, 0.08 * s, C("sky.light"))
    c.path([("M", [(cx - 0.12 * s, cy - 0.32 * s)]), ("Q", [(cx, cy - 0.75 * s), (cx + 0.12 * s, cy - 0.32 * s)]),
            ("Z", [])], C("sun"))


@prop("launchcard", "play", "a square card with a red push button and a little rocket: the launch")
def _launchcard(c):
    _card(c, 1.0, 1.0)
    c.ellipse(0, 0.24, 0.34, 0.1, C("berry.dark"))
    c.path([("M", [(-0.34, 0.24)]), ("L", [(-0.34, 0.34)]), ("Q", [(0, 0.5), (0.34, 0.34)]), ("L", [(0.34, 0.24)]),
            ("Q", [(0, 0.1), (-0.34, 0.24)]), ("Z", [])], C("berry"))
    _tiny_rocket(c, 0, 0.68, 0.55)
    return {"center": (0, 0.5), "top": (0, 1.0 + H)}


@prop("boxrocket", "play", "a rocket a child made of a cardboard box, a paper cone and card fins")
def _boxrocket(c):
    return _enlarged(c, 1.3, _boxrocket_drawn)


def _boxrocket_drawn(c):
    # Fins first, behind the box.
    for s in (-1, 1):
        c.poly([(s * 0.5, 0.9), (s * 0.95, 0.1), (s * 0.95, -0.0), (s * 0.5, 0.15)], C("berry"))
    c.rrect(-0.55, 0.1, 0.55, 1.75, 0.05, C("sand"))
    c.line([(-0.5, 1.45), (0.5, 1.45)], C("khaki"), 0.04)
    c.rrect(-0.1, 0.1, 0.1, 1.75, 0.02, C("khaki"), False)
    c.circle(0, 1.1, 0.26, C("sky.light"))
    c.circle(0, 1.1, 0.14, C("sky"), False)
    c.rrect(-0.5, 0.3, -0.2, 0.42, 0.02, C("sun.light"), False)
    c.path([("M", [(-0.62, 1.75)]), ("L", [(0, 2.75)]), ("L", [(0.62, 1.75)]), ("Z", [])], C("sun"))
    c.line([(-0.2, 2.1), (0.05, 2.15)], C("sun.dark"), 0.04)
    # Toilet-roll engines under the box.
    for x in (-0.3, 0.3):
        c.rrect(x - 0.14, 0, x + 0.14, 0.14, 0.03, C("stone.light"))
    return {"center": (0, 1.2), "window": (0, 1.1), "exhaust": (0, 0.0), "top": (0, 2.75 + H / 1.3)}


@prop("puff", "sky", "a grey-white puff of smoke that rests on the ground")
def _puff(c):
    for x, y, r in ((-0.7, 0.3, 0.3), (0.7, 0.3, 0.3), (-0.35, 0.45, 0.4), (0.35, 0.45, 0.4), (0, 0.55, 0.5)):
        c.circle(x, y, r, C("stone.light"))
    for x, y, r in ((-0.35, 0.45, 0.28), (0.35, 0.45, 0.28), (0, 0.55, 0.38)):
        c.circle(x, y + 0.04, r, C("paper"), False)
    return {"center": (0, 0.5), "top": (0, 1.05 + H)}


# ---------------------------------------------------------------- the family photo
@prop("timerlight", "home", "a camera's self-timer light, lit red")
def _timerlight(c):
    c.circle(0, 0.08, 0.08, C("berry"))
    c.circle(-0.025, 0.105, 0.025, C("white"), False)
    return {"center": (0, 0.08)}


@prop("flash", "sky", "the white burst of a camera's flash")
def _flash(c):
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5 + 11)
        r = 1.0 if k % 2 == 0 else 0.45
        pts.append((math.cos(a) * r, 1.0 + math.sin(a) * r))
    c.poly(pts, C("sun.light"), False, opacity=0.85)
    c.circle(0, 1.0, 0.4, C("white"), False)
    return {"center": (0, 1.0)}


def _mini(c, x, hair, shirt, skin="skin", h=1.0, beard=False, ears=False):
    """One smiling figure of the printed photo, its feet at y 0."""
    if ears:
        for s in (-1, 1):
            c.ellipse(x + s * 0.13 * h, 0.42 * h, 0.06 * h, 0.1 * h, C(hair))
        c.rrect(x - 0.22 * h, 0, x + 0.22 * h, 0.25 * h, 0.08 * h, C(shirt))
        c.circle(x, 0.35 * h, 0.15 * h, C(skin))
    else:
        c.rrect(x - 0.17 * h, 0, x + 0.17 * h, 0.5 * h, 0.08 * h, C(shirt))
        c.circle(x, 0.66 * h, 0.17 * h, C(skin))
        c.path([("M", [(x - 0.18 * h, 0.68 * h)]), ("Q", [(x, 0.95 * h), (x + 0.18 * h, 0.68 * h)]), ("Z", [])],
               C(hair), False)
    y = (0.35 if ears else 0.62) * h
    for s in (-1, 1):
        c.circle(x + s * 0.06 * h, y + 0.03 * h, 0.022 * h, C("ink"), False)
    c.curve([("M", [(x - 0.06 * h, y - 0.05 * h)]), ("Q", [(x, y - 0.1 * h), (x + 0.06 * h, y - 0.05 * h)])],
            C("ink"), 0.02)
    if beard:
        c.curve([("M", [(x - 0.07 * h, y - 0.025 * h)]), ("L", [(x + 0.07 * h, y - 0.025 * h)])], C(hair), 0.035)


@prop("familyphoto", "home", "an instant photo just printed: the whole family, dad too, smiling")
def _familyphoto(c):
    c.rrect(-0.85, 0, 0.85, 1.95, 0.05, C("paper"))
    c.rrect(-0.72, 0.45, 0.72, 1.82, 0.02, C("sky.light"), False)
    c.rrect(-0.72, 0.45, 0.72, 0.85, 0.02, C("leaf"), False)
    c.rrect(-0.72, 0.45, 0.72, 1.82, 0.02, None)
    for x, hair, shirt, h in ((-0.48, "cocoa", "teal", 0.9), (-0.14, "wood.dark", "sun", 0.62),
                              (0.16, "honey", "paper", 0.45)):
        _mini_at(c, x, 0.5, hair, shirt, h)
    _mini_at(c, 0.48, 0.5, "wood.dark", "blue", 1.0)   # dad, in the picture at last
    _mini_dog(c, 0.22, 0.47)
    c.circle(0.5, 1.55, 0.1, C("sun"), False)
    c.curve([("M", [(-0.5, 0.2)]), ("L", [(0.2, 0.2)])], C("stone.light"), 0.04)
    return {"center": (0, 1.0), "top": (0, 1.95 + H)}


def _mini_at(c, x, y0, hair, shirt, h, beard=False):
    with c.at(translate(0, y0)):
        _mini(c, x, hair, shirt, h=h, beard=beard)


def _mini_dog(c, x, y0):
    c.ellipse(x, y0 + 0.08, 0.16, 0.08, C("sand"))
    c.circle(x + 0.14, y0 + 0.16, 0.08, C("sand"))
    c.circle(x + 0.16, y0 + 0.17, 0.015, C("ink"), False)



# ---------------------------------------------------------------- the bath: a big white dog, its spots, the mud
# A dog as tall as a child, white all over: its black spots are props of their own (below), so a
# level can tell the spots that belong to the dog from the mud that does not. It joins the cast
# from here rather than from kit/cast.py so that this file holds everything its levels add.
CAST["greatdane"] = quadruped(
    "greatdane", "bear",
    Beast(1.8, 0.74, 0.55, 0.23, 0.42, "paper", "cream", "stone.light", "floppy", "wag", "dog", inner="pink"),
    "a big white dog as tall as a child; its black spots are the prop danespots")


@prop("danespots", "home", "the big white dog's own black spots, drawn where they sit on it; put its grip on the dog's base")
def _danespots(c):
    for x, y, r in ((-0.42, 0.9, 0.14), (0.18, 0.86, 0.13), (0.66, 1.0, 0.11), (-0.98, 0.97, 0.1),
                    (1.12, 1.62, 0.07)):
        c.ellipse(x, y, r * 1.15, r, C("ink"), False)
    return {"grip": (0, 0), "center": (-0.1, 0.8)}


def _splash(c, blobs, drops, seed):
    """A mud splash: overlapping blobs in one outline-less brown, a drip or two, flecks round it."""
    for x, y, rx, ry in blobs:
        c.ellipse(x, y, rx, ry, C("cocoa"), False)
    for x, y, r in drops:
        c.circle(x, y, r, C("cocoa"), False)
    for k, (x, y, rx, ry) in enumerate(blobs[:2]):
        c.ellipse(x - rx * 0.3, y + ry * 0.3, rx * 0.3, ry * 0.22, C("umber"), False)
    c.path([("M", [(blobs[0][0] - 0.05, blobs[0][1] - blobs[0][3] * 0.6)]),
            ("Q", [(blobs[0][0], blobs[0][1] - blobs[0][3] - 0.18 - seed * 0.05), (blobs[0][0] + 0.06, blobs[0][1] - blobs[0][3] * 0.6)]),
            ("Z", [])], C("cocoa"), False)


@prop("mud1", "home", "a wet brown mud splash, a big one; hang it by its centre")
def _mud1(c):
    _splash(c, [(0, 0, 0.32, 0.22), (0.18, 0.1, 0.18, 0.15), (-0.2, 0.09, 0.16, 0.13)],
            [(0.4, 0.24, 0.05), (-0.4, 0.2, 0.045), (0.43, -0.05, 0.04)], 0)
    return {"grip": (0, 0), "center": (0, 0)}


@prop("mud2", "home", "a wet brown mud splash, long; hang it by its centre")
def _mud2(c):
    _splash(c, [(0, 0, 0.36, 0.2), (-0.16, 0.09, 0.2, 0.15), (0.2, -0.02, 0.16, 0.13)],
            [(-0.45, 0.18, 0.05), (0.4, 0.2, 0.045), (0.05, 0.3, 0.04)], 1)
    return {"grip": (0, 0), "center": (0, 0)}


@prop("mud3", "home", "a wet brown mud splash, small and round; hang it by its centre")
def _mud3(c):
    _splash(c, [(0, 0, 0.27, 0.22), (0.13, 0.13, 0.16, 0.13)], [(-0.34, 0.2, 0.045), (0.35, 0.02, 0.04)], 2)
    return {"grip": (0, 0), "center": (0, 0)}


@prop("foam", "home", "a row of soap bubbles along a bathtub's rim")
def _foam(c):
    for k in range(9):
        x = -1.2 + k * 0.3
        r = 0.16 + (k * 37 % 5) * 0.02
        c.circle(x, 0.1 + (k % 2) * 0.06, r, C("paper"))
    for x, y, r in ((-0.7, 0.45, 0.09), (0.4, 0.5, 0.07), (1.0, 0.4, 0.06)):
        c.circle(x, y, r, C("sky.light"))
    return {"top": (0, 0.3 + H)}


@prop("splashdrops", "home", "water drops flying off in every direction, round a point")
def _splashdrops(c):
    for k in range(12):
        a = math.radians(k * 30 + 8)
        r = 1.25 + (k % 3) * 0.25
        x, y = math.cos(a) * r, math.sin(a) * r * 0.8
        c.path([("M", [(x, y + 0.12)]), ("Q", [(x + 0.09, y - 0.02), (x, y - 0.06)]), ("Q", [(x - 0.09, y - 0.02), (x, y + 0.12)]),
                ("Z", [])], C("sky"))
    for k in range(5):
        a = math.radians(k * 72 + 30)
        c.circle(math.cos(a) * 0.9, math.sin(a) * 0.7, 0.12, C("paper"))
    return {"grip": (0, 0), "center": (0, 0)}


# ---------------------------------------------------------------- behind the kitchen wall
@prop("hatch", "furniture", "a square access panel screwed to a wall, 1.9 wide; hang it by its centre")
def _hatch(c):
    c.rrect(-0.95, -0.95, 0.95, 0.95, 0.08, C("stone.light"))
    c.rrect(-0.8, -0.8, 0.8, 0.8, 0.05, C("paper"))
    c.line([(-0.7, 0.62), (0.7, 0.62)], C("frost"), 0.04)
    for x, y in ((-0.82, -0.82), (0.82, -0.82), (-0.82, 0.82), (0.82, 0.82)):
        c.circle(x * 0.97, y * 0.97, 0.06, C("steel"))
        c.line([(x * 0.97 - 0.035, y * 0.97), (x * 0.97 + 0.035, y * 0.97)], C("ink"), 0.02)
    return {"grip": (0, 0), "center": (0, 0), "top": (0, 0.95 + H)}


def _pipe(c, pts, w=0.22):
    c.line(pts, C("ink"), w + 0.132)
    c.line(pts, C("steel"), w)
    c.line([(x - w * 0.25, y + w * 0.2) for x, y in pts], C("stone.light"), w * 0.22)


def _joint(c, x, y, w=0.22):
    c.rrect(x - w * 0.85, y - w * 0.85, x + w * 0.85, y + w * 0.85, 0.05, C("mustard"))
    c.line([(x - w * 0.55, y - w * 0.85), (x - w * 0.55, y + w * 0.85)], C("sun.dark"), 0.03)


@prop("pipedry", "furniture", "a dry copper-jointed pipe behind a wall panel; hang it by its centre")
def _pipedry(c):
    _pipe(c, [(-0.68, 0.55), (0.2, 0.55), (0.2, -0.68)])
    _joint(c, 0.2, 0.55)
    _joint(c, -0.45, 0.55)
    return {"grip": (0, 0), "center": (0, 0)}


def _pipe_tee(c, wet):
    """The pipe with the leaking joint; dry, the drops are still drawn, unseen, so that both
    pictures share one frame and a win can swap one for the other in place."""
    _pipe(c, [(-0.68, 0.1), (0.0, 0.1), (0.0, -0.55)])
    _pipe(c, [(0.0, 0.1), (0.0, 0.68)])
    _joint(c, 0.0, 0.1)
    seen = 1.0 if wet else 0.01
    for x, y, s in ((0.24, -0.1, 1.0), (0.3, -0.36, 0.8), (0.27, -0.56, 0.65)):
        c.path([("M", [(x, y + 0.12 * s)]), ("Q", [(x + 0.08 * s, y - 0.03 * s), (x, y - 0.07 * s)]),
                ("Q", [(x - 0.08 * s, y - 0.03 * s), (x, y + 0.12 * s)]), ("Z", [])], C("sky"), opacity=seen)
    c.ellipse(0.2, -0.64, 0.28, 0.06, C("sky"), False, opacity=0.8 * seen)
    for a in (20, 70, 120):
        r = math.radians(a)
        c.line([(0.14 + math.cos(r) * 0.2, 0.1 + math.sin(r) * 0.2), (0.14 + math.cos(r) * 0.3, 0.1 + math.sin(r) * 0.3)],
               C("sky"), 0.04, opacity=seen)
    if not wet:
        c.rrect(-0.24, -0.16, 0.24, 0.36, 0.06, C("stone"))
        for y in (-0.02, 0.1, 0.22):
            c.line([(-0.22, y - 0.03), (0.22, y + 0.03)], C("grey.dark"), 0.025)
    return {"grip": (0, 0.1), "center": (0, 0.1), "joint": (0, 0.1)}


@prop("pipeleak", "furniture", "a pipe behind a wall panel whose joint drips water; hang it by the joint")
def _pipeleak(c):
    return _pipe_tee(c, True)


@prop("pipefixed", "furniture", "the pipe of pipeleak, its joint taped and dry; the same frame, to swap in")
def _pipefixed(c):
    return _pipe_tee(c, False)


@prop("pipenest", "furniture", "a dry pipe behind a wall panel with a mouse asleep in a nest of straw and paper; hang it by its centre")
def _pipenest(c):
    _pipe(c, [(-0.68, 0.6), (0.68, 0.6)])
    _joint(c, 0.1, 0.6)
    c.path([("M", [(-0.6, -0.55)]), ("Q", [(-0.65, -0.1), (-0.2, -0.15)]), ("Q", [(0.1, -0.0), (0.35, -0.15)]),
            ("Q", [(0.7, -0.15), (0.62, -0.55)]), ("Z", [])], C("honey"))
    for k in range(7):
        x = -0.5 + k * 0.17
        c.line([(x, -0.5), (x + 0.12, -0.2)], C("mustard"), 0.03)
    c.ellipse(0.0, -0.12, 0.3, 0.18, C("stone"))
    c.circle(0.26, -0.04, 0.12, C("stone"))
    c.circle(0.24, 0.07, 0.06, C("pink"))
    c.curve([("M", [(0.3, -0.06)]), ("Q", [(0.34, -0.02), (0.38, -0.06)])], C("ink"), 0.02)
    c.curve([("M", [(-0.28, -0.18)]), ("Q", [(-0.5, -0.1), (-0.42, 0.05)])], C("pink"), 0.03)
    c.rrect(-0.45, -0.5, -0.15, -0.3, 0.02, C("paper"), False)
    return {"grip": (0, 0), "center": (0, 0)}


@prop("dampstain", "furniture", "a damp patch on a wall where water has run down from above; its top is where it starts")
def _dampstain(c):
    c.path([("M", [(-0.35, 0)]), ("Q", [(-0.45, -0.6), (-0.25, -1.2)]), ("Q", [(-0.3, -1.9), (-0.1, -2.3)]),
            ("Q", [(0.05, -2.45), (0.15, -2.2)]), ("Q", [(0.35, -1.6), (0.25, -1.0)]), ("Q", [(0.5, -0.5), (0.35, 0)]),
            ("Z", [])], C("sky.grey"), False, opacity=0.55)
    c.path([("M", [(-0.15, -0.1)]), ("Q", [(-0.2, -0.8), (-0.05, -1.6)]), ("Q", [(0.1, -0.9), (0.12, -0.1)]), ("Z", [])],
           C("steel"), False, opacity=0.35)
    return {"top": (0, 0), "grip": (0, 0), "center": (0, -1.2)}


@prop("drill", "home", "an electric drill held by its handle, pointing right")
def _drill(c):
    c.rrect(-0.1, -0.05, 0.12, 0.3, 0.05, C("ink.soft"))
    c.rrect(-0.22, 0.22, 0.42, 0.48, 0.1, C("berry"))
    c.rrect(0.42, 0.3, 0.55, 0.4, 0.02, C("steel"))
    c.line([(0.55, 0.35), (0.82, 0.35)], C("steel"), 0.04)
    c.rrect(-0.15, -0.12, 0.18, 0.0, 0.03, C("ink.soft"))
    return {"grip": (0.0, 0.12), "bit": (0.82, 0.35), "center": (0.1, 0.2)}


# ---------------------------------------------------------------- the card for mum
def _card_art(c, coloured):
    """A child's folded card standing up: mum and child hand in hand under a sun, a heart over
    them. Outlined, it waits for colour; coloured, it is the same lines filled in, in the same
    frame, so the one can be painted in over the other."""
    def fill(name):
        return C(name) if coloured else C("paper")
    c.rrect(-1.3, 0, 1.3, 3.2, 0.08, fill("sky.light"))
    c.rrect(-1.3, 0, 1.3, 0.7, 0.08, fill("leaf.light"))
    c.line([(-1.3, 0.7), (1.3, 0.7)], C("ink"), 0.04)
    c.circle(0.7, 2.62, 0.28, fill("sun"))
    for k in range(8):
        a = math.radians(k * 45)
        c.line([(0.7 + math.cos(a) * 0.36, 2.62 + math.sin(a) * 0.36), (0.7 + math.cos(a) * 0.47, 2.62 + math.sin(a) * 0.47)],
               C("ink"), 0.035)
    # The heart.
    c.path([("M", [(-0.2, 2.35)]), ("C", [(-0.75, 2.75), (-0.45, 3.1), (-0.2, 2.82)]),
            ("C", [(0.05, 3.1), (0.35, 2.75), (-0.2, 2.35)]), ("Z", [])], fill("berry"))
    # Mum: a dress, arms, a round head with hair.
    c.path([("M", [(-0.75, 0.55)]), ("L", [(-0.3, 0.55)]), ("L", [(-0.42, 1.55)]), ("L", [(-0.63, 1.55)]), ("Z", [])],
           fill("berry"))
    for x in (-0.62, -0.45):
        c.line([(x, 0.55), (x, 0.35)], C("ink"), 0.04)
    c.circle(-0.53, 1.82, 0.24, fill("skin"))
    c.path([("M", [(-0.8, 1.6)]), ("Q", [(-0.85, 2.12), (-0.53, 2.1)]), ("Q", [(-0.22, 2.12), (-0.26, 1.6)]),
            ("Q", [(-0.3, 1.95), (-0.53, 1.95)]), ("Q", [(-0.76, 1.95), (-0.8, 1.6)]), ("Z", [])], fill("cocoa"))
    c.line([(-0.63, 1.4), (-0.9, 1.05)], C("ink"), 0.04)
    # The child, smaller, holding mum's hand.
    c.rrect(0.2, 0.75, 0.56, 1.2, 0.06, fill("sun"))
    for x in (0.3, 0.46):
        c.line([(x, 0.75), (x, 0.35)], C("ink"), 0.04)
    c.circle(0.38, 1.42, 0.2, fill("skin"))
    c.path([("M", [(0.19, 1.47)]), ("Q", [(0.2, 1.7), (0.38, 1.68)]), ("Q", [(0.56, 1.7), (0.57, 1.47)]),
            ("Q", [(0.38, 1.56), (0.19, 1.47)]), ("Z", [])], fill("wood.dark"))
    c.curve([("M", [(-0.42, 1.4)]), ("Q", [(-0.1, 1.0), (0.2, 1.05)])], C("ink"), 0.04)
    c.line([(0.56, 1.1), (0.75, 0.9)], C("ink"), 0.04)
    for x, y in ((-0.6, 1.85), (-0.46, 1.85), (0.32, 1.45), (0.44, 1.45)):
        c.circle(x, y, 0.025, C("ink"), False)
    for x, y, w in ((-0.53, 1.74, 0.08), (0.38, 1.35, 0.07)):
        c.curve([("M", [(x - w, y)]), ("Q", [(x, y - w), (x + w, y)])], C("ink"), 0.03)
    # Flowers in the grass.
    for x in (-1.05, 0.95):
        c.line([(x, 0.3), (x, 0.62)], C("ink"), 0.035)
        c.circle(x, 0.68, 0.1, fill("pink"))
    c.line([(-1.22, 0.05), (-1.22, 3.15)], C("frost") if not coloured else C("sky"), 0.03)
    return {"grip": (0, 1.6), "center": (0, 1.6), "top": (0, 3.2 + H / 1.3)}


@prop("cardblank", "home", "a child's big card standing up, 3.4 wide, drawn in outline, waiting to be coloured in")
def _cardblank(c):
    return _enlarged(c, 1.3, lambda e: _card_art(e, False))


@prop("cardcolour", "home", "the child's card of cardblank coloured in, in the same frame")
def _cardcolour(c):
    return _enlarged(c, 1.3, lambda e: _card_art(e, True))


@prop("crayon", "school", "a fat red wax crayon, its tip down to the left; held by its middle")
def _crayon(c):
    with c.at(rotate(35)):
        c.rrect(-0.5, -0.12, 0.3, 0.12, 0.05, C("berry"))
        c.rrect(-0.3, -0.12, -0.05, 0.12, 0.02, C("paper"), False)
        c.path([("M", [(-0.5, -0.12)]), ("L", [(-0.72, -0.03)]), ("L", [(-0.72, 0.03)]), ("L", [(-0.5, 0.12)]), ("Z", [])],
               C("berry.dark"))
    return {"grip": (0, 0), "center": (0, 0), "tip": (-0.59, -0.41)}


@prop("heart", "sky", "a red heart that floats over someone happy")
def _heart(c):
    c.path([("M", [(0, 0)]), ("C", [(-0.55, 0.4), (-0.25, 0.75), (0, 0.47)]), ("C", [(0.25, 0.75), (0.55, 0.4), (0, 0)]),
            ("Z", [])], C("berry"))
    return {"center": (0, 0.35)}


# ---------------------------------------------------------------- the penguins' colony
@prop("pchick", "nature", "a fluffy grey penguin chick with a white face, small enough to hide under a parent")
def _pchick(c):
    c.ellipse(0, 0.2, 0.19, 0.2, C("stone"))
    for x, y in ((-0.16, 0.1), (0.16, 0.1), (-0.12, 0.3), (0.13, 0.28)):
        c.circle(x, y, 0.05, C("stone"), False)
    c.circle(0, 0.44, 0.14, C("stone"))
    c.ellipse(0, 0.42, 0.1, 0.08, C("paper"), False)
    for s in (-1, 1):
        c.circle(s * 0.045, 0.44, 0.02, C("ink"), False)
    c.poly([(-0.03, 0.4), (0.03, 0.4), (0, 0.36)], C("ink"), False)
    for s in (-1, 1):
        c.ellipse(s * 0.07, 0.01, 0.05, 0.025, C("ink.soft"), False)
    return {"center": (0, 0.25), "top": (0, 0.58 + H)}


@prop("iceblock", "nature", "a block of blue-white ice, 1.3 wide")
def _iceblock(c):
    c.path([("M", [(-0.65, 0)]), ("L", [(-0.6, 0.85)]), ("L", [(-0.2, 1.0)]), ("L", [(0.55, 0.92)]), ("L", [(0.68, 0)]),
            ("Z", [])], C("frost"))
    c.path([("M", [(-0.6, 0.85)]), ("L", [(-0.2, 1.0)]), ("L", [(0.55, 0.92)]), ("L", [(0.25, 0.78)]), ("Z", [])],
           C("paper"), False)
    c.line([(-0.35, 0.55), (-0.15, 0.3)], C("sky.light"), 0.05)
    c.line([(0.3, 0.6), (0.4, 0.4)], C("sky.light"), 0.04)
    return {"top": (0, 1.0 + H, 0.4)}


@prop("snowheap", "nature", "a soft heap of snow, 1.4 wide")
def _snowheap(c):
    c.path([("M", [(-0.75, 0)]), ("Q", [(-0.8, 0.45), (-0.35, 0.55)]), ("Q", [(-0.15, 0.85), (0.2, 0.7)]),
            ("Q", [(0.7, 0.7), (0.75, 0)]), ("Z", [])], C("paper"))
    c.curve([("M", [(-0.4, 0.35)]), ("Q", [(-0.2, 0.45), (0.0, 0.4)])], C("frost"), 0.04)
    c.curve([("M", [(0.2, 0.25)]), ("Q", [(0.4, 0.35), (0.55, 0.3)])], C("frost"), 0.04)
    return {"top": (0, 0.75 + H, 0.4), "inside": (0, 0.1)}


# ---------------------------------------------------------------- the drooping plant
def _flowerpot(c, wet):
    c.path([("M", [(-0.36, 0.62)]), ("L", [(0.36, 0.62)]), ("L", [(0.27, 0)]), ("L", [(-0.27, 0)]), ("Z", [])], C("coral.light"))
    c.rrect(-0.42, 0.5, 0.42, 0.68, 0.04, C("coral.light"))
    c.ellipse(0, 0.66, 0.34, 0.05, C("umber" if wet else "cocoa"), False)


def _leaf(c, x, y, ang, length, colour="leaf"):
    r = math.radians(ang)
    tip = (x + math.cos(r) * length, y + math.sin(r) * length)
    n = (-math.sin(r) * length * 0.3, math.cos(r) * length * 0.3)
    mid = ((x + tip[0]) / 2, (y + tip[1]) / 2)
    c.path([("M", [(x, y)]), ("Q", [(mid[0] + n[0], mid[1] + n[1]), tip]), ("Q", [(mid[0] - n[0], mid[1] - n[1]), (x, y)]),
            ("Z", [])], C(colour))


@prop("droopyplant", "home", "a potted plant 2 high whose stem and leaves hang down, its soil soaked; held by its pot")
def _droopyplant(c):
    return _enlarged(c, 1.5, _droopy)


def _droopy(c):
    _flowerpot(c, True)
    c.curve([("M", [(0, 0.66)]), ("Q", [(0.05, 1.35), (0.45, 1.2)]), ("Q", [(0.6, 1.1), (0.6, 0.85)])], C("ink"), 0.07 + 0.132)
    c.curve([("M", [(0, 0.66)]), ("Q", [(0.05, 1.35), (0.45, 1.2)]), ("Q", [(0.6, 1.1), (0.6, 0.85)])], C("leaf.dark"), 0.07)
    for x, y, a, l in ((0.02, 0.9, 200, 0.42), (0.04, 1.08, -20, 0.4), (0.3, 1.24, -70, 0.35), (0.6, 0.88, -95, 0.3)):
        _leaf(c, x, y, a, l, "olive")
    c.circle(0.6, 0.78, 0.07, C("mustard"))
    return {"grip": (0, 0.35), "center": (0, 0.6), "top": (0, 1.3 + H / 1.5)}


@prop("perkyplant", "home", "the potted plant of droopyplant standing up straight in bloom")
def _perkyplant(c):
    return _enlarged(c, 1.5, _perky)


def _perky(c):
    _flowerpot(c, False)
    c.line([(0, 0.66), (0, 1.7)], C("ink"), 0.07 + 0.132)
    c.line([(0, 0.66), (0, 1.7)], C("leaf.dark"), 0.07)
    for x, y, a, l in ((0, 0.95, 150, 0.42), (0, 1.05, 30, 0.42), (0, 1.35, 140, 0.35), (0, 1.42, 40, 0.35)):
        _leaf(c, x, y, a, l, "leaf")
    for k in range(6):
        a = math.radians(k * 60 + 15)
        c.circle(math.cos(a) * 0.16, 1.82 + math.sin(a) * 0.16, 0.12, C("pink"))
    c.circle(0, 1.82, 0.1, C("sun"))
    return {"grip": (0, 0.35), "center": (0, 0.9), "top": (0, 2.0 + H / 1.5)}


@prop("sunpatch", "sky", "a warm patch of sunlight on the floor, 3.7 wide")
def _sunpatch(c):
    c.ellipse(0, 0.0, 1.85, 0.34, C("sun.light"), False, opacity=0.75)
    c.ellipse(-0.2, 0.02, 1.2, 0.2, C("sun.light"), False, opacity=0.6)
    return {"center": (0, 0)}


@prop("shade", "furniture", "the dark of a room's corner far from the window, 3 wide, laid over what stands there")
def _shade(c):
    c.poly([(-1.75, 0), (1.38, 0), (1.38, 4.6)], C("ink.soft"), False, opacity=0.2)
    c.poly([(-0.9, 0), (1.38, 0), (1.38, 3.2)], C("ink.soft"), False, opacity=0.15)
    return {"center": (0, 2.0)}


@prop("puddle", "home", "a puddle of spilt water on the floor")
def _puddle(c):
    c.path([("M", [(-0.7, 0.05)]), ("Q", [(-0.75, 0.2), (-0.3, 0.2)]), ("Q", [(0.1, 0.26), (0.45, 0.18)]),
            ("Q", [(0.8, 0.1), (0.55, 0.0)]), ("Q", [(0, -0.06), (-0.7, 0.05)]), ("Z", [])], C("sky"), opacity=0.85)
    c.ellipse(-0.2, 0.13, 0.15, 0.03, C("sky.light"), False)
    return {"center": (0, 0.1)}


# ---------------------------------------------------------------- the sea: an island to sail to
@prop("island", "beach", "a little sandy island with one palm tree; its base is the waterline")
def _island(c):
    c.path([("M", [(-1.3, 0)]), ("Q", [(-0.9, 0.55), (0, 0.6)]), ("Q", [(0.9, 0.55), (1.3, 0)]), ("Z", [])], C("sand"))
    c.curve([("M", [(0.1, 0.5)]), ("Q", [(0.0, 1.3), (0.35, 2.1)])], C("ink"), 0.14 + 0.132)
    c.curve([("M", [(0.1, 0.5)]), ("Q", [(0.0, 1.3), (0.35, 2.1)])], C("wood"), 0.14)
    for a in (-5, 45, 105, 155, 200):
        _leaf(c, 0.35, 2.1, a, 0.85, "leaf")
    c.circle(0.3, 2.02, 0.08, C("wood.dark"))
    c.circle(0.42, 2.0, 0.08, C("wood.dark"))
    return {"top": (0.35, 2.4 + H), "beach": (-0.5, 0.4)}


@prop("sailboat", "beach", "a wooden sailing dinghy 3.2 long with a bare mast 3 high and an oarlock at its stern; its base is the waterline")
def _sailboat(c):
    mast = 0.5
    c.line([(mast, 0.3), (mast, 3.3)], C("ink"), 0.1 + 0.132)
    c.line([(mast, 0.3), (mast, 3.3)], C("wood.dark"), 0.1)
    c.path([("M", [(mast + 0.05, 3.3)]), ("L", [(mast + 0.45, 3.18)]), ("L", [(mast + 0.05, 3.06)]), ("Z", [])], C("berry"))
    c.line([(mast, 0.9), (mast + 0.9, 0.9)], C("ink"), 0.07 + 0.132)
    c.line([(mast, 0.9), (mast + 0.9, 0.9)], C("wood"), 0.07)
    c.path([("M", [(-1.6, 0.7)]), ("L", [(1.7, 0.7)]), ("Q", [(1.5, -0.05), (0.9, -0.15)]), ("L", [(-1.1, -0.15)]),
            ("Q", [(-1.55, 0.05), (-1.6, 0.7)]), ("Z", [])], C("wood"))
    c.line([(-1.5, 0.4), (1.62, 0.4)], C("bark"), 0.04)
    c.rrect(-1.68, 0.62, 1.76, 0.76, 0.05, C("wood.dark"))
    c.curve([("M", [(-1.45, 0.76)]), ("Q", [(-1.45, 0.98), (-1.33, 0.98)]), ("Q", [(-1.21, 0.98), (-1.21, 0.76)])],
            C("steel"), 0.05)
    return {"seat": (-0.7, 0.7 + H, 0.4), "mast.top": (mast, 3.3), "mast.foot": (mast, 0.9), "oarlock": (-1.33, 0.9),
            "top": (mast, 3.3 + H), "waterline": (0, 0, 1.2)}


# ---------------------------------------------------------------- a night with no moon
@bgs.background("moonless", "a night without a moon: stars, dark hills with pines, a lawn")
def _moonless(c):
    return bgs.night_scene(c, None)


@prop("crag", "nature", "a big grey crag with a flat top a wolf can stand on, 2.6 wide")
def _crag(c):
    c.path([("M", [(-1.3, 0)]), ("L", [(-1.1, 0.8)]), ("L", [(-0.7, 1.35)]), ("L", [(0.5, 1.4)]), ("L", [(1.0, 1.0)]),
            ("L", [(1.3, 0)]), ("Z", [])], C("stone"))
    c.poly([(-0.7, 1.35), (0.5, 1.4), (0.3, 1.2), (-0.5, 1.18)], C("stone.light"), False)
    c.line([(-0.6, 0.7), (-0.2, 0.4)], C("steel"), 0.04)
    c.line([(0.5, 0.9), (0.8, 0.5)], C("steel"), 0.04)
    return {"top": (-0.1, 1.4 + H, 0.5)}


@prop("howl", "sky", "the lines of a long howl rising from a mouth to the upper right")
def _howl(c):
    for k, r in enumerate((0.35, 0.6, 0.85)):
        c.curve([("M", [(r * 0.55, r * 1.0)]), ("Q", [(r * 1.05, r * 0.95), (r * 1.15, r * 0.35)])], C("sun.light"), 0.06)
    return {"grip": (0, 0), "center": (0.5, 0.5)}
