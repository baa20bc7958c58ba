"""Pieces the early main levels ask for that the rest of the kit lacks: the big rain cloud
that hides the sun, the sun with a face, and the close-ups and cut-aways of the levels that
need something big enough to rub or search on a phone.
"""

from __future__ import annotations

import math

from kit.backgrounds import GROUND, Y0, _cloud, _fill, _ground_fore, _hills, _scatter, _sky, _tufts, background
from kit.draw import translate
from kit.palette import C
from kit.props import H, prop


def _puff(c, w, h, fill, shade):
    """A puffy cloud w wide and h high standing on y 0, its flat underside shaded."""
    a, b = w / 2, h
    c.path([("M", [(-a * 0.8, 0)]), ("Q", [(-a * 1.05, 0), (-a, b * 0.28)]),
            ("Q", [(-a * 0.98, b * 0.56), (-a * 0.62, b * 0.52)]),
            ("Q", [(-a * 0.52, b * 0.98), (-a * 0.08, b * 0.86)]),
            ("Q", [(a * 0.22, b * 1.08), (a * 0.5, b * 0.66)]),
            ("Q", [(a * 1.0, b * 0.7), (a, b * 0.3)]),
            ("Q", [(a * 1.02, 0), (a * 0.78, 0)]), ("Z", [])], fill)
    for x, y, r in ((-a * 0.45, b * 0.45, b * 0.16), (a * 0.2, b * 0.62, b * 0.2), (a * 0.62, b * 0.35, b * 0.13)):
        c.circle(x, y, r, shade, False, opacity=0.35)


@prop("stormcloud", "sky", "a big grey storm cloud, wide enough to hide the sun; hang it by its centre")
def _stormcloud(c):
    _puff(c, 5.6, 2.9, C("stone"), C("steel"))
    return {"center": (0, 1.4), "top": (0, 2.9 + H, 1.6)}


def _sun_with(c, face):
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(math.sin(a) * 1.12, 1.4 + math.cos(a) * 1.12), (math.sin(a) * 1.38, 1.4 + math.cos(a) * 1.38)],
               C("sun"), 0.14)
    c.circle(0, 1.4, 0.92, C("sun"))
    # The kit's faces cry with an outlined tear, finer than a prop's one outline: the sun's
    # face is drawn here in lines and dots only.
    ink, lw = C("ink"), 0.066
    for sx in (-1, 1):
        c.ellipse(sx * 0.44, 1.13, 0.14, 0.08, C("pink"), False, opacity=0.8)
        if face == "happy":
            c.curve([("M", [(sx * 0.31 - 0.12, 1.44)]), ("Q", [(sx * 0.31, 1.62), (sx * 0.31 + 0.12, 1.44)])], ink, lw)
        else:
            c.circle(sx * 0.31, 1.47, 0.09, ink, False)
            c.line([(sx * 0.18, 1.68), (sx * 0.44, 1.6)], ink, lw)
    if face == "happy":
        c.path([("M", [(-0.28, 1.1)]), ("Q", [(0, 0.78), (0.28, 1.1)]), ("Z", [])], C("berry.dark"), False)
        c.curve([("M", [(-0.28, 1.1)]), ("Q", [(0, 0.78), (0.28, 1.1)]), ("Z", [])], ink, lw)
    else:
        c.curve([("M", [(-0.22, 0.96)]), ("Q", [(0, 1.12), (0.22, 0.96)])], ink, lw)
    return {"center": (0, 1.4)}


@prop("sunsad", "sky", "a big sun with a sad face, hidden by weather; hang it by its centre")
def _sunsad(c):
    return _sun_with(c, "sad")


@prop("sunhappy", "sky", "the big sun smiling; hang it by its centre")
def _sunhappy(c):
    return _sun_with(c, "happy")


@background("overcast", "sky over grass on a grey day: no sun in the sky, so a level's own sun can be the one that hides")
def _overcast(c):
    _sky(c, "sky.grey", "sky", "sky.light")
    _cloud(c, -4.2, 8.6, 0.8)
    _cloud(c, 4.4, 3.2, 0.6)
    _hills(c, -0.6, 1.6, "sage", outline=True)
    for x, r in ((-4.8, 0.7), (-4.0, 0.9), (3.6, 0.8), (4.6, 0.6), (-0.6, 0.5)):
        c.circle(x, -1.2 + r * 0.6, r, C("leaf.mid"))
    _hills(c, -2.3, 0.5, "leaf.light", phase=1)
    _fill(c, Y0 - 0.2, GROUND, "leaf", True)
    _tufts(c, "leaf.dark", _scatter(26, 7, y1=GROUND - 0.4))
    _ground_fore(c, "leaf.mid")
    return {"ground": (0, GROUND, 5.5), "sky": (0, 6.0, 5.0), "horizon": (0, -1.0, 5.5)}


@prop("kennel", "home", "a dog's kennel with a round door; a dog sits at its door")
def _kennel(c):
    c.rrect(-0.95, 0, 0.95, 1.2, 0.06, C("wood"))
    for y in (0.3, 0.6, 0.9):
        c.line([(-0.9, y), (0.9, y)], C("bark"), 0.03)
    c.path([("M", [(-0.5, 0)]), ("L", [(-0.5, 0.6)]), ("Q", [(-0.5, 0.95), (0, 0.95)]), ("Q", [(0.5, 0.95), (0.5, 0.6)]),
            ("L", [(0.5, 0)]), ("Z", [])], C("ink.soft"))
    c.poly([(-1.15, 1.1), (0, 1.85), (1.15, 1.1)], C("berry"))
    c.line([(-0.9, 1.25), (0, 1.72), (0.9, 1.25)], C("berry.dark"), 0.05)
    c.rrect(-0.32, 1.22, 0.32, 1.42, 0.05, C("paper"))
    return {"door": (0, H, 0.4), "top": (0, 1.85 + H)}


@prop("xmastree", "home", "a Christmas tree in a pot, for a room")
def _xmastree(c):
    c.rrect(-0.32, 0, 0.32, 0.45, 0.06, C("berry"))
    c.rrect(-0.08, 0.4, 0.08, 0.65, 0.02, C("bark"))
    for y0, w, h in ((0.55, 1.05, 0.95), (1.15, 0.85, 0.85), (1.7, 0.6, 0.75)):
        c.poly([(-w, y0), (0, y0 + h), (w, y0)], C("forest"))
    for x, y, col in ((-0.5, 0.75, "sun"), (0.45, 0.85, "berry"), (0.05, 1.05, "sky"), (-0.35, 1.35, "berry"),
                      (0.35, 1.5, "sun"), (-0.1, 1.9, "sky"), (0.2, 2.1, "berry")):
        c.circle(x, y, 0.07, C(col))
    pts = []
    for k in range(10):
        a = math.radians(k * 36)
        r = 0.22 if k % 2 == 0 else 0.1
        pts.append((math.sin(a) * r, 2.55 + math.cos(a) * r))
    c.poly(pts, C("sun"))
    return {"top": (0, 2.8 + H)}


def _giftbox(c, paper, ribbon, lid=True):
    """A present big enough to hide a teddy: 1.8 wide, 1.3 high under its lid."""
    c.rrect(-0.85, 0, 0.85, 1.2, 0.05, C(paper))
    c.rrect(-0.14, 0, 0.14, 1.2, 0.02, C(ribbon))
    if lid:
        c.rrect(-0.95, 1.12, 0.95, 1.45, 0.05, C(paper))
        c.rrect(-0.14, 1.12, 0.14, 1.45, 0.02, C(ribbon))
        for s in (-1, 1):
            c.path([("M", [(0, 1.45)]), ("Q", [(s * 0.35, 1.9), (s * 0.48, 1.62)]), ("Q", [(s * 0.4, 1.45), (0, 1.45)]),
                    ("Z", [])], C(ribbon))
        c.circle(0, 1.5, 0.09, C(ribbon))
        return {"center": (0, 0.62), "top": (0, 1.45 + H, 0.8)}
    c.rrect(-0.85, 0.95, 0.85, 1.2, 0.03, C("ink.soft"), False)
    with c.at(translate(1.15, 0.55)):
        c.rrect(-0.22, -0.55, 0.12, 0.45, 0.05, C(paper))
    return {"center": (0, 0.62), "top": (0, 1.2 + H, 0.7), "inside": (0, 0.95, 0.6)}


@prop("giftred", "toy", "a big present in red paper, big enough to hide a teddy")
def _giftred(c):
    return _giftbox(c, "berry", "sun")


@prop("giftblue", "toy", "a big present in blue paper")
def _giftblue(c):
    return _giftbox(c, "blue", "paper")


@prop("giftgreen", "toy", "a big present in green paper")
def _giftgreen(c):
    return _giftbox(c, "leaf.dark", "berry")


@prop("giftgreenopen", "toy", "the big green present opened, its lid leant on its side")
def _giftgreenopen(c):
    return _giftbox(c, "leaf.dark", "berry", lid=False)
