"""Props, furniture and food: things a level puts in its scene by name.

Each prop is drawn standing on its base at the origin (y up, world units), sized against the
cast (a door 2.6 high, a table 1.1, a chair's seat 0.7, a cup 0.3), and says where things go on
it: anchors such as `top` (a table's top: what stands on it stands there), `seat`, `branch`,
`handle`. An anchor may carry a half-width (`span`) along which several things can stand.
A prop that is held has a `grip`; others are held by their centre.
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from typing import Callable

from kit.draw import OUTLINE, Canvas
from kit.palette import C

H = OUTLINE / 2   # things resting on a line rest on the outside of its outline


@dataclass
class Prop:
    name: str
    kind: str          # furniture, home, food, toy, nature, street, beach, school, sky
    draw: Callable[[Canvas], dict]
    note: str = ""


PROPS: dict[str, Prop] = {}


def prop(name: str, kind: str, note: str = ""):
    def deco(fn):
        # Props live in several files written side by side: a second one of a name would
        # silently redraw every level that uses the first.
        if name in PROPS:
            raise KeyError(f"a prop named {name!r} is already in the kit ({PROPS[name].draw.__module__}); "
                           f"give the new one in {fn.__module__} another name")
        PROPS[name] = Prop(name, kind, fn, note)
        return fn
    return deco


def _legs(c, xs, y0, y1, w, colour):
    for x in xs:
        c.rrect(x - w / 2, y0, x + w / 2, y1, w * 0.3, colour)


# ---------------------------------------------------------------- furniture
@prop("table", "furniture", "a wooden table 1.1 high")
def _table(c):
    _legs(c, (-0.9, 0.9), 0, 0.95, 0.16, C("wood.dark"))
    c.rrect(-1.15, 0.87, 1.15, 1.05, 0.06, C("wood"))
    c.line([(-1.05, 0.92), (1.05, 0.92)], C("bark"), 0.03)
    return {"top": (0, 1.05 + H, 1.0)}


@prop("chair", "furniture", "a wooden chair, seat 0.7 high")
def _chair(c):
    _legs(c, (-0.32, 0.32), 0, 0.65, 0.11, C("wood.dark"))
    c.rrect(-0.34, 0.7, 0.34, 1.55, 0.08, C("wood"))
    c.rrect(-0.24, 0.9, 0.24, 1.42, 0.06, C("oak"), False)
    c.rrect(-0.45, 0.6, 0.45, 0.72, 0.05, C("wood.light"))
    return {"seat": (0, 0.72 + H, 0.3), "back": (0, 1.55 + H)}


@prop("sofa", "furniture", "a soft sofa for two, seat 0.8 high")
def _sofa(c):
    _legs(c, (-1.4, 1.4), 0, 0.25, 0.14, C("wood.dark"))
    c.rrect(-1.55, 0.55, 1.55, 1.75, 0.28, C("teal"))
    for s in (-1, 1):
        c.rrect(s * 0.68 - 0.62, 0.8, s * 0.68 + 0.62, 1.6, 0.2, C("teal"), False)
        c.line([(s * 0.02, 0.85), (s * 0.02, 1.6)], C("teal.dark"), 0.04)
    c.rrect(-1.3, 0.45, 1.3, 0.8, 0.14, C("teal"))
    c.line([(0, 0.5), (0, 0.76)], C("teal.dark"), 0.04)
    for s in (-1, 1):
        c.rrect(s * 1.3 - 0.3, 0.2, s * 1.3 + 0.3, 1.1, 0.2, C("teal"))
    c.rrect(-1.3, 0.2, 1.3, 0.5, 0.1, C("teal.dark"))
    return {"seat": (0, 0.8 + H, 0.8), "back": (0, 1.75 + H, 1.2), "arm.left": (-1.3, 1.1 + H), "arm.right": (1.3, 1.1 + H)}


@prop("bed", "furniture", "a bed with a pillow and a blanket")
def _bed(c):
    c.rrect(-1.7, 0, -1.45, 1.5, 0.1, C("wood"))
    c.rrect(1.45, 0, 1.7, 1.0, 0.1, C("wood"))
    c.rrect(-1.5, 0.2, 1.5, 0.55, 0.08, C("wood.dark"))
    c.rrect(-1.45, 0.5, 1.45, 0.8, 0.12, C("paper"))
    c.rrect(-1.35, 0.75, -0.55, 1.05, 0.14, C("paper"))
    c.path([("M", [(-0.55, 0.72)]), ("L", [(1.45, 0.72)]), ("L", [(1.45, 0.4)]), ("Q", [(1.45, 0.32), (1.35, 0.32)]),
            ("L", [(-0.45, 0.32)]), ("Q", [(-0.55, 0.32), (-0.55, 0.42)]), ("Z", [])], C("sky"))
    return {"top": (0.4, 0.8 + H, 1.0), "pillow": (-0.95, 1.05 + H)}


@prop("door", "furniture", "a door 2.6 high")
def _door(c):
    c.rrect(-0.75, 0, 0.75, 2.6, 0.1, C("wood.dark"))
    c.rrect(-0.62, 0, 0.62, 2.5, 0.08, C("wood"))
    for y0, y1 in ((1.4, 2.3), (0.25, 1.2)):
        c.rrect(-0.45, y0, 0.45, y1, 0.06, C("oak"), False)
    c.circle(0.42, 1.3, 0.07, C("sun"))
    return {"handle": (0.42, 1.3), "step": (0, H, 0.6), "top": (0, 2.6 + H, 0.7)}


@prop("window", "furniture", "a window on a wall; hang it by its centre")
def _window(c):
    c.rrect(-0.75, 0.1, 0.75, 1.6, 0.08, C("paper"))
    c.rrect(-0.62, 0.22, 0.62, 1.48, 0.04, C("sky.light"))
    c.line([(0, 0.22), (0, 1.48)], C("paper"), 0.1)
    c.line([(-0.62, 0.85), (0.62, 0.85)], C("paper"), 0.1)
    c.rrect(-0.88, 0, 0.88, 0.14, 0.05, C("paper"))
    return {"sill": (0, 0.14 + H, 0.7), "center": (0, 0.85)}


@prop("lamp", "furniture", "a floor lamp")
def _lamp(c):
    c.ellipse(0, 0.06, 0.35, 0.08, C("ink.soft"))
    c.line([(0, 0.1), (0, 1.8)], C("ink.soft"), 0.08)
    c.path([("M", [(-0.25, 2.3)]), ("L", [(0.25, 2.3)]), ("L", [(0.45, 1.75)]), ("L", [(-0.45, 1.75)]), ("Z", [])],
           C("sun.light"))
    return {"top": (0, 2.3 + H), "light": (0, 1.6)}


@prop("shelf", "furniture", "a bookshelf with two shelves")
def _shelf(c):
    c.rrect(-0.75, 0, 0.75, 2.2, 0.06, C("wood"))
    c.rrect(-0.63, 0.12, 0.63, 2.08, 0.03, C("bark"), False)
    for y in (0.12, 1.1):
        c.rrect(-0.63, y - 0.04, 0.63, y + 0.05, 0.02, C("wood"), False)
    for i, col in enumerate(("berry", "teal", "sun", "plum", "blue")):
        x = -0.5 + i * 0.2
        c.rrect(x, 1.15, x + 0.16, 1.55 + (i % 2) * 0.12, 0.02, C(col))
    return {"top": (0, 2.2 + H, 0.6), "middle": (0.3, 1.15, 0.2), "bottom": (0, 0.17, 0.5)}


@prop("desk", "school", "a school desk")
def _desk(c):
    _legs(c, (-0.55, 0.55), 0, 0.8, 0.1, C("steel"))
    c.rrect(-0.75, 0.78, 0.75, 0.92, 0.04, C("oak"))
    c.rrect(-0.6, 0.45, 0.6, 0.6, 0.03, C("steel"))
    return {"top": (0, 0.92 + H, 0.6)}


@prop("blackboard", "school", "a chalk board to hang on a wall")
def _board(c):
    c.rrect(-1.6, 0, 1.6, 1.7, 0.08, C("wood"))
    c.rrect(-1.48, 0.14, 1.48, 1.58, 0.04, C("forest.dark"))
    c.rrect(-1.0, 0.02, 1.0, 0.1, 0.03, C("wood.dark"), False)
    return {"center": (0, 0.86), "ledge": (0, 0.14, 1.2)}


@prop("fridge", "home", "a kitchen fridge")
def _fridge(c):
    c.rrect(-0.55, 0, 0.55, 2.3, 0.14, C("mist"))
    c.line([(-0.55, 1.45), (0.55, 1.45)], width=OUTLINE)
    for y0, y1 in ((1.6, 1.95), (0.6, 1.2)):
        c.line([(0.38, y0), (0.38, y1)], C("steel"), 0.07)
    return {"top": (0, 2.3 + H, 0.4), "handle": (0.38, 0.9)}


@prop("stove", "home", "a kitchen stove with an oven")
def _stove(c):
    c.rrect(-0.6, 0, 0.6, 1.05, 0.06, C("paper"))
    c.rrect(-0.45, 0.12, 0.45, 0.65, 0.05, C("ink.soft"))
    c.rrect(-0.33, 0.2, 0.33, 0.55, 0.04, C("sun.light"), False)
    for x in (-0.35, 0, 0.35):
        c.circle(x, 0.85, 0.05, C("steel"), False)
    c.rrect(-0.62, 1.0, 0.62, 1.1, 0.03, C("ink.soft"))
    return {"top": (0, 1.1 + H, 0.45)}


@prop("rug", "home", "a round rug lying on the floor")
def _rug(c):
    c.ellipse(0, 0.14, 1.4, 0.14, C("berry"))
    c.ellipse(0, 0.14, 1.05, 0.09, C("peach"), False)
    return {"top": (0, 0.14, 1.0)}


@prop("frame", "home", "a picture in a frame to hang on a wall")
def _frame(c):
    c.rrect(-0.55, 0, 0.55, 0.8, 0.04, C("sun.dark"))
    c.rrect(-0.43, 0.12, 0.43, 0.68, 0.02, C("sky.light"))
    c.poly([(-0.43, 0.12), (-0.1, 0.45), (0.1, 0.3), (0.25, 0.4), (0.43, 0.2), (0.43, 0.12)], C("leaf"), False)
    c.circle(0.22, 0.52, 0.07, C("sun"), False)
    return {"center": (0, 0.4), "top": (0, 0.8 + H, 0.4)}


@prop("clock", "home", "a wall clock; hang it by its centre")
def _clock(c):
    c.circle(0, 0.45, 0.42, C("paper"))
    for i in range(12):
        a = math.radians(i * 30)
        c.circle(math.sin(a) * 0.32, 0.45 + math.cos(a) * 0.32, 0.025, C("ink"), False)
    c.line([(0, 0.45), (0, 0.7)], width=0.05)
    c.line([(0, 0.45), (0.16, 0.4)], width=0.05)
    return {"center": (0, 0.45)}


@prop("plant", "home", "a potted plant")
def _plant(c):
    for a in (-40, -15, 10, 35):
        r = math.radians(a)
        tip = (math.sin(r) * 0.55, 0.5 + math.cos(r) * 0.55)
        c.path([("M", [(0, 0.45)]), ("Q", [(tip[0] - 0.2, (0.45 + tip[1]) / 2), tip]),
                ("Q", [(tip[0] + 0.2, (0.45 + tip[1]) / 2), (0, 0.45)]), ("Z", [])], C("leaf"))
    c.path([("M", [(-0.3, 0.5)]), ("L", [(0.3, 0.5)]), ("L", [(0.22, 0)]), ("L", [(-0.22, 0)]), ("Z", [])], C("berry"))
    return {"top": (0, 1.05 + H)}


@prop("bin", "home", "a rubbish bin with a lid")
def _bin(c):
    c.path([("M", [(-0.3, 0.75)]), ("L", [(0.3, 0.75)]), ("L", [(0.25, 0)]), ("L", [(-0.25, 0)]), ("Z", [])], C("steel"))
    c.rrect(-0.36, 0.72, 0.36, 0.84, 0.04, C("stone"))
    return {"top": (0, 0.84 + H)}


@prop("tv", "home", "a television on a low stand")
def _tv(c):
    _legs(c, (-0.5, 0.5), 0, 0.4, 0.08, C("ink.soft"))
    c.rrect(-0.7, 0.35, 0.7, 0.5, 0.04, C("wood"))
    c.rrect(-0.8, 0.55, 0.8, 1.55, 0.08, C("ink.soft"))
    c.rrect(-0.68, 0.66, 0.68, 1.44, 0.04, C("dusk"), False)
    return {"top": (0, 1.55 + H, 0.5), "screen": (0, 1.05)}


@prop("bathtub", "home", "a bathtub on feet")
def _bathtub(c):
    for x in (-0.9, 0.9):
        c.circle(x, 0.08, 0.08, C("sun.dark"))
    c.path([("M", [(-1.2, 0.9)]), ("L", [(1.2, 0.9)]), ("Q", [(1.2, 0.15), (0.7, 0.15)]), ("L", [(-0.7, 0.15)]),
            ("Q", [(-1.2, 0.15), (-1.2, 0.9)]), ("Z", [])], C("paper"))
    c.rrect(-1.28, 0.85, 1.28, 0.97, 0.05, C("paper"))
    return {"inside": (0, 0.6, 0.8), "top": (0, 0.97 + H, 1.1)}


# ---------------------------------------------------------------- things and toys
@prop("box", "home", "a cardboard box")
def _box(c):
    c.rrect(-0.45, 0, 0.45, 0.75, 0.04, C("sand"))
    c.rrect(-0.5, 0.66, 0.5, 0.82, 0.03, C("honey"))
    c.line([(0, 0.35), (0, 0.66)], C("wood.light"), 0.06)
    return {"top": (0, 0.82 + H, 0.35), "inside": (0, 0.45)}


@prop("chest", "home", "a treasure chest")
def _chest(c):
    c.rrect(-0.6, 0, 0.6, 0.6, 0.05, C("wood"))
    c.path([("M", [(-0.6, 0.6)]), ("L", [(0.6, 0.6)]), ("L", [(0.6, 0.78)]), ("Q", [(0.6, 1.05), (0, 1.05)]),
            ("Q", [(-0.6, 1.05), (-0.6, 0.78)]), ("Z", [])], C("wood.dark"))
    for x in (-0.42, 0.42):
        c.rrect(x - 0.06, 0, x + 0.06, 1.0, 0.02, C("sun"), False)
    c.rrect(-0.1, 0.45, 0.1, 0.7, 0.03, C("sun"))
    return {"top": (0, 1.05 + H, 0.3), "lock": (0, 0.57), "inside": (0, 0.35)}


@prop("bag", "home", "a handbag")
def _bag(c):
    c.curve([("M", [(-0.18, 0.4)]), ("Q", [(0, 0.8), (0.18, 0.4)])], C("plum.dark"), 0.07)
    c.rrect(-0.32, 0, 0.32, 0.45, 0.1, C("plum"))
    c.circle(0, 0.32, 0.04, C("sun"), False)
    return {"grip": (0, 0.68), "top": (0, 0.45 + H)}


@prop("backpack", "school", "a school backpack")
def _backpack(c):
    c.rrect(-0.32, 0, 0.32, 0.75, 0.18, C("blue"))
    c.rrect(-0.24, 0.08, 0.24, 0.35, 0.08, C("blue.dark"))
    c.curve([("M", [(-0.12, 0.74)]), ("Q", [(0, 0.92), (0.12, 0.74)])], C("ink"), 0.06)
    return {"grip": (0, 0.86), "top": (0, 0.75 + H)}


@prop("umbrella", "home", "an open umbrella held by its handle")
def _umbrella(c):
    c.line([(0, 1.35), (0, 0.15)], C("ink.soft"), 0.06)
    c.curve([("M", [(0, 0.15)]), ("Q", [(0, 0), (-0.15, 0.05)])], C("ink.soft"), 0.06)
    c.path([("M", [(-0.85, 1.2)]), ("Q", [(-0.8, 1.95), (0, 1.98)]), ("Q", [(0.8, 1.95), (0.85, 1.2)]),
            ("Q", [(0.64, 1.32), (0.43, 1.2)]), ("Q", [(0.21, 1.32), (0, 1.2)]), ("Q", [(-0.21, 1.32), (-0.43, 1.2)]),
            ("Q", [(-0.64, 1.32), (-0.85, 1.2)]), ("Z", [])], C("berry"))
    return {"grip": (0, 0.3), "top": (0, 1.98 + H)}


@prop("ball", "toy", "a beach ball")
def _ball(c):
    c.circle(0, 0.25, 0.25, C("paper"))
    c.path([("M", [(-0.08, 0.49)]), ("Q", [(-0.2, 0.25), (-0.08, 0.01)]), ("Q", [(-0.26, 0.05), (-0.25, 0.25)]),
            ("Q", [(-0.24, 0.42), (-0.08, 0.49)]), ("Z", [])], C("berry"), False)
    c.path([("M", [(0.08, 0.49)]), ("Q", [(0.2, 0.25), (0.08, 0.01)]), ("Q", [(0.26, 0.05), (0.25, 0.25)]),
            ("Q", [(0.24, 0.42), (0.08, 0.49)]), ("Z", [])], C("blue"), False)
    c.circle(0, 0.25, 0.25, None)
    return {"top": (0, 0.5 + H)}


@prop("book", "school", "a closed book standing up")
def _book(c):
    c.rrect(-0.17, 0, 0.17, 0.45, 0.03, C("blue"))
    c.rrect(-0.17, 0, -0.1, 0.45, 0.02, C("blue.dark"), False)
    c.rrect(-0.05, 0.28, 0.11, 0.36, 0.02, C("paper"), False)
    return {"top": (0, 0.45 + H)}


@prop("teddy", "toy", "a teddy bear sitting")
def _teddy(c):
    col = C("honey")
    for s in (-1, 1):
        c.ellipse(s * 0.15, 0.07, 0.12, 0.08, col)
        c.circle(s * 0.17, 0.77, 0.08, col)
    c.ellipse(0, 0.28, 0.22, 0.25, col)
    c.ellipse(0, 0.25, 0.12, 0.14, C("cream"), False)
    c.circle(0, 0.62, 0.18, col)
    c.ellipse(0, 0.57, 0.08, 0.06, C("cream"), False)
    for s in (-1, 1):
        c.circle(s * 0.07, 0.66, 0.025, C("ink"), False)
    c.circle(0, 0.59, 0.025, C("ink"), False)
    return {"top": (0, 0.85 + H), "grip": (0, 0.35)}


@prop("toycar", "toy", "a little toy car")
def _toycar(c):
    c.rrect(-0.3, 0.08, 0.3, 0.24, 0.06, C("berry"))
    c.rrect(-0.16, 0.2, 0.14, 0.34, 0.06, C("berry"))
    for x in (-0.18, 0.18):
        c.circle(x, 0.07, 0.07, C("ink.soft"))
    return {"top": (0, 0.34 + H)}


@prop("balloon", "toy", "a balloon on a string, held by the string's end")
def _balloon(c):
    c.curve([("M", [(0, 0)]), ("Q", [(0.12, 0.45), (0, 0.9)])], C("ink"), 0.03)
    c.poly([(-0.05, 0.86), (0.05, 0.86), (0, 0.94)], C("berry"))
    c.ellipse(0, 1.25, 0.3, 0.36, C("berry"))
    c.ellipse(-0.1, 1.36, 0.05, 0.09, C("paper"), False, opacity=0.7)
    return {"grip": (0, 0.02), "top": (0, 1.61 + H)}


@prop("gift", "toy", "a wrapped present")
def _gift(c):
    c.rrect(-0.35, 0, 0.35, 0.55, 0.04, C("plum"))
    c.rrect(-0.06, 0, 0.06, 0.55, 0.02, C("sun"), False)
    for s in (-1, 1):
        c.ellipse(s * 0.11, 0.62, 0.11, 0.07, C("sun"))
    return {"top": (0, 0.55 + H, 0.2)}


@prop("hat", "home", "a brimmed hat: put it on a head.top")
def _hat(c):
    c.ellipse(0, 0.06, 0.5, 0.08, C("ink.soft"))
    c.rrect(-0.3, 0.06, 0.3, 0.5, 0.1, C("ink.soft"))
    c.rrect(-0.3, 0.1, 0.3, 0.18, 0.02, C("berry"), False)
    return {"top": (0, 0.5 + H)}


@prop("crown", "home", "a gold crown: put it on a head.top")
def _crown(c):
    c.poly([(-0.3, 0), (-0.3, 0.3), (-0.15, 0.17), (0, 0.34), (0.15, 0.17), (0.3, 0.3), (0.3, 0)], C("sun"))
    c.circle(0, 0.1, 0.04, C("berry"), False)
    return {"top": (0, 0.34 + H)}


@prop("glasses", "home", "a pair of glasses")
def _glasses(c):
    for s in (-1, 1):
        c.circle(s * 0.16, 0.12, 0.11, C("sky.light"))
    c.line([(-0.05, 0.14), (0.05, 0.14)], width=0.04)
    return {}


@prop("key", "home", "a gold key lying down")
def _key(c):
    c.line([(-0.05, 0.08), (0.3, 0.08)], C("sun.dark"), 0.1)
    c.line([(0.22, 0.08), (0.22, 0.0)], C("sun.dark"), 0.06)
    c.line([(0.3, 0.08), (0.3, 0.0)], C("sun.dark"), 0.06)
    c.circle(-0.12, 0.08, 0.1, C("sun"))
    c.circle(-0.12, 0.08, 0.035, C("paper"), False)
    return {"grip": (-0.12, 0.08)}


@prop("phone", "home", "a mobile phone standing up")
def _phone(c):
    c.rrect(-0.12, 0, 0.12, 0.42, 0.05, C("ink.soft"))
    c.rrect(-0.08, 0.06, 0.08, 0.35, 0.02, C("sky"), False)
    return {"top": (0, 0.42 + H), "screen": (0, 0.2)}


@prop("candle", "home", "a candle with its flame")
def _candle(c):
    c.rrect(-0.07, 0, 0.07, 0.32, 0.03, C("paper"))
    c.path([("M", [(0, 0.52)]), ("Q", [(0.08, 0.4), (0, 0.34)]), ("Q", [(-0.08, 0.4), (0, 0.52)]), ("Z", [])], C("sun"))
    return {"flame": (0, 0.42)}


@prop("basket", "home", "a wicker basket")
def _basket(c):
    c.curve([("M", [(-0.3, 0.35)]), ("Q", [(0, 0.85), (0.3, 0.35)])], C("wood.dark"), 0.06)
    c.path([("M", [(-0.4, 0.38)]), ("L", [(0.4, 0.38)]), ("L", [(0.3, 0)]), ("L", [(-0.3, 0)]), ("Z", [])], C("honey"))
    for y in (0.12, 0.25):
        c.line([(-0.34, y), (0.34, y)], C("wood.light"), 0.03)
    return {"grip": (0, 0.6), "inside": (0, 0.38, 0.25)}


@prop("bucket", "beach", "a sand bucket")
def _bucket(c):
    c.curve([("M", [(-0.22, 0.4)]), ("Q", [(0, 0.6), (0.22, 0.4)])], C("ink"), 0.04)
    c.path([("M", [(-0.25, 0.42)]), ("L", [(0.25, 0.42)]), ("L", [(0.19, 0)]), ("L", [(-0.19, 0)]), ("Z", [])], C("sun"))
    return {"grip": (0, 0.52), "top": (0, 0.42 + H)}


@prop("sock", "home", "a striped sock")
def _sock(c):
    c.path([("M", [(-0.1, 0.45)]), ("L", [(0.08, 0.45)]), ("L", [(0.08, 0.15)]), ("Q", [(0.3, 0.12), (0.3, 0.05)]),
            ("Q", [(0.3, 0), (0.2, 0)]), ("L", [(-0.05, 0)]), ("Q", [(-0.1, 0), (-0.1, 0.08)]), ("Z", [])], C("berry"))
    c.line([(-0.08, 0.32), (0.06, 0.32)], C("paper"), 0.05)
    return {"grip": (0, 0.4)}


# ---------------------------------------------------------------- food and dishes
@prop("cup", "food", "a mug")
def _cup(c):
    c.curve([("M", [(0.13, 0.22)]), ("Q", [(0.28, 0.2), (0.13, 0.07)])], C("ink"), 0.09)
    c.curve([("M", [(0.13, 0.22)]), ("Q", [(0.28, 0.2), (0.13, 0.07)])], C("paper"), 0.04)
    c.rrect(-0.14, 0, 0.14, 0.3, 0.04, C("paper"))
    c.rrect(-0.14, 0.12, 0.14, 0.17, 0.01, C("berry"), False)
    return {"top": (0, 0.3 + H)}


@prop("plate", "food", "a plate; food goes on its top")
def _plate(c):
    c.ellipse(0, 0.05, 0.38, 0.06, C("paper"))
    c.ellipse(0, 0.06, 0.24, 0.03, C("mist"), False)
    return {"top": (0, 0.08, 0.2)}


@prop("cake", "food", "a birthday cake")
def _cake(c):
    c.rrect(-0.42, 0, 0.42, 0.42, 0.06, C("cream"))
    c.path([("M", [(-0.42, 0.42)]), ("L", [(0.42, 0.42)]), ("L", [(0.42, 0.3)]), ("Q", [(0.3, 0.22), (0.21, 0.3)]),
            ("Q", [(0.1, 0.2), (0, 0.3)]), ("Q", [(-0.1, 0.2), (-0.21, 0.3)]), ("Q", [(-0.3, 0.22), (-0.42, 0.3)]),
            ("Z", [])], C("pink"))
    c.rrect(-0.04, 0.42, 0.04, 0.6, 0.02, C("sky"))
    c.path([("M", [(0, 0.74)]), ("Q", [(0.06, 0.64), (0, 0.61)]), ("Q", [(-0.06, 0.64), (0, 0.74)]), ("Z", [])], C("sun"))
    c.circle(-0.25, 0.12, 0.04, C("berry"), False)
    c.circle(0.22, 0.15, 0.04, C("berry"), False)
    return {"top": (0, 0.42 + H, 0.3), "candle": (0, 0.66)}


@prop("apple", "food", "a red apple")
def _apple(c):
    c.path([("M", [(0, 0.28)]), ("Q", [(0.15, 0.4), (0.22, 0.3)]), ("Q", [(0.12, 0.22), (0, 0.28)]), ("Z", [])], C("leaf"))
    c.path([("M", [(0, 0.26)]), ("C", [(0.2, 0.36), (0.3, 0.12), (0.1, 0.0)]), ("Q", [(0, 0.02), (-0.1, 0.0)]),
            ("C", [(-0.3, 0.12), (-0.2, 0.36), (0, 0.26)]), ("Z", [])], C("berry"))
    c.ellipse(-0.09, 0.18, 0.03, 0.05, C("paper"), False, opacity=0.7)
    return {"top": (0, 0.3 + H)}


@prop("banana", "food", "a banana lying down")
def _banana(c):
    c.path([("M", [(-0.3, 0.22)]), ("Q", [(-0.15, 0.0), (0.3, 0.12)]), ("Q", [(0.3, 0.2), (0.25, 0.2)]),
            ("Q", [(-0.1, 0.12), (-0.26, 0.3)]), ("Z", [])], C("mustard"))
    c.line([(-0.3, 0.22), (-0.33, 0.3)], C("cocoa"), 0.05)
    return {"top": (0, 0.2 + H)}


@prop("fishfood", "food", "a fish to eat, lying down")
def _fishfood(c):
    c.poly([(-0.22, 0.1), (-0.36, 0.2), (-0.36, 0.0)], C("sky"))
    c.ellipse(0, 0.1, 0.25, 0.1, C("sky.grey"))
    c.circle(0.14, 0.12, 0.025, C("ink"), False)
    return {"top": (0, 0.2 + H)}


@prop("bottle", "food", "a bottle of milk")
def _bottle(c):
    c.path([("M", [(-0.15, 0)]), ("L", [(0.15, 0)]), ("L", [(0.15, 0.38)]), ("Q", [(0.15, 0.45), (0.07, 0.52)]),
            ("L", [(0.07, 0.6)]), ("L", [(-0.07, 0.6)]), ("L", [(-0.07, 0.52)]), ("Q", [(-0.15, 0.45), (-0.15, 0.38)]),
            ("Z", [])], C("paper"))
    c.rrect(-0.08, 0.58, 0.08, 0.66, 0.02, C("sky"))
    c.rrect(-0.15, 0.12, 0.15, 0.28, 0.01, C("sky"), False)
    return {"top": (0, 0.66 + H), "grip": (0, 0.3)}


@prop("cookie", "food", "a round cookie")
def _cookie(c):
    c.circle(0, 0.15, 0.15, C("honey"))
    for x, y in ((-0.05, 0.2), (0.06, 0.12), (-0.02, 0.08), (0.05, 0.23)):
        c.circle(x, y, 0.022, C("cocoa"), False)
    return {"top": (0, 0.3 + H)}


@prop("carrot", "food", "a carrot lying down")
def _carrot(c):
    c.path([("M", [(-0.22, 0.06)]), ("L", [(-0.34, 0.16)]), ("M", [(-0.22, 0.1)]), ("L", [(-0.35, 0.04)])], C("leaf"))
    c.path([("M", [(-0.22, 0.0)]), ("L", [(0.28, 0.07)]), ("L", [(-0.22, 0.15)]), ("Z", [])], C("peach"))
    return {"top": (0, 0.15 + H)}


@prop("egg", "food", "an egg")
def _egg(c):
    c.ellipse(0, 0.15, 0.11, 0.15, C("paper"))
    return {"top": (0, 0.3 + H)}


@prop("icecream", "food", "an ice cream cone, held by the cone")
def _icecream(c):
    c.poly([(-0.12, 0.3), (0.12, 0.3), (0, 0)], C("honey"))
    c.circle(0, 0.38, 0.14, C("pink"))
    return {"grip": (0, 0.12), "top": (0, 0.52 + H)}


@prop("bone", "food", "a dog's bone")
def _bone(c):
    c.line([(-0.2, 0.08), (0.2, 0.08)], C("ink"), 0.12 + 2 * OUTLINE)
    for x in (-0.22, 0.22):
        for dy in (0.03, 0.13):
            c.circle(x, dy, 0.06, C("paper"))
    c.line([(-0.2, 0.08), (0.2, 0.08)], C("paper"), 0.12)
    return {"grip": (0, 0.08)}


# ---------------------------------------------------------------- outdoors
@prop("tree", "nature", "a round tree 4 high; things sit on its branch")
def _tree(c):
    c.path([("M", [(-0.28, 0)]), ("Q", [(-0.18, 1.2), (-0.2, 2.0)]), ("L", [(0.2, 2.0)]), ("Q", [(0.18, 1.2), (0.28, 0)]),
            ("Z", [])], C("bark"))
    c.tube([(0.1, 1.3), (1.3, 1.75)], C("bark"), 0.16)
    for x, y, r in ((-0.8, 2.6, 0.8), (0.8, 2.7, 0.75), (0, 3.25, 0.85), (0, 2.4, 0.7)):
        c.circle(x, y, r, C("leaf"))
    c.circle(-0.3, 3.4, 0.22, C("leaf.light"), False)
    c.circle(0.7, 2.9, 0.16, C("leaf.light"), False)
    return {"branch": (1.1, 1.68 + 0.08 + H, 0.12), "top": (0, 4.1 + H), "trunk": (0, 0.8), "crown": (0, 2.9)}


@prop("bush", "nature", "a round bush")
def _bush(c):
    for x, y, r in ((-0.45, 0.38, 0.4), (0.45, 0.38, 0.4), (0, 0.6, 0.5)):
        c.circle(x, y, r, C("leaf.dark"))
    c.rrect(-0.8, 0, 0.8, 0.3, 0.1, C("leaf.dark"), False)
    c.line([(-0.82, H), (0.82, H)], C("ink"))
    return {"top": (0, 1.1 + H, 0.3), "behind": (0, 0.4)}


@prop("flowers", "nature", "a clump of flowers")
def _flowers(c):
    for x, h, col in ((-0.25, 0.45, "berry"), (0.0, 0.6, "sun"), (0.25, 0.42, "plum")):
        c.line([(x, 0), (x, h)], C("leaf.dark"), 0.05)
        for k in range(5):
            a = math.radians(k * 72)
            c.circle(x + math.sin(a) * 0.07, h + math.cos(a) * 0.07, 0.06, C(col), False)
        c.circle(x, h, 0.045, C("paper"), False)
    c.path([("M", [(-0.35, 0)]), ("Q", [(-0.3, 0.2), (-0.15, 0.05)]), ("Q", [(0, 0.25), (0.15, 0.05)]),
            ("Q", [(0.3, 0.2), (0.35, 0)]), ("Z", [])], C("leaf"))
    return {"top": (0, 0.65 + H)}


@prop("rock", "nature", "a grey rock")
def _rock(c):
    c.path([("M", [(-0.45, 0)]), ("Q", [(-0.5, 0.35), (-0.15, 0.5)]), ("Q", [(0.2, 0.6), (0.4, 0.35)]),
            ("Q", [(0.55, 0.1), (0.45, 0)]), ("Z", [])], C("stone"))
    c.curve([("M", [(-0.2, 0.35)]), ("Q", [(0, 0.42), (0.15, 0.38)])], C("stone.light"), 0.05)
    return {"top": (0, 0.55 + H, 0.2), "behind": (0, 0.25)}


@prop("fence", "nature", "a stretch of picket fence 3 wide")
def _fence(c):
    c.rrect(-1.55, 0.3, 1.55, 0.44, 0.03, C("paper"))
    c.rrect(-1.55, 0.75, 1.55, 0.89, 0.03, C("paper"))
    for i in range(6):
        x = -1.35 + i * 0.54
        c.poly([(x - 0.15, 0), (x + 0.15, 0), (x + 0.15, 1.0), (x, 1.15), (x - 0.15, 1.0)], C("paper"))
    return {"top": (0, 1.15 + H, 1.3), "behind": (0, 0.6)}


@prop("house", "nature", "a small house with a door and a window")
def _house(c):
    c.rrect(-1.5, 0, 1.5, 2.6, 0.04, C("cream"))
    c.poly([(-1.85, 2.5), (0, 4.2), (1.85, 2.5)], C("berry"))
    c.rrect(0.9, 3.3, 1.25, 4.0, 0.03, C("bark"))
    c.rrect(-1.1, 0, -0.2, 1.8, 0.06, C("wood"))
    c.circle(-0.36, 0.9, 0.05, C("sun"), False)
    c.rrect(0.3, 1.0, 1.15, 1.85, 0.04, C("sky.light"))
    c.line([(0.725, 1.0), (0.725, 1.85)], C("paper"), 0.06)
    c.line([(0.3, 1.425), (1.15, 1.425)], C("paper"), 0.06)
    return {"door": (-0.65, H, 0.3), "window": (0.725, 1.425), "roof": (0, 4.2 + H), "wall": (0, 1.3)}


@prop("sun", "sky", "the sun with rays; hang it by its centre")
def _sun(c):
    for k in range(10):
        a = math.radians(k * 36)
        c.line([(math.sin(a) * 0.62, 0.8 + math.cos(a) * 0.62), (math.sin(a) * 0.8, 0.8 + math.cos(a) * 0.8)],
               C("sun"), 0.09)
    c.circle(0, 0.8, 0.5, C("sun"))
    return {"center": (0, 0.8)}


@prop("moon", "sky", "a crescent moon; hang it by its centre")
def _moon(c):
    c.path([("M", [(0.1, 1.0)]), ("C", [(-0.45, 0.95), (-0.45, 0.05), (0.1, 0.0)]), ("C", [(-0.15, 0.25), (-0.15, 0.75), (0.1, 1.0)]),
            ("Z", [])], C("sun.light"))
    return {"center": (0, 0.5)}


@prop("cloud", "sky", "a soft cloud")
def _cloud(c):
    c.path([("M", [(-0.9, 0)]), ("Q", [(-1.2, 0), (-1.15, 0.3)]), ("Q", [(-1.1, 0.55), (-0.7, 0.5)]),
            ("Q", [(-0.55, 0.95), (-0.05, 0.85)]), ("Q", [(0.35, 1.05), (0.6, 0.6)]), ("Q", [(1.15, 0.65), (1.15, 0.25)]),
            ("Q", [(1.15, 0), (0.85, 0)]), ("Z", [])], C("paper"))
    return {"center": (0, 0.45), "top": (0, 0.95 + H, 0.4)}


@prop("star", "sky", "a five-pointed star")
def _star(c):
    pts = []
    for k in range(10):
        a = math.radians(k * 36)
        r = 0.3 if k % 2 == 0 else 0.13
        pts.append((math.sin(a) * r, 0.3 + math.cos(a) * r))
    c.poly(pts, C("sun"))
    return {"center": (0, 0.3)}


@prop("bench", "street", "a park bench, seat 0.7 high")
def _bench(c):
    _legs(c, (-1.0, 1.0), 0, 0.62, 0.1, C("ink.soft"))
    c.rrect(-1.25, 0.58, 1.25, 0.72, 0.04, C("wood"))
    c.rrect(-1.25, 0.95, 1.25, 1.1, 0.04, C("wood"))
    c.rrect(-1.25, 1.2, 1.25, 1.35, 0.04, C("wood"))
    return {"seat": (0, 0.72 + H, 0.8), "back": (0, 1.35 + H, 1.0)}


@prop("streetlamp", "street", "a street lamp")
def _streetlamp(c):
    c.rrect(-0.08, 0, 0.08, 3.3, 0.04, C("ink.soft"))
    c.path([("M", [(-0.3, 3.3)]), ("L", [(0.3, 3.3)]), ("L", [(0.18, 3.65)]), ("L", [(-0.18, 3.65)]), ("Z", [])],
           C("sun.light"))
    c.rrect(-0.22, 3.62, 0.22, 3.72, 0.03, C("ink.soft"))
    return {"top": (0, 3.72 + H), "light": (0, 3.45)}


@prop("car", "street", "a small round car")
def _car(c):
    c.path([("M", [(-1.6, 0.3)]), ("L", [(-1.6, 0.85)]), ("Q", [(-1.55, 1.05), (-1.0, 1.1)]), ("L", [(-0.6, 1.65)]),
            ("L", [(0.8, 1.65)]), ("L", [(1.2, 1.1)]), ("Q", [(1.65, 1.05), (1.65, 0.7)]), ("L", [(1.65, 0.3)]), ("Z", [])],
           C("blue"))
    c.poly([(-0.45, 1.15), (-0.2, 1.52), (0.1, 1.52), (0.1, 1.15)], C("sky.light"))
    c.poly([(0.3, 1.15), (0.3, 1.52), (0.7, 1.52), (0.98, 1.15)], C("sky.light"))
    for x in (-0.95, 1.0):
        c.circle(x, 0.32, 0.32, C("ink.soft"))
        c.circle(x, 0.32, 0.12, C("stone"), False)
    return {"top": (0.1, 1.65 + H, 0.6), "door": (0.2, 0.7)}


@prop("sandcastle", "beach", "a sand castle")
def _sandcastle(c):
    c.rrect(-0.6, 0, 0.6, 0.55, 0.03, C("sand"))
    for x in (-0.45, 0.45):
        c.rrect(x - 0.16, 0.4, x + 0.16, 0.9, 0.03, C("sand"))
    c.rrect(-0.2, 0.5, 0.2, 1.05, 0.03, C("sand"))
    c.line([(0, 1.05), (0, 1.35)], width=0.04)
    c.poly([(0, 1.35), (0.22, 1.27), (0, 1.2)], C("berry"))
    c.rrect(-0.1, 0, 0.1, 0.3, 0.08, C("wood.light"), False)
    return {"top": (0, 1.05 + H)}


@prop("shell", "beach", "a sea shell")
def _shell(c):
    c.path([("M", [(-0.2, 0.04)]), ("Q", [(-0.22, 0.3), (0, 0.32)]), ("Q", [(0.22, 0.3), (0.2, 0.04)]), ("Z", [])],
           C("pink"))
    for x in (-0.08, 0, 0.08):
        c.line([(0, 0.05), (x * 2, 0.26)], C("rose"), 0.03)
    return {"top": (0, 0.32 + H)}


@prop("seaweed", "beach", "a tuft of seaweed")
def _seaweed(c):
    for x, h in ((-0.15, 1.0), (0.1, 1.3), (0.3, 0.8)):
        c.tube([(x, 0), (x - 0.12, h * 0.35), (x + 0.1, h * 0.7), (x, h)], C("forest"), 0.1)
    return {"top": (0, 1.3 + H)}


@prop("nest", "nature", "a bird's nest; eggs and chicks go inside")
def _nest(c):
    c.path([("M", [(-0.45, 0.3)]), ("Q", [(-0.4, 0), (0, 0)]), ("Q", [(0.4, 0), (0.45, 0.3)]), ("Z", [])], C("wood.light"))
    for y in (0.1, 0.2):
        c.curve([("M", [(-0.38, y)]), ("Q", [(0, y + 0.06), (0.38, y)])], C("wood.dark"), 0.03)
    return {"inside": (0, 0.26, 0.2)}


# ---------------------------------------------------------------- more things scenes ask for
@prop("mustache", "home", "a stick-on mustache: put it at a mouth, a little up")
def _mustache(c):
    for s in (-1, 1):
        c.path([("M", [(0, 0.1)]), ("Q", [(s * 0.14, 0.2), (s * 0.26, 0.05)]), ("Q", [(s * 0.12, 0.0), (0, 0.06)]),
                ("Z", [])], C("cocoa"))
    return {"center": (0, 0.1)}


@prop("mask", "home", "a robber's eye mask: put its centre at the eyes")
def _mask(c):
    c.path([("M", [(-0.42, 0.12)]), ("Q", [(-0.42, 0.3), (-0.2, 0.28)]), ("Q", [(0, 0.24), (0.2, 0.28)]),
            ("Q", [(0.42, 0.3), (0.42, 0.12)]), ("Q", [(0.4, -0.02), (0.2, 0.0)]), ("Q", [(0, 0.06), (-0.2, 0.0)]),
            ("Q", [(-0.4, -0.02), (-0.42, 0.12)]), ("Z", [])], C("ink.soft"))
    for s in (-1, 1):
        c.ellipse(s * 0.2, 0.14, 0.08, 0.06, C("paper"), False)
    return {"center": (0, 0.14)}


@prop("kite", "toy", "a diamond kite with a tail; its string ties at the bottom corner")
def _kite(c):
    c.curve([("M", [(0, 0.35)]), ("Q", [(0.15, 0.2), (0, 0.05)]), ("Q", [(-0.15, -0.1), (0.02, -0.25)])], C("ink"), 0.04)
    for x, y in ((0.06, 0.15), (-0.05, -0.1)):
        c.poly([(x - 0.07, y), (x + 0.07, y + 0.05), (x + 0.05, y - 0.06)], C("berry"))
    c.poly([(0, 0.35), (0.45, 0.95), (0, 1.6), (-0.45, 0.95)], C("sun"))
    c.line([(0, 0.35), (0, 1.6)], width=0.04)
    c.line([(-0.45, 0.95), (0.45, 0.95)], width=0.04)
    return {"grip": (0, 0.35), "center": (0, 0.95)}


@prop("ladder", "home", "a wooden ladder 2.6 high")
def _ladder(c):
    for x in (-0.35, 0.35):
        c.rrect(x - 0.06, 0, x + 0.06, 2.6, 0.03, C("wood"))
    for k in range(6):
        y = 0.3 + k * 0.42
        c.rrect(-0.3, y, 0.3, y + 0.08, 0.02, C("wood.light"))
    return {"top": (0, 2.6 + H, 0.3), "step": (0, 1.6, 0.25)}


@prop("boat", "beach", "a little rowing boat; someone sits in it")
def _boat(c):
    c.path([("M", [(-1.2, 0.6)]), ("L", [(1.3, 0.6)]), ("Q", [(1.1, 0.0), (0.6, 0.0)]), ("L", [(-0.7, 0.0)]),
            ("Q", [(-1.1, 0.05), (-1.2, 0.6)]), ("Z", [])], C("berry"))
    c.rrect(-1.25, 0.52, 1.35, 0.66, 0.04, C("paper"))
    return {"seat": (0, 0.4, 0.7), "top": (0, 0.66 + H, 1.0)}


@prop("pencil", "school", "a yellow pencil lying down")
def _pencil(c):
    c.rrect(-0.3, 0, 0.22, 0.1, 0.02, C("sun"))
    c.poly([(0.22, 0), (0.34, 0.05), (0.22, 0.1)], C("sand"))
    c.rrect(-0.36, 0, -0.28, 0.1, 0.02, C("pink"))
    return {"grip": (-0.05, 0.05)}


@prop("letter", "home", "a sealed letter")
def _letter(c):
    c.rrect(-0.3, 0, 0.3, 0.38, 0.02, C("paper"))
    c.line([(-0.3, 0.38), (0, 0.16), (0.3, 0.38)], width=0.04)
    c.circle(0, 0.16, 0.05, C("berry"), False)
    return {"top": (0, 0.38 + H)}


@prop("coin", "home", "a gold coin")
def _coin(c):
    c.circle(0, 0.14, 0.14, C("sun"))
    c.circle(0, 0.14, 0.08, None, True, stroke=C("sun.dark"), width=0.03)
    return {"top": (0, 0.28 + H)}


@prop("lollipop", "food", "a swirl lollipop, held by its stick")
def _lollipop(c):
    c.line([(0, 0), (0, 0.4)], C("paper"), 0.05)
    c.circle(0, 0.55, 0.18, C("pink"))
    c.curve([("M", [(0, 0.55)]), ("Q", [(0.1, 0.6), (0.05, 0.65)]), ("Q", [(-0.1, 0.7), (-0.1, 0.55)])], C("berry"), 0.03)
    return {"grip": (0, 0.1), "top": (0, 0.73 + H)}


@prop("sign", "street", "a blank sign on a post")
def _sign(c):
    c.rrect(-0.07, 0, 0.07, 1.4, 0.03, C("wood.dark"))
    c.rrect(-0.7, 1.2, 0.7, 1.9, 0.06, C("wood.light"))
    return {"board": (0, 1.55), "top": (0, 1.9 + H)}


@prop("swing", "nature", "a tree swing: hang its top from a branch")
def _swing(c):
    for x in (-0.35, 0.35):
        c.line([(x, 0.08), (x, 1.8)], C("wood.dark"), 0.04)
    c.rrect(-0.5, 0, 0.5, 0.12, 0.04, C("wood"))
    return {"seat": (0, 0.12 + H, 0.3), "top": (0, 1.8), "grip": (0, 1.8)}


@prop("pot", "home", "a cooking pot with a lid")
def _pot(c):
    for s in (-1, 1):
        c.rrect(s * 0.42 - 0.08, 0.3, s * 0.42 + 0.08, 0.38, 0.03, C("ink.soft"))
    c.rrect(-0.36, 0, 0.36, 0.45, 0.08, C("steel"))
    c.rrect(-0.4, 0.43, 0.4, 0.52, 0.04, C("stone"))
    c.circle(0, 0.57, 0.05, C("ink.soft"))
    return {"top": (0, 0.62 + H)}


@prop("watermelon", "food", "a slice of watermelon")
def _watermelon(c):
    c.path([("M", [(-0.35, 0.3)]), ("Q", [(0, -0.12), (0.35, 0.3)]), ("Z", [])], C("leaf"))
    c.path([("M", [(-0.3, 0.3)]), ("Q", [(0, -0.04), (0.3, 0.3)]), ("Z", [])], C("berry"), False)
    c.line([(-0.35, 0.3), (0.35, 0.3)])
    for x in (-0.12, 0, 0.12):
        c.ellipse(x, 0.2, 0.02, 0.03, C("ink"), False)
    return {"top": (0, 0.3 + H)}


@prop("pizza", "food", "a pizza on the table")
def _pizza(c):
    c.ellipse(0, 0.07, 0.45, 0.09, C("honey"))
    c.ellipse(0, 0.09, 0.36, 0.06, C("berry"), False)
    for x in (-0.2, 0.05, 0.22):
        c.ellipse(x, 0.09, 0.05, 0.02, C("sun.light"), False)
    return {"top": (0, 0.16 + H, 0.2)}


@prop("flag", "nature", "a flag on a pole")
def _flag(c):
    c.line([(0, 0), (0, 2.0)], C("ink.soft"), 0.07)
    c.path([("M", [(0.03, 1.95)]), ("Q", [(0.4, 2.05), (0.8, 1.85)]), ("L", [(0.8, 1.4)]), ("Q", [(0.4, 1.6), (0.03, 1.5)]),
            ("Z", [])], C("berry"))
    return {"top": (0, 2.0 + H)}


# More props live in their own files by kind; importing them adds them to PROPS.
from kit import props_creatures  # noqa: E402,F401
from kit import props_house  # noqa: E402,F401
from kit import props_play  # noqa: E402,F401
from kit import props_main37  # noqa: E402,F401
from kit import props_outdoors  # noqa: E402,F401
from kit import props_drawsrc  # noqa: E402,F401
from kit import props_main28  # noqa: E402,F401
from kit import props_redraw1  # noqa: E402,F401
from kit import props_redraw2  # noqa: E402,F401
from kit import props_main47  # noqa: E402,F401
from kit import props_chapa  # noqa: E402,F401
from kit import props_chapb  # noqa: E402,F401
from kit import props_main57  # noqa: E402,F401
from kit import props_drawmove  # noqa: E402,F401
from kit import props_main89  # noqa: E402,F401
from kit import props_main97  # noqa: E402,F401
from kit import props_main67  # noqa: E402,F401
from kit import props_main77  # noqa: E402,F401
