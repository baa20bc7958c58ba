#!/usr/bin/env python3
"""The game's start-up in a real window (a private Xvfb display), against a bare SDL program.

For each run the clock is read just before the process is started; the game
(`--quit-after-first-frame`) and the bare program (bench/first_frame_bare.cpp: a window, a
renderer, one cleared frame) each print the moment their first frame was presented, on the same
monotonic clock. The figure is the median of each over several runs, alternated so that the
machine's load falls on both alike, and their ratio. The game starts as a returning player's
does: its data folder was made by a first run that is not counted.

  bench/first_frame.py --hunch build/bin/hunch [--bare build/bin/first_frame_bare] [--runs 9]

Needs Xvfb; without it the figure is skipped (exit status 0).
"""

from __future__ import annotations

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

GOAL_RATIO = 1.2


def first_frame_ms(command: list[str], env: dict[str, str]) -> float:
    started = time.monotonic()
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    for line in done.stdout.splitlines():
        if line.startswith("first frame: "):
            return (float(line.split(": ", 1)[1]) - started) * 1000.0
    raise RuntimeError(f"{command[0]} showed no first frame (exit {done.returncode}): "
                       f"{done.stderr.strip()[-400:]}")


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--hunch", required=True, type=Path)
    ap.add_argument("--bare", type=Path, help="default: first_frame_bare beside the game")
    ap.add_argument("--runs", type=int, default=9)
    args = ap.parse_args()
    bare = args.bare or args.hunch.parent / "first_frame_bare"
    if not shutil.which("Xvfb"):
        print("first frame after start: skipped (no Xvfb; apt-get install xvfb)")
        return 0
    if not bare.exists():
        print(f"first_frame: no bare program at {bare}", file=sys.stderr)
        return 2
    number = 60 + (os.getpid() + 7) % 400
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten",
                             "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    work = Path(tempfile.mkdtemp(prefix="hunch-first-frame-"))
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=f":{number}", SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        game = [str(args.hunch.resolve()), "--data-dir", str(work / "data"), "--seed", "7",
                "--quit-after-first-frame"]
        bare_cmd = [str(bare.resolve())]
        first_frame_ms(game, env)  # the player's first start, and warm caches for both
        first_frame_ms(bare_cmd, env)
        games, bares = [], []
        for _ in range(args.runs):
            games.append(first_frame_ms(game, env))
            bares.append(first_frame_ms(bare_cmd, env))
        g, b = statistics.median(games), statistics.median(bares)
        print(f"first frame after start (window, Xvfb), medians of {args.runs}: game {g:.1f} ms, "
              f"bare SDL program {b:.1f} ms, ratio {g / b:.2f}   goal <= {GOAL_RATIO}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
