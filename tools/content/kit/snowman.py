"""The snowman: three snowballs with stick arms, a carrot nose and a scarf, facing the viewer.

He is a character rather than a prop so that his face changes at a win like anyone's (a
snowman that smiles when his scarf comes back); his arms are sticks turned at the shoulder, and
the poses only move them and tip his head, since snow does not walk or sit.
"""

from __future__ import annotations

from kit.draw import Canvas
from kit.faces import FaceLayout
from kit.palette import C
from kit.rig import Character, Part

_R_HEAD = 0.38


def snowman(name: str = "snowman") -> Character:
    r = _R_HEAD
    snow, shade = C("paper"), C("frost")

    def draw_body(c: Canvas, bend):
        c.circle(0, -0.8, 0.58, snow)
        c.ellipse(0.18, -1.0, 0.28, 0.2, shade, False, opacity=0.6)
        c.circle(0, 0, 0.42, snow)
        c.ellipse(0.13, -0.12, 0.2, 0.14, shade, False, opacity=0.6)
        for y in (0.12, -0.12, -0.62):
            c.circle(0, y, 0.045, C("ink"), False)
        # The scarf round the neck, one end hanging over the chest.
        c.rrect(-0.36, 0.3, 0.36, 0.46, 0.07, C("berry"))
        c.rrect(0.08, -0.08, 0.24, 0.38, 0.06, C("berry"))
        for y in (0.02, 0.14):
            c.line([(0.1, y), (0.22, y)], C("berry.dark"), 0.035)

    def draw_stick(c: Canvas, bend):
        c.line([(0, 0), (0, -0.62)], C("ink"), 0.05 + 0.132)
        c.line([(0, -0.42), (0.12, -0.56)], C("ink"), 0.035 + 0.132)
        c.line([(0, 0), (0, -0.62)], C("cocoa"), 0.05)
        c.line([(0, -0.42), (0.12, -0.56)], C("cocoa"), 0.035)

    def draw_head(c: Canvas, bend):
        c.circle(0, 0, r, snow)
        c.ellipse(0.12, -0.12, 0.12, 0.1, shade, False, opacity=0.6)
        # The carrot points a little to the right, between the eyes and the mouth.
        c.path([("M", [(-0.03, 0.05)]), ("Q", [(0.2, 0.0), (0.36, -0.04)]), ("Q", [(0.2, -0.1), (-0.03, -0.1)]),
                ("Z", [])], C("peach"))
        c.line([(0.08, 0.01), (0.1, -0.05)], C("berry.dark"), 0.025)

    parts = {
        "arm.left": Part("arm.left", draw_stick, 0, lambda b: {"hand.left": (0.05, -0.62)}, mirrored=True),
        "arm.right": Part("arm.right", draw_stick, 0, lambda b: {"hand.right": (0.05, -0.62)}),
        "body": Part("body", draw_body, 1, lambda b: {"body": (0, -0.2), "neck": (0, 0.42)}),
        "head": Part("head", draw_head, 2, lambda b: {"head.top": (0, r), "head": (0, 0), "mouth": (0, -0.2),
                                                       "eyes": (0, 0.08)}),
    }
    for p in parts.values():
        p.rest = 1.0
    # (left arm, right arm) turned outward from hanging; how far the head tips and sinks.
    arms = {"stand": (55, 55), "walk": (40, 70), "point": (55, 95), "reach": (60, 150), "cheer": (135, 135),
            "sit": (35, 35), "sleep": (25, 25)}
    tip = {"walk": (-6, 0.0), "sleep": (10, 0.05), "sit": (0, 0.02)}

    def pose_fn(ch, pose):
        body = (0, 1.38)
        turn, sink = tip.get(pose, (0, 0.0))
        al, ar = arms[pose]
        out = [("arm.left", (-0.34, 1.45), al, 1.0), ("arm.right", (0.34, 1.45), ar, 1.0),
               ("body", body, 0, None), ("head", (0, 1.38 + 0.42 + r * 0.8 - sink), turn, None)]
        return out, {"base": (0, None)}

    layout = FaceLayout(eye_dx=0.36, eye_y=0.3, eye_r=0.16, mouth_y=-0.55, mouth_w=0.3, mouth="human", cheeks=True)
    return Character(name, "figure", "snowman", r, layout, parts, pose_fn, note="a snowman with a scarf",
                     pose_notes={"point": "a stick arm out to the right", "cheer": "both arms up",
                                 "sleep": "head tipped, arms low", "sit": "arms low", "walk": "head tipped"})
