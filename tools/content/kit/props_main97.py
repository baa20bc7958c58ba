"""Props for the melting ice cream: a tall freezer standing open and the tub of ice cream, soft
in the sun or frosted over once it is back in the cold.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

from kit.palette import C
from kit.props import H, prop


@prop("freezeropen", "home", "a tall kitchen freezer 1.6 wide and 2.6 high, its door swung open to the right, frosty shelves inside; a tub goes on its `shelf`")
def _freezeropen(c):
    c.rrect(-0.8, 0, 0.8, 2.6, 0.12, C("mist"))
    c.rrect(-0.66, 0.14, 0.66, 2.46, 0.06, C("frost"))
    for y in (0.9, 1.65):
        c.line([(-0.66, y), (0.66, y)], C("steel"), 0.06)
    for x, y in ((-0.4, 2.2), (0.35, 1.95), (-0.2, 1.25), (0.45, 0.5), (-0.45, 0.45)):
        c.line([(x - 0.1, y), (x + 0.1, y)], C("white"), 0.04)
        c.line([(x, y - 0.1), (x, y + 0.1)], C("white"), 0.04)
    # The door, swung open towards the viewer: a narrow panel hinged on the right.
    c.poly([(0.8, 0.02), (1.25, -0.12), (1.25, 2.72), (0.8, 2.58)], C("mist"))
    c.line([(1.12, 1.0), (1.12, 1.6)], C("steel"), 0.07)
    return {"top": (0, 2.6 + H, 0.6), "shelf": (0, 0.9 + H, 0.5), "inside": (0, 1.3)}


def _tub(c):
    c.poly([(-0.45, 0.0), (0.45, 0.0), (0.52, 0.62), (-0.52, 0.62)], C("pink"))
    c.line([(-0.48, 0.3), (0.48, 0.3)], C("paper"), 0.06)


@prop("icecreamtub", "food", "a pink tub of ice cream 1.05 wide in the sun, lid off, the ice cream slumping over its rim and dripping")
def _icecreamtub(c):
    c.path([("M", [(-0.6, -0.02)]), ("Q", [(0.0, -0.14), (0.75, -0.02)]), ("Q", [(0.0, 0.1), (-0.6, -0.02)]), ("Z", [])], C("cream"))
    _tub(c)
    c.path([("M", [(-0.55, 0.62)]), ("Q", [(-0.5, 0.95), (0.0, 0.98)]), ("Q", [(0.5, 0.95), (0.55, 0.62)]),
            ("L", [(0.52, 0.35)]), ("Q", [(0.45, 0.45), (0.4, 0.6)]), ("L", [(-0.3, 0.6)]), ("Q", [(-0.4, 0.3), (-0.5, 0.45)]),
            ("Z", [])], C("cream"))
    c.circle(0.52, 0.22, 0.06, C("cream"))
    return {"top": (0, 0.98 + H, 0.4), "grip": (0, 0.3)}


@prop("icecreamtubfrost", "food", "the pink tub of ice cream set hard again, a round scoop on top and frost on its sides")
def _icecreamtubfrost(c):
    _tub(c)
    c.path([("M", [(-0.52, 0.62)]), ("Q", [(0.0, 1.05), (0.52, 0.62)]), ("Z", [])], C("cream"))
    for x, y in ((-0.3, 0.15), (0.25, 0.45), (0.1, 0.12), (-0.15, 0.48)):
        c.circle(x, y, 0.04, C("white"), False)
    return {"top": (0, 0.86 + H, 0.4), "grip": (0, 0.3)}
