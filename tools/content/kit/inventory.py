"""The kit's inventory, content/art/kit/inventory.json: every character with its poses, faces,
parts and anchors, every prop and background with its anchors and size. The level checker and
the level generators read it to know what a level may ask for."""

from __future__ import annotations

from kit import backgrounds as bgs
from kit import library as lib
from kit import scale
from kit.cast import CAST
from kit.draw import PX
from kit.faces import FACES
from kit.props import PROPS
from kit.rig import POSES


def _r(v: float) -> float:
    v = round(v, 3)
    return 0.0 if v == 0 else v


def _pt(p) -> list:
    return [_r(v) for v in p]


def _picture(pic: lib.Picture) -> dict:
    w, h = pic.size
    return {"picture": pic.path, "size": [_r(w), _r(h)], "centre": _pt(pic.centre)}


def build() -> dict:
    chars = {}
    for name, ch in CAST.items():
        poses = {}
        for pose in POSES:
            p = lib.posed(name, pose)
            entry = _picture(lib.pose_picture(name, pose))
            entry["face"] = {"at": _pt(p.head), "rotation": _r(p.head_angle)}
            entry["anchors"] = {k: _pt(v) for k, v in sorted(p.anchors.items())}
            entry["parts"] = {pl.part.name: {"picture": lib.part_picture(name, pl.part.name, pose).path,
                                             "at": _pt(pl.joint), "rotation": _r(pl.angle), "flip": pl.flip}
                              for pl in p.parts}
            if pose in ch.pose_notes:
                entry["note"] = ch.pose_notes[pose]
            poses[pose] = entry
        chars[name] = {
            "kind": ch.kind, "rule": ch.rule, "note": ch.note, "height": _r(scale.height(name)),
            "poses": poses,
            "faces": {f: lib.face_picture(name, f).path for f in FACES},
            "parts": {part: _picture(lib.part_picture(name, part)) for part in ch.parts},
        }
    props = {}
    for name, p in PROPS.items():
        pic, anchors = lib.prop_picture(name)
        entry = _picture(pic)
        entry.update(kind=p.kind, note=p.note, anchors={k: _pt(v) for k, v in anchors.items()})
        props[name] = entry
    backs = {}
    for name, b in bgs.BACKGROUNDS.items():
        pic, anchors = lib.background_picture(name)
        entry = _picture(pic)
        entry.update(note=b.note, scale=_r(pic.scale), anchors={k: _pt(v) for k, v in anchors.items()})
        backs[name] = entry
    return {
        "pixelsPerUnit": PX,
        "poses": list(POSES), "faces": list(FACES),
        "scale": {"characters": {k: list(v) for k, v in scale.RULES.items()},
                  "props": {k: list(v) for k, v in scale.PROP_RULES.items()}},
        "characters": chars, "props": props, "backgrounds": backs,
    }
