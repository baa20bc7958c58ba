"""The kit's pictures: where each one lives under content/, its SVG, and its frame.

Every picture is made here and only here, so the build that writes content/art/kit/ and the
scene API that places pictures in a level agree on paths and on where each picture's centre
(its sprite's pivot) lies relative to the thing's base.

Paths (under content/):
  art/kit/characters/<name>/<pose>.svg       the whole character in a pose, without a face
  art/kit/characters/<name>/face-<face>.svg  a face, centred on the head's centre
  art/kit/characters/<name>/part-<part>.svg  one part at rest, centred on its joint (for animation);
                                             part-<part>-<pose>.svg: bent as in that pose; a left
                                             limb uses its right twin's picture, mirrored
  art/kit/props/<name>.svg                   a prop standing on its base
  art/kit/backgrounds/<name>.svg             a scene at 50 pixels a unit, placed at scale 2
"""

from __future__ import annotations

from dataclasses import dataclass
from functools import lru_cache

from kit import backgrounds as bgs
from kit.cast import CAST
from kit.draw import PX, Bounds, Canvas, centred_frame, frame_of
from kit.faces import FACES, draw_face
from kit.props import PROPS
from kit.rig import POSES, Posed, draw_posed

ROOT = "art/kit"


@dataclass(frozen=True)
class Picture:
    path: str          # content path, as a level's SpriteRenderer names it
    svg: str
    frame: Bounds      # world units, in the thing's own frame
    ppu: float = PX

    @property
    def centre(self) -> tuple[float, float]:
        return ((self.frame.x0 + self.frame.x1) / 2, (self.frame.y0 + self.frame.y1) / 2)

    @property
    def size(self) -> tuple[float, float]:
        """Size on screen in world units (backgrounds are drawn small and placed at scale 2)."""
        return (self.frame.width, self.frame.height)

    @property
    def scale(self) -> float:
        return PX / self.ppu


def _cut(c: Canvas, frame: Bounds | None = None) -> tuple[str, Bounds]:
    f = frame_of(frame or c.bounds, c.ppu)
    return c.svg(f), f


def character(name: str):
    try:
        return CAST[name]
    except KeyError:
        raise KeyError(f"{name!r} is not a kit character (characters: {', '.join(CAST)})") from None


@lru_cache(maxsize=None)
def posed(name: str, pose: str) -> Posed:
    return character(name).pose(pose)


@lru_cache(maxsize=None)
def pose_picture(name: str, pose: str) -> Picture:
    p = posed(name, pose)
    c = Canvas()
    draw_posed(c, p.parts)
    svg, frame = _cut(c)
    return Picture(f"{ROOT}/characters/{name}/{pose}.svg", svg, frame)


@lru_cache(maxsize=None)
def face_picture(name: str, face: str) -> Picture:
    ch = character(name)
    if face not in FACES:
        raise KeyError(f"{face!r} is not a face (faces: {', '.join(FACES)})")
    c = Canvas()
    draw_face(c, ch.head_r, face, ch.face)
    svg, frame = _cut(c, centred_frame(c.bounds, 0, 0))
    return Picture(f"{ROOT}/characters/{name}/face-{face}.svg", svg, frame)


def _twin(ch, part: str) -> str:
    """The part whose picture this one shares: a left limb is its right twin, mirrored."""
    p = ch.parts[part]
    if p.mirrored:
        twin = part.replace(".left", ".right")
        if twin in ch.parts and ch.parts[twin].draw is p.draw:
            return twin
    return part


def part_key(name: str, part: str, pose: str | None = None) -> tuple[str, object]:
    """Which picture a part in a pose uses: (file stem, bend). A limb bent other than at rest
    gets the picture of the first pose bent that way, so poses that bend alike share it."""
    ch = character(name)
    if part not in ch.parts:
        raise KeyError(f"{name} has no part {part!r} (parts: {', '.join(ch.parts)})")
    rest = ch.parts[part].rest
    stem = "part-" + _twin(ch, part)
    if pose is None:
        return stem, rest
    bend = _bend(name, part, pose)
    if bend == rest:
        return stem, rest
    # Twins share pictures, so both look through the bends of both, in one order.
    twins = [q for q in ch.parts if _twin(ch, q) == _twin(ch, part)]
    for other in POSES:
        if any(_bend(name, q, other) == bend for q in twins):
            return f"{stem}-{other}", bend
    return f"{stem}-{pose}", bend


def _bend(name: str, part: str, pose: str):
    return next(p.bend for p in posed(name, pose).parts if p.part.name == part)


@lru_cache(maxsize=None)
def part_picture(name: str, part: str, pose: str | None = None) -> Picture:
    """A part's picture centred on its joint: at rest, or bent as in `pose`."""
    stem, bend = part_key(name, part, pose)
    p = character(name).parts[part]
    c = Canvas()
    p.draw(c, bend)
    if c.bounds.empty:          # a part that only marks a place (the fish's head) draws nothing
        c.bounds.add(0, 0, 0.01)
    svg, frame = _cut(c, centred_frame(c.bounds, 0, 0))
    return Picture(f"{ROOT}/characters/{name}/{stem}.svg", svg, frame)


def prop_def(name: str):
    try:
        return PROPS[name]
    except KeyError:
        raise KeyError(f"{name!r} is not a kit prop (props: {', '.join(PROPS)})") from None


@lru_cache(maxsize=None)
def prop_picture(name: str) -> tuple[Picture, dict]:
    c = Canvas()
    anchors = prop_def(name).draw(c)
    svg, frame = _cut(c)
    b = c.bounds
    out = {k: (v[0], v[1], v[2] if len(v) > 2 else 0.0) for k, v in anchors.items()}
    out["base"] = (0.0, 0.0, 0.0)
    out.setdefault("center", ((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, 0.0))
    out.setdefault("grip", out["center"])
    out.setdefault("top", ((b.x0 + b.x1) / 2, b.y1, 0.0))
    return Picture(f"{ROOT}/props/{name}.svg", svg, frame), dict(sorted(out.items()))


@lru_cache(maxsize=None)
def background_picture(name: str) -> tuple[Picture, dict]:
    try:
        bg = bgs.BACKGROUNDS[name]
    except KeyError:
        raise KeyError(f"{name!r} is not a kit background (backgrounds: {', '.join(bgs.BACKGROUNDS)})") from None
    c = Canvas(ppu=bgs.PPU)
    anchors = bg.draw(c)
    svg, frame = _cut(c, bgs.FRAME)
    out = {k: (v[0], v[1], v[2] if len(v) > 2 else 0.0) for k, v in anchors.items()}
    return Picture(f"{ROOT}/backgrounds/{name}.svg", svg, frame, bgs.PPU), dict(sorted(out.items()))


def every_picture():
    """Every picture of the kit, in a fixed order."""
    for name, ch in CAST.items():
        for pose in POSES:
            yield pose_picture(name, pose)
        for face in FACES:
            yield face_picture(name, face)
        seen = set()
        for part in ch.parts:
            for pose in (None,) + POSES:
                stem, _ = part_key(name, part, pose)
                if stem not in seen:
                    seen.add(stem)
                    yield part_picture(name, part, pose)
    for name in PROPS:
        yield prop_picture(name)[0]
    for name in bgs.BACKGROUNDS:
        yield background_picture(name)[0]


# The face goes on the head in the head's own turn: the whole-picture API and the parts API
# both place it from here.
def face_place(name: str, pose: str) -> tuple[tuple[float, float], float]:
    p = posed(name, pose)
    return p.head, p.head_angle

