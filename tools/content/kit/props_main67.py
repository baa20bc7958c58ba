"""Props for the dusty bookcase and the cat whose tail dusts it, the bat's branch, the turtle
beach, the magician's stage, the sofa's hidden remote, the mouse hole, the puppy's bricks, the
snow plough, the planes in the clouds and the pirate's beach.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

from kit.palette import C
from kit.props import H, prop

class _Grown:
    """Draws a picture laid out at one size bigger by `k`, keeping the kit's one outline weight
    (a canvas transform would thicken the lines with the shapes)."""

    def __init__(self, c, k):
        self.c, self.k = c, k

    def _p(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def rrect(self, x0, y0, x1, y1, r, fill, outline=True, **kw):
        k = self.k
        self.c.rrect(x0 * k, y0 * k, x1 * k, y1 * k, r * k, fill, outline, **kw)

    def ellipse(self, x, y, rx, ry, fill, outline=True, **kw):
        k = self.k
        self.c.ellipse(x * k, y * k, rx * k, ry * k, fill, outline, **kw)

    def circle(self, x, y, r, fill, outline=True, **kw):
        self.ellipse(x, y, r, r, fill, outline, **kw)

    def poly(self, pts, fill, outline=True, **kw):
        self.c.poly(self._p(pts), fill, outline, **kw)

    def line(self, pts, colour=None, width=None, **kw):
        self.c.line(self._p(pts), colour, *(() if width is None else (width,)), **kw)

    def curve(self, cmds, colour=None, width=None, **kw):
        self.c.curve([(op, self._p(pts)) for op, pts in cmds], colour, *(() if width is None else (width,)), **kw)

    def path(self, cmds, fill, outline=True, **kw):
        self.c.path([(op, self._p(pts)) for op, pts in cmds], fill, outline, **kw)


# ---------------------------------------------------------------- the dusty bookcase
_CASE_W, _CASE_H = 5.4, 3.6
_ROWS = (0.25, 1.95)          # the tops of the two boards things stand on
_CASE_K = 1.2                 # drawn at 5.4 by 3.6, shown at 6.5 by 4.3


def _bookcase(c, dusty):
    k = _CASE_K
    c = _Grown(c, k)
    x0, x1 = -_CASE_W / 2, _CASE_W / 2
    c.rrect(x0, 0, x1, _CASE_H, 0.1, C("wood.dark"))
    c.rrect(x0 + 0.15, 0.15, x1 - 0.15, _CASE_H - 0.15, 0.06, C("oak"), False)
    for y in _ROWS:
        c.rrect(x0 + 0.1, y - 0.12, x1 - 0.1, y + 0.05, 0.03, C("wood"))
    # the lower row: books, a photo frame, a little vase
    books = ((-2.3, 0.34, 1.25, "berry"), (-1.93, 0.3, 1.1, "teal"), (-1.6, 0.34, 1.3, "sun"),
             (-1.23, 0.3, 1.05, "plum"), (-0.9, 0.3, 1.2, "blue"))
    for x, w, h, col in books:
        c.rrect(x - w / 2, _ROWS[0] + 0.05, x + w / 2, _ROWS[0] + 0.05 + h, 0.05, C(col))
        c.line([(x - w / 2 + 0.07, _ROWS[0] + 0.05 + h * 0.8), (x + w / 2 - 0.07, _ROWS[0] + 0.05 + h * 0.8)],
               C("paper"), 0.04)
    c.rrect(0.0, _ROWS[0] + 0.05, 1.0, _ROWS[0] + 1.25, 0.06, C("sun.dark"))
    c.rrect(0.14, _ROWS[0] + 0.2, 0.86, _ROWS[0] + 1.1, 0.04, C("sky.light"))
    c.circle(0.5, _ROWS[0] + 0.75, 0.2, C("skin"), False)
    c.path([("M", [(0.22, _ROWS[0] + 0.2)]), ("Q", [(0.5, _ROWS[0] + 0.75), (0.78, _ROWS[0] + 0.2)]), ("Z", [])],
           C("berry"), False)
    c.path([("M", [(1.6, _ROWS[0] + 0.05)]), ("Q", [(1.25, _ROWS[0] + 0.55), (1.75, _ROWS[0] + 0.95)]),
            ("L", [(1.95, _ROWS[0] + 0.95)]), ("Q", [(2.45, _ROWS[0] + 0.55), (2.1, _ROWS[0] + 0.05)]), ("Z", [])],
           C("teal"))
    c.line([(1.85, _ROWS[0] + 0.95), (1.7, _ROWS[0] + 1.35)], C("leaf.dark"), 0.05)
    c.circle(1.68, _ROWS[0] + 1.4, 0.12, C("pink"))
    # the upper row: a globe, a row of books leaning, a clock
    r = _ROWS[1] + 0.05
    c.rrect(-2.35, r, -1.65, r + 0.12, 0.04, C("wood.dark"))
    c.line([(-2.0, r + 0.12), (-2.0, r + 0.3)], C("wood.dark"), 0.06)
    c.circle(-2.0, r + 0.72, 0.45, C("water"))
    c.path([("M", [(-2.3, r + 0.9)]), ("Q", [(-2.0, r + 1.1), (-1.8, r + 0.75)]), ("Q", [(-2.05, r + 0.55), (-2.3, r + 0.9)]),
            ("Z", [])], C("leaf"), False)
    for i, col in enumerate(("leaf.dark", "coral.light", "navy", "mustard", "berry.dark", "teal.dark")):
        x = -1.1 + i * 0.36
        c.rrect(x - 0.15, r, x + 0.15, r + 1.15 - (i % 2) * 0.15, 0.05, C(col))
    c.rrect(1.2, r, 2.3, r + 0.2, 0.05, C("wood.dark"))
    c.circle(1.75, r + 0.72, 0.5, C("paper"))
    c.line([(1.75, r + 0.72), (1.75, r + 1.05)], C("ink"), 0.06)
    c.line([(1.75, r + 0.72), (2.0, r + 0.72)], C("ink"), 0.06)
    if dusty:
        # a grey film over everything and fluff gathered on each board
        c.rrect(x0 + 0.15, 0.15, x1 - 0.15, _CASE_H - 0.15, 0.06, C("stone"), False, opacity=0.55)
        for y in _ROWS:
            for k in range(9):
                x = x0 + 0.45 + k * 0.56
                c.ellipse(x, y + 0.04, 0.24, 0.09, C("stone.light"), False)
        for x, y in ((-1.5, 1.3), (0.6, 2.9), (-0.2, 0.7), (2.1, 3.0), (-2.2, 3.1), (1.3, 1.5)):
            c.line([(x - 0.2, y), (x + 0.05, y + 0.1), (x + 0.25, y - 0.02)], C("stone.light"), 0.05)
    else:
        for x, y in ((-1.5, 1.3), (0.6, 2.9), (2.1, 3.05)):
            c.line([(x - 0.12, y), (x + 0.12, y)], C("white"), 0.06)
            c.line([(x, y - 0.12), (x, y + 0.12)], C("white"), 0.06)
    return {"top": (0, _CASE_H * k + H, 2.4 * k), "row.low": (0, (_ROWS[0] + 0.05) * k + H, 2.4 * k),
            "row.high": (0, (_ROWS[1] + 0.05) * k + H, 2.4 * k), "center": (0, _CASE_H * k / 2)}


@prop("bookcasedusty", "furniture", "a wide wall bookcase 6.5 by 4.3, two rows of books, a frame, a globe and a clock, all grey with dust")
def _bookcase_dusty(c):
    return _bookcase(c, True)


@prop("bookcaseclean", "furniture", "the same bookcase dusted: bright colours and a few sparkles")
def _bookcase_clean(c):
    return _bookcase(c, False)


def _fluffcat(c, face):
    """A cat stretched out as if carried, its big bushy tail held out behind it; the tail's tip
    (its `tail` anchor) is what dusts."""
    orange, dark = C("sun.dark"), C("umber")
    # the tail: a fat fluffy plume
    c.path([("M", [(-0.25, 0.55)]), ("Q", [(-0.8, 0.95), (-1.45, 0.9)]), ("Q", [(-1.9, 0.85), (-1.95, 0.55)]),
            ("Q", [(-1.9, 0.2), (-1.45, 0.25)]), ("Q", [(-0.8, 0.3), (-0.25, 0.3)]), ("Z", [])], orange)
    for x in (-1.0, -1.35, -1.65):
        c.curve([("M", [(x, 0.78)]), ("Q", [(x - 0.1, 0.58), (x, 0.38)])], dark, 0.05)
    c.path([("M", [(-1.6, 0.85)]), ("Q", [(-2.0, 0.8), (-1.97, 0.55)]), ("Q", [(-1.95, 0.28), (-1.6, 0.27)]),
            ("Q", [(-1.75, 0.55), (-1.6, 0.85)]), ("Z", [])], C("cream"))
    # body and legs
    for x in (-0.15, 0.1, 0.75, 1.0):
        c.rrect(x - 0.09, 0.0, x + 0.09, 0.35, 0.08, orange)
    c.ellipse(0.45, 0.45, 0.8, 0.33, orange)
    c.ellipse(0.55, 0.35, 0.4, 0.15, C("cream"), False)
    # head
    c.poly([(1.05, 0.9), (1.12, 1.3), (1.35, 1.02)], orange)
    c.poly([(1.5, 1.02), (1.72, 1.3), (1.78, 0.9)], orange)
    c.circle(1.42, 0.78, 0.42, orange)
    c.ellipse(1.5, 0.66, 0.22, 0.15, C("cream"), False)
    if face == "calm":
        c.ellipse(1.3, 0.86, 0.05, 0.07, C("ink"), False)
        c.ellipse(1.6, 0.86, 0.05, 0.07, C("ink"), False)
        c.curve([("M", [(1.4, 0.62)]), ("Q", [(1.5, 0.56), (1.6, 0.62)])], C("ink"), 0.04)
    else:
        # screwed-up eyes and a wide sneeze
        c.line([(1.22, 0.9), (1.33, 0.84), (1.22, 0.8)], C("ink"), 0.05)
        c.line([(1.68, 0.9), (1.57, 0.84), (1.68, 0.8)], C("ink"), 0.05)
        c.ellipse(1.5, 0.6, 0.1, 0.08, C("berry.dark"))
    c.circle(1.5, 0.72, 0.05, C("pink"), False)
    return {"tail": (-1.6, 0.57), "head": (1.42, 0.78), "nose": (1.8, 0.72), "center": (0.0, 0.6)}


@prop("fluffcat", "animal", "a cat held out long, its big fluffy tail behind it (tail tip at `tail`)")
def _fluffcat_calm(c):
    return _fluffcat(c, "calm")


@prop("fluffcatsneeze", "animal", "the same cat sneezing: eyes screwed shut, mouth wide")
def _fluffcat_sneeze(c):
    return _fluffcat(c, "sneeze")


@prop("dustcloud", "home", "a grey puff of dust 1.4 wide, a sneeze's worth")
def _dustcloud(c):
    for x, y, r in ((-0.4, 0.35, 0.32), (0.05, 0.5, 0.4), (0.45, 0.33, 0.3), (0.0, 0.25, 0.3)):
        c.circle(x, y, r, C("stone.light"))
    for x, y, r in ((-0.45, 0.35, 0.32), (0.05, 0.5, 0.4), (0.45, 0.33, 0.3), (0.0, 0.25, 0.3)):
        c.circle(x, y, r * 0.8, C("stone.light"), False)
    return {"center": (0, 0.45)}


# ---------------------------------------------------------------- the little bat
def _bat_wing(c, s, spread):
    """One wing, s = 1 to the right; `spread` lifts its tip (0 folded down, 1 wide open)."""
    tip = (s * 1.25, 0.35 + 0.45 * spread)
    c.path([("M", [(s * 0.3, 0.55)]), ("Q", [(s * 0.8, 0.55 + 0.5 * spread), tip]),
            ("Q", [(s * 1.05, 0.05 + 0.2 * spread), (s * 0.85, 0.1 + 0.1 * spread)]),
            ("Q", [(s * 0.7, 0.15), (s * 0.55, 0.05)]), ("Q", [(s * 0.45, 0.2), (s * 0.3, 0.1)]), ("Z", [])],
           C("plum"))
    c.line([(s * 0.3, 0.5), tip], C("lilac"), 0.04)


@prop("batfly", "animal", "a little bat 3.9 wide flapping, too sleepy to keep its eyes open")
def _batfly(c):
    c = _Grown(c, 1.5)
    for s in (-1, 1):
        _bat_wing(c, s, 1.0)
    c.ellipse(0, 0.45, 0.36, 0.42, C("lilac"))
    for s in (-1, 1):
        c.poly([(s * 0.12, 0.95), (s * 0.3, 1.3), (s * 0.34, 0.85)], C("lilac"))
    c.circle(0, 0.72, 0.3, C("lilac"))
    c.ellipse(0, 0.42, 0.2, 0.22, C("lavender"), False)
    for s in (-1, 1):
        c.curve([("M", [(s * 0.18, 0.78)]), ("Q", [(s * 0.11, 0.72), (s * 0.04, 0.78)])], C("ink"), 0.045)
    c.ellipse(0, 0.6, 0.07, 0.08, C("berry.dark"))
    return {"center": (0, 0.8), "head.top": (0, 1.6), "feet": (0, 0.05)}


@prop("bathang", "animal", "the little bat asleep upside down, wrapped in its wings; its feet are at the base, its body hangs below it")
def _bathang(c):
    c = _Grown(c, 1.5)
    # drawn hanging: the feet grip at the origin and everything else is below
    for s in (-1, 1):
        c.line([(s * 0.1, 0.0), (s * 0.12, -0.25)], C("ink"), 0.06)
    c.path([("M", [(0, -0.2)]), ("Q", [(0.5, -0.2), (0.48, -0.75)]), ("Q", [(0.45, -1.25), (0, -1.3)]),
            ("Q", [(-0.45, -1.25), (-0.48, -0.75)]), ("Q", [(-0.5, -0.2), (0, -0.2)]), ("Z", [])], C("plum"))
    c.line([(0, -0.25), (0, -0.85)], C("lilac"), 0.04)
    c.circle(0, -1.2, 0.3, C("lilac"))
    for s in (-1, 1):
        c.poly([(s * 0.12, -1.43), (s * 0.3, -1.78), (s * 0.34, -1.33)], C("lilac"))
        c.curve([("M", [(s * 0.18, -1.2)]), ("Q", [(s * 0.11, -1.14), (s * 0.04, -1.2)])], C("ink"), 0.045)
    c.curve([("M", [(-0.07, -1.05)]), ("Q", [(0, -1.0), (0.07, -1.05)])], C("ink"), 0.04)
    return {"center": (0, -1.2), "feet": (0, 0), "base": (0, 0)}


@prop("sleepz", "sky", "three little z's rising, a sleeper's snore")
def _sleepz(c):
    for x, y, s in ((0, 0, 0.18), (0.3, 0.32, 0.24), (0.68, 0.72, 0.3)):
        c.line([(x, y + s), (x + s, y + s), (x, y), (x + s, y)], C("paper"), 0.07)
    return {"center": (0.4, 0.5)}


@prop("talltrunk", "nature", "the bare trunk of a dead tree, 10.6 high, snapped off at the top: not one branch")
def _talltrunk(c):
    top = 10.6
    c.path([("M", [(-0.75, 0)]), ("Q", [(-0.45, 0.3), (-0.45, 1.2)]), ("L", [(-0.4, top - 0.3)]),
            ("L", [(-0.2, top)]), ("L", [(-0.05, top - 0.35)]), ("L", [(0.12, top - 0.05)]), ("L", [(0.25, top - 0.45)]),
            ("L", [(0.4, top - 0.2)]), ("L", [(0.45, 1.2)]), ("Q", [(0.45, 0.3), (0.75, 0)]), ("Z", [])], C("bark"))
    for y, s in ((2.0, 1), (4.3, -1), (6.8, 1), (8.9, -1)):
        c.curve([("M", [(s * 0.15, y)]), ("Q", [(s * 0.25, y + 0.4), (s * 0.1, y + 0.8)])], C("wood.dark"), 0.05)
    c.ellipse(0.05, 5.6, 0.14, 0.22, C("wood.dark"))
    c.ellipse(0, top - 0.28, 0.3, 0.08, C("wood.light"), False)
    return {"top": (0, top), "side.right": (0.45, 3.0)}


# ---------------------------------------------------------------- the turtle beach
@prop("turtlebaby", "animal", "a baby sea turtle 0.8 long, facing right, flippers out")
def _turtlebaby(c):
    c.ellipse(-0.2, 0.08, 0.14, 0.06, C("moss"))
    c.ellipse(0.22, 0.08, 0.14, 0.06, C("moss"))
    c.circle(0.36, 0.26, 0.13, C("moss"))
    c.circle(0.4, 0.29, 0.025, C("ink"), False)
    c.path([("M", [(-0.36, 0.1)]), ("Q", [(-0.36, 0.5), (0.0, 0.5)]), ("Q", [(0.28, 0.5), (0.28, 0.1)]), ("Z", [])],
           C("leaf.dark"))
    for x, y in ((-0.16, 0.25), (0.08, 0.26), (-0.04, 0.4)):
        c.circle(x, y, 0.065, C("leaf"), False)
    c.poly([(-0.36, 0.12), (-0.45, 0.08), (-0.36, 0.17)], C("moss"))
    return {"center": (0, 0.25), "top": (0, 0.5 + H)}


@prop("sandhump", "beach", "a heap of soft sand 2.4 wide and 1.2 high, with a few grains and a footprint")
def _sandhump(c):
    c.path([("M", [(-1.2, 0.0)]), ("Q", [(-1.05, 0.75), (-0.35, 1.12)]), ("Q", [(0.0, 1.25), (0.35, 1.12)]),
            ("Q", [(1.05, 0.75), (1.2, 0.0)]), ("Q", [(0, -0.1), (-1.2, 0.0)]), ("Z", [])], C("honey"))
    c.curve([("M", [(-0.75, 0.55)]), ("Q", [(-0.4, 0.9), (0.1, 0.95)])], C("sand"), 0.06)
    for x, y in ((-0.3, 0.35), (0.4, 0.6), (0.7, 0.25), (-0.6, 0.2), (0.1, 0.15)):
        c.circle(x, y, 0.035, C("khaki"), False)
    return {"center": (0, 0.5), "top": (0, 1.2 + H, 0.3)}


# ---------------------------------------------------------------- the magician's stage
@prop("stagefloor", "furniture", "a wooden stage 12.4 wide, its front 1.0 high with a footlight strip; stand things on `top`")
def _stagefloor(c):
    c.rrect(-6.2, 0, 6.2, 1.0, 0.04, C("wood.dark"))
    c.rrect(-6.2, 0.82, 6.2, 1.0, 0.03, C("wood"))
    for x in range(-5, 6, 2):
        c.line([(x, 0.08), (x, 0.76)], C("bark"), 0.04)
    for x in (-4.5, -1.5, 1.5, 4.5):
        c.ellipse(x, 0.45, 0.3, 0.14, C("sun.light"))
    return {"top": (0, 1.0 + H, 6.0), "center": (0, 0.5)}


@prop("drape", "furniture", "a red stage curtain gathered to one side, 1.9 wide and 7.8 high; flip it for the other side")
def _drape(c):
    k = 7.8 / 9.0
    c = _Grown(c, k)
    c.path([("M", [(-1.1, 9.0)]), ("L", [(1.1, 9.0)]), ("Q", [(0.9, 6.0), (0.1, 4.3)]), ("Q", [(0.6, 2.0), (0.4, 0.0)]),
            ("L", [(-1.1, 0.0)]), ("Z", [])], C("berry"))
    for x0, x1 in ((-0.7, -0.5), (-0.2, -0.25), (0.35, 0.05)):
        c.curve([("M", [(x0, 8.9)]), ("Q", [(x0 + 0.25, 6.0), (x1, 0.1)])], C("berry.dark"), 0.06)
    c.rrect(-1.1, 4.05, 0.4, 4.45, 0.15, C("sun"))
    return {"center": (0, 4.5 * k), "top": (0, 9.0 * k)}


@prop("showhat", "toy", "a big magician's top hat 1.5 wide and 1.4 high on a table; what it hides sits at `inside`")
def _showhat(c):
    c.ellipse(0, 0.14, 0.75, 0.14, C("ink.soft"))
    c.path([("M", [(-0.5, 0.15)]), ("L", [(-0.46, 1.35)]), ("Q", [(0, 1.45), (0.46, 1.35)]), ("L", [(0.5, 0.15)]),
            ("Q", [(0, 0.05), (-0.5, 0.15)]), ("Z", [])], C("ink.soft"))
    c.path([("M", [(-0.49, 0.3)]), ("L", [(-0.48, 0.55)]), ("Q", [(0, 0.62), (0.48, 0.55)]), ("L", [(0.49, 0.3)]),
            ("Q", [(0, 0.22), (-0.49, 0.3)]), ("Z", [])], C("berry"), False)
    c.line([(-0.3, 1.2), (-0.28, 0.75)], C("steel"), 0.05)
    return {"inside": (0, 0.75), "center": (0, 0.7), "top": (0, 1.42 + H)}


@prop("showbox", "toy", "a magician's box 2.0 wide and 1.9 high, purple with gold stars")
def _showbox(c):
    c.rrect(-1.0, 0, 1.0, 1.75, 0.08, C("plum"))
    c.rrect(-1.08, 1.65, 1.08, 1.9, 0.06, C("plum.dark"))
    c.rrect(-0.8, 0.2, 0.8, 1.5, 0.06, C("plum.dark"), False)
    for x, y, r in ((-0.5, 1.15, 0.2), (0.45, 0.55, 0.24), (0.35, 1.25, 0.14), (-0.45, 0.45, 0.14)):
        pts = []
        for k in range(10):
            a = 3.14159 / 2 + k * 3.14159 / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((x + rr * __import__("math").cos(a), y + rr * __import__("math").sin(a)))
        c.poly(pts, C("sun"), False)
    return {"inside": (0, 0.85), "center": (0, 0.9), "top": (0, 1.9 + H, 0.9)}


@prop("earhat", "home", "a kid's knitted woolly hat, 1.15 wide, with two long odd bumps on top (something's ears)")
def _woollyhat(c):
    # the hat's dome with the two bumps pushing it up, then the folded rim
    c.path([("M", [(-0.55, 0.25)]), ("Q", [(-0.6, 0.8), (-0.32, 0.95)]), ("Q", [(-0.42, 1.6), (-0.2, 1.72)]),
            ("Q", [(-0.02, 1.7), (-0.06, 1.0)]), ("Q", [(0.06, 1.02), (0.12, 1.02)]), ("Q", [(0.14, 1.7), (0.34, 1.68)]),
            ("Q", [(0.5, 1.55), (0.36, 0.92)]), ("Q", [(0.6, 0.78), (0.55, 0.25)]), ("Z", [])], C("teal"))
    for x in (-0.3, -0.1, 0.1, 0.3):
        c.line([(x, 0.35), (x * 1.1, 0.85)], C("teal.dark"), 0.04)
    c.rrect(-0.6, 0.0, 0.6, 0.36, 0.12, C("sun"))
    for x in (-0.4, -0.2, 0.0, 0.2, 0.4):
        c.line([(x, 0.06), (x, 0.3)], C("sun.dark"), 0.04)
    return {"center": (0, 0.75), "inside": (0, 0.9), "top": (0, 1.72 + H)}


@prop("rabbithide", "animal", "a white rabbit's head with its long ears up, giggling; it fits under the woolly hat")
def _rabbithide(c):
    for x in (-0.22, 0.27):
        c.ellipse(x, 1.12, 0.08, 0.34, C("white"))
        c.ellipse(x, 1.1, 0.035, 0.23, C("pink"), False)
    c.circle(0, 0.62, 0.4, C("white"))
    for s in (-1, 1):
        c.curve([("M", [(s * 0.22, 0.72)]), ("Q", [(s * 0.15, 0.78), (s * 0.08, 0.72)])], C("ink"), 0.04)
    c.ellipse(0, 0.55, 0.06, 0.04, C("pink"))
    c.curve([("M", [(-0.1, 0.45)]), ("Q", [(0, 0.38), (0.1, 0.45)])], C("ink"), 0.04)
    return {"center": (0, 0.75)}


@prop("dove", "animal", "a white dove sitting, 0.8 long, facing right")
def _dove(c):
    c.path([("M", [(-0.45, 0.35)]), ("L", [(-0.25, 0.3)]), ("L", [(-0.4, 0.15)]), ("Z", [])], C("white"))
    c.ellipse(0, 0.3, 0.32, 0.22, C("white"))
    c.circle(0.28, 0.5, 0.14, C("white"))
    c.poly([(0.4, 0.52), (0.52, 0.48), (0.4, 0.45)], C("sun.dark"))
    c.circle(0.31, 0.53, 0.025, C("ink"), False)
    c.curve([("M", [(-0.2, 0.38)]), ("Q", [(0.05, 0.25), (0.15, 0.38)])], C("frost"), 0.05)
    return {"center": (0, 0.35)}


@prop("wand", "toy", "a magic wand, black with a white tip; hold it by `grip`")
def _wand(c):
    c.line([(0, 0), (0.55, 0.55)], C("ink.soft"), 0.08)
    c.line([(0.48, 0.48), (0.62, 0.62)], C("white"), 0.08)
    return {"grip": (0.08, 0.08), "tip": (0.62, 0.62)}


@prop("valance", "furniture", "a stage's scalloped red pelmet 12.4 wide and 1.1 high with a gold fringe; hang it by its top")
def _valance(c):
    cmds = [("M", [(-6.2, 1.1)]), ("L", [(6.2, 1.1)]), ("L", [(6.2, 0.35)])]
    n = 8
    w = 12.4 / n
    for k in range(n):
        x1 = 6.2 - k * w
        cmds.append(("Q", [(x1 - w / 2, -0.15), (x1 - w, 0.35)]))
    cmds.append(("Z", []))
    c.path(cmds, C("berry"))
    for k in range(n):
        x = -6.2 + (k + 0.5) * w
        c.circle(x, 0.12, 0.09, C("sun"))
    c.rrect(-6.2, 0.85, 6.2, 1.1, 0.04, C("sun"))
    return {"top": (0, 1.1), "center": (0, 0.6)}


# ---------------------------------------------------------------- the sofa and the lost remote
def _remote_buttons(c, x0, y0):
    for k, col in enumerate(("berry", "leaf", "sun", "sky")):
        c.circle(x0 + k * 0.16, y0, 0.05, C(col), False)


@prop("remotecontrol", "home", "a TV remote 0.9 long lying on its back, buttons up; hold it by `grip`")
def _remotecontrol(c):
    c.rrect(-0.45, 0.0, 0.45, 0.24, 0.1, C("ink.soft"))
    _remote_buttons(c, -0.2, 0.12)
    c.circle(0.34, 0.12, 0.06, C("berry"), False)
    return {"grip": (0, 0.12), "center": (0, 0.12), "top": (0, 0.24 + H)}


@prop("bigtv", "furniture", "a big flat television 3.0 wide on a low cabinet, 2.9 high in all, switched off")
def _bigtv(c):
    c.rrect(-1.4, 0, 1.4, 0.75, 0.06, C("wood"))
    c.line([(0, 0.08), (0, 0.67)], C("wood.dark"), 0.04)
    c.circle(-0.2, 0.4, 0.05, C("wood.dark"), False)
    c.circle(0.2, 0.4, 0.05, C("wood.dark"), False)
    c.rrect(-0.25, 0.75, 0.25, 0.95, 0.03, C("ink.soft"))
    c.rrect(-1.5, 0.95, 1.5, 2.9, 0.1, C("ink.soft"))
    c.rrect(-1.38, 1.07, 1.38, 2.78, 0.05, C("dusk"), False)
    c.line([(-1.1, 2.55), (-0.7, 2.15)], C("dusk.light"), 0.06)
    return {"top": (0, 0.75 + H, 1.1), "screen": (0, 1.925), "center": (0, 1.45)}


@prop("bigtvon", "furniture", "the big television's screen switched on, a sunny cartoon on it; put it at the set's `screen`")
def _bigtvon(c):
    c.rrect(-1.38, -0.855, 1.38, 0.855, 0.05, C("sky.light"), False)
    c.path([("M", [(-1.38, -0.855)]), ("L", [(-1.38, -0.2)]), ("Q", [(-0.6, 0.25), (0.2, -0.25)]),
            ("Q", [(0.8, -0.55), (1.38, -0.15)]), ("L", [(1.38, -0.855)]), ("Z", [])], C("leaf"), False)
    c.circle(0.85, 0.4, 0.28, C("sun"), False)
    c.circle(-0.35, -0.05, 0.22, C("berry"), False)
    c.circle(-0.42, 0.02, 0.04, C("ink"), False)
    c.circle(-0.28, 0.02, 0.04, C("ink"), False)
    return {"center": (0, 0)}


# ---------------------------------------------------------------- the mouse hole, close up
@prop("skirtingclose", "furniture", "a close look at a wall's foot: floorboards 3.4 deep and a skirting board 2.2 high along the top, 12.4 wide")
def _skirtingclose(c):
    c.rrect(-6.2, 0, 6.2, 3.45, 0.0, C("oak"), False)
    for y in (1.1, 2.2):
        c.line([(-6.2, y), (6.2, y)], C("wood"), 0.05)
    for k in range(-5, 6):
        y0 = (abs(k) % 3) * 1.1
        c.line([(k * 1.13, y0), (k * 1.13, min(y0 + 1.1, 3.4))], C("wood"), 0.04)
    c.rrect(-6.2, 3.4, 6.2, 5.6, 0.0, C("paper"))
    c.rrect(-6.2, 5.3, 6.2, 5.6, 0.0, C("cream"))
    c.line([(-6.2, 3.58), (6.2, 3.58)], C("stone.light"), 0.04)
    c.line([(-6.2, 5.3), (6.2, 5.3)], C("stone.light"), 0.04)
    return {"floor": (0, 3.4, 6.0), "board": (0, 4.5, 6.0), "top": (0, 5.6)}


@prop("mousehole", "furniture", "a mouse hole in a skirting board, a dark arch 1.3 wide and 1.1 high")
def _mousehole(c):
    c.path([("M", [(-0.65, 0)]), ("L", [(-0.65, 0.45)]), ("Q", [(-0.65, 1.1), (0, 1.1)]), ("Q", [(0.65, 1.1), (0.65, 0.45)]),
            ("L", [(0.65, 0)]), ("Z", [])], C("ink.soft"))
    c.path([("M", [(-0.45, 0)]), ("L", [(-0.45, 0.45)]), ("Q", [(-0.45, 0.9), (0, 0.9)]), ("Q", [(0.45, 0.9), (0.45, 0.45)]),
            ("L", [(0.45, 0)]), ("Z", [])], C("ink"), False)
    return {"center": (0, 0.5)}


@prop("cheesewedge", "food", "a wedge of yellow cheese with holes, 0.6 wide")
def _cheesewedge(c):
    c.poly([(-0.3, 0), (0.3, 0), (0.3, 0.35), (-0.3, 0.12)], C("sun"))
    c.poly([(-0.3, 0.12), (0.3, 0.35), (0.18, 0.42), (-0.3, 0.14)], C("sun.light"))
    for x, y, r in ((-0.1, 0.1, 0.05), (0.15, 0.18, 0.06), (0.05, 0.05, 0.035)):
        c.circle(x, y, r, C("sun.dark"), False)
    return {"center": (0, 0.2), "grip": (0, 0.2)}
