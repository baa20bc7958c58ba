"""Tests of the art kit: placing by anchor, the errors a level author meets, the one scale, and
pictures the game can draw from the palette alone.

    python3 tools/content/kit/test_kit.py
"""

from __future__ import annotations

import math
import re
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import backgrounds as bgs  # noqa: E402
from kit import build, library, scale  # noqa: E402
from kit.cast import CAST  # noqa: E402
from kit.draw import OUTLINE  # noqa: E402
from kit.palette import PALETTE  # noqa: E402
from kit.people import Look, person  # noqa: E402
from kit.rig import POSES  # noqa: E402
from kit.scene import Scene  # noqa: E402

CLOSE = 1e-6


def near(a, b, tol=CLOSE):
    return all(abs(x - y) <= tol for x, y in zip(a, b))


class AnchorPlacement(unittest.TestCase):
    def test_things_land_on_the_anchor_they_name(self):
        # (what is added, the anchor of it that must meet, the anchor it meets)
        cases = [
            ("table on the floor", lambda s: s.add("table", x=1.6, on="floor"), "table.base", (1.6, bgs.GROUND)),
            ("cat on the table", lambda s: s.add("cat", pose="sit", on="table.top"), "cat.base", "table.top"),
            ("cake at the table's right end", lambda s: s.add("cake", on="table.top", along=1.0), "cake.base",
             lambda s: (s.anchor("table.top")[0] + s.things["table"].span("top"), s.anchor("table.top")[1])),
            ("crown on the cat's head", lambda s: s.add("crown", on="cat.head.top"), "crown.base", "cat.head.top"),
            ("kid on the ground", lambda s: s.add("kid", pose="reach", x=-2.5, on="ground"), "kid.base",
             (-2.5, bgs.GROUND)),
            ("apple in the kid's hand", lambda s: s.add("apple", at="kid.hand.right"), "apple.center", "kid.hand.right"),
            ("balloon held by its string", lambda s: s.add("balloon", at="kid.hand.left"), "balloon.grip",
             "kid.hand.left"),
            ("a hand brought to a thing", lambda s: s.add("man", by="hand.right", at="balloon.top"), "man.hand.right",
             "balloon.top"),
            ("no anchor: on the ground", lambda s: s.add("rock", x=-4.0), "rock.base", (-4.0, bgs.GROUND)),
            ("nudged", lambda s: s.add("ball", on="ground", x=4.0, dx=0.25, dy=0.5), "ball.base",
             (4.25, bgs.GROUND + 0.5)),
            ("a flipped dog holds a bone in its mouth", lambda s: (s.add("dog", flip=True, on="ground", x=3.0),
                                                                 s.add("bone", at="dog.mouth"))[1], "bone.grip",
             "dog.mouth"),
        ]
        s = Scene("kitchen")
        for label, add, own, target in cases:
            with self.subTest(label):
                add(s)
                got = s.anchor(own)
                want = target(s) if callable(target) else s.anchor(target) if isinstance(target, str) else target
                self.assertTrue(near(got, want), f"{own} at {got}, wanted {want}")

    def test_a_flipped_thing_mirrors_about_its_base(self):
        for kit, anchor in (("kid", "hand.right"), ("cat", "mouth"), ("umbrella", "grip"), ("tree", "branch")):
            with self.subTest(kit):
                s = Scene("meadow")
                a = s.add(kit, "plain", x=1.0, on="ground")
                b = s.add(kit, "flipped", x=1.0, on="ground", flip=True)
                pa, pb = a.anchor(anchor), b.anchor(anchor)
                self.assertAlmostEqual(pa[0] - 1.0, 1.0 - pb[0])
                self.assertAlmostEqual(pa[1], pb[1])
                for p, q in zip(a.pieces, b.pieces):
                    self.assertAlmostEqual(p.x, -q.x)
                    self.assertNotEqual(p.flip, q.flip)

    def test_the_face_sits_on_the_head_in_every_pose_and_cut(self):
        # One of each rig and of each way a rig is varied (a tail for legs, plumage, coat styles).
        for name in ("man", "toddler", "mermaid", "cat", "sheep", "hedgehog", "bird", "penguin", "fish", "octopus",
                     "crab", "seal", "snowman"):
            for pose in POSES:
                for cut in ("whole", "parts"):
                    with self.subTest(name=name, pose=pose, cut=cut):
                        s = Scene("meadow")
                        t = s.add(name, pose=pose, cut=cut, on="ground")
                        face = t.piece("Face")
                        self.assertTrue(near(t.world(face), t.anchor("head"), 1e-9))
                        if cut == "parts":
                            head = t.piece("Head")
                            self.assertTrue(near(t.world(head), t.anchor("head"), 1e-9))
                            self.assertGreater(face.order, head.order)

    def test_a_standing_character_rests_on_its_soles(self):
        # The lowest drawn pixel of a standing pose is its base: the feet touch the floor line.
        for name in CAST:
            with self.subTest(name):
                pic = library.pose_picture(name, "stand")
                self.assertLessEqual(abs(pic.frame.y0), 0.011)

    def test_anchors_lie_on_the_picture(self):
        for name in CAST:
            for pose in POSES:
                pic = library.pose_picture(name, pose)
                for key, (x, y) in library.posed(name, pose).anchors.items():
                    with self.subTest(name=name, pose=pose, anchor=key):
                        self.assertTrue(pic.frame.x0 - 0.05 <= x <= pic.frame.x1 + 0.05)
                        self.assertTrue(pic.frame.y0 - 0.05 <= y <= pic.frame.y1 + 0.05)

    def test_parts_pictures_turn_about_their_joint(self):
        # A sprite turns about its centre, so a part's picture must be centred on its joint.
        parts = [p for p in library.every_picture() if "/part-" in p.path]
        self.assertGreater(len(parts), len(CAST) * 4)
        for pic in parts:
            with self.subTest(pic.path):
                self.assertTrue(near(pic.centre, (0, 0), 0.006))

    def test_a_left_limb_shares_its_right_twins_picture(self):
        s = Scene("room")
        t = s.add("man", pose="cheer", cut="parts", on="floor")
        left, right = t.piece("ArmLeft"), t.piece("ArmRight")
        self.assertEqual(left.picture, right.picture)
        self.assertNotEqual(left.flip, right.flip)
        self.assertAlmostEqual(left.rotation, -right.rotation)


class Variants(unittest.TestCase):
    def test_a_mermaids_tail_reaches_the_ground_or_lies_along_the_seat(self):
        stand, sit = library.posed("mermaid", "stand").anchors, library.posed("mermaid", "sit").anchors
        self.assertLess(abs(stand["tail"][1]), 0.35)           # the fins rest on the ground line
        self.assertLess(abs(stand["tail"][0]), 0.05)           # under her, not to one side
        self.assertGreater(sit["tail"][0], 0.8)                # seated: out to her right
        self.assertLess(abs(sit["tail"][1] - sit["seat"][1]), 0.45)   # its fins curl up a little
        self.assertNotIn("foot.left", stand)

    def test_things_float_on_the_sea_and_stand_on_its_bed(self):
        s = Scene("sea")
        boat = s.add("dinghy", on="surface", x=-1.5)
        s.add("crab", on="seabed", x=1.0)
        self.assertAlmostEqual(boat.anchor("waterline")[1], s.anchor("surface")[1])
        self.assertGreater(s.anchor("surface")[1], s.anchor("crab.head.top")[1] + 3)
        self.assertEqual(s.anchor("crab.base")[1], bgs.GROUND)


class Names(unittest.TestCase):
    def test_kit_names_can_start_an_anchor_reference(self):
        # "<thing>.<anchor>" splits at the first dot, so no kit name may hold one.
        from kit.props import PROPS
        for name in list(CAST) + list(PROPS) + list(bgs.BACKGROUNDS):
            with self.subTest(name):
                self.assertNotIn(".", name)
        self.assertFalse(set(CAST) & set(PROPS), "a name is both a character and a prop")


class AuthorErrors(unittest.TestCase):
    def test_mistakes_are_named(self):
        def scene():
            s = Scene("room")
            s.add("table", on="floor")
            return s
        cases = [
            ("unknown background", lambda: Scene("moon base"), KeyError, "backgrounds:"),
            ("unknown thing", lambda: scene().add("dragon"), KeyError, "characters:"),
            ("unknown pose", lambda: scene().add("kid", pose="dance"), KeyError, "poses:"),
            ("unknown face", lambda: scene().add("kid", face="angry"), KeyError, "faces:"),
            ("unknown anchor of a thing", lambda: scene().add("cup", on="table.seat"), KeyError, "anchors:"),
            ("unknown anchor", lambda: scene().add("cup", on="shelf.top"), KeyError, "background room"),
            ("on and at", lambda: scene().add("cup", on="table.top", at="table.top"), ValueError, "not both"),
            ("twice the same name", lambda: scene().add("table"), KeyError, "give the new one a name"),
            ("along off the surface", lambda: scene().add("cup", on="table.top", along=1.5), ValueError, "[-1, 1]"),
            ("unknown cut", lambda: scene().add("kid", cut="halves"), ValueError, "'whole' or 'parts'"),
            ("a face for a prop", lambda: scene().things["table"].face_picture("happy"), KeyError, "no faces"),
            ("a face that is not one", lambda: scene().add("kid").face_picture("angry"), KeyError, "faces:"),
        ]
        for label, call, error, words in cases:
            with self.subTest(label):
                with self.assertRaises(error) as e:
                    call()
                self.assertIn(words, str(e.exception))

    def test_a_second_piece_of_a_name_is_refused(self):
        # Two props files adding the same name would redraw the first one's levels unseen.
        from kit.props import PROPS, prop
        for label, deco, registry, name in (("prop", lambda n: prop(n, "home"), PROPS, "table"),
                                            ("background", bgs.background, bgs.BACKGROUNDS, "room")):
            with self.subTest(label):
                before = registry[name]
                with self.assertRaises(KeyError) as e:
                    deco(name)(lambda c: {})
                self.assertIn("already in the kit", str(e.exception))
                self.assertIs(registry[name], before, "the first one stays")


class Scale(unittest.TestCase):
    def test_the_cast_and_the_sized_props_keep_their_rules(self):
        self.assertEqual(scale.problems(), [])

    def test_grown_ups_and_children_stand_in_proportion(self):
        self.assertGreater(scale.height("man") / scale.height("kid"), 1.35)
        self.assertGreater(scale.height("kid") / scale.height("cat"), 1.8)
        self.assertLess(scale.prop_height("door"), scale.height("man"))

    def test_animals_keep_their_sizes_against_each_other(self):
        # (smaller, bigger): each rule alone allows some slack; these orders must still hold.
        pairs = [("mouse", "cat"), ("mole", "hedgehog"), ("hedgehog", "cat"), ("ant", "bee"), ("chick", "hen"),
                 ("duckling", "duck"), ("crab", "octopus"), ("cat", "pig"), ("dog", "wolf"), ("sheep", "cow"),
                 ("wolf", "bear"), ("bear", "cow"), ("snowman", "man"), ("kid", "snowman"), ("penguin", "kid")]

        def size(name):
            return scale.height(name) if name in CAST else scale.prop_height(name)
        for small, big in pairs:
            with self.subTest(f"{small} < {big}"):
                self.assertLess(size(small), size(big))

    def test_a_character_out_of_its_rule_is_refused(self):
        giant = person("giant kid", "adult", Look("skin", "cocoa", "short", "sun", "blue", "shorts"))
        giant.rule = "child"
        CAST[giant.name] = giant
        try:
            bad = scale.problems()
        finally:
            del CAST[giant.name]
        self.assertEqual(len(bad), 1)
        self.assertIn("giant kid", bad[0])


class Pictures(unittest.TestCase):
    COLOUR = re.compile(r'(?:fill|stroke)="([^"]+)"')

    def test_every_colour_is_a_palette_colour(self):
        allowed = {v.upper() for v in PALETTE.values()} | {"NONE"}
        for pic in library.every_picture():
            with self.subTest(pic.path):
                self.assertEqual({c.upper() for c in self.COLOUR.findall(pic.svg)} - allowed, set())

    def test_only_what_the_game_draws(self):
        banned = ("<text", "<use", "<clipPath", "<mask", "<filter", "<image", "href")
        for pic in library.every_picture():
            with self.subTest(pic.path):
                self.assertFalse([b for b in banned if b in pic.svg])
                self.assertNotIn("nan", pic.svg)

    def test_one_outline_weight_on_screen(self):
        # Every filled shape's outline is the same width on screen, on sprites and on the
        # backgrounds drawn at half size alike (faces draw their features finer on small heads).
        outlined = re.compile(r'fill="(#[0-9A-F]{6})"(?: opacity="[0-9.]+")? stroke="#2B2D42" stroke-width="([0-9.]+)"')
        for pic in library.every_picture():
            if "/face-" in pic.path:
                continue
            with self.subTest(pic.path):
                widths = {round(float(w) * pic.scale, 1) for _, w in outlined.findall(pic.svg)}
                self.assertLessEqual(widths, {round(OUTLINE * 100, 1)})

    def test_backgrounds_cover_both_screens(self):
        tall = 13.34   # 1080 x 2400 shows y to 13.33 when x spans [-6, 6]
        for name in bgs.BACKGROUNDS:
            with self.subTest(name):
                pic, anchors = library.background_picture(name)
                f = pic.frame
                self.assertTrue(f.x0 <= -6 and f.x1 >= 6 and f.y0 <= -tall and f.y1 >= tall)
                self.assertEqual(anchors["ground"][1], bgs.GROUND)
                w, h = (int(v) for v in re.match(r'<svg [^>]*width="(\d+)" height="(\d+)"', pic.svg).groups())
                self.assertLessEqual(w * h * 4, 4 << 20, "decoded over 4 MiB")

    def test_the_build_gives_the_same_bytes_twice(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            library.pose_picture.cache_clear()
            first = build.write(Path(a))
            library.pose_picture.cache_clear()
            second = build.write(Path(b))
            self.assertEqual(build.differences(first, second), [])

    def test_a_changed_file_is_noticed(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            first, second = build.write(Path(a)), build.write(Path(b))
            (second / "props" / "cup.svg").write_text("<svg/>")
            (second / "props" / "stale.svg").write_text("<svg/>")
            (first / "props" / "new.svg").write_text("<svg/>")
            diff = build.differences(first, second)
            self.assertEqual(sorted(diff), sorted(["differs: props/cup.svg", "only in the content folder: props/stale.svg",
                                                   "only in the fresh build: props/new.svg"]))


if __name__ == "__main__":
    unittest.main()
