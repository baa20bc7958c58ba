"""Writes the art kit into content/art/kit/: every character in every pose, its faces and its
parts, the props, the backgrounds, the palette and inventory.json. Same bytes every run.

    python3 tools/content/kit/build.py             # writes content/art/kit/
    python3 tools/content/kit/build.py --out DIR   # writes DIR/art/kit/ instead
    python3 tools/content/kit/build.py --check     # builds into a temporary folder and says
                                                   # whether content/art/kit/ matches byte for byte
"""

from __future__ import annotations

import argparse
import filecmp
import json
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import inventory, library, palette, scale  # noqa: E402

REPO = Path(__file__).resolve().parents[3]


def write(content: Path) -> Path:
    """The whole kit under content/art/kit/, replacing what was there."""
    bad = scale.problems()
    if bad:
        raise SystemExit("the kit is out of scale:\n  " + "\n  ".join(bad))
    kit = content / library.ROOT
    for sub in ("characters", "props", "backgrounds"):
        shutil.rmtree(kit / sub, ignore_errors=True)
    for pic in library.every_picture():
        out = content / pic.path
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(pic.svg)
    palette.write(content)
    (kit / "inventory.json").write_text(json.dumps(inventory.build(), indent=1, sort_keys=False) + "\n")
    return kit


def differences(fresh: Path, kept: Path, rel: str = "") -> list[str]:
    """Files that differ between a fresh build and the kept folder, or are in one only."""
    cmp = filecmp.dircmp(fresh, kept)
    out = [f"only in the fresh build: {rel}{n}" for n in sorted(cmp.left_only)]
    out += [f"only in the content folder: {rel}{n}" for n in sorted(cmp.right_only)]
    _, mismatch, errors = filecmp.cmpfiles(fresh, kept, sorted(cmp.common_files), shallow=False)
    out += [f"differs: {rel}{n}" for n in mismatch + errors]
    for sub in sorted(cmp.common_dirs):
        out += differences(fresh / sub, kept / sub, f"{rel}{sub}/")
    return out


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", type=Path, help="the content folder to write into (default: the repository's)")
    ap.add_argument("--check", action="store_true", help="compare a fresh build with the content folder")
    args = ap.parse_args()
    content = args.out or REPO / "content"
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            fresh = write(Path(tmp))
            diff = differences(fresh, content / library.ROOT)
        if diff:
            print("content/art/kit/ is not what tools/content/kit/build.py writes; run it and commit:")
            for d in diff[:40]:
                print("  " + d)
            return 1
        print("content/art/kit/ matches its generator")
        return 0
    print(write(content))
    return 0


if __name__ == "__main__":
    sys.exit(main())
