"""Props for the chapters' school tricks and family habits: the cheat notes and the desk things
they hide under.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

from kit.palette import C
from kit.props import H, prop


@prop("cheatnote", "school", "a small folded cheat note, scribbled full; small enough to hide under an eraser")
def _cheatnote(c):
    c.poly([(-0.15, 0), (0.15, 0), (0.15, 0.17), (0.09, 0.23), (-0.15, 0.23)], C("white"))
    c.poly([(0.09, 0.23), (0.09, 0.17), (0.15, 0.17)], C("frost"))
    for k, y in enumerate((0.17, 0.115, 0.06)):
        c.line([(-0.1, y), (0.04 if k == 0 else 0.1, y)], C("blue.dark"), 0.025)
    return {"top": (0, 0.23 + H, 0.1)}


@prop("lunchnote", "school", "a note from home with a heart on it, folded as small as a cheat note")
def _lunchnote(c):
    c.poly([(-0.15, 0), (0.15, 0), (0.15, 0.17), (0.09, 0.23), (-0.15, 0.23)], C("white"))
    c.poly([(0.09, 0.23), (0.09, 0.17), (0.15, 0.17)], C("frost"))
    c.path([("M", [(0, 0.04)]), ("C", [(-0.12, 0.1), (-0.08, 0.2), (0, 0.15)]),
            ("C", [(0.08, 0.2), (0.12, 0.1), (0, 0.04)]), ("Z", [])], C("berry"), False)
    return {"top": (0, 0.23 + H, 0.1)}


@prop("pencilcase", "school", "a zipped pencil case lying on a desk, pencils peeking out")
def _pencilcase(c):
    for k, (x, col) in enumerate(((-0.2, "berry"), (-0.05, "sun"), (0.1, "leaf"))):
        c.poly([(x, 0.3), (x + 0.08, 0.3), (x + 0.08 + 0.02 * k, 0.48), (x + 0.04 + 0.02 * k, 0.54),
                (x + 0.02 * k, 0.48)], C(col))
    c.rrect(-0.42, 0, 0.42, 0.36, 0.14, C("teal"))
    c.line([(-0.32, 0.3), (0.32, 0.3)], C("teal.dark"), 0.04)
    c.rrect(0.25, 0.19, 0.37, 0.31, 0.03, C("stone"))
    return {"top": (0, 0.36 + H, 0.3), "center": (0, 0.18)}


@prop("eraser", "school", "a chunky school eraser, half of it in its paper sleeve")
def _eraser(c):
    c.rrect(-0.22, 0, 0.22, 0.28, 0.05, C("pink"))
    c.rrect(0.0, 0, 0.22, 0.28, 0.03, C("blue"))
    c.line([(0.05, 0.14), (0.17, 0.14)], C("white"), 0.03)
    return {"top": (0, 0.28 + H, 0.18), "center": (0, 0.14)}


@prop("curl", "body", "one springy curl of dark hair, to rest on a head's top")
def _curl(c):
    c.path([("M", [(-0.04, 0)]), ("C", [(-0.16, 0.12), (-0.06, 0.3), (0.06, 0.26)]),
            ("C", [(0.16, 0.22), (0.12, 0.08), (0.02, 0.12)]),
            ("C", [(-0.02, 0.14), (0.0, 0.2), (0.05, 0.18)])], None, True, width=0.13)
    c.path([("M", [(-0.04, 0)]), ("C", [(-0.16, 0.12), (-0.06, 0.3), (0.06, 0.26)]),
            ("C", [(0.16, 0.22), (0.12, 0.08), (0.02, 0.12)]),
            ("C", [(-0.02, 0.14), (0.0, 0.2), (0.05, 0.18)])], None, True, width=0.07, stroke=C("cocoa"))
    return {"center": (0, 0.14)}


def _ears(c, r, skin):
    for s in (-1, 1):
        c.ellipse(s * (r + 0.04), 0, 0.2 * r / 0.56 + 0.02, 0.27 * r / 0.56, C(skin))
        c.ellipse(s * (r + 0.07), 0, 0.08 * r / 0.56, 0.14 * r / 0.56, C("skin.warm"), False)
    return {"center": (0, 0)}


@prop("earsout", "body", "a grown-up's two ears that stick out; put its centre on the head, under the head")
def _earsout(c):
    return _ears(c, 0.56, "skin")


@prop("earsoutsmall", "body", "a toddler's two ears that stick out; put its centre on the head, under the head")
def _earsoutsmall(c):
    return _ears(c, 0.42, "skin")


@prop("pickbadge", "ui", "a round button with an arrow pointing up at whoever stands above it")
def _pickbadge(c):
    c.circle(0, 1.0, 1.0, C("paper"))
    c.poly([(0, 1.65), (0.5, 1.05), (0.22, 1.05), (0.22, 0.4), (-0.22, 0.4), (-0.22, 1.05), (-0.5, 1.05)], C("berry"))
    return {"center": (0, 1.0)}


@prop("mudsplash", "body", "mud splashed over a child's shoes and up the legs to the knees; put its base on the child's feet")
def _mudsplash(c):
    for s in (-1, 1):
        x = s * 0.18
        c.path([("M", [(x - 0.22, -0.01)]), ("Q", [(x - 0.27, 0.14), (x - 0.15, 0.17)]),
                ("Q", [(x - 0.1, 0.28), (x - 0.01, 0.19)]), ("Q", [(x + 0.07, 0.3), (x + 0.12, 0.17)]),
                ("Q", [(x + 0.25, 0.18), (x + 0.22, -0.01)]), ("Z", [])], C("chestnut"))
        for dx, y, r in ((-0.07, 0.3, 0.07), (0.08, 0.36, 0.06), (-0.02, 0.45, 0.055), (0.06, 0.54, 0.06),
                         (-0.07, 0.62, 0.045), (0.03, 0.7, 0.035)):
            c.circle(x + s * dx, y, r, C("chestnut"), False)
    return {"center": (0, 0.2)}


@prop("mudpool", "nature", "a wide pool of brown mud across a race course")
def _mudpool(c):
    c.ellipse(0, 0.28, 1.5, 0.28, C("chestnut"))
    c.ellipse(-0.3, 0.32, 0.9, 0.13, C("cocoa"), False)
    c.ellipse(0.7, 0.26, 0.25, 0.06, C("wood"), False)
    return {"top": (0, 0.56 + H, 1.2)}


@prop("headband", "body", "a sporty sweatband for a child's forehead; put its centre on the child's eyes")
def _headband(c):
    c.rrect(-0.5, -0.06, 0.5, 0.06, 0.05, C("berry"))
    c.line([(-0.46, 0), (0.46, 0)], C("white"), 0.03)
    return {"center": (0, 0)}


@prop("redcard", "toy", "a referee's red card, held up by its bottom edge")
def _redcard(c):
    c.rrect(-0.17, 0, 0.17, 0.46, 0.04, C("berry.dark"))
    return {"grip": (0, 0.05)}


@prop("medal", "toy", "a gold medal on a ribbon, to hang round a neck by the ribbon's top")
def _medal(c):
    c.poly([(-0.2, 0.62), (-0.05, 0.22), (0.05, 0.22), (0.2, 0.62), (0.09, 0.62), (0, 0.38), (-0.09, 0.62)],
           C("blue"))
    c.circle(0, 0.16, 0.16, C("sun"))
    c.circle(0, 0.16, 0.08, C("sun.dark"), False)
    return {"grip": (0, 0.6)}


@prop("vfingers", "body", "a child's fist with two fingers up in a V, bunny ears behind someone's head; grip at the wrist")
def _vfingers(c):
    for a in (-1, 1):
        c.tube([(a * 0.05, 0.2), (a * 0.22, 0.72)], C("skin.warm"), 0.16)
    c.rrect(-0.15, 0.0, 0.15, 0.3, 0.1, C("skin.warm"))
    return {"grip": (0, 0.05)}


@prop("floatheart", "sky", "a small red heart that floats up")
def _heart(c):
    c.path([("M", [(0, 0)]), ("C", [(-0.3, 0.16), (-0.22, 0.46), (0, 0.34)]),
            ("C", [(0.22, 0.46), (0.3, 0.16), (0, 0)]), ("Z", [])], C("berry"))
    return {"center": (0, 0.2)}


@prop("viewfinder", "home", "a camera screen's four white corner marks and its red dot, framing a photo 5 wide and 4.2 high")
def _viewfinder(c):
    w, h, k, t = 2.5, 2.1, 0.55, 0.07
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * w, h + sy * h
            c.rrect(min(x, x - sx * k), min(y, y - sy * t) if sy > 0 else y, max(x, x - sx * k),
                    max(y, y - sy * t) if sy > 0 else y + t, 0.03, C("white"))
            c.rrect(x - (t if sx > 0 else 0), min(y, y - sy * k), x + (0 if sx > 0 else t), max(y, y - sy * k), 0.03,
                    C("white"))
    c.circle(-w + 0.35, 2 * h - 0.35, 0.1, C("berry"))
    return {"center": (0, h)}


# Digits drawn as segments, for the marks a pencil brings out of a pressed-in page.
_SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
             "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def _glyph(c, ch, x, y, w, h, colour, width):
    """One character, its bottom-left at (x, y): a digit by its segments, or + = x."""
    pts = {"a": [(x, y + h), (x + w, y + h)], "b": [(x + w, y + h), (x + w, y + h / 2)],
           "c": [(x + w, y + h / 2), (x + w, y)], "d": [(x, y), (x + w, y)],
           "e": [(x, y), (x, y + h / 2)], "f": [(x, y + h / 2), (x, y + h)], "g": [(x, y + h / 2), (x + w, y + h / 2)]}
    if ch == "1":
        c.line([(x + w / 2, y), (x + w / 2, y + h)], colour, width)
    elif ch in _SEGMENTS:
        for s in _SEGMENTS[ch]:
            c.line(pts[s], colour, width)
    elif ch == "+":
        c.line([(x, y + h / 2), (x + w, y + h / 2)], colour, width)
        c.line([(x + w / 2, y + h * 0.2), (x + w / 2, y + h * 0.8)], colour, width)
    elif ch == "=":
        c.line([(x, y + h * 0.35), (x + w, y + h * 0.35)], colour, width)
        c.line([(x, y + h * 0.65), (x + w, y + h * 0.65)], colour, width)
    elif ch == "x":
        c.line([(x, y + h * 0.2), (x + w, y + h * 0.8)], colour, width)
        c.line([(x, y + h * 0.8), (x + w, y + h * 0.2)], colour, width)


def _write(c, text, x, y, colour, width=0.045, w=0.16, h=0.28, gap=0.09):
    for ch in text:
        _glyph(c, ch, x, y, w, h, colour, width)
        x += w + gap


PAD_W, PAD_H = 2.8, 3.2   # the page; the binding sits on top of it


@prop("notepad", "school", "a big notepad standing up, its top page torn out: a strip of paper left under the "
      "binding, the next page blank but for its faint lines")
def _notepad(c):
    w = PAD_W / 2
    c.rrect(-w, 0, w, PAD_H, 0.08, C("paper"))
    for k in range(1, 9):
        y = PAD_H - 0.5 - k * 0.3
        c.line([(-w + 0.2, y), (w - 0.2, y)], C("sky.light"), 0.03)
    c.rrect(-w - 0.05, PAD_H - 0.12, w + 0.05, PAD_H + 0.16, 0.06, C("plum"))
    # what is left of the torn page: a jagged strip under the binding
    pts = [(-w + 0.05, PAD_H - 0.12)]
    for k in range(15):
        x = -w + 0.05 + (k + 0.5) * (PAD_W - 0.1) / 15
        pts.append((x, PAD_H - 0.3 + (0.08 if k % 2 else 0)))
    pts.append((w - 0.05, PAD_H - 0.12))
    c.poly(pts, C("white"))
    return {"page": (0, PAD_H / 2 - 0.15, w - 0.1), "top": (0, PAD_H + 0.16 + H, 0)}


@prop("imprint", "school", "the notepad's blank page shaded over in pencil: the answers pressed into it from the "
      "torn page show white, signed with a spiky-haired doodle; lies exactly on the notepad's page")
def _imprint(c):
    w = PAD_W / 2 - 0.1
    top = PAD_H - 0.34
    c.rrect(-w, 0.1, w, top, 0.05, C("steel"), False)
    white = C("white")
    _write(c, "7x8=56", -w + 0.2, top - 0.55, white)
    _write(c, "12+9=21", -w + 0.2, top - 1.05, white)
    _write(c, "6x4=24", -w + 0.2, top - 1.55, white)
    # the doodle: a round face with spiky hair and a grin, and a scribbled signature
    cx, cy, r = w - 0.55, 0.65, 0.3
    c.circle(cx, cy, r, None, True, stroke=white, width=0.045)
    c.line([(cx - r, cy + 0.15), (cx - 0.2, cy + 0.5), (cx - 0.08, cy + 0.27), (cx + 0.05, cy + 0.55),
            (cx + 0.14, cy + 0.27), (cx + 0.3, cy + 0.45), (cx + r, cy + 0.12)], white, 0.045)
    c.line([(cx - 0.12, cy - 0.08), (cx, cy - 0.15), (cx + 0.12, cy - 0.08)], white, 0.04)
    c.circle(cx - 0.1, cy + 0.06, 0.03, white, False)
    c.circle(cx + 0.1, cy + 0.06, 0.03, white, False)
    c.line([(-w + 0.25, 0.45), (-w + 0.45, 0.7), (-w + 0.6, 0.4), (-w + 0.8, 0.72), (-w + 0.95, 0.42),
            (-w + 1.25, 0.6)], white, 0.04)
    return {"page": (0, PAD_H / 2 - 0.15, w)}


@prop("testpaper", "school", "a test sheet propped up on a desk: a name line, ticked answers and a red A at the top")
def _testpaper(c):
    c.poly([(-0.26, 0), (0.26, 0), (0.3, 0.62), (-0.22, 0.62)], C("white"))
    for k in range(4):
        y = 0.14 + k * 0.1
        c.line([(-0.16 + k * 0.006, y), (0.14 + k * 0.006, y)], C("stone"), 0.025)
    c.line([(0.13, 0.5), (0.16, 0.46), (0.22, 0.56)], C("berry"), 0.03)
    return {"top": (0.04, 0.62 + H, 0.2)}


# From the copier's eyes down to the test on the next desk, in world units.
LOOK = (-3.25, -1.11)


@prop("lookdots", "ui", "a dotted line of sight from someone's eyes down and to the left; its grip is at the eyes")
def _lookdots(c):
    n = 11
    for k in range(1, n + 1):
        t = k / (n + 0.5)
        c.circle(LOOK[0] * t, LOOK[1] * t, 0.06, C("berry"), False)
    return {"grip": (0, 0), "end": LOOK}


@prop("stairwell", "home", "the top of the stairs seen from the landing: a dark opening in the floor, its first "
      "steps going down, a banister along its back edge")
def _stairwell(c):
    w, d = 1.3, 1.1   # half the width, the depth on the floor
    c.poly([(-w, 0), (w, 0), (w - 0.25, -d), (-w + 0.25, -d)], C("backdrop.ink.3"))
    for k in range(1, 4):
        y = -d * k / 4
        c.line([(-w + 0.25 * k / 4 + 0.1, y), (w - 0.25 * k / 4 - 0.1, y)], C("dusk"), 0.05)
    c.rrect(-w - 0.05, 0.85, w + 0.05, 0.97, 0.05, C("wood"))
    for k in range(7):
        x = -w + k * (2 * w) / 6
        c.rrect(x - 0.045, 0, x + 0.045, 0.9, 0.02, C("wood"))
    return {"top": (0, 0.97 + H, w), "center": (0, -d / 2)}


# A bedroom at night whose floor runs deep: the back wall meets it high up, so a walk across
# the room can be drawn on the floor itself.
from kit.backgrounds import GROUND, X0, X1, Y0, Y1, background, _fill  # noqa: E402

BACK = 2.2   # where the back wall meets the floor


@background("nightroom", "a bedroom at night: a dark papered wall with a moonlit window, a deep wooden floor")
def _bedroom_night(c):
    _fill(c, BACK, Y1 + 0.2, "backdrop.ink.4")
    for i in range(13):
        x = X0 + 0.5 + i
        c.line([(x, BACK + 0.5), (x, Y1 + 0.2)], C("backdrop.ink.2"), 0.18)
    _fill(c, BACK + 0.1, BACK + 0.5, "dusk", True)
    c.rrect(-1.4, 3.6, 1.4, 7.0, 0.1, C("dusk.light"))
    c.rrect(-1.15, 3.85, 1.15, 6.75, 0.05, C("sea.night"))
    c.path([("M", [(0.6, 6.4)]), ("C", [(-0.3, 6.3), (-0.3, 4.8), (0.6, 4.7)]), ("C", [(0.15, 5.1), (0.15, 6.0), (0.6, 6.4)]),
            ("Z", [])], C("sun.light"))
    for x, y in ((-0.7, 6.2), (-0.3, 4.6), (-0.8, 4.3)):
        c.circle(x, y, 0.06, C("sun.light"), False)
    c.line([(0, 3.85), (0, 6.75)], C("dusk.light"), 0.12)
    c.line([(-1.15, 5.3), (1.15, 5.3)], C("dusk.light"), 0.12)
    _fill(c, Y0 - 0.2, BACK + 0.1, "backdrop.ink.1", True)
    # the floorboards run towards the back wall; moonlight lies on them under the window
    c.poly([(-1.2, BACK + 0.1), (1.2, BACK + 0.1), (2.4, -1.2), (-2.4, -1.2)], C("dusk.light"), False, opacity=0.35)
    for k in range(-7, 8):
        c.line([(k * 0.9, BACK + 0.1), (k * 2.2, Y0)], C("ink.soft"), 0.05)
    for y in (0.6, -1.8, -5.2):
        c.line([(X0 - 0.2, y), (X1 + 0.2, y)], C("ink.soft"), 0.04)
    return {"ground": (0, GROUND, 5.5), "floor": (0, BACK, 5.5), "wall": (0, 4.5, 5.0), "window": (0, 5.3)}


# Where the sunscreen sits on a grown-up's face, from the head's centre: forehead, cheeks, nose, chin,
# all on bare skin (under the hairline, inside the head's outline) so that rubbed in it leaves the face as it was.
_BLOBS = ((0.0, 0.07, 0.08), (-0.3, -0.2, 0.14), (0.3, -0.2, 0.14), (0.02, -0.1, 0.07), (0.0, -0.38, 0.09))


def _blob(c, x, y, r, fill, outline=True):
    c.path([("M", [(x - r, y)]), ("Q", [(x - r, y + r * 1.1), (x, y + r)]), ("Q", [(x + r * 0.5, y + r * 1.4), (x + r, y + r * 0.2)]),
            ("Q", [(x + r * 1.2, y - r), (x, y - r)]), ("Q", [(x - r * 1.1, y - r * 0.9), (x - r, y)]), ("Z", [])],
           C(fill), outline)


@prop("sunscreen", "body", "white dollops of sunscreen not rubbed in, on a grown-up's face; put its centre on the head")
def _sunscreen(c):
    for x, y, r in _BLOBS:
        _blob(c, x, y, r, "white", False)
        c.circle(x - r * 0.3, y + r * 0.35, r * 0.28, C("mist"), False)
        c.circle(x + r * 0.25, y - r * 0.3, r * 0.22, C("frost"), False)
    return {"center": (0, 0)}


@prop("sunscreenin", "body", "the same sunscreen rubbed in: skin over each blob, a little wider; put its centre on the head")
def _sunscreenin(c):
    for x, y, r in _BLOBS:
        _blob(c, x, y, r + 0.03, "skin", False)
    c.rrect(-0.55, -0.55, 0.55, 0.5, 0.5, None, False)
    return {"center": (0, 0)}


@prop("sunglasses", "home", "a pair of dark sunglasses")
def _sunglasses(c):
    for s in (-1, 1):
        c.rrect(s * 0.17 - 0.13, 0.03, s * 0.17 + 0.13, 0.23, 0.08, C("ink.soft"))
    c.line([(-0.05, 0.16), (0.05, 0.16)], width=0.04)
    return {}


@prop("cardbacks", "toy", "a fan of three playing cards seen from the back, as their holder's opponent sees them")
def _cardbacks(c):
    import math
    from kit.draw import rotate, translate
    for ang in (18, 0, -18):
        a = math.radians(ang)
        cx, cy = -math.sin(a) * 0.4, 0.32 + math.cos(a) * 0.1 - 0.1
        with c.at(translate(cx, cy), rotate(ang)):
            c.rrect(-0.21, -0.3, 0.21, 0.3, 0.04, C("blue"))
            c.rrect(-0.14, -0.22, 0.14, 0.22, 0.03, C("blue.dark"), False)
            c.line([(-0.1, -0.16), (0.1, 0.16)], C("sky.light"), 0.025)
            c.line([(0.1, -0.16), (-0.1, 0.16)], C("sky.light"), 0.025)
    return {"top": (0, 0.66 + H), "grip": (0, 0.1)}


@prop("teapot", "home", "a round teapot with a spout and a handle, its lid on")
def _teapot(c):
    c.path([("M", [(0.28, 0.22)]), ("Q", [(0.45, 0.25), (0.5, 0.5)]), ("L", [(0.56, 0.5)]), ("Q", [(0.52, 0.18), (0.3, 0.1)]),
            ("Z", [])], C("teal"))
    c.path([("M", [(-0.3, 0.4)]), ("Q", [(-0.52, 0.42), (-0.5, 0.25)]), ("Q", [(-0.48, 0.1), (-0.3, 0.12)])], None, True,
           width=0.1, stroke=C("ink"))
    c.path([("M", [(-0.3, 0.4)]), ("Q", [(-0.52, 0.42), (-0.5, 0.25)]), ("Q", [(-0.48, 0.1), (-0.3, 0.12)])], None, True,
           width=0.04, stroke=C("teal"))
    c.ellipse(0, 0.27, 0.36, 0.27, C("teal"))
    c.ellipse(0, 0.55, 0.17, 0.05, C("teal.dark"))
    c.circle(0, 0.62, 0.05, C("teal.dark"))
    c.line([(-0.24, 0.2), (0.24, 0.2)], C("paper"), 0.04)
    return {"top": (0, 0.67 + H, 0.1), "center": (0, 0.27)}


@prop("tea", "food", "the tea inside a teapot, as an x-ray shows it")
def _tea(c):
    c.ellipse(0, 0.1, 0.24, 0.11, C("cocoa"), False)
    c.ellipse(-0.06, 0.14, 0.1, 0.03, C("chestnut"), False)
    return {"center": (0, 0.1)}


@prop("sweets", "food", "a small heap of wrapped sweets, their twisted ends sticking out")
def _sweets(c):
    for x, y, col in ((-0.14, 0.08, "berry"), (0.14, 0.08, "sun"), (0.0, 0.2, "leaf")):
        for s in (-1, 1):
            c.poly([(x + s * 0.08, y), (x + s * 0.16, y + 0.06), (x + s * 0.16, y - 0.06)], C(col))
        c.ellipse(x, y, 0.09, 0.07, C(col))
    return {"center": (0, 0.14)}


@prop("sewingkit", "home", "two reels of thread, a needle and a button, as found in a biscuit tin")
def _sewingkit(c):
    for x, col in ((-0.18, "berry"), (0.05, "blue")):
        c.rrect(x - 0.1, 0.0, x + 0.1, 0.05, 0.02, C("wood.light"))
        c.rrect(x - 0.08, 0.05, x + 0.08, 0.21, 0.02, C(col))
        c.rrect(x - 0.1, 0.21, x + 0.1, 0.26, 0.02, C("wood.light"))
    c.line([(0.16, 0.05), (0.3, 0.25)], C("steel"), 0.035)
    c.circle(0.25, 0.08, 0.05, C("sun"))
    return {"center": (0, 0.13)}
