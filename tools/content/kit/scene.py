"""Placing the kit in a level: a background by name, then characters and props by anchor.

    from kit.scene import Scene
    s = Scene("kitchen")
    s.add("table", x=1.5, on="floor")                 # a prop on the background's floor
    s.add("cat", pose="sit", face="happy", on="table.top", along=-0.4)
    s.add("crown", on="cat.head.top")                   # rests on the cat's head
    s.add("kid", pose="reach", face="worried", x=-2.5, on="ground")
    s.add("apple", at="kid.hand.right")                 # held: its grip in the kid's hand
    for thing in s.things.values(): thing.node()        # game objects for the level file

`on` rests the thing's base on an anchor (the background's `ground` when neither is given); `at` puts its grip (a prop's handle, or its centre) on
an anchor; `by` names another anchor of the thing to use instead. An anchor is "<thing>.<name>"
for a thing already in the scene, or a background anchor ("ground", "floor", "wall",
"table.top" where the scene has one). Anchors along a surface have a half-width: `along` in
[-1, 1] slides along it; `x` puts the thing at that x on a level surface instead. Positions are
world units (x in [-6, 6]); "left" and "right" are as seen on the screen.
"""

from __future__ import annotations

from dataclasses import dataclass, field

from kit import library as lib
from kit.faces import FACES
from kit.props import PROPS
from kit.rig import POSES

BACKGROUND_ORDER = -10


@dataclass
class Piece:
    """One sprite of a thing: its picture, where its centre sits relative to the thing's base,
    its turn (degrees, counter-clockwise), mirroring and sorting order."""
    name: str
    picture: str
    x: float
    y: float
    rotation: float = 0.0
    flip: bool = False
    order: int = 0
    scale: float = 1.0

    def node(self) -> dict:
        t = {"position": [_r(self.x), _r(self.y), 0]}
        if self.rotation:
            t["rotation"] = [0, 0, _r(self.rotation)]
        if self.scale != 1:
            t["scale"] = [_r(self.scale), _r(self.scale), 1]
        sr = {"type": "SpriteRenderer", "sprite": self.picture, "sortingOrder": self.order}
        if self.flip:
            sr["flipX"] = True
        return {"name": self.name, "transform": t, "components": [sr]}


def _r(v: float) -> float:
    v = round(v, 3)
    return 0.0 if v == 0 else v


@dataclass
class Thing:
    name: str
    kit: str
    kind: str                        # character, prop or background
    x: float                         # where its base is, in the world
    y: float
    flip: bool = False
    pose: str = ""
    face: str = ""
    pieces: list[Piece] = field(default_factory=list)
    anchors: dict = field(default_factory=dict)     # own frame: name -> (x, y, span)

    def anchor(self, name: str) -> tuple[float, float]:
        ax, ay, _ = self._own(name)
        return (self.x + (-ax if self.flip else ax), self.y + ay)

    def span(self, name: str) -> float:
        return self._own(name)[2]

    def _own(self, name: str):
        try:
            return self.anchors[name]
        except KeyError:
            raise KeyError(f"{self.name} ({self.kit}) has no anchor {name!r} "
                           f"(anchors: {', '.join(self.anchors)})") from None

    def face_picture(self, face: str) -> str:
        """The picture of another face of this character, for the sprite a win swaps in."""
        if self.kind != "character":
            raise KeyError(f"{self.name} ({self.kit}) is a {self.kind}: it has no faces")
        return lib.face_picture(self.kit, face).path

    def piece(self, name: str) -> Piece:
        return next(p for p in self.pieces if p.name == name)

    def world(self, piece: Piece) -> tuple[float, float]:
        return (self.x + piece.x, self.y + piece.y)

    def node(self, name: str | None = None) -> dict:
        """A game object at the thing's base holding its sprites (a background: the sprite
        itself), for a level template."""
        if self.kind == "background":
            n = self.pieces[0].node()
            n["name"] = name or self.name
            return n
        return {"name": name or self.name, "transform": {"position": [_r(self.x), _r(self.y), 0]},
                "children": [p.node() for p in self.pieces]}


class Scene:
    def __init__(self, background: str):
        pic, anchors = lib.background_picture(background)
        self.background = Thing(background, background, "background", 0.0, 0.0,
                                pieces=[Piece("Background", pic.path, pic.centre[0], pic.centre[1],
                                              order=BACKGROUND_ORDER, scale=pic.scale)],
                                anchors=anchors)
        self.things: dict[str, Thing] = {}

    # -- anchors
    def resolve(self, ref: str) -> tuple[float, float, float]:
        """The world point and half-width of an anchor reference."""
        head, _, rest = ref.partition(".")
        if head in self.things and rest:
            t = self.things[head]
            x, y = t.anchor(rest)
            return x, y, t.span(rest)
        if ref in self.background.anchors:
            x, y, span = self.background.anchors[ref]
            return x, y, span
        raise KeyError(f"no anchor {ref!r}: not a thing in the scene ({', '.join(self.things) or 'none yet'}) "
                       f"nor an anchor of the background {self.background.name} "
                       f"({', '.join(self.background.anchors)})")

    def anchor(self, ref: str) -> tuple[float, float]:
        x, y, _ = self.resolve(ref)
        return x, y

    # -- things
    def add(self, kit: str, name: str | None = None, *, pose: str = "stand", face: str = "neutral",
            on: str | None = None, at: str | None = None, by: str | None = None, along: float = 0.0,
            x: float | None = None, dx: float = 0.0, dy: float = 0.0, flip: bool = False,
            cut: str = "whole", order: int = 0) -> Thing:
        name = name or kit
        if name in self.things:
            raise KeyError(f"the scene already has a thing named {name!r}: give the new one a name")
        if on and at:
            raise ValueError(f"{name}: say on= or at=, not both")
        if cut not in ("whole", "parts"):
            raise ValueError(f"{name}: cut is 'whole' or 'parts', not {cut!r}")
        if not -1.0 <= along <= 1.0:
            raise ValueError(f"{name}: along is in [-1, 1], not {along}")
        if kit in PROPS:
            thing = self._prop(kit, name, flip, order)
        else:
            thing = self._character(kit, name, pose, face, flip, cut, order)
        if not (on or at):
            on = "ground"                   # every background has one; nothing floats by default
        own = by or ("base" if on else ("grip" if "grip" in thing.anchors else "center"))
        ox, oy = thing.anchor(own)          # relative to the base, since the thing is at (0, 0)
        tx, ty, span = self.resolve(on or at)
        tx = x if x is not None else tx + along * span
        thing.x, thing.y = tx - ox + dx, ty - oy + dy
        self.things[name] = thing
        return thing

    def _prop(self, kit, name, flip, order) -> Thing:
        pic, anchors = lib.prop_picture(kit)
        cx, cy = pic.centre
        return Thing(name, kit, "prop", 0.0, 0.0, flip,
                     pieces=[Piece(name, pic.path, -cx if flip else cx, cy, flip=flip, order=order)],
                     anchors=anchors)

    def _character(self, kit, name, pose, face, flip, cut, order) -> Thing:
        lib.character(kit)
        if pose not in POSES:
            raise KeyError(f"{pose!r} is not a pose (poses: {', '.join(POSES)})")
        if face not in FACES:
            raise KeyError(f"{face!r} is not a face (faces: {', '.join(FACES)})")
        p = lib.posed(kit, pose)
        s = -1.0 if flip else 1.0
        pieces = []
        if cut == "whole":
            pic = lib.pose_picture(kit, pose)
            cx, cy = pic.centre
            pieces.append(Piece("Body", pic.path, s * cx, cy, flip=flip, order=order))
        else:
            for i, placed in enumerate(p.parts):
                pic = lib.part_picture(kit, placed.part.name, pose)
                jx, jy = placed.joint
                pieces.append(Piece(_title(placed.part.name), pic.path, s * jx, jy, s * placed.angle,
                                    flip != placed.flip, order + i))
        (hx, hy), turn = lib.face_place(kit, pose)
        face_order = order + (len(pieces) if cut == "parts" else 1)
        # The face sits after the head in parts order, so arms raised over the head still cover it.
        if cut == "parts":
            head_i = next(i for i, pc in enumerate(pieces) if pc.name == "Head")
            face_order = pieces[head_i].order
            for pc in pieces[head_i + 1:]:
                pc.order += 1
        pieces.append(Piece("Face", lib.face_picture(kit, face).path, s * hx, hy, s * turn, flip,
                            face_order + (1 if cut == "parts" else 0)))
        anchors = {k: (x, y, 0.0) for k, (x, y) in p.anchors.items()}
        return Thing(name, kit, "character", 0.0, 0.0, flip, pose, face, pieces, dict(sorted(anchors.items())))


def _title(part: str) -> str:
    return "".join(w.capitalize() for w in part.split("."))
