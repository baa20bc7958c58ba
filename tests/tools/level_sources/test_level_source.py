"""Level sources made into templates (what the answer declares reaches the template, and a source
that contradicts itself is refused with its file and the path at fault), and whole builds over a
small content folder (the counts and texts the order files decide)."""
import copy
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "content"))
from kit.palette import C  # noqa: E402
from level_source import Expander, SourceError, controller  # noqa: E402
from stroke_rules import resample  # noqa: E402

BASE = {"note": "n", "quest": {"en": "e", "zh": "z"}, "mentions": {}, "art": "art/levels/level9",
        "background": {"art": "bg.svg"}, "win": {"emoji": "Tym", "icon": [3, 6]}}

DELETE = dict(BASE, mode="Delete", nodes=[
    {"name": "First", "children": [{"name": "Blot", "at": [0, 1], "art": "blot.svg", "rub": [2, 2]},
                                   {"name": "Words", "at": [0, 2], "art": "words.svg", "rub": [4, 1]}]}],
    answer={"rubOut": {"First/Blot": 0.6}, "keep": {"First/Words": 0.1}})

TAP = dict(BASE, mode="Tap", nodes=[{"name": "Canvas", "canvas": True, "children": [
    {"name": "A", "button": {"at": [-100, 600], "size": 200, "image": "a.svg"}},
    {"name": "B", "button": {"at": [100, 600], "size": 200, "image": "b.svg"}}]}],
    answer={"order": ["Canvas/B", "Canvas/A"], "call": ["Tutorial:Level2_Tutorial", "ChangeAnimation"]})

def tap_choice(answer):
    """A data-declared choice of two whose second button wins, its script's answer given."""
    src = copy.deepcopy(TAP)
    src["nodes"].append({"name": "Tutorial", "with": [{"type": "TapChoice", "answer": answer}]})
    src["answer"] = {"choices": ["Canvas/A", "Canvas/B"], "call": ["Tutorial:TapChoice", "Choose"],
                     "wins": "Canvas/B"}
    return src


SEARCH = dict(BASE, mode="Search", nodes=[
    {"name": "Destination", "at": [0, 7]},
    {"name": "Items", "children": [{"name": "Key", "at": [1, 1], "art": "key.svg", "find": 0.5}]},
    {"name": "Covers", "children": [{"name": "Pillow", "at": [1, 1], "art": "pillow.svg"}]}],
    answer={"find": ["Items/Key"], "covers": ["Covers/Pillow"], "tray": "Destination"})


# A kit level: the room, a book on its floor, a girl standing on the book, a boy on the floor
# beside her; the win cheers the boy up and turns his pose.
KIT = dict(BASE, mode="Delete", background={"kit": "room"}, nodes=[
    {"name": "First", "children": [
        {"name": "Book", "kit": "book", "on": "floor", "x": -1.0, "order": 3, "rub": [0.5, 0.6]},
        {"name": "Girl", "kit": "girl", "face": "cheeky", "on": "Book.top", "order": 4}]},
    {"name": "Scene", "children": [
        {"name": "Boy", "kit": "kid", "pose": "stand", "face": "sad", "on": "floor", "x": 1.0, "order": 4}]}],
    answer={"rubOut": {"First/Book": 0.5}, "keep": {}},
    win={"emoji": "Tym", "icon": [3, 6], "states": [{"name": "Idle"}, {"name": "Win", "length": 0.3, "tracks": [
        ["Scene/Boy", "face", [[0, "sad"], [0.3, "happy"]]], ["Scene/Boy", "pose", [[0.3, "cheer"]]]]}]})


# A Draw level on kit art: a path from the girl to the book, clear of the toy car, that becomes a
# ribbon the girl walks along.
DRAW = dict(BASE, mode="Draw", background={"kit": "room"}, nodes=[
    {"name": "Scene", "children": [{"name": "Car", "kit": "toycar", "on": "floor", "x": 0.0, "order": 3}]},
    {"name": "First", "children": [{"name": "Girl", "kit": "girl", "on": "floor", "x": -2.0, "order": 4}]},
    {"name": "Success", "active": False, "children": [
        {"name": "Path", "order": 2, "dress": {"style": "Tiles", "width": 0.8, "color": "paper", "outline": "steel"}},
        {"name": "Walker", "kit": "girl", "on": "floor", "x": -2.0, "order": 4,
         "follow": {"mode": "Walk", "near": [-2.0, -1.0]}}]}],
    answer={"stroke": {"kind": "avoid", "from": {"circle": [-2, -1, 0.8]}, "to": {"circle": [2, -1, 0.8]},
                       "clear": [{"object": "Scene/Car", "pad": 0.1}]},
            "marks": [[-2, -1], [0, 1], [2, -1]], "bend": [1.5, 1.0],
            "careless": [{"name": "under the car", "stroke": [[-2, -1], [0, -3.4], [2, -1]]},
                         {"name": "half way", "stroke": [[-2, -1], [-0.5, 0.5]]}]},
    win=dict(BASE["win"], emojiAt=[-3, 4]))


def draw_expand(src):
    e = Expander(src, 9, "content/levels-src/Main/Level9.json", "level9")
    return e.template("quest.main.9"), e.playtest()


def kit_expand(src):
    e = Expander(src, 9, "content/levels-src/Main/Level9.json", "level9")
    return e.template("quest.main.9"), dict(e.controllers())


def expand(src):
    return Expander(src, 9, "content/levels-src/Main/Level9.json", "level9").template("quest.main.9")


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node["children"] if c["name"] == name)
    return node


class Expansion(unittest.TestCase):
    def test_the_answer_decides_what_goes_and_what_stays(self):
        t = expand(DELETE)
        erasers = {n: next(c for c in find(t, f"First/{n}")["components"] if c["type"] == "ObjectEraser")
                   for n in ("Blot", "Words")}
        self.assertEqual((erasers["Blot"]["_isAccept"], erasers["Blot"]["_ratio"]), (True, 0.6))
        self.assertEqual((erasers["Words"]["_isAccept"], erasers["Words"]["_ratio"]), (False, 0.1))
        self.assertEqual(erasers["Blot"]["_transform"], "First/Blot")
        # The paid hint blinks the hint markers: only what goes may carry one.
        kinds = {n: [c["type"] for c in find(t, f"First/{n}")["components"]] for n in ("Blot", "Words")}
        self.assertIn("HintObject", kinds["Blot"])
        self.assertNotIn("HintObject", kinds["Words"])
        self.assertNotIn("Animator", kinds["Words"])

    def test_the_emoji_start_where_the_win_says(self):
        t = expand(dict(DELETE, win=dict(DELETE["win"], emojiAt=[-2, 1.5])))
        self.assertEqual(t["components"][0]["posEmoji"], "PosEmoji")
        self.assertEqual(find(t, "PosEmoji")["transform"]["position"], [-2, 1.5, 0])
        self.assertNotIn("posEmoji", expand(DELETE)["components"][0], "without it the game's own place")

    def test_the_buttons_answer_in_the_order_the_answer_lists_them(self):
        t = expand(TAP)
        arg = {n: next(c for c in find(t, f"Canvas/{n}")["components"] if c["type"] == "Button")["onClick"][0]["argument"]
               for n in ("A", "B")}
        self.assertEqual(arg, {"B": 1, "A": 2})
        self.assertEqual(t["components"][0]["mode"], "Drag")   # the scripted levels run on the drag manager

    def test_a_tap_choice_may_win_on_any_of_its_buttons(self):
        t = expand(tap_choice(2))
        arg = {n: next(c for c in find(t, f"Canvas/{n}")["components"] if c["type"] == "Button")["onClick"][0]
               for n in ("A", "B")}
        self.assertEqual((arg["B"]["operation"], arg["B"]["argument"]), ("Choose", 2))

    def test_search_items_are_findable_and_covers_cover(self):
        t = expand(SEARCH)
        lm = t["components"][0]
        self.assertEqual((lm["listObjectItem"], lm["listObjectRemove"], lm["Destination"]),
                         (["Items/Key"], ["Covers/Pillow"], "Destination"))
        key = find(t, "Items/Key")
        self.assertEqual(key["tag"], "ObjectSearch")
        self.assertIn({"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True}, key["components"])
        self.assertIn({"type": "LensCover"}, find(t, "Covers/Pillow")["components"])

    def test_a_win_animation_is_named_by_the_manager_and_written_beside(self):
        src = dict(DELETE, win=dict(DELETE["win"], states=[{"name": "Idle"}, {"name": "Win", "length": 0.5, "tracks": [
            ["Success", "active", [[0, True]]], ["localScale", [[0, [1, 1, 1]]]]]}]))
        lm, animator = expand(src)["components"]
        self.assertEqual((lm["anim"], animator["controller"]), (":Animator", "anim/levels/level9_win.json"))
        (path, ctl), = Expander(src, 9, "x", "level9").controllers()
        self.assertEqual(path, "anim/levels/level9_win.json")
        self.assertEqual(ctl["states"][1]["clip"]["tracks"],
                         [{"path": "Success", "property": "active", "keys": [[0, True]]},
                          {"property": "localScale", "keys": [[0, [1, 1, 1]]]}])

    def test_a_stack_shows_each_part_as_its_button_goes(self):
        states = controller({"build": [["Base", "BtnBase"], ["Top", "BtnTop"]], "done": "Done"})["states"]
        shown = [{t["path"]: t["keys"][0][1] for t in s["clip"]["tracks"] if t["property"] == "active"} for s in states]
        self.assertEqual(shown, [
            {"Base": False, "BtnBase": True, "Top": False, "BtnTop": True, "Done": False},
            {"Base": True, "BtnBase": False, "Top": False, "BtnTop": True, "Done": False},
            {"Base": True, "BtnBase": False, "Top": True, "BtnTop": False, "Done": True}])


def broken(src, change):
    src = copy.deepcopy(src)
    change(src)
    return src


class KitPieces(unittest.TestCase):
    def test_kit_pieces_are_placed_by_their_anchors(self):
        t, _ = kit_expand(KIT)
        self.assertEqual(t["children"][0]["components"][0]["sprite"], "art/kit/backgrounds/room.svg")
        book = find(t, "First/Book")
        girl, boy = find(t, "First/Girl"), find(t, "Scene/Boy")
        picture = {n["name"]: n["components"][0]["sprite"] for n in girl["children"]}
        cases = [
            ("a prop is its own picture, so the eraser sits on it",
             [c["type"] for c in book["components"]], ["SpriteRenderer", "BoxCollider2D", "Animator", "HintObject", "ObjectEraser"]),
            ("the prop's picture is the kit's", book["components"][0]["sprite"], "art/kit/props/book.svg"),
            ("the order given is the prop's", book["components"][0]["sortingOrder"], 3),
            ("a character is its body and its face", picture,
             {"Body": "art/kit/characters/girl/stand.svg", "Face": "art/kit/characters/girl/face-cheeky.svg"}),
            ("x places on the floor", boy["transform"]["position"][0], 1.0),
            ("the boy stands on the floor", boy["transform"]["position"][1], -3.5),
            ("the girl stands on the book's top, not the floor", round(girl["transform"]["position"][1] + 3.5, 3), 0.483),
            ("on a thing's anchor takes its x", girl["transform"]["position"][0], -1.0),
        ]
        for name, got, want in cases:
            with self.subTest(name):
                self.assertEqual(got, want)

    def test_a_glass_sees_through_the_character_pieces_the_answer_names(self):
        src = copy.deepcopy(dict(KIT, mode="Xray", answer={"find": "First/Book", "covers": ["Scene/Boy/Body"], "at": "First/Book"}))
        book = src["nodes"][0]["children"][0]
        book["find"] = book.pop("rub")[0]
        t, _ = kit_expand(src)
        covers = {n["name"]: [c["type"] for c in n["components"]] for n in find(t, "Scene/Boy")["children"]}
        self.assertEqual(covers, {"Body": ["SpriteRenderer", "LensCover"], "Face": ["SpriteRenderer"]})

    def test_a_win_turns_a_face_and_a_pose_through_the_pieces_sprites(self):
        _, anims = kit_expand(KIT)
        tracks = {(t["path"], t["property"]): t["keys"] for t in anims["anim/levels/level9_win.json"]["states"][1]["clip"]["tracks"]}
        self.assertEqual(tracks[("Scene/Boy/Face", "sprite")],
                         [[0, "art/kit/characters/kid/face-sad.svg"], [0.3, "art/kit/characters/kid/face-happy.svg"]])
        self.assertEqual(tracks[("Scene/Boy/Body", "sprite")], [[0.3, "art/kit/characters/kid/cheer.svg"]])
        self.assertIn(("Scene/Boy/Face", "localPosition"), tracks)   # the face follows the head of the new pose

    def test_a_kit_level_is_refused_with_what_is_wrong(self):
        def node(i, **kw):
            return broken(KIT, lambda s: s["nodes"][0]["children"][i].update(kw))
        cases = [
            ("an unknown kit name", node(1, kit="giraffe"), "'giraffe'"),
            ("an unknown pose", node(1, pose="dance"), "'dance'"),
            ("an unknown face", node(1, face="angry"), "'angry'"),
            ("an unknown anchor", node(1, on="Book.lid"), "'lid'"),
            ("an anchor of a thing not placed yet", node(0, on="Girl.head.top"), "'Girl.head.top'"),
            ("a face on a prop", node(0, face="happy"), "no face"),
            ("a picture of its own", node(1, art="girl.svg"), "'art'"),
            ("a position instead of an anchor", node(1, at=[0, 1]), "anchor"),
            ("rubbing a character out", node(1, rub=[1, 1]), "First/Girl"),
            ("an unknown background", broken(KIT, lambda s: s.update(background={"kit": "moon"})), "'moon'"),
            ("a kit piece without a kit background", broken(DELETE, lambda s: s["nodes"].append({"name": "Cat", "kit": "cat"})), "Cat"),
            ("a win face the kit lacks", broken(KIT, lambda s: s["win"]["states"][1]["tracks"].append(
                ["Scene/Boy", "face", [[0, "grumpy"]]])), "'grumpy'"),
            ("a win face on a prop", broken(KIT, lambda s: s["win"]["states"][1]["tracks"].append(
                ["First/Book", "face", [[0, "happy"]]])), "First/Book"),
        ]
        for name, src, says in cases:
            with self.subTest(name):
                with self.assertRaises(SourceError) as e:
                    kit_expand(src)
                self.assertIn("content/levels-src/Main/Level9.json", str(e.exception))
                self.assertIn(says, str(e.exception))


class Refusals(unittest.TestCase):
    def test_contradictions_are_named(self):
        cases = [
            ("answer names a missing picture", broken(SEARCH, lambda s: s["answer"].update(tray="Tray")), "'Tray'"),
            ("rubbable but not in the answer", broken(DELETE, lambda s: s["answer"].pop("keep")), "First/Words"),
            ("a typo in a node", broken(DELETE, lambda s: s["nodes"][0]["children"][0].update(atr=[0, 0])), "atr"),
            ("findable but not looked for", broken(SEARCH, lambda s: s["answer"].update(find=[])), "Items/Key"),
            ("no quest", broken(DELETE, lambda s: s.pop("quest")), "quest"),
            ("an unknown mode", broken(DELETE, lambda s: s.update(mode="Swipe")), "Swipe"),
            ("a choice that cannot win", broken(TAP, lambda s: s["answer"].update(
                choices=s["answer"].pop("order") + ["Canvas/A"], wins="Canvas/B")), "third"),
            ("a tap choice whose script wins elsewhere", tap_choice(1), "not the place of 'Canvas/B'"),
        ]
        for name, src, says in cases:
            with self.subTest(name):
                with self.assertRaises(SourceError) as e:
                    expand(src)
                self.assertIn("content/levels-src/Main/Level9.json", str(e.exception))
                self.assertIn(says, str(e.exception))


class DrawLevels(unittest.TestCase):
    def test_the_answer_makes_the_rule_the_marks_and_the_dressing(self):
        t, _ = draw_expand(DRAW)
        lm, rule = t["components"]
        animated, _ = draw_expand(broken(DRAW, lambda s: s["win"].update(states=[{"name": "Win", "length": 0.3, "tracks": [
            ["Success", "active", [[0, True]]], ["First", "active", [[0, False]]]]}])))
        hidden_first = animated["components"][0]["first"]
        art = next(c for c in find(t, "Success/Path")["components"] if c["type"] == "StrokeArt")
        follower = next(c for c in find(t, "Success/Walker")["components"] if c["type"] == "StrokeFollower")
        cases = [
            ("the rule is the source's, object regions and all", rule, {"type": "StrokeRule", "rule": DRAW["answer"]["stroke"]}),
            ("the manager has the line's parts",
             (lm["mode"], lm["hint"], lm["hintInstan"], lm["listWall"], lm["posEmoji"]),
             ("Draw", "Hint", "Points", ["Walls/Left", "Walls/Right", "Walls/Bottom", "Walls/Top"], "PosEmoji")),
            ("the marks are the hint's children, in order",
             [c["transform"]["position"] for c in find(t, "Hint")["children"]], [[-2, -1, 0], [0, 1, 0], [2, -1, 0]]),
            ("every wall the manager names is there", [c["name"] for c in find(t, "Walls")["children"]],
             ["Left", "Right", "Bottom", "Top"]),
            ("with a win animator, the First the mode hides as it opens is an empty stand-in",
             (hidden_first != "First", find(animated, hidden_first).get("children")), (True, None)),
            ("without one, the manager's First is the source's", lm["first"], "First"),
            ("the emoji rises where the win says", find(t, "PosEmoji")["transform"]["position"], [-3, 4, 0]),
            ("the dressing takes palette colours by name", (art["style"], art["color"], art["sortingOrder"]),
             ("Tiles", C("paper"), 2)),
            ("a kit character can follow the stroke", (follower["mode"], follower["near"], follower["offset"]),
             ("Walk", [-2.0, -1.0], [0, 0])),
        ]
        for name, got, want in cases:
            with self.subTest(name):
                self.assertEqual(got, want)

    def test_strokes_are_derived_from_the_rule(self):
        line = {"kind": "crosses", "line": [[-2, 0], [2, 0]], "times": 2}
        cases = [
            # (rule, marks, a derived sensible stroke's name, a derived careless one's)
            (DRAW["answer"]["stroke"], DRAW["answer"]["marks"], "straight", "swipe across at y 2"),
            ({"kind": "connect", "from": {"circle": [-2, 0, 0.8]}, "to": {"circle": [2, 0, 0.8]}, "rise": 1.5},
             [[-2, 0], [0, 1.5], [2, 0]], "the other way round", "the bare chord"),
            ({"kind": "loop", "around": [0, 1]}, [[1, 1], [0, 2], [-1, 1], [0, 0]], "clockwise from the right", "swipe across at y 7.2"),
            ({"kind": "enclose", "target": {"circle": [0, 1, 0.5]}}, [[1, 1], [0, 2], [-1, 1]], "bigger", "swipe across at y -3.5"),
            (line, [[0, -1], [0, 1]], "over the middle", "once too often"),
            ({"kind": "winds", "around": [0, 2], "direction": "clockwise"}, [[1, 2], [0, 1], [-1, 2], [0, 3]],
             "round from the top", "the other way round"),
            ({"kind": "through", "regions": [{"circle": [-2, 0, 0.5]}, {"object": "Scene/Car"}, {"circle": [2, 0, 0.5]}]},
             [[-2, 0], [0, 1], [2, 0]], "from the other end", "swipe across at y 2"),
            ({"kind": "anyOf", "options": [line, {"kind": "loop"}]}, [[0, -1], [0, 1]], "slanting", "stops short"),
        ]
        for rule, marks, sensible, careless in cases:
            with self.subTest(rule["kind"]):
                src = broken(DRAW, lambda s: s["answer"].update(stroke=rule, marks=marks))
                got_sensible, got_careless = draw_expand(src)[1]
                self.assertGreaterEqual(len(got_sensible), 5)
                self.assertGreaterEqual(len(got_careless), 5)
                self.assertIn(sensible, [n for n, _ in got_sensible])
                self.assertIn(careless, [n for n, _ in got_careless])
        bent = draw_expand(broken(DRAW, lambda s: s["answer"]["stroke"].update(minBulge=0.5)))[1][0]
        self.assertNotIn("straight", [n for n, _ in bent], "a chord is no answer where the rule asks for a bulge")
        through = dict(draw_expand(broken(DRAW, lambda s: s["answer"].update(
            stroke=cases[6][0], marks=cases[6][1])))[1][0])
        self.assertEqual((through["through them in order"][1], through["from the other end"][-2]), ((-2, 0), (-2, 0)),
                         "through the regions' centres (an object's by its mark), both ways")

    def test_the_level_s_own_strokes_follow_the_derived_ones(self):
        own = {"name": "a tap on the car", "stroke": [[0, -3], [0.1, -3]]}
        _, careless = draw_expand(broken(DRAW, lambda s: s["answer"]["careless"].append(own)))[1]
        self.assertEqual(careless[-1], ("a tap on the car", [(0, -3), (0.1, -3)]))
        self.assertEqual(careless[0], ("swipe across at y -3.5", [(-5.8, -3.5), (5.8, -3.5)]))

    def test_a_contradictory_draw_source_is_refused(self):
        answer = lambda **kw: broken(DRAW, lambda s: s["answer"].update(kw))
        cases = [
            ("a region naming a missing node", answer(stroke=dict(DRAW["answer"]["stroke"], clear=[{"object": "Scene/Bus"}])),
             "'Scene/Bus'"),
            ("no marks", broken(DRAW, lambda s: s["answer"].pop("marks")), "answer.marks"),
            ("a mark that is no point", answer(marks=[[0, 1], [2]]), "answer.marks[1]"),
            ("an unknown rule kind", answer(stroke={"kind": "zigzag"}), "'zigzag'"),
            ("an unknown rule kind inside another", answer(stroke={"kind": "anyOf", "options": [{"kind": "circle"}]}), "'circle'"),
            ("a mark on a region's edge, so the derived off-centre ends leave it",
             answer(marks=[[-2, -0.25], [0, 1], [2, -1]]), "'off-centre ends'"),
            ("no rule", broken(DRAW, lambda s: s["answer"].pop("stroke")), "stroke rule"),
            ("a typo in the answer", answer(marsk=[]), "marsk"),
            ("too few careless strokes", answer(careless=[]), "3 careless strokes"),
            ("nothing to derive, none listed", answer(stroke={"kind": "allOf", "options": [{"kind": "loop"}]}),
             "0 sensible strokes"),
            ("a malformed stroke of its own", answer(sensible=[{"name": "x", "stroke": [[0, 0]]}]), "answer.sensible[0]"),
            ("a dressing colour off the palette", broken(DRAW, lambda s: s["nodes"][2]["children"][0]["dress"].update(
                color="mauve")), "mauve"),
            ("a typo in the dressing", broken(DRAW, lambda s: s["nodes"][2]["children"][0]["dress"].update(
                widht=1)), "widht"),
            ("a win animation that never shows Success", broken(DRAW, lambda s: s["win"].update(
                states=[{"name": "Idle"}, {"name": "Win", "length": 0.3, "tracks": [["First", "active", [[0, False]]]]}])),
             "shows Success in its Win state"),
            ("a follower without its mode", broken(DRAW, lambda s: s["nodes"][2]["children"][1]["follow"].pop("mode")),
             "needs mode"),
        ]
        for name, src, says in cases:
            with self.subTest(name):
                with self.assertRaises(SourceError) as e:
                    draw_expand(src)
                self.assertIn("content/levels-src/Main/Level9.json", str(e.exception))
                self.assertIn(says, str(e.exception))


class StrokeShapes(unittest.TestCase):
    def test_resampling_spaces_points_evenly_along_every_segment(self):
        import math
        pts = resample([(0, 0), (1, 0), (1, 3), (4, 3)], 14)
        gaps = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:])]
        self.assertEqual((pts[0], pts[-1]), ((0, 0), (4, 3)))
        # The corners cut a gap short; none is longer than the even step, and none shrinks to nothing.
        self.assertTrue(all(0.3 < g <= 0.5 + 1e-9 for g in gaps), gaps)


class WholeBuild(unittest.TestCase):
    """build_levels over a small content folder: the counts it writes into Boot.json, the texts it
    keeps, and the order files it refuses."""

    BOOT = ('{\n  "name": "Boot",\n  "children": [\n    {\n      "name": "GameManager",\n      "components": [\n'
            '        {\n          "type": "GameManager",\n          "maxLevel": 7,\n          "listChapter": [\n'
            '            {"chapter_Name": "Human", "level_Unlock": 20, "maxLevel": 9}\n          ],\n'
            '          "leveltest": 0\n        }\n      ]\n    }\n  ]\n}\n')

    def content(self, main, human, extra_dirs=()):
        import json
        import tempfile
        root = tempfile.mkdtemp(prefix="levels-src-test-")
        self.addCleanup(shutil.rmtree, root, True)
        os.makedirs(os.path.join(root, "scenes"))
        os.makedirs(os.path.join(root, "Strings"))
        with open(os.path.join(root, "scenes", "Boot.json"), "w") as f:
            f.write(self.BOOT)
        for lang in ("en", "zh"):
            with open(os.path.join(root, "Strings", f"{lang}.json"), "w") as f:
                json.dump({"quest.main.5": "old", "quest.tip": "kept", "title": "kept"}, f)
        for seq, names in (("Main", main), ("Human", human)) + tuple((d, []) for d in extra_dirs):
            os.makedirs(os.path.join(root, "levels-src", seq))
            with open(os.path.join(root, "levels-src", seq, "order.json"), "w") as f:
                json.dump({"levels": names}, f)
            for name in names:
                if name.startswith("missing"):
                    continue
                with open(os.path.join(root, "levels-src", seq, name + ".json"), "w") as f:
                    json.dump(dict(DELETE, quest={"en": f"{seq} {name}", "zh": "z"}), f)
        return root

    def build(self, root):
        import importlib
        import json
        os.environ["HUNCH_CONTENT_OUT"] = root
        import content_out
        import build_levels
        importlib.reload(content_out)
        importlib.reload(build_levels)
        build_levels.CONTENT, build_levels.SOURCES = root, os.path.join(root, "levels-src")
        try:
            build_levels.build()
        finally:
            del os.environ["HUNCH_CONTENT_OUT"]
        with open(os.path.join(root, "scenes", "Boot.json")) as f:
            boot = f.read()
        with open(os.path.join(root, "Strings", "en.json")) as f:
            return boot, json.load(f)

    def test_counts_and_texts_follow_the_order_files(self):
        root = self.content(["A", "B"], ["C", "D", "E"])
        boot, en = self.build(root)
        self.assertEqual(boot, self.BOOT.replace('"maxLevel": 7', '"maxLevel": 2').replace('"maxLevel": 9', '"maxLevel": 3'))
        self.assertEqual(en, {"quest.main.1": "Main A", "quest.main.2": "Main B", "quest.Human.1": "Human C",
                              "quest.Human.2": "Human D", "quest.Human.3": "Human E",
                              "quest.tip": "kept", "title": "kept"})
        self.assertTrue(os.path.exists(os.path.join(root, "LevelsChapterHuman", "Level3.json")))

    def test_a_draw_level_writes_its_strokes_and_a_level_in_its_place_takes_them_away(self):
        import json
        root = self.content(["A"], [])
        source = os.path.join(root, "levels-src", "Main", "A.json")
        playtest = os.path.join(root, "playtest", "Levels", "Level1.json")
        with open(source, "w") as f:
            json.dump(DRAW, f)
        self.build(root)
        with open(playtest) as f:
            strokes = json.load(f)
        self.assertEqual(strokes["careless"][-1]["name"], "half way")
        self.assertGreaterEqual(len(strokes["sensible"]), 5)
        with open(source, "w") as f:
            json.dump(DELETE, f)
        self.build(root)
        self.assertFalse(os.path.exists(playtest), "a Delete level has no strokes to try")

    def test_a_level_moved_to_another_number_leaves_no_animator_behind(self):
        import json
        root = self.content(["A", "B"], [])
        wag = [{"name": "Wag", "length": 0.6, "loop": True,
                "tracks": [["", "localEulerAngles", [[0, [0, 0, -9]], [0.6, [0, 0, 9]]]]]}]
        with open(os.path.join(root, "levels-src", "Main", "B.json"), "w") as f:
            json.dump(dict(DELETE, animations={"wag": wag}), f)
        anim = os.path.join(root, "anim", "levels")
        self.build(root)
        self.assertTrue(os.path.exists(os.path.join(anim, "level2_wag.json")))
        with open(os.path.join(root, "levels-src", "Main", "order.json"), "w") as f:
            json.dump({"levels": ["B", "A"]}, f)
        self.build(root)
        self.assertEqual(sorted(os.listdir(anim)), ["level1_wag.json"],
                         "the wag moved with its level; the level now second has none")

    def test_order_files_that_cannot_be_built_are_named(self):
        cases = [("a listed level without its file", self.content(["A", "missing"], ["C"]), "Main/missing.json"),
                 ("a level listed twice", self.content(["A", "A"], ["C"]), "listed twice"),
                 ("a folder that is no sequence", self.content(["A"], ["C"], ["Cheating"]), "Cheating")]
        for name, root, says in cases:
            with self.subTest(name):
                with self.assertRaises(SourceError) as e:
                    self.build(root)
                self.assertIn(says, str(e.exception))


if __name__ == "__main__":
    unittest.main()
