"""Runs every content generator into a temporary folder and compares what it writes with content/,
byte for byte: a generated file edited by hand, or left stale by a generator change nobody ran,
fails here with its path. A file in a folder that only generators fill, which no generator
writes any more, fails too (a level taken out of its sequence leaves its old template behind).

    python3 tools/content/check_regenerated.py [--root REPO]
"""

import argparse
import filecmp
import os
import subprocess
import sys
import tempfile

# In the order a person would run them; each writes under $HUNCH_CONTENT_OUT (the palette and
# the kit take the folder as an argument).
GENERATORS = [
    ["kit/palette.py", "{out}"],
    ["kit/build.py", "--out", "{out}"],
    ["emoji.py"],
    ["ui.py"],
    ["build_levels.py"],
    ["scene.py"],
    ["menu.py"],
]

# Folders of content/ that hold generated files only.
GENERATED_ONLY = [
    "Levels", "LevelsChapterAround", "LevelsChapterCheating", "LevelsChapterCircle", "LevelsChapterHuman",
    "mentions", "playtest", "anim/levels", "art/emoji", "art/gameplay", "art/kit",
]


def run_generators(tools, out, generators):
    """Every generator's output under `out`; a list of failures (a generator that fails is one)."""
    failures = []
    env = dict(os.environ, HUNCH_CONTENT_OUT=out)
    for gen in generators:
        cmd = [sys.executable, os.path.join(tools, gen[0])] + [a.format(out=out) for a in gen[1:]]
        done = subprocess.run(cmd, cwd=tools, env=env, capture_output=True, text=True)
        if done.returncode != 0:
            failures.append(f"{gen[0]} failed ({done.returncode}): {done.stderr.strip() or done.stdout.strip()}")
    return failures


def compare(out, content, generated_only):
    failures = []
    written = set()
    for dirpath, _, files in os.walk(out):
        for name in files:
            rel = os.path.relpath(os.path.join(dirpath, name), out)
            written.add(rel)
            shipped = os.path.join(content, rel)
            if not os.path.exists(shipped):
                failures.append(f"content/{rel}: a generator writes it but it is not in content/ (run the generators, commit)")
            elif not filecmp.cmp(shipped, os.path.join(out, rel), shallow=False):
                failures.append(f"content/{rel}: differs from what its generator writes (edited by hand, or stale)")
    for folder in generated_only:
        for dirpath, _, files in os.walk(os.path.join(content, folder)):
            for name in files:
                rel = os.path.relpath(os.path.join(dirpath, name), content)
                if rel not in written:
                    failures.append(f"content/{rel}: no generator writes it, but its folder holds generated files only")
    return sorted(failures)


def check(root, generators=GENERATORS, generated_only=GENERATED_ONLY):
    with tempfile.TemporaryDirectory(prefix="hunch-regen-") as out:
        failures = run_generators(os.path.join(root, "tools", "content"), out, generators)
        return failures + compare(out, os.path.join(root, "content"), generated_only)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    failures = check(os.path.abspath(parser.parse_args().root))
    for f in failures:
        print(f)
    if failures:
        print(f"{len(failures)} generated file(s) out of step; change the generator or source, run it, commit what it writes")
        return 1
    print("content/ is what its generators write")
    return 0


if __name__ == "__main__":
    sys.exit(main())
