"""Pieces for the early Draw levels: a tall flower in bud and in bloom, grey rain clouds and
their rain, a house whose roof is missing, a chimney and its smoke, a big sun whose face can
change; and the scenes they play in (a gorge over a river, a rainy meadow, a clear sky with
no sun of its own).

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them."""

from __future__ import annotations

import math

from kit.backgrounds import MEADOW_TREES, meadow_land, night_scene, GROUND, X1, Y0, _cloud, _fill, _hills, _sky, _tufts, background
from kit.palette import C
from kit.props import H, prop


# ---------------------------------------------------------------- a tall flower

def _stem(c):
    c.tube([(0, 0), (-0.08, 0.7), (0, 1.45)], C("leaf.dark"), 0.09)
    c.path([("M", [(-0.05, 0.55)]), ("Q", [(-0.55, 0.75), (-0.7, 0.45)]), ("Q", [(-0.35, 0.3), (-0.05, 0.55)]), ("Z", [])],
           C("leaf"))
    c.path([("M", [(0.0, 0.85)]), ("Q", [(0.5, 1.05), (0.62, 0.8)]), ("Q", [(0.3, 0.62), (0.0, 0.85)]), ("Z", [])],
           C("leaf"))


@prop("bud", "nature", "a tall garden flower still shut in its bud; the same stem as `bloom`")
def _bud(c):
    _stem(c)
    c.path([("M", [(0, 1.4)]), ("C", [(-0.42, 1.55), (-0.3, 2.15), (0, 2.35)]), ("C", [(0.3, 2.15), (0.42, 1.55), (0, 1.4)]),
            ("Z", [])], C("plum"))
    c.curve([("M", [(0, 1.45)]), ("Q", [(-0.12, 1.85), (0, 2.3)])], C("plum.dark"), 0.04)
    c.path([("M", [(-0.22, 1.42)]), ("Q", [(0, 1.62), (0.22, 1.42)]), ("Q", [(0, 1.3), (-0.22, 1.42)]), ("Z", [])], C("leaf.mid"))
    return {"head": (0, 1.9), "center": (0, 1.9), "top": (0, 2.35 + H)}


@prop("bloom", "nature", "the tall garden flower open: six petals round a golden middle")
def _bloom(c):
    _stem(c)
    cx, cy = 0, 1.9
    for k in range(6):
        a = math.radians(k * 60 + 90)
        px, py = cx + math.cos(a) * 0.42, cy + math.sin(a) * 0.42
        c.ellipse(px, py, 0.26, 0.26, C("berry"))
    c.circle(cx, cy, 0.3, C("sun"))
    return {"head": (cx, cy), "center": (cx, cy), "top": (cx, cy + 0.68 + H)}


# ---------------------------------------------------------------- rain

def _grey_cloud(c, s, colour):
    pts = [("M", [(-0.9 * s, 0)]), ("Q", [(-1.2 * s, 0), (-1.15 * s, 0.3 * s)]),
           ("Q", [(-1.1 * s, 0.55 * s), (-0.7 * s, 0.5 * s)]),
           ("Q", [(-0.55 * s, 0.95 * s), (-0.05 * s, 0.85 * s)]),
           ("Q", [(0.35 * s, 1.05 * s), (0.6 * s, 0.6 * s)]),
           ("Q", [(1.15 * s, 0.65 * s), (1.15 * s, 0.25 * s)]),
           ("Q", [(1.15 * s, 0), (0.85 * s, 0)]), ("Z", [])]
    c.path(pts, C(colour))


@prop("showercloud", "sky", "a grey rain cloud; rain falls from its underside (`rain` hangs there)")
def _raincloud(c):
    _grey_cloud(c, 1.0, "stone")
    return {"center": (0, 0.45), "under": (0, 0.0), "top": (0, 1.0 + H)}


@prop("rain", "sky", "rain falling in slanting drops, 1.5 deep; hang its top under a `showercloud`")
def _rain(c):
    for i, (x, y) in enumerate(((-0.8, -0.3), (-0.35, -0.8), (0.1, -0.35), (0.55, -0.9), (0.85, -0.4),
                                (-0.6, -1.25), (0.3, -1.3))):
        c.line([(x, y), (x - 0.08, y - 0.3)], C("water"), 0.07)
    return {"grip": (0, 0), "center": (0, -0.75), "base": (0, -1.6)}


# ---------------------------------------------------------------- a house without its roof

@prop("walls", "nature", "a small house's walls, its roof gone: a flat top with two eaves")
def _walls(c):
    c.rrect(-1.8, 0, 1.8, 3.2, 0.04, C("paper"))
    c.rrect(-1.35, 1.45, -0.35, 2.45, 0.05, C("sky.light"))
    c.line([(-0.85, 1.45), (-0.85, 2.45)], C("ink"), 0.05)
    c.line([(-1.35, 1.95), (-0.35, 1.95)], C("ink"), 0.05)
    c.rrect(0.35, 0, 1.3, 2.0, 0.08, C("berry"))
    c.circle(1.12, 1.0, 0.06, C("ink"), False)
    c.line([(-1.8, 3.2), (1.8, 3.2)], C("stone"), 0.12)
    return {"door": (0.82, 0.03), "window": (-0.85, 1.95), "top": (0, 3.2 + H), "eave.left": (-1.8, 3.2),
            "eave.right": (1.8, 3.2), "center": (0, 1.6)}


@prop("chimney", "nature", "a brick chimney stack; its foot goes under a roof's tiles, smoke leaves its top")
def _chimney(c):
    c.rrect(-0.3, 0, 0.3, 1.1, 0.03, C("berry.dark"))
    for y in (0.3, 0.6, 0.9):
        c.line([(-0.28, y), (0.28, y)], C("chestnut"), 0.035)
    c.rrect(-0.38, 1.05, 0.38, 1.25, 0.04, C("stone"))
    return {"smoke": (0, 1.25 + H), "top": (0, 1.25 + H)}


@prop("roofsmoke", "sky", "three puffs of smoke rising to the right from its base")
def _smoke(c):
    for dx, dy, r in ((0.0, 0.2, 0.2), (0.2, 0.65, 0.26), (0.5, 1.2, 0.32)):
        c.circle(dx, dy, r, C("mist"))
    return {"grip": (0, 0), "top": (0.5, 1.52 + H)}


# ---------------------------------------------------------------- a big sun whose face changes

@prop("bigsun", "sky", "a big round sun 4.6 across with rays, no face: a `sunfacesad` or `sunfaceglad` goes on its `face`")
def _bigsun(c):
    cx, cy, r = 0, 3.0, 2.3
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(cx + math.sin(a) * (r + 0.3), cy + math.cos(a) * (r + 0.3)),
                (cx + math.sin(a) * (r + 0.75), cy + math.cos(a) * (r + 0.75))], C("ink"), 0.28 + 0.132)
        c.line([(cx + math.sin(a) * (r + 0.3), cy + math.cos(a) * (r + 0.3)),
                (cx + math.sin(a) * (r + 0.75), cy + math.cos(a) * (r + 0.75))], C("sun"), 0.28)
    c.circle(cx, cy, r, C("sun"))
    return {"center": (cx, cy), "face": (cx, cy), "mouth": (cx, cy - 0.6), "top": (cx, cy + r + 0.75 + H)}


def _cheeks(c):
    c.circle(-1.3, -0.45, 0.33, C("peach"), False)
    c.circle(1.3, -0.45, 0.33, C("peach"), False)


@prop("sunfacesad", "sky", "the big sun's sad eyes: drooping brows and a tear; its grip is the sun's `face`")
def _sunface_sad(c):
    _cheeks(c)
    for s in (-1, 1):
        c.circle(s * 0.8, 0.7, 0.2, C("ink"), False)
        c.line([(s * 1.2, 1.12), (s * 0.55, 1.38)], C("ink"), 0.07)
    c.path([("M", [(-0.9, 0.4)]), ("Q", [(-1.0, 0.1), (-0.9, -0.1)]), ("Q", [(-0.8, 0.1), (-0.9, 0.4)]), ("Z", [])],
           C("sky"))
    c.curve([("M", [(-0.55, -0.75)]), ("Q", [(0, -0.4), (0.55, -0.75)])], C("ink"), 0.07)
    return {"grip": (0, 0), "center": (0, 0)}


@prop("sunfaceglad", "sky", "the big sun's glad eyes, one winking, no mouth (the player draws it); its grip is the sun's `face`")
def _sunface_glad(c):
    _cheeks(c)
    c.circle(-0.8, 0.7, 0.22, C("ink"), False)
    c.curve([("M", [(0.55, 0.7)]), ("Q", [(0.8, 1.0), (1.1, 0.7)])], C("ink"), 0.08)
    c.curve([("M", [(-1.15, 1.2)]), ("Q", [(-0.8, 1.42), (-0.45, 1.25)])], C("ink"), 0.06)
    c.curve([("M", [(0.45, 1.25)]), ("Q", [(0.8, 1.42), (1.15, 1.2)])], C("ink"), 0.06)
    return {"grip": (0, 0), "center": (0, 0.9)}


# ---------------------------------------------------------------- scenes

@background("gorge", "a river gorge: grassy cliff tops each side at y 0, the river deep between x -2.2 and 2.2")
def _gorge(c):
    _sky(c, "sky", "backdrop.sky.5", "sky.light")
    _cloud(c, -3.2, 6.2, 0.9)
    _cloud(c, 3.0, 4.2, 0.8)
    _hills(c, 1.2, 1.0, "sage", outline=True)
    # The river far down between the cliffs, lit by a few ripples.
    _fill(c, Y0 - 0.2, -1.0, "water", True)
    for x, y in ((-1.2, -2.0), (0.6, -3.2), (-0.5, -4.6), (1.0, -6.0), (-1.0, -7.4)):
        c.curve([("M", [(x - 0.4, y)]), ("Q", [(x - 0.2, y + 0.15), (x, y)]), ("Q", [(x + 0.2, y + 0.15), (x + 0.4, y)])],
                C("mist"), 0.07)
    for side in (-1, 1):
        edge = 2.55 * side
        far = (X1 + 0.3) * side
        c.path([("M", [(far, 0.0)]), ("L", [(edge, 0.0)]), ("Q", [(edge - 0.25 * side, -2.0), (edge - 0.45 * side, -4.0)]),
                ("L", [(edge - 0.3 * side, Y0 - 0.2)]), ("L", [(far, Y0 - 0.2)]), ("Z", [])], C("bark"))
        for y in (-1.5, -3.2, -5.0, -7.0, -9.0):
            c.line([(edge - 0.1 * side + 0.4 * side, y), (edge + 1.4 * side, y - 0.2)], C("chestnut"), 0.06)
        c.path([("M", [(far, 0.0)]), ("L", [(edge, 0.0)]), ("Q", [(edge + 0.05 * side, -0.35), (edge + 0.2 * side, -0.45)]),
                ("L", [(far, -0.45)]), ("Z", [])], C("leaf"))
    _tufts(c, "leaf.dark", [(-4.6, 0.0), (-3.4, 0.0), (3.6, 0.0), (4.9, 0.0)])
    return {"ground": (0, GROUND, 5.5), "sky": (0, 6.0, 5.0), "edge.left": (-2.55, 0.0), "edge.right": (2.55, 0.0),
            "cliff.left": (-4.3, 0.0, 1.7), "cliff.right": (4.3, 0.0, 1.7), "river": (0, -3.5, 2.0)}


@background("rainy", "a meadow under a grey sky: no sun, the lawn wet")
def _rainy(c):
    _sky(c, "stone", "backdrop.frost.2", "mist")
    return meadow_land(c, MEADOW_TREES[:4])


@background("clearsky", "a meadow under a clear sky with no sun of its own (a level brings one)")
def _clearsky(c):
    _sky(c, "sky", "backdrop.sky.5", "sky.light")
    _cloud(c, -3.0, 6.0, 1.0)
    _cloud(c, 3.5, 2.4, 0.7)
    return {**meadow_land(c), "cloud.low": (3.5, 2.7)}


@background("starry", "a night outside with room for a constellation: the moon low on the right, clear of the top band")
def _starry(c):
    return {**night_scene(c, (4.6, 7.0)), "moon": (4.1, 5.9)}


# ---------------------------------------------------------------- a disguise

@prop("longcoat", "home", "a grown-up's long coat for a child: collar at 1.12, hem above the ankles (the legs show)")
def _longcoat(c):
    c.path([("M", [(-0.38, 1.12)]), ("L", [(0.38, 1.12)]), ("Q", [(0.55, 1.05), (0.56, 0.8)]), ("L", [(0.6, 0.0)]),
            ("L", [(-0.6, 0.0)]), ("L", [(-0.56, 0.8)]), ("Q", [(-0.55, 1.05), (-0.38, 1.12)]), ("Z", [])], C("wood"))
    c.poly([(-0.2, 1.12), (0, 0.8), (0.2, 1.12)], C("sun.light"))
    c.line([(0, 0.8), (0, 0.05)], C("ink"), 0.04)
    for y in (0.62, 0.38):
        c.circle(0.09, y, 0.035, C("ink"), False)
    for s in (-1, 1):
        c.path([("M", [(s * 0.52, 1.0)]), ("L", [(s * 0.7, 0.45)]), ("L", [(s * 0.52, 0.4)]), ("Z", [])], C("wood"))
    return {"center": (0, 0.56), "collar": (0, 1.12), "top": (0, 1.12 + H)}


@prop("nokidsign", "street", "a plaque: a child's head crossed out (grown-ups only); hang it by its centre")
def _nokidsign(c):
    c.rrect(-0.4, 0, 0.4, 0.8, 0.08, C("paper"))
    c.circle(0, 0.4, 0.3, None, True, width=0.09, stroke=C("berry"))
    c.circle(0, 0.46, 0.11, C("skin"))
    c.rrect(-0.13, 0.22, 0.13, 0.36, 0.05, C("sun"))
    c.line([(-0.2, 0.62), (0.2, 0.18)], C("berry"), 0.08)
    return {"center": (0, 0.4), "top": (0, 0.8 + H)}


# ---------------------------------------------------------------- a face seen close up

@prop("bigface", "home", "a man seen close up: a face 4.8 across over his shoulders (down past any screen's bottom), no eyes or mouth: a `bigfacesad` or `bigfaceglad` goes on its `face`")
def _bigface(c):
    cx, cy, r = 0, 2.6, 2.4
    # Neck and shoulders, down past the bottom of any screen: a face seen close up has a body.
    c.path([("M", [(-5.6, -14.0)]), ("L", [(-5.6, -2.2)]), ("Q", [(-5.4, -0.9), (-3.2, -0.7)]), ("L", [(3.2, -0.7)]),
            ("Q", [(5.4, -0.9), (5.6, -2.2)]), ("L", [(5.6, -14.0)]), ("Z", [])], C("teal"))
    c.rrect(-1.0, -1.2, 1.0, 1.0, 0.3, C("skin"))
    c.path([("M", [(-1.3, -0.7)]), ("L", [(0, -2.0)]), ("L", [(1.3, -0.7)])], None)
    for s in (-1, 1):
        c.ellipse(cx + s * 2.42, cy - 0.1, 0.34, 0.56, C("skin"))
    c.circle(cx, cy, r, C("skin"))
    c.path([("M", [(-2.35, 3.1)]), ("Q", [(-2.2, 5.2), (0, 5.1)]), ("Q", [(2.2, 5.2), (2.35, 3.1)]),
            ("Q", [(1.6, 4.3), (0.2, 4.2)]), ("Q", [(-1.4, 4.3), (-2.35, 3.1)]), ("Z", [])], C("chestnut"))
    c.path([("M", [(-0.05, 2.75)]), ("Q", [(-0.35, 2.1), (-0.2, 2.0)]), ("Q", [(0, 1.9), (0.25, 2.05)])], None)
    return {"center": (cx, cy), "face": (cx, cy), "mouth": (cx, 1.2), "top": (cx, 5.15 + H)}


@prop("bigfacesad", "home", "the close-up face's sad eyes with a tear, no mouth; its grip is the face's `face`")
def _bigfacesad(c):
    for s in (-1, 1):
        c.circle(s * 0.95, 0.2, 0.22, C("ink"), False)
        c.line([(s * 1.35, 0.65), (s * 0.65, 0.85)], C("ink"), 0.1)
    c.path([("M", [(0.95, -0.1)]), ("Q", [(1.1, -0.35), (0.95, -0.55)]), ("Q", [(0.8, -0.35), (0.95, -0.1)]), ("Z", [])],
           C("sky"))
    return {"grip": (0, 0), "center": (0, 0)}


@prop("bigfaceglad", "home", "the close-up face's glad eyes and blushing cheeks, no mouth; its grip is the face's `face`")
def _bigfaceglad(c):
    for s in (-1, 1):
        c.curve([("M", [(s * 0.95 - 0.34, 0.15)]), ("Q", [(s * 0.95, 0.6), (s * 0.95 + 0.34, 0.15)])], C("ink"), 0.1)
        c.circle(s * 1.6, -0.55, 0.32, C("pink"), False)
    return {"grip": (0, 0), "center": (0, 0)}


# ---------------------------------------------------------------- the chapters' things

@prop("bike", "street", "a bicycle whose front wheel is gone: the fork ends at `axle`, 0.8 up; a rider sits on `seat`")
def _bike(c):
    rx, ax, y = -1.1, 1.1, 0.8
    c.circle(rx, y, 0.8, None, True, width=0.16, stroke=C("ink"))
    c.circle(rx, y, 0.8, None, True, width=0.08, stroke=C("grey.dark"))
    for k in range(6):
        a = math.radians(k * 30)
        c.line([(rx - math.cos(a) * 0.72, y - math.sin(a) * 0.72), (rx + math.cos(a) * 0.72, y + math.sin(a) * 0.72)],
               C("steel"), 0.03)
    c.circle(rx, y, 0.09, C("steel"))
    frame = [(rx, y), (-0.2, y), (0.75, 1.75), (-0.6, 1.75), (rx, y)]
    c.tube(frame, C("berry"), 0.09)
    c.tube([(-0.2, y), (-0.6, 1.75), (-0.7, 2.0)], C("berry"), 0.09)
    c.tube([(0.75, 1.75), (ax, y)], C("berry"), 0.09)
    c.tube([(0.75, 1.75), (0.65, 2.15), (0.95, 2.2)], C("grey.dark"), 0.07)
    c.rrect(-0.95, 2.0, -0.45, 2.12, 0.05, C("ink.soft"))
    c.circle(-0.2, y, 0.14, C("steel"))
    c.circle(ax, y, 0.08, C("steel"))
    return {"axle": (ax, y), "seat": (-0.7, 2.12 + H, 0.2), "handlebar": (0.95, 2.2), "pedal": (-0.2, y),
            "top": (0, 2.2 + H), "center": (0, 1.2)}


@prop("sunrays", "sky", "a faint ring of sun rays with nothing in the middle, 3.6 across; hang it by its centre")
def _sunrays(c):
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(math.sin(a) * 1.35, 1.8 + math.cos(a) * 1.35), (math.sin(a) * 1.75, 1.8 + math.cos(a) * 1.75)],
               C("sun.light"), 0.16)
    return {"center": (0, 1.8), "grip": (0, 1.8)}


@prop("anthill", "nature", "an anthill of heaped earth with a dark door at its foot")
def _anthill(c):
    c.path([("M", [(-1.0, 0)]), ("Q", [(-0.5, 1.4), (0, 1.3)]), ("Q", [(0.5, 1.4), (1.0, 0)]), ("Z", [])], C("sand"))
    for x, y in ((-0.4, 0.5), (0.3, 0.8), (0.5, 0.35), (-0.15, 1.0)):
        c.circle(x, y, 0.05, C("wood"), False)
    c.path([("M", [(-0.25, 0)]), ("Q", [(0, 0.45), (0.25, 0)]), ("Z", [])], C("umber"))
    return {"door": (0, 0.05), "center": (0, 0.6), "top": (0, 1.35 + H)}


@prop("flatpuddle", "nature", "a wide puddle lying flat on the grass, 3.9 by 1.2, its middle at `center`")
def _puddle(c):
    c.ellipse(0, 0.6, 1.95, 0.6, C("water"))
    c.curve([("M", [(-1.0, 0.7)]), ("Q", [(-0.6, 0.85), (-0.2, 0.7)])], C("sky.light"), 0.07)
    c.curve([("M", [(0.4, 0.45)]), ("Q", [(0.8, 0.6), (1.2, 0.45)])], C("sky.light"), 0.07)
    return {"center": (0, 0.6)}


@prop("thornbush", "nature", "a low bramble with sharp thorns, 3.4 wide")
def _thornbush(c):
    c.path([("M", [(-1.7, 0)]), ("Q", [(-1.8, 0.9), (-1.0, 1.0)]), ("Q", [(-0.6, 1.6), (0, 1.2)]), ("Q", [(0.7, 1.7), (1.1, 1.0)]),
            ("Q", [(1.8, 0.9), (1.7, 0)]), ("Z", [])], C("moss"))
    for x, y, a in ((-1.4, 0.7, 140), (-0.9, 1.05, 110), (-0.3, 1.3, 80), (0.4, 1.35, 70), (1.0, 1.1, 50), (1.5, 0.6, 30),
                    (-0.5, 0.6, 100), (0.6, 0.7, 60)):
        r = math.radians(a)
        px, py = -math.sin(r) * 0.08, math.cos(r) * 0.08
        tip = (x + math.cos(r) * 0.28, y + math.sin(r) * 0.28)
        c.poly([(x + px, y + py), tip, (x - px, y - py)], C("umber"))
    return {"center": (0, 0.7), "top": (0, 1.6 + H)}


@prop("bigpresent", "toy", "a big present in a box with a lid, 2.4 wide and 1.8 high, no ribbon yet; its lid's middle is `lid`")
def _bigpresent(c):
    c.rrect(-1.1, 0, 1.1, 1.45, 0.05, C("teal"))
    for x in (-0.6, 0.0, 0.6):
        c.circle(x, 0.75, 0.12, C("mint"), False)
    c.rrect(-1.2, 1.4, 1.2, 1.8, 0.06, C("teal.dark"))
    return {"center": (0, 0.9), "lid": (0, 1.8 + H), "top": (0, 1.8 + H)}


@prop("bow", "toy", "a big ribbon bow to top a present: its knot is its grip")
def _bow(c):
    for s in (-1, 1):
        c.path([("M", [(0, 0.25)]), ("Q", [(s * 0.55, 0.75), (s * 0.6, 0.35)]), ("Q", [(s * 0.55, 0.0), (0, 0.25)]), ("Z", [])],
               C("berry"))
        c.path([("M", [(s * 0.05, 0.2)]), ("L", [(s * 0.35, -0.2)]), ("L", [(s * 0.15, -0.2)]), ("Z", [])], C("berry.dark"))
    c.circle(0, 0.25, 0.12, C("berry.dark"))
    return {"grip": (0, 0.25), "center": (0, 0.25)}


@prop("drawnsunface", "sky", "a small glad face for a drawn sun: eyes and a smile 1.0 across; hang it by its centre")
def _sunsmile(c):
    for s in (-1, 1):
        c.curve([("M", [(s * 0.3 - 0.12, 0.12)]), ("Q", [(s * 0.3, 0.3), (s * 0.3 + 0.12, 0.12)])], C("ink"), 0.07)
        c.circle(s * 0.48, -0.12, 0.1, C("peach"), False)
    c.curve([("M", [(-0.25, -0.15)]), ("Q", [(0, -0.42), (0.25, -0.15)])], C("ink"), 0.07)
    return {"center": (0, 0), "grip": (0, 0)}
