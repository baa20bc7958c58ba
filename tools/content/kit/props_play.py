"""Props for play and for shows: sport, toys, a birthday's candle and bakery treats, the stage
and the magician's things, the camera.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

import math

from kit.draw import rotate, translate
from kit.palette import C
from kit.props import H, prop


@prop("camera", "home", "a camera seen from the front, its lens a big round eye")
def _camera(c):
    c.rrect(-0.12, 0.36, 0.06, 0.44, 0.03, C("ink.soft"))
    c.rrect(-0.36, 0, 0.36, 0.4, 0.07, C("ink.soft"))
    c.rrect(-0.36, 0.05, 0.36, 0.14, 0.02, C("steel"), False)
    c.circle(0, 0.2, 0.16, C("steel"))
    c.circle(0, 0.2, 0.1, C("navy"))
    c.circle(-0.03, 0.23, 0.03, C("white"), False)
    c.rrect(0.2, 0.28, 0.3, 0.34, 0.02, C("sun"), False)
    return {"top": (0, 0.44 + H), "lens": (0, 0.2), "grip": (0, 0.2)}


@prop("tripod", "home", "a tripod 1.3 high; a camera stands on its top")
def _tripod(c):
    for x in (-0.45, 0.0, 0.45):
        c.line([(0, 1.2), (x, 0.0)], C("ink"), 0.05 + 0.132)
    for x in (-0.45, 0.0, 0.45):
        c.line([(0, 1.2), (x, 0.0)], C("steel"), 0.05)
    c.rrect(-0.16, 1.16, 0.16, 1.26, 0.03, C("ink.soft"))
    return {"top": (0, 1.26 + H, 0.1)}


@prop("football", "toy", "a black-and-white football")
def _football(c):
    c.circle(0, 0.24, 0.24, C("paper"))
    pent = [(math.sin(math.radians(k * 72)) * 0.08, 0.24 + math.cos(math.radians(k * 72)) * 0.08) for k in range(5)]
    c.poly(pent, C("ink"), False)
    for k in range(5):
        a = math.radians(k * 72)
        x, y = math.sin(a) * 0.08, math.cos(a) * 0.08
        c.line([(x, 0.24 + y), (x * 2.2, 0.24 + y * 2.2)], C("ink"), 0.03)
        b = math.radians(k * 72 + 36)
        c.circle(math.sin(b) * 0.22, 0.24 + math.cos(b) * 0.22, 0.045, C("ink"), False)
    c.circle(0, 0.24, 0.24, None)
    return {"top": (0, 0.48 + H)}


@prop("goal", "toy", "a football goal 1.6 high with its net")
def _goal(c):
    net = C("frost")
    for i in range(1, 10):
        x = -1.3 + i * 0.26
        c.line([(x, 0), (x, 1.5)], net, 0.025)
    for j in range(1, 6):
        c.line([(-1.3, j * 0.26), (1.3, j * 0.26)], net, 0.025)
    for x in (-1.35, 1.35):
        c.rrect(x - 0.06, 0, x + 0.06, 1.6, 0.03, C("paper"))
    c.rrect(-1.41, 1.5, 1.41, 1.6, 0.03, C("paper"))
    return {"top": (0, 1.6 + H, 1.2), "mouth": (0, 0.6, 1.1)}


@prop("sled", "toy", "a wooden sled; someone sits on its top")
def _sled(c):
    c.curve([("M", [(-0.7, 0.04)]), ("L", [(0.55, 0.04)]), ("Q", [(0.8, 0.04), (0.78, 0.24)])], C("ink"), 0.06 + 0.132)
    c.curve([("M", [(-0.7, 0.04)]), ("L", [(0.55, 0.04)]), ("Q", [(0.8, 0.04), (0.78, 0.24)])], C("berry"), 0.06)
    for x in (-0.45, 0.35):
        c.rrect(x - 0.04, 0.04, x + 0.04, 0.2, 0.02, C("berry"))
    c.rrect(-0.65, 0.18, 0.62, 0.3, 0.04, C("wood"))
    return {"top": (-0.05, 0.3 + H, 0.45), "rope": (0.78, 0.24)}


@prop("bricks", "toy", "a little tower of toy bricks")
def _bricks(c):
    c.rrect(-0.36, 0, 0.0, 0.3, 0.04, C("berry"))
    c.rrect(0.02, 0, 0.38, 0.3, 0.04, C("blue"))
    c.rrect(-0.18, 0.3, 0.18, 0.6, 0.04, C("sun"))
    c.path([("M", [(-0.16, 0.6)]), ("L", [(0.16, 0.6)]), ("L", [(0, 0.86)]), ("Z", [])], C("leaf"))
    for x, y in ((-0.18, 0.15), (0.2, 0.15), (0, 0.45)):
        c.circle(x, y, 0.06, C("paper"), False, opacity=0.8)
    return {"top": (0, 0.86 + H)}


@prop("seesaw", "toy", "a seesaw, level; children sit at its two ends")
def _seesaw(c):
    c.path([("M", [(-0.3, 0)]), ("L", [(0.3, 0)]), ("L", [(0.08, 0.45)]), ("L", [(-0.08, 0.45)]), ("Z", [])], C("sun.dark"))
    c.rrect(-1.5, 0.45, 1.5, 0.58, 0.05, C("berry"))
    for x in (-1.2, 1.2):
        c.line([(x, 0.58), (x, 0.8)], C("ink"), 0.05 + 0.132)
        c.line([(x - 0.14, 0.8), (x + 0.14, 0.8)], C("ink"), 0.05 + 0.132)
        c.line([(x, 0.58), (x, 0.8)], C("steel"), 0.05)
        c.line([(x - 0.14, 0.8), (x + 0.14, 0.8)], C("steel"), 0.05)
    c.circle(0, 0.5, 0.06, C("steel"))
    return {"seat.left": (-1.35, 0.58 + H), "seat.right": (1.35, 0.58 + H), "pivot": (0, 0.5)}


@prop("dolls", "toy", "three nesting dolls, big to small")
def _dolls(c):
    for x, s, col in ((-0.42, 1.0, "berry"), (0.12, 0.78, "teal"), (0.52, 0.58, "sun.dark")):
        h = 0.8 * s
        c.path([("M", [(x - 0.2 * s, 0)]), ("L", [(x + 0.2 * s, 0)]), ("Q", [(x + 0.3 * s, h * 0.45), (x + 0.17 * s, h * 0.62)]),
                ("Q", [(x + 0.2 * s, h), (x, h)]), ("Q", [(x - 0.2 * s, h), (x - 0.17 * s, h * 0.62)]),
                ("Q", [(x - 0.3 * s, h * 0.45), (x - 0.2 * s, 0)]), ("Z", [])], C(col))
        c.circle(x, h * 0.7, 0.12 * s, C("skin"), False)
        for d in (-1, 1):
            c.circle(x + d * 0.045 * s, h * 0.72, 0.018 * s + 0.005, C("ink"), False)
        c.circle(x, h * 0.3, 0.08 * s, C("sun.light"), False)
    return {"top": (-0.42, 0.8 + H), "big": (-0.42, 0.4), "middle": (0.12, 0.31), "small": (0.52, 0.23)}


@prop("cards", "toy", "a fan of three playing cards")
def _cards(c):
    for ang, suit in ((18, "berry"), (0, "ink"), (-18, "berry")):
        a = math.radians(ang)
        cx, cy = -math.sin(a) * 0.4, 0.32 + math.cos(a) * 0.1 - 0.1
        with c.at(translate(cx, cy), rotate(ang)):
            c.rrect(-0.21, -0.3, 0.21, 0.3, 0.04, C("paper"))
            c.path([("M", [(0, 0.12)]), ("Q", [(0.13, 0.0), (0, -0.11)]), ("Q", [(-0.13, 0.0), (0, 0.12)]), ("Z", [])],
                   C(suit), False)
    return {"top": (0, 0.66 + H), "grip": (0, 0.1)}


@prop("tophat", "home", "a magician's black top hat: put it on a head.top")
def _tophat(c):
    c.rrect(-0.34, 0, 0.34, 0.07, 0.03, C("ink.soft"))
    c.rrect(-0.22, 0.05, 0.22, 0.55, 0.04, C("ink.soft"))
    c.rrect(-0.22, 0.1, 0.22, 0.18, 0.01, C("berry"), False)
    return {"top": (0, 0.55 + H), "inside": (0, 0.55)}


@prop("magicbox", "toy", "a magician's box with stars; someone fits inside")
def _magicbox(c):
    c.rrect(-0.55, 0, 0.55, 1.1, 0.05, C("plum"))
    c.rrect(-0.45, 0.1, 0.45, 1.0, 0.03, C("plum.dark"), False)
    for x, y, r in ((-0.22, 0.75, 0.12), (0.2, 0.4, 0.14), (0.25, 0.85, 0.08), (-0.2, 0.28, 0.08)):
        pts = []
        for k in range(10):
            a = math.radians(k * 36)
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((x + math.sin(a) * rr, y + math.cos(a) * rr))
        c.poly(pts, C("sun"), False)
    c.rrect(-0.6, 1.05, 0.6, 1.18, 0.04, C("sun.dark"))
    return {"top": (0, 1.18 + H, 0.4), "inside": (0, 0.55)}


@prop("curtain", "furniture", "a stage curtain 3 wide, drawn open; the show is between its halves")
def _curtain(c):
    red, dark = C("berry"), C("berry.dark")
    for s in (-1, 1):
        c.path([("M", [(s * 1.5, 3.0)]), ("L", [(s * 0.7, 3.0)]), ("Q", [(s * 0.6, 1.6), (s * 1.05, 1.1)]),
                ("Q", [(s * 1.2, 0.5), (s * 1.0, 0.0)]), ("L", [(s * 1.5, 0.0)]), ("Z", [])], red)
        for x in (0.95, 1.2):
            c.curve([("M", [(s * x, 2.9)]), ("Q", [(s * (x + 0.05), 1.5), (s * (x + 0.08), 0.1)])], dark, 0.04)
        c.rrect(s * 1.05 - 0.1, 1.0, s * 1.05 + 0.1, 1.12, 0.04, C("sun"))
    c.rrect(-1.6, 2.8, 1.6, 3.1, 0.06, red)
    for i in range(6):
        x = -1.35 + i * 0.54
        c.path([("M", [(x - 0.27, 2.82)]), ("Q", [(x, 2.55), (x + 0.27, 2.82)]), ("Z", [])], dark)
    return {"stage": (0, H, 0.6), "top": (0, 3.1 + H, 1.4)}


@prop("easel", "school", "a painter's easel with a blank canvas")
def _easel(c):
    for x0, x1 in ((-0.45, -0.1), (0.45, 0.1)):
        c.line([(x0, 0), (x1, 1.7)], C("ink"), 0.06 + 0.132)
        c.line([(x0, 0), (x1, 1.7)], C("wood"), 0.06)
    c.line([(0, 0.05), (0, 1.6)], C("ink"), 0.05 + 0.132)
    c.line([(0, 0.05), (0, 1.6)], C("wood.dark"), 0.05)
    c.rrect(-0.5, 0.62, 0.5, 0.7, 0.02, C("wood"))
    c.rrect(-0.42, 0.7, 0.42, 1.55, 0.02, C("paper"))
    return {"canvas": (0, 1.12, 0.35), "ledge": (0, 0.7 + H, 0.4), "top": (0, 1.7 + H)}


@prop("numbercandle", "food", "a birthday candle shaped as the figure 8, lit; it stands on a cake")
def _numbercandle(c):
    col = C("sky")
    c.circle(0, 0.22, 0.21, col)
    c.ellipse(0, 0.22, 0.07, 0.08, C("paper"))
    c.circle(0, 0.58, 0.17, col)
    c.ellipse(0, 0.58, 0.055, 0.065, C("paper"))
    c.line([(0, 0.75), (0, 0.83)], C("ink"), 0.03)
    c.path([("M", [(0, 0.8)]), ("Q", [(0.12, 0.88), (0, 1.06)]), ("Q", [(-0.12, 0.88), (0, 0.8)]), ("Z", [])], C("sun"))
    return {"top": (0, 0.75 + H), "flame": (0, 0.92), "upper": (0, 0.58), "lower": (0, 0.22)}


@prop("bun", "food", "a round bun with seeds")
def _bun(c):
    c.path([("M", [(-0.36, 0.04)]), ("Q", [(-0.38, 0.4), (0, 0.4)]), ("Q", [(0.38, 0.4), (0.36, 0.04)]),
            ("Q", [(0, -0.02), (-0.36, 0.04)]), ("Z", [])], C("honey"))
    c.path([("M", [(-0.28, 0.26)]), ("Q", [(-0.2, 0.36), (0, 0.36)]), ("Q", [(0.1, 0.36), (0.16, 0.33)]),
            ("Q", [(-0.1, 0.3), (-0.28, 0.26)]), ("Z", [])], C("sand"), False)
    for x, y in ((-0.15, 0.25), (0.03, 0.3), (0.18, 0.22), (-0.02, 0.18), (0.22, 0.3)):
        c.ellipse(x, y, 0.03, 0.017, C("cream"), False)
    return {"top": (0, 0.4 + H)}


@prop("doughnut", "food", "a pink iced doughnut with sprinkles, seen from the front")
def _doughnut(c):
    c.ellipse(0, 0.2, 0.4, 0.2, C("honey"))
    c.path([("M", [(-0.38, 0.24)]), ("Q", [(-0.36, 0.42), (0, 0.41)]), ("Q", [(0.36, 0.42), (0.38, 0.24)]),
            ("Q", [(0.28, 0.16), (0.16, 0.22)]), ("Q", [(0, 0.14), (-0.18, 0.2)]), ("Q", [(-0.3, 0.16), (-0.38, 0.24)]),
            ("Z", [])], C("pink"))
    c.ellipse(0, 0.3, 0.12, 0.05, C("honey"))
    for x, y, col in ((-0.24, 0.31, "sun"), (0.22, 0.33, "sky"), (-0.08, 0.37, "leaf"), (0.1, 0.23, "paper"),
                      (0.27, 0.26, "leaf"), (-0.2, 0.23, "sky")):
        c.line([(x - 0.025, y), (x + 0.025, y + 0.012)], C(col), 0.035)
    return {"top": (0, 0.41 + H), "hole": (0, 0.3)}
