"""Props the redrawn main and chapter levels needed that the kit lacked: a throne for the king,
a striped egg for a nest, muddy paw prints, a flower pot a bone fits in, and a few more."""

from __future__ import annotations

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
