"""Props for the sea floor, the farm, the garage, the bedroom at night and the attic: a sneaker,
a rain cloud and a field that turns green, wall shelves (one sagging), a bowling ball and a
pillow, a mosquito, and a chest that opens only to the star-shaped key.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

import math

from kit.draw import translate
from kit.palette import C
from kit.props import H, prop


@prop("sneaker", "home", "a red sneaker seen from the side, toe to the right")
def _sneaker(c):
    c.path([("M", [(-0.26, 0.05)]), ("L", [(-0.26, 0.3)]), ("Q", [(-0.1, 0.34), (0.0, 0.26)]),
            ("Q", [(0.12, 0.2), (0.24, 0.16)]), ("Q", [(0.32, 0.13), (0.3, 0.05)]), ("Z", [])], C("berry"))
    c.rrect(-0.29, 0.0, 0.32, 0.08, 0.04, C("paper"))
    for k in range(3):
        x = -0.12 + k * 0.08
        c.line([(x, 0.2 - k * 0.015), (x + 0.05, 0.27 - k * 0.02)], C("paper"), 0.025)
    c.circle(-0.18, 0.2, 0.035, C("paper"), False)
    return {"top": (0.0, 0.3 + H), "toe": (0.28, 0.06), "heel": (-0.26, 0.15)}


@prop("raincloud", "sky", "a grey rain cloud; its base is where the rain lands, so a dragged one waters the spot under it")
def _raincloud(c):
    for k in range(6):
        x = -0.6 + k * 0.24
        top = 1.0
        c.line([(x, top - 0.05 - (k % 2) * 0.1), (x - 0.08, 0.12 + (k % 2) * 0.12)], C("water"), 0.05)
    col = C("sky.grey")
    c.path([("M", [(-0.85, 1.0)]), ("Q", [(-1.05, 1.0), (-0.95, 1.25)]), ("Q", [(-0.9, 1.55), (-0.5, 1.5)]),
            ("Q", [(-0.35, 1.85), (0.05, 1.8)]), ("Q", [(0.45, 1.85), (0.55, 1.55)]),
            ("Q", [(0.95, 1.55), (0.95, 1.25)]), ("Q", [(0.95, 1.0), (0.75, 1.0)]), ("Z", [])], col)
    c.curve([("M", [(-0.5, 1.5)]), ("Q", [(-0.4, 1.35), (-0.25, 1.4)])], C("dusk.light"), 0.04)
    c.curve([("M", [(0.55, 1.55)]), ("Q", [(0.45, 1.4), (0.3, 1.42)])], C("dusk.light"), 0.04)
    return {"center": (0.0, 1.35), "grip": (0.0, 1.35), "rain": (0.0, 0.0), "top": (0.0, 1.85 + H)}


def _field(c, green: bool):
    """A ploughed field, 8 wide and 3 deep, in perspective rows; green adds sprouts and flowers on
    each row."""
    depth, rows = 3.0, 8
    c.poly([(-4.0, 0.0), (4.0, 0.0), (3.2, depth), (-3.2, depth)], C("cocoa" if not green else "moss"))
    for k in range(rows):
        y = 0.2 + k * (depth - 0.3) / (rows - 1)
        half = 4.0 - 0.8 * (y / depth) - 0.2
        c.line([(-half, y), (half, y)], C("umber" if not green else "forest.dark"), 0.06)
        s = 1.1 - k * 0.07
        if green:
            n = 11 - k // 2
            for i in range(n):
                x = -half + 0.3 + i * (2 * half - 0.6) / (n - 1)
                c.path([("M", [(x, y)]), ("Q", [(x - 0.18 * s, y + 0.12 * s), (x - 0.2 * s, y + 0.26 * s)]),
                        ("Q", [(x - 0.02, y + 0.18 * s), (x, y)]), ("Z", [])], C("leaf"), False)
                c.path([("M", [(x, y)]), ("Q", [(x + 0.18 * s, y + 0.12 * s), (x + 0.2 * s, y + 0.26 * s)]),
                        ("Q", [(x + 0.02, y + 0.18 * s), (x, y)]), ("Z", [])], C("leaf.light"), False)
                if (i + k) % 3 == 0:
                    c.circle(x, y + 0.28 * s, 0.08 * s, C("sun" if (i + k) % 2 else "pink"), False)
        else:
            for i in range(0, 12, 3):
                x = -half + 0.5 + i * (2 * half - 1.0) / 11
                c.line([(x - 0.08 * s, y + 0.04), (x + 0.08 * s, y + 0.04)], C("chestnut"), 0.04)
    return {"top": (0.0, depth + H, 3.0), "center": (0.0, depth / 2), "grip": (0.0, depth / 2)}


@prop("fielddry", "nature", "a dry, ploughed brown field 8 wide and 3 deep")
def _field_dry(c):
    return _field(c, False)


@prop("fieldgreen", "nature", "the same field grown green, with flowers on its rows")
def _field_green(c):
    return _field(c, True)


@prop("drips", "nature", "three falling water drops, for a leak")
def _drips(c):
    for x, y, r in ((0.0, 0.5, 0.09), (0.06, 0.26, 0.08), (-0.02, 0.04, 0.07)):
        c.path([("M", [(x, y + r * 2.2)]), ("Q", [(x + r * 1.1, y + r * 0.6), (x, y - r)]),
                ("Q", [(x - r * 1.1, y + r * 0.6), (x, y + r * 2.2)]), ("Z", [])], C("water"), False)
    return {"top": (0.0, 0.72)}


def _shelf_board(c, sag: float):
    """A wall board 1.5 wide on two brackets; `sag` bends its middle down and its brackets out."""
    c.line([(-0.55, 0.0), (-0.55, -0.35), (-0.3, 0.0)], C("ink"), 0.06 + 0.132)
    c.line([(0.55, 0.0), (0.55, -0.35), (0.3, 0.0)], C("ink"), 0.06 + 0.132)
    c.line([(-0.55, 0.0), (-0.55, -0.35), (-0.3, 0.0)], C("steel"), 0.06)
    c.line([(0.55, 0.0), (0.55, -0.35), (0.3, 0.0)], C("steel"), 0.06)
    c.path([("M", [(-0.75, 0.12)]), ("Q", [(0.0, 0.12 - 2 * sag), (0.75, 0.12)]), ("L", [(0.75, 0.0)]),
            ("Q", [(0.0, -2 * sag), (-0.75, 0.0)]), ("Z", [])], C("wood"))
    return {"top": (0.0, 0.12 - sag + H, 0.5)}


@prop("shelfboard", "furniture", "a straight wall shelf board on two brackets; hang it by its base")
def _shelfboard(c):
    return _shelf_board(c, 0.0)


@prop("shelfbent", "furniture", "the same board bent in the middle by a heavy load")
def _shelfbent(c):
    return _shelf_board(c, 0.17)


@prop("bowlingball", "toy", "a dark blue bowling ball with three finger holes")
def _bowlingball(c):
    c.circle(0, 0.3, 0.3, C("navy"))
    for x, y in ((-0.08, 0.42), (0.06, 0.44), (-0.01, 0.32)):
        c.circle(x, y, 0.045, C("dusk.light"), False)
    c.curve([("M", [(-0.2, 0.2)]), ("Q", [(-0.16, 0.1), (-0.04, 0.08)])], C("blue.dark"), 0.04)
    return {"top": (0.0, 0.6 + H), "center": (0.0, 0.3), "grip": (0.0, 0.3)}


@prop("pillow", "home", "a plump white pillow")
def _pillow(c):
    c.path([("M", [(-0.4, 0.05)]), ("Q", [(0.0, -0.02), (0.4, 0.05)]), ("Q", [(0.46, 0.22), (0.4, 0.4)]),
            ("Q", [(0.0, 0.46), (-0.4, 0.4)]), ("Q", [(-0.46, 0.22), (-0.4, 0.05)]), ("Z", [])], C("paper"))
    c.curve([("M", [(-0.2, 0.26)]), ("Q", [(0.0, 0.2), (0.2, 0.26)])], C("frost"), 0.035)
    return {"top": (0.0, 0.44 + H), "center": (0.0, 0.22), "grip": (0.0, 0.22)}


@prop("mosquito", "nature", "a big-eyed mosquito in flight with buzz lines; hang it by its centre")
def _mosquito(c):
    k = 1.7
    for s in (-1, 1):
        c.ellipse(k * (-0.05 + s * 0.03), k * 0.42, k * 0.1, k * 0.2, C("sky.light"), opacity=0.9)
    for x in (-0.12, 0.0, 0.1):
        c.line([(k * x, k * 0.2), (k * (x - 0.08), k * 0.08), (k * (x - 0.1), k * -0.05)], C("ink"), 0.03)
    c.ellipse(k * -0.18, k * 0.24, k * 0.2, k * 0.07, C("heather"))
    c.circle(k * 0.1, k * 0.26, k * 0.1, C("heather"))
    c.line([(k * 0.18, k * 0.24), (k * 0.38, k * 0.14)], C("ink"), 0.04)
    c.circle(k * 0.13, k * 0.29, k * 0.05, C("paper"), False)
    c.circle(k * 0.145, k * 0.29, k * 0.028, C("ink"), False)
    for r in (0.5, 0.62):
        for a0 in (25, 135):
            pts = [(k * r * math.cos(math.radians(a)), k * (0.25 + r * math.sin(math.radians(a))))
                   for a in range(a0, a0 + 21, 5)]
            c.line(pts, C("ink.soft"), 0.04)
    return {"center": (0.0, k * 0.25), "grip": (0.0, k * 0.25), "head": (k * 0.1, k * 0.26), "top": (0.0, k * 0.87)}


def _key_with_bit(c, bit: str):
    """A big gold key lying down, its bow on the left and its bit, the shape that must match the
    lock, on the right."""
    gold, dark = C("sun"), C("sun.dark")
    c.rrect(-0.1, 0.14, 0.45, 0.24, 0.04, gold)
    c.circle(-0.25, 0.19, 0.19, gold)
    c.circle(-0.25, 0.19, 0.07, C("paper"))
    x, y = 0.58, 0.19
    if bit == "round":
        c.circle(x + 0.04, y, 0.21, gold)
        c.circle(x + 0.04, y, 0.08, dark, False)
    elif bit == "square":
        c.rrect(x - 0.15, y - 0.19, x + 0.23, y + 0.19, 0.02, gold)
        c.rrect(x - 0.03, y - 0.07, x + 0.11, y + 0.07, 0.01, dark, False)
    else:
        c.poly(_star(x + 0.06, y, 0.27, 0.12), gold)
    return {"top": (0.1, 0.38 + H), "center": (0.18, 0.19), "grip": (-0.25, 0.19), "bit": (x, y)}


def _star(x, y, r_out, r_in):
    return [(x + (r_out if k % 2 == 0 else r_in) * math.sin(math.radians(k * 36)),
             y + (r_out if k % 2 == 0 else r_in) * math.cos(math.radians(k * 36))) for k in range(10)]


@prop("keyround", "home", "a big key with a round bit")
def _keyround(c):
    return _key_with_bit(c, "round")


@prop("keysquare", "home", "a big key with a square bit")
def _keysquare(c):
    return _key_with_bit(c, "square")


@prop("keystar", "home", "a big key with a star-shaped bit")
def _keystar(c):
    return _key_with_bit(c, "star")


def _starchest(c, lid_open: bool):
    k = 1.4
    def P(x, y):
        return (k * x, k * y)
    wood, band = C("wood"), C("wood.dark")
    c.rrect(*P(-0.8, 0.0), *P(0.8, 0.8), 0.06, wood)
    for x in (-0.55, 0.55):
        c.rrect(*P(x - 0.08, 0.0), *P(x + 0.08, 0.8), 0.02, band, False)
    if lid_open:
        c.rrect(*P(-0.72, 0.62), *P(0.72, 0.8), 0.03, C("umber"))
        for j, x in enumerate((-0.45, -0.15, 0.15, 0.45)):
            c.circle(*P(x, 0.82 + (j % 2) * 0.06), k * 0.13, C("sun"))
            c.circle(*P(x - 0.04, 0.86 + (j % 2) * 0.06), k * 0.03, C("sun.light"), False)
        c.path([("M", [P(-0.8, 0.8)]), ("L", [P(-0.9, 1.6)]), ("Q", [P(0.0, 1.9), P(0.9, 1.6)]), ("L", [P(0.8, 0.8)]),
                ("L", [P(0.7, 1.45)]), ("Q", [P(0.0, 1.7), P(-0.7, 1.45)]), ("Z", [])], wood)
    else:
        c.path([("M", [P(-0.8, 0.8)]), ("Q", [P(-0.8, 1.3), P(0.0, 1.32)]), ("Q", [P(0.8, 1.3), P(0.8, 0.8)]), ("Z", [])], wood)
        for x in (-0.55, 0.55):
            c.rrect(*P(x - 0.08, 0.8), *P(x + 0.08, 1.2), 0.03, band, False)
        c.rrect(*P(-0.24, 0.5), *P(0.24, 0.96), 0.05, C("sun"))
        c.poly(_star(0.0, k * 0.72, k * 0.19, k * 0.085), C("ink"), False)
    return {"top": (0.0, k * 1.32 + H, 0.5), "lock": P(0.0, 0.72), "center": P(0.0, 0.6), "inside": P(0.0, 0.7)}


@prop("starchest", "home", "a treasure chest whose gold lock has a star-shaped keyhole")
def _starchest_shut(c):
    return _starchest(c, False)


@prop("starchestopen", "home", "the star-locked chest, its lid thrown open on its gold")
def _starchest_open(c):
    return _starchest(c, True)


@prop("cork", "home", "a bottle cork, wider at its top")
def _cork(c):
    c.poly([(-0.17, 0.0), (0.17, 0.0), (0.23, 0.46), (-0.23, 0.46)], C("honey"))
    for x, y in ((-0.08, 0.12), (0.07, 0.26), (-0.03, 0.35), (0.09, 0.09), (-0.1, 0.3)):
        c.circle(x, y, 0.03, C("wood.light"), False)
    return {"top": (0.0, 0.46 + H), "center": (0.0, 0.23), "grip": (0.0, 0.23)}


@prop("spout", "beach", "a jet of water spouting up from a leak and splashing down to the right; its base is the hole")
def _spout(c):
    c.path([("M", [(-0.12, 0.0)]), ("Q", [(-0.2, 1.2), (0.3, 1.45)]), ("Q", [(0.8, 1.6), (1.0, 0.9)]),
            ("Q", [(0.75, 1.25), (0.35, 1.15)]), ("Q", [(0.1, 1.0), (0.12, 0.0)]), ("Z", [])], C("water"))
    c.curve([("M", [(-0.04, 0.2)]), ("Q", [(-0.08, 0.9), (0.2, 1.25)])], C("sky.light"), 0.05)
    for x, y, r in ((1.05, 0.62, 0.09), (0.88, 0.4, 0.075), (1.18, 0.3, 0.07), (-0.38, 1.05, 0.08)):
        c.circle(x, y, r, C("water"), False)
    return {"top": (0.3, 1.55), "hole": (0.0, 0.0)}


# A farm: the meadow with its sun lower in the sky, clear of the quest's band on every screen,
# where a level needs the sky's top free for a cloud to be dragged about.
from kit import backgrounds as _bg  # noqa: E402


@_bg.background("farm", "the meadow's sky and lawn with a lower, hotter sun")
def _farm(c):
    _bg._sky(c, "sky", "backdrop.sky.5", "sky.light")
    c.circle(-3.4, 6.1, 0.9, _bg.C("sun"), True)
    _bg._cloud(c, 1.5, 3.6, 0.7)
    return _bg.meadow_land(c)


@_bg.background("bedroomnight", "a bedroom at night, the light off: a dark papered wall, a moonlit window, the floor")
def _bedroom_night(c):
    X0, X1, Y0, Y1, GROUND = _bg.X0, _bg.X1, _bg.Y0, _bg.Y1, _bg.GROUND
    _bg._fill(c, GROUND, Y1 + 0.2, "backdrop.ink.4")
    for i in range(13):
        x = X0 + 0.5 + i
        c.line([(x, GROUND + 1.1), (x, Y1 + 0.2)], _bg.C("backdrop.ink.2"), 0.18)
    _bg._fill(c, GROUND + 0.5, GROUND + 1.1, "dusk", True)
    _bg._fill(c, GROUND - 0.1, GROUND + 0.5, "dusk.light", True)
    # The window: the night outside, the moon and a few stars; its light falls on the wall.
    c.rrect(-4.7, 2.2, -1.7, 5.8, 0.1, _bg.C("dusk.light"))
    c.rrect(-4.45, 2.45, -1.95, 5.55, 0.05, _bg.C("backdrop.ink.3"))
    c.path([("M", [(-2.5, 5.2)]), ("C", [(-3.4, 5.1), (-3.4, 3.7), (-2.5, 3.6)]),
            ("C", [(-2.9, 4.0), (-2.9, 4.8), (-2.5, 5.2)]), ("Z", [])], _bg.C("sun.light"), False)
    for x, y in ((-4.0, 5.0), (-3.7, 3.2), (-2.3, 2.9), (-4.2, 2.8)):
        c.circle(x, y, 0.06, _bg.C("sun.light"), False)
    c.line([(-3.2, 2.45), (-3.2, 5.55)], _bg.C("dusk.light"), 0.14)
    c.line([(-4.45, 4.0), (-1.95, 4.0)], _bg.C("dusk.light"), 0.14)
    _bg._fill(c, Y0 - 0.2, GROUND, "chestnut", True)
    for i, y in enumerate((GROUND - 1.2, GROUND - 2.6, GROUND - 4.2, GROUND - 6.0, GROUND - 8.0)):
        c.line([(X0 - 0.2, y), (X1 + 0.2, y)], _bg.C("cocoa"), 0.05)
        for k in range(4):
            x = X0 + 1.5 + k * 3.0 + (1.4 if i % 2 else 0)
            c.line([(x, y), (x, y + (1.2 if i == 0 else 1.5))], _bg.C("cocoa"), 0.05)
    _bg._ground_fore(c, "cocoa")
    return {"ground": (0, GROUND, 5.5), "floor": (0, GROUND, 5.5), "wall": (0, 2.5, 5.0),
            "window": (-3.2, 4.0), "skirting": (0, GROUND + 0.5, 5.5)}


@prop("lampoff", "furniture", "the floor lamp switched off: its shade grey and unlit")
def _lampoff(c):
    c.ellipse(0, 0.06, 0.35, 0.08, C("ink.soft"))
    c.line([(0, 0.1), (0, 1.8)], C("ink.soft"), 0.08)
    c.path([("M", [(-0.25, 2.3)]), ("L", [(0.25, 2.3)]), ("L", [(0.45, 1.75)]), ("L", [(-0.45, 1.75)]), ("Z", [])],
           C("stone"))
    c.line([(0.12, 1.75), (0.12, 1.45)], C("ink.soft"), 0.03)
    c.circle(0.12, 1.42, 0.04, C("ink.soft"), False)
    return {"top": (0, 2.3 + H), "light": (0, 1.6)}


def _key_button(c, bit: str):
    """A round paper button with one of the big keys across it, for a level's own screen button."""
    c.circle(0.0, 1.0, 0.85, C("paper"))
    with c.at(translate(-0.24, 0.81)):
        anchors = _key_with_bit(c, bit)
    return {"center": (0.0, 1.0), "top": (0.0, 1.85 + H), "bit": anchors["bit"]}


@prop("keybuttonround", "toy", "a round button showing the key with a round bit")
def _keybutton_round(c):
    return _key_button(c, "round")


@prop("keybuttonsquare", "toy", "a round button showing the key with a square bit")
def _keybutton_square(c):
    return _key_button(c, "square")


@prop("keybuttonstar", "toy", "a round button showing the key with a star-shaped bit")
def _keybutton_star(c):
    return _key_button(c, "star")


# ---------------------------------------------------------------- the well's three ropes
# A farmyard rig: a beam on two posts with three pulleys, and three ropes that hang from it, each
# ending in a shaped tag (a prop of its own). Each rope rises from its tag, crosses over to a
# pulley and drops to what it lifts, so which tag lifts what is found only by following the
# ropes. The rig is painted into a background of its own: spanning the whole scene, as a prop it
# would be a picture as big as the backdrop on top of it.
ROPE_RIG = {
    "beam": 9.5,                       # the beam's height above the ground
    "tags": {"triangle": -3.8, "circle": -2.4, "square": -1.0},   # where each tag hangs (x)
    "tag_y": 1.9,                      # the tags' height above the ground
    "bend_y": 5.5,                     # where each rope leaves the vertical for its pulley
    # which pulley (x) each tag's rope runs to, and how far down its far end hangs
    "runs": {"triangle": (4.4, 0.65), "circle": (0.4, 1.25), "square": (2.4, 6.6)},
}


def _rope_line(c, pts, w=0.05):
    c.line(pts, C("ink"), w + 0.132)
    c.line(pts, C("khaki"), w)


def _tag(c, shape: str, x: float, y: float, r: float, colour: str):
    if shape == "triangle":
        c.poly([(x - r, y - r * 0.8), (x + r, y - r * 0.8), (x, y + r)], C(colour))
    elif shape == "circle":
        c.circle(x, y, r * 0.9, C(colour))
    else:
        c.rrect(x - r * 0.85, y - r * 0.85, x + r * 0.85, y + r * 0.85, 0.04, C(colour))


def _draw_rope_rig(c):
    """The beam, its posts and pulleys and the three ropes, in the frame of the ground line."""
    r = ROPE_RIG
    top = r["beam"]
    for x in (-5.6, 5.6):
        c.rrect(x - 0.15, 0.0, x + 0.15, top + 0.1, 0.05, C("wood.dark"))
    # Draw the rope that crosses the others last, so it runs over them where they cross.
    for shape in ("circle", "square", "triangle"):
        x0 = r["tags"][shape]
        xd, drop = r["runs"][shape]
        _rope_line(c, [(x0, r["tag_y"]), (x0, r["bend_y"]), (xd, top - 0.15)])
        _rope_line(c, [(xd, top - 0.15), (xd, drop)])
    c.rrect(-5.8, top - 0.1, 5.8, top + 0.25, 0.08, C("wood"))
    for shape in r["runs"].values():
        c.circle(shape[0], top - 0.12, 0.17, C("steel"))
        c.circle(shape[0], top - 0.12, 0.05, C("ink"), False)
    out = {}
    for shape, (xd, drop) in r["runs"].items():
        out[f"end.{shape}"] = (xd, drop)
        out[f"tag.{shape}"] = (r["tags"][shape], r["tag_y"])
    return out


def _rope_tag(c, shape: str):
    _tag(c, shape, 0.0, -0.2, 0.28, "wood.light")
    return {"top": (0.0, 0.0), "grip": (0.0, 0.0), "center": (0.0, -0.2)}


@prop("ropetagtriangle", "home", "a rope's end with a wooden triangle tag; hang it by its top")
def _ropetag_triangle(c):
    return _rope_tag(c, "triangle")


@prop("ropetagcircle", "home", "a rope's end with a wooden circle tag; hang it by its top")
def _ropetag_circle(c):
    return _rope_tag(c, "circle")


@prop("ropetagsquare", "home", "a rope's end with a wooden square tag; hang it by its top")
def _ropetag_square(c):
    return _rope_tag(c, "square")


@prop("wellpit", "nature", "a round stone well without a roof: a bucket can hang inside it")
def _wellpit(c):
    c.rrect(-0.8, 0, 0.8, 0.78, 0.08, C("stone"))
    for y in (0.26, 0.52):
        c.line([(-0.78, y), (0.78, y)], C("steel"), 0.035)
    for x, y in ((-0.4, 0.0), (0.3, 0.0), (-0.1, 0.26), (0.55, 0.26), (-0.5, 0.52), (0.2, 0.52)):
        c.line([(x, y + 0.02), (x, y + 0.24)], C("steel"), 0.035)
    c.rrect(-0.85, 0.72, 0.85, 0.84, 0.04, C("stone.light"))
    return {"rim": (0, 0.84 + H, 0.6), "inside": (0, 0.6)}


@prop("pail", "home", "a wooden pail full of water, hung by its handle")
def _pail(c):
    c.curve([("M", [(-0.28, 0.5)]), ("Q", [(0.0, 0.95), (0.28, 0.5)])], C("ink"), 0.04 + 0.132)
    c.curve([("M", [(-0.28, 0.5)]), ("Q", [(0.0, 0.95), (0.28, 0.5)])], C("steel"), 0.04)
    c.poly([(-0.3, 0.55), (0.3, 0.55), (0.24, 0.0), (-0.24, 0.0)], C("oak"))
    c.ellipse(0.0, 0.53, 0.26, 0.05, C("water"), False)
    for y in (0.14, 0.4):
        c.line([(-0.28 + y * 0.1, y), (0.28 - y * 0.1, y)], C("steel"), 0.04)
    return {"grip": (0.0, 0.73), "top": (0.0, 0.73 + H), "center": (0.0, 0.3)}


@prop("bell", "home", "a brass bell hung by its top")
def _bell(c):
    c.circle(0.0, -0.03, 0.09, C("sun.dark"))
    c.path([("M", [(-0.38, 0.05)]), ("Q", [(-0.3, 0.2), (-0.26, 0.45)]), ("Q", [(-0.2, 0.78), (0.0, 0.78)]),
            ("Q", [(0.2, 0.78), (0.26, 0.45)]), ("Q", [(0.3, 0.2), (0.38, 0.05)]), ("Z", [])], C("sun"))
    c.curve([("M", [(-0.14, 0.6)]), ("Q", [(-0.18, 0.4), (-0.2, 0.2)])], C("sun.light"), 0.05)
    c.rrect(-0.06, 0.76, 0.06, 0.86, 0.02, C("steel"))
    return {"grip": (0.0, 0.86), "top": (0.0, 0.86 + H), "center": (0.0, 0.4)}


def _tag_button(c, shape: str):
    c.circle(0.0, 1.0, 0.85, C("paper"))
    _rope_line(c, [(0.0, 1.75), (0.0, 1.3)])
    _tag(c, shape, 0.0, 0.95, 0.42, "wood.light")
    return {"center": (0.0, 1.0), "top": (0.0, 1.85 + H)}


@prop("tagbuttontriangle", "toy", "a round button showing the rope end with the triangle tag")
def _tagbutton_triangle(c):
    return _tag_button(c, "triangle")


@prop("tagbuttoncircle", "toy", "a round button showing the rope end with the circle tag")
def _tagbutton_circle(c):
    return _tag_button(c, "circle")


@prop("tagbuttonsquare", "toy", "a round button showing the rope end with the square tag")
def _tagbutton_square(c):
    return _tag_button(c, "square")


@prop("brokenphone", "home", "a telephone whose curly cord is cut, its two ends dangling")
def _brokenphone(c):
    c.path([("M", [(-0.4, 0.0)]), ("L", [(0.4, 0.0)]), ("L", [(0.3, 0.32)]), ("L", [(-0.3, 0.32)]), ("Z", [])], C("berry"))
    c.rrect(-0.45, 0.3, 0.45, 0.46, 0.08, C("berry.dark"))
    for s in (-1, 1):
        c.circle(s * 0.38, 0.42, 0.09, C("berry.dark"))
    c.circle(0.0, 0.16, 0.09, C("paper"))
    # The cord: a few curls from the phone's side, cut clean, and the other end hanging apart.
    pts = [(0.4 + 0.05 * k, 0.12 - 0.06 * k + (0.03 if k % 2 else -0.03)) for k in range(6)]
    c.line(pts, C("ink.soft"), 0.04)
    far = [(0.85 + 0.05 * k, -0.12 - 0.05 * k + (0.03 if k % 2 else -0.03)) for k in range(5)]
    c.line(far, C("ink.soft"), 0.04)
    c.line([(0.7, 0.0), (0.78, -0.1)], C("sun.dark"), 0.03)
    c.line([(0.7, -0.1), (0.78, 0.0)], C("sun.dark"), 0.03)
    return {"top": (0.0, 0.5 + H), "center": (0.0, 0.25), "grip": (0.0, 0.25)}


@prop("ringwaves", "home", "three sound arcs, a call travelling; centred on its middle")
def _ringwaves(c):
    for r in (0.14, 0.26, 0.38):
        pts = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(-50, 51, 10)]
        c.line(pts, C("ink"), 0.06 + 0.06)
        c.line(pts, C("sun"), 0.06)
    return {"center": (0.0, 0.0), "grip": (0.0, 0.0)}


def _butterfly_one(c, smile: bool):
    # The left wing, two lobes; the right one is missing, its stump a little nub on the body.
    c.path([("M", [(0, 0.95)]), ("C", [(-0.5, 1.85), (-1.3, 1.75), (-1.15, 1.05)]),
            ("Q", [(-1.0, 0.75), (0, 0.85)]), ("Z", [])], C("lavender"))
    c.path([("M", [(0, 0.8)]), ("C", [(-0.85, 0.75), (-1.0, 0.05), (-0.55, 0.1)]),
            ("Q", [(-0.15, 0.2), (0, 0.7)]), ("Z", [])], C("berry"))
    c.circle(-0.7, 1.32, 0.14, C("sun"), False)
    c.circle(-0.48, 0.42, 0.1, C("sun"), False)
    c.rrect(-0.1, 0.15, 0.1, 1.45, 0.1, C("ink.soft"))
    c.circle(0.0, 1.52, 0.14, C("ink.soft"))
    c.circle(-0.05, 1.55, 0.035, C("paper"), False)
    c.circle(0.05, 1.55, 0.035, C("paper"), False)
    for s in (-1, 1):
        c.curve([("M", [(s * 0.05, 1.64)]), ("Q", [(s * 0.12, 1.9), (s * 0.3, 1.98)])], C("ink"), 0.035)
    bend = -0.05 if smile else 0.04
    c.curve([("M", [(-0.05, 1.46)]), ("Q", [(0.0, 1.46 + bend), (0.05, 1.46)])], C("paper"), 0.025)
    return {"center": (0.0, 0.9), "grip": (0.0, 0.9), "wing.left": (-0.65, 0.95), "wing.right": (0.65, 0.95),
            "top": (0.0, 2.0 + H)}


@prop("butterflyone", "nature", "a big butterfly facing the viewer with only its left wing; its right side is bare")
def _butterflyone(c):
    return _butterfly_one(c, False)


@prop("butterflyonehappy", "nature", "the one-winged butterfly smiling")
def _butterflyonehappy(c):
    return _butterfly_one(c, True)


@_bg.background("farmrig", "the farm with a beam on two posts across it, three pulleys and three tangled ropes; anchors end.<tag> where each rope's far end hangs, tag.<tag> where its tag hangs")
def _farm_rig(c):
    anchors = _farm(c)
    from kit.draw import translate as _t
    with c.at(_t(0.0, _bg.GROUND)):
        rig = _draw_rope_rig(c)
    for name, (x, y) in rig.items():
        anchors[name] = (x, y + _bg.GROUND, 0.0)
    return anchors
