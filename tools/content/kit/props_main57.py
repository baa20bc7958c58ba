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
