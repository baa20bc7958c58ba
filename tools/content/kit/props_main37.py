"""Props for the thaw, the classroom's paper planes, the cat and the vase, the third birthday, the
dig, the snow games, the swimmer's sea, the hallway's lost coins, the cuckoo clock and the window
a golf ball broke.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

import math

from kit.palette import C
from kit.props import H, prop


def _lump(c, w, h, fill, drips=()):
    """A soft lump as wide as w and h high, its underside wavy, with drips hanging at the given
    x positions (snow on a branch, sand over a find)."""
    x0, x1 = -w / 2, w / 2
    cmds = [("M", [(x0, 0.06)]),
            ("Q", [(x0 - 0.04, h * 0.9), (x0 + w * 0.3, h)]),
            ("Q", [(0, h * 1.18), (x1 - w * 0.3, h)]),
            ("Q", [(x1 + 0.04, h * 0.9), (x1, 0.06)])]
    for x in sorted(drips, reverse=True):
        cmds += [("L", [(x + 0.09, 0.02)]), ("Q", [(x, -0.2), (x - 0.09, 0.02)])]
    cmds += [("Q", [(0, -0.06), (x0, 0.06)]), ("Z", [])]
    c.path(cmds, fill)


# ---------------------------------------------------------------- the thaw
@prop("snowcap", "nature", "a cap of snow 1.3 wide that lies on a tree's crown; it melts off in spring")
def _snowcap(c):
    _lump(c, 1.3, 0.42, C("white"), drips=(-0.35, 0.2, 0.45))
    c.line([(-0.42, 0.3), (-0.15, 0.38), (0.12, 0.37)], C("frost"), 0.05)
    return {"top": (0, 0.5 + H, 0.5)}


def _flower(c, x, y, r, open_):
    if open_:
        for k in range(5):
            a = math.radians(k * 72 + 18)
            c.circle(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.5, C("pink"))
        c.circle(x, y, r * 0.3, C("sun"))
    else:
        c.ellipse(x, y, r * 0.42, r * 0.55, C("pink"))
        c.path([("M", [(x - r * 0.4, y - r * 0.2)]), ("Q", [(x, y - r * 0.8), (x + r * 0.4, y - r * 0.2)]),
                ("Q", [(x, y - r * 0.4), (x - r * 0.4, y - r * 0.2)]), ("Z", [])], C("leaf.dark"))


_BLOSSOM_AT = ((-0.55, 0.25), (-0.1, 0.45), (0.35, 0.2), (0.6, 0.5), (0.05, 0.05))


@prop("buds", "nature", "five pink blossom buds, still closed, scattered over a patch 1.4 wide of a tree's crown")
def _buds(c):
    for x, y in _BLOSSOM_AT:
        _flower(c, x, y, 0.2, False)
    return {"top": (0, 0.7 + H)}


@prop("blossoms", "nature", "the same five blossoms as `buds`, open")
def _blossoms(c):
    for x, y in _BLOSSOM_AT:
        _flower(c, x, y, 0.2, True)
    return {"top": (0, 0.7 + H)}


@prop("note", "school", "a music note a bird sings")
def _note(c):
    c.line([(0.08, 0.08), (0.08, 0.5), (0.3, 0.42)], C("ink"), 0.06)
    c.ellipse(0, 0.08, 0.11, 0.08, C("ink"))
    return {"top": (0.1, 0.5 + H)}


# ---------------------------------------------------------------- the classroom
@prop("paperplane", "school", "a folded paper plane, nose to the right")
def _paperplane(c):
    c.poly([(-0.28, 0.06), (0.28, 0.17), (-0.23, 0.27)], C("paper"))
    c.poly([(-0.28, 0.06), (0.28, 0.17), (-0.09, 0.0)], C("frost"))
    c.line([(-0.23, 0.14), (0.26, 0.17)], C("stone"), 0.03)
    return {"top": (0, 0.27 + H), "nose": (0.28, 0.17)}


@prop("foldednote", "school", "a note folded in four, a pencilled line on it")
def _foldednote(c):
    c.rrect(-0.22, 0, 0.22, 0.3, 0.02, C("paper"))
    c.line([(0, 0), (0, 0.3)], C("frost"), 0.03)
    c.line([(-0.15, 0.2), (-0.04, 0.2)], C("steel"), 0.03)
    return {"top": (0, 0.3 + H)}


@prop("walllamp", "school", "a lamp shade 1.3 wide hung from the wall on a curved bracket at its left; "
      "its base is the shade's rim, and a thing on its top lies hidden inside the shade")
def _walllamp(c):
    c.rrect(-1.25, 0.9, -1.05, 1.6, 0.05, C("steel"))
    c.curve([("M", [(-1.1, 1.3)]), ("Q", [(0, 1.5), (0, 0.66)])], C("ink"), 0.08 + 0.132)
    c.curve([("M", [(-1.1, 1.3)]), ("Q", [(0, 1.5), (0, 0.66)])], C("steel"), 0.08)
    c.path([("M", [(-0.65, 0)]), ("Q", [(-0.6, 0.5), (-0.18, 0.55)]), ("L", [(0.18, 0.55)]),
            ("Q", [(0.6, 0.5), (0.65, 0)]), ("Z", [])], C("sun.light"))
    c.line([(-0.6, 0.08), (0.6, 0.08)], C("mustard"), 0.06)
    c.rrect(-0.14, 0.5, 0.14, 0.66, 0.04, C("steel"))
    c.ellipse(0, -0.02, 0.2, 0.07, C("paper"), False)
    return {"top": (0, 0.66 + H, 0.4), "inside": (0, 0.26)}


# ---------------------------------------------------------------- the vase
def _vase(c, wilt):
    c.path([("M", [(-0.16, 0)]), ("Q", [(-0.34, 0.3), (-0.14, 0.55)]), ("L", [(-0.1, 0.7)]),
            ("L", [(0.1, 0.7)]), ("L", [(0.14, 0.55)]), ("Q", [(0.34, 0.3), (0.16, 0)]), ("Z", [])], C("teal"))
    c.line([(-0.22, 0.3), (0.22, 0.3)], C("teal.dark"), 0.05)
    heads = ((-0.3, 1.15), (0.0, 1.3), (0.3, 1.12))
    for (hx, hy), col in zip(heads, ("berry", "sun", "pink")):
        if wilt:
            # The stems give way and the heads hang over the rim.
            tip = (hx * 1.8, hy - 0.35)
            c.curve([("M", [(hx * 0.2, 0.68)]), ("Q", [(hx * 0.8, hy + 0.1), tip])], C("leaf.dark"), 0.05)
            x, y = tip[0], tip[1] - 0.1
        else:
            c.curve([("M", [(hx * 0.2, 0.68)]), ("Q", [(hx * 0.6, 0.95), (hx, hy)])], C("leaf.dark"), 0.05)
            x, y = hx, hy
        for k in range(5):
            a = math.radians(k * 72 + (90 if not wilt else -90))
            c.circle(x + math.cos(a) * 0.09, y + math.sin(a) * 0.09, 0.08, C(col))
        c.circle(x, y, 0.05, C("sun.light"), False)
    return {"top": (0, 1.42 + H), "center": (0, 0.45), "grip": (0, 0.45)}


@prop("vase", "home", "a vase of three flowers standing up")
def _vase_up(c):
    return _vase(c, False)


@prop("vasewilt", "home", "the same vase, its flowers hanging their heads")
def _vase_wilt(c):
    return _vase(c, True)


# ---------------------------------------------------------------- the third birthday
def _half_eight(c, side):
    # The figure 8 as two stacked rings; each half is one side of both rings, so the right half
    # alone reads as a 3.
    col = C("sky")
    for cy, r in ((0.36, 0.36), (1.06, 0.3)):
        a0, a1 = (-90, 90) if side > 0 else (90, 270)
        pts = [(math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r)
               for a in range(a0, a1 + 1, 10)]
        c.line(pts, C("ink"), 0.2 + 0.132)
        c.line(pts, col, 0.2)
        c.line([(x * 0.9, y) for x, y in pts[3:-3]], C("sky.light"), 0.05)


@prop("eightleft", "food", "the left half of a big figure-8 candle; with `eightright` beside it, an 8")
def _eightleft(c):
    _half_eight(c, -1)
    return {"top": (0, 1.46 + H), "center": (-0.2, 0.7), "grip": (-0.2, 0.7)}


@prop("eightright", "food", "the right half of a big figure-8 candle; alone it reads as a 3")
def _eightright(c):
    _half_eight(c, 1)
    c.line([(0, 1.36), (0, 1.5)], C("ink"), 0.04)
    return {"top": (0, 1.46 + H), "wick": (0, 1.5), "center": (0.2, 0.7), "grip": (0.2, 0.7)}


@prop("flame", "food", "a candle's flame")
def _flame(c):
    c.path([("M", [(0, 0)]), ("Q", [(0.16, 0.1), (0, 0.34)]), ("Q", [(-0.16, 0.1), (0, 0)]), ("Z", [])], C("sun"))
    c.ellipse(0, 0.1, 0.04, 0.07, C("sun.light"), False)
    return {"top": (0, 0.34 + H)}


@prop("smoke", "food", "a curl of smoke from a blown-out candle")
def _smoke(c):
    c.curve([("M", [(0, 0)]), ("Q", [(0.2, 0.15), (0, 0.3)]), ("Q", [(-0.2, 0.45), (0.05, 0.6)])], C("stone"), 0.08)
    return {"top": (0.05, 0.6 + H)}


@prop("partycake", "food", "a big two-tier birthday cake, 2 wide; a number candle stands on its top")
def _partycake(c):
    c.ellipse(0, 0.05, 1.15, 0.1, C("paper"))
    c.rrect(-1.0, 0.05, 1.0, 0.6, 0.1, C("pink"))
    c.rrect(-0.7, 0.6, 0.7, 1.0, 0.1, C("cream"))
    for x0, x1, y in ((-1.0, 1.0, 0.6), (-0.7, 0.7, 1.0)):
        pts = [(x0 + (x1 - x0) * k / 10, y - (0.08 if k % 2 else 0.0)) for k in range(11)]
        c.line(pts, C("paper"), 0.08)
    for x in (-0.7, -0.35, 0.0, 0.35, 0.7):
        c.circle(x, 0.3, 0.06, C("berry"), False)
    return {"top": (0, 1.0 + H, 0.6), "center": (0, 0.5), "grip": (0, 0.5)}


@prop("threefingers", "home", "a child's hand held up showing three fingers; hold it by its wrist")
def _threefingers(c):
    skin = C("skin")
    for x, h in ((-0.09, 0.36), (0.0, 0.4), (0.09, 0.36)):
        c.rrect(x - 0.045, 0.12, x + 0.045, h, 0.045, skin)
    c.rrect(-0.14, 0.0, 0.14, 0.2, 0.07, skin)
    c.ellipse(0.14, 0.14, 0.05, 0.035, skin)
    return {"top": (0, 0.4 + H), "grip": (0, 0.02)}


# ---------------------------------------------------------------- the dig
_DIG_W, _DIG_H = 4.6, 2.2


def _dig_outline(c, fill):
    w, h = _DIG_W / 2, _DIG_H
    c.path([("M", [(-w, 0.2)]), ("Q", [(-w - 0.1, h * 0.6), (-w + 0.6, h * 0.9)]), ("Q", [(-1.0, h + 0.1), (0, h)]),
            ("Q", [(1.2, h + 0.1), (w - 0.5, h * 0.92)]), ("Q", [(w + 0.1, h * 0.6), (w, 0.2)]),
            ("Q", [(0, -0.12), (-w, 0.2)]), ("Z", [])], fill)


_BONE_TIP = (1.55, 1.3)


def _bone(c, a, b, w, col):
    c.line([a, b], C("ink"), w + 0.132)
    for p in (a, b):
        c.circle(p[0], p[1], w * 0.75, col)
    c.line([a, b], col, w)


@prop("sandpatch", "beach", "a patch of packed sand 4.6 wide, the knob of one old bone showing")
def _sandpatch(c):
    _dig_outline(c, C("sand"))
    for x, y in ((-1.5, 0.8), (-0.6, 1.5), (0.3, 0.6), (-1.2, 1.6), (0.9, 1.7), (-0.1, 1.1)):
        c.line([(x - 0.15, y), (x + 0.15, y + 0.02)], C("honey"), 0.04)
    x, y = _BONE_TIP
    c.circle(x + 0.12, y + 0.06, 0.14, C("paper"))
    c.circle(x - 0.05, y + 0.12, 0.14, C("paper"))
    return {"top": (0, _DIG_H + H, 2.0), "center": (0, _DIG_H / 2), "grip": (0, _DIG_H / 2)}


@prop("dinosaur", "beach", "a whole dinosaur skeleton lying in the dug-out sand, the same patch as `sandpatch`; "
      "its tail's last knob is where the patch's bone shows")
def _dinosaur(c):
    _dig_outline(c, C("backdrop.sand.2"))
    bone = C("paper")

    def limb(pts, w):
        c.line(pts, C("ink"), w + 0.132)
        c.line(pts, bone, w)

    # Legs first, under the spine: hind legs from the hips, front legs from the shoulders,
    # each bent at the knee and ending in a foot.
    for hip, knee, foot in (((0.55, 1.1), (0.85, 0.7), (0.7, 0.3)), ((0.35, 1.1), (0.55, 0.68), (0.4, 0.28)),
                            ((-0.55, 1.15), (-0.45, 0.75), (-0.6, 0.35)), ((-0.75, 1.15), (-0.7, 0.75), (-0.85, 0.37))):
        limb([hip, knee, foot], 0.09)
        limb([foot, (foot[0] - 0.18, foot[1] - 0.02)], 0.07)
    # Ribs hang from the back in short curves.
    for k in range(5):
        x = -0.45 + k * 0.2
        limb([(x, 1.2), (x + 0.06, 0.95), (x + 0.02, 0.8)], 0.05)
    # The spine: the long tail out to the patch's bone, the back, the neck up to the skull.
    spine = [(1.55, 1.32), (1.2, 1.15), (0.8, 1.12), (0.4, 1.18), (0.0, 1.24), (-0.5, 1.24), (-0.85, 1.3),
             (-1.1, 1.5), (-1.3, 1.72)]
    limb(spine, 0.12)
    for x, y in spine[1:-1]:
        c.circle(x, y, 0.05, C("stone.light"), False)
    # The skull: a long snout, an eye socket and a row of teeth.
    c.path([("M", [(-1.2, 1.62)]), ("Q", [(-1.3, 2.02), (-1.62, 1.98)]), ("L", [(-2.0, 1.84)]),
            ("Q", [(-2.08, 1.72), (-1.95, 1.66)]), ("L", [(-1.45, 1.58)]), ("Z", [])], bone)
    c.circle(-1.45, 1.82, 0.08, C("ink"), False)
    for k in range(4):
        x = -1.9 + k * 0.11
        c.poly([(x, 1.67), (x + 0.05, 1.59), (x + 0.09, 1.67)], bone, True)
    x, y = _BONE_TIP
    c.circle(x + 0.12, y + 0.06, 0.14, bone)
    c.circle(x - 0.05, y + 0.12, 0.14, bone)
    return {"top": (0, _DIG_H + H, 2.0), "center": (0, _DIG_H / 2), "grip": (0, _DIG_H / 2),
            "skull": (-1.6, 1.8)}


@prop("dustbrush", "beach", "a digger's soft brush, wooden handle and bristles; hold it by its handle")
def _dustbrush(c):
    c.rrect(-0.07, 0.35, 0.07, 1.0, 0.05, C("wood"))
    c.rrect(-0.2, 0.25, 0.2, 0.42, 0.05, C("steel"))
    c.path([("M", [(-0.2, 0.26)]), ("L", [(-0.24, 0.0)]), ("L", [(0.24, 0.0)]), ("L", [(0.2, 0.26)]), ("Z", [])],
           C("sun.light"))
    for x in (-0.1, 0.0, 0.1):
        c.line([(x, 0.22), (x * 1.15, 0.04)], C("mustard"), 0.025)
    return {"top": (0, 1.0 + H), "grip": (0, 0.7), "bristles": (0, 0.1)}


# ---------------------------------------------------------------- the snow
@prop("snowdrift", "nature", "a snowdrift 1.8 wide")
def _snowdrift(c):
    _lump(c, 1.8, 0.75, C("white"))
    c.line([(-0.5, 0.55), (-0.1, 0.66), (0.3, 0.6)], C("frost"), 0.05)
    return {"top": (0, 0.85 + H, 0.6), "center": (0, 0.35), "grip": (0, 0.35)}


@prop("mitten", "home", "a red knitted mitten")
def _mitten(c):
    c.path([("M", [(-0.14, 0.0)]), ("L", [(-0.16, 0.3)]), ("Q", [(-0.16, 0.46), (0.0, 0.46)]),
            ("Q", [(0.16, 0.46), (0.16, 0.3)]), ("L", [(0.14, 0.0)]), ("Z", [])], C("berry"))
    c.ellipse(-0.18, 0.22, 0.07, 0.1, C("berry"))
    c.rrect(-0.17, -0.02, 0.17, 0.08, 0.03, C("paper"))
    return {"top": (0, 0.46 + H)}


@prop("dogtail", "nature", "the white dog's tail alone, sticking out of what hides the dog; its base is the tail's root")
def _dogtail(c):
    c.curve([("M", [(0, 0)]), ("Q", [(-0.05, 0.3), (-0.25, 0.45)])], C("ink"), 0.14 + 0.132)
    c.curve([("M", [(0, 0)]), ("Q", [(-0.05, 0.3), (-0.25, 0.45)])], C("paper"), 0.14)
    return {"top": (-0.25, 0.45 + H)}


@prop("dogcurled", "nature", "the white dog curled up small and snug, eyes shut, its tail tucked away (or out)")
def _dogcurled(c):
    c.ellipse(-0.1, 0.24, 0.38, 0.24, C("paper"))
    c.ellipse(-0.2, 0.34, 0.14, 0.09, C("wood.light"), False)
    c.ellipse(-0.05, 0.06, 0.3, 0.07, C("cream"), False)
    c.circle(0.24, 0.26, 0.2, C("paper"))
    c.path([("M", [(0.14, 0.42)]), ("Q", [(0.02, 0.34), (0.08, 0.16)]), ("Q", [(0.2, 0.24), (0.2, 0.4)]), ("Z", [])],
           C("wood.light"))
    c.curve([("M", [(0.24, 0.28)]), ("Q", [(0.29, 0.24), (0.34, 0.28)])], C("ink"), 0.03)
    c.circle(0.43, 0.22, 0.04, C("ink"), False)
    return {"top": (0, 0.48 + H), "center": (0.05, 0.25), "grip": (0.05, 0.25), "mouth": (0.4, 0.18)}


@prop("snowball", "nature", "a chunk of snow flying")
def _snowball(c):
    c.circle(0, 0.2, 0.2, C("white"))
    c.ellipse(0.06, 0.26, 0.07, 0.05, C("mist"), False)
    return {"top": (0, 0.4 + H)}


# ---------------------------------------------------------------- the sea
@prop("waves", "beach", "a patch of sea 3 wide and 2 deep with wave crests on top and no edge below; "
      "put it before a swimmer so only the top of them shows")
def _waves(c):
    w, h = 1.5, 2.0
    crest = [("M", [(-w, h)])]
    for k in range(6):
        x0 = -w + k * 0.5
        crest.append(("Q", [(x0 + 0.25, h + 0.22), (x0 + 0.5, h)]))
    body = crest + [("L", [(w, 0.0)]), ("L", [(-w, 0.0)]), ("Z", [])]
    c.path(body, C("water"), False)
    c.curve(crest, C("ink"))
    for x, y in ((-1.0, 1.5), (0.2, 1.65), (0.8, 1.1), (-0.4, 0.8)):
        c.curve([("M", [(x, y)]), ("Q", [(x + 0.2, y + 0.1), (x + 0.4, y)])], C("sky.light"), 0.05)
    return {"top": (0, h + 0.2 + H, 1.3), "surface": (0, h, 1.3)}


# ---------------------------------------------------------------- the hallway
@prop("boot", "home", "a blue wellington boot standing by the door, big enough to drop a coin in")
def _boot(c):
    c.path([("M", [(-0.26, 0.04)]), ("L", [(-0.28, 0.86)]), ("L", [(0.12, 0.86)]), ("L", [(0.12, 0.38)]),
            ("Q", [(0.46, 0.34), (0.48, 0.12)]), ("L", [(0.48, 0.04)]), ("Z", [])], C("blue"))
    c.rrect(-0.32, 0.78, 0.16, 0.9, 0.04, C("blue.dark"))
    c.rrect(-0.3, -0.02, 0.52, 0.08, 0.04, C("ink.soft"))
    c.line([(-0.2, 0.5), (0.06, 0.5)], C("sky"), 0.04)
    return {"top": (0, 0.9 + H), "center": (-0.05, 0.45), "grip": (-0.05, 0.45)}


@prop("button", "home", "a round shirt button with four holes, about a coin's size")
def _button(c):
    c.circle(0, 0.15, 0.15, C("plum"))
    for dx, dy in ((-0.04, -0.04), (0.04, -0.04), (-0.04, 0.04), (0.04, 0.04)):
        c.circle(dx, 0.15 + dy, 0.022, C("ink"), False)
    return {"top": (0, 0.3 + H)}


# ---------------------------------------------------------------- the cuckoo clock
_GLYPHS = {
    "1": [[(0.12, 0.8), (0.3, 1.0), (0.3, 0.0)]],
    "2": [[(0.05, 0.75), (0.15, 0.95), (0.45, 0.97), (0.55, 0.75), (0.45, 0.5), (0.05, 0.0), (0.6, 0.0)]],
    "3": [[(0.05, 0.9), (0.3, 1.0), (0.55, 0.85), (0.45, 0.6), (0.25, 0.52), (0.5, 0.45), (0.58, 0.2),
           (0.35, 0.0), (0.05, 0.1)]],
    "6": [[(0.5, 0.95), (0.25, 0.8), (0.08, 0.4), (0.15, 0.08), (0.35, 0.0), (0.55, 0.15), (0.52, 0.4),
           (0.3, 0.5), (0.1, 0.35)]],
}
_GLYPHS["9"] = [[(0.6 - x, 1.0 - y) for x, y in _GLYPHS["6"][0]]]


def _digits(c, text, cx, cy, h, colour):
    """A clock's numerals as pen lines (no font): `text` centred on (cx, cy), h high."""
    w = 0.6 * h
    gap = 0.2 * h
    x0 = cx - (len(text) * w + (len(text) - 1) * gap) / 2
    for k, ch in enumerate(text):
        for line in _GLYPHS[ch]:
            c.line([(x0 + k * (w + gap) + x * h, cy - h / 2 + y * h) for x, y in line], colour, 0.1 * h + 0.04)


_DIAL_Y, _DIAL_R = 2.0, 1.6


@prop("cuckooclock", "home", "a big wooden cuckoo clock 3.6 wide without its hands, the numerals big enough to read "
      "at a glance, the cuckoo's little door above the dial; hang it by its dial's centre")
def _cuckooclock(c):
    # the weights on their chains, under the case
    for x, top in ((-0.7, 0.5), (0.7, 0.5)):
        c.line([(x, top), (x, -0.5)], C("ink.soft"), 0.05)
        c.rrect(x - 0.14, -1.1, x + 0.14, -0.5, 0.06, C("mustard"))
    c.poly([(-2.0, 3.4), (0.0, 5.0), (2.0, 3.4)], C("wood.dark"))
    c.rrect(-1.8, 0.2, 1.8, 3.6, 0.12, C("wood"))
    c.rrect(-0.32, 3.75, 0.32, 4.45, 0.06, C("cocoa"))
    c.circle(0.18, 4.1, 0.04, C("sun"), False)
    c.circle(0, _DIAL_Y, _DIAL_R + 0.12, C("wood.light"))
    c.circle(0, _DIAL_Y, _DIAL_R, C("paper"))
    for k in range(12):
        a = math.radians(90 - k * 30)
        big = k % 3 == 0
        r0 = _DIAL_R - (0.22 if big else 0.14)
        c.line([(math.cos(a) * r0, _DIAL_Y + math.sin(a) * r0),
                (math.cos(a) * (_DIAL_R - 0.04), _DIAL_Y + math.sin(a) * (_DIAL_R - 0.04))],
               C("ink"), 0.07 if big else 0.04)
    for text, k in (("12", 0), ("3", 3), ("6", 6), ("9", 9)):
        a = math.radians(90 - k * 30)
        _digits(c, text, math.cos(a) * 1.1, _DIAL_Y + math.sin(a) * 1.1, 0.34, C("ink"))
    c.circle(0, _DIAL_Y, 0.09, C("ink"), False)
    return {"top": (0, 5.0 + H), "center": (0, _DIAL_Y), "grip": (0, _DIAL_Y), "dial": (0, _DIAL_Y, _DIAL_R),
            "twelve": (0, _DIAL_Y + 1.1), "three": (1.1, _DIAL_Y), "nine": (-1.1, _DIAL_Y),
            "door": (0, 3.75)}


@prop("cuckoodoor", "home", "the cuckoo clock's little door swung open, to lay over the shut one")
def _cuckoodoor(c):
    c.rrect(-0.32, 0, 0.32, 0.7, 0.06, C("ink.soft"))
    c.poly([(0.32, 0.0), (0.6, 0.1), (0.6, 0.6), (0.32, 0.7)], C("cocoa"))
    return {"top": (0, 0.7 + H)}


# ---------------------------------------------------------------- the broken window
@prop("crackedglass", "home", "a star of cracks in a window pane round the hole a ball made; lay it on the glass")
def _crackedglass(c):
    for a, r in ((10, 0.42), (75, 0.36), (140, 0.44), (200, 0.34), (260, 0.4), (320, 0.38)):
        t = math.radians(a)
        mid = (math.cos(t + 0.2) * r * 0.5, 0.45 + math.sin(t + 0.2) * r * 0.5)
        c.line([(0, 0.45), mid, (math.cos(t) * r, 0.45 + math.sin(t) * r)], C("ink.soft"), 0.035)
    c.circle(0, 0.45, 0.13, C("ink.soft"), False)
    return {"top": (0, 0.9 + H), "center": (0, 0.45), "grip": (0, 0.45), "hole": (0, 0.45)}


@prop("golfball", "toy", "a small white golf ball, dimpled")
def _golfball(c):
    c.circle(0, 0.13, 0.13, C("white"))
    for dx, dy in ((-0.04, 0.17), (0.04, 0.1), (0.05, 0.18), (-0.03, 0.07), (0.0, 0.13)):
        c.circle(dx, dy, 0.016, C("frost"), False)
    return {"top": (0, 0.26 + H)}


@prop("golfclub", "toy", "a golf club standing on its head; hold it by its grip at the top")
def _golfclub(c):
    c.line([(0.0, 0.12), (0.0, 1.2)], C("ink"), 0.05 + 0.132)
    c.line([(0.0, 0.12), (0.0, 1.2)], C("steel"), 0.05)
    c.rrect(-0.05, 0.9, 0.05, 1.25, 0.04, C("ink.soft"))
    c.path([("M", [(-0.04, 0.16)]), ("L", [(0.34, 0.02)]), ("Q", [(0.4, 0.0), (0.36, 0.1)]), ("L", [(0.02, 0.26)]),
            ("Z", [])], C("stone"))
    return {"top": (0, 1.25 + H), "grip": (0, 1.1), "head": (0.18, 0.08)}
