"""Rigs: a character is parts (head, body, arms, legs, tail) turned about their joints.

Each part is drawn once in its own frame, its joint at the origin; a pose is only where each
joint sits and how far each part turns (and how much a limb bends). The same parts therefore
give every pose, as one whole picture or as separate pictures a level can animate.

Frames are world units, y up. A posed character stands with its `base` at the origin: the point
that rests on what it stands, sits or lies on (the feet for standing poses, the seat for `sit`,
the underside for `sleep`).
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Callable

from kit.draw import Bounds, Canvas, Matrix, mirror, rotate, translate
from kit.faces import FaceLayout

POSES = ("stand", "sit", "walk", "point", "reach", "cheer", "sleep")


@dataclass
class Part:
    """One piece of a rig. `draw(canvas, bend)` draws it about its joint; `points(bend)` gives
    named places on it (a hand, a mouth) in the same frame."""
    name: str
    draw: Callable[[Canvas, float], None]
    z: int
    points: Callable[[float], dict] = lambda bend: {}
    rest: object = None            # the bend it is drawn with as a picture of its own
    mirrored: bool = False         # drawn as its right-hand twin, mirrored (arm.left, leg.left)


@dataclass
class Placed:
    """A part in a pose: its frame in the character's frame and the bend of its limb."""
    part: Part
    matrix: Matrix
    bend: float = 0.0
    joint: tuple[float, float] = (0.0, 0.0)
    angle: float = 0.0             # its turn in the character's frame, degrees counter-clockwise
    flip: bool = False             # drawn mirrored


@dataclass
class Posed:
    """A character in one pose: its parts in place, the head's frame (where the face goes) and
    every anchor, all relative to the base."""
    parts: list[Placed]
    head: tuple[float, float]
    head_angle: float
    anchors: dict[str, tuple[float, float]] = field(default_factory=dict)


@dataclass
class Character:
    name: str
    kind: str                      # "person" or "animal"
    rule: str                      # the scale rule it answers to (see scale.py)
    head_r: float
    face: FaceLayout
    parts: dict[str, Part]
    # (part, joint, turn in degrees, bend) for each part, and anchors the pose itself sets
    # ("base" where the pose rests when it is not its underside).
    pose_fn: Callable[["Character", str], tuple[list, dict]]
    note: str = ""
    pose_notes: dict[str, str] = field(default_factory=dict)

    def pose(self, pose: str) -> Posed:
        if pose not in POSES:
            raise KeyError(f"{pose!r} is not a pose (poses: {', '.join(POSES)})")
        placed = []
        parts, extra = self.pose_fn(self, pose)
        # A pose may lie the whole figure down (sleep): every part turns with it.
        turn = extra.pop("_turn", 0)
        # A pose may also bring parts forward (a seated person's thighs lie over the lap).
        front = extra.pop("_front", ())
        whole = rotate(turn)
        for name, joint, angle, bend in parts:
            part = self.parts[name]
            m = translate(*joint).then(mirror()).then(rotate(angle)) if part.mirrored else \
                translate(*joint).then(rotate(angle))
            m = whole.then(m)
            world = turn - angle if part.mirrored else turn + angle
            placed.append(Placed(part, m, bend, whole.apply(*joint), world, part.mirrored))
        if turn:
            extra = {k: whole.apply(*v) for k, v in extra.items() if k != "base"}
        placed.sort(key=lambda p: p.part.z + (2.5 if p.part.name in front else 0))
        return _finish(placed, extra)


def _finish(placed: list[Placed], extra: dict) -> Posed:
    head = next(p for p in placed if p.part.name == "head")
    anchors: dict[str, tuple[float, float]] = {}
    for p in placed:
        for key, (x, y) in p.part.points(p.bend).items():
            anchors[key] = p.matrix.apply(x, y)
    anchors.update(extra)
    feet = [v for k, v in anchors.items() if k.startswith("foot.")]
    if feet:
        anchors["feet"] = (sum(x for x, _ in feet) / len(feet), min(y for _, y in feet))
    c = Canvas()
    draw_posed(c, placed)
    b = c.bounds
    # The base: standing poses rest on the feet, `sit` on the seat, the rest on their underside.
    # A base given with y None rests on the underside at that x.
    base = anchors.pop("base", None)
    if base is None:
        base = ((b.x0 + b.x1) / 2, b.y0)
    elif base[1] is None:
        base = (base[0], b.y0)
    dx, dy = -base[0], -base[1]
    out = {k: (x + dx, y + dy) for k, (x, y) in anchors.items()}
    out["base"] = (0.0, 0.0)
    out["center"] = ((b.x0 + b.x1) / 2 + dx, (b.y0 + b.y1) / 2 + dy)
    out.setdefault("feet", ((b.x0 + b.x1) / 2 + dx, b.y0 + dy))
    out = {k: v for k, v in out.items() if not k.startswith("foot.")}
    out["top"] = ((b.x0 + b.x1) / 2 + dx, b.y1 + dy)
    moved = translate(dx, dy)
    for p in placed:
        p.matrix = moved.then(p.matrix)
        p.joint = (p.joint[0] + dx, p.joint[1] + dy)
    hx, hy = head.matrix.apply(0, 0)
    return Posed(placed, (hx, hy), head.angle, out)


def draw_posed(c: Canvas, placed: list[Placed]) -> None:
    for p in placed:
        with c.at(p.matrix):
            p.part.draw(c, p.bend)


def posed_bounds(placed: list[Placed]) -> Bounds:
    c = Canvas()
    draw_posed(c, placed)
    return c.bounds
