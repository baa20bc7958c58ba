"""Props the redrawn main and chapter levels needed that the kit lacked: a throne for the king,
a striped egg for a nest, muddy paw prints, a flower pot a bone fits in, and a few more."""

from __future__ import annotations

import math

from kit.backgrounds import GROUND, Y0, _cloud, _fill, _ground_fore, _hills, _scatter, _sky, _tufts, background
from kit.palette import C
from kit.props import H, prop


@prop("throne", "furniture", "a king's gold throne with a red cushion, seat 0.6 high")
def _throne(c):
    # The tall back stands out round a seated king, so it is wider than he is.
    c.path([("M", [(-1.0, 0.45)]), ("L", [(-1.0, 2.5)]), ("Q", [(-1.0, 3.1), (-0.5, 3.05)]),
            ("Q", [(0, 3.45), (0.5, 3.05)]), ("Q", [(1.0, 3.1), (1.0, 2.5)]), ("L", [(1.0, 0.45)]), ("Z", [])],
           C("sun"))
    c.path([("M", [(-0.78, 0.7)]), ("L", [(-0.78, 2.45)]), ("Q", [(-0.78, 2.85), (-0.4, 2.82)]),
            ("Q", [(0, 3.15), (0.4, 2.82)]), ("Q", [(0.78, 2.85), (0.78, 2.45)]), ("L", [(0.78, 0.7)]), ("Z", [])],
           C("berry"), False)
    c.circle(0, 3.08, 0.12, C("sky"))
    for s in (-1, 1):
        c.circle(s * 0.75, 2.95, 0.09, C("berry.dark"))
    for x in (-0.85, 0.85):
        c.rrect(x - 0.09, 0, x + 0.09, 0.5, 0.04, C("sun.dark"))
    c.rrect(-0.95, 0.4, 0.95, 0.62, 0.08, C("berry.dark"))
    for s in (-1, 1):
        c.rrect(s * 1.1 - 0.17, 0.4, s * 1.1 + 0.17, 1.1, 0.08, C("sun"))
    return {"seat": (0, 0.62 + H, 0.5), "back": (0, 3.4 + H)}


@prop("cushion", "home", "a plump square cushion that stands on a sofa's seat; things hide under it")
def _cushion(c):
    c.path([("M", [(-0.38, 0.04)]), ("Q", [(0, -0.04), (0.38, 0.04)]), ("Q", [(0.46, 0.36), (0.38, 0.68)]),
            ("Q", [(0, 0.76), (-0.38, 0.68)]), ("Q", [(-0.46, 0.36), (-0.38, 0.04)]), ("Z", [])], C("mustard"))
    c.curve([("M", [(-0.2, 0.2)]), ("Q", [(0, 0.36), (0.2, 0.52)])], C("sun.dark"), 0.04)
    c.circle(0, 0.36, 0.06, C("sun.dark"), False)
    return {"center": (0, 0.36), "top": (0, 0.72 + H, 0.3)}


def _case(c, w, h, colour, dark):
    """A suitcase standing on its wheels: a handle on top, two straps down its front."""
    c.rrect(-0.14, h - 0.02, 0.14, h + 0.16, 0.05, None, True)
    c.rrect(-w / 2 + 0.15, 0, -w / 2 + 0.3, 0.1, 0.04, C("ink.soft"))
    c.rrect(w / 2 - 0.3, 0, w / 2 - 0.15, 0.1, 0.04, C("ink.soft"))
    c.rrect(-w / 2, 0.08, w / 2, h, 0.12, C(colour))
    for x in (-w / 4, w / 4):
        c.rrect(x - 0.06, 0.08, x + 0.06, h, 0.02, C(dark), False)
    return {"center": (0, (h + 0.08) / 2), "top": (0, h + H, w / 2 - 0.2)}


@prop("suitcase", "home", "a big travel suitcase on wheels, 2.2 wide")
def _suitcase(c):
    return _case(c, 2.2, 1.45, "teal", "teal.dark")


@prop("suitcasemid", "home", "a travel suitcase on wheels, 1.8 wide")
def _suitcase_mid(c):
    return _case(c, 1.8, 1.2, "berry", "berry.dark")


@prop("suitcasesmall", "home", "a small travel case on wheels, 1.55 wide: a curled-up cat just fits")
def _suitcase_small(c):
    return _case(c, 1.55, 1.02, "lavender", "plum")


@prop("belt", "street", "an airport check's conveyor belt 8 wide, 0.8 high; cases ride on its top")
def _belt(c):
    for x in (-3.6, -1.2, 1.2, 3.6):
        c.rrect(x - 0.1, 0, x + 0.1, 0.55, 0.03, C("steel"))
    c.rrect(-4.0, 0.5, 4.0, 0.8, 0.15, C("ink.soft"))
    for k in range(17):
        x = -3.8 + k * 0.475
        c.line([(x, 0.56), (x, 0.74)], C("steel"), 0.03)
    return {"top": (0, 0.8 + H, 3.6)}


@prop("toycat", "toy", "a wind-up toy cat, its key sticking out of its side")
def _toycat(c):
    c.rrect(-0.5, 0.06, 0.3, 0.5, 0.18, C("stone.light"))
    for x in (-0.38, -0.1, 0.1):
        c.rrect(x - 0.05, 0, x + 0.05, 0.12, 0.02, C("steel"))
    c.circle(0.42, 0.55, 0.25, C("stone.light"))
    c.poly([(0.25, 0.7), (0.3, 0.92), (0.42, 0.76)], C("stone.light"))
    c.poly([(0.48, 0.77), (0.6, 0.92), (0.63, 0.7)], C("stone.light"))
    for x in (0.36, 0.5):
        c.rrect(x - 0.03, 0.52, x + 0.03, 0.62, 0.01, C("ink"), False)
    c.curve([("M", [(-0.5, 0.3)]), ("Q", [(-0.75, 0.35), (-0.7, 0.6)])], C("ink"), 0.05)
    # The wind-up key: a shaft and two round wings.
    c.line([(-0.15, 0.5), (-0.15, 0.68)], C("steel"), 0.06)
    for s in (-1, 1):
        c.circle(-0.15 + s * 0.13, 0.74, 0.1, C("sun"))
    return {"center": (0, 0.4), "top": (0, 0.92 + H)}


# The game's hands are drawn larger than a child's hand would be: they are what the level is
# about. Coordinates are scaled by hand, not by the canvas, so the outline keeps its one weight.
K = 1.5


def _k(*pts):
    return [(x * K, y * K) for x, y in pts]


def _box(c, x0, y0, x1, y1, r, colour):
    c.rrect(x0 * K, y0 * K, x1 * K, y1 * K, r * K, C(colour))


@prop("handrock", "play", "a hand held up as a fist: rock")
def _hand_rock(c):
    _box(c, -0.2, 0, 0.2, 0.22, 0.05, "skin")
    _box(c, -0.3, 0.15, 0.3, 0.62, 0.18, "skin")
    for x in (-0.15, 0.0, 0.15):
        c.line(_k((x, 0.62), (x, 0.48)), C("ink"), 0.05)
    _box(c, -0.36, 0.26, -0.16, 0.5, 0.09, "skin")
    return {"center": (0, 0.35 * K), "top": (0, 0.62 * K + H)}


@prop("handpaper", "play", "a hand held up flat and open: paper")
def _hand_paper(c):
    for x, h in ((-0.2, 0.82), (-0.07, 0.9), (0.07, 0.88), (0.2, 0.78)):
        _box(c, x - 0.065, 0.3, x + 0.065, h, 0.065, "skin")
    c.path([("M", _k((-0.24, 0.3))), ("Q", _k((-0.42, 0.42), (-0.46, 0.62))), ("Q", _k((-0.4, 0.66), (-0.32, 0.56))),
            ("L", _k((-0.22, 0.42))), ("Z", [])], C("skin"))
    _box(c, -0.27, 0.0, 0.27, 0.46, 0.12, "skin")
    return {"center": (0, 0.45 * K), "top": (0, 0.9 * K + H)}


@prop("handscissors", "play", "a hand held up with two fingers parted: scissors")
def _hand_scissors(c):
    for x0, x1 in ((-0.08, -0.26), (0.08, 0.24)):
        c.tube(_k((x0, 0.35), (x1, 0.9)), C("ink"), 0.17 * K)
        c.tube(_k((x0, 0.35), (x1, 0.9)), C("skin"), 0.17 * K - 0.066)
    _box(c, -0.28, 0.0, 0.28, 0.5, 0.15, "skin")
    for x in (-0.08, 0.08):
        c.line(_k((x, 0.5), (x, 0.38)), C("ink"), 0.05)
    return {"center": (0, 0.45 * K), "top": (0, 0.92 * K + H)}


@prop("ropecoil", "play", "rope wound round a child's middle, arms and all; put its centre on a body")
def _rope_coil(c):
    for y in (0.15, 0.5, 0.85):
        c.rrect(-0.62, y - 0.1, 0.62, y + 0.1, 0.1, C("honey"))
        for k in range(6):
            x = -0.5 + k * 0.2
            c.line([(x, y - 0.08), (x + 0.08, y + 0.08)], C("wood.light"), 0.035)
    c.circle(0.1, 0.5, 0.13, C("honey"))
    c.tube([(0.1, 0.42), (0.2, 0.1), (0.28, -0.05)], C("ink"), 0.13)
    c.tube([(0.1, 0.42), (0.2, 0.1), (0.28, -0.05)], C("honey"), 0.08)
    return {"center": (0, 0.5)}


def _chord(rx, ry, cy, slope, c0):
    """Where the line y = slope * x + c0 crosses the ellipse of half-axes rx, ry centred at
    (0, cy): its two ends, or None when it misses."""
    # (x / rx)^2 + ((slope x + c0 - cy) / ry)^2 = 1, a quadratic in x.
    d = c0 - cy
    a = 1 / rx ** 2 + slope ** 2 / ry ** 2
    b = 2 * slope * d / ry ** 2
    cc = d ** 2 / ry ** 2 - 1
    disc = b * b - 4 * a * cc
    if disc <= 0.02:
        return None
    xs = [(-b - disc ** 0.5) / (2 * a), (-b + disc ** 0.5) / (2 * a)]
    return [(x, slope * x + c0) for x in xs]


@prop("net", "beach", "a fisherman's net drawn shut round a catch; its mesh lets the catch show through")
def _net(c):
    rx, ry, cy = 1.25, 1.0, 1.05
    for slope in (1.0, -1.0):
        for k in range(-6, 7):
            ends = _chord(rx, ry, cy, slope, cy + k * 0.42)
            if ends:
                c.line(ends, C("ink"), 0.08)
                c.line(ends, C("stone.light"), 0.035)
    c.ellipse(0, cy, rx, ry, None)
    # The drawstring gathered at the top, its knot and a float.
    c.tube([(-0.3, cy + ry - 0.02), (0, cy + ry + 0.1), (0.3, cy + ry - 0.02)], C("ink"), 0.12)
    c.tube([(-0.3, cy + ry - 0.02), (0, cy + ry + 0.1), (0.3, cy + ry - 0.02)], C("honey"), 0.06)
    c.circle(0, cy + ry + 0.18, 0.14, C("berry"))
    return {"center": (0, cy), "top": (0, cy + ry + 0.32 + H)}


# A big window to wipe: its frame, the fogged glass and the view behind it share one centre,
# so a level hangs all three by `center` on the same anchor. The glass is GW x GH.
GW, GH = 5.6, 4.2


def _glass(c, colour):
    c.rrect(-GW / 2, 0.3, GW / 2, 0.3 + GH, 0.06, C(colour), False)


@prop("bigwindow", "furniture", "a big window frame with a sill, its glass 5.6 x 4.2 left open for a fog or a view")
def _big_window(c):
    x0, x1, y0, y1 = -GW / 2, GW / 2, 0.3, 0.3 + GH
    t = 0.3
    for a, b in (((x0 - t, y1), (x1 + t, y1 + t)), ((x0 - t, y0 - 0.05), (x1 + t, y0)),
                 ((x0 - t, y0), (x0, y1)), ((x1, y0), (x1 + t, y1))):
        c.rrect(a[0], a[1], b[0], b[1], 0.04, C("paper"))
    c.rrect(-0.09, y0, 0.09, y1, 0.03, C("paper"))
    c.rrect(x0, (y0 + y1) / 2 - 0.09, x1, (y0 + y1) / 2 + 0.09, 0.03, C("paper"))
    c.rrect(x0 - 0.55, 0.0, x1 + 0.55, 0.3, 0.08, C("paper"))
    return {"center": (0, (y0 + y1) / 2), "sill": (0, 0.3 + H, GW / 2)}


@prop("windowfog", "furniture", "the big window's glass fogged over, with a few drips")
def _window_fog(c):
    _glass(c, "frost")
    for x, y, h in ((-1.9, 3.6, 0.9), (-0.6, 2.2, 0.6), (1.2, 3.9, 1.1), (2.2, 1.6, 0.5)):
        c.line([(x, y), (x, y - h)], C("mist"), 0.09)
    for x, y, r in ((-1.2, 3.9, 0.5), (1.6, 1.2, 0.6), (-2.0, 1.0, 0.35)):
        c.circle(x, y, r, C("white"), False, opacity=0.5)
    return {"center": (0, 0.3 + GH / 2)}


@prop("windowview", "furniture", "the sunny garden seen through the big window once it is clear")
def _window_view(c):
    x0, x1, y0, y1 = -GW / 2, GW / 2, 0.3, 0.3 + GH
    _glass(c, "sky.light")
    c.circle(1.6, 3.5, 0.5, C("sun"), False)
    c.path([("M", [(x0, 1.6)]), ("Q", [(-1.2, 2.6), (0.3, 1.8)]), ("Q", [(1.6, 1.2), (x1, 2.0)]),
            ("L", [(x1, y0)]), ("L", [(x0, y0)]), ("Z", [])], C("leaf.light"), False)
    c.path([("M", [(x0, 1.0)]), ("Q", [(0, 1.7), (x1, 0.9)]), ("L", [(x1, y0)]), ("L", [(x0, y0)]), ("Z", [])],
           C("leaf"), False)
    c.rrect(-1.75, 1.2, -1.55, 2.2, 0.04, C("bark"), False)
    c.circle(-1.65, 2.5, 0.55, C("leaf.mid"), False)
    for x, y in ((-0.9, 3.7), (0.2, 4.0)):
        c.ellipse(x, y, 0.45, 0.18, C("paper"), False)
    for x in (0.6, 1.0, 1.9):
        c.circle(x, 0.8, 0.08, C("berry"), False)
    return {"center": (0, 0.3 + GH / 2)}


@prop("spongeface", "home", "a big yellow sponge with a face, worried: it wipes windows")
def _sponge_face(c):
    return _sponge(c, happy=False)


@prop("spongehappy", "home", "the big sponge, smiling")
def _sponge_happy(c):
    return _sponge(c, happy=True)


def _sponge(c, happy):
    c.rrect(-0.55, 0, 0.55, 0.22, 0.05, C("leaf"))
    c.rrect(-0.55, 0.18, 0.55, 0.78, 0.12, C("sun"))
    for x, y in ((-0.35, 0.62), (0.38, 0.35), (-0.4, 0.3), (0.3, 0.66)):
        c.circle(x, y, 0.04, C("sun.dark"), False)
    for x in (-0.16, 0.16):
        c.circle(x, 0.52, 0.05, C("ink"), False)
    if happy:
        c.curve([("M", [(-0.14, 0.36)]), ("Q", [(0, 0.24), (0.14, 0.36)])], C("ink"), 0.04)
    else:
        c.curve([("M", [(-0.1, 0.32)]), ("Q", [(0, 0.38), (0.1, 0.32)])], C("ink"), 0.04)
    return {"center": (0, 0.4), "top": (0, 0.78 + H)}


def _easter_egg(c, shell, stripe, dots):
    c.ellipse(0, 0.2, 0.15, 0.2, C(shell))
    c.path([("M", [(-0.14, 0.16)]), ("Q", [(0, 0.24), (0.14, 0.16)]), ("L", [(0.14, 0.24)]),
            ("Q", [(0, 0.32), (-0.14, 0.24)]), ("Z", [])], C(stripe), False)
    for x, y in ((-0.06, 0.08), (0.06, 0.08), (0, 0.34)):
        c.circle(x, y, 0.025, C(dots), False)
    c.ellipse(0, 0.2, 0.15, 0.2, None)
    return {"center": (0, 0.2), "top": (0, 0.4 + H)}


@prop("eggblue", "food", "a painted egg, blue with a yellow stripe")
def _egg_blue(c):
    return _easter_egg(c, "sky", "sun", "paper")


@prop("eggpink", "food", "a painted egg, pink with a blue stripe")
def _egg_pink(c):
    return _easter_egg(c, "pink", "sky", "paper")


@prop("eggyellow", "food", "a painted egg, yellow with a red stripe")
def _egg_yellow(c):
    return _easter_egg(c, "sun.light", "berry", "leaf")


@prop("tuft", "nature", "a thick tuft of long grass, 1.2 wide; something small hides in it")
def _tuft(c):
    blades = [(-0.55, 0.55, -0.75), (-0.4, 0.8, -0.5), (-0.2, 0.95, -0.25), (0.0, 1.0, 0.0), (0.2, 0.95, 0.25),
              (0.4, 0.8, 0.5), (0.55, 0.55, 0.75)]
    c.path([("M", [(-0.6, 0)]), ("Q", [(-0.62, 0.3), (-0.45, 0.45)]), ("L", [(0.45, 0.45)]),
            ("Q", [(0.62, 0.3), (0.6, 0)]), ("Z", [])], C("leaf.dark"))
    for x, h, lean in blades:
        c.path([("M", [(x - 0.12, 0.05)]), ("Q", [(x - 0.05, h * 0.6), (x + lean * 0.3, h)]),
                ("Q", [(x + 0.05, h * 0.6), (x + 0.12, 0.05)]), ("Z", [])], C("leaf.mid"))
    return {"center": (0, 0.35), "top": (0, 1.0 + H, 0.4)}


@prop("mound", "nature", "a mound of fresh earth 1.6 wide; something may be buried in it")
def _mound(c):
    c.path([("M", [(-0.8, 0)]), ("Q", [(-0.7, 0.7), (0, 0.72)]), ("Q", [(0.7, 0.7), (0.8, 0)]), ("Z", [])],
           C("chestnut"))
    for x, y in ((-0.4, 0.2), (0.1, 0.45), (0.45, 0.18), (-0.1, 0.12), (0.3, 0.5)):
        c.circle(x, y, 0.05, C("cocoa"), False)
    return {"center": (0, 0.32), "top": (0, 0.72 + H, 0.3)}


def _pot(c):
    c.poly([(-0.5, 0.75), (0.5, 0.75), (0.38, 0), (-0.38, 0)], C("berry"))
    c.rrect(-0.58, 0.68, 0.58, 0.9, 0.05, C("berry.dark"))
    c.rrect(-0.45, 0.86, 0.45, 0.92, 0.02, C("cocoa"), False)


def _flower(c, x, y, r):
    for k in range(6):
        a = k * math.pi / 3
        c.circle(x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9, r * 0.6, C("pink"))
    c.circle(x, y, r * 0.55, C("sun"))


@prop("flowerpot", "nature", "a big clay flower pot with one tall flower; room in its earth for a bone")
def _flower_pot(c):
    c.tube([(0, 0.9), (0.05, 1.5), (0, 2.1)], C("ink"), 0.14)
    c.tube([(0, 0.9), (0.05, 1.5), (0, 2.1)], C("leaf"), 0.08)
    c.path([("M", [(0.04, 1.3)]), ("Q", [(0.4, 1.5), (0.5, 1.3)]), ("Q", [(0.3, 1.15), (0.04, 1.3)]), ("Z", [])],
           C("leaf"))
    _flower(c, 0, 2.2, 0.28)
    _pot(c)
    return {"center": (0, 0.45), "earth": (0, 0.9 + H, 0.4), "top": (0, 2.55 + H)}


@prop("flowerpotflop", "nature", "the big flower pot once dug up: the flower flops over its rim")
def _flower_pot_flop(c):
    c.tube([(0, 0.9), (0.35, 1.3), (0.8, 1.05)], C("ink"), 0.14)
    c.tube([(0, 0.9), (0.35, 1.3), (0.8, 1.05)], C("leaf"), 0.08)
    _flower(c, 0.95, 0.95, 0.24)
    _pot(c)
    for x, y in ((-0.5, 0.95), (-0.25, 1.05), (0.25, 0.98)):
        c.circle(x, y, 0.07, C("chestnut"))
    return {"center": (0, 0.45), "earth": (0, 0.9 + H, 0.4), "top": (0, 1.35 + H)}


@prop("pawprints", "nature", "a trail of muddy paw prints 3 wide, lying on the ground, heading right")
def _paw_prints(c):
    for k in range(5):
        x, y = -1.3 + k * 0.65, (0.1 if k % 2 else -0.05)
        c.ellipse(x, y, 0.1, 0.08, C("cocoa"), False)
        for dx, dy in ((0.1, 0.09), (0.13, -0.02), (0.08, -0.11)):
            c.circle(x + dx, y + dy, 0.035, C("cocoa"), False)
    return {"center": (0, 0.02), "top": (0, 0.2)}


@prop("openbook", "home", "an open book held up to read, its pages facing the reader")
def _open_book(c):
    c.path([("M", [(-0.32, 0.04)]), ("Q", [(-0.16, 0.0), (0, 0.06)]), ("Q", [(0.16, 0.0), (0.32, 0.04)]),
            ("L", [(0.32, 0.42)]), ("Q", [(0.16, 0.38), (0, 0.44)]), ("Q", [(-0.16, 0.38), (-0.32, 0.42)]), ("Z", [])],
           C("teal"))
    c.path([("M", [(-0.28, 0.08)]), ("Q", [(-0.14, 0.05), (0, 0.1)]), ("L", [(0, 0.44)]),
            ("Q", [(-0.14, 0.39), (-0.28, 0.42)]), ("Z", [])], C("paper"))
    c.path([("M", [(0.28, 0.08)]), ("Q", [(0.14, 0.05), (0, 0.1)]), ("L", [(0, 0.44)]),
            ("Q", [(0.14, 0.39), (0.28, 0.42)]), ("Z", [])], C("paper"))
    for y in (0.18, 0.25, 0.32):
        c.line([(-0.23, y), (-0.05, y + 0.01)], C("stone"), 0.02)
        c.line([(0.05, y + 0.01), (0.23, y)], C("stone"), 0.02)
    return {"center": (0, 0.22), "top": (0, 0.44 + H)}


@prop("sidetable", "furniture", "a small round side table 0.7 high, for a cup or a lamp")
def _side_table(c):
    c.rrect(-0.05, 0.05, 0.05, 0.62, 0.02, C("wood.dark"))
    c.ellipse(0, 0.05, 0.22, 0.05, C("wood.dark"))
    c.rrect(-0.34, 0.6, 0.34, 0.7, 0.04, C("wood"))
    return {"top": (0, 0.7 + H, 0.25)}


@prop("armchair", "furniture", "a deep armchair with a low seat 0.55 high, so a seated grown-up's feet reach the floor")
def _armchair(c):
    for x in (-0.6, 0.6):
        c.rrect(x - 0.07, 0, x + 0.07, 0.18, 0.03, C("wood.dark"))
    c.rrect(-0.62, 0.3, 0.62, 1.55, 0.25, C("berry"))
    c.rrect(-0.7, 0.12, 0.7, 0.55, 0.12, C("berry.dark"))
    for s in (-1, 1):
        c.rrect(s * 0.72 - 0.17, 0.12, s * 0.72 + 0.17, 0.9, 0.14, C("berry"))
    return {"seat": (0, 0.55 + H, 0.4), "back": (0, 1.55 + H), "arm.left": (-0.72, 0.9 + H), "arm.right": (0.72, 0.9 + H)}


def _comic_cover(c, x0, y0, w, h):
    c.rrect(x0, y0, x0 + w, y0 + h, 0.03, C("sun"))
    c.rrect(x0 + 0.05, y0 + h - 0.16, x0 + w - 0.05, y0 + h - 0.05, 0.02, C("berry"), False)
    cx, cy, r = x0 + w / 2, y0 + h * 0.42, min(w, h) * 0.3
    pts = []
    for k in range(16):
        a = k * math.pi / 8
        rr = r if k % 2 == 0 else r * 0.55
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, C("berry"))


@prop("comic", "school", "a bright comic book, held up by its spine")
def _comic(c):
    _comic_cover(c, -0.25, 0, 0.5, 0.64)
    return {"center": (0, 0.32), "top": (0, 0.64 + H)}


@prop("textbookcomic", "school", "an open textbook held up to read, a comic hidden inside it")
def _textbook_comic(c):
    _comic_cover(c, -0.22, 0.2, 0.44, 0.32)
    _open_book(c)
    return {"center": (0, 0.22), "top": (0, 0.5 + H)}


def _car_face(c, happy):
    from kit.props import _car
    anchors = _car(c)
    for x in (0.5, 0.74):
        c.circle(x, 1.34, 0.08, C("paper"), False)
        c.circle(x + 0.02, 1.33, 0.045, C("ink"), False)
    if happy:
        c.curve([("M", [(1.25, 0.78)]), ("Q", [(1.42, 0.6), (1.58, 0.76)])], C("ink"), 0.05)
    else:
        c.curve([("M", [(1.27, 0.66)]), ("Q", [(1.42, 0.76), (1.57, 0.66)])], C("ink"), 0.05)
        c.line([(0.42, 1.47), (0.58, 1.43)], C("ink"), 0.04)
        c.line([(0.82, 1.47), (0.66, 1.43)], C("ink"), 0.04)
    return anchors


@prop("carface", "street", "the small round car with a face, worried: it looks out of its windscreen")
def _car_worried(c):
    return _car_face(c, happy=False)


@prop("carhappy", "street", "the small round car with a face, smiling")
def _car_happy(c):
    return _car_face(c, happy=True)


@prop("road", "street", "a country road 12 wide lying across the ground, its far edge on the base; cars drive on its lane")
def _road(c):
    c.poly([(-6.2, 0), (6.2, 0), (6.2, -1.7), (-6.2, -1.7)], C("steel"))
    for k in range(7):
        x = -5.6 + k * 1.9
        c.rrect(x, -0.9, x + 0.9, -0.8, 0.04, C("paper"), False)
    return {"lane": (0, -0.55, 5.5), "center": (0, -0.85), "top": (0, H, 6.0)}


@prop("boulder", "nature", "a big grey boulder 1.8 wide, the size to block a road")
def _boulder(c):
    c.path([("M", [(-0.9, 0)]), ("Q", [(-1.0, 0.8), (-0.4, 1.2)]), ("Q", [(0.3, 1.45), (0.75, 0.95)]),
            ("Q", [(1.0, 0.5), (0.9, 0)]), ("Z", [])], C("stone"))
    c.curve([("M", [(-0.4, 0.7)]), ("Q", [(-0.1, 0.9), (0.2, 0.75)])], C("steel"), 0.05)
    c.curve([("M", [(0.35, 0.35)]), ("Q", [(0.5, 0.5), (0.6, 0.3)])], C("steel"), 0.05)
    return {"center": (0, 0.6), "top": (0, 1.4 + H)}


@background("garden", "a back garden on a sunny day: sky, a hedge along the back, the lawn")
def _garden(c):
    _sky(c, "sky", "backdrop.sky.5", "sky.light")
    c.circle(3.4, 6.3, 0.8, C("sun"), True)
    _cloud(c, -0.8, 4.9, 0.9)
    _hills(c, -0.9, 1.2, "sage", outline=True)
    # The hedge along the back of the garden, its top a row of soft bumps.
    pts = [("M", [(-6.3, GROUND)]), ("L", [(-6.3, -2.2)])]
    for k in range(12):
        x = -6.3 + k * 1.06
        pts.append(("Q", [(x + 0.53, -1.75), (x + 1.06, -2.2)]))
    pts += [("L", [(6.3, GROUND)]), ("Z", [])]
    c.path(pts, C("leaf.mid"), True)
    _fill(c, Y0 - 0.2, GROUND, "leaf", True)
    _tufts(c, "leaf.dark", _scatter(22, 19, y1=GROUND - 0.4))
    _ground_fore(c, "leaf.mid")
    return {"ground": (0, GROUND, 5.5), "sky": (0, 6.0, 5.0), "hedge": (0, -2.2, 5.5)}
