"""Backgrounds: whole scenes behind a level, painted in three layers (far, middle, ground).

Each covers x in [-6, 6] and y in [-13.5, 13.5], so it fills the screen to its edges on
1080 x 1920 (y to +-10.67) and on 1080 x 2400 (y to +-13.33), bands included. They are drawn
at 50 pixels a unit and placed at scale 2 (half the decoded bytes of a full-size picture,
and a flat painting loses nothing by it). The ground line sits at y -3.5 in every scene, so a
level moved from one scene to another keeps its layout; anchors name it and the other surfaces.
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from typing import Callable

from kit.draw import Bounds, Canvas
from kit.palette import C

X0, X1, Y0, Y1 = -6.0, 6.0, -13.5, 13.5
GROUND = -3.5
PPU = 50.0
FRAME = Bounds(X0, Y0, X1, Y1)


@dataclass
class Background:
    name: str
    draw: Callable[[Canvas], dict]
    note: str = ""


BACKGROUNDS: dict[str, Background] = {}


def background(name: str, note: str = ""):
    def deco(fn):
        if name in BACKGROUNDS:
            raise KeyError(f"a background named {name!r} is already in the kit ({BACKGROUNDS[name].draw.__module__}); "
                           f"give the new one in {fn.__module__} another name")
        BACKGROUNDS[name] = Background(name, fn, note)
        return fn
    return deco


def _fill(c, y0, y1, colour, outline=False):
    """A band across the whole frame (a little wider, so no edge shows)."""
    c.poly([(X0 - 0.2, y0), (X1 + 0.2, y0), (X1 + 0.2, y1), (X0 - 0.2, y1)], C(colour), outline)


def _hills(c, y, amp, colour, phase=0.0, outline=True, down=Y0 - 0.2):
    pts = [("M", [(X0 - 0.3, down)]), ("L", [(X0 - 0.3, y)])]
    n = 4
    w = (X1 - X0 + 0.6) / n
    for i in range(n):
        x = X0 - 0.3 + i * w
        pts.append(("Q", [(x + w / 2, y + amp * (1 if (i + phase) % 2 == 0 else -0.3)), (x + w, y)]))
    pts += [("L", [(X1 + 0.3, down)]), ("Z", [])]
    c.path(pts, C(colour), outline)


def _sky(c, top, mid, low):
    """Three close shades, lighter towards the horizon, meeting along gentle swells: the
    rasteriser's gradients would not pass the palette check, and one hard edge looks cut."""
    _fill(c, GROUND, Y1 + 0.2, low)
    for y, colour, phase in ((1.6, mid, 0), (5.2, top, 1)):
        _hills(c, y, 0.9, colour, phase=phase, outline=False, down=Y1 + 0.2)


def _cloud(c, x, y, s):
    pts = [("M", [(x - 0.9 * s, y)]), ("Q", [(x - 1.2 * s, y), (x - 1.15 * s, y + 0.3 * s)]),
           ("Q", [(x - 1.1 * s, y + 0.55 * s), (x - 0.7 * s, y + 0.5 * s)]),
           ("Q", [(x - 0.55 * s, y + 0.95 * s), (x - 0.05 * s, y + 0.85 * s)]),
           ("Q", [(x + 0.35 * s, y + 1.05 * s), (x + 0.6 * s, y + 0.6 * s)]),
           ("Q", [(x + 1.15 * s, y + 0.65 * s), (x + 1.15 * s, y + 0.25 * s)]),
           ("Q", [(x + 1.15 * s, y), (x + 0.85 * s, y)]), ("Z", [])]
    c.path(pts, C("paper"), True)


def _tufts(c, colour, rows):
    for i, (x, y) in enumerate(rows):
        c.curve([("M", [(x - 0.12, y)]), ("Q", [(x - 0.08, y + 0.12), (x - 0.02, y + 0.2)]),
                 ("M", [(x + 0.02, y)]), ("Q", [(x + 0.06, y + 0.14), (x + 0.12, y + 0.2)])], C(colour), 0.05)


def _scatter(n, seed, x0=X0 + 0.3, x1=X1 - 0.3, y0=Y0 + 0.5, y1=GROUND - 0.6):
    """Fixed pseudo-random places (a small linear congruential sequence: same every run)."""
    out, s = [], seed
    for _ in range(n):
        s = (s * 1103515245 + 12345) % (1 << 31)
        a = s / (1 << 31)
        s = (s * 1103515245 + 12345) % (1 << 31)
        b = s / (1 << 31)
        out.append((x0 + (x1 - x0) * a, y0 + (y1 - y0) * b))
    return out


def _ground_fore(c, colour):
    """The foreground layer: a darker strip low on the screen that frames the scene."""
    _hills(c, -9.6, 0.35, colour, phase=1)


MEADOW_TREES = ((-4.8, 0.7), (-4.0, 0.9), (3.6, 0.8), (4.6, 0.6), (-0.6, 0.5))


def meadow_land(c, trees=MEADOW_TREES):
    """The meadow under its sky: far hills, a tree line, the lawn. The backdrops of open grass share
    it and differ in their sky (sun, clouds, weather)."""
    _hills(c, -0.6, 1.6, "sage", outline=True)
    for x, r in trees:
        c.circle(x, -1.2 + r * 0.6, r, C("leaf.mid"))
    _hills(c, -2.3, 0.5, "leaf.light", phase=1)
    _fill(c, Y0 - 0.2, GROUND, "leaf", True)
    _tufts(c, "leaf.dark", _scatter(26, 7, y1=GROUND - 0.4))
    _ground_fore(c, "leaf.mid")
    return {"ground": (0, GROUND, 5.5), "sky": (0, 6.0, 5.0), "horizon": (0, -1.0, 5.5)}


@background("meadow", "sky over grass: hills far off, a tree line, the lawn")
def _meadow(c):
    _sky(c, "sky", "backdrop.sky.5", "sky.light")
    # Low enough that the quest's band never cuts it, on the tall screen or the short one.
    c.circle(3.6, 6.7, 0.9, C("sun"), True)
    _cloud(c, -3.0, 6.0, 1.0)
    _cloud(c, 1.5, 3.6, 0.7)
    return meadow_land(c)


@background("room", "a living room: papered wall, skirting, a wooden floor")
def _room(c):
    _fill(c, GROUND, Y1 + 0.2, "backdrop.stone.4")
    for i in range(13):
        x = X0 + 0.5 + i
        c.line([(x, GROUND + 1.1), (x, Y1 + 0.2)], C("backdrop.stone.1"), 0.18)
    _fill(c, GROUND + 0.5, GROUND + 1.1, "backdrop.wood.1", True)
    _fill(c, GROUND - 0.1, GROUND + 0.5, "paper", True)
    # The window and the lamp light of the wall's middle layer.
    c.rrect(-4.6, 1.0, -1.8, 4.6, 0.1, C("paper"))
    c.rrect(-4.35, 1.25, -2.05, 4.35, 0.05, C("sky.light"))
    c.line([(-3.2, 1.25), (-3.2, 4.35)], C("paper"), 0.14)
    c.line([(-4.35, 2.8), (-2.05, 2.8)], C("paper"), 0.14)
    _cloud(c, -3.6, 3.4, 0.35)
    c.rrect(1.6, 2.4, 3.8, 4.0, 0.04, C("sun.dark"))
    c.rrect(1.8, 2.6, 3.6, 3.8, 0.02, C("sage"))
    c.poly([(1.8, 2.6), (2.4, 3.3), (2.9, 2.9), (3.2, 3.2), (3.6, 2.8), (3.6, 2.6)], C("leaf"), False)
    _fill(c, Y0 - 0.2, GROUND, "wood.light", True)
    for i, y in enumerate((GROUND - 1.2, GROUND - 2.6, GROUND - 4.2, GROUND - 6.0, GROUND - 8.0)):
        c.line([(X0 - 0.2, y), (X1 + 0.2, y)], C("wood"), 0.05)
        for k in range(4):
            x = X0 + 1.5 + k * 3.0 + (1.4 if i % 2 else 0)
            c.line([(x, y), (x, y + (1.2 if i == 0 else 1.5))], C("wood"), 0.05)
    _ground_fore(c, "wood")
    return {"ground": (0, GROUND, 5.5), "floor": (0, GROUND, 5.5), "wall": (0, 2.5, 5.0),
            "window": (-3.2, 2.8), "frame": (2.7, 3.2), "skirting": (0, GROUND + 0.5, 5.5)}


@background("kitchen", "a kitchen: tiled wall, a counter with cupboards, a chequered floor")
def _kitchen(c):
    _fill(c, GROUND, Y1 + 0.2, "backdrop.mint.1")
    for k in range(24):
        y = GROUND + 1.8 + k * 0.6
        c.line([(X0 - 0.2, y), (X1 + 0.2, y)], C("backdrop.stone.2"), 0.05)
    for k in range(21):
        x = X0 + k * 0.6
        c.line([(x, GROUND + 1.8), (x, Y1 + 0.2)], C("backdrop.stone.2"), 0.05)
    # Wall cupboards up high and the counter along the back wall.
    for x0 in (-5.6, -2.0, 1.6):
        c.rrect(x0, 4.4, x0 + 3.2, 6.6, 0.08, C("honey"))
        c.line([(x0 + 1.6, 4.4), (x0 + 1.6, 6.6)], C("ink"))
        for hx in (x0 + 1.35, x0 + 1.85):
            c.circle(hx, 4.8, 0.07, C("wood.dark"), False)
    c.rrect(-6.2, GROUND, 6.2, GROUND + 1.7, 0.0, C("honey"))
    for x in (-4.0, -1.0, 2.0, 5.0):
        c.line([(x, GROUND), (x, GROUND + 1.7)], C("ink"))
        c.circle(x - 0.3, GROUND + 1.3, 0.07, C("wood.dark"), False)
    c.rrect(-6.3, GROUND + 1.7, 6.3, GROUND + 1.95, 0.04, C("stone.light"))
    _fill(c, Y0 - 0.2, GROUND, "paper", True)
    # Tiles drawn as a grid of joints rather than as filled squares: no band on any screen can
    # cut a tile in half.
    for row in range(1, 12):
        y = GROUND - row * 0.9
        if y < Y0 - 0.9:
            break
        c.line([(X0 - 0.2, y), (X1 + 0.2, y)], C("backdrop.stone.2"), 0.08)
    for k in range(15):
        x = X0 - 0.4 + k * 0.9
        c.line([(x, GROUND), (x, Y0 - 0.2)], C("backdrop.stone.2"), 0.08)
    _ground_fore(c, "stone")
    return {"ground": (0, GROUND, 5.5), "floor": (0, GROUND, 5.5), "wall": (0, 2.0, 5.0),
            "counter.top": (0, GROUND + 1.95, 5.5), "table.top": (0, GROUND + 1.95, 5.5),
            "cupboard": (0, 5.5, 4.8)}


@background("classroom", "a classroom: a green board on the wall, a window, the floor")
def _classroom(c):
    _fill(c, GROUND, Y1 + 0.2, "backdrop.skin.1")
    _fill(c, GROUND - 0.1, GROUND + 1.6, "backdrop.wood.1", True)
    c.rrect(-4.2, 1.2, 4.2, 5.8, 0.1, C("wood"))
    c.rrect(-3.95, 1.45, 3.95, 5.55, 0.05, C("forest.dark"))
    c.curve([("M", [(-3.2, 4.7)]), ("Q", [(-2.6, 5.1), (-2.0, 4.7)]), ("Q", [(-1.4, 4.3), (-0.8, 4.7)])],
            C("paper"), 0.06)
    c.line([(-3.2, 3.9), (-1.4, 3.9)], C("paper"), 0.06)
    c.rrect(-1.0, 1.3, 1.0, 1.45, 0.03, C("wood.dark"))
    c.rrect(-0.6, 1.45, -0.3, 1.55, 0.02, C("paper"), False)
    c.circle(4.9, 6.4, 0.55, C("paper"))
    c.line([(4.9, 6.4), (4.9, 6.75)], width=0.06)
    c.line([(4.9, 6.4), (5.12, 6.3)], width=0.06)
    for x0 in (-5.9, 4.7):
        c.rrect(x0, 0.6, x0 + 1.2, 4.8, 0.08, C("paper"))
        c.rrect(x0 + 0.18, 0.8, x0 + 1.02, 4.6, 0.04, C("sky.light"))
    _fill(c, Y0 - 0.2, GROUND, "backdrop.sand.2", True)
    for i, y in enumerate((GROUND - 1.4, GROUND - 3.0, GROUND - 4.8, GROUND - 6.8)):
        c.line([(X0 - 0.2, y), (X1 + 0.2, y)], C("backdrop.sand.3"), 0.05)
    _ground_fore(c, "backdrop.sand.3")
    return {"ground": (0, GROUND, 5.5), "floor": (0, GROUND, 5.5), "wall": (0, 3.5, 5.0),
            "board": (0, 3.5, 3.8), "board.ledge": (0, 1.45, 0.9), "clock": (4.9, 6.4)}


def night_scene(c, moon_tip: tuple[float, float] | None):
    """The night outside (stars, dark hills with pines, a lawn), with a crescent moon whose upper
    tip is at `moon_tip`, or none (a level whose moon the player draws). Several backdrops share it
    and differ only in the moon."""
    _sky(c, "backdrop.ink.3", "backdrop.ink.4", "backdrop.ink.2")
    for x, y in _scatter(34, 11, y0=0.5, y1=Y1 - 0.4):
        c.circle(x, y, 0.06 + (int(x * 7) % 3) * 0.025, C("sun.light"), False)
    if moon_tip is not None:
        x, y = moon_tip
        c.path([("M", [(x, y)]), ("C", [(x - 1.2, y - 0.1), (x - 1.2, y - 2.1), (x, y - 2.2)]),
                ("C", [(x - 0.55, y - 1.7), (x - 0.55, y - 0.5), (x, y)]), ("Z", [])], C("sun.light"))
    _hills(c, -0.8, 1.4, "dusk")
    for x in (-4.8, -3.9, 3.3, 4.6):
        c.poly([(x - 0.5, -1.8), (x, 0.4), (x + 0.5, -1.8)], C("pine"))
    _hills(c, -2.4, 0.5, "sea.night", phase=1)
    _fill(c, Y0 - 0.2, GROUND, "forest.dark", True)
    _tufts(c, "pine", _scatter(20, 5, y1=GROUND - 0.4))
    _ground_fore(c, "pine")
    return {"ground": (0, GROUND, 5.5), "sky": (0, 6.0, 5.0)}


@background("night", "a night outside: stars, the moon, dark hills, a lawn")
def _night(c):
    # The moon clear of the top band on the shorter screen, like the meadow's sun.
    return {**night_scene(c, (4.7, 7.2)), "moon": (4.2, 6.1)}


@background("beach", "a beach: sky, the sea to the horizon, the sand")
def _beach(c):
    _sky(c, "sky", "backdrop.sky.5", "sky.light")
    c.circle(-3.8, 6.4, 0.85, C("sun"), True)
    _cloud(c, 2.6, 6.0, 0.8)
    _fill(c, GROUND, 0.0, "water", True)
    for k, y in enumerate((-0.8, -1.7, -2.6)):
        for i in range(4):
            x = X0 + 1.0 + i * 3.0 + (k % 2) * 1.4
            c.curve([("M", [(x, y)]), ("Q", [(x + 0.3, y + 0.2), (x + 0.6, y)])], C("sky.light"), 0.07)
    c.path([("M", [(X0 - 0.3, Y0 - 0.2)]), ("L", [(X0 - 0.3, GROUND + 0.2)]),
            ("Q", [(-3.0, GROUND - 0.2), (0, GROUND + 0.1)]), ("Q", [(3.0, GROUND + 0.35), (X1 + 0.3, GROUND)]),
            ("L", [(X1 + 0.3, Y0 - 0.2)]), ("Z", [])], C("sand"), True)
    for x, y in _scatter(24, 3, y1=GROUND - 0.5):
        c.circle(x, y, 0.05, C("honey"), False)
    _ground_fore(c, "honey")
    return {"ground": (0, GROUND, 5.5), "sand": (0, GROUND, 5.5), "sea": (0, -1.5, 5.5), "horizon": (0, 0.0, 5.5),
            "sky": (0, 6.0, 5.0)}


@background("underwater", "under the sea: light from above, deep water, a sandy bed")
def _underwater(c):
    _fill(c, GROUND, Y1 + 0.2, "water.deep")
    _hills(c, 1.5, 0.4, "water", outline=False, down=Y1 + 0.2)
    _hills(c, 7.5, 0.4, "backdrop.water.1", phase=1, outline=False, down=Y1 + 0.2)
    for x in (-4.0, -1.0, 2.5):
        c.poly([(x, Y1), (x + 1.2, Y1), (x + 0.2, -1.0), (x - 0.9, -1.0)], C("sky.light"), False, opacity=0.25)
    for x, y in _scatter(12, 9, y0=-1.0, y1=9.0):
        c.circle(x, y, 0.12, None, True, stroke=C("sky.light"), width=0.04)
    _hills(c, -1.6, 1.0, "teal.dark", outline=True)
    _fill(c, Y0 - 0.2, GROUND, "sand", True)
    # Rocks and coral of the middle layer, swaying weed in front of them.
    for x, w, h in ((-4.2, 1.3, 0.9), (3.9, 1.6, 1.1)):
        c.path([("M", [(x - w, GROUND)]), ("Q", [(x - w, GROUND + h), (x, GROUND + h)]),
                ("Q", [(x + w, GROUND + h), (x + w, GROUND)]), ("Z", [])], C("stone"))
    for k, (x, h) in enumerate(((-1.8, 1.5), (1.9, 1.2))):
        for a in (-30, 0, 30):
            tip = (x + a / 30 * 0.5, GROUND + h - abs(a) / 30 * 0.3)
            c.tube([(x, GROUND), ((x + tip[0]) / 2, (GROUND + tip[1]) / 2 + 0.1), tip], C("coral.light"), 0.16)
    for x, h in ((-5.2, 2.6), (-4.7, 2.0), (-3.2, 1.6), (3.0, 1.8), (4.9, 2.4), (5.4, 1.7)):
        pts = [(x + 0.18 * math.sin(i * 0.9), GROUND + h * i / 10) for i in range(11)]
        c.tube(pts, C("forest"), 0.2)
    for x, y in _scatter(18, 13, y1=GROUND - 0.5):
        c.circle(x, y, 0.06, C("honey"), False)
    _ground_fore(c, "honey")
    return {"ground": (0, GROUND, 5.5), "seabed": (0, GROUND, 5.5), "water": (0, 3.0, 5.0)}


@background("street", "a city street: far towers, houses with windows, the pavement, the road")
def _street(c):
    _sky(c, "backdrop.sky.4", "backdrop.sky.2", "backdrop.sky.1")
    for x, w, h in ((-5.6, 1.6, 7.0), (-3.6, 1.4, 9.0), (-1.8, 2.0, 6.0), (0.6, 1.5, 8.5), (2.6, 1.8, 6.8), (4.6, 1.6, 9.4)):
        c.rrect(x, -1.0, x + w, h, 0.05, C("backdrop.steel.1"), True)
    for x0, w, h, col in ((-6.2, 3.0, 4.2, "berry"), (-3.0, 3.2, 3.2, "mustard"), (0.4, 2.8, 4.6, "teal"),
                          (3.4, 3.0, 3.6, "lavender")):
        c.rrect(x0, GROUND, x0 + w, GROUND + h + 1.0, 0.06, C(col))
        for row in range(2):
            for k in range(2):
                wx = x0 + 0.5 + k * (w - 1.3)
                wy = GROUND + 1.8 + row * 1.5
                if wy + 0.9 < GROUND + h + 1.0:
                    c.rrect(wx, wy, wx + 0.8, wy + 0.9, 0.04, C("sky.light"))
    _fill(c, GROUND - 1.4, GROUND, "stone.light", True)
    for k in range(8):
        x = X0 + 0.8 + k * 1.6
        c.line([(x, GROUND - 1.4), (x - 0.2, GROUND)], C("stone"), 0.05)
    _fill(c, Y0 - 0.2, GROUND - 1.4, "steel", True)
    _fill(c, GROUND - 1.7, GROUND - 1.4, "stone", True)
    for k in range(5):
        x = X0 + 0.4 + k * 2.8
        c.rrect(x, GROUND - 4.2, x + 1.4, GROUND - 3.95, 0.05, C("paper"), False)
    _ground_fore(c, "grey.dark")
    return {"ground": (0, GROUND, 5.5), "pavement": (0, GROUND, 5.5), "road": (0, GROUND - 2.6, 5.5),
            "wall": (0, GROUND + 2.0, 5.0)}


@background("snow", "a snowy day: pale sky, white hills with pines, falling snow")
def _snow(c):
    _sky(c, "backdrop.sky.3", "backdrop.sky.2", "backdrop.sky.8")
    _hills(c, -0.2, 1.4, "mist")
    for x, h in ((-4.9, 2.2), (-3.9, 1.6), (3.7, 2.0), (4.8, 1.5)):
        c.poly([(x - 0.7, -1.4), (x, -1.4 + h * 1.3), (x + 0.7, -1.4)], C("pine"))
        c.poly([(x - 0.35, -1.4 + h * 0.9), (x, -1.4 + h * 1.3), (x + 0.35, -1.4 + h * 0.9)], C("paper"), False)
    _hills(c, -2.3, 0.45, "frost", phase=1)
    _fill(c, Y0 - 0.2, GROUND, "paper", True)
    for x, y, w in ((-3.6, GROUND - 1.6, 1.6), (2.8, GROUND - 3.2, 2.0), (-1.0, GROUND - 5.4, 1.8)):
        c.path([("M", [(x - w, y)]), ("Q", [(x, y + 0.5), (x + w, y)]), ("Z", [])], C("mist"), False)
        c.curve([("M", [(x - w, y)]), ("Q", [(x, y + 0.5), (x + w, y)])], C("frost"), 0.05)
    for x, y in _scatter(60, 17, y0=Y0 + 0.3, y1=Y1 - 0.3):
        c.circle(x, y, 0.1, C("white"), True, width=0.035, stroke=C("stone"))
    _ground_fore(c, "mist")
    return {"ground": (0, GROUND, 5.5), "sky": (0, 6.0, 5.0), "horizon": (0, -1.0, 5.5)}



@background("space", "space: no ground, stars all round, a ringed planet and a small moon far off")
def _space(c):
    # Nothing to stand on: `ground` is kept at the usual line so layouts carry over, but what is
    # placed there floats. The darkest shade is in the middle, where the level's things are.
    _fill(c, Y0 - 0.2, Y1 + 0.2, "backdrop.ink.4")
    _hills(c, 4.5, 1.2, "backdrop.ink.3", outline=False, down=-4.5)
    c.poly([(X0 - 0.2, -4.5), (X1 + 0.2, -4.5), (X1 + 0.2, 0.5), (X0 - 0.2, 0.5)], C("backdrop.ink.3"), False)
    _hills(c, -6.5, 0.9, "backdrop.ink.3", phase=1, outline=False, down=-4.4)
    # A faint band of the galaxy across the sky.
    c.path([("M", [(X0 - 0.2, 7.0)]), ("Q", [(0, 10.5), (X1 + 0.2, 8.6)]), ("L", [(X1 + 0.2, 9.8)]),
            ("Q", [(0, 12.0), (X0 - 0.2, 8.4)]), ("Z", [])], C("lavender"), False, opacity=0.18)
    for x, y in _scatter(90, 23, y0=Y0 + 0.3, y1=Y1 - 0.3):
        c.circle(x, y, 0.05 + (int(abs(x) * 11) % 3) * 0.025, C("sun.light"), False)
    for x, y in ((-4.2, 6.2), (3.1, -6.3), (4.8, 2.6), (-2.5, -10.5)):
        c.poly([(x, y + 0.28), (x + 0.07, y + 0.07), (x + 0.28, y), (x + 0.07, y - 0.07), (x, y - 0.28),
                (x - 0.07, y - 0.07), (x - 0.28, y), (x - 0.07, y + 0.07)], C("sun.light"), False)
    # The ringed planet: the back of its ring, the planet, the front of its ring.
    px, py, pr = 3.4, 6.4, 1.1
    c.path([("M", [(px - 2.0, py + 0.1)]), ("Q", [(px, py + 1.0), (px + 2.0, py + 0.1)])], None, True, width=0.066)
    c.curve([("M", [(px - 2.0, py + 0.1)]), ("Q", [(px, py + 1.0), (px + 2.0, py + 0.1)])], C("sand"), 0.16)
    c.circle(px, py, pr, C("coral.light"))
    c.path([("M", [(px - pr * 0.95, py + 0.3)]), ("Q", [(px, py + 0.55), (px + pr * 0.95, py + 0.3)]),
            ("L", [(px + pr * 0.9, py + 0.5)]), ("Q", [(px, py + 0.75), (px - pr * 0.9, py + 0.5)]), ("Z", [])],
           C("berry"), False, opacity=0.5)
    c.curve([("M", [(px - 2.0, py + 0.1)]), ("Q", [(px, py - 1.0), (px + 2.0, py + 0.1)])], C("ink"), 0.16 + 0.132)
    c.curve([("M", [(px - 2.0, py + 0.1)]), ("Q", [(px, py - 1.0), (px + 2.0, py + 0.1)])], C("sand"), 0.16)
    # A small grey moon with craters, low on the other side.
    mx, my, mr = -4.3, -8.2, 0.8
    c.circle(mx, my, mr, C("stone"))
    for dx, dy, r in ((-0.25, 0.2, 0.18), (0.3, -0.1, 0.22), (0.0, -0.45, 0.12)):
        c.circle(mx + dx, my + dy, r, C("steel"), False)
    return {"ground": (0, GROUND, 5.5), "sky": (0, 0.0, 5.0), "planet": (px, py), "moon": (mx, my)}


SEA_SURFACE = 3.0


@background("sea", "the sea cut away: sky and waves above, under the surface fish water down to a sandy bed")
def _sea(c):
    # Above the surface: a beach sky with a cloud.
    _sky(c, "sky", "backdrop.sky.5", "sky.light")
    _cloud(c, -3.2, 9.0, 0.9)
    _cloud(c, 2.6, 6.6, 0.6)
    c.circle(4.0, 10.4, 0.8, C("sun"), True)
    # Below it: the water, lighter near the top, with shafts of light.
    c.poly([(X0 - 0.2, Y0 - 0.2), (X1 + 0.2, Y0 - 0.2), (X1 + 0.2, SEA_SURFACE), (X0 - 0.2, SEA_SURFACE)],
           C("water.deep"), False)
    _hills(c, 0.6, 0.35, "water", outline=False, down=SEA_SURFACE)
    for x in (-3.8, -0.6, 2.8):
        c.poly([(x, SEA_SURFACE), (x + 1.0, SEA_SURFACE), (x + 0.1, -1.6), (x - 0.8, -1.6)], C("sky.light"), False,
               opacity=0.22)
    # The surface: a wave line, a lighter crest band just under it.
    waves = [("M", [(X0 - 0.3, SEA_SURFACE)])]
    n = 12
    w = (X1 - X0 + 0.6) / n
    for i in range(n):
        x = X0 - 0.3 + i * w
        waves.append(("Q", [(x + w / 2, SEA_SURFACE + 0.28), (x + w, SEA_SURFACE)]))
    c.path(waves + [("L", [(X1 + 0.3, SEA_SURFACE - 0.35)]), ("L", [(X0 - 0.3, SEA_SURFACE - 0.35)]), ("Z", [])],
           C("backdrop.water.1"), False)
    c.curve(waves, C("ink"), 0.066)
    for x, y in _scatter(10, 29, y0=-1.5, y1=SEA_SURFACE - 0.8):
        c.circle(x, y, 0.1, None, True, stroke=C("sky.light"), width=0.04)
    # The sea bed, rocks and weed, as in the underwater scene.
    _hills(c, -2.2, 0.7, "teal.dark", outline=True)
    _fill(c, Y0 - 0.2, GROUND, "sand", True)
    for x, w, h in ((-4.4, 1.1, 0.8), (4.2, 1.3, 0.9)):
        c.path([("M", [(x - w, GROUND)]), ("Q", [(x - w, GROUND + h), (x, GROUND + h)]),
                ("Q", [(x + w, GROUND + h), (x + w, GROUND)]), ("Z", [])], C("stone"))
    for x, h in ((-5.3, 2.0), (-3.3, 1.4), (3.2, 1.5), (5.3, 2.1)):
        pts = [(x + 0.16 * math.sin(i * 0.9), GROUND + h * i / 10) for i in range(11)]
        c.tube(pts, C("forest"), 0.18)
    for x, y in _scatter(16, 31, y1=GROUND - 0.5):
        c.circle(x, y, 0.06, C("honey"), False)
    _ground_fore(c, "honey")
    return {"ground": (0, GROUND, 5.5), "seabed": (0, GROUND, 5.5), "surface": (0, SEA_SURFACE, 5.5),
            "water": (0, 0.0, 5.0), "sky": (0, 7.5, 5.0)}
