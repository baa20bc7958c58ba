"""Creatures too small to pose: insects and a frog, drawn as props facing right.

They have no rig and no faces of their own (a bee is a few pixels of face on a phone); each
has a friendly dot-eyed face drawn in, a `head` anchor for what a level points at, and, for the
ones that fly, a `center` to hang them by.
"""

from __future__ import annotations

from kit.props import H, prop
from kit.palette import C


def _eye(c, x, y, r):
    c.circle(x, y, r, C("ink"), False)
    c.circle(x + r * 0.35, y + r * 0.35, r * 0.38, C("white"), False)


def _smile(c, x, y, w, width=0.035):
    c.curve([("M", [(x - w, y)]), ("Q", [(x, y - w * 0.9), (x + w, y)])], C("ink"), width)


@prop("bee", "nature", "a striped bee in flight; hang it by its centre")
def _bee(c):
    # Wings behind the body, pale so the stripes read first.
    c.ellipse(-0.04, 0.36, 0.09, 0.13, C("sky.light"), opacity=0.9)
    c.ellipse(0.08, 0.35, 0.08, 0.11, C("sky.light"), opacity=0.9)
    c.poly([(-0.25, 0.2), (-0.33, 0.18), (-0.25, 0.15)], C("ink"))
    c.ellipse(0, 0.18, 0.26, 0.17, C("sun"))
    for x in (-0.1, 0.04):
        c.rrect(x - 0.035, 0.025, x + 0.035, 0.335, 0.02, C("ink"), False)
    c.ellipse(0, 0.18, 0.26, 0.17, None)
    c.circle(0.28, 0.22, 0.11, C("sun"))
    for dx in (0.0, 0.08):
        c.line([(0.27 + dx, 0.31), (0.3 + dx, 0.42)], C("ink"), 0.025)
    _eye(c, 0.31, 0.24, 0.03)
    _smile(c, 0.3, 0.18, 0.035, 0.025)
    return {"center": (0, 0.2), "head": (0.28, 0.22)}


@prop("ant", "nature", "a little ant walking")
def _ant(c):
    col = C("umber")
    for x, a in ((-0.06, -0.08), (0.02, 0.0), (0.1, 0.08)):
        c.line([(x, 0.09), (x + a - 0.04, 0.035), (x + a - 0.06, 0.0)], C("ink"), 0.025)
    c.ellipse(-0.13, 0.1, 0.1, 0.075, col)
    c.ellipse(0.02, 0.09, 0.055, 0.045, col)
    c.circle(0.14, 0.12, 0.06, col)
    c.curve([("M", [(0.16, 0.17)]), ("Q", [(0.2, 0.26), (0.26, 0.24)])], C("ink"), 0.02)
    _eye(c, 0.16, 0.13, 0.018)
    return {"top": (0, 0.18 + H), "head": (0.14, 0.12)}


@prop("butterfly", "nature", "a butterfly with open wings; hang it by its centre")
def _butterfly(c):
    for s in (-1, 1):
        c.path([("M", [(0, 0.3)]), ("C", [(s * 0.2, 0.62), (s * 0.42, 0.58), (s * 0.36, 0.34)]),
                ("Q", [(s * 0.3, 0.25), (0, 0.28)]), ("Z", [])], C("lavender"))
        c.path([("M", [(0, 0.27)]), ("C", [(s * 0.3, 0.24), (s * 0.34, 0.0), (s * 0.16, 0.04)]),
                ("Q", [(s * 0.04, 0.08), (0, 0.24)]), ("Z", [])], C("berry"))
        c.circle(s * 0.22, 0.42, 0.05, C("sun"), False)
        c.circle(s * 0.16, 0.14, 0.035, C("sun"), False)
    c.rrect(-0.035, 0.06, 0.035, 0.42, 0.035, C("ink.soft"))
    for s in (-1, 1):
        c.curve([("M", [(0, 0.44)]), ("Q", [(s * 0.04, 0.55), (s * 0.1, 0.58)])], C("ink"), 0.025)
    return {"center": (0, 0.3), "head": (0, 0.42)}


@prop("frog", "nature", "a green frog sitting, facing the viewer")
def _frog(c):
    col, dark, belly = C("leaf"), C("leaf.dark"), C("lime")
    for s in (-1, 1):
        c.ellipse(s * 0.2, 0.08, 0.14, 0.08, dark)
    c.ellipse(0, 0.2, 0.24, 0.2, col)
    c.ellipse(0, 0.14, 0.14, 0.11, belly, False)
    for s in (-1, 1):
        c.ellipse(s * 0.1, 0.04, 0.07, 0.045, col)
    c.ellipse(0, 0.34, 0.25, 0.14, col)
    for s in (-1, 1):
        c.circle(s * 0.13, 0.46, 0.08, col)
        c.circle(s * 0.13, 0.47, 0.055, C("paper"), False)
        _eye(c, s * 0.13 + 0.005, 0.47, 0.032)
    _smile(c, 0, 0.33, 0.11)
    return {"top": (0, 0.54 + H), "head": (0, 0.38), "mouth": (0, 0.3)}
