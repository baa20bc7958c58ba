"""Sea animals of the cast: an octopus, a crab and a seal.

They share the rig of the land animals (parts turned about joints, a face laid over the head,
`hand.right` the near limb that holds things) but not its shape: an octopus is a head over
tentacles, a crab a shell between claws, a seal a body that props itself up on its flippers.
Seen from the front (octopus, crab) or the side facing right (seal).
"""

from __future__ import annotations

import math

from kit.draw import Canvas
from kit.faces import FaceLayout
from kit.palette import C
from kit.rig import Character, Part

_FRONT_NOTES = {"point": "one limb out to the right", "reach": "both limbs up", "cheer": "a hop, limbs up",
                "sit": "settled low", "sleep": "flat, limbs loose"}


def _tentacle_points(length: float, bend: float) -> list[tuple[float, float]]:
    """A tentacle hanging down from its root and curling at its tip; bend curls it outward."""
    pts = []
    n = 7
    for i in range(n + 1):
        t = i / n
        a = math.radians(-90 + 140 * bend * t ** 2)
        if i == 0:
            pts.append((0.0, 0.0))
            continue
        px, py = pts[-1]
        step = length / n
        pts.append((px + math.cos(a) * step, py + math.sin(a) * step))
    return pts


def octopus(name: str = "octopus") -> Character:
    r = 0.3
    body, spots = C("lilac"), C("lavender")
    L = 0.5
    W = 0.085

    def draw_head(c: Canvas, bend):
        c.path([("M", [(-r, -0.45 * r)]), ("C", [(-r * 1.15, r * 1.5), (r * 1.15, r * 1.5), (r, -0.45 * r)]),
                ("Q", [(0, -0.75 * r), (-r, -0.45 * r)]), ("Z", [])], body)
        for x, y, s in ((-0.5, 0.75, 0.1), (0.55, 0.65, 0.08), (-0.2, 0.95, 0.07)):
            c.circle(x * r, y * r, s * r * 1.4, spots, False)

    def tentacle(c: Canvas, bend):
        pts = _tentacle_points(L, bend)
        c.tube(pts, body, W)
        for i in (2, 4):
            x, y = pts[i]
            c.circle(x + 0.02, y, 0.018, spots, False)

    def tip(key):
        return lambda bend: {key: _tentacle_points(L, bend)[-1]}

    parts = {
        "leg.far.left": Part("leg.far.left", tentacle, 0, tip("foot.far.left")),
        "leg.far.right": Part("leg.far.right", tentacle, 0, tip("foot.far.right")),
        "leg.left": Part("leg.left", tentacle, 1, tip("foot.left")),
        "leg.right": Part("leg.right", tentacle, 1, tip("foot.right")),
        "arm.left": Part("arm.left", tentacle, 2, tip("hand.left")),
        "arm.right": Part("arm.right", tentacle, 2, tip("hand.right")),
        "head": Part("head", draw_head, 4, lambda b: {"head.top": (0, r * 1.12), "head": (0, 0),
                                                       "mouth": (0, -0.4 * r), "eyes": (0, 0.05 * r)}),
    }
    for p in parts.values():
        p.rest = 1.0
    for n in ("leg.far.left", "leg.left", "arm.left"):
        parts[n].mirrored = True
    # (turn of each tentacle pair: far, near, arms) and how much they curl, per pose.
    spread = {"stand": (6, 30, 62), "walk": (20, 8, 70), "point": (6, 30, 62), "reach": (8, 32, 150),
              "cheer": (20, 45, 140), "sit": (30, 58, 85), "sleep": (60, 80, 95)}
    curl = {"stand": 0.8, "walk": 0.7, "point": 0.8, "reach": 0.8, "cheer": 0.5, "sit": 0.8, "sleep": 0.4}

    def pose_fn(ch, pose):
        far, near, arms = spread[pose]
        cy = {"sit": 0.3, "sleep": 0.16, "cheer": 0.6}.get(pose, 0.45)
        hy = cy + 0.45 * r
        root = cy
        out = [("head", (0, hy), 0, None)]
        k = curl[pose]
        right_arm = 95 if pose == "point" else arms
        for part, x, ang, b in (("leg.far.left", -0.1, far, k), ("leg.far.right", 0.1, far, k),
                                ("leg.left", -0.16, near, k), ("leg.right", 0.16, near, k),
                                ("arm.left", -0.24, arms, k), ("arm.right", 0.24, right_arm, k)):
            out.append((part, (x, root), ang, b))
        return out, {"base": (0, None)}

    layout = FaceLayout(eye_dx=0.38, eye_y=0.1, eye_r=0.2, mouth_y=-0.38, mouth_w=0.26, mouth="human")
    return Character(name, "animal", "octopus", r, layout, parts, pose_fn, note="a purple octopus",
                     pose_notes=_FRONT_NOTES)


def crab(name: str = "crab") -> Character:
    r = 0.24
    shell, dark = C("berry"), C("berry.dark")

    def draw_head(c: Canvas, bend):
        c.path([("M", [(-r * 1.3, -0.1 * r)]), ("C", [(-r * 1.3, r * 1.1), (r * 1.3, r * 1.1), (r * 1.3, -0.1 * r)]),
                ("Q", [(0, -0.95 * r), (-r * 1.3, -0.1 * r)]), ("Z", [])], shell)

    def claw(c: Canvas, bend):
        c.tube([(0, 0), (0.14, 0.04), (0.24, 0.14 * bend + 0.06)], shell, 0.06)
        x, y = 0.24, 0.14 * bend + 0.06
        c.path([("M", [(x - 0.06, y - 0.04)]), ("Q", [(x + 0.02, y + 0.2), (x + 0.16, y + 0.12)]),
                ("L", [(x + 0.06, y + 0.05)]), ("L", [(x + 0.16, y - 0.02)]), ("Q", [(x + 0.06, y - 0.12), (x - 0.06, y - 0.04)]),
                ("Z", [])], shell)

    def legs(c: Canvas, bend):
        for i in range(3):
            y = -i * 0.05
            c.line([(0, y), (0.12, y + 0.02), (0.18 + 0.02 * i, y - 0.13 * bend)], C("ink"), 0.035 + 0.132)
        for i in range(3):
            y = -i * 0.05
            c.line([(0, y), (0.12, y + 0.02), (0.18 + 0.02 * i, y - 0.13 * bend)], dark, 0.035)

    def claw_tip(key):
        return lambda b: {key: (0.34, 0.14 * b + 0.1)}

    def foot(key):
        return lambda b: {key: (0.2, -0.1 - 0.13 * b)}

    parts = {
        "leg.left": Part("leg.left", legs, 0, foot("foot.left"), mirrored=True),
        "leg.right": Part("leg.right", legs, 0, foot("foot.right")),
        "arm.left": Part("arm.left", claw, 1, claw_tip("hand.left"), mirrored=True),
        "arm.right": Part("arm.right", claw, 1, claw_tip("hand.right")),
        "head": Part("head", draw_head, 3, lambda b: {"head.top": (0, r * 0.8), "head": (0, 0),
                                                       "mouth": (0, -0.42 * r), "eyes": (0, 0.1 * r)}),
    }
    for p in parts.values():
        p.rest = 1.0
    arms = {"stand": (10, 1.0), "walk": (-5, 1.0), "point": (10, 1.0), "reach": (70, 1.0), "cheer": (60, 1.4),
            "sit": (-10, 0.8), "sleep": (-25, 0.6)}

    def pose_fn(ch, pose):
        cy = {"sit": 0.12, "sleep": 0.06, "cheer": 0.36}.get(pose, 0.2)
        lb = {"sit": 0.4, "sleep": 0.15, "walk": 0.8}.get(pose, 1.0)
        a, b = arms[pose]
        right = (40, 1.0) if pose == "point" else (a, b)
        out = [("leg.left", (-r * 0.8, cy + 0.06), 0, lb), ("leg.right", (r * 0.8, cy + 0.06), 0, lb),
               ("arm.left", (-r * 1.1, cy + 0.1), a, b), ("arm.right", (r * 1.1, cy + 0.1), right[0], right[1]),
               ("head", (0, cy + 0.1 + 0.2 * r), 0, None)]
        return out, {"base": (0, None)}

    layout = FaceLayout(eye_dx=0.4, eye_y=0.18, eye_r=0.18, mouth_y=-0.3, mouth_w=0.28, mouth="human")
    return Character(name, "animal", "crab", r, layout, parts, pose_fn, note="a red crab", pose_notes=_FRONT_NOTES)


def seal(name: str = "seal") -> Character:
    r = 0.26
    coat, belly, dark = C("steel"), C("stone"), C("grey.dark")

    def draw_body(c: Canvas, bend):
        # A teardrop from the chest down to the tail, drawn upright; poses lay it down.
        c.path([("M", [(0, 0.3)]), ("C", [(0.32, 0.3), (0.36, -0.2), (0.2, -0.5)]),
                ("Q", [(0.0, -0.85), (-0.12, -0.95)]), ("Q", [(-0.22, -0.6), (-0.26, -0.2)]),
                ("C", [(-0.3, 0.15), (-0.2, 0.3), (0, 0.3)]), ("Z", [])], coat)
        c.path([("M", [(0.22, 0.05)]), ("C", [(0.3, -0.2), (0.22, -0.4), (0.12, -0.55)]),
                ("Q", [(0.12, -0.2), (0.1, 0.1)]), ("Z", [])], belly, False)
        c.path([("M", [(-0.12, -0.92)]), ("Q", [(-0.35, -1.0), (-0.42, -0.88)]), ("Q", [(-0.25, -0.82), (-0.14, -0.8)]),
                ("Z", [])], dark)
        c.path([("M", [(-0.12, -0.92)]), ("Q", [(-0.2, -1.12), (-0.1, -1.18)]), ("Q", [(-0.05, -1.02), (-0.04, -0.86)]),
                ("Z", [])], dark)

    def flipper(c: Canvas, bend):
        c.path([("M", [(-0.04, 0.02)]), ("Q", [(0.08, -0.12 * bend), (0.05, -0.3 * bend)]),
                ("Q", [(0.14, -0.3 * bend), (0.2, -0.26 * bend)]), ("Q", [(0.12, -0.05), (0.05, 0.04)]), ("Z", [])],
               dark)

    def draw_head(c: Canvas, bend):
        c.circle(0, 0, r, coat)
        c.ellipse(0.02, -0.45 * r, 0.5 * r, 0.36 * r, belly, False)
        # Whisker spots rather than whiskers: fine lines blur into the face on a phone.
        for s in (-1, 1):
            for dx, dy in ((0.3, -0.42), (0.38, -0.56)):
                c.circle(s * dx * r, dy * r, 0.035 * r + 0.004, C("grey.dark"), False)

    parts = {
        "arm.left": Part("arm.left", flipper, 0, lambda b: {"hand.left": (0.16, -0.28 * b)}),
        "body": Part("body", draw_body, 1, lambda b: {"back": (-0.26, 0.0), "body": (0, -0.2), "tail": (-0.3, -0.95)}),
        "head": Part("head", draw_head, 3, lambda b: {"head.top": (0, r), "head": (0, 0), "mouth": (0, -0.45 * r),
                                                       "eyes": (0, 0.1 * r)}),
        "arm.right": Part("arm.right", flipper, 2, lambda b: {"hand.right": (0.16, -0.28 * b)}),
    }
    for p in parts.values():
        p.rest = 1.0
    # How far the body leans back from upright, and where the head sits on it.
    lean = {"stand": 55, "walk": 65, "point": 55, "reach": 35, "cheer": 40, "sit": 62, "sleep": 88}

    def pose_fn(ch, pose):
        t = lean[pose]
        cy = 0.42 if pose != "sleep" else 0.26
        ra = math.radians(-t)

        def on_body(x, y):
            return (x * math.cos(ra) - y * math.sin(ra), cy + x * math.sin(ra) + y * math.cos(ra))
        head = on_body(0.05, 0.38) if pose != "sleep" else on_body(0.05, 0.4)
        fl = {"point": 100, "reach": 130, "cheer": 120, "walk": 20}.get(pose, 0)
        out = [("arm.left", on_body(0.02, -0.08), -t + fl * 0.6, 1.0), ("body", (0, cy), -t, None),
               ("head", head, 0, None), ("arm.right", on_body(0.12, -0.1), -t + fl + 20, 1.0)]
        return out, {"base": (0, None)}

    layout = FaceLayout(eye_dx=0.4, eye_y=0.12, eye_r=0.21, mouth_y=-0.45, mouth_w=0.3, mouth="dog", nose_y=-0.2)
    return Character(name, "animal", "seal", r, layout, parts, pose_fn, note="a grey seal",
                     pose_notes={"stand": "propped up on its flippers", "point": "a flipper forward",
                                 "reach": "sitting up, flippers up", "sleep": "lying flat"})
