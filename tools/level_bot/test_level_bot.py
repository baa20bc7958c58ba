#!/usr/bin/env python3
"""The bot must catch broken levels: played against a copy of the content with levels spoilt
on purpose, it has to name each fault; against a sound level it has to stay quiet.

    HUNCH=build/bin/hunch python3 tools/level_bot/test_level_bot.py
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import level_bot  # noqa: E402

REPO = HERE.parents[1]
HUNCH = Path(os.environ.get("HUNCH", REPO / "build" / "bin" / "hunch"))


def find(node: dict, name: str) -> dict:
    for child in node.get("children", []):
        if child.get("name") == name:
            return child
    raise KeyError(name)


def manager(template: dict) -> dict:
    return next(c for c in template["components"] if c["type"] == "LevelManager")


class BotAgainstSpoiltLevels(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not HUNCH.exists():
            raise unittest.SkipTest(f"no game at {HUNCH}")
        cls.tmp = Path(tempfile.mkdtemp(prefix="level-bot-test-"))
        cls.content = cls.tmp / "content"
        shutil.copytree(REPO / "content", cls.content, ignore=shutil.ignore_patterns("playtest"))
        cls.spoil_draw_level()
        cls.spoil_drag_level()
        cls.spoil_tap_level()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    @classmethod
    def edit(cls, rel: str, change) -> None:
        path = cls.content / rel
        template = json.loads(path.read_text())
        change(template)
        path.write_text(json.dumps(template))

    @classmethod
    def spoil_draw_level(cls):
        # Its stroke rule dropped, so the path marks judge; the marks in one row across the
        # middle, wide apart so that the walls clear the screen: a careless swipe across the
        # screen now wins. One of its listed sensible strokes misses the last point, and one
        # careless stroke is too few.
        def change(t):
            t["components"] = [c for c in t["components"] if c["type"] != "StrokeRule"]
            hint = find(t, manager(t)["hint"])
            hint["children"] = [{"name": f"P{i}", "transform": {"position": [x, 2.05, 0]}}
                                for i, x in enumerate((-3.0, -1.0, 1.0, 3.0))]

        cls.edit("Levels/Level1.json", change)
        sidecar = cls.content / "playtest" / "Levels" / "Level1.json"
        sidecar.parent.mkdir(parents=True)
        through = [[[-3.2, 2.05], [3.2, 2.05]], [[3.2, 2.05], [-3.2, 2.05]], [[-3.2, 2.2], [3.2, 1.9]],
                   [[-3.3, 2.0], [0, 2.3], [3.3, 2.0]]]
        sensible = [{"name": f"through {i}", "stroke": s} for i, s in enumerate(through)]
        sensible.append({"name": "too short", "stroke": [[-3.2, 2.05], [1.5, 2.05]]})
        careless = [{"name": "low swipe", "stroke": [[-5, -4], [5, -4]]}]
        sidecar.write_text(json.dumps({"sensible": sensible, "careless": careless}))

    @classmethod
    def spoil_drag_level(cls):
        # The target 1.2 from the item, up and to the left, where the careless drag to the far
        # corner passes right over it; the item starting that close also gets the trial of
        # picking it up and letting go, which must still be refused.
        def change(t):
            m = manager(t)
            item = find(t, m["itemDrag"])
            target = find(t, m["posSuccessDrag"])
            x, y = item["transform"]["position"][:2]
            target["transform"]["position"] = [x - 0.65, y + 1.01, 0]
            # A decoy that answers no press at all: the bot must notice the silence.
            kennel = find(find(t, "Scene"), "Kennel")
            kennel["components"].append({"type": "DragDecoy", "radius": -1})

        cls.edit("Levels/Level11.json", change)

    @classmethod
    def spoil_tap_level(cls):
        # The choice level as a TapChoice whose wrong press locks the level for 5 s: a player
        # who guesses wrong first is kept waiting, so the guess-then-answer trial must fail.
        def rebind(node):
            for c in node.get("components", []):
                for call in c.get("onClick", []) if c.get("type") == "Button" else []:
                    call["target"], call["operation"] = "Tutorial:TapChoice", "Choose"
            for child in node.get("children", []):
                rebind(child)

        def change(t):
            find(t, "Tutorial")["components"] = [
                {"type": "TapChoice", "answer": 3, "anim": "Scene/BoyHand:Animator",
                 "states": ["bua", "bao", "keo"], "lockSeconds": 5.0},
                {"type": "TutorialControl"}]
            rebind(t)

        cls.edit("Levels/Level22.json", change)

    def bot(self, *levels: str, content: Path | None = None, env: dict | None = None) -> tuple[int, str]:
        done = subprocess.run([sys.executable, str(HERE / "level_bot.py"), "--hunch", str(HUNCH), "--content",
                               str(content or self.content), "--work", str(self.tmp / "runs"), "--jobs", "4", *levels],
                              capture_output=True, text=True, timeout=300, env=env)
        return done.returncode, done.stdout + done.stderr

    def test_spoilt_levels_are_named_with_what_went_wrong(self):
        status, out = self.bot("Levels/Level1", "Levels/Level11", "Levels/Level4", "Levels/Level22")
        self.assertEqual(status, 1, out)
        fails = [ln for ln in out.splitlines() if ln.startswith("FAIL ") and ":" in ln]
        expected = [
            ("Levels/Level1 wrong-stroke-across", "it won"),
            ("Levels/Level1 sensible 'too short'", "state stayed Playing"),
            ("Levels/Level1 careless", "\"careless\" lists 1 strokes; a Draw level tries at least 5"),
            ("Levels/Level11 wrong-drop-far", "it won"),
            ("Levels/Level11 wrong-press-Kennel", "never logged \"decoy : Kennel\""),
            ("Levels/Level22 sensible-after-wrong-choices", "state stayed Playing"),
            ("Levels/Level4 sensible", "content/playtest/Levels/Level4.json"),
            ("Levels/Level4 careless", "content/playtest/Levels/Level4.json"),
        ]
        for head, what in expected:
            with self.subTest(head):
                line = next((ln for ln in fails if ln.startswith("FAIL " + head)), None)
                self.assertIsNotNone(line, out)
                self.assertIn(what, line)
                self.assertIn(f"[content {self.content.resolve()}]", line)
        # The bot's own answers still win on the spoilt levels, and nothing else is blamed.
        self.assertFalse([ln for ln in fails if " solve:" in ln], out)
        self.assertEqual(len(fails), len(expected), out)

    def test_the_game_plays_the_folder_the_bot_is_given(self):
        # The spoilt copy is what the environment points at; the bot is told to play the shipped
        # content, so the careless swipe that wins the copy's Level1 must be refused.
        env = dict(os.environ, HUNCH_CONTENT_DIR=str(self.content))
        status, out = self.bot("Levels/Level1", "--trials", "wrong-stroke-across", content=REPO / "content", env=env)
        self.assertEqual(status, 0, out)
        self.assertIn(f"from {(REPO / 'content').resolve()}", out)

    def test_a_sound_level_passes_and_an_unknown_one_is_refused(self):
        status, out = self.bot("Levels/Level12")
        self.assertEqual(status, 0, out)
        status, out = self.bot("Levels/Level99")
        self.assertEqual(status, 2, out)
        self.assertIn(f"no such level in {self.content.resolve()}: Levels/Level99", out)


class Routes(unittest.TestCase):
    def test_a_route_bends_around_what_it_must_avoid(self):
        cases = [
            ((0, 0), (4, 0), [(2, 3)], 1.0, 2),  # clear: straight
            ((0, 0), (4, 0), [(2, 0)], 1.0, 3),  # in the way: one bend
        ]
        for start, end, avoid, clearance, length in cases:
            route = level_bot.safe_route(start, end, avoid, clearance)
            self.assertEqual(len(route), length)
            self.assertEqual((route[0], route[-1]), (start, end))
            self.assertGreaterEqual(level_bot.route_clearance(route, avoid), clearance)

    def test_the_finger_moves_at_most_one_step_a_frame(self):
        path = level_bot.resample([(0, 0), (1, 0), (1, 0.05)], 0.2)
        self.assertEqual(path[-1], (1, 0.05))
        self.assertIn((1, 0), path)  # corners kept
        gaps = [level_bot.dist(a, b) for a, b in zip(path, path[1:])]
        self.assertLessEqual(max(gaps), 0.2 + 1e-9)


if __name__ == "__main__":
    unittest.main()
