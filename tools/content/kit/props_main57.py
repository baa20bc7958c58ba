"""Props for grandpa's juice, the cinema, the music room, grandpa's lost teeth, the nesting
dolls, the pitch, the tracks in the snow, the goldfish, the holiday photo and the gallery.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

from kit.palette import C
from kit.props import H, prop


# ---------------------------------------------------------------- grandpa's juice
def _tumbler(c, level):
    """A tall glass 0.42 wide and 0.8 high, juice up to `level` of it, an orange slice on the rim."""
    c.poly([(-0.21, 0.8), (0.21, 0.8), (0.17, 0.0), (-0.17, 0.0)], C("mist"))
    top = 0.04 + 0.7 * level
    lean = 0.04 * top / 0.8
    c.poly([(-0.17 - lean, top), (0.17 + lean, top), (0.15, 0.05), (-0.15, 0.05)], C("sun"), False)
    c.line([(-0.17 - lean, top), (0.17 + lean, top)], C("sun.dark"), 0.04)
    c.line([(-0.12, 0.68), (-0.1, 0.18)], C("white"), 0.05)
    c.poly([(-0.21, 0.8), (0.21, 0.8), (0.17, 0.0), (-0.17, 0.0)], None)


@prop("juiceglass", "food", "a tall glass of orange juice 0.8 high; `rim` is the middle of its open top")
def _juiceglass(c):
    _tumbler(c, 1.0)
    return {"rim": (0, 0.8), "top": (0, 0.8 + H)}


@prop("juiceglasslow", "food", "the same glass as `juiceglass` nearly drunk, a little juice at the bottom")
def _juiceglasslow(c):
    _tumbler(c, 0.12)
    return {"rim": (0, 0.8), "top": (0, 0.8 + H)}


@prop("juicedrop", "food", "a gulp of orange juice on its way up a straw, 0.2 across")
def _juicedrop(c):
    c.ellipse(0, 0.1, 0.12, 0.09, C("sun"))
    return {"center": (0, 0.1)}


# ---------------------------------------------------------------- the cinema
@prop("tallhat", "home", "a towering top hat 1.75 high with a daisy on top: put it on a head.top; it hides whoever sits behind")
def _tallhat(c):
    c.rrect(-0.58, 0.0, 0.58, 0.14, 0.06, C("plum.dark"))
    c.poly([(-0.42, 0.12), (0.42, 0.12), (0.46, 1.55), (-0.46, 1.55)], C("plum"))
    c.rrect(-0.43, 0.16, 0.43, 0.36, 0.03, C("berry"))
    c.line([(0.05, 1.55), (0.1, 1.62)], C("leaf.dark"), 0.06)
    for dx, dy in ((0.0, 0.16), (0.15, 0.02), (-0.15, 0.02), (0.1, -0.14), (-0.1, -0.14)):
        c.circle(0.1 + dx, 1.62 + 0.02 + dy, 0.09, C("white"))
    c.circle(0.1, 1.62, 0.08, C("sun"))
    return {"top": (0, 1.75 + H), "center": (0, 0.8)}


@prop("cinemaseat", "furniture", "a red cinema seat, seat 0.8 high, its back up to 1.6")
def _cinemaseat(c):
    c.rrect(-0.5, 0.0, 0.5, 0.12, 0.04, C("ink.soft"))
    c.rrect(-0.45, 0.1, 0.45, 1.6, 0.2, C("berry"))
    c.rrect(-0.33, 0.3, 0.33, 1.45, 0.14, C("berry.dark"), False)
    c.rrect(-0.55, 0.55, 0.55, 0.82, 0.1, C("berry"))
    return {"seat": (0, 0.82 + H, 0.3), "back": (0, 1.6 + H)}


@prop("cinemastep", "furniture", "a carpeted step 12 wide and 0.75 high that raises the cinema's back row")
def _cinemastep(c):
    c.rrect(-6.2, 0.0, 6.2, 0.75, 0.04, C("plum"))
    c.line([(-6.1, 0.62), (6.1, 0.62)], C("plum.dark"), 0.05)
    for x in (-4.5, -1.5, 1.5, 4.5):
        c.circle(x, 0.3, 0.06, C("sun.light"), False)
    return {"top": (0, 0.75 + H, 6.0)}


@prop("popcorn", "food", "a striped tub of popcorn 0.55 high")
def _popcorn(c):
    for x, y in ((-0.16, 0.5), (0.0, 0.56), (0.16, 0.5), (-0.08, 0.6), (0.09, 0.62)):
        c.circle(x, y, 0.1, C("cream"))
    c.poly([(-0.24, 0.46), (0.24, 0.46), (0.18, 0.0), (-0.18, 0.0)], C("white"))
    for x in (-0.1, 0.06):
        c.poly([(x, 0.46), (x + 0.08, 0.46), (x + 0.06, 0.0), (x - 0.02, 0.0)], C("berry"), False)
    c.poly([(-0.24, 0.46), (0.24, 0.46), (0.18, 0.0), (-0.18, 0.0)], None)
    return {"top": (0, 0.66 + H)}


@prop("popcornbit", "food", "one puff of popcorn 0.2 across, to fly out of a tub")
def _popcornbit(c):
    c.circle(0, 0.1, 0.1, C("cream"))
    return {"center": (0, 0.1)}


@prop("cinemawall", "furniture", "the cinema's dark back wall, 12.4 wide and 14 high, lay it over a room's wall from the floor up: the projector's window near its top throws a pale beam out towards the screen, which is where we are")
def _cinemawall(c):
    c.poly([(-6.2, 0.0), (6.2, 0.0), (6.2, 14.0), (-6.2, 14.0)], C("backdrop.ink.3"), False)
    for x in (-4.5, -1.5, 1.5, 4.5):
        c.poly([(x - 0.25, 0.0), (x + 0.25, 0.0), (x + 0.25, 14.0), (x - 0.25, 14.0)], C("backdrop.ink.4"), False)
    c.poly([(-0.35, 9.6), (0.35, 9.6), (4.8, 0.6), (-4.8, 0.6)], C("sun.light"), False, opacity=0.18)
    c.poly([(-0.2, 9.6), (0.2, 9.6), (2.4, 0.6), (-2.4, 0.6)], C("sun.light"), False, opacity=0.18)
    c.rrect(-0.6, 9.3, 0.6, 10.1, 0.1, C("sun.light"))
    for x in (-5.0, -3.0, 3.0, 5.0):
        c.circle(x, 7.6, 0.16, C("sun.light"))
    return {"top": (0, 14.0), "center": (0, 7.0)}
