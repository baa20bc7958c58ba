"""Household props: clocks, the laundry, the bathroom and the bedroom, the kitchen cupboard.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

import math

from kit.palette import C
from kit.props import H, prop


def _dial(c, cx, cy, r, face="paper"):
    c.circle(cx, cy, r, C(face))
    for k in range(12):
        a = math.radians(k * 30)
        inner = 0.78 if k % 3 == 0 else 0.86
        c.line([(cx + math.sin(a) * r * inner, cy + math.cos(a) * r * inner),
                (cx + math.sin(a) * r * 0.93, cy + math.cos(a) * r * 0.93)], C("ink"), 0.04 if k % 3 == 0 else 0.025)
    c.circle(cx, cy, 0.035, C("ink"), False)


@prop("clockface", "home", "a wall clock without hands, for a level that draws them; hang it by its centre")
def _clockface(c):
    c.circle(0, 0.45, 0.45, C("wood"))
    _dial(c, 0, 0.45, 0.36)
    return {"center": (0, 0.45), "hands": (0, 0.45, 0.3)}


@prop("alarmclock", "home", "a twin-bell alarm clock on its feet")
def _alarmclock(c):
    for s in (-1, 1):
        c.line([(s * 0.14, 0.1), (s * 0.2, 0.0)], C("ink.soft"), 0.05)
        c.path([("M", [(s * 0.08, 0.6)]), ("Q", [(s * 0.12, 0.74), (s * 0.28, 0.72)]), ("L", [(s * 0.32, 0.64)]),
                ("Q", [(s * 0.22, 0.56), (s * 0.08, 0.6)]), ("Z", [])], C("sun"))
    c.line([(-0.08, 0.72), (0.08, 0.72)], C("ink.soft"), 0.04)
    c.circle(0, 0.38, 0.3, C("berry"))
    _dial(c, 0, 0.38, 0.23)
    c.line([(0, 0.38), (0, 0.53)], C("ink"), 0.035)
    c.line([(0, 0.38), (0.1, 0.33)], C("ink"), 0.035)
    return {"top": (0, 0.74 + H), "center": (0, 0.38), "bells": (0, 0.68)}


@prop("washingmachine", "home", "a front-loading washing machine; its door is a round window")
def _washer(c):
    c.rrect(-0.5, 0, 0.5, 1.1, 0.08, C("mist"))
    c.line([(-0.46, 0.88), (0.46, 0.88)], C("frost"), 0.04)
    c.rrect(-0.4, 0.93, -0.1, 1.02, 0.03, C("frost"), False)
    for x, col in ((0.15, "berry"), (0.3, "mint")):
        c.circle(x, 0.98, 0.04, C(col), False)
    c.circle(0, 0.45, 0.3, C("stone"))
    c.circle(0, 0.45, 0.22, C("sky.light"))
    c.path([("M", [(-0.2, 0.4)]), ("Q", [(0, 0.5), (0.2, 0.38)]), ("Q", [(0.16, 0.28), (0, 0.25)]),
            ("Q", [(-0.16, 0.28), (-0.2, 0.4)]), ("Z", [])], C("water"), False, opacity=0.8)
    c.ellipse(-0.09, 0.53, 0.05, 0.03, C("white"), False, opacity=0.8)
    return {"top": (0, 1.1 + H, 0.4), "door": (0, 0.45)}


@prop("laundry", "home", "a pile of washing: shirts, a sock and a towel")
def _laundry(c):
    c.path([("M", [(-0.55, 0)]), ("Q", [(-0.6, 0.25), (-0.3, 0.3)]), ("Q", [(0, 0.38), (0.3, 0.28)]),
            ("Q", [(0.6, 0.22), (0.55, 0)]), ("Z", [])], C("sky"))
    c.path([("M", [(-0.42, 0.22)]), ("Q", [(-0.4, 0.5), (-0.1, 0.48)]), ("Q", [(0.2, 0.5), (0.3, 0.3)]),
            ("Q", [(0, 0.22), (-0.42, 0.22)]), ("Z", [])], C("berry"))
    c.path([("M", [(-0.2, 0.44)]), ("Q", [(-0.1, 0.66), (0.14, 0.6)]), ("Q", [(0.24, 0.5), (0.16, 0.42)]),
            ("Z", [])], C("sun"))
    c.rrect(0.22, 0.12, 0.5, 0.22, 0.05, C("mint"))
    for x in (-0.3, 0.1):
        c.line([(x, 0.08), (x + 0.12, 0.14)], C("blue.dark"), 0.03)
    return {"top": (0, 0.64 + H, 0.3)}


@prop("piggybank", "home", "a pink piggy bank with a coin slot")
def _piggybank(c):
    col, dark = C("pink"), C("rose")
    for x in (-0.2, 0.16):
        c.rrect(x - 0.06, 0, x + 0.06, 0.15, 0.03, dark)
    c.poly([(0.06, 0.5), (0.14, 0.64), (0.22, 0.46)], col)
    c.ellipse(0, 0.3, 0.38, 0.24, col)
    c.rrect(-0.08, 0.5, 0.08, 0.54, 0.02, C("ink"), False)
    c.ellipse(0.38, 0.3, 0.07, 0.09, col)
    for y in (0.27, 0.33):
        c.circle(0.39, y, 0.015, C("rose"), False)
    c.circle(0.22, 0.38, 0.03, C("ink"), False)
    c.curve([("M", [(-0.37, 0.33)]), ("Q", [(-0.48, 0.42), (-0.45, 0.3)])], C("ink"), 0.03)
    return {"top": (0, 0.54 + H), "slot": (0, 0.52)}


@prop("mirror", "home", "an oval wall mirror; hang it by its centre, its glass shows what a level puts there")
def _mirror(c):
    c.ellipse(0, 0.7, 0.48, 0.7, C("honey"))
    c.ellipse(0, 0.7, 0.38, 0.6, C("sky.light"))
    for dx, dy in ((-0.16, 0.95), (-0.06, 1.02)):
        c.line([(dx - 0.06, dy - 0.12), (dx + 0.06, dy + 0.04)], C("white"), 0.04)
    return {"center": (0, 0.7), "glass": (0, 0.7, 0.3)}


@prop("biscuittin", "home", "a round blue biscuit tin, closed; its lid lifts off")
def _biscuittin(c):
    c.rrect(-0.36, 0, 0.36, 0.34, 0.05, C("blue"))
    c.rrect(-0.36, 0.06, 0.36, 0.12, 0.02, C("sun"), False)
    for x in (-0.2, 0.0, 0.2):
        c.circle(x, 0.22, 0.05, C("paper"), False)
    c.rrect(-0.4, 0.32, 0.4, 0.42, 0.04, C("blue.dark"))
    return {"top": (0, 0.42 + H, 0.25), "lid": (0, 0.37)}


@prop("sewingbasket", "home", "a wicker sewing basket with yarn and needles")
def _sewingbasket(c):
    c.circle(-0.12, 0.4, 0.14, C("berry"))
    c.curve([("M", [(-0.2, 0.44)]), ("Q", [(-0.12, 0.5), (-0.03, 0.42)])], C("berry.dark"), 0.03)
    c.circle(0.14, 0.38, 0.12, C("teal"))
    c.line([(0.02, 0.62), (0.1, 0.4)], C("steel"), 0.03)
    c.line([(-0.1, 0.6), (-0.02, 0.38)], C("steel"), 0.03)
    c.path([("M", [(-0.42, 0.34)]), ("L", [(0.42, 0.34)]), ("L", [(0.34, 0)]), ("L", [(-0.34, 0)]), ("Z", [])],
           C("honey"))
    for y in (0.1, 0.22):
        c.line([(-0.36 - (y - 0.34) * 0.2, y), (0.36 + (y - 0.34) * 0.2, y)], C("wood.light"), 0.03)
    return {"top": (0, 0.5 + H, 0.25), "inside": (0, 0.34)}


@prop("fruitbowl", "food", "a bowl of fruit: apples, a banana and grapes")
def _fruitbowl(c):
    c.circle(-0.22, 0.42, 0.16, C("berry"))
    c.circle(0.22, 0.42, 0.15, C("leaf"))
    c.circle(0.0, 0.5, 0.14, C("plum"))
    c.path([("M", [(-0.34, 0.5)]), ("Q", [(0, 0.78), (0.36, 0.56)]), ("L", [(0.32, 0.46)]), ("Q", [(0, 0.62), (-0.3, 0.42)]),
            ("Z", [])], C("sun"))
    c.path([("M", [(-0.45, 0.3)]), ("L", [(0.45, 0.3)]), ("Q", [(0.4, 0.06), (0.12, 0.04)]), ("L", [(-0.12, 0.04)]),
            ("Q", [(-0.4, 0.06), (-0.45, 0.3)]), ("Z", [])], C("teal"))
    c.rrect(-0.14, 0, 0.14, 0.06, 0.02, C("teal.dark"))
    return {"top": (0, 0.7 + H, 0.2), "fruit": (0, 0.5)}


@prop("sponge", "home", "a yellow kitchen sponge with a green scourer")
def _sponge(c):
    c.rrect(-0.22, 0, 0.22, 0.14, 0.03, C("sun"))
    c.rrect(-0.22, 0.12, 0.22, 0.2, 0.03, C("leaf"))
    for x, y in ((-0.12, 0.06), (0.02, 0.08), (0.13, 0.05)):
        c.circle(x, y, 0.02, C("sun.dark"), False)
    return {"top": (0, 0.2 + H), "grip": (0, 0.1)}


@prop("paintroller", "home", "a paint roller held by its handle, wet with paint")
def _paintroller(c):
    c.rrect(-0.04, 0, 0.04, 0.4, 0.03, C("wood"))
    c.line([(0, 0.38), (0, 0.5), (0.22, 0.5), (0.22, 0.58)], C("steel"), 0.04)
    c.rrect(-0.1, 0.58, 0.5, 0.76, 0.08, C("sky"))
    c.rrect(-0.1, 0.58, 0.5, 0.64, 0.03, C("water"), False)
    return {"grip": (0, 0.15), "roller": (0.2, 0.58), "top": (0.2, 0.76 + H)}


@prop("falseteeth", "home", "a set of false teeth")
def _falseteeth(c):
    # One white band per jaw with the gaps drawn in: separate small teeth would be all outline.
    for y0, y1 in ((0.0, 0.2), (0.18, 0.38)):
        c.rrect(-0.34, y0, 0.34, y1, 0.1, C("pink"))
    for y0, y1 in ((0.12, 0.2), (0.18, 0.27)):
        c.rrect(-0.27, y0, 0.27, y1, 0.03, C("white"))
        for i in range(1, 5):
            x = -0.27 + i * 0.108
            c.line([(x, y0 + 0.01), (x, y1 - 0.01)], C("stone"), 0.025)
    return {"top": (0, 0.38 + H), "grip": (0, 0.19)}


@prop("coatstand", "furniture", "a wooden coat stand 1.9 high with hooks")
def _coatstand(c):
    for s in (-1, 1):
        c.line([(0, 0.2), (s * 0.32, 0.0)], C("wood.dark"), 0.07)
    c.rrect(-0.07, 0.02, 0.07, 1.85, 0.04, C("wood"))
    for s in (-1, 1):
        c.curve([("M", [(0, 1.7)]), ("Q", [(s * 0.25, 1.72), (s * 0.28, 1.58)])], C("wood.dark"), 0.05)
        c.curve([("M", [(0, 1.45)]), ("Q", [(s * 0.2, 1.47), (s * 0.22, 1.36)])], C("wood.dark"), 0.05)
    c.circle(0, 1.9, 0.07, C("wood.dark"))
    return {"top": (0, 1.97 + H), "hook.left": (-0.28, 1.58), "hook.right": (0.28, 1.58)}


@prop("cot", "furniture", "a baby's cot with bars; a toddler or a teddy lies inside")
def _cot(c):
    wood = C("paper")
    for x in (-0.85, 0.85):
        c.rrect(x - 0.06, 0, x + 0.06, 1.15, 0.03, wood)
    c.rrect(-0.8, 0.3, 0.8, 0.42, 0.03, C("sky.light"))
    for i in range(6):
        x = -0.6 + i * 0.24
        c.rrect(x - 0.05, 0.42, x + 0.05, 0.98, 0.03, wood)
    c.rrect(-0.9, 0.95, 0.9, 1.04, 0.03, wood)
    c.rrect(-0.9, 0.24, 0.9, 0.32, 0.03, wood)
    return {"top": (0, 1.04 + H, 0.7), "mattress": (0, 0.42 + H, 0.6)}


@prop("dogbed", "home", "a round dog bed with a cushion; a dog sleeps on its top")
def _dogbed(c):
    c.ellipse(0, 0.2, 0.7, 0.2, C("berry"))
    c.ellipse(0, 0.26, 0.52, 0.1, C("cream"))
    c.path([("M", [(-0.7, 0.2)]), ("Q", [(-0.7, 0.0), (0, 0.0)]), ("Q", [(0.7, 0.0), (0.7, 0.2)]),
            ("Q", [(0, 0.1), (-0.7, 0.2)]), ("Z", [])], C("berry.dark"))
    return {"top": (0, 0.28, 0.4)}


@prop("wateringcan", "home", "a green watering can, held by its handle")
def _wateringcan(c):
    col = C("leaf")
    c.path([("M", [(0.25, 0.2)]), ("L", [(0.62, 0.5)]), ("L", [(0.66, 0.45)]), ("L", [(0.3, 0.1)]), ("Z", [])], col)
    c.poly([(0.6, 0.52), (0.72, 0.56), (0.74, 0.4), (0.66, 0.42)], C("leaf.dark"))
    c.rrect(-0.3, 0, 0.3, 0.48, 0.06, col)
    c.curve([("M", [(-0.22, 0.46)]), ("Q", [(-0.05, 0.78), (0.18, 0.46)])], C("ink"), 0.07 + 0.132)
    c.curve([("M", [(-0.22, 0.46)]), ("Q", [(-0.05, 0.78), (0.18, 0.46)])], col, 0.07)
    c.rrect(-0.3, 0.16, 0.3, 0.22, 0.02, C("leaf.dark"), False)
    return {"grip": (-0.03, 0.62), "spout": (0.72, 0.48), "top": (0, 0.7 + H)}


@prop("tincan", "home", "an empty tin can; stack them by their top")
def _tincan(c):
    c.rrect(-0.16, 0, 0.16, 0.4, 0.03, C("steel"))
    c.rrect(-0.16, 0.1, 0.16, 0.3, 0.02, C("berry"), False)
    c.ellipse(0, 0.2, 0.07, 0.05, C("paper"), False)
    for y in (0.05, 0.35):
        c.line([(-0.14, y), (0.14, y)], C("stone"), 0.025)
    return {"top": (0, 0.4 + H, 0.1)}


@prop("wallet", "home", "a brown leather wallet lying flat, its clasp shut")
def _wallet(c):
    c.rrect(-0.26, 0, 0.26, 0.3, 0.05, C("wood.dark"))
    c.rrect(-0.26, 0.12, 0.26, 0.3, 0.05, C("wood"), False)
    c.circle(0.16, 0.14, 0.045, C("sun"), False)
    return {"top": (0, 0.3 + H, 0.15)}
