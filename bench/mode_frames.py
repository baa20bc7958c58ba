#!/usr/bin/env python3
"""Headless frames a second of a level of each mode while it is played, paint reveal included.

For each level, two headless runs from the same store: one opens the level and stops, the other
opens it and runs FRAMES frames more; the figure is FRAMES over the difference of their wall
times (the best of --runs), so start-up and the level's load are left out. In the paint reveal
(level 24) a finger wipes to and fro the whole time, so every frame paints.

  bench/mode_frames.py --hunch build/bin/hunch [--frames 20000] [--runs 3]
"""

from __future__ import annotations

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tools" / "level_bot"))
import level_bot as bot  # noqa: E402

GOAL_FPS = 40000
# The first main level of each kind, and the paint reveal.
PAINT_REVEAL = 24


def run_seconds(hunch: Path, data: Path, steps: list[dict], env: dict) -> float:
    script = data / "script.json"
    script.write_text(json.dumps(steps))
    started = time.perf_counter()
    done = subprocess.run([str(hunch), "--headless", "--data-dir", str(data), "--seed", "7",
                           "--now", "2026-12-01T09:00:00", "--script", str(script)],
                          capture_output=True, text=True, env=env, timeout=600)
    elapsed = time.perf_counter() - started
    if done.returncode != 0:
        raise RuntimeError(f"the run failed: {done.stderr.strip()[-400:]}")
    return elapsed


def wipe(frames: int) -> list[dict]:
    """The sponge taken where it lies, carried onto the window and rubbed to and fro over a strip
    of it, one position a frame: too little of the window to win, so the level stays in play."""
    start, over = (3.0, -2.05), (1.5, 3.4)
    carry = [(start[0] + (over[0] - start[0]) * i / 20, start[1] + (over[1] - start[1]) * i / 20)
             for i in range(1, 21)]
    xs = [over[0] - 0.05 * i for i in range(21)]
    rub = xs + xs[::-1]
    steps: list[dict] = [{"down": {"world": list(start)}}]
    steps += [{"move": {"world": [x, y]}} for x, y in carry]
    steps += [{"move": {"world": [rub[i % len(rub)], over[1]]}} for i in range(frames - 2 - len(carry))]
    steps.append({"up": {"world": [rub[(frames - 3 - len(carry)) % len(rub)], over[1]]}})
    return steps


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--hunch", type=Path, default=REPO / "build" / "bin" / "hunch")
    ap.add_argument("--frames", type=int, default=20000)
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    levels: dict[str, bot.Level] = {}
    for lv in bot.discover(REPO / "content"):
        if lv.chapter is None:
            levels.setdefault(lv.kind, lv)
            if lv.number == PAINT_REVEAL:
                levels["paint reveal"] = lv
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    worst = None
    with tempfile.TemporaryDirectory(prefix="hunch-mode-frames-") as work:
        for kind, level in levels.items():
            data = Path(work) / kind.replace(" ", "_")
            data.mkdir()
            seeded = subprocess.run([str(args.hunch), "--data-dir", str(data), "prefs", "set",
                                     *bot.seed_prefs(level)], capture_output=True, text=True, env=env)
            if seeded.returncode != 0:
                print(f"mode_frames: cannot seed the store: {seeded.stderr.strip()}", file=sys.stderr)
                return 1
            opened = [*bot.start_steps(level),
                      {"until": {"GamePlayManager.gameState": "Playing"}, "timeout": 20}, {"frames": 10}]
            still = [{"expect": {"GamePlayManager.gameState": "Playing"}}]
            played = wipe(args.frames) if kind == "paint reveal" else [{"frames": args.frames}]
            best = None
            for _ in range(args.runs):
                base = run_seconds(args.hunch, data, opened, env)
                full = run_seconds(args.hunch, data, opened + played + still, env)
                fps = args.frames / max(full - base, 1e-6)
                best = fps if best is None else max(best, fps)
            worst = best if worst is None else min(worst, best)
            print(f"headless frames/s, level {level.number} ({kind}): {best:,.0f} (goal >= {GOAL_FPS:,})")
    print(f"headless frames/s, slowest mode: {worst:,.0f} (goal >= {GOAL_FPS:,})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
