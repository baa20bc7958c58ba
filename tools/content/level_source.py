"""One level source (content/levels-src/<Sequence>/<name>.json) made into what the game loads: the
level template and its animator controllers. docs/levels.md describes the source; this module
only expands it. A source names each picture once, with its place; what the mode needs (the
eraser on what goes, the glass's covers, the dragged item, the buttons' order) comes from the
source's `answer`, so the answer is written in one place and the template cannot disagree."""

import draw_source
from draw_source import POINT_RADIUS, points_parent
from kit.palette import C
from level_kit import NOT_ON_KIT, PLACING, KitError, LevelKit

MODES = ("Draw", "Delete", "Drag", "Search", "Xray", "Tap", "Wipe")

# The mode a level's manager runs: taps and wipes are played by the drag mode's manager (the
# scripted buttons, the wiped-off paint).
MANAGER_MODE = {"Tap": "Drag", "Wipe": "Drag"}


# What every level source says: the first four are checked for every level before it is
# expanded (its quest and mentions are written even where the rest fails).
REQUIRED_ALWAYS = ("mode", "note", "quest", "mentions")
REQUIRED = REQUIRED_ALWAYS + ("art", "background", "nodes", "answer", "win")


# The four walls a Draw level's line must not touch; the game puts them round the marks.
WALLS = {"Left": [0.4, 40], "Right": [0.4, 40], "Bottom": [40, 0.4], "Top": [40, 0.4]}
# What a Draw level's answer says: the rule, the hint's marks (and their triggers' radius), how
# far the derived answers bend, and the level's own sensible and careless strokes.
# The empty node a Draw level with a win animator names as the manager's `first` (see manager()).
DRAW_HIDDEN_FIRST = "HiddenAtStart"
DRAW_ANSWER = {"stroke", "marks", "markRadius", "bend", "sensible", "careless"}


class SourceError(Exception):
    pass


def vec(v, pad):
    return list(v) + [pad] if len(v) == 2 else list(v)


class Expander:
    def __init__(self, src, number, where, anim_stem):
        """anim_stem: how this level's animator controllers are named under anim/levels/."""
        self.src, self.n, self.where, self.anim_stem = src, number, where, anim_stem
        missing = [k for k in REQUIRED if k not in src]
        if missing:
            self.fail(f"the source lacks {', '.join(missing)}")
        self.art = src.get("art", "").rstrip("/")
        self.kit = None
        if "kit" in src.get("background", {}):
            try:
                self.kit = LevelKit(src["background"])
            except KitError as e:
                self.fail(str(e))
        self.answer = src.get("answer", {})
        self.paths = {}          # path from the level's root -> node
        self.rub = {}
        for accept, key in ((True, "rubOut"), (False, "keep")):
            for path, ratio in self.answer.get(key, {}).items():
                self.rub[path] = (accept, ratio)
        self.covers = set(self.answer.get("covers", []))
        self.drag = self.answer.get("drag", self.answer.get("with"))
        self.presses = {}
        call = self.answer.get("call")
        for i, path in enumerate(self.answer.get("order", self.answer.get("choices", []))):
            self.presses[path] = {"target": call[0], "operation": call[1], "argument": i + 1}

    def fail(self, what):
        raise SourceError(f"{self.where}: {what}")

    def sprite(self, name):
        return name if "/" in name else f"{self.art}/{name}"

    def controller(self, name):
        return name if "/" in name else self.anim_path(name)

    def anim_path(self, name):
        return f"anim/levels/{self.anim_stem}_{name}.json"

    def node(self, entry, parent):
        path = f"{parent}/{entry['name']}" if parent else entry["name"]
        known = {"name", "active", "tag", "at", "scale", "art", "order", "flip", "rub", "find", "box",
                 "anim", "canvas", "stretch", "button", "with", "dress", "follow", "children"}
        if "kit" in entry:
            known = (known - set(NOT_ON_KIT)) | set(PLACING)
            if self.kit is None:
                self.fail(f"{path}: kit pieces are placed by anchor in a kit background's scene ({{\"kit\": \"room\"}})")
            moved = [p for p in self.paths if path.startswith(p + "/") and ("at" in self.paths[p] or "scale" in self.paths[p])]
            if moved:
                self.fail(f"{path}: the kit places in world units, but {moved[0]} moves or scales it")
        extra = set(entry) - known
        if extra:
            self.fail(f"{path}: unknown keys {sorted(extra)}")
        if "kit" in entry:
            return self.kit_node(entry, path)
        self.paths[path] = entry
        out = {"name": entry["name"]}
        return self.parts(entry, path, out)

    def kit_node(self, entry, path):
        try:
            out = self.kit.node(entry, path)
        except KitError as e:
            self.fail(str(e))
        if "components" not in out and {"rub", "find", "box"} & set(entry):
            self.fail(f"{path}: a kit character is several pictures; rub out or look for a prop instead")
        self.paths[path] = entry
        for piece in out.get("children", []):
            # A glass sees through a character piece by piece: its body can hide what it swallowed
            # while its face stays free to change.
            if f"{path}/{piece['name']}" in self.covers:
                piece["components"].append({"type": "LensCover"})
        return self.parts(entry, path, out)

    def parts(self, entry, path, out):
        """The node's activity, tag and the mode's parts, after its place and picture."""
        if "active" in entry:
            out["active"] = entry["active"]
        if "find" in entry:
            out["tag"] = "ObjectSearch"
        elif "tag" in entry:
            out["tag"] = entry["tag"]
        if "at" in entry and "kit" not in entry:
            out["transform"] = {"position": vec(entry["at"], 0)}
            if "scale" in entry:
                s = entry["scale"]
                out["transform"]["scale"] = vec([s, s] if isinstance(s, (int, float)) else s, 1)
        comps = out.pop("components", [])
        if "art" in entry:
            sr = {"type": "SpriteRenderer", "sprite": self.sprite(entry["art"]), "sortingOrder": entry.get("order", 1)}
            if entry.get("flip"):
                sr["flipX"] = True
            comps.append(sr)
        if "rub" in entry:
            if path not in self.rub:
                self.fail(f"{path} can be rubbed out, but the answer says neither that it goes nor that it stays")
            accept, ratio = self.rub[path]
            comps.append({"type": "BoxCollider2D", "size": entry["rub"]})
            if accept:
                # The paid hint blinks what goes; a picture that must stay (the face under the
                # mustache) blinking with it would point at the wrong thing.
                comps += [{"type": "Animator", "controller": "anim/modes/hint_blink.json", "enabled": False},
                          {"type": "HintObject"}]
            comps.append({"type": "ObjectEraser", "_isAccept": accept, "_ratio": ratio, "_transform": path})
        if "box" in entry:
            comps.append({"type": "BoxCollider2D", "size": entry["box"]})
        if "find" in entry:
            comps += [{"type": "CircleCollider2D", "radius": entry["find"], "isTrigger": True}, {"type": "ItemSearch"}]
        if path in self.covers:
            comps.append({"type": "LensCover"})
        if entry.get("canvas"):
            comps += [{"type": "Canvas", "sortingOrder": -1},
                      {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                       "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}]
        if entry.get("stretch"):
            comps.append({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
        if "button" in entry:
            # A button of the level's own, on the screen's bottom edge: `at` in reference pixels
            # from its middle.
            b = entry["button"]
            size = [b["size"], b["size"]] if isinstance(b["size"], (int, float)) else b["size"]
            comps += [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                       "anchoredPosition": b["at"], "sizeDelta": size},
                      {"type": "Image", "sprite": self.sprite(b["image"]), "preserveAspect": True}]
        if "anim" in entry:
            comps.append({"type": "Animator", "controller": self.controller(entry["anim"])})
        if path == self.drag:
            comps.append({"type": "ItemDrag", "smoothFollow": 0.25})
            if "wipe" in self.answer:
                comps.append({"type": "PaintObject", "radius": self.answer["brush"]})
        if "dress" in entry:
            comps.append(self.stroke_art(entry["dress"], entry.get("order", 1), path))
        if "follow" in entry:
            comps.append(self.stroke_follower(entry["follow"], path))
        comps += entry.get("with", [])
        if path in self.presses:
            comps.append({"type": "Button", "onClick": [self.presses[path]]})
        if comps:
            out["components"] = comps
        if "children" in out:
            # A kit character's pieces: the win's sprite tracks name them by these paths.
            for piece in out["children"]:
                self.paths[f"{path}/{piece['name']}"] = {}
        if "children" in entry:
            out["children"] = [self.node(c, path) for c in entry["children"]]
        return out

    # The winning stroke's dressing: `dress` draws it in a style, `follow` moves the node on it.
    DRESS = {"style": None, "width": None, "color": "ink", "outline": "ink", "outlineWidth": 0, "spacing": 0.4,
             "fill": None, "spin": 0}
    FOLLOW = {"mode": None, "near": None, "offset": [0, 0], "seconds": 1.5, "delay": 0}

    def dressing(self, given, known, what, path):
        if not isinstance(given, dict):
            self.fail(f"{path}: `{what}` is an object of {sorted(known)}")
        extra = set(given) - set(known)
        if extra:
            self.fail(f"{path}: `{what}` has unknown keys {sorted(extra)}")
        missing = [k for k, v in known.items() if v is None and k not in given and k not in ("fill",)]
        if missing:
            self.fail(f"{path}: `{what}` needs {', '.join(missing)}")
        return dict(known, **given)

    def stroke_art(self, given, order, path):
        d = self.dressing(given, self.DRESS, "dress", path)
        colour = lambda name: C(name) if name else None
        try:
            art = {"type": "StrokeArt", "style": d["style"], "width": d["width"], "color": colour(d["color"]),
                   "outline": colour(d["outline"]), "outlineWidth": d["outlineWidth"], "spacing": d["spacing"],
                   "sortingOrder": order}
            if d["fill"]:
                art["fill"] = colour(d["fill"])
        except KeyError as e:
            self.fail(f"{path}: `dress` names a colour the palette lacks: {e.args[0]}")
        if d["spin"]:
            art["spinDegreesPerSecond"] = d["spin"]
        return art

    def stroke_follower(self, given, path):
        d = self.dressing(given, self.FOLLOW, "follow", path)
        return {"type": "StrokeFollower", "mode": d["mode"], "near": list(d["near"]), "offset": list(d["offset"]),
                "seconds": d["seconds"], "delay": d["delay"]}

    def manager(self):
        mode = self.src["mode"]
        win = self.src["win"]
        lm = {"type": "LevelManager", "mode": MANAGER_MODE.get(mode, mode), "typeEmoji": win["emoji"],
              "iconSuccess": "IconSuccess", "textQuest": self.quest_key}
        if "emojiAt" in win:
            lm["posEmoji"] = "PosEmoji"
        a = self.answer
        if mode == "Search":
            lm.update(listObjectItem=a["find"], listObjectRemove=a["covers"], Destination=a["tray"])
        else:
            lm.update(first="First", success="Success")
        if mode == "Drag":
            lm.update(itemDrag=a["drag"], posSuccessDrag=a["to"], hideItem=a["hideItem"], moveOut=a["moveOut"])
        elif mode == "Wipe":
            # The wiping item is dragged about freely; the level is won by how much it uncovers.
            lm.update(itemDrag=a["with"], posSuccessDrag=a["to"], hideItem=False, moveOut=True)
        elif mode == "Xray":
            lm.update(itemXray=a["find"], listObjectRemove_Xray=a["covers"], posSuccessXray=a["at"])
        elif mode == "Tap":
            lm["hideItem"] = False
        elif mode == "Draw":
            if "emojiAt" in win:
                lm["posEmoji"] = "PosEmoji"
            # The line's parts: the hint's marks, where their triggers are put, and the walls the
            # game places round the marks.
            lm.update(hint="Hint", hintInstan="Points", listWall=[f"Walls/{w}" for w in WALLS])
            if "states" in win:
                # With a win animator of its own, a Draw level's `first` is hidden as it opens
                # (the older levels keep their opening pictures under the animator). A source's
                # `First` shows until its Win state hides it, so the manager's is an empty node.
                lm["first"] = DRAW_HIDDEN_FIRST
        comps = [lm]
        if "states" in win:
            lm["anim"] = ":Animator"
            comps.append({"type": "Animator", "controller": self.anim_path("win")})
        if mode == "Draw":
            comps.append({"type": "StrokeRule", "rule": self.answer["stroke"]})
        return comps

    def draw_parts(self):
        """The hint's marks (one answer of the rule, in order), their triggers' parent, the walls
        and where the win's emoji rises."""
        a, win = self.answer, self.src["win"]
        out = [{"name": "Hint", "children": [{"name": f"P{i}", "transform": {"position": [x, y, 0]}}
                                             for i, (x, y) in enumerate(a["marks"])]},
               points_parent(a.get("markRadius", POINT_RADIUS)),
               {"name": "Walls", "children": [
                   {"name": w, "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": size}, {"type": "Wall"}]}
                   for w, size in WALLS.items()]}]
        if "states" in win:
            out.append({"name": DRAW_HIDDEN_FIRST})
        if "emojiAt" in win:
            out.append({"name": "PosEmoji", "transform": {"position": vec(win["emojiAt"], 0)}})
        return out

    def check_draw(self):
        a = self.answer
        extra = set(a) - DRAW_ANSWER
        if extra:
            self.fail(f"answer: unknown keys {sorted(extra)} (a Draw answer says {', '.join(sorted(DRAW_ANSWER))})")
        if "stroke" not in a:
            self.fail("answer: a Draw level needs its stroke rule (`stroke`)")
        try:
            draw_source.check(a["stroke"], self.paths)
            draw_source.check_marks(a.get("marks"))
        except draw_source.RuleError as e:
            self.fail(str(e))
        states = self.src["win"].get("states")
        if isinstance(states, list):
            # The level's animator plays Win in place of the swap, so Win must make the swap.
            win = next((st for st in states if st.get("name") == "Win"), {})
            shown = [t for t in win.get("tracks", []) if t[:2] == ["Success", "active"] and t[2][0][1] is True]
            if not shown:
                self.fail("win: a Draw level with its own win animation shows Success in its Win state "
                          '(["Success", "active", [[0, true]]], and ["First", "active", [[0, false]]])')

    def playtest(self):
        """A Draw level's sensible and careless strokes: those derived from its rule, then its own."""
        a = self.answer
        try:
            sensible, careless = draw_source.derive(a["stroke"], a["marks"], tuple(a.get("bend", (1.0, 0.5))))
            sensible += draw_source.strokes_of(a.get("sensible", []), "sensible")
            careless += draw_source.strokes_of(a.get("careless", []), "careless")
        except draw_source.RuleError as e:
            self.fail(str(e))
        for what, strokes in (("sensible", sensible), ("careless", careless)):
            if len(strokes) < draw_source.AT_LEAST:
                self.fail(f"answer: {len(strokes)} {what} strokes (derived and listed), the bot needs at least "
                          f"{draw_source.AT_LEAST}: add some to `answer.{what}`")
        return sensible, careless

    def wipe_goal(self):
        """What the wiping item uncovers (a picture whose hidden part it paints in) and the share
        of it that wins."""
        a = self.answer
        return {"name": "Reveal", "components": [
            {"type": "PlayController", "paintObjects": [a["with"]], "targetSpriteRenderer": a["wipe"],
             "spriteExternalAlphaMaterial": {"shader": "SpriteExternalAlpha"}, "uvSpaceMaterial": {"shader": "UVSpaceBrush"},
             "alphaTextureSize": 512},
            {"type": "PaintGoal", "reveal": "Reveal:PlayController", "share": a["share"]}]}

    def check_answer(self):
        """Every path the answer names is a node of the picture, and every rubbable or findable
        picture is in the answer: a typo fails here, not on the phone."""
        a = self.answer
        named = list(self.rub) + list(self.covers) + list(self.presses)
        for key in ("drag", "with", "wipe", "to", "tray", "at"):
            if key in a:
                named.append(a[key])
        named += a["find"] if isinstance(a.get("find"), list) else ([a["find"]] if "find" in a else [])
        for path in named:
            if path not in self.paths:
                self.fail(f"the answer names {path!r}, which is not in the picture")
        if "choices" in a:
            if a.get("wins") not in a["choices"]:
                self.fail("a choice level's winning button is not one of its choices")
            if a.get("call", [None, None])[1] == "Choose":
                # A TapChoice wins on the press of its `answer`, which must be that button's place.
                declared = [c.get("answer", 1) for entry in self.paths.values() for c in entry.get("with", [])
                            if c.get("type") == "TapChoice"]
                if declared != [a["choices"].index(a["wins"]) + 1]:
                    self.fail(f"the TapChoice's answer {declared} is not the place of {a['wins']!r} "
                              "among the choices")
            elif a["choices"].index(a["wins"]) != 2:
                # The fixed script plays the hands of its third button as the winning one.
                self.fail("a choice level's winning button is the third of its choices")
        finds = set(a["find"] if isinstance(a.get("find"), list) else [a.get("find")])
        for path, entry in self.paths.items():
            if "find" in entry and path not in finds:
                self.fail(f"{path} has a search radius but the answer does not look for it")

    def template(self, quest_key):
        self.quest_key = quest_key
        src = self.src
        if src["mode"] not in MODES:
            self.fail(f"mode {src['mode']!r} is not one of {', '.join(MODES)}")
        bg = src["background"]
        if self.kit:
            backdrop = self.kit.background_node()
        else:
            backdrop = {"name": "Background", "transform": {"position": vec(bg.get("at", [0, 2.05]), 0)},
                        "components": [{"type": "SpriteRenderer", "sprite": self.sprite(bg["art"]), "sortingOrder": -10}]}
        children = [backdrop, {"name": "IconSuccess", "transform": {"position": vec(src["win"]["icon"], 0)}}]
        if "scale" in bg and not self.kit:
            # Backdrops are drawn at a fraction of their on-screen size and scaled up: fewer
            # pixels to rasterise and hold, for art that has no fine detail to lose.
            k = bg["scale"]
            children[0]["transform"]["scale"] = [k, k, 1]
        if "iconScale" in src["win"]:
            k = src["win"]["iconScale"]
            children[1]["transform"]["scale"] = [k, k, 1]
        if "emojiAt" in src["win"]:
            # The emoji rise up to eight units as they fade: starting low keeps them out of the
            # top band, and starting by whoever reacts ties them to the win.
            children.append({"name": "PosEmoji", "transform": {"position": vec(src["win"]["emojiAt"], 0)}})
        children += [self.node(entry, "") for entry in src["nodes"]]
        if src["mode"] == "Wipe":
            children.append(self.wipe_goal())
        if src["mode"] == "Draw":
            self.check_draw()
            children += self.draw_parts()
        self.check_answer()
        return {"name": f"Level{self.n}", "components": self.manager(), "children": children}

    def win_states(self, states):
        """The win's states, a kit character's face and pose tracks made into its pieces' tracks."""
        if not self.kit or not isinstance(states, list):
            return states
        out = []
        for state in states:
            if "tracks" in state:
                tracks = []
                for t in state["tracks"]:
                    try:
                        tracks += self.kit.track(t)
                    except KitError as e:
                        self.fail(str(e))
                state = dict(state, tracks=tracks)
            out.append(state)
        return out

    def controllers(self):
        """(content path, controller) of the win animation and of any other animation the source names."""
        out = []
        named = dict(self.src.get("animations", {}))
        if "states" in self.src["win"]:
            named = {"win": self.win_states(self.src["win"]["states"]), **named}
        for name, states in named.items():
            out.append((self.anim_path(name), controller(states, self.sprite)))
        return out


def controller(states, sprite=lambda name: name):
    """States as the source writes them, one track a line: [path, property, keys]; or a stack
    built in order (see `stack_states`)."""
    if isinstance(states, dict):
        states = stack_states(states["build"], states["done"])
    out = []
    default = states[0]["name"]
    for s in states:
        if "default" in s:
            default = s["name"]
        state = {"name": s["name"]}
        if "shake" in s:
            s = dict(s, **shake_then_show(*map(sprite, s["shake"])))
        if "tracks" in s:
            clip = {"length": s["length"]}
            if "loop" in s:
                clip["loop"] = s["loop"]
            # A track without a path moves the animator's own object.
            clip["tracks"] = [dict(zip(("path", "property", "keys") if len(t) == 3 else ("property", "keys"), t))
                              for t in s["tracks"]]
            state["clip"] = clip
        out.append(state)
    return {"defaultState": default, "states": out}


POP = [[0, [0.6, 0.6, 1]], [0.15, [1.15, 1.15, 1]], [0.3, [1, 1, 1]]]


def stack_states(build, done):
    """Something put together part by part: `build` pairs each part with the button that places
    it, in the order the answer taps them. State k (1 up) shows the first k-1 parts, each
    remaining part's button, the finished picture once every part is on, and pops the part just
    placed."""
    states = []
    for k in range(1, len(build) + 2):
        tracks = []
        for j, (part, button) in enumerate(build):
            tracks += [[part, "active", [[0, j < k - 1]]], [button, "active", [[0, j >= k - 1]]]]
        tracks.append([done, "active", [[0, k == len(build) + 1]]])
        if k >= 2:
            tracks.append([build[k - 2][0], "localScale", POP])
        states.append({"name": str(k), "length": 0.3, "tracks": tracks})
    return states


def shake_then_show(start, shown):
    """A fist shaken twice, then opened into `shown` (rock, paper, scissors): the animator's own
    object."""
    return {"length": 0.9, "tracks": [
        ["sprite", [[0, start], [0.6, shown]]],
        ["localEulerAngles", [[0, [0, 0, 0]], [0.15, [0, 0, 25]], [0.3, [0, 0, 0]], [0.45, [0, 0, 25]], [0.6, [0, 0, 0]]]]]}
