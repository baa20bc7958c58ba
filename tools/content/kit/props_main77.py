"""Props for the photo line-up, the ghost in the nursery, the hermit crab's shells and the
hamster's maze.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

from kit.draw import scale, translate
from kit.faces import draw_face
from kit.palette import C
from kit.props import H, prop


# ---------------------------------------------------------------- the photo line-up
def _portrait_button(c, who: str):
    """A round paper button with one of the cast's heads on it, smiling, for a level's own screen
    button: the head alone, so that the buttons say who without saying how tall."""
    from kit import library  # the cast imports the props, so it is looked up when drawn

    ch = library.character(who)
    c.circle(0.0, 1.0, 0.85, C("paper"))
    k = 0.5 / ch.head_r
    with c.at(translate(0.0, 0.95), scale(k)):
        ch.parts["head"].draw(c, 0)
        draw_face(c, ch.head_r, "happy", ch.face)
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
