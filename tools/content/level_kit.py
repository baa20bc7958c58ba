"""The art kit in a level source: a background by name and characters and props placed by name,
pose, face and anchor, through the kit's own scene (tools/content/kit/scene.py), so a level uses
the same cat picture as every other level and puts it where the kit's anchors say.

A kit node is `{"name": "Girl", "kit": "girl", "pose": "stand", "face": "cheeky", "on":
"Book.top"}`; its anchor references name the kit nodes placed before it by their node names
("Book.top", "Dad.hand.right") or the background's own anchors ("floor", "table.top"). A win
turns a kit character's face or pose with a track `[path, "face", [[t, "happy"]]]` or `[path,
"pose", [[t, "cheer"]]]`, which becomes the sprite (and place) tracks of its pieces."""

from kit import library as lib
from kit.faces import FACES
from kit.props import PROPS
from kit.rig import POSES
from kit.scene import Scene, _r

# What a kit node may say besides the mode's parts: where the kit puts it, how it looks.
PLACING = ("kit", "pose", "face", "on", "at", "by", "along", "x", "dx", "dy", "flip", "order", "cut")
# A kit node's place and picture come from the kit: a position or picture of its own would
# contradict it.
NOT_ON_KIT = ("art", "scale", "children")


class KitError(Exception):
    pass


class LevelKit:
    def __init__(self, background):
        extra = set(background) - {"kit"}
        if extra:
            raise KitError(f"background: a kit background is named, nothing more (not {sorted(extra)})")
        try:
            self.scene = Scene(background["kit"])
        except KeyError as e:
            raise KitError(f"background: {e.args[0]}") from None
        self.characters = {}     # node path -> the placed kit character, for the win's face and pose tracks

    def background_node(self):
        return self.scene.background.node("Background")

    def node(self, entry, path):
        """The game object of a kit node (without the mode's parts), in world units."""
        bad = [k for k in NOT_ON_KIT if k in entry]
        if bad:
            raise KitError(f"{path}: a kit piece takes its place and picture from the kit, not {bad}")
        name, kit = entry["name"], entry["kit"]
        if kit not in PROPS:
            try:
                lib.character(kit)
            except KeyError:
                raise KitError(f"{path}: {kit!r} is neither a kit prop nor a kit character") from None
        for key, known in (("pose", POSES), ("face", FACES)):
            if key in entry and entry[key] not in known:
                raise KitError(f"{path}: {entry[key]!r} is not a {key} (the kit's: {', '.join(known)})")
            if key in entry and kit in PROPS:
                raise KitError(f"{path}: {kit!r} is a prop: it has no {key}")
        if isinstance(entry.get("at"), list):
            raise KitError(f"{path}: a kit piece's `at` is an anchor it holds by its grip, not a position")
        kw = {k: entry[k] for k in PLACING[1:] if k in entry}
        try:
            thing = self.scene.add(kit, name, **kw)
        except (KeyError, ValueError) as e:
            raise KitError(f"{path}: {e.args[0]}") from None
        if thing.kind == "prop":
            # One sprite: the node is the picture itself, so an eraser or a glass can sit on it.
            piece = thing.pieces[0]
            x, y = thing.world(piece)
            out = piece.node()
            out["name"] = name
            out["transform"]["position"] = [_r(x), _r(y), 0]
            return out
        self.characters[path] = thing
        return thing.node(name)

    def track(self, track):
        """A win track, with a kit character's face or pose turned into its pieces' tracks."""
        if len(track) != 3 or track[1] not in ("face", "pose"):
            return [track]
        path, prop, keys = track
        thing = self.characters.get(path)
        if thing is None:
            raise KitError(f"win: a {prop} track needs a kit character, and {path!r} is none")
        if prop == "face":
            for _, face in keys:
                if face not in FACES:
                    raise KitError(f"win: {path} has no face {face!r} (the kit's: {', '.join(FACES)})")
            return [[f"{path}/Face", "sprite", [[t, thing.face_picture(face)] for t, face in keys]]]
        if any(p.name != "Body" for p in thing.pieces if p.name != "Face"):
            raise KitError(f"win: {path} is cut in parts; turn its parts rather than its pose")
        out = {"sprite": [], "body": [], "face": [], "turn": []}
        for t, pose in keys:
            if pose not in POSES:
                raise KitError(f"win: {path} has no pose {pose!r} (the kit's: {', '.join(POSES)})")
            # The same placing as the kit scene's whole-picture character, about the same base.
            s = -1.0 if thing.flip else 1.0
            body = lib.pose_picture(thing.kit, pose)
            (hx, hy), turn = lib.face_place(thing.kit, pose)
            out["sprite"].append([t, body.path])
            out["body"].append([t, [_r(s * body.centre[0]), _r(body.centre[1]), 0]])
            out["face"].append([t, [_r(s * hx), _r(hy), 0]])
            out["turn"].append([t, [0, 0, _r(s * turn)]])
        return [[f"{path}/Body", "sprite", out["sprite"]], [f"{path}/Body", "localPosition", out["body"]],
                [f"{path}/Face", "localPosition", out["face"]], [f"{path}/Face", "localEulerAngles", out["turn"]]]
