#!/usr/bin/env python3
"""Plays every shipped level through the real game, headless, the way a player would.

For each level the bot starts the game on a fresh data dir as a returning player whose
progress has reached that level, dumps the loaded level once to learn what a player can see
(points, items, targets, erasable pictures, buttons), then plays separate runs:

  solve     its own answer must reach Win and store the progress;
  wrong-*   careless or wrong answers, none of which may win;
  sensible  (Draw levels) the strokes a person would draw, listed next to the level in
            content/playtest/<Dir>/LevelN.json, each of which must win;
  careless  (Draw levels) careless strokes listed there too, none of which may win.

The bot only sends pointer input through script steps. It reads the game state only to
check the outcome afterwards. See README.md for the sidecar format and the trials.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import dataclasses
import json
import math
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path
from typing import Any, Callable

REPO = Path(__file__).resolve().parents[2]



def read_play_area(header: Path) -> tuple[tuple[float, float], tuple[float, float]]:
    """The play area of every level (where the glasses and dragged items may go), as the game
    defines it, so that the bot's safe spots and routes cannot drift from the game's."""
    found = dict(re.findall(r"\bk(M(?:in|ax)[XY])\s*=\s*(-?[0-9.]+)f?", header.read_text()))
    try:
        return (float(found["MinX"]), float(found["MaxX"])), (float(found["MinY"]), float(found["MaxY"]))
    except KeyError as e:
        raise SystemExit(f"level_bot: {header} no longer defines the play area's {e}") from e


PLAY_X, PLAY_Y = read_play_area(REPO / "modes" / "play_area.h")
PLAY_MIDDLE = (0.0, (PLAY_Y[0] + PLAY_Y[1]) / 2)

CHAPTERS = ["Cheating", "Human", "Circle", "Around"]

# A returning player has seen every first-time tutorial, so nothing blocks the first touch.
SEEN_TUTORIALS = ["FirstTutLv1=1", "FirstTutLv2=0", "FirstTutLv3=1", "FirstTutLv7=1",
                  "FIRSTTUT_Drag=1", "FirstMenu=1"]

# A finger moves about 10 world units a second: one position per 0.02 s frame.
FINGER_STEP = 0.2
# How long a wrong answer is watched for a win that must not come.
WATCH_SECONDS = 2.5
# Success, then 0.5 s to the win sound, then WinLevel; generous for animated levels.
WIN_TIMEOUT = 8.0

Point = tuple[float, float]


class BotError(Exception):
    """A level the bot cannot even set up a trial for (bad sidecar, missing data)."""


# ----------------------------------------------------------------------------- geometry


def dist(a: Point, b: Point) -> float:
    return math.hypot(a[0] - b[0], a[1] - b[1])


def lerp(a: Point, b: Point, t: float) -> Point:
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def resample(points: list[Point], step: float = FINGER_STEP) -> list[Point]:
    """The polyline walked at even speed, one position per frame, corners kept."""
    if not points:
        return []
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, math.ceil(dist(a, b) / step))
        out.extend(lerp(a, b, i / n) for i in range(1, n + 1))
    return out


def segment_distance(p: Point, a: Point, b: Point) -> float:
    dx, dy = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2))
    return dist(p, (a[0] + dx * t, a[1] + dy * t))


def route_clearance(route: list[Point], avoid: list[Point]) -> float:
    if not avoid:
        return math.inf
    return min(segment_distance(p, a, b) for a, b in zip(route, route[1:]) for p in avoid) if len(
        route) > 1 else min(dist(route[0], p) for p in avoid)


def grid(margin: float = 0.6, step: float = 0.5) -> list[Point]:
    xs = [PLAY_X[0] + margin + i * step for i in range(int((PLAY_X[1] - PLAY_X[0] - 2 * margin) / step) + 1)]
    ys = [PLAY_Y[0] + margin + i * step for i in range(int((PLAY_Y[1] - PLAY_Y[0] - 2 * margin) / step) + 1)]
    return [(x, y) for y in ys for x in xs]


def safe_route(start: Point, end: Point, avoid: list[Point], clearance: float) -> list[Point] | None:
    """A straight route, or one with a single bend, that keeps clearance from every avoid point."""
    direct = [start, end]
    if route_clearance(direct, avoid) >= clearance:
        return direct
    best = None
    for w in grid():
        route = [start, w, end]
        if route_clearance(route, avoid) >= clearance:
            length = dist(start, w) + dist(w, end)
            if best is None or length < best[0]:
                best = (length, route)
    return best[1] if best else None


def fmt_points(points: list[Point]) -> str:
    return " ".join(f"({x:.2f},{y:.2f})" for x, y in points)


# ----------------------------------------------------------------------------- script steps


def world(p: Point) -> dict:
    return {"world": [round(p[0], 4), round(p[1], 4)]}


def finger_path(points: list[Point], dwell: int = 8, step: float = FINGER_STEP) -> list[dict]:
    """Down at the first point, moves along the path at finger speed, a short rest, up."""
    path = resample(points, step)
    steps = [{"down": world(path[0])}]
    steps += [{"move": world(p)} for p in path[1:]]
    steps += [{"move": world(path[-1])} for _ in range(dwell)]
    steps.append({"up": world(path[-1])})
    return steps


def held_path(press: Point, waypoints: list[list[Point]], dwell: int) -> list[dict]:
    """One press, then each leg walked and held still for dwell frames (glass and drag follow
    the finger with easing, so they need a moment to catch up), then up."""
    steps = [{"down": world(press)}]
    last = press
    for leg in waypoints:
        for p in resample([last] + leg)[1:]:
            steps.append({"move": world(p)})
        last = leg[-1]
        steps += [{"move": world(last)} for _ in range(dwell)]
    steps.append({"up": world(last)})
    return steps


# ----------------------------------------------------------------------------- levels


@dataclasses.dataclass
class Level:
    folder: str  # "Levels" or "LevelsChapterHuman"
    number: int
    template: dict
    sidecar: dict | None
    content: Path  # the content folder the level was read from, and which the game plays

    @property
    def name(self) -> str:
        return f"{self.folder}/Level{self.number}"

    @property
    def sidecar_path(self) -> Path:
        return self.content / "playtest" / self.folder / f"Level{self.number}.json"

    @property
    def chapter(self) -> str | None:
        return self.folder[len("LevelsChapter"):] if self.folder.startswith("LevelsChapter") else None

    def manager(self) -> dict:
        for c in self.template.get("components", []):
            if c.get("type") == "LevelManager":
                return c
        raise BotError("its template has no LevelManager on the root")

    @property
    def mode(self) -> str:
        return self.manager().get("mode", "Draw")

    def component_types(self) -> set[str]:
        found: set[str] = set()

        def walk(o: dict) -> None:
            found.update(c.get("type", "") for c in o.get("components", []))
            for ch in o.get("children", []):
                walk(ch)

        walk(self.template)
        return found

    @property
    def kind(self) -> str:
        types = self.component_types()
        if "Level1_Tutorial" in types:
            return "choice"
        if "Level2_Tutorial" in types:
            return "order"
        if "TapChoice" in types:
            return "tap-choice"
        if "TapOrder" in types:
            return "tap-order"
        return self.mode


def discover(content: Path) -> list[Level]:
    levels = []
    for folder in sorted([content / "Levels"] + sorted(content.glob("LevelsChapter*"))):
        for f in folder.glob("Level*.json"):
            m = re.fullmatch(r"Level(\d+)\.json", f.name)
            if m:
                levels.append((folder.name, int(m.group(1)), f))
    levels.sort(key=lambda t: (t[0] != "Levels", t[0], t[1]))
    return [Level(d, n, json.loads(f.read_text()), read_sidecar(content, d, n), content) for d, n, f in levels]


def read_sidecar(content: Path, folder: str, number: int) -> dict | None:
    path = content / "playtest" / folder / f"Level{number}.json"
    if not path.exists():
        return None
    try:
        data = json.loads(path.read_text())
    except json.JSONDecodeError as e:
        raise BotError(f"{path}: not valid JSON: {e}") from e
    if not isinstance(data, dict):
        raise BotError(f"{path}: must hold a JSON object")
    return data


# Each Draw level's sidecar tries at least this many strokes of each kind.
MIN_STROKES = 5


def sidecar_strokes(level: Level, key: str) -> list[tuple[str, list[Point]]]:
    """The sidecar's `key` list ("sensible" or "careless"): named polylines, at least
    MIN_STROKES of them."""
    where = level.sidecar_path
    if level.sidecar is None:
        raise BotError(f"a Draw level needs {where} listing its sensible and careless strokes (see tools/level_bot/README.md)")
    entries = level.sidecar.get(key)
    if not isinstance(entries, list) or not entries:
        raise BotError(f"{where}: \"{key}\" must be a non-empty list of {{\"name\", \"stroke\"}}")
    out = []
    for i, e in enumerate(entries):
        stroke = e.get("stroke") if isinstance(e, dict) else None
        ok = isinstance(stroke, list) and len(stroke) >= 2 and all(
            isinstance(p, list) and len(p) == 2 and all(isinstance(v, (int, float)) for v in p) for p in stroke)
        if not ok:
            raise BotError(f"{where}: {key}[{i}].stroke must be a list of at least two [x, y] points")
        out.append((str(e.get("name", f"stroke {i + 1}")), [(float(x), float(y)) for x, y in stroke]))
    if len(out) < MIN_STROKES:
        raise BotError(f"{where}: \"{key}\" lists {len(out)} strokes; a Draw level tries at least {MIN_STROKES} of different families")
    return out


def sensible_strokes(level: Level) -> list[tuple[str, list[Point]]]:
    return sidecar_strokes(level, "sensible")


# ----------------------------------------------------------------------------- the dump


class Scene:
    """What the loaded level shows, from one dump: every object with its world position."""

    def __init__(self, dump: dict):
        self.objects: list[dict] = dump.get("objects", [])
        gpm = self.component("GamePlayManager")
        if gpm is None or not gpm.get("levelManager"):
            raise BotError("the dump shows no loaded level (GamePlayManager.levelManager is empty)")
        self.root: str = gpm["levelManager"]
        self.manager: dict = self.at(self.root)["components"]["LevelManager"]

    def component(self, type_name: str) -> dict | None:
        for o in self.objects:
            if type_name in o["components"]:
                return o["components"][type_name]
        return None

    def at(self, path: str) -> dict:
        for o in self.objects:
            if o["path"] == path:
                return o
        raise BotError(f"the dump has no object {path}")

    def ref(self, field: str) -> dict | None:
        """The object a LevelManager field names, or None when the field is empty."""
        value = self.manager.get(field)
        if not value:
            return None
        return self.at(value.split(":")[0])

    def level_objects(self) -> list[dict]:
        prefix = self.root + "/"
        return [o for o in self.objects if o["path"].startswith(prefix)]

    def children(self, parent: str) -> list[dict]:
        prefix = parent + "/"
        return [o for o in self.objects if o["path"].startswith(prefix) and "/" not in o["path"][len(prefix):]]

    def with_component(self, type_name: str) -> list[dict]:
        return [o for o in self.level_objects() if type_name in o["components"]]

    def game_manager(self) -> dict:
        gm = self.component("GameManager")
        if gm is None:
            raise BotError("the dump shows no GameManager")
        return gm


def pos(o: dict) -> Point:
    return (o["position"][0], o["position"][1])


def extent(o: dict) -> tuple[float, float]:
    """The on-screen size of a picture: its collider's box (matched to the sprite), scaled."""
    sx, sy = abs(o["scale"][0]), abs(o["scale"][1])
    c = o["components"]
    if "BoxCollider2D" in c:
        w, h = c["BoxCollider2D"]["size"]
        return (w * sx, h * sy)
    if "CircleCollider2D" in c:
        r = c["CircleCollider2D"]["radius"] * 2
        return (r * sx, r * sy)
    return (1.0 * sx, 1.0 * sy)


def radius(o: dict) -> float:
    w, h = extent(o)
    return max(w, h) / 2


# ----------------------------------------------------------------------------- trials


@dataclasses.dataclass
class Trial:
    name: str
    steps: list[dict]
    described: str  # what the bot did, in world units
    must_win: bool
    shots: bool = False
    error: str | None = None  # set when the trial cannot be played at all
    # For wrong answers: where the moved thing must lie at the end, so that a try the game
    # never saw (the item not picked up, the glass not moved) cannot pass as refused.
    ends_at: tuple[str, Point] | None = None
    # A line the game must have logged: the answer a wrong press gets (a decoy's wobble).
    heard: str | None = None


def start_steps(level: Level) -> list[dict]:
    """From the boot screen to the level, by the path a player takes."""
    if level.chapter is None:
        return [{"until": {"scene": "GamePlay", "GamePlayManager.currentLevel": level.number}, "timeout": 20}]
    index = CHAPTERS.index(level.chapter)
    return [
        {"until": {"scene": "GamePlay"}, "timeout": 20},
        {"click": "#GamePlayManager.ClickButtonMenu"},
        {"until": {"scene": "Menu1"}, "timeout": 5},
        {"frames": 2},
        {"click": f"#MenuManager.ClickButtonSelectChapter({index})"},
        {"until": {"scene": "GamePlay", "GameManager.currentChapter": level.chapter,
                   "GamePlayManager.currentLevel": level.number}, "timeout": 5},
    ]


def seed_prefs(level: Level) -> list[str]:
    if level.chapter is None:
        return [f"CurrentLevel={level.number}", f"MaxLevel={level.number}"] + SEEN_TUTORIALS
    c = level.chapter
    return ["CurrentLevel=4", "MaxLevel=4", f"Unlock_Chapter_{c}=1", f"CurrentLevel_Chapter_{c}={level.number}",
            f"MaxLevel_Chapter_{c}={level.number}"] + SEEN_TUTORIALS


def progress_expected(level: Level, scene: Scene) -> dict:
    gm = scene.game_manager()
    if level.chapter is None:
        last = gm["maxLevel"]
        key_current, key_max = "CurrentLevel", "MaxLevel"
    else:
        last = gm["listChapter"][CHAPTERS.index(level.chapter)]["maxLevel"]
        key_current, key_max = f"CurrentLevel_Chapter_{level.chapter}", f"MaxLevel_Chapter_{level.chapter}"
    n = level.number
    return {f"pref:{key_current}": n + 1 if n < last else n, f"pref:{key_max}": n + 1}


def outcome_steps(level: Level, scene: Scene, trial: Trial) -> list[dict]:
    if trial.must_win:
        steps = [{"until": {"GamePlayManager.gameState": "Win"}, "timeout": WIN_TIMEOUT},
                 {"expect": progress_expected(level, scene)}]
        if trial.shots:
            steps += [{"wait": 2.0}, {"screenshot": "win.png"}]
        return steps
    return [{"wait": WATCH_SECONDS}, {"expect": {"GamePlayManager.gameState": "Playing"}}]


def common_wrong(level: Level) -> list[Trial]:
    mid = PLAY_MIDDLE
    across = [(PLAY_X[0] + 0.2, mid[1]), (PLAY_X[1] - 0.2, mid[1])]
    diagonal = [(PLAY_X[0] + 0.2, PLAY_Y[0] + 0.2), (PLAY_X[1] - 0.2, PLAY_Y[1] - 0.2)]
    trials = [Trial("wrong-tap-middle", [{"tap": world(mid)}], f"tap {fmt_points([mid])}", False)]
    # The glass of an X-ray level is meant to be swept over the picture; there only the parked
    # glass counts as a careless answer.
    if level.kind != "Xray":
        trials.append(Trial("wrong-stroke-across", finger_path(across), f"stroke {fmt_points(across)}", False))
        trials.append(Trial("wrong-stroke-diagonal", finger_path(diagonal), f"stroke {fmt_points(diagonal)}", False))
    return trials


def draw_trials(level: Level, scene: Scene) -> list[Trial]:
    hint = scene.ref("hint")
    points = [pos(o) for o in scene.children(hint["path"])] if hint else []
    if not points:
        raise BotError("a Draw level whose hint has no points")
    trials = [Trial("solve", finger_path(points), f"stroke through the points {fmt_points(points)}", True, True)]
    trials += common_wrong(level)
    for key, must_win in (("sensible", True), ("careless", False)):
        try:
            for name, stroke in sidecar_strokes(level, key):
                trials.append(Trial(f"{key} '{name}'", finger_path(stroke), f"stroke {fmt_points(stroke)}", must_win))
        except BotError as e:
            # The other trials still tell the level's author something; this one fails on its own.
            trials.append(Trial(key, [], str(e), must_win, error=str(e)))
    return trials


def scrub(o: dict, brush: float, offset: Point) -> list[Point]:
    """Back-and-forth rows over a picture's extent, for the finger (brush minus its offset)."""
    (cx, cy), (w, h) = pos(o), extent(o)
    row = max(0.05, brush * 1.5)
    rows = max(1, math.ceil(h / row))
    x0, x1 = cx - w / 2 + brush * 0.5, cx + w / 2 - brush * 0.5
    path = []
    for i in range(rows + 1):
        y = cy - h / 2 + min(h, i * row)
        xs = (x0, x1) if i % 2 == 0 else (x1, x0)
        path += [(xs[0], y), (xs[1], y)]
    return [(x - offset[0], y - offset[1]) for x, y in path]


def delete_trials(level: Level, scene: Scene) -> list[Trial]:
    eraser = scene.component("Eraser")
    if eraser is None:
        raise BotError("the game scene has no Eraser")
    brush = eraser["erSize"] / 100.0
    offset = tuple(eraser.get("offset", [0.0, 0.0]))
    pictures = scene.with_component("ObjectEraser")
    to_erase = [o for o in pictures if o["components"]["ObjectEraser"].get("_isAccept")]
    to_keep = [o for o in pictures if not o["components"]["ObjectEraser"].get("_isAccept")]
    if not to_erase:
        raise BotError("a Delete level with no picture to erase (_isAccept)")
    path = [p for o in to_erase for p in scrub(o, brush, offset)]
    names = ", ".join(o["path"].rsplit("/", 1)[-1] for o in to_erase)
    trials = [Trial("solve", finger_path(path, step=0.35), f"one stroke scrubbing {names}: {fmt_points(path)}",
                    True, True)]
    trials += common_wrong(level)
    if to_keep:
        keep = [p for o in to_keep for p in scrub(o, brush, offset)]
        kept = ", ".join(o["path"].rsplit("/", 1)[-1] for o in to_keep)
        # A rub the game judged and refused is answered (the fail sound, a shake): never silence.
        trials.append(Trial("wrong-erase-what-stays", finger_path(keep, step=0.35),
                            f"one stroke scrubbing only {kept}: {fmt_points(keep)}", False,
                            heard="failed rub"))
    return trials


def drag_trials(level: Level, scene: Scene) -> list[Trial]:
    item, target = scene.ref("itemDrag"), scene.ref("posSuccessDrag")
    if item is None or target is None:
        raise BotError("a Drag level without itemDrag or posSuccessDrag")
    start, goal = pos(item), pos(target)
    move_out = bool(scene.manager.get("moveOut"))
    trials = []
    if move_out:
        # Out of the way, as a player pushes it: the nearest spot clearly past the distance.
        spots = [p for p in grid(margin=1.0) if dist(p, goal) >= 2.5 + 1.0]
        if not spots:
            raise BotError(f"no spot in the play area 3.5 from {fmt_points([goal])}")
        away = min(spots, key=lambda p: dist(p, start))
        trials.append(Trial("solve", held_path(start, [[away]], dwell=25),
                            f"drag from {fmt_points([start])} away to {fmt_points([away])}", True, True))
        little = nudge(start, goal)
        trials.append(Trial("wrong-move-a-little", held_path(start, [[little]], dwell=25),
                            f"drag from {fmt_points([start])} to {fmt_points([little])}", False,
                            ends_at=(item["path"], little)))
    else:
        trials.append(Trial("solve", held_path(start, [[goal]], dwell=25),
                            f"drag from {fmt_points([start])} to the target {fmt_points([goal])}", True, True))
        far = far_spot(goal, start, lambda p: dist(p, goal) >= 4.0)
        route = safe_route(start, far, [goal], 1.5 + 0.8) or [start, far]
        trials.append(Trial("wrong-drop-far", held_path(start, [route[1:]], dwell=25),
                            f"drag from {fmt_points([start])} via {fmt_points(route[1:])}", False,
                            ends_at=(item["path"], far)))
    return trials + touch_trials(scene, goal, move_out) + drag_decoy_trials(scene, item, start) + common_wrong(level)


def touch_trials(scene: Scene, goal: Point, move_out: bool) -> list[Trial]:
    """Every item that already lies where it would win: picking it up and letting go without
    moving it is not a solution."""
    trials = []
    for o in scene.with_component("ItemDrag"):
        at = pos(o)
        if (dist(at, goal) >= 2.5) if move_out else (dist(at, goal) <= 1.5):
            trials.append(Trial(f"wrong-touch-{short(o['path'])}", held_path(at, [[at]], dwell=25),
                                f"press {short(o['path'])} at {fmt_points([at])} and let go", False,
                                ends_at=(o["path"], at)))
    return trials


def drag_decoy_trials(scene: Scene, item: dict, start: Point) -> list[Trial]:
    """The props that answer a press: a tap on each must get its wobble, leave the item where
    it lies and never win."""
    trials = []
    for decoy in scene.with_component("DragDecoy"):
        spot, name = pos(decoy), short(decoy["path"])
        if dist(spot, start) <= 1.5:
            raise BotError(f"the decoy {name} lies within the item's reach: a press there picks the item up")
        trials.append(Trial(f"wrong-press-{name}", [{"tap": world(spot)}], f"tap the decoy {name} {fmt_points([spot])}",
                            False, ends_at=(item["path"], start), heard=f"decoy : {name}"))
    return trials


def wipe_trials(level: Level, scene: Scene) -> list[Trial]:
    """A Drag level judged by a PaintGoal: the item is a sponge, and a fair share of the reveal's
    picture (its collider matches the sprite) must be wiped; where the item ends does not count."""
    item = scene.ref("itemDrag")
    reveal = scene.with_component("PlayController")
    if item is None or not reveal:
        raise BotError("a wipe level without itemDrag or a PlayController")
    picture = scene.at(reveal[0]["components"]["PlayController"]["targetSpriteRenderer"].split(":")[0])
    (cx, cy), (w, h) = pos(picture), extent(picture)
    start = pos(item)
    # Rows a little closer than the sponge is tall, from the bottom edge to the top one.
    bottom, top = cy - h / 2 + 0.7, cy + h / 2 - 0.7
    n = max(1, math.ceil((top - bottom) / 1.3))
    rows = [bottom + (top - bottom) * i / n for i in range(n + 1)]
    x0, x1 = cx - w / 2 + 0.7, cx + w / 2 - 0.7
    legs = [[(x0 if (i // 2) % 2 == (i % 2) else x1, rows[i // 2])] for i in range(2 * len(rows))]
    swipe = [(x0, cy - h / 2 + 0.7), (x1, cy + h / 2 - 0.7)]
    corner = (x0, cy + h / 2 - 0.7)
    return [
        Trial("solve", held_path(start, legs, dwell=10),
              f"wipe {len(rows)} rows over the picture from {fmt_points(legs[0])} to {fmt_points(legs[-1])}",
              True, True),
        Trial("wrong-one-swipe", held_path(start, [[swipe[0]], [swipe[1]]], dwell=10),
              f"drag from {fmt_points([start])}, one swipe {fmt_points(swipe)}", False),
        Trial("wrong-corner-only", held_path(start, [[corner], [(corner[0] + 0.5, corner[1] - 0.5)], [corner]], dwell=10),
              f"drag from {fmt_points([start])} to the corner {fmt_points([corner])} and rub there", False),
    ] + common_wrong(level)


def far_spot(goal: Point, start: Point, good: Callable[[Point], bool]) -> Point:
    """The spot in the play area farthest from the goal that can be reached without passing it."""
    spots = [p for p in grid(margin=1.0) if good(p)]
    if not spots:
        raise BotError(f"no spot in the play area far enough from {fmt_points([goal])}")
    return max(spots, key=lambda p: (dist(p, goal), -dist(p, start)))


def nudge(start: Point, goal: Point, by: float = 1.0) -> Point:
    """A short move that stays well within the move-out distance of the marker."""
    for k in range(16):
        a = k * math.pi / 8
        p = (start[0] + by * math.cos(a), start[1] + by * math.sin(a))
        if dist(p, goal) <= 1.8 and PLAY_X[0] < p[0] < PLAY_X[1] and PLAY_Y[0] < p[1] < PLAY_Y[1]:
            return p
    return start


def glass_setup(scene: Scene, mode: str) -> tuple[str, Point, Point, float]:
    field = "modeSearch_Glass" if mode == "Search" else "modeXray_Glass"
    gpm = scene.component("GamePlayManager")
    glass = scene.at(gpm[field])
    move = glass["components"].get("MoveGlass", {})
    offset = tuple(move.get("Offset", [-1.1, 1.1]))
    if offset == (0.0, 0.0):
        offset = (-1.1, 1.1)
    r = glass["components"].get("CircleCollider2D", {}).get("radius", 0.3)
    return glass["path"], pos(glass), offset, r


def glass_trials(level: Level, scene: Scene) -> list[Trial]:
    mode = level.kind
    glass, glass_at, offset, glass_r = glass_setup(scene, mode)
    if mode == "Search":
        items = [scene.at(p.split(":")[0]) for p in scene.manager.get("listObjectItem", []) if p]
    else:
        items = [o for o in scene.with_component("ItemSearch")]
    if not items:
        raise BotError(f"a {mode} level with nothing to find")
    finger = lambda g: (g[0] - offset[0], g[1] - offset[1])  # noqa: E731
    press = finger(glass_at)
    # Visit the items nearest first, the way an eye sweeps the picture.
    order, here, left = [], glass_at, list(items)
    while left:
        nxt = min(left, key=lambda o: dist(pos(o), here))
        order.append(nxt)
        left.remove(nxt)
        here = pos(nxt)
    legs = [[finger(pos(o))] for o in order]
    seen = fmt_points([pos(o) for o in order])
    trials = [Trial("solve", held_path(press, legs, dwell=20),
                    f"glass from {fmt_points([glass_at])} over {seen} (finger at the glass minus "
                    f"{fmt_points([offset])})", True, True)]
    avoid = [pos(o) for o in items]
    clearance = glass_r + max(radius(o) for o in items) + 0.5
    spots = []
    for spot in sorted(grid(margin=1.0), key=lambda p: -min(dist(p, a) for a in avoid)):
        route = safe_route(glass_at, spot, avoid, clearance)
        if route:
            spots.append(route)
            break
    for route in spots:
        trials.append(Trial("wrong-park-glass", held_path(press, [[finger(p) for p in route[1:]]], dwell=40),
                            f"glass from {fmt_points([glass_at])} via {fmt_points(route[1:])}, parked", False,
                            ends_at=(glass, route[-1])))
    if mode == "Xray":
        trials += decoy_trials(scene, glass, glass_at, avoid, clearance, finger, press)
    return trials + common_wrong(level)


def decoy_trials(scene: Scene, glass: str, glass_at: Point, targets: list[Point], clearance: float,
                 finger: Callable[[Point], Point], press: Point) -> list[Trial]:
    """The covers that hide nothing: looking under each of them must not win."""
    trials = []
    refs = [ref for ref in scene.manager.get("listObjectRemove_Xray", []) if ref]
    # A kit character hides things in its "Body" piece, so several covers may share a last name;
    # each trial's run needs a name (and a data dir) of its own, so those take their owner's too.
    lasts = [scene.at(ref.split(":")[0])["path"].rsplit("/", 1)[-1] for ref in refs]
    for ref in refs:
        cover = scene.at(ref.split(":")[0])
        spot = pos(cover)
        if min(dist(spot, t) for t in targets) < clearance:
            continue
        route = safe_route(glass_at, spot, targets, clearance)
        if route is None:
            continue
        name = cover["path"].rsplit("/", 1)[-1]
        if lasts.count(name) > 1:
            name = "-".join(cover["path"].rsplit("/", 2)[-2:])
        trials.append(Trial(f"wrong-look-under-{name}", held_path(press, [[finger(p) for p in route[1:]]], dwell=40),
                            f"glass from {fmt_points([glass_at])} via {fmt_points(route[1:])}, parked on {name}",
                            False, ends_at=(glass, spot)))
    return trials


def bound_buttons(scene: Scene, operation: str) -> list[tuple[int, str]]:
    out = []
    for o in scene.with_component("Button"):
        for call in o["components"]["Button"].get("onClick", []):
            if call.get("operation") == operation:
                out.append((int(call.get("argument", 0)), o["path"]))
    return out


def tap_steps(paths: list[str], gap: float) -> list[dict]:
    steps: list[dict] = []
    for p in paths:
        steps += [{"click": p}, {"wait": gap}]
    return steps


def short(path: str) -> str:
    return path.rsplit("/", 1)[-1]


def sidecar_taps(level: Level, scene: Scene) -> list[str] | None:
    taps = (level.sidecar or {}).get("taps")
    if taps is None:
        return None
    if not isinstance(taps, list) or not all(isinstance(t, str) for t in taps):
        raise BotError(f"{level.sidecar_path}: \"taps\" must be a list of object paths")
    return [f"{scene.root}/{t}" for t in taps]


def order_trials(level: Level, scene: Scene, operation: str = "ChangeAnimation") -> list[Trial]:
    buttons = sorted(bound_buttons(scene, operation))
    if not buttons:
        raise BotError("a scripted order level without buttons")
    right = sidecar_taps(level, scene) or [p for _, p in buttons]
    wrong = list(reversed(right))
    trials = [Trial("solve", tap_steps(right, 0.3), "taps " + ", ".join(map(short, right)), True, True),
              Trial("wrong-order", tap_steps(wrong, 0.3), "taps " + ", ".join(map(short, wrong)), False)]
    if len(right) > 2:
        skipped = right[1:]
        trials.append(Trial("wrong-order-skip-first", tap_steps(skipped, 0.3),
                            "taps " + ", ".join(map(short, skipped)), False))
    return trials + common_wrong(level)


def choice_trials(level: Level, scene: Scene) -> list[Trial]:
    buttons = bound_buttons(scene, "Turn")
    if not buttons:
        raise BotError("a scripted choice level without buttons")
    taps = sidecar_taps(level, scene)
    right = taps[0] if taps else max(buttons)[1]
    trials = [Trial("solve", tap_steps([right], 0.1), f"tap {short(right)}", True, True)]
    for _, p in sorted(buttons):
        if p != right:
            trials.append(Trial(f"wrong-choice-{short(p)}", tap_steps([p], 0.1), f"tap {short(p)}", False))
    return trials + common_wrong(level)


# A wrong press of a data-declared tap level holds presses off this long; the bot waits a
# little more before it goes on, as a player who has seen the reaction does.
TAP_LOCK_WAIT = 0.9


def tap_choice_trials(level: Level, scene: Scene) -> list[Trial]:
    buttons = sorted(bound_buttons(scene, "Choose"))
    if not buttons:
        raise BotError("a TapChoice level without controls calling Choose")
    answer = int(scene.component("TapChoice").get("answer", 1))
    taps = sidecar_taps(level, scene)
    right = taps[0] if taps else next((p for i, p in buttons if i == answer), None)
    if right is None:
        raise BotError(f"no control calls Choose with the answer {answer}")
    trials = [Trial("solve", tap_steps([right], 0.1), f"tap {short(right)}", True, True)]
    wrong = [p for _, p in buttons if p != right]
    for p in wrong:
        trials.append(Trial(f"wrong-choice-{short(p)}", tap_steps([p], 0.1), f"tap {short(p)}", False,
                            heard="wrong press : "))
    if wrong:
        # A guess costs a moment, not the level: every wrong one, then the answer.
        steps = tap_steps(wrong, TAP_LOCK_WAIT) + tap_steps([right], 0.1)
        trials.append(Trial("sensible-after-wrong-choices", steps,
                            "taps " + ", ".join(map(short, wrong + [right])), True))
    return trials + common_wrong(level)


def tap_order_trials(level: Level, scene: Scene) -> list[Trial]:
    trials = order_trials(level, scene, "Press")
    right = sidecar_taps(level, scene) or [p for _, p in sorted(bound_buttons(scene, "Press"))]
    if len(right) > 2:
        # A slip midway keeps the steps made: the first, a press of the last, then on.
        steps = tap_steps(right[:1], 0.3) + tap_steps(right[-1:], TAP_LOCK_WAIT) + tap_steps(right[1:], 0.3)
        trials.append(Trial("sensible-after-a-slip", steps,
                            "taps " + ", ".join(map(short, right[:1] + right[-1:] + right[1:])), True))
    if len(right) > 1:
        trials.append(Trial("wrong-press-out-of-order", tap_steps(right[-1:], 0.3), f"tap {short(right[-1])}",
                            False, heard="wrong press : "))
    return trials


def trials_for(level: Level, scene: Scene) -> list[Trial]:
    kind = level.kind
    if kind == "Draw":
        return draw_trials(level, scene)
    if kind == "Delete":
        return delete_trials(level, scene)
    if kind == "Drag":
        return wipe_trials(level, scene) if scene.with_component("PaintGoal") else drag_trials(level, scene)
    if kind in ("Search", "Xray"):
        return glass_trials(level, scene)
    if kind == "order":
        return order_trials(level, scene)
    if kind == "choice":
        return choice_trials(level, scene)
    if kind == "tap-choice":
        return tap_choice_trials(level, scene)
    if kind == "tap-order":
        return tap_order_trials(level, scene)
    raise BotError(f"the bot does not know how to play mode {kind}")


def solve_steps(runner: "Runner", level: Level) -> list[dict]:
    """The steps of the level's first winning answer, for tools that play levels to their win."""
    scene = runner.probe(level)
    for trial in trials_for(level, scene):
        if trial.must_win and trial.name.startswith("solve"):
            if trial.error:
                raise BotError(f"{level.name}: {trial.error}")
            return trial.steps
    raise BotError(f"{level.name}: the bot has no answer for it")


# ----------------------------------------------------------------------------- running


@dataclasses.dataclass
class Runner:
    hunch: Path
    work: Path
    shots: Path | None
    content: Path | None  # None: this checkout's content/
    screen: str | None = None  # "WxH": the game's logical screen, else its own default

    def env(self) -> dict:
        # Always named: the game's own default is the content of the checkout it was built
        # from, which need not be the folder the bot read its plan from.
        content = self.content or (REPO / "content").resolve()
        return dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HUNCH_CONTENT_DIR=str(content))

    def run(self, level: Level, tag: str, steps: list[dict]) -> tuple[int, str, Path]:
        data = self.work / level.folder / f"Level{level.number}" / re.sub(r"[^A-Za-z0-9_.-]+", "_", tag)
        shutil.rmtree(data, ignore_errors=True)
        data.mkdir(parents=True)
        seeded = subprocess.run([str(self.hunch), "--data-dir", str(data), "prefs", "set", *seed_prefs(level)],
                                capture_output=True, text=True, env=self.env(), timeout=60)
        if seeded.returncode != 0:
            return seeded.returncode, seeded.stderr.strip(), data
        script = data.parent / (data.name + ".script.json")
        script.write_text(json.dumps(steps, indent=0))
        cmd = [str(self.hunch), "--headless", "--data-dir", str(data), "--seed", "7", "--now", "2026-12-01T09:00:00",
               "--script", str(script)] + (["--screen", self.screen] if self.screen else [])
        try:
            done = subprocess.run(cmd, capture_output=True, text=True, env=self.env(), timeout=120)
        except subprocess.TimeoutExpired:
            return 124, "the game did not finish within 120 s", data
        return done.returncode, done.stderr.strip(), data

    def probe(self, level: Level) -> Scene:
        steps = start_steps(level) + [{"wait": 0.5}, {"dump": "level.json"}]
        if self.shots is not None:
            steps.append({"screenshot": "start.png"})
        rc, err, data = self.run(level, "probe", steps)
        if rc != 0:
            raise BotError(f"could not reach the level: {first_line(err)}{log_tail(data)}")
        if self.shots is not None:
            keep_shot(data / "start.png", self.shots / f"{level.folder}_Level{level.number}_start.png")
        return Scene(json.loads((data / "level.json").read_text()))


def first_line(text: str) -> str:
    lines = [ln for ln in text.splitlines() if ln.strip()]
    for ln in lines:
        if ln.startswith("step "):
            return ln
    return lines[0] if lines else "(no message)"


def read_log(data: Path) -> str:
    try:
        return (data / "log.txt").read_text(errors="replace")
    except OSError:
        return ""


def log_tail(data: Path, n: int = 4) -> str:
    try:
        lines = (data / "log.txt").read_text().splitlines()
    except OSError:
        return ""
    return "; last log lines: " + " | ".join(lines[-n:]) if lines else ""


def keep_shot(src: Path, dst: Path) -> None:
    if src.exists():
        dst.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(src, dst)


def explain(trial: Trial, err: str) -> str:
    """The state the game reached, in words, from the failed step's message."""
    m = re.search(r"GamePlayManager\.gameState: expected \"?(\w+)\"?, found \"?(\w+)\"?", err)
    if m and trial.must_win:
        return f"state stayed {m.group(2)} (wanted Win within {WIN_TIMEOUT:g} s)"
    if m:
        return f"it won: state {m.group(2)} within {WATCH_SECONDS:g} s of the try (wanted Playing)"
    m = re.search(r"(pref:\w+): expected (\S+), found (\S+)", err)
    if m:
        return f"won, but {m.group(1)} is {m.group(3)} (wanted {m.group(2)})"
    return first_line(err)


def play_trial(runner: Runner, level: Level, scene: Scene, trial: Trial) -> str | None:
    try:
        return play_trial_once(runner, level, scene, trial)
    except (OSError, subprocess.SubprocessError, KeyError, TypeError, ValueError) as e:
        return f"FAIL {level.name} {trial.name}: {trial.described}: the bot could not run it: {e!r}"


def play_trial_once(runner: Runner, level: Level, scene: Scene, trial: Trial) -> str | None:
    if trial.error:
        return f"FAIL {level.name} {trial.name}: {trial.error}"
    shots = trial.shots and runner.shots is not None
    trial = dataclasses.replace(trial, shots=shots)
    start = start_steps(level) + [{"wait": 0.5},
                                  {"expect": {"GamePlayManager.gameMode": level.mode,
                                              "GamePlayManager.gameState": "Playing"}}]
    steps = start + trial.steps + outcome_steps(level, scene, trial)
    if trial.ends_at:
        steps.append({"dump": "end.json"})
    rc, err, data = runner.run(level, trial.name, steps)
    if shots and rc == 0:
        keep_shot(data / "win.png", runner.shots / f"{level.folder}_Level{level.number}_win.png")
    if rc == 0 and trial.heard and trial.heard not in read_log(data):
        return f"FAIL {level.name} {trial.name}: {trial.described}: the game never logged \"{trial.heard}\""
    if rc == 0 and trial.ends_at:
        missed = missed_end(trial.ends_at, data / "end.json")
        if missed:
            return f"FAIL {level.name} {trial.name}: {trial.described}: the try did not happen: {missed}"
    if rc == 0:
        return None
    script = data.parent / (data.name + ".script.json")
    return f"FAIL {level.name} {trial.name}: {trial.described}: {explain(trial, err)}{log_tail(data)} [script {script}]"


def missed_end(ends_at: tuple[str, Point], dump: Path) -> str | None:
    path, wanted = ends_at
    try:
        objects = json.loads(dump.read_text()).get("objects", [])
    except (OSError, json.JSONDecodeError) as e:
        return f"no readable dump at the end ({e})"
    found = [pos(o) for o in objects if o["path"] == path]
    if not found:
        return f"{path} is gone"
    if min(dist(p, wanted) for p in found) > 0.5:
        return f"{short(path)} ended at {fmt_points(found[:1])}, not at {fmt_points([wanted])}"
    return None


def plan_level(runner: Runner, level: Level, only: set[str] | None) -> tuple[Scene | None, list[Trial], str | None]:
    try:
        scene = runner.probe(level)
        trials = trials_for(level, scene)
    except BotError as e:
        return None, [], f"FAIL {level.name} setup: {e}"
    except (KeyError, IndexError, TypeError, ValueError) as e:
        return None, [], f"FAIL {level.name} setup: the level's data is not what the bot expects: {e!r}"
    except (OSError, subprocess.SubprocessError) as e:
        return None, [], f"FAIL {level.name} setup: could not run the game: {e!r}"
    if only:
        trials = [t for t in trials if any(t.name.startswith(k) for k in only)]
    return scene, trials, None


def play_all(runner: Runner, levels: list[Level], only: set[str] | None, jobs: int, list_only: bool) -> list[str]:
    """Every level's probe, then every trial, all through one pool; results in level order."""
    failures: list[str] = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        plans = list(pool.map(lambda lv: plan_level(runner, lv, only), levels))
        if list_only:
            for level, (_, trials, error) in zip(levels, plans):
                failures += [error] if error else []
                for t in trials:
                    print(f"{level.name} {t.name} ({'must win' if t.must_win else 'must not win'}): {t.described}")
            return failures
        runs = [[pool.submit(play_trial, runner, level, scene, t) for t in trials]
                for level, (scene, trials, _) in zip(levels, plans)]
        for level, (_, trials, error), futures in zip(levels, plans, runs):
            if error:
                print(f"fail {level.name} ({level.kind}): cannot be set up", flush=True)
                failures.append(error)
                continue
            failed = [r for r in (f.result() for f in futures) if r]
            print(f"{'ok  ' if not failed else 'fail'} {level.name} ({level.kind}): "
                  f"{len(trials) - len(failed)}/{len(trials)} trials pass", flush=True)
            failures += failed
    return failures


def main(argv: list[str]) -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("levels", nargs="*", help='levels to play, e.g. "Levels/Level4" (default: every shipped level)')
    ap.add_argument("--hunch", type=Path, default=REPO / "build" / "bin" / "hunch", help="the game's executable")
    ap.add_argument("--content", type=Path, default=REPO / "content", help="the content folder to read and play")
    ap.add_argument("--work", type=Path, default=Path(os.environ.get("TMPDIR", "/tmp")) / "hunch-level-bot",
                    help="where the per-run data dirs go")
    ap.add_argument("--shots", type=Path, help="write <Dir>_LevelN_start.png and _win.png of every level here")
    ap.add_argument("--trials", help="only trials whose name starts with one of these, comma-separated "
                                     "(solve, wrong, sensible, careless)")
    ap.add_argument("--jobs", type=int, default=3, help="headless runs at once (default 3)")
    ap.add_argument("--screen", help="the screen size the game plays at, WxH in pixels (default the game's own)")
    ap.add_argument("--list", action="store_true", help="print each trial and its input; play only the probe run")
    args = ap.parse_args(argv)

    content = args.content.resolve()
    if not args.hunch.exists():
        print(f"level_bot: no game executable at {args.hunch} (build it, or pass --hunch)", file=sys.stderr)
        return 2
    if not (content / "Levels").is_dir():
        print(f"level_bot: {content} is not a content folder (it has no Levels/)", file=sys.stderr)
        return 2
    try:
        levels = discover(content)
    except BotError as e:
        print(f"level_bot: {e} [content {content}]", file=sys.stderr)
        return 2
    if args.levels:
        known = {lv.name: lv for lv in levels}
        missing = [n for n in args.levels if n not in known]
        if missing:
            print(f"level_bot: no such level in {content}: {', '.join(missing)} (names look like Levels/Level4)",
                  file=sys.stderr)
            return 2
        levels = [known[n] for n in args.levels]
    if args.screen and not re.fullmatch(r"[1-9][0-9]{1,4}x[1-9][0-9]{1,4}", args.screen):
        print(f"level_bot: --screen wants WxH in pixels, like 1080x2400 (not {args.screen!r})", file=sys.stderr)
        return 2
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
    runner = Runner(args.hunch.resolve(), args.work.resolve(), args.shots.resolve() if args.shots else None, content,
                    args.screen)
    only = set(args.trials.split(",")) if args.trials else None

    failures = play_all(runner, levels, only, args.jobs, args.list)
    for line in failures:
        print(f"{line} [content {content}]")
    print(f"level_bot: {len(levels)} levels from {content}, {len(failures)} failed trials")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
