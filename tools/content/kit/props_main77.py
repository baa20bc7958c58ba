"""Props for the photo line-up, the ghost in the nursery, the hermit crab's shells and the
hamster's maze.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

import math
import re

from kit.draw import OUTLINE, num, rotate, scale, translate
from kit.faces import draw_face
from kit.palette import C
from kit.props import H, prop


_OUTLINED = re.compile(r'(fill="#[0-9A-Fa-f]{6}"(?: opacity="[0-9.]+")? stroke="#2B2D42" stroke-width=")([0-9.]+)"')


def _one_weight(c, start: int) -> None:
    """Give every outlined shape drawn since item `start` the kit's one outline width: a head
    drawn bigger for a button, or a face (whose features are drawn finer on a sprite of its own)
    drawn into a prop's single picture, would otherwise outline in other weights."""
    width = num(OUTLINE * c.ppu)
    c.items[start:] = [_OUTLINED.sub(lambda m: m.group(1) + width + '"', item) for item in c.items[start:]]


# ---------------------------------------------------------------- the photo line-up
def _portrait_button(c, who: str):
    """A round paper button with one of the cast's heads on it, smiling, for a level's own screen
    button: the head alone, so that the buttons say who without saying how tall."""
    from kit import library  # the cast imports the props, so it is looked up when drawn

    ch = library.character(who)
    c.circle(0.0, 1.0, 0.85, C("paper"))
    start = len(c.items)
    k = 0.5 / ch.head_r
    with c.at(translate(0.0, 0.95), scale(k)):
        ch.parts["head"].draw(c, 0)
        draw_face(c, ch.head_r, "happy", ch.face)
    _one_weight(c, start)
    return {"center": (0.0, 1.0), "top": (0.0, 1.85 + H)}


@prop("portraitbuttontoddler", "toy", "a round button showing the toddler's face")
def _portrait_toddler(c):
    return _portrait_button(c, "toddler")


@prop("portraitbuttonkid", "toy", "a round button showing the kid's face")
def _portrait_kid(c):
    return _portrait_button(c, "kid")


@prop("portraitbuttondog", "toy", "a round button showing the dog's face")
def _portrait_dog(c):
    return _portrait_button(c, "dog")


@prop("portraitbuttonman", "toy", "a round button showing the man's face")
def _portrait_man(c):
    return _portrait_button(c, "man")


# ---------------------------------------------------------------- the ghost in the nursery
# The coat stand (kit/props_house.py) with dad's coat on its hooks and his hat on top, and the
# white sheet thrown over it all that makes a ghost of it in the dark. The sheet covers every
# pixel of the dressed stand, so nothing of the coat shows until it is rubbed away.
def _dressed_stand(c):
    for s in (-1, 1):
        c.line([(0, 0.2), (s * 0.36, 0.0)], C("wood.dark"), 0.08)
    c.rrect(-0.08, 0.02, 0.08, 2.1, 0.04, C("wood"))
    # the coat: shoulders on the hooks, hanging to the knees of a grown-up
    c.path([("M", [(-0.34, 1.86)]), ("Q", [(0, 1.98), (0.34, 1.86)]), ("L", [(0.52, 0.72)]),
            ("Q", [(0, 0.62), (-0.52, 0.72)]), ("Z", [])], C("khaki"))
    c.poly([(-0.12, 1.9), (0, 1.62), (0.12, 1.9)], C("paper"))
    c.line([(0, 1.6), (0, 0.68)], C("ink"), 0.04)
    for y in (1.4, 1.15, 0.9):
        c.circle(0.09, y, 0.05, C("sun"))
    for s in (-1, 1):
        c.path([("M", [(s * 0.34, 1.84)]), ("L", [(s * 0.58, 1.0)]), ("L", [(s * 0.44, 0.96)]),
                ("L", [(s * 0.3, 1.5)]), ("Z", [])], C("khaki"))
    # the scarf round its collar and the hat on the knob
    c.path([("M", [(-0.3, 1.9)]), ("Q", [(0, 1.8), (0.3, 1.9)]), ("L", [(0.26, 2.02)]),
            ("Q", [(0, 1.94), (-0.26, 2.02)]), ("Z", [])], C("berry"))
    c.rrect(0.1, 1.3, 0.26, 1.9, 0.05, C("berry"))
    c.ellipse(0, 2.14, 0.46, 0.08, C("cocoa"))
    c.path([("M", [(-0.28, 2.14)]), ("L", [(-0.24, 2.5)]), ("Q", [(0, 2.58), (0.24, 2.5)]),
            ("L", [(0.28, 2.14)]), ("Z", [])], C("cocoa"))
    c.rrect(-0.26, 2.16, 0.26, 2.26, 0.02, C("ink.soft"))
    return {"top": (0, 2.56 + H), "hat": (0, 2.3), "coat": (0, 1.3)}


@prop("coatstanddressed", "furniture", "the coat stand 2.1 high with dad's khaki coat, a red scarf and his brown hat")
def _coatstanddressed(c):
    return _dressed_stand(c)


@prop("ghostsheet", "furniture",
      "a white sheet thrown over the dressed coat stand: a ghost 2.8 high with two dark eye holes; "
      "it covers the stand whole")
def _ghostsheet(c):
    # the head rounded over the hat, the shoulders over the coat, the hem in tatty waves on the floor
    hem = [(0.92, 0.02), (0.62, 0.16), (0.32, 0.02), (0.0, 0.16), (-0.32, 0.02), (-0.62, 0.16), (-0.92, 0.02)]
    cmds = [("M", [hem[-1]]), ("C", [(-0.86, 0.9), (-0.86, 1.7), (-0.7, 2.0)]),
            ("Q", [(-0.62, 2.78), (0, 2.8)]), ("Q", [(0.62, 2.78), (0.7, 2.0)]),
            ("C", [(0.86, 1.7), (0.86, 0.9), hem[0]])]
    for i in range(1, len(hem)):
        mid = ((hem[i - 1][0] + hem[i][0]) / 2, hem[i - 1][1] + 0.12 if i % 2 else hem[i][1] + 0.12)
        cmds.append(("Q", [mid, hem[i]]))
    cmds.append(("Z", []))
    c.path(cmds, C("white"))
    # folds where the sheet hangs off the hat's brim and the coat's shoulders
    c.curve([("M", [(-0.5, 1.95)]), ("Q", [(-0.55, 1.2), (-0.42, 0.3)])], C("frost"), 0.06)
    c.curve([("M", [(0.5, 1.95)]), ("Q", [(0.58, 1.1), (0.46, 0.3)])], C("frost"), 0.06)
    c.curve([("M", [(0.05, 1.55)]), ("Q", [(0.12, 0.9), (0.02, 0.35)])], C("frost"), 0.05)
    # the eye holes and the mouth the folds make
    for s in (-1, 1):
        c.ellipse(s * 0.22, 2.25, 0.11, 0.16, C("ink"), outline=False)
    c.ellipse(0, 1.85, 0.13, 0.09, C("ink.soft"), outline=False)
    return {"top": (0, 2.8 + H), "eyes": (0, 2.25)}


# ---------------------------------------------------------------- the hermit crab's new home
# A hermit crab of its own, drawn K times the kit crab's size so that a finger can take it, facing
# left; the shells it tries are a spiral cone lying on its side, the opening low at the left.
# Drawn scaled, so each outline is given its width over K to keep the kit's one outline weight.
K = 1.6
OW = OUTLINE / K


def _spiral_shell(c, w: float, h: float, fill: str, stripe: str, ow: float = OUTLINE) -> tuple[float, float]:
    """A spiral shell w wide and h high resting on the origin, its mouth at the lower left; returns
    the middle of the mouth."""
    x0, x1 = -w / 2, w / 2
    c.path([("M", [(x0 + w * 0.1, 0.02)]), ("Q", [(x0 - w * 0.06, h * 0.55), (x0 + w * 0.32, h * 0.92)]),
            ("Q", [(w * 0.12, h * 1.08), (x1 - w * 0.08, h * 0.66)]),
            ("Q", [(x1 + w * 0.04, h * 0.3), (x1 - w * 0.12, 0.02)]), ("Z", [])], C(fill), width=ow)
    # the whorls wind in to the tip at the upper right
    cx, cy = w * 0.16, h * 0.56
    c.curve([("M", [(x0 + w * 0.22, h * 0.1)]), ("Q", [(x0 + w * 0.12, h * 0.78), (cx, h * 0.82)]),
             ("Q", [(cx + w * 0.3, h * 0.7), (cx + w * 0.2, h * 0.36)]),
             ("Q", [(cx + w * 0.08, h * 0.18), (cx - w * 0.08, h * 0.34)]),
             ("Q", [(cx - w * 0.12, h * 0.52), (cx, cy)])], C(stripe), 0.06 * ow / OUTLINE)
    # the mouth, dark inside
    mx, my = x0 + w * 0.2, h * 0.26
    c.ellipse(mx, my, w * 0.14, h * 0.22, C("cocoa"), width=ow)
    return mx, my


def _crab_front(c, x: float, y: float, face: str) -> None:
    """What shows of the hermit crab out of a shell's mouth at (x, y), in crab units (drawn
    scaled by K): eye stalks, claws, legs."""
    for lx in (-0.35, -0.12, 0.12):
        c.line([(x + lx, y - 0.05), (x + lx - 0.2, y - 0.32 - 0.02)], C("berry.dark"), 0.07)
    # the claws: a big one and a small one, each a pincer of two lobes
    for px, py, r in ((x - 0.62, y + 0.18, 0.22), (x - 0.42, y - 0.14, 0.16)):
        c.line([(x - 0.1, y + 0.02), (px + r * 0.6, py)], C("berry.dark"), 0.08)
        c.ellipse(px, py + r * 0.35, r, r * 0.55, C("berry"), width=OW)
        c.ellipse(px + r * 0.1, py - r * 0.38, r * 0.85, r * 0.45, C("berry"), width=OW)
    # eye stalks with round eyes
    for ex, top in ((-0.22, 0.62), (0.02, 0.7)):
        c.line([(x + ex * 0.5, y + 0.1), (x + ex, y + top)], C("berry.dark"), 0.06)
        c.circle(x + ex, y + top + 0.09, 0.12, C("white"), width=OW)
        c.circle(x + ex - 0.02, y + top + 0.11 if face != "worried" else y + top + 0.05, 0.05, C("ink"), outline=False)
    if face == "worried":
        c.curve([("M", [(x - 0.34, y + 0.64)]), ("L", [(x - 0.14, y + 0.58)])], C("ink"), 0.035)
        c.curve([("M", [(x - 0.08, y + 0.74)]), ("L", [(x + 0.12, y + 0.68)])], C("ink"), 0.035)


@prop("hermitcrab", "beach",
      "a hermit crab 2.4 wide squeezed into a shell far too small for it, its red body bulging out, "
      "looking worried; dragged, it looks for a bigger home")
def _hermitcrab(c):
    with c.at(scale(K)):
        # the body that no longer fits, bulging out under and round the little shell
        c.ellipse(0.05, 0.42, 0.55, 0.34, C("berry"), width=OW)
        c.curve([("M", [(-0.1, 0.2)]), ("Q", [(0.2, 0.3), (0.45, 0.22)])], C("berry.dark"), 0.04)
        c.curve([("M", [(0.0, 0.5)]), ("Q", [(0.25, 0.58), (0.5, 0.48)])], C("berry.dark"), 0.04)
        with c.at(translate(0.3, 0.55)):
            _spiral_shell(c, 0.62, 0.5, "pink", "rose", OW)
        _crab_front(c, -0.3, 0.3, "worried")
    return {"top": (0.1 * K, 1.2 * K + H), "shell": (0.3 * K, 0.8 * K)}


BIG = (3.3, 2.5)


@prop("bigshell", "beach", "a big spiral sea shell 3.3 wide lying on its side, its mouth at the lower left")
def _bigshell(c):
    mx, my = _spiral_shell(c, *BIG, "cream", "sun.light")
    return {"top": (0.1, BIG[1] + H), "mouth": (mx, my)}


@prop("snailshell", "beach", "an empty snail shell 1.3 wide, brown with a spiral")
def _snailshell(c):
    _spiral_shell(c, 1.3, 1.0, "wood.light", "cocoa")
    return {"top": (0.05, 1.02 + H)}


@prop("hermithome", "beach",
      "the hermit crab at home in the big spiral shell: claws and eye stalks out of its mouth, happy")
def _hermithome(c):
    mx, my = _spiral_shell(c, *BIG, "cream", "sun.light")
    with c.at(scale(K)):
        _crab_front(c, mx / K + 0.05, my / K - 0.02, "happy")
    return {"top": (0.1, BIG[1] + H), "mouth": (mx, my)}


@prop("tinyswirl", "beach", "the little pink spiral shell the hermit crab has outgrown, 1.0 wide")
def _tinyswirl(c):
    _spiral_shell(c, 0.62 * K, 0.5 * K, "pink", "rose")
    return {"top": (0.05, 0.5 * K + H)}


# ---------------------------------------------------------------- the hamster's maze
# A cardboard maze seen from above, on the desk: a box of MAZE_CELLS x MAZE_CELLS cells, each
# MAZE_CELL wide, its rim one picture with a gap at the top of its last column (the exit), and
# every inner wall a picture of its own between two posts, so that one can be rubbed out.
MAZE_CELL = 2.2
MAZE_CELLS = 4
MAZE_WALL = 0.34
MAZE_POST = 0.46


@prop("mazebox", "toy",
      "a cardboard maze box seen from above, 8.8 units square inside, its rim with one gap at the top "
      "of its right-hand column: the way out")
def _mazebox(c):
    n, s, t = MAZE_CELLS, MAZE_CELL, MAZE_WALL
    w = n * s
    x0, y0 = -w / 2, 0.0
    c.rrect(x0 - t, y0 - t, x0 + w + t, y0 + w + t, 0.12, C("khaki"))
    c.rrect(x0 + t / 2, y0 + t / 2, x0 + w - t / 2, y0 + w - t / 2, 0.05, C("cream"))
    # the gap: the top rim of the last column cut away down to the desk
    gx0, gx1 = x0 + (n - 1) * s + MAZE_POST / 2, x0 + w - MAZE_POST / 2
    c.rrect(gx0, y0 + w - t / 2 - 0.02, gx1, y0 + w + t + 0.06, 0.02, C("cream"), outline=False)
    c.line([(gx0, y0 + w - t / 2), (gx1, y0 + w - t / 2)], C("sun.light"), 0.05)
    # corrugation on the rim's cut ends
    for gx in (gx0, gx1):
        c.line([(gx, y0 + w - t / 2), (gx, y0 + w + t)], C("ink"), OUTLINE)
    return {"top": (0, w + t + H), "exit": ((gx0 + gx1) / 2, y0 + w + t), "cell.0.0": (x0 + s / 2, s / 2)}


@prop("mazewallh", "toy", "one cardboard wall of the maze lying across, 1.75 long, between two posts")
def _mazewallh(c):
    ln = MAZE_CELL - MAZE_POST + 0.01
    c.rrect(-ln / 2, 0, ln / 2, MAZE_WALL, 0.04, C("sand"))
    c.line([(-ln / 2 + 0.15, MAZE_WALL / 2), (ln / 2 - 0.15, MAZE_WALL / 2)], C("wood.light"), 0.04)
    return {"top": (0, MAZE_WALL + H)}


@prop("mazewallv", "toy", "one cardboard wall of the maze running up, 1.75 long, between two posts")
def _mazewallv(c):
    ln = MAZE_CELL - MAZE_POST + 0.01
    c.rrect(-MAZE_WALL / 2, 0, MAZE_WALL / 2, ln, 0.04, C("sand"))
    c.line([(0, 0.15), (0, ln - 0.15)], C("wood.light"), 0.04)
    return {"top": (0, ln + H)}


@prop("mazepost", "toy", "a cardboard post where the maze's walls meet")
def _mazepost(c):
    c.rrect(-MAZE_POST / 2, 0, MAZE_POST / 2, MAZE_POST, 0.06, C("khaki"))
    return {"top": (0, MAZE_POST + H)}


def _hamster(c, cheeks: bool):
    """A golden hamster seen from above-front, sitting up, 1.2 wide."""
    for s in (-1, 1):
        c.ellipse(s * 0.3, 0.12, 0.16, 0.1, C("coral.light"))
    c.ellipse(0, 0.55, 0.55, 0.5, C("sun.light"))
    c.ellipse(0, 0.42, 0.34, 0.3, C("cream"), outline=False)
    for s in (-1, 1):
        c.circle(s * 0.34, 1.22, 0.16, C("sun.light"))
        c.circle(s * 0.34, 1.22, 0.08, C("pink"), outline=False)
    c.ellipse(0, 0.98, 0.46, 0.36, C("sun.light"))
    if cheeks:
        for s in (-1, 1):
            c.circle(s * 0.42, 0.86, 0.26, C("sun.light"))
            c.circle(s * 0.46, 0.86, 0.1, C("pink"), outline=False)
    c.ellipse(0, 0.86, 0.2, 0.15, C("cream"), outline=False)
    for s in (-1, 1):
        if cheeks:
            c.curve([("M", [(s * 0.2, 1.06)]), ("Q", [(s * 0.14, 1.12), (s * 0.08, 1.06)])], C("ink"), 0.05)
        else:
            c.circle(s * 0.16, 1.06, 0.07, C("ink"), outline=False)
            c.circle(s * 0.14, 1.08, 0.025, C("white"), outline=False)
        c.ellipse(s * 0.14, 0.4, 0.1, 0.08, C("coral.light"))
    c.circle(0, 0.9, 0.05, C("rose"), outline=False)
    if cheeks:
        c.curve([("M", [(-0.08, 0.8)]), ("Q", [(0, 0.74), (0.08, 0.8)])], C("ink"), 0.04)
    else:
        c.curve([("M", [(-0.07, 0.78)]), ("Q", [(0, 0.83), (0.07, 0.78)])], C("ink"), 0.04)
    return {"top": (0, 1.38 + H), "center": (0, 0.65)}


@prop("hamster", "creatures", "a golden hamster 1.1 wide sitting up, looking hopeful")
def _hamster_plain(c):
    return _hamster(c, False)


@prop("hamsterfull", "creatures", "the golden hamster with its cheeks stuffed full of seeds, eyes shut with joy")
def _hamster_full(c):
    return _hamster(c, True)


@prop("seedpile", "food", "a little heap of striped sunflower seeds, 1.3 wide")
def _seedpile(c):
    spots = [(-0.45, 0.1, 20), (-0.15, 0.08, -15), (0.18, 0.1, 30), (0.48, 0.08, -25), (-0.3, 0.3, -40),
             (0.02, 0.3, 10), (0.32, 0.3, 45), (-0.12, 0.5, -20), (0.16, 0.52, 25), (0.02, 0.7, 0)]
    from kit.draw import rotate
    for x, y, a in spots:
        with c.at(translate(x, y), rotate(a)):
            c.path([("M", [(0, -0.16)]), ("Q", [(0.13, -0.02), (0, 0.16)]), ("Q", [(-0.13, -0.02), (0, -0.16)]),
                    ("Z", [])], C("grey.dark"))
            c.line([(0, -0.1), (0, 0.1)], C("paper"), 0.03)
    return {"top": (0, 0.88 + H)}


# ---------------------------------------------------------------- the stuck seesaw
# A playground seesaw at a child's scale: a plank SEESAW_LEN long on a stand SEESAW_PIVOT high.
# The plank is drawn twice, tipped down to the left (one rider, nobody on the other end) and
# level (the win rocks it about its middle, which is the picture's centre).
SEESAW_LEN = 6.0
SEESAW_PIVOT = 0.95
SEESAW_TIP = math.degrees(math.asin((SEESAW_PIVOT - 0.12) / (SEESAW_LEN / 2)))


def _plank(c):
    h = SEESAW_LEN / 2
    c.rrect(-h, -0.12, h, 0.12, 0.08, C("berry"))
    for x in (-h + 0.5, h - 0.5):
        c.rrect(x - 0.4, 0.1, x + 0.4, 0.2, 0.04, C("sun"))
    for x in (-h + 1.15, h - 1.15):
        c.line([(x, 0.12), (x, 0.62)], C("ink"), 0.07 + 0.132)
        c.line([(x - 0.18, 0.62), (x + 0.18, 0.62)], C("ink"), 0.07 + 0.132)
        c.line([(x, 0.12), (x, 0.62)], C("steel"), 0.07)
        c.line([(x - 0.18, 0.62), (x + 0.18, 0.62)], C("steel"), 0.07)
    c.circle(0, 0, 0.09, C("steel"))   # the pivot's bolt


@prop("seesawstand", "toy", "the seesaw's stand, its pivot 0.95 above the ground")
def _seesawstand(c):
    c.path([("M", [(-0.55, 0)]), ("L", [(0.55, 0)]), ("L", [(0.14, SEESAW_PIVOT)]), ("L", [(-0.14, SEESAW_PIVOT)]),
            ("Z", [])], C("sun.dark"))
    return {"top": (0, SEESAW_PIVOT + H), "pivot": (0, SEESAW_PIVOT)}


@prop("seesawlevel", "toy", "the seesaw's plank, 6 long, level; its middle (the pivot) at its centre")
def _seesawlevel(c):
    with c.at(translate(0, 0.62)):
        _plank(c)
        # an invisible point on the ground holds the picture's box down there, so that its centre
        # (what the win turns it about) stays on the pivot
        c.circle(0, -0.62, 0.001, None, outline=False)
    h = SEESAW_LEN / 2
    return {"pivot": (0, 0.62), "seat.left": (-h + 0.5, 0.62 + 0.2 + H), "seat.right": (h - 0.5, 0.62 + 0.2 + H),
            "top": (0, 1.24 + H)}


@prop("seesawtilted", "toy", "the seesaw's plank tipped down to the left, its left end on the ground and its right end up high")
def _seesawtilted(c):
    a = SEESAW_TIP
    with c.at(translate(0, 0.62), rotate(a)):
        _plank(c)
    h = SEESAW_LEN / 2
    r = math.radians(a)
    def at(x, y):
        return (x * math.cos(r) - y * math.sin(r), 0.62 + x * math.sin(r) + y * math.cos(r))
    return {"pivot": (0, 0.62), "seat.left": at(-h + 0.5, 0.2 + H), "seat.right": at(h - 0.5, 0.2 + H)}


def _beast_picture(c, name: str, pose: str, face: str):
    """A kit animal drawn whole (body and face) as one picture, for a level that drags it."""
    from kit import library  # the cast imports the props, so it is looked up when drawn
    from kit.rig import draw_posed

    ch = library.character(name)
    p = library.posed(name, pose)
    draw_posed(c, p.parts)
    start = len(c.items)
    with c.at(translate(*p.head), rotate(p.head_angle)):
        draw_face(c, ch.head_r, face, ch.face)
    _one_weight(c, start)
    return {k: v for k, v in p.anchors.items() if k != "base"}


@prop("dogsitting", "creatures", "the kit's dog sitting up, cheeky, drawn as one picture to be dragged")
def _dogsitting(c):
    return _beast_picture(c, "dog", "sit", "cheeky")


# ---------------------------------------------------------------- the melting snowman
@prop("meltpuddle", "nature", "a flat puddle of meltwater 2.2 wide spreading on the snow round a snowman's base")
def _meltpuddle(c):
    c.path([("M", [(-1.1, 0.12)]), ("Q", [(-1.2, 0.3), (-0.7, 0.34)]), ("Q", [(-0.2, 0.42), (0.3, 0.34)]),
            ("Q", [(1.0, 0.36), (1.1, 0.16)]), ("Q", [(1.05, -0.02), (0.4, 0.0)]), ("Q", [(-0.3, -0.06), (-0.8, 0.0)]),
            ("Q", [(-1.08, 0.02), (-1.1, 0.12)]), ("Z", [])], C("sky.light"))
    c.curve([("M", [(-0.6, 0.2)]), ("Q", [(-0.3, 0.26), (0.0, 0.22)])], C("white"), 0.05)
    return {"top": (0, 0.42 + H)}


# ---------------------------------------------------------------- the keys down the drain
# A drain in the pavement seen cut away: the shaft goes down from the ground line, its grate
# across the top (a picture of its own, drawn over what lies in the shaft), and at the bottom
# dad's keys. The kid's toy magnet on a string fishes them up.
DRAIN_W, DRAIN_D = 1.9, 1.7


@prop("drainshaft", "street", "the shaft of a street drain cut away below the pavement, 1.9 wide and 1.7 deep; its base is the bottom")
def _drainshaft(c):
    w, d = DRAIN_W, DRAIN_D
    c.rrect(-w / 2, 0, w / 2, d, 0.04, C("stone"))
    c.rrect(-w / 2 + 0.18, 0.16, w / 2 - 0.18, d + 0.02, 0.02, C("ink.soft"))
    for y in (0.5, 0.95, 1.4):
        for s in (-1, 1):
            c.line([(s * (w / 2 - 0.02), y), (s * (w / 2 - 0.16), y)], C("steel"), 0.04)
    c.ellipse(0, 0.28, 0.55, 0.08, C("sky.grey"), outline=False)   # a puddle at the bottom
    return {"top": (0, d + H), "bottom": (0, 0.2)}


@prop("draingrate", "street", "a street drain's iron grate, 1.9 wide, its slots too narrow for fingers")
def _draingrate(c):
    w = DRAIN_W + 0.2
    c.rrect(-w / 2, 0, w / 2, 0.34, 0.05, C("grey.dark"))
    n = 9
    for i in range(n):
        x = -w / 2 + 0.2 + i * (w - 0.4) / (n - 1)
        c.rrect(x - 0.035, 0.08, x + 0.035, 0.26, 0.01, C("ink"), outline=False)
    return {"top": (0, 0.34 + H), "center": (0, 0.17)}


def _big_magnet(c, x: float, y: float, s: float) -> None:
    """A red horseshoe magnet s across, ends down, its bottom at (x, y)."""
    o, i = s / 2, s / 4.2
    h = s * 1.05
    c.path([("M", [(x - o, y + 0.18 * s)]), ("L", [(x - o, y + h * 0.5)]), ("Q", [(x - o, y + h), (x, y + h)]),
            ("Q", [(x + o, y + h), (x + o, y + h * 0.5)]), ("L", [(x + o, y + 0.18 * s)]), ("L", [(x + i, y + 0.18 * s)]),
            ("L", [(x + i, y + h * 0.5)]), ("Q", [(x + i, y + h * 0.74), (x, y + h * 0.74)]),
            ("Q", [(x - i, y + h * 0.74), (x - i, y + h * 0.5)]), ("L", [(x - i, y + 0.18 * s)]), ("Z", [])], C("berry"))
    for sx in (-1, 1):
        c.rrect(x + sx * (o + i) / 2 - (o - i) / 2, y, x + sx * (o + i) / 2 + (o - i) / 2, y + 0.2 * s, 0.02, C("stone"))


def _key_bunch(c, x: float, y: float, turn: float = 0.0) -> None:
    """Dad's two keys on a ring, the ring at (x, y), hanging down from it."""
    with c.at(translate(x, y), rotate(turn)):
        for a, col in ((-28, "sun"), (24, "stone")):
            with c.at(rotate(a)):
                c.rrect(-0.07, -0.8, 0.07, -0.2, 0.03, C(col))
                c.rrect(0.0, -0.78, 0.24, -0.6, 0.03, C(col))
                c.circle(0, -0.16, 0.2, C(col))
                c.circle(0, -0.16, 0.07, C("ink.soft"), outline=False)
        c.circle(0, 0, 0.12, None)


@prop("keybunch", "home", "dad's two keys on a ring, lying at the bottom of the drain")
def _keybunch(c):
    _key_bunch(c, 0, 0.3, -78)
    return {"top": (0, 0.6 + H)}


@prop("toymagnet", "toy", "the kid's big toy magnet on a string, 0.9 across; the string's end loops up from its top")
def _toymagnet(c):
    _big_magnet(c, 0, 0, 0.9)
    c.curve([("M", [(0, 0.95)]), ("Q", [(0.3, 1.3), (0.05, 1.5)]), ("Q", [(-0.25, 1.65), (0.0, 1.8)])], C("ink"), 0.05)
    return {"top": (0, 1.8 + H), "grip": (0, 1.8), "ends": (0, 0)}


@prop("magnetkeys", "toy", "the toy magnet on its string hanging straight, dad's keys stuck to its ends; the string's top is the grip")
def _magnetkeys(c):
    c.line([(0, 0.95), (0, 1.3)], C("ink"), 0.05)
    _big_magnet(c, 0, 0, 0.9)
    _key_bunch(c, -0.22, 0.06, 8)
    return {"top": (0, 1.3 + H), "grip": (0, 1.3), "ends": (0, 0)}


# ---------------------------------------------------------------- the kittens in the kitchen
def _kitten(c, face: str):
    """An orange kitten like its mother, 0.7 wide, curled up sitting."""
    c.curve([("M", [(0.2, 0.1)]), ("Q", [(0.4, 0.06), (0.34, 0.28)])], C("peach"), 0.1)
    c.ellipse(0, 0.2, 0.3, 0.2, C("peach"))
    for s in (-1, 1):
        c.poly([(s * 0.24, 0.56), (s * 0.3, 0.78), (s * 0.1, 0.66)], C("peach"))
    c.circle(0, 0.5, 0.24, C("peach"))
    c.ellipse(0, 0.44, 0.12, 0.08, C("cream"), outline=False)
    for s in (-1, 1):
        if face == "happy":
            c.curve([("M", [(s * 0.13, 0.54)]), ("Q", [(s * 0.09, 0.59), (s * 0.05, 0.54)])], C("ink"), 0.035)
        else:
            c.circle(s * 0.09, 0.54, 0.04, C("ink"), outline=False)
    c.circle(0, 0.47, 0.025, C("berry"), outline=False)
    return {"top": (0, 0.78 + H)}


@prop("kitten", "creatures", "an orange kitten 0.7 wide, sitting curled, eyes open")
def _kitten_plain(c):
    return _kitten(c, "neutral")


@prop("kittenhappy", "creatures", "the orange kitten, eyes shut with joy")
def _kitten_happy(c):
    return _kitten(c, "happy")


@prop("drawerfront", "furniture", "the front of a kitchen drawer, 1.5 wide, left a crack open")
def _drawerfront(c):
    c.rrect(-0.75, 0, 0.75, 0.85, 0.05, C("wood.light"))
    c.rrect(-0.2, 0.52, 0.2, 0.62, 0.04, C("steel"))
    c.line([(-0.7, 0.9), (0.7, 0.9)], C("ink.soft"), 0.06)   # the crack it was left open by
    return {"top": (0, 0.93 + H), "center": (0, 0.42)}


@prop("ovenglove", "home", "a padded red oven glove hanging by its loop, 0.85 wide and 1.2 long; something inside makes it bulge")
def _ovenglove(c):
    c.circle(0, 1.2, 0.08, None)
    c.path([("M", [(-0.38, 0.0)]), ("L", [(-0.4, 0.7)]), ("Q", [(-0.4, 1.12), (0.0, 1.12)]), ("Q", [(0.36, 1.12), (0.36, 0.75)]),
            ("L", [(0.4, 0.55)]), ("Q", [(0.58, 0.5), (0.48, 0.34)]), ("L", [(0.36, 0.3)]), ("L", [(0.36, 0.0)]), ("Z", [])],
           C("berry"))
    c.rrect(-0.44, -0.12, 0.42, 0.1, 0.05, C("cream"))
    for x in (-0.2, 0.05):
        c.curve([("M", [(x, 0.25)]), ("Q", [(x + 0.06, 0.55), (x, 0.9)])], C("berry.dark"), 0.04)
    return {"top": (0, 1.28 + H), "grip": (0, 1.2), "inside": (0, 0.5)}


@prop("woolsmall", "home", "a small ball of blue wool, 0.6 across, a loose end trailing")
def _woolsmall(c):
    c.circle(0, 0.3, 0.3, C("sky"))
    for a in (-0.15, 0.0, 0.15):
        c.curve([("M", [(-0.25, 0.3 + a)]), ("Q", [(0, 0.45 + a), (0.25, 0.3 + a)])], C("navy"), 0.03)
    c.curve([("M", [(0.28, 0.2)]), ("Q", [(0.5, 0.0), (0.7, 0.08)])], C("sky"), 0.04)
    return {"top": (0, 0.6 + H)}


# ---------------------------------------------------------------- the fence to paint
# A long picket fence across the garden, drawn twice in the same shape: weathered grey, and
# freshly painted, the picture the roller wipes in over the grey one.
FENCE_PICKETS = 13
FENCE_W, FENCE_H = 8.6, 1.9


def _long_fence(c, wood: str, rail: str, grain: str | None):
    pitch = FENCE_W / FENCE_PICKETS
    pw = pitch * 0.72
    for y in (0.45, 1.3):
        c.rrect(-FENCE_W / 2, y, FENCE_W / 2, y + 0.2, 0.03, C(rail))
    for i in range(FENCE_PICKETS):
        x = -FENCE_W / 2 + pitch * (i + 0.5)
        c.path([("M", [(x - pw / 2, 0)]), ("L", [(x + pw / 2, 0)]), ("L", [(x + pw / 2, FENCE_H - 0.22)]),
                ("L", [(x, FENCE_H)]), ("L", [(x - pw / 2, FENCE_H - 0.22)]), ("Z", [])], C(wood))
        if grain:
            c.line([(x - pw * 0.15, 0.25), (x - pw * 0.1, 1.1)], C(grain), 0.035)
            c.line([(x + pw * 0.18, 0.9), (x + pw * 0.12, 1.5)], C(grain), 0.035)
    return {"top": (0, FENCE_H + H), "center": (0, FENCE_H / 2)}


@prop("longfence", "outdoors", "a long weathered picket fence, 8.6 wide and 1.9 high, grey and cracked")
def _longfence(c):
    return _long_fence(c, "stone", "steel", "grey.dark")


@prop("longfencepaint", "outdoors", "the same long picket fence freshly painted a bright yellow")
def _longfencepaint(c):
    return _long_fence(c, "sun", "sun.dark", None)


# ---------------------------------------------------------------- the wolf among the sheep
@prop("sheepprop", "creatures", "the kit's sheep standing, content, drawn as one picture so that it can be rubbed at")
def _sheepprop(c):
    return _beast_picture(c, "sheep", "stand", "happy")


def _puffs(c, pts, r, fill):
    for x, y in pts:
        c.circle(x, y, r, C(fill))
    for x, y in pts:
        c.circle(x, y, r - 0.05, C(fill), outline=False)


@prop("fleece", "creatures",
      "a sheepskin thrown over the kit's wolf standing: woolly over its back and a sheep's face over its own; "
      "its grey legs and tail still show")
def _fleece(c):
    # placed on the wolf's own base: its body is round (0, 0.75), its head round (0.54, 1.09)
    body = [(-0.4, 0.74), (-0.2, 0.98), (0.08, 1.04), (0.34, 0.94), (0.36, 0.68), (0.08, 0.62), (-0.2, 0.62),
            (-0.45, 0.94), (0.1, 0.8), (-0.15, 0.78)]
    c.ellipse(0.0, 0.8, 0.5, 0.28, C("paper"))
    _puffs(c, body, 0.24, "paper")
    c.ellipse(0.56, 1.05, 0.3, 0.33, C("sand"))
    _puffs(c, [(0.36, 1.36), (0.56, 1.44), (0.76, 1.36), (0.84, 1.18), (0.3, 1.16)], 0.15, "paper")
    for s in (-1, 1):
        c.circle(0.56 + s * 0.1, 1.07, 0.035, C("ink"), outline=False)
    c.curve([("M", [(0.5, 0.9)]), ("Q", [(0.56, 0.86), (0.62, 0.9)])], C("ink"), 0.03)
    return {"top": (0.5, 1.6 + H), "center": (0.0, 0.8)}
