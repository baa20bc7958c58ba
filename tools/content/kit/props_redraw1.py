"""Pieces the early main levels ask for that the rest of the kit lacks: the big rain cloud
that hides the sun, the sun with a face, and the close-ups and cut-aways of the levels that
need something big enough to rub or search on a phone.
"""

from __future__ import annotations

import math

from kit.backgrounds import meadow_land, GROUND, Y0, _cloud, _fill, _sky, background
from kit.draw import translate
from kit.palette import C
from kit.props import H, prop


def _puff(c, w, h, fill, shade):
    """A puffy cloud w wide and h high standing on y 0, its flat underside shaded."""
    a, b = w / 2, h
    c.path([("M", [(-a * 0.8, 0)]), ("Q", [(-a * 1.05, 0), (-a, b * 0.28)]),
            ("Q", [(-a * 0.98, b * 0.56), (-a * 0.62, b * 0.52)]),
            ("Q", [(-a * 0.52, b * 0.98), (-a * 0.08, b * 0.86)]),
            ("Q", [(a * 0.22, b * 1.08), (a * 0.5, b * 0.66)]),
            ("Q", [(a * 1.0, b * 0.7), (a, b * 0.3)]),
            ("Q", [(a * 1.02, 0), (a * 0.78, 0)]), ("Z", [])], fill)
    for x, y, r in ((-a * 0.45, b * 0.45, b * 0.16), (a * 0.2, b * 0.62, b * 0.2), (a * 0.62, b * 0.35, b * 0.13)):
        c.circle(x, y, r, shade, False, opacity=0.35)


@prop("stormcloud", "sky", "a big grey storm cloud, wide enough to hide the sun; hang it by its centre")
def _stormcloud(c):
    _puff(c, 5.6, 2.9, C("stone"), C("steel"))
    return {"center": (0, 1.4), "top": (0, 2.9 + H, 1.6)}


def _sun_with(c, face):
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(math.sin(a) * 1.12, 1.4 + math.cos(a) * 1.12), (math.sin(a) * 1.38, 1.4 + math.cos(a) * 1.38)],
               C("sun"), 0.14)
    c.circle(0, 1.4, 0.92, C("sun"))
    # The kit's faces cry with an outlined tear, finer than a prop's one outline: the sun's
    # face is drawn here in lines and dots only.
    ink, lw = C("ink"), 0.066
    for sx in (-1, 1):
        c.ellipse(sx * 0.44, 1.13, 0.14, 0.08, C("pink"), False, opacity=0.8)
        if face == "happy":
            c.curve([("M", [(sx * 0.31 - 0.12, 1.44)]), ("Q", [(sx * 0.31, 1.62), (sx * 0.31 + 0.12, 1.44)])], ink, lw)
        else:
            c.circle(sx * 0.31, 1.47, 0.09, ink, False)
            c.line([(sx * 0.18, 1.68), (sx * 0.44, 1.6)], ink, lw)
    if face == "happy":
        c.path([("M", [(-0.28, 1.1)]), ("Q", [(0, 0.78), (0.28, 1.1)]), ("Z", [])], C("berry.dark"), False)
        c.curve([("M", [(-0.28, 1.1)]), ("Q", [(0, 0.78), (0.28, 1.1)]), ("Z", [])], ink, lw)
    else:
        c.curve([("M", [(-0.22, 0.96)]), ("Q", [(0, 1.12), (0.22, 0.96)])], ink, lw)
    return {"center": (0, 1.4)}


@prop("sunsad", "sky", "a big sun with a sad face, hidden by weather; hang it by its centre")
def _sunsad(c):
    return _sun_with(c, "sad")


@prop("sunhappy", "sky", "the big sun smiling; hang it by its centre")
def _sunhappy(c):
    return _sun_with(c, "happy")


@background("overcast", "sky over grass on a grey day: no sun in the sky, so a level's own sun can be the one that hides")
def _overcast(c):
    _sky(c, "sky.grey", "sky", "sky.light")
    _cloud(c, -4.2, 8.6, 0.8)
    _cloud(c, 4.4, 3.2, 0.6)
    return meadow_land(c)


@prop("kennel", "home", "a dog's kennel with a round door; a dog sits at its door")
def _kennel(c):
    c.rrect(-0.95, 0, 0.95, 1.2, 0.06, C("wood"))
    for y in (0.3, 0.6, 0.9):
        c.line([(-0.9, y), (0.9, y)], C("bark"), 0.03)
    c.path([("M", [(-0.5, 0)]), ("L", [(-0.5, 0.6)]), ("Q", [(-0.5, 0.95), (0, 0.95)]), ("Q", [(0.5, 0.95), (0.5, 0.6)]),
            ("L", [(0.5, 0)]), ("Z", [])], C("ink.soft"))
    c.poly([(-1.15, 1.1), (0, 1.85), (1.15, 1.1)], C("berry"))
    c.line([(-0.9, 1.25), (0, 1.72), (0.9, 1.25)], C("berry.dark"), 0.05)
    c.rrect(-0.32, 1.22, 0.32, 1.42, 0.05, C("paper"))
    return {"door": (0, H, 0.4), "top": (0, 1.85 + H)}


@prop("xmastree", "home", "a Christmas tree in a pot, for a room")
def _xmastree(c):
    c.rrect(-0.32, 0, 0.32, 0.45, 0.06, C("berry"))
    c.rrect(-0.08, 0.4, 0.08, 0.65, 0.02, C("bark"))
    for y0, w, h in ((0.55, 1.05, 0.95), (1.15, 0.85, 0.85), (1.7, 0.6, 0.75)):
        c.poly([(-w, y0), (0, y0 + h), (w, y0)], C("forest"))
    for x, y, col in ((-0.5, 0.75, "sun"), (0.45, 0.85, "berry"), (0.05, 1.05, "sky"), (-0.35, 1.35, "berry"),
                      (0.35, 1.5, "sun"), (-0.1, 1.9, "sky"), (0.2, 2.1, "berry")):
        c.circle(x, y, 0.07, C(col))
    pts = []
    for k in range(10):
        a = math.radians(k * 36)
        r = 0.22 if k % 2 == 0 else 0.1
        pts.append((math.sin(a) * r, 2.55 + math.cos(a) * r))
    c.poly(pts, C("sun"))
    return {"top": (0, 2.8 + H)}


def _giftbox(c, paper, ribbon, lid=True):
    """A present big enough to hide a teddy: 1.8 wide, 1.3 high under its lid."""
    c.rrect(-0.85, 0, 0.85, 1.2, 0.05, C(paper))
    c.rrect(-0.14, 0, 0.14, 1.2, 0.02, C(ribbon))
    if lid:
        c.rrect(-0.95, 1.12, 0.95, 1.45, 0.05, C(paper))
        c.rrect(-0.14, 1.12, 0.14, 1.45, 0.02, C(ribbon))
        for s in (-1, 1):
            c.path([("M", [(0, 1.45)]), ("Q", [(s * 0.35, 1.9), (s * 0.48, 1.62)]), ("Q", [(s * 0.4, 1.45), (0, 1.45)]),
                    ("Z", [])], C(ribbon))
        c.circle(0, 1.5, 0.09, C(ribbon))
        return {"center": (0, 0.62), "top": (0, 1.45 + H, 0.8)}
    c.rrect(-0.85, 0.95, 0.85, 1.2, 0.03, C("ink.soft"), False)
    with c.at(translate(1.15, 0.55)):
        c.rrect(-0.22, -0.55, 0.12, 0.45, 0.05, C(paper))
    return {"center": (0, 0.62), "top": (0, 1.2 + H, 0.7), "inside": (0, 0.95, 0.6)}


@prop("giftred", "toy", "a big present in red paper, big enough to hide a teddy")
def _giftred(c):
    return _giftbox(c, "berry", "sun")


@prop("giftblue", "toy", "a big present in blue paper")
def _giftblue(c):
    return _giftbox(c, "blue", "paper")


@prop("giftgreen", "toy", "a big present in green paper")
def _giftgreen(c):
    return _giftbox(c, "leaf.dark", "berry")


@prop("giftgreenopen", "toy", "the big green present opened, its lid leant on its side")
def _giftgreenopen(c):
    return _giftbox(c, "leaf.dark", "berry", lid=False)


# ---------------------------------------------------------------- grandpa close up, for the shave
# The kit's elder seen close up, big enough that a finger can shave his mustache on a
# phone: his cardigan with the paper trim and buttons, his bald head with frost tufts, his
# glasses. Body, head, face and mustache are separate pictures: the head is what must stay, the
# mustache what goes, and the face changes at the win.
HEAD_R = 1.85


@prop("grandpabody", "people", "grandpa close up, from his shoes to his neck; his head goes on `neck`")
def _grandpabody(c):
    # Shoes and trousers first, the cardigan over their top.
    for s in (-1, 1):
        c.rrect(s * 0.62 - 0.42, 0.3, s * 0.62 + 0.42, 2.3, 0.16, C("wood.dark"))
        c.path([("M", [(s * 0.2, 0)]), ("L", [(s * 1.25, 0)]), ("Q", [(s * 1.3, 0.45), (s * 0.95, 0.5)]),
                ("L", [(s * 0.2, 0.5)]), ("Z", [])], C("cocoa"))
    c.rrect(-0.45, 4.0, 0.45, 4.75, 0.2, C("skin"))
    c.path([("M", [(-1.45, 1.9)]), ("L", [(-1.5, 3.9)]), ("Q", [(-1.45, 4.45), (-0.8, 4.5)]), ("L", [(0.8, 4.5)]),
            ("Q", [(1.45, 4.45), (1.5, 3.9)]), ("L", [(1.45, 1.9)]), ("Z", [])], C("olive"))
    # The shirt's V and collar under the cardigan, its paper trim and buttons.
    c.poly([(-0.7, 4.47), (0, 3.2), (0.7, 4.47)], C("paper"))
    for s in (-1, 1):
        c.poly([(0, 4.2), (s * 0.72, 4.55), (s * 0.55, 4.0)], C("paper"))
    c.rrect(-0.1, 1.9, 0.1, 3.25, 0.05, C("paper"))
    for i in range(3):
        c.circle(0, 2.95 - i * 0.4, 0.07, C("ink"), False)
    # The arms hang at his sides, hands at his hips.
    for s in (-1, 1):
        c.tube([(s * 1.5, 4.05), (s * 1.85, 3.0), (s * 1.9, 2.3)], C("olive"), 0.5)
        c.circle(s * 1.9, 2.0, 0.3, C("skin"))
    return {"neck": (0, 4.45), "hand.left": (-1.9, 2.0), "hand.right": (1.9, 2.0), "top": (0, 4.75 + H, 1.0)}


@prop("grandpahead", "people", "grandpa's bald head close up, without a face; its base is the chin")
def _grandpahead(c):
    r, cy = HEAD_R, HEAD_R
    for s in (-1, 1):
        c.ellipse(s * r * 0.98, cy - 0.05, 0.34, 0.46, C("skin"))
        c.ellipse(s * r * 0.98, cy - 0.05, 0.16, 0.24, C("coral.light"), False)
    c.ellipse(0, cy, r, r * 1.02, C("skin"))
    for s in (-1, 1):
        c.path([("M", [(s * r * 0.97, cy + 0.15)]), ("Q", [(s * r * 1.12, cy + 0.75), (s * r * 0.8, cy + 1.15)]),
                ("Q", [(s * r * 0.7, cy + 0.6), (s * r * 0.86, cy + 0.1)]), ("Z", [])], C("frost"))
    c.ellipse(-0.6, cy + 1.3, 0.42, 0.2, C("paper"), False, opacity=0.6)
    return {"center": (0, cy), "eyes": (0, cy + 0.15), "mouth": (0, cy - 0.85), "top": (0, 2 * r + H)}


def _grandpa_face(c, happy):
    """The features over the close-up head, about its centre: glasses, brows, nose, mouth."""
    ink, lw = C("ink"), 0.066
    ey = 0.15
    for s in (-1, 1):
        c.ellipse(s * 1.05, -0.35, 0.3, 0.17, C("pink"), False, opacity=0.8)
        if happy:
            c.curve([("M", [(s * 0.62 - 0.2, ey - 0.04)]), ("Q", [(s * 0.62, ey + 0.26), (s * 0.62 + 0.2, ey - 0.04)])],
                    ink, lw)
        else:
            c.circle(s * 0.62, ey, 0.13, ink, False)
            c.circle(s * 0.62 + 0.04, ey + 0.05, 0.045, C("paper"), False)
        c.line([(s * 0.35, ey + 0.62), (s * 0.9, ey + (0.7 if happy else 0.58))], C("steel"), 0.1)
        c.circle(s * 0.62, ey, 0.4, None, True)
    c.curve([("M", [(-0.24, ey + 0.1)]), ("Q", [(0, ey + 0.24), (0.24, ey + 0.1)])], ink, 0.066)
    c.ellipse(0, -0.38, 0.24, 0.22, C("coral.light"))
    if happy:
        c.path([("M", [(-0.6, -0.82)]), ("Q", [(0, -1.5), (0.6, -0.82)]), ("Z", [])], C("berry.dark"))
        c.path([("M", [(-0.3, -1.12)]), ("Q", [(0, -1.38), (0.3, -1.12)]), ("Q", [(0, -1.05), (-0.3, -1.12)]), ("Z", [])],
               C("pink"), False)
    else:
        c.curve([("M", [(-0.32, -0.95)]), ("Q", [(0, -1.03), (0.32, -0.95)])], ink, lw)
    return {"center": (0, 0)}


@prop("grandpaface", "people", "grandpa's face close up, waiting for his shave; put it at the head's centre")
def _grandpaface(c):
    return _grandpa_face(c, False)


@prop("grandpafacehappy", "people", "grandpa's face close up, laughing")
def _grandpafacehappy(c):
    return _grandpa_face(c, True)


@prop("bigmustache", "people", "grandpa's bushy white mustache close up; put it under the nose")
def _bigmustache(c):
    for s in (-1, 1):
        c.path([("M", [(0, 0.52)]), ("Q", [(s * 0.7, 0.78), (s * 1.15, 0.42)]), ("Q", [(s * 1.42, 0.2), (s * 1.3, -0.02)]),
                ("Q", [(s * 1.12, 0.16), (s * 0.82, 0.1)]), ("Q", [(s * 0.35, 0.02), (0, 0.22)]), ("Z", [])], C("frost"))
        for k in range(3):
            x = s * (0.3 + k * 0.3)
            c.line([(x, 0.5 - k * 0.03), (x + s * 0.12, 0.25 - k * 0.03)], C("stone"), 0.05)
    return {"center": (0, 0.3)}


@prop("bigbox", "home", "a big closed cardboard box, big enough for a cat to hide in")
def _bigbox(c):
    c.rrect(-0.85, 0, 0.85, 1.2, 0.04, C("sand"))
    c.rrect(-0.92, 1.08, 0.92, 1.32, 0.03, C("honey"))
    c.rrect(-0.14, 0.75, 0.14, 1.32, 0.02, C("wood.light"), False)
    c.line([(-0.6, 0.3), (-0.25, 0.3)], C("wood.light"), 0.05)
    return {"top": (0, 1.32 + H, 0.6), "inside": (0, 0.6)}


@prop("bookstack", "home", "a heavy pile of books lying flat")
def _bookstack(c):
    y = 0.0
    for w, h, col, dx in ((0.62, 0.16, "berry", 0.0), (0.56, 0.14, "teal", 0.05), (0.66, 0.17, "plum", -0.04),
                          (0.5, 0.13, "sun.dark", 0.03)):
        c.rrect(dx - w, y, dx + w, y + h, 0.03, C(col))
        c.rrect(dx + w - 0.12, y + 0.03, dx + w - 0.03, y + h - 0.03, 0.01, C("paper"), False)
        y += h
    return {"top": (0, y + H, 0.4)}


@prop("longcurtain", "furniture", "a long closed curtain on a rod, down to a hand above the floor: what hides behind it shows its feet")
def _longcurtain(c):
    top, hem = 3.45, 0.38
    c.rrect(-1.15, top - 0.06, 1.15, top + 0.06, 0.05, C("wood.dark"))
    for s in (-1, 1):
        c.circle(s * 1.18, top, 0.1, C("wood.dark"))
    c.path([("M", [(-0.98, top)]), ("L", [(0.98, top)]), ("Q", [(1.02, 1.8), (1.05, hem)]),
            ("Q", [(0.55, hem - 0.08), (0, hem)]), ("Q", [(-0.55, hem - 0.08), (-1.05, hem)]),
            ("Q", [(-1.02, 1.8), (-0.98, top)]), ("Z", [])], C("plum"))
    for x in (-0.55, -0.1, 0.35, 0.75):
        c.curve([("M", [(x, top - 0.05)]), ("Q", [(x + 0.08, 1.8), (x + 0.02, hem + 0.04)])], C("plum.dark"), 0.05)
    for k in range(5):
        c.circle(-0.9 + k * 0.45, top - 0.02, 0.05, C("sun.light"), False)
    return {"rod": (0, top), "hem": (0, hem), "center": (0, 1.8), "top": (0, top + 0.1 + H)}


# ---------------------------------------------------------------- laundry day
def _bigsock(c, colour, stripe):
    k = 1.7
    c.path([("M", [(-0.1 * k, 0.45 * k)]), ("L", [(0.08 * k, 0.45 * k)]), ("L", [(0.08 * k, 0.15 * k)]),
            ("Q", [(0.3 * k, 0.12 * k), (0.3 * k, 0.05 * k)]), ("Q", [(0.3 * k, 0), (0.2 * k, 0)]), ("L", [(-0.05 * k, 0)]),
            ("Q", [(-0.1 * k, 0), (-0.1 * k, 0.08 * k)]), ("Z", [])], C(colour))
    for y in (0.3, 0.38):
        c.line([(-0.08 * k, y * k), (0.06 * k, y * k)], C(stripe), 0.06)
    c.rrect(-0.1 * k, 0.42 * k, 0.08 * k, 0.47 * k, 0.02, C(stripe))
    return {"grip": (0, 0.4), "center": (0.04, 0.38)}


@prop("sockred", "home", "a big red sock with paper stripes, one of a pair")
def _sockred(c):
    return _bigsock(c, "berry", "paper")


@prop("sockteal", "home", "a big teal sock with sun stripes")
def _sockteal(c):
    return _bigsock(c, "teal", "sun.light")


@prop("socksun", "home", "a big yellow sock with berry stripes")
def _socksun(c):
    return _bigsock(c, "sun", "berry")


def _washpile(c, lower, middle, upper):
    """A heap of washing about 1.8 wide and 1.1 high: enough to hide a sock or a glove."""
    c.path([("M", [(-0.9, 0)]), ("Q", [(-1.0, 0.45), (-0.5, 0.5)]), ("Q", [(0, 0.62), (0.5, 0.48)]),
            ("Q", [(1.0, 0.42), (0.9, 0)]), ("Z", [])], C(lower))
    c.path([("M", [(-0.75, 0.4)]), ("Q", [(-0.75, 0.85), (-0.2, 0.82)]), ("Q", [(0.35, 0.88), (0.55, 0.5)]),
            ("Q", [(0, 0.36), (-0.75, 0.4)]), ("Z", [])], C(middle))
    c.path([("M", [(-0.35, 0.72)]), ("Q", [(-0.2, 1.1), (0.25, 1.0)]), ("Q", [(0.45, 0.85), (0.3, 0.7)]),
            ("Q", [(0, 0.62), (-0.35, 0.72)]), ("Z", [])], C(upper))
    c.curve([("M", [(-0.6, 0.2)]), ("Q", [(0, 0.3), (0.6, 0.18)])], C("ink.soft"), 0.04)
    return {"center": (0, 0.42), "top": (0, 1.05 + H, 0.3)}


@prop("washpile", "home", "a heap of washing: jeans, a shirt, a towel")
def _washpile1(c):
    return _washpile(c, "blue", "mint", "lavender")


@prop("washpile2", "home", "another heap of washing: a towel, a shirt, a vest")
def _washpile2(c):
    return _washpile(c, "lavender", "sky", "paper")


@prop("washpile3", "home", "a third heap of washing: a sheet, a shirt, a scarf")
def _washpile3(c):
    return _washpile(c, "mint", "peach", "sky.light")


@prop("glove", "home", "a woolly glove: not a sock")
def _glove(c):
    c.rrect(-0.22, 0, 0.22, 0.22, 0.05, C("plum.dark"))
    c.path([("M", [(-0.25, 0.2)]), ("L", [(-0.28, 0.55)]), ("Q", [(-0.2, 0.66), (-0.14, 0.55)]), ("L", [(-0.1, 0.66)]),
            ("Q", [(-0.02, 0.76), (0.05, 0.66)]), ("L", [(0.1, 0.62)]), ("Q", [(0.18, 0.7), (0.24, 0.58)]), ("L", [(0.25, 0.2)]),
            ("Z", [])], C("plum"))
    c.path([("M", [(0.25, 0.35)]), ("Q", [(0.45, 0.4), (0.42, 0.5)]), ("Q", [(0.35, 0.55), (0.24, 0.46)]), ("Z", [])], C("plum"))
    return {"center": (0, 0.35)}


@prop("clothesline", "home", "a washing line across a wall with a shirt and a towel pegged on; hang it by its centre")
def _clothesline(c):
    c.curve([("M", [(-2.6, 0.9)]), ("Q", [(0, 0.6), (2.6, 0.9)])], C("ink.soft"), 0.05)
    for s in (-1, 1):
        c.circle(s * 2.6, 0.9, 0.08, C("steel"))
    c.path([("M", [(-1.9, 0.8)]), ("L", [(-1.1, 0.76)]), ("L", [(-0.95, 0.45)]), ("L", [(-1.15, 0.4)]), ("L", [(-1.2, -0.3)]),
            ("L", [(-1.8, -0.3)]), ("L", [(-1.85, 0.4)]), ("L", [(-2.05, 0.45)]), ("Z", [])], C("sky"))
    c.rrect(0.9, -0.2, 1.7, 0.76, 0.04, C("peach"))
    for x in (1.0, 1.6):
        c.line([(x, -0.1), (x, 0.0)], C("paper"), 0.05)
    for x in (-1.8, -1.2, 1.0, 1.6):
        c.rrect(x - 0.04, 0.68, x + 0.04, 0.9, 0.02, C("wood.light"))
    return {"center": (0, 0.3), "line": (0, 0.75, 0.6)}


# ---------------------------------------------------------------- the sea bed
@prop("ring", "home", "a gold ring with a red stone")
def _ring(c):
    c.circle(0, 0.2, 0.19, C("sun"))
    c.circle(0, 0.2, 0.11, C("water.deep"))
    c.path([("M", [(-0.09, 0.38)]), ("L", [(0, 0.5)]), ("L", [(0.09, 0.38)]), ("L", [(0, 0.33)]), ("Z", [])], C("berry"))
    return {"center": (0, 0.25)}


@prop("pebble", "beach", "a small grey pebble")
def _pebble(c):
    c.ellipse(0, 0.13, 0.2, 0.13, C("steel"))
    c.ellipse(-0.06, 0.17, 0.06, 0.03, C("stone"), False)
    return {"center": (0, 0.13)}


@prop("crumb", "food", "a bread crumb a fish nibbled")
def _crumb(c):
    c.path([("M", [(-0.18, 0.02)]), ("L", [(0.16, 0)]), ("L", [(0.2, 0.16)]), ("L", [(0.04, 0.26)]), ("L", [(-0.16, 0.2)]),
            ("Z", [])], C("mustard"))
    c.circle(0, 0.12, 0.03, C("sun.dark"), False)
    return {"center": (0, 0.13)}


def _flatfish(c, awake):
    """A flat fish lying on the sea bed, the colour of the rocks round it: only its eye and the
    fin along its back give it away."""
    c.path([("M", [(-1.75, 0)]), ("Q", [(-1.9, 0.75), (-0.6, 1.15)]), ("Q", [(0.5, 1.4), (1.4, 0.85)]),
            ("Q", [(1.8, 0.5), (1.75, 0)]), ("Z", [])], C("stone"))
    c.path([("M", [(-1.3, 0.78)]), ("Q", [(-0.6, 1.45), (0.6, 1.32)]), ("Q", [(-0.3, 1.12), (-1.3, 0.78)]), ("Z", [])],
           C("stone.light"))
    for x, y, r in ((-0.9, 0.35, 0.14), (-0.2, 0.55, 0.1), (0.4, 0.3, 0.12), (-1.3, 0.25, 0.08)):
        c.circle(x, y, r, C("heather"), False, opacity=0.7)
    if awake:
        c.circle(1.05, 0.62, 0.17, C("paper"))
        c.circle(1.1, 0.62, 0.08, C("ink"), False)
        c.path([("M", [(1.35, 0.12)]), ("Q", [(1.75, 0.25), (1.72, 0.02)]), ("Z", [])], C("berry.dark"))
    else:
        c.circle(1.05, 0.62, 0.13, C("paper"))
        c.circle(1.08, 0.6, 0.06, C("ink"), False)
        c.curve([("M", [(0.9, 0.7)]), ("Q", [(1.05, 0.78), (1.2, 0.7)])], C("ink"), 0.05)
        c.curve([("M", [(1.4, 0.15)]), ("L", [(1.7, 0.12)])], C("ink"), 0.05)
    return {"center": (0, 0.5), "top": (0, 1.4 + H, 1.0)}


@prop("flatfish", "beach", "a big flat fish lying on the sea bed like a rock; a sleepy eye and a fin give it away")
def _flatfishsleepy(c):
    return _flatfish(c, False)


@prop("flatfishyawn", "beach", "the big flat fish awake, its mouth open in a yawn")
def _flatfishyawn(c):
    return _flatfish(c, True)


# ---------------------------------------------------------------- a snowman, built part by part
def _snowball(c, r):
    c.circle(0, r, r, C("white"))
    c.path([("M", [(-r * 0.75, r * 0.35)]), ("Q", [(0, -r * 0.05), (r * 0.75, r * 0.35)]), ("Q", [(0, r * 0.12), (-r * 0.75, r * 0.35)]),
            ("Z", [])], C("mist"), False)


@prop("snowmound", "nature", "a low wide mound of snow to stand a snowman on")
def _snowdrift(c):
    c.path([("M", [(-2.3, 0)]), ("Q", [(-2.0, 1.2), (0, 1.25)]), ("Q", [(2.0, 1.2), (2.3, 0)]), ("Z", [])], C("white"))
    c.curve([("M", [(-1.2, 0.4)]), ("Q", [(0, 0.55), (1.3, 0.35)])], C("frost"), 0.05)
    return {"top": (0, 1.22, 1.2)}


@prop("snowbase", "nature", "the snowman's big bottom ball")
def _snowbase(c):
    _snowball(c, 1.0)
    return {"top": (0, 1.86), "center": (0, 1.0)}


@prop("snowmiddle", "nature", "the snowman's middle ball, with coal buttons")
def _snowmiddle(c):
    _snowball(c, 0.75)
    for y in (0.55, 0.85, 1.15):
        c.circle(0, y, 0.07, C("ink"), False)
    return {"top": (0, 1.38), "center": (0, 0.75), "arms": (0, 1.05)}


@prop("snowhead", "nature", "the snowman's head: coal eyes and a carrot nose")
def _snowhead(c):
    _snowball(c, 0.55)
    for s in (-1, 1):
        c.circle(s * 0.2, 0.68, 0.065, C("ink"), False)
    c.poly([(0, 0.56), (0.42, 0.5), (0, 0.46)], C("peach"))
    for x in (-0.16, -0.06, 0.06, 0.16):
        c.circle(x, 0.3 + abs(x) * 0.4, 0.03, C("ink"), False)
    return {"top": (0, 1.06), "center": (0, 0.55), "mouth": (0, 0.32)}


@prop("snowhat", "nature", "the snowman's top hat")
def _snowhat(c):
    c.rrect(-0.48, 0, 0.48, 0.12, 0.05, C("ink.soft"))
    c.rrect(-0.32, 0.08, 0.32, 0.75, 0.05, C("ink.soft"))
    c.rrect(-0.32, 0.14, 0.32, 0.26, 0.02, C("berry"), False)
    return {"top": (0, 0.75 + H)}


@prop("snowoutline", "nature", "a faint dotted outline of the snowman still to build, bottom ball to hat")
def _snowoutline(c):
    col = C("sky.grey")
    for cy, r in ((1.0, 1.0), (2.61, 0.75), (3.79, 0.55)):
        n = max(12, int(r * 18))
        for k in range(n):
            a0 = 2 * math.pi * k / n
            a1 = a0 + math.pi / n
            c.line([(math.cos(a0) * r, cy + math.sin(a0) * r), (math.cos(a1) * r, cy + math.sin(a1) * r)], col, 0.06)
    for (x0, y0), (x1, y1) in (((-0.48, 4.3), (0.48, 4.3)), ((-0.32, 4.4), (-0.32, 5.0)), ((0.32, 4.4), (0.32, 5.0)),
                               ((-0.32, 5.05), (0.32, 5.05))):
        c.line([(x0, y0), (x1, y1)], col, 0.06)
    return {"center": (0, 2.5)}


@prop("snowarms", "nature", "two stick arms waving, to put at the middle ball's `arms`")
def _snowarms(c):
    for s in (-1, 1):
        c.line([(s * 0.6, 0), (s * 1.3, 0.55)], C("bark"), 0.09)
        c.line([(s * 1.1, 0.38), (s * 1.18, 0.7)], C("bark"), 0.06)
        c.line([(s * 1.3, 0.55), (s * 1.52, 0.6)], C("bark"), 0.06)
    return {"center": (0, 0)}


@prop("snowsmile", "nature", "the snowman's big smile and rosy cheeks, to put at the head's `mouth`")
def _snowsmile(c):
    c.curve([("M", [(-0.22, 0.06)]), ("Q", [(0, -0.14), (0.22, 0.06)])], C("ink"), 0.066)
    for s in (-1, 1):
        c.ellipse(s * 0.32, 0.12, 0.1, 0.06, C("pink"), False, opacity=0.8)
    return {"center": (0, 0)}


# ---------------------------------------------------------------- a letter on a desk
@background("desk", "a wooden desk top seen from above, planks running across: for a close look at paper")
def _desk(c):
    _fill(c, Y0 - 0.2, 13.7, "oak")
    y = Y0
    k = 0
    while y < 13.5:
        h = 1.6 + (k % 3) * 0.35
        c.line([(-6.3, y), (6.3, y)], C("bark"), 0.06)
        for x in ((-3.5, 1.2, 4.4)[k % 3], (-1.0, 3.0, -4.6)[k % 3]):
            c.curve([("M", [(x - 0.9, y + h * 0.5)]), ("Q", [(x, y + h * 0.62), (x + 0.9, y + h * 0.5)])], C("wood.light"), 0.05)
        y += h
        k += 1
    return {"ground": (0, GROUND, 5.5), "top": (0, 0.0, 5.0)}


LETTER_W, LETTER_H = 6.4, 8.2


@prop("letterpage", "home", "a handwritten letter, lines of words round a small heart in the middle")
def _letterpage(c):
    w, h = LETTER_W / 2, LETTER_H
    c.rrect(-w, 0, w, h, 0.08, C("paper"))
    c.path([("M", [(w - 0.7, h)]), ("L", [(w, h - 0.7)]), ("L", [(w - 0.7, h - 0.7)]), ("Z", [])], C("cream"))
    # Rows of words: short rounded strokes of ink, none in the middle where the heart is.
    seed = 5
    for row in range(12):
        y = h - 0.85 - row * 0.6
        if 3.0 < y < 5.3:
            continue
        x = -w + 0.5 + (0.3 if row == 0 else 0.0)
        end = w - 0.5 - (1.6 if row in (0, 11) else 0.0)
        while x < end - 0.3:
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            word = 0.35 + (seed % 7) * 0.12
            word = min(word, end - x)
            c.line([(x, y), (x + word, y)], C("ink.soft"), 0.09)
            x += word + 0.22
    c.path([("M", [(0, 3.75)]), ("C", [(-0.9, 4.3), (-0.55, 5.0), (0, 4.6)]), ("C", [(0.55, 5.0), (0.9, 4.3), (0, 3.75)]),
            ("Z", [])], C("berry"))
    return {"center": (0, 4.2), "heart": (0, 4.3), "top": (0, h + H, 2.5)}


@prop("inkblot", "home", "a big blot of spilt ink")
def _inkblot(c):
    pts = []
    for k in range(16):
        a = 2 * math.pi * k / 16
        r = (1.0 if k % 2 == 0 else 0.78) + (0.18 if k % 5 == 0 else 0.0)
        pts.append((math.cos(a) * r * 1.25, 0.95 + math.sin(a) * r * 0.9))
    cmds = [("M", [((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)])]
    for i in range(1, 17):
        p, q = pts[i % 16], pts[(i + 1) % 16]
        cmds.append(("Q", [p, ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)]))
    cmds.append(("Z", []))
    c.path(cmds, C("navy"))
    for x, y, r in ((1.55, 1.7, 0.14), (-1.5, 0.2, 0.11), (0.4, -0.08, 0.08)):
        c.circle(x, y, r, C("navy"))
    c.ellipse(-0.4, 1.35, 0.3, 0.14, C("blue.dark"), False, opacity=0.6)
    return {"center": (0, 0.95)}


@prop("inkpot", "home", "a little ink bottle knocked on its side, the cause of the blot")
def _inkpot(c):
    c.rrect(-0.5, 0, 0.35, 0.55, 0.12, C("sky.light"))
    c.rrect(-0.35, 0.05, 0.2, 0.3, 0.06, C("navy"), False)
    c.rrect(0.33, 0.12, 0.55, 0.43, 0.05, C("ink.soft"))
    c.ellipse(0.85, 0.12, 0.3, 0.1, C("navy"))
    return {"center": (0, 0.28)}
