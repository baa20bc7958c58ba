"""Outdoor props: boats and the sea, snow, camping and finding the way, the railway, the well,
the sky.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them. Boats stand on their waterline.
"""

from __future__ import annotations

import math

from kit.palette import C
from kit.props import H, prop


def _rope(c, pts, colour="khaki", w=0.035):
    c.line(pts, C("ink"), w + 0.132)
    c.line(pts, C(colour), w)


@prop("ship", "beach", "a sailing ship with a tall mast; its base is the waterline")
def _ship(c):
    c.line([(0, 0.3), (0, 4.2)], C("ink"), 0.1 + 0.132)
    c.line([(0, 0.3), (0, 4.2)], C("wood.dark"), 0.1)
    c.path([("M", [(0.1, 4.0)]), ("Q", [(1.3, 3.2), (0.1, 1.1)]), ("Z", [])], C("paper"))
    c.path([("M", [(-0.1, 3.6)]), ("Q", [(-1.0, 2.6), (-0.1, 1.1)]), ("Z", [])], C("paper"))
    c.path([("M", [(0.05, 4.2)]), ("L", [(0.6, 4.05)]), ("L", [(0.05, 3.9)]), ("Z", [])], C("berry"))
    c.path([("M", [(-2.0, 0.9)]), ("L", [(2.1, 0.9)]), ("Q", [(1.9, 0.1), (1.4, -0.2)]), ("L", [(-1.5, -0.2)]),
            ("Q", [(-1.9, 0.2), (-2.0, 0.9)]), ("Z", [])], C("wood"))
    c.line([(-1.95, 0.62), (2.0, 0.62)], C("bark"), 0.04)
    for x in (-1.0, -0.2, 0.6):
        c.circle(x, 0.3, 0.1, C("sky.light"))
    c.rrect(-2.05, 0.85, 2.15, 0.98, 0.04, C("wood.dark"))
    return {"deck": (0, 0.98 + H, 1.6), "mast.top": (0, 4.2), "top": (0, 4.2 + H), "waterline": (0, 0, 1.8)}


@prop("dinghy", "beach", "a small dinghy with a bare mast and an oarlock; its base is the waterline")
def _dinghy(c):
    c.line([(0, 0.3), (0, 1.9)], C("ink"), 0.07 + 0.132)
    c.line([(0, 0.3), (0, 1.9)], C("wood.dark"), 0.07)
    c.path([("M", [(-0.9, 0.5)]), ("L", [(0.95, 0.5)]), ("Q", [(0.8, 0.0), (0.5, -0.1)]), ("L", [(-0.6, -0.1)]),
            ("Q", [(-0.85, 0.05), (-0.9, 0.5)]), ("Z", [])], C("sky"))
    c.line([(-0.86, 0.36), (0.9, 0.36)], C("paper"), 0.05)
    c.rrect(-0.95, 0.46, 1.0, 0.56, 0.04, C("paper"))
    c.curve([("M", [(0.55, 0.56)]), ("Q", [(0.55, 0.72), (0.65, 0.72)]), ("Q", [(0.75, 0.72), (0.75, 0.56)])],
            C("steel"), 0.04)
    return {"seat": (-0.35, 0.56 + H, 0.4), "mast.top": (0, 1.9), "oarlock": (0.65, 0.66), "top": (0, 1.9 + H),
            "waterline": (0, 0, 0.7)}


@prop("lifebuoy", "beach", "a red-and-white lifebuoy with its rope; hang it by its centre")
def _lifebuoy(c):
    cx, cy, r = 0, 0.42, 0.4
    c.circle(cx, cy, r, C("paper"))
    for k in range(4):
        a0 = math.radians(k * 90 + 20)
        a1 = math.radians(k * 90 + 70)
        pts = [(cx + math.cos(a0) * r, cy + math.sin(a0) * r)]
        for t in range(1, 6):
            a = a0 + (a1 - a0) * t / 5
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
        for t in range(5, -1, -1):
            a = a0 + (a1 - a0) * t / 5
            pts.append((cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5))
        c.poly(pts, C("berry"), False)
    c.circle(cx, cy, r, None)
    c.circle(cx, cy, r * 0.5, C("sky.light"))
    for k in range(4):
        a = math.radians(k * 90 + 45)
        c.circle(cx + math.cos(a) * r * 1.0, cy + math.sin(a) * r * 1.0, 0.025, C("khaki"), False)
    return {"center": (cx, cy), "grip": (cx, cy + r), "hole": (cx, cy, r * 0.4)}


@prop("igloo", "nature", "a snow igloo with a dark doorway")
def _igloo(c):
    c.path([("M", [(-1.1, 0)]), ("C", [(-1.1, 1.4), (1.1, 1.4), (1.1, 0)]), ("Z", [])], C("paper"))
    for y in (0.3, 0.6, 0.85):
        w = math.sqrt(max(0.0, 1 - (y / 1.05) ** 2)) * 1.08
        c.line([(-w, y), (w, y)], C("frost"), 0.035)
    for x, y in ((-0.7, 0.15), (-0.2, 0.45), (0.5, 0.45), (0.1, 0.72), (0.75, 0.15)):
        c.line([(x, y), (x, y + 0.28)], C("frost"), 0.035)
    c.path([("M", [(0.05, 0)]), ("L", [(0.05, 0.3)]), ("Q", [(0.05, 0.58), (0.35, 0.58)]), ("Q", [(0.65, 0.58), (0.65, 0.3)]),
            ("L", [(0.65, 0)]), ("Z", [])], C("frost"))
    c.path([("M", [(0.16, 0)]), ("L", [(0.16, 0.28)]), ("Q", [(0.16, 0.46), (0.35, 0.46)]), ("Q", [(0.54, 0.46), (0.54, 0.28)]),
            ("L", [(0.54, 0)]), ("Z", [])], C("sea.night"), False)
    return {"top": (0, 1.05 + H), "door": (0.35, 0.22)}


@prop("tent", "nature", "a camping tent with its flap open")
def _tent(c):
    c.path([("M", [(-1.1, 0)]), ("L", [(0, 1.3)]), ("L", [(1.1, 0)]), ("Z", [])], C("leaf"))
    c.path([("M", [(-0.45, 0)]), ("L", [(0, 1.22)]), ("L", [(0.45, 0)]), ("Z", [])], C("forest.dark"), False)
    c.path([("M", [(0.02, 1.2)]), ("L", [(0.5, 0)]), ("L", [(0.75, 0)]), ("Z", [])], C("leaf.light"))
    c.line([(0, 1.3), (0, 1.45)], C("ink"), 0.04)
    for s in (-1, 1):
        c.line([(s * 1.1, 0), (s * 1.35, 0)], C("khaki"), 0.03)
    return {"door": (0, 0.35), "top": (0, 1.45 + H)}


@prop("torch", "home", "a torch held by its handle, shining to the right")
def _torch(c):
    c.path([("M", [(0.42, 0.14)]), ("L", [(1.3, 0.45)]), ("L", [(1.3, -0.17)]), ("Z", [])], C("sun.light"), False,
           opacity=0.6)
    c.rrect(-0.3, 0.06, 0.22, 0.22, 0.05, C("blue"))
    c.path([("M", [(0.2, 0.03)]), ("L", [(0.42, -0.02)]), ("L", [(0.42, 0.3)]), ("L", [(0.2, 0.25)]), ("Z", [])],
           C("steel"))
    c.ellipse(0.42, 0.14, 0.04, 0.16, C("sun.light"))
    c.rrect(-0.08, 0.2, 0.02, 0.25, 0.02, C("berry"), False)
    return {"grip": (-0.1, 0.14), "beam": (1.1, 0.14), "center": (0, 0.14)}


@prop("compass", "home", "a compass, its needle pointing up to north")
def _compass(c):
    c.rrect(-0.08, 0.78, 0.08, 0.9, 0.04, C("sun.dark"))
    c.circle(0, 0.42, 0.42, C("sun.dark"))
    c.circle(0, 0.42, 0.34, C("paper"))
    for k in range(4):
        a = math.radians(k * 90)
        c.line([(math.sin(a) * 0.26, 0.42 + math.cos(a) * 0.26), (math.sin(a) * 0.32, 0.42 + math.cos(a) * 0.32)],
               C("ink"), 0.035)
    c.poly([(0, 0.7), (0.08, 0.42), (-0.08, 0.42)], C("berry"))
    c.poly([(0, 0.14), (0.08, 0.42), (-0.08, 0.42)], C("stone"))
    c.circle(0, 0.42, 0.035, C("ink"), False)
    return {"center": (0, 0.42), "north": (0, 0.7), "top": (0, 0.9 + H)}


@prop("magnet", "toy", "a red horseshoe magnet, ends down; tie a string to its top")
def _magnet(c):
    red, tip = C("berry"), C("stone")
    c.path([("M", [(-0.3, 0.12)]), ("L", [(-0.3, 0.3)]), ("Q", [(-0.3, 0.62), (0, 0.62)]), ("Q", [(0.3, 0.62), (0.3, 0.3)]),
            ("L", [(0.3, 0.12)]), ("L", [(0.14, 0.12)]), ("L", [(0.14, 0.3)]), ("Q", [(0.14, 0.46), (0, 0.46)]),
            ("Q", [(-0.14, 0.46), (-0.14, 0.3)]), ("L", [(-0.14, 0.12)]), ("Z", [])], red)
    for x in (-0.22, 0.22):
        c.rrect(x - 0.08, 0, x + 0.08, 0.14, 0.02, tip)
    return {"grip": (0, 0.62), "ends": (0, 0.0, 0.22), "top": (0, 0.62 + H)}


@prop("rails", "street", "a straight stretch of railway track 4 wide, lying on the ground, seen a little from above")
def _rails(c):
    # Sleepers show between and beyond the two rails; each rail is a filled bar, not a line, so
    # its outline does not swallow it.
    for i in range(9):
        x = -1.8 + i * 0.45
        c.path([("M", [(x - 0.14, 0)]), ("L", [(x + 0.14, 0)]), ("L", [(x + 0.1, 0.42)]), ("L", [(x - 0.1, 0.42)]),
                ("Z", [])], C("wood.light"))
    for y in (0.06, 0.28):
        c.rrect(-2.0, y, 2.0, y + 0.08, 0.02, C("stone"))
    return {"top": (0, 0.36 + H, 1.8)}


@prop("train", "street", "a little steam engine with one carriage; it runs on the rails' top")
def _train(c):
    for x in (-1.45, -0.85, 0.1, 0.7):
        c.circle(x, 0.2, 0.18, C("ink.soft"))
        c.circle(x, 0.2, 0.06, C("stone"), False)
    c.line([(-1.45, 0.2), (-0.85, 0.2)], C("stone"), 0.05)
    c.rrect(-1.8, 0.3, -0.5, 1.0, 0.08, C("blue"))
    for x in (-1.55, -1.05):
        c.rrect(x - 0.16, 0.58, x + 0.16, 0.86, 0.04, C("sky.light"))
    c.line([(-0.5, 0.45), (-0.22, 0.45)], C("ink"), 0.05)
    c.rrect(-0.25, 0.3, 0.85, 0.72, 0.12, C("berry"))
    c.rrect(-0.25, 0.3, 0.15, 1.15, 0.05, C("berry.dark"))
    c.rrect(-0.32, 1.1, 0.22, 1.22, 0.04, C("ink.soft"))
    c.rrect(-0.15, 0.75, 0.05, 0.98, 0.03, C("sky.light"))
    c.path([("M", [(0.48, 0.72)]), ("L", [(0.44, 1.05)]), ("L", [(0.72, 1.05)]), ("L", [(0.68, 0.72)]), ("Z", [])],
           C("ink.soft"))
    c.circle(0.86, 0.5, 0.07, C("sun.light"))
    c.path([("M", [(0.85, 0.32)]), ("L", [(1.02, 0.06)]), ("L", [(0.85, 0.06)]), ("Z", [])], C("steel"))
    for x, y, r in ((0.58, 1.22, 0.1), (0.45, 1.42, 0.13), (0.2, 1.6, 0.15)):
        c.circle(x, y, r, C("mist"))
    return {"top": (-1.15, 1.0 + H, 0.6), "chimney": (0.58, 1.05), "front": (1.02, 0.3), "back": (-1.8, 0.5)}


@prop("well", "nature", "a stone well with a roof, a rope and a bucket")
def _well(c):
    for s in (-1, 1):
        c.rrect(s * 0.75 - 0.06, 0.7, s * 0.75 + 0.06, 1.85, 0.03, C("wood"))
    c.path([("M", [(-1.0, 1.75)]), ("L", [(0, 2.35)]), ("L", [(1.0, 1.75)]), ("Z", [])], C("berry"))
    c.line([(-0.75, 1.5), (0.75, 1.5)], C("ink"), 0.08 + 0.132)
    c.line([(-0.75, 1.5), (0.75, 1.5)], C("wood.dark"), 0.08)
    _rope(c, [(0, 1.5), (0, 1.05)])
    c.path([("M", [(-0.13, 1.05)]), ("L", [(0.13, 1.05)]), ("L", [(0.1, 0.82)]), ("L", [(-0.1, 0.82)]), ("Z", [])],
           C("steel"))
    c.rrect(-0.8, 0, 0.8, 0.78, 0.08, C("stone"))
    for y in (0.26, 0.52):
        c.line([(-0.78, y), (0.78, y)], C("steel"), 0.035)
    for x, y in ((-0.4, 0.0), (0.3, 0.0), (-0.1, 0.26), (0.55, 0.26), (-0.5, 0.52), (0.2, 0.52)):
        c.line([(x, y + 0.02), (x, y + 0.24)], C("steel"), 0.035)
    c.rrect(-0.85, 0.72, 0.85, 0.84, 0.04, C("stone.light"))
    return {"rim": (0, 0.84 + H, 0.6), "bucket": (0, 0.94), "rope": (0, 1.3), "roof": (0, 2.35 + H)}


@prop("hotairballoon", "sky", "a striped hot-air balloon with its basket; hang it by its centre")
def _hotairballoon(c):
    c.rrect(-0.3, 0, 0.3, 0.4, 0.05, C("wood.light"))
    c.line([(-0.28, 0.2), (0.28, 0.2)], C("wood"), 0.03)
    for s in (-1, 1):
        _rope(c, [(s * 0.26, 0.4), (s * 0.4, 0.95)], "khaki", 0.025)
    c.path([("M", [(-0.4, 1.0)]), ("C", [(-1.5, 1.9), (-1.0, 3.3), (0, 3.3)]), ("C", [(1.0, 3.3), (1.5, 1.9), (0.4, 1.0)]),
            ("Z", [])], C("berry"))
    c.path([("M", [(-0.2, 1.0)]), ("C", [(-0.6, 1.9), (-0.45, 3.3), (0, 3.3)]), ("C", [(0.45, 3.3), (0.6, 1.9), (0.2, 1.0)]),
            ("Z", [])], C("sun"), False)
    c.path([("M", [(-0.4, 1.0)]), ("C", [(-1.5, 1.9), (-1.0, 3.3), (0, 3.3)]), ("C", [(1.0, 3.3), (1.5, 1.9), (0.4, 1.0)]),
            ("Z", [])], None)
    c.rrect(-0.42, 0.92, 0.42, 1.04, 0.04, C("wood.dark"))
    return {"basket": (0, 0.4 + H, 0.2), "center": (0, 2.0), "grip": (0, 2.0), "top": (0, 3.3 + H),
            "sandbag": (0.3, 0.2)}
