"""The regeneration check against a small tree: one generator, one folder of generated files."""
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "content"))
import check_regenerated  # noqa: E402

GENERATOR = textwrap.dedent("""\
    import os
    out = os.environ["HUNCH_CONTENT_OUT"]
    os.makedirs(os.path.join(out, "Levels"), exist_ok=True)
    open(os.path.join(out, "Levels", "Level1.json"), "w").write('{"name": "Level1"}\\n')
    """)


class RegenerationCheck(unittest.TestCase):
    def tree(self, shipped, generator=GENERATOR):
        """A repository whose generator writes Levels/Level1.json; `shipped` is content/ as committed."""
        root = tempfile.mkdtemp(prefix="regen-test-")
        self.addCleanup(shutil.rmtree, root, True)
        os.makedirs(os.path.join(root, "tools", "content"))
        with open(os.path.join(root, "tools", "content", "gen.py"), "w") as f:
            f.write(generator)
        for rel, text in shipped.items():
            path = os.path.join(root, "content", rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        return root

    def check(self, root):
        return check_regenerated.check(root, generators=[["gen.py"]], generated_only=["Levels"])

    def test_cases(self):
        good = '{"name": "Level1"}\n'
        cases = [
            ("in step", {"Levels/Level1.json": good}, []),
            ("edited by hand", {"Levels/Level1.json": '{"name": "Level1", "x": 1}\n'},
             ["content/Levels/Level1.json: differs"]),
            ("never committed", {}, ["content/Levels/Level1.json: a generator writes it"]),
            ("left behind", {"Levels/Level1.json": good, "Levels/Level2.json": good},
             ["content/Levels/Level2.json: no generator writes it"]),
            # A hand-made file outside the generated folders is nobody's business here.
            ("hand-made elsewhere", {"Levels/Level1.json": good, "art/hand.svg": "<svg/>"}, []),
        ]
        for name, shipped, want in cases:
            with self.subTest(name):
                got = self.check(self.tree(shipped))
                self.assertEqual(len(got), len(want), got)
                for g, w in zip(got, want):
                    self.assertTrue(g.startswith(w), (g, w))

    def test_a_failing_generator_is_named(self):
        got = self.check(self.tree({"Levels/Level1.json": '{"name": "Level1"}\n'}, "raise SystemExit('no sources')\n"))
        self.assertTrue(any(g.startswith("gen.py failed") and "no sources" in g for g in got), got)


if __name__ == "__main__":
    unittest.main()
