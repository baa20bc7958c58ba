"""The chapter Draw levels' templates in the game's content format (their Drag levels are built
from their sources under content/levels-src/ by build_levels.py)."""
import json
import math
import os
import re

from common import POINT_RADIUS, arc, points_parent, ring, with_ends, write_playtest

from content_out import OUT as ROOT  # noqa: E402  (content/, or $HUNCH_CONTENT_OUT)


def sprite(name, art, pos, order=1, scale=None, active=True):
    o = {"name": name, "transform": {"position": [pos[0], pos[1], 0]},
         "components": [{"type": "SpriteRenderer", "sprite": art, "sortingOrder": order}]}
    if scale:
        o["transform"]["scale"] = [scale, scale, 1]
    if not active:
        o["active"] = False
    return o


def wall(name, w, h):
    return {"name": name, "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [w, h]}, {"type": "Wall"}]}


def background(art):
    # Its picture is drawn at half size (chapter_art.frame).
    return {"name": "Background", "transform": {"position": [0, 2.05, 0], "scale": [2, 2, 1]},
            "components": [{"type": "SpriteRenderer", "sprite": art, "sortingOrder": -10}]}


def draw_level(name, quest, emoji, bg, scene, first, success, points, icon, pos_emoji=None,
               radius=POINT_RADIUS, rule=None):
    """rule: the stroke rule (stroke_rules.py) the level is judged by; None keeps the marks."""
    lm = {"type": "LevelManager", "mode": "Draw", "typeEmoji": emoji, "iconSuccess": "IconSuccess",
          "posEmoji": "PosEmoji" if pos_emoji else None, "anim": None, "textQuest": quest,
          "first": "First", "success": "Success", "hint": "Hint", "hintInstan": "Points",
          "listWall": ["Walls/Left", "Walls/Right", "Walls/Bottom", "Walls/Top"]}
    children = [background(bg), {"name": "Scene", "children": scene},
                {"name": "First", "children": first},
                {"name": "Success", "active": False, "children": success},
                {"name": "Hint", "children": [
                    {"name": "P%d" % i, "transform": {"position": [x, y, 0]}} for i, (x, y) in enumerate(points)]},
                points_parent(radius),
                {"name": "Walls", "children": [wall("Left", 0.4, 40), wall("Right", 0.4, 40),
                                               wall("Bottom", 40, 0.4), wall("Top", 40, 0.4)]},
                {"name": "IconSuccess", "transform": {"position": [icon[0], icon[1], 0], "scale": [0.6, 0.6, 1]}}]
    if pos_emoji:
        children.append({"name": "PosEmoji", "transform": {"position": [pos_emoji[0], pos_emoji[1], 0]}})
    components = [lm] + ([{"type": "StrokeRule", "rule": rule}] if rule else [])
    return {"name": name, "components": components, "children": children}


def looping(name, art, pos, order, clip, scale=None):
    """A picture whose own animator starts its one looping state whenever the picture shows."""
    o = sprite(name, art, pos, order, scale=scale)
    o["components"].append({"type": "Animator", "controller": {"defaultState": "Loop", "states": [
        {"name": "Loop", "clip": dict(clip, loop=True)}]}})
    return o


def nod(deg, length):
    return {"length": length, "tracks": [{"path": "", "property": "localEulerAngles", "keys": [
        [0, [0, 0, -deg]], [length / 2, [0, 0, deg]], [length, [0, 0, -deg]]]}]}


def hop(pos, height, length):
    x, y = pos
    return {"length": length, "tracks": [{"path": "", "property": "localPosition", "keys": [
        [0, [x, y, 0]], [length * 0.3, [x, round(y + height, 3), 0]], [length * 0.6, [x, y, 0]],
        [length, [x, y, 0]]]}]}


def write_json(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=2, ensure_ascii=False)
    text = re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    with open(path, "w") as out:
        out.write(text + "\n")


def write_svg(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)
