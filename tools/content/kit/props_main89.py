"""Props for the main sequence's last dozen levels: a hen house's big eggs and what they hold,
the straw bed they lie in.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

from kit.draw import rotate, translate
from kit.props_main47 import _enlarged
from kit.palette import C
from kit.props import H, prop

# One egg shape for the shell and everything drawn inside it, so an inside never pokes past the
# shell that hides it.
EGG_W, EGG_H = 0.74, 0.96


def _egg_path(cx, cy, rx, ry):
    """An egg standing up, rounder at the bottom, centred on (cx, cy)."""
    return [("M", [(cx, cy + ry)]),
            ("C", [(cx + rx * 0.62, cy + ry), (cx + rx, cy + ry * 0.2), (cx + rx, cy - ry * 0.25)]),
            ("C", [(cx + rx, cy - ry * 0.75), (cx + rx * 0.55, cy - ry), (cx, cy - ry)]),
            ("C", [(cx - rx * 0.55, cy - ry), (cx - rx, cy - ry * 0.75), (cx - rx, cy - ry * 0.25)]),
            ("C", [(cx - rx, cy + ry * 0.2), (cx - rx * 0.62, cy + ry), (cx, cy + ry)]), ("Z", [])]


def _shell(c, crack=False):
    c.path(_egg_path(0, EGG_H, EGG_W, EGG_H), C("cream"))
    c.path(_egg_path(-0.18, 1.08, 0.13, 0.21), C("white"), False, opacity=0.8)
    for x, y in ((0.24, 0.4), (0.34, 0.88), (-0.28, 0.56), (0.08, 1.2)):
        c.circle(x, y, 0.04, C("sand"), False)
    if crack:
        c.line([(0.04, 1.59), (0.11, 1.42), (0.0, 1.32), (0.14, 1.2), (0.05, 1.1)], C("ink"), 0.035)
        c.line([(0.0, 1.32), (-0.1, 1.25)], C("ink"), 0.03)


@prop("hatchegg", "nature", "a big hen's egg 1.9 high, seen close up; hang it by its centre")
def _hatchegg(c):
    _shell(c)
    return {"center": (0, EGG_H), "top": (0, 2 * EGG_H + H)}


@prop("hatcheggcracked", "nature", "the big hen's egg with a hairline crack near its top")
def _hatcheggcracked(c):
    _shell(c, crack=True)
    return {"center": (0, EGG_H), "top": (0, 2 * EGG_H + H)}


@prop("hatcheggopen", "nature", "the big egg's bottom half, broken open along a zigzag")
def _hatcheggopen(c):
    zig = [(EGG_W, 0.76), (0.4, 0.92), (0.24, 0.74), (0.04, 0.92), (-0.16, 0.74), (-0.36, 0.92), (-EGG_W, 0.76)]
    c.path([("M", [zig[0]])] + [("L", [p]) for p in zig[1:]] +
           [("C", [(-EGG_W, 0.24), (-0.36, 0), (0, 0)]), ("C", [(0.36, 0), (EGG_W, 0.24), (EGG_W, 0.76)]), ("Z", [])],
           C("cream"))
    return {"center": (0, 0.48), "top": (0, 0.92 + H), "inside": (0, 0.5)}


def _curled_chick(c, k, colour):
    """A chick curled up asleep, k its size against the egg."""
    with c.at(translate(0, EGG_H)):
        c.ellipse(0, -0.2 * k, 0.62 * k, 0.55 * k, C(colour))
        c.circle(0.05 * k, 0.42 * k, 0.38 * k, C(colour))
        c.path([("M", [(-0.55 * k, -0.1 * k)]), ("Q", [(-0.1 * k, -0.5 * k), (0.35 * k, -0.25 * k)]),
                ("Q", [(-0.05 * k, 0.05 * k), (-0.55 * k, -0.1 * k)]), ("Z", [])], C("sun.dark"))
        c.poly([(0.38 * k, 0.38 * k), (0.6 * k, 0.3 * k), (0.38 * k, 0.22 * k)], C("berry"))
        c.curve([("M", [(0.0, 0.5 * k)]), ("Q", [(0.1 * k, 0.42 * k), (0.2 * k, 0.5 * k)])], C("ink"), 0.04)
        c.line([(-0.2 * k, -0.72 * k), (-0.05 * k, -0.62 * k)], C("berry"), 0.05)


@prop("eggchickgrown", "nature", "inside a big egg: a grown chick curled up, filling its shell")
def _eggchickgrown(c):
    c.path(_egg_path(0, EGG_H, EGG_W * 0.92, EGG_H * 0.93), C("sun.light"), False, opacity=0.7)
    _curled_chick(c, 0.84, "sun")
    return {"center": (0, EGG_H), "top": (0, 2 * EGG_H)}


@prop("eggchicktiny", "nature", "inside a big egg: a tiny chick, far from ready, in the egg white")
def _eggchicktiny(c):
    c.path(_egg_path(0, EGG_H, EGG_W * 0.92, EGG_H * 0.93), C("sun.light"), False, opacity=0.7)
    with c.at(translate(0, -0.12)):
        _curled_chick(c, 0.34, "sun.light")
    return {"center": (0, EGG_H), "top": (0, 2 * EGG_H)}


@prop("eggyolk", "nature", "inside a big egg: only the yolk in its white, no chick at all")
def _eggyolk(c):
    c.path(_egg_path(0, EGG_H, EGG_W * 0.92, EGG_H * 0.93), C("white"), False, opacity=0.85)
    c.circle(0, 0.68, 0.34, C("sun"))
    c.circle(-0.1, 0.78, 0.08, C("sun.light"), False)
    return {"center": (0, EGG_H), "top": (0, 2 * EGG_H)}


@prop("nestbox", "nature", "a hen house's nesting box: a straw bed on a crate 2 high under a little roof, 6.4 wide; eggs sit along its straw")
def _nestbox(c):
    top = 2.0
    for x in (-3.0, 3.0):
        c.rrect(x - 0.14, 0, x + 0.14, top + 2.9, 0.04, C("wood.dark"))
    c.rrect(-2.9, 0, 2.9, top, 0.08, C("wood"))
    for x in (-1.45, 0.0, 1.45):
        c.line([(x, 0.08), (x, top - 0.08)], C("wood.dark"), 0.04)
    c.line([(-2.8, top / 2), (2.8, top / 2)], C("wood.dark"), 0.04)
    c.path([("M", [(-3.2, top - 0.1)]), ("Q", [(-3.0, top + 0.45), (-2.2, top + 0.35)]), ("Q", [(0, top + 0.6), (2.2, top + 0.35)]),
            ("Q", [(3.0, top + 0.45), (3.2, top - 0.1)]), ("Z", [])], C("mustard"))
    for i in range(13):
        x = -2.9 + i * 0.48
        c.line([(x, top), (x + 0.25, top + 0.35 + 0.08 * (i % 3))], C("honey"), 0.035)
    roof = top + 2.9
    c.poly([(-3.6, roof), (0, roof + 1.4), (3.6, roof)], C("berry"))
    c.poly([(-3.6, roof), (0, roof + 1.4), (3.6, roof), (3.6, roof - 0.25), (0, roof + 1.15), (-3.6, roof - 0.25)],
           C("berry.dark"))
    return {"top": (0, top + 0.3, 2.6)}


def _hatchling(c, cheep):
    c.ellipse(0, 0.5, 0.5, 0.45, C("sun"))
    c.circle(0.05, 1.0, 0.33, C("sun"))
    for x in (-0.15, 0.15):
        c.line([(x, 0.0), (x, 0.1)], C("berry"), 0.06)
    for sx in (-1, 1):
        with c.at(translate(sx * 0.42, 0.62), rotate(sx * (55 if cheep else 15))):
            c.ellipse(0, 0, 0.14, 0.26, C("sun.dark"))
    c.circle(-0.07, 1.05, 0.05, C("ink"), False)
    c.circle(0.17, 1.05, 0.05, C("ink"), False)
    if cheep:
        c.poly([(0.0, 0.95), (0.12, 0.86), (0.24, 0.95)], C("berry"))
        c.poly([(0.02, 0.88), (0.12, 0.74), (0.22, 0.88)], C("berry"))
    else:
        c.poly([(0.0, 0.93), (0.12, 0.82), (0.24, 0.93)], C("berry"))
    # the top of its shell still on its head
    c.path([("M", [(-0.26, 1.22)]), ("L", [(-0.16, 1.32)]), ("L", [(-0.04, 1.22)]), ("L", [(0.08, 1.32)]),
            ("L", [(0.2, 1.22)]), ("L", [(0.32, 1.3)]), ("Q", [(0.2, 1.62), (0.03, 1.6)]), ("Q", [(-0.2, 1.58), (-0.26, 1.22)]),
            ("Z", [])], C("cream"))


@prop("hatchling", "nature", "a just-hatched chick as big as the big egg, its shell's top still on its head")
def _hatchlingprop(c):
    _hatchling(c, False)
    return {"top": (0, 1.62 + H), "center": (0, 0.7)}


@prop("hatchlingcheep", "nature", "the just-hatched chick cheeping, wings up")
def _hatchlingcheep(c):
    _hatchling(c, True)
    return {"top": (0, 1.62 + H), "center": (0, 0.7)}


# ---------------------------------------------------------------- the railway through the valley
from kit.backgrounds import X0, X1, Y0, Y1, GROUND, background, _cloud, _fill, _hills, _scatter, _tufts  # noqa: E402

FIELD_TOP = 6.4


@background("valley", "a green valley seen from a hillside: far hills at the top, the grass running deep, room to lay a track across")
def _valley(c):
    _fill(c, FIELD_TOP - 0.5, Y1 + 0.2, "sky.light")
    _hills(c, 10.0, 0.9, "sky", outline=False, down=Y1 + 0.2)
    _cloud(c, 2.6, 8.0, 0.7)
    _hills(c, FIELD_TOP + 0.4, 0.9, "sage", outline=True)
    _hills(c, FIELD_TOP - 0.2, 0.4, "leaf.light", phase=1)
    _fill(c, Y0 - 0.2, FIELD_TOP - 0.35, "leaf", True)
    _tufts(c, "leaf.dark", _scatter(40, 11, y1=FIELD_TOP - 0.8))
    _hills(c, -9.6, 0.35, "leaf.mid", phase=1)
    return {"ground": (0, GROUND, 5.5), "field": (0, 1.0, 5.5), "horizon": (0, FIELD_TOP, 5.5)}


@prop("railtunnel", "street", "a grassy hill 4 wide with a stone tunnel mouth; the track comes out of its mouth")
def _railtunnel(c):
    c.path([("M", [(-2.1, 0)]), ("C", [(-2.0, 1.6), (-1.0, 2.5), (0, 2.5)]), ("C", [(1.0, 2.5), (2.0, 1.6), (2.1, 0)]), ("Z", [])],
           C("leaf.mid"))
    _tufts(c, "leaf.dark", [(-1.2, 1.5), (0.9, 1.8), (-0.3, 2.1), (1.5, 0.8)])
    c.path([("M", [(-1.05, 0)]), ("L", [(-1.05, 0.8)]), ("C", [(-1.05, 1.55), (1.05, 1.55), (1.05, 0.8)]), ("L", [(1.05, 0)]), ("Z", [])],
           C("stone"))
    c.path([("M", [(-0.78, 0)]), ("L", [(-0.78, 0.8)]), ("C", [(-0.78, 1.28), (0.78, 1.28), (0.78, 0.8)]), ("L", [(0.78, 0)]), ("Z", [])],
           C("ink.soft"))
    for a in (-0.9, -0.45, 0.0, 0.45, 0.9):
        c.line([(a * 0.92, 1.08 + 0.2 * (1 - abs(a))), (a * 1.12, 1.22 + 0.22 * (1 - abs(a)))], C("stone.light"), 0.04)
    return {"mouth": (0, 0.45), "top": (0, 2.5 + H)}


@prop("railstation", "street", "a little country station 3.6 wide: a platform under a canopy and a clock; its platform is its top")
def _railstation(c):
    c.rrect(-1.8, 0, 1.8, 0.5, 0.04, C("stone.light"))
    c.line([(-1.75, 0.46), (1.75, 0.46)], C("sun"), 0.06)
    for x in (-1.4, 1.4):
        c.rrect(x - 0.08, 0.5, x + 0.08, 2.5, 0.03, C("wood.dark"))
    c.poly([(-1.95, 2.45), (1.95, 2.45), (1.6, 3.0), (-1.6, 3.0)], C("berry"))
    for x in (-1.2, -0.4, 0.4, 1.2):
        c.line([(x, 2.5), (x * 0.82, 2.95)], C("berry.dark"), 0.04)
    c.rrect(-0.9, 3.0, 0.9, 3.5, 0.06, C("paper"))
    c.line([(-0.6, 3.25), (0.6, 3.25)], C("ink"), 0.07)
    c.circle(1.3, 3.3, 0.28, C("white"))
    c.line([(1.3, 3.3), (1.3, 3.5)], C("ink"), 0.035)
    c.line([(1.3, 3.3), (1.44, 3.3)], C("ink"), 0.035)
    return {"top": (0, 0.5, 1.6), "platform": (0, 0.5, 1.6), "center": (0, 1.5)}


@prop("duckpond", "nature", "a round pond seen from above, 3.8 wide, reeds at its edge")
def _duckpond(c):
    c.ellipse(0, 1.1, 1.9, 1.1, C("water"))
    c.ellipse(-0.35, 1.35, 1.1, 0.5, C("sky.light"), False, opacity=0.55)
    for x, y in ((0.8, 0.6), (-0.9, 0.8), (0.3, 1.75)):
        c.curve([("M", [(x - 0.3, y)]), ("Q", [(x, y + 0.1), (x + 0.3, y)])], C("water.deep"), 0.04)
    for x in (1.3, 1.45, 1.6):
        c.line([(x, 0.5 + (x - 1.3)), (x + 0.05, 1.1 + (x - 1.3))], C("forest"), 0.06)
        c.ellipse(x + 0.05, 1.15 + (x - 1.3), 0.05, 0.14, C("cocoa"), False)
    return {"center": (0, 1.1), "top": (0, 2.2 + H)}


# ---------------------------------------------------------------- the cat, its new bed and the bed's box
@prop("plushbed", "home", "a posh round cat bed of pink velvet with a frill, a bow and its price tag, 1.9 wide")
def _plushbed(c):
    c.ellipse(0, 0.34, 0.95, 0.34, C("rose"))
    c.ellipse(0, 0.52, 0.7, 0.18, C("pink"))
    for i in range(9):
        x = -0.84 + i * 0.21
        c.circle(x, 0.12 + 0.04 * (i % 2), 0.11, C("rose"))
    for s in (-1, 1):
        c.poly([(0.55, 0.62), (0.55 + s * 0.22, 0.78), (0.55 + s * 0.22, 0.46)], C("lilac"))
    c.circle(0.55, 0.62, 0.07, C("lilac"))
    c.line([(-0.7, 0.45), (-1.0, 0.9)], C("ink"), 0.025)
    c.rrect(-1.18, 0.86, -0.86, 1.06, 0.03, C("white"))
    c.line([(-1.1, 0.96), (-0.94, 0.96)], C("berry"), 0.04)
    return {"top": (0, 0.62, 0.6), "center": (0, 0.4)}


def _box_front(c, w, h):
    c.rrect(-w / 2, 0, w / 2, h, 0.04, C("khaki"))
    c.line([(-w / 2 + 0.1, h - 0.12), (w / 2 - 0.1, h - 0.12)], C("wood.light"), 0.05)
    # the bed it came in, printed on its side
    c.ellipse(0, h * 0.42, w * 0.24, h * 0.14, C("rose"))
    c.ellipse(0, h * 0.5, w * 0.17, h * 0.06, C("pink"), False)
    c.line([(-w * 0.34, h * 0.2), (w * 0.34, h * 0.2)], C("wood.dark"), 0.04)


@prop("bedbox", "home", "the open cardboard box a cat bed came in, its flaps up, 1.8 wide; a cat fits inside")
def _bedbox(c):
    w, h = 1.8, 0.85
    c.poly([(-w / 2, h), (-w / 2 - 0.35, h + 0.45), (-w / 2 + 0.25, h + 0.5), (-w / 2 + 0.1, h)], C("wood.light"))
    c.poly([(w / 2, h), (w / 2 + 0.35, h + 0.45), (w / 2 - 0.25, h + 0.5), (w / 2 - 0.1, h)], C("wood.light"))
    c.poly([(-w / 2 + 0.05, h), (-w / 2 + 0.2, h + 0.18), (w / 2 - 0.2, h + 0.18), (w / 2 - 0.05, h)], C("wood.dark"))
    _box_front(c, w, h)
    return {"inside": (0, h * 0.3), "top": (0, h + 0.5 + H), "center": (0, h / 2)}


@prop("bedboxfront", "home", "the bed box's front and flaps alone, to draw over a cat sitting inside it")
def _bedboxfront(c):
    w, h = 1.8, 0.85
    c.poly([(-w / 2, h), (-w / 2 - 0.35, h + 0.45), (-w / 2 + 0.25, h + 0.5), (-w / 2 + 0.1, h)], C("wood.light"))
    c.poly([(w / 2, h), (w / 2 + 0.35, h + 0.45), (w / 2 - 0.25, h + 0.5), (w / 2 - 0.1, h)], C("wood.light"))
    _box_front(c, w, h)
    return {"inside": (0, h * 0.3), "top": (0, h + 0.5 + H), "center": (0, h / 2)}


@prop("boxdream", "ui", "a thought bubble holding a little open cardboard box, its small bubbles trailing down-left to whoever dreams it; its grip is the lowest bubble")
def _boxdream(c):
    c.circle(0, 0, 0.07, C("white"))
    c.circle(0.2, 0.22, 0.1, C("white"))
    cx, cy = 0.85, 0.85
    c.path([("M", [(cx - 0.6, cy - 0.3)]), ("Q", [(cx - 0.85, cy), (cx - 0.5, cy + 0.3)]),
            ("Q", [(cx - 0.3, cy + 0.62), (cx + 0.05, cy + 0.45)]), ("Q", [(cx + 0.4, cy + 0.65), (cx + 0.6, cy + 0.3)]),
            ("Q", [(cx + 0.9, cy + 0.05), (cx + 0.6, cy - 0.3)]), ("Q", [(cx, cy - 0.5), (cx - 0.6, cy - 0.3)]), ("Z", [])],
           C("white"))
    w, h = 0.6, 0.3
    with c.at(translate(cx, cy - 0.2)):
        c.poly([(-w / 2, h), (-w / 2 - 0.12, h + 0.16), (-w / 2 + 0.08, h + 0.18), (-w / 2 + 0.04, h)], C("wood.light"))
        c.poly([(w / 2, h), (w / 2 + 0.12, h + 0.16), (w / 2 - 0.08, h + 0.18), (w / 2 - 0.04, h)], C("wood.light"))
        c.rrect(-w / 2, 0, w / 2, h, 0.02, C("khaki"))
    return {"grip": (0, 0), "center": (cx, cy)}


# ---------------------------------------------------------------- an open sandwich, seen from above
# Drawn at a plate's size and shown larger, so the toppings are big enough to rub out one by one.
SANDWICH = 1.3
def _toastslice_drawn(c):
    c.path([("M", [(-2.1, 0)]), ("L", [(2.1, 0)]), ("C", [(2.3, 1.2), (2.3, 2.3), (1.9, 2.8)]),
            ("C", [(2.5, 3.5), (1.2, 3.6), (0.9, 3.2)]), ("C", [(0.3, 3.5), (-0.3, 3.5), (-0.9, 3.2)]),
            ("C", [(-1.2, 3.6), (-2.5, 3.5), (-1.9, 2.8)]), ("C", [(-2.3, 2.3), (-2.3, 1.2), (-2.1, 0)]), ("Z", [])],
           C("wood.light"))
    c.path([("M", [(-1.85, 0.25)]), ("L", [(1.85, 0.25)]), ("C", [(2.02, 1.2), (2.02, 2.2), (1.62, 2.7)]),
            ("C", [(2.05, 3.25), (1.2, 3.3), (0.9, 2.95)]), ("C", [(0.3, 3.22), (-0.3, 3.22), (-0.9, 2.95)]),
            ("C", [(-1.2, 3.3), (-2.05, 3.25), (-1.62, 2.7)]), ("C", [(-2.02, 2.2), (-2.02, 1.2), (-1.85, 0.25)]), ("Z", [])],
           C("cream"), False)
    return {"center": (0, 1.7), "top": (0, 3.6 + H)}


def _lettuceleaf_drawn(c):
    pts = []
    for i in range(14):
        a = i / 14 * 6.2832
        r = 1.0 if i % 2 == 0 else 0.86
        pts.append((1.5 * r * __import__("math").cos(a), 0.72 + 0.72 * r * __import__("math").sin(a)))
    cmds = [("M", [pts[0]])]
    for i in range(1, len(pts) + 1):
        p, q = pts[i - 1], pts[i % len(pts)]
        cmds.append(("Q", [((p[0] + q[0]) / 2 * 1.12, (p[1] - 0.72 + q[1] - 0.72) / 2 * 1.12 + 0.72), q]))
    cmds.append(("Z", []))
    c.path(cmds, C("lime"))
    c.curve([("M", [(-1.2, 0.72)]), ("Q", [(0, 0.9), (1.2, 0.66)])], C("leaf"), 0.06)
    for x in (-0.7, -0.1, 0.5):
        c.line([(x, 0.78), (x + 0.25, 1.15)], C("leaf"), 0.04)
        c.line([(x, 0.78), (x + 0.25, 0.42)], C("leaf"), 0.04)
    return {"center": (0, 0.72)}


def _hamslice_drawn(c):
    c.path([("M", [(-0.85, 0.5)]), ("C", [(-0.85, 1.1), (0.6, 1.2), (0.85, 0.7)]), ("C", [(1.0, 0.2), (0.3, -0.05), (-0.2, 0.02)]),
            ("C", [(-0.7, 0.05), (-0.85, 0.25), (-0.85, 0.5)]), ("Z", [])], C("rose"))
    c.path([("M", [(-0.7, 0.5)]), ("C", [(-0.7, 0.95), (0.5, 1.02), (0.7, 0.68)]), ("C", [(0.82, 0.28), (0.25, 0.1), (-0.15, 0.15)]),
            ("C", [(-0.58, 0.18), (-0.7, 0.32), (-0.7, 0.5)]), ("Z", [])], C("pink"), False)
    for x, y in ((-0.3, 0.6), (0.2, 0.45), (0.35, 0.78)):
        c.curve([("M", [(x - 0.12, y)]), ("Q", [(x, y + 0.06), (x + 0.12, y)])], C("rose"), 0.03)
    return {"center": (0, 0.55)}


def _cheeseslice_drawn(c):
    c.poly([(-0.6, 0.05), (0.62, -0.05), (0.7, 1.15), (-0.55, 1.22)], C("sun.light"))
    for x, y, r in ((-0.25, 0.35, 0.12), (0.3, 0.8, 0.15), (0.35, 0.25, 0.08), (-0.2, 0.9, 0.07)):
        c.circle(x, y, r, C("mustard"), False)
    return {"center": (0, 0.6)}


def _tomatoslice_drawn(c):
    c.circle(0, 0.45, 0.45, C("berry"))
    c.circle(0, 0.45, 0.34, C("coral.light"), False)
    for k in range(5):
        a = k / 5 * 6.2832
        cx, cy = 0.19 * __import__("math").cos(a), 0.45 + 0.19 * __import__("math").sin(a)
        c.ellipse(cx, cy, 0.05, 0.035, C("sun.light"), False)
    c.circle(0, 0.45, 0.07, C("berry"), False)
    return {"center": (0, 0.45)}


def _salamislice_drawn(c):
    c.circle(0, 0.45, 0.45, C("berry.dark"))
    c.circle(0, 0.45, 0.37, C("berry"), False)
    for x, y, r in ((-0.15, 0.6, 0.05), (0.12, 0.3, 0.06), (0.2, 0.62, 0.04), (-0.2, 0.3, 0.04), (0.02, 0.48, 0.035),
                    (-0.02, 0.72, 0.03)):
        c.circle(x, y, r, C("white"), False)
    return {"center": (0, 0.45)}


@prop("toastslice", "food", "a big slice of bread seen from above, 6.6 wide, crust all round; toppings lie on it")
def _toastslice(c):
    return _enlarged(c, SANDWICH, _toastslice_drawn)


@prop("lettuceleaf", "food", "a frilly lettuce leaf lying flat, 4 wide")
def _lettuceleaf(c):
    return _enlarged(c, SANDWICH, _lettuceleaf_drawn)


@prop("hamslice", "food", "a slice of ham, pink with its pale fat rim, 2.5 wide")
def _hamslice(c):
    return _enlarged(c, SANDWICH, _hamslice_drawn)


@prop("cheeseslice", "food", "a square slice of yellow cheese with holes, 1.8 wide")
def _cheeseslice(c):
    return _enlarged(c, SANDWICH, _cheeseslice_drawn)


@prop("tomatoslice", "food", "a round slice of tomato with its seeds, 1.3 wide")
def _tomatoslice(c):
    return _enlarged(c, SANDWICH, _tomatoslice_drawn)


@prop("salamislice", "food", "a round slice of sausage, red with white fat flecks: at a glance another tomato slice, 1.3 wide")
def _salamislice(c):
    return _enlarged(c, SANDWICH, _salamislice_drawn)


# ---------------------------------------------------------------- tree stumps whose rings tell their age
def _ring(c, rx, ry, cy, colour, w):
    import math
    pts = [(rx * math.cos(2 * math.pi * i / 40), cy + ry * math.sin(2 * math.pi * i / 40)) for i in range(41)]
    c.line(pts, C(colour), w)


def _stump(c, rx, rings):
    ry, h = rx * 0.58, 0.9
    c.path([("M", [(-rx, h)]), ("L", [(-rx - 0.05, 0.1)]), ("Q", [(-rx - 0.35, 0), (-rx - 0.3, -0.05)]),
            ("L", [(rx + 0.3, -0.05)]), ("Q", [(rx + 0.35, 0), (rx + 0.05, 0.1)]), ("L", [(rx, h)]), ("Z", [])], C("bark"))
    for k in range(5):
        x = -rx * 0.8 + k * rx * 0.4
        c.line([(x, 0.15), (x + 0.04, h - 0.15)], C("umber"), 0.035)
    c.ellipse(0, h, rx, ry, C("sand"))
    for i in range(1, rings + 1):
        f = i / (rings + 0.6)
        _ring(c, rx * f, ry * f, h, "wood", 0.028)
    c.circle(0, h, 0.05, C("wood.dark"), False)
    return {"top": (0, h, rx * 0.6), "center": (0, h)}


@prop("stumpwide", "nature", "the widest tree stump, 3.4 across, but only four fat rings: a young tree that grew fast")
def _stumpwide(c):
    return _stump(c, 1.7, 4)


@prop("stumpmid", "nature", "a middling tree stump, 2.5 across, with six rings")
def _stumpmid(c):
    return _stump(c, 1.25, 6)


@prop("stumpold", "nature", "the smallest tree stump, 1.9 across, packed with eleven thin rings: the oldest tree")
def _stumpold(c):
    return _stump(c, 0.95, 11)


@prop("sapling", "nature", "a little green shoot with two leaves, sprouting from a stump")
def _sapling(c):
    c.tube([(0, 0), (0.02, 0.3), (0, 0.55)], C("leaf"), 0.06)
    for s in (-1, 1):
        c.path([("M", [(0, 0.45)]), ("Q", [(s * 0.15, 0.7), (s * 0.38, 0.6)]), ("Q", [(s * 0.25, 0.4), (0, 0.45)]), ("Z", [])],
               C("leaf.light"))
    return {"top": (0, 0.7 + H)}


# ---------------------------------------------------------------- the fallen nest and the woolly hat
@prop("forktree", "nature", "a tall park tree 6.4 high whose trunk splits into a bare V fork at 3.2, its leaves high above; things sit in its fork")
def _forktree(c):
    c.path([("M", [(-0.45, 0)]), ("L", [(-0.32, 2.9)]), ("L", [(-1.5, 4.7)]), ("L", [(-1.05, 4.9)]), ("L", [(0, 3.45)]),
            ("L", [(1.05, 4.9)]), ("L", [(1.5, 4.7)]), ("L", [(0.32, 2.9)]), ("L", [(0.45, 0)]), ("Z", [])], C("bark"))
    c.line([(-0.1, 0.4), (-0.05, 1.6)], C("umber"), 0.04)
    c.line([(0.15, 1.0), (0.18, 2.2)], C("umber"), 0.04)
    for x, y, r in ((-1.6, 5.3, 1.0), (1.6, 5.3, 1.0), (-0.7, 5.9, 0.95), (0.7, 5.9, 0.95), (0, 5.5, 0.9), (-2.1, 4.8, 0.6),
                    (2.1, 4.8, 0.6)):
        c.circle(x, y, r, C("leaf.mid"))
    for x, y in ((-1.3, 5.4), (0.9, 6.1), (1.8, 5.0), (-0.4, 5.8)):
        c.curve([("M", [(x - 0.15, y)]), ("Q", [(x, y + 0.12), (x + 0.15, y)])], C("leaf.dark"), 0.04)
    return {"fork": (0, 3.5), "top": (0, 6.85 + H), "center": (0, 3.0)}


def _knit(c, w, h):
    c.path([("M", [(-w / 2, 0.1)]), ("C", [(-w / 2, h), (w / 2, h), (w / 2, 0.1)]), ("Z", [])], C("teal"))
    for k in range(5):
        x = -w * 0.34 + k * w * 0.17
        c.line([(x, 0.3), (x * 0.8, h * 0.62)], C("teal.dark"), 0.035)
    c.rrect(-w / 2 - 0.04, -0.06, w / 2 + 0.04, 0.26, 0.1, C("berry"))


@prop("woollyhat", "home", "a kid's woolly bobble hat, teal with a red band, 0.95 wide: put it on a head.top")
def _woollyhat(c):
    _knit(c, 0.95, 0.8)
    c.circle(0, 0.78, 0.17, C("berry"))
    return {"center": (0, 0.35), "grip": (0, 0.35), "top": (0, 0.95 + H)}


@prop("hatnest", "nature", "the woolly hat upturned in a fork as a nest, three eggs snug in it: a bird sits on its top")
def _hatnest(c):
    with c.at(translate(0, 0.95), rotate(180)):
        _knit(c, 0.95, 0.8)
    c.circle(0, 0.1, 0.14, C("berry"))
    for x in (-0.24, 0.02, 0.28):
        c.ellipse(x, 1.1, 0.13, 0.17, C("sky.light"))
    return {"top": (0, 1.05, 0.3), "center": (0, 0.6)}


def _broken_nest(c):
    c.path([("M", [(-0.7, 0.2)]), ("Q", [(-0.6, -0.02), (-0.1, 0.0)]), ("L", [(0.05, 0.2)]), ("L", [(0.15, 0.02)]),
            ("Q", [(0.6, 0.0), (0.7, 0.25)]), ("L", [(0.35, 0.18)]), ("L", [(0.2, 0.3)]), ("L", [(-0.2, 0.22)]), ("Z", [])],
           C("wood.light"))
    for x0, y0, x1, y1 in ((-0.9, 0.05, -0.6, 0.1), (0.75, 0.05, 1.0, 0.15), (-0.3, -0.02, 0.1, 0.06), (0.5, 0.3, 0.8, 0.45)):
        c.line([(x0, y0), (x1, y1)], C("wood.dark"), 0.035)


@prop("fallennest", "nature", "a bird's nest fallen and torn on the ground, three pale blue eggs in what is left of it")
def _fallennest(c):
    for x in (-0.32, 0.0, 0.32):
        c.ellipse(x, 0.28, 0.12, 0.16, C("sky.light"))
    _broken_nest(c)
    return {"top": (0, 0.45 + H), "center": (0, 0.2)}


@prop("fallennestempty", "nature", "the fallen, torn nest with its eggs gone")
def _fallennestempty(c):
    _broken_nest(c)
    return {"top": (0, 0.3 + H), "center": (0, 0.15)}
