#!/usr/bin/env python3
"""The confetti and emoji bursts of a level's win, drawn by the software renderer.

Each level asked is played headless to its win with the level bot's own answer
(tools/level_bot), the game drawing every frame at 1080x1920 through the software renderer
(`--frame-log`), as a phone without a GPU would. The frames while particles are alive are the
burst: their median and longest time (the frame's update and its drawing) are printed against
the goal of 50 frames a second (<= 20 ms a frame). `--shots DIR` keeps a picture of each burst.

  bench/win_burst.py --hunch build/bin/hunch [--levels 1 5 11 14] [--runs 3]
"""

from __future__ import annotations

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tools" / "level_bot"))
import level_bot as bot  # noqa: E402

GOAL_MS = 20.0
BURST_SECONDS = 4.0
SHOT_AFTER_WIN = 0.6


def burst_frames(runner: bot.Runner, level: bot.Level, answer: list[dict], data: Path,
                 shot: Path | None) -> list[dict]:
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    env = runner.env()
    subprocess.run([str(runner.hunch), "--data-dir", str(data), "prefs", "set", *bot.seed_prefs(level)],
                   check=True, capture_output=True, env=env)
    steps = bot.start_steps(level) + [{"wait": 0.5}] + answer
    steps += [{"until": {"GamePlayManager.gameState": "Win"}, "timeout": bot.WIN_TIMEOUT},
              {"log": "win"}]
    if shot is not None:
        steps += [{"wait": SHOT_AFTER_WIN}, {"screenshot": "burst.png"}]
    steps += [{"wait": BURST_SECONDS}]
    script = data / "script.json"
    script.write_text(json.dumps(steps, indent=0))
    log = data / "frames.jsonl"
    done = subprocess.run([str(runner.hunch), "--headless", "--data-dir", str(data), "--seed", "7", "--now",
                           "2026-12-01T09:00:00", "--script", str(script), "--frame-log", str(log)],
                          capture_output=True, text=True, env=env, timeout=300)
    if done.returncode != 0:
        raise bot.BotError(f"{level.name}: the run failed: {done.stderr.strip()[-300:]}")
    if shot is not None and (data / "burst.png").exists():
        shot.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(data / "burst.png", shot)
    frames = [json.loads(line) for line in log.read_text().splitlines() if line.strip()]
    # The burst: the frames while particles are alive; the second before it, the same level
    # without them.
    burst = [f for f in frames if f["particles"] > 0]
    start = burst[0]["t"] if burst else 0
    before = [f for f in frames if f["particles"] == 0 and start - 1.0 <= f["t"] < start]
    return burst, before


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--hunch", required=True, type=Path)
    ap.add_argument("--levels", type=int, nargs="+", default=[1, 5, 11, 14])
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--shots", type=Path)
    args = ap.parse_args()
    work = Path(tempfile.mkdtemp(prefix="hunch-win-burst-"))
    runner = bot.Runner(args.hunch.resolve(), work / "probes", None, None)
    known = {lv.number: lv for lv in bot.discover(REPO / "content") if lv.chapter is None}
    status = 0
    worst_all, medians_all = [], []
    try:
        for number in args.levels:
            level = known.get(number)
            if level is None:
                print(f"win_burst: no main level {number}", file=sys.stderr)
                return 2
            answer = bot.solve_steps(runner, level)
            runs = []
            for i in range(args.runs):
                shot = args.shots / f"Level{number}_burst.png" if args.shots and i == 0 else None
                runs.append(burst_frames(runner, level, answer, work / f"Level{number}-{i}", shot))
            befores = [before for _, before in runs]
            runs = [burst for burst, _ in runs]
            if not all(runs):
                print(f"win burst on level {number}: no particles seen after the win")
                status = 1
                continue
            frame = [[f["update_ms"] + f["draw_ms"] for f in run] for run in runs]
            median = statistics.median(statistics.median(r) for r in frame)
            longest = statistics.median(max(r) for r in frame)
            peak = max(max(f["particles"] for f in run) for run in runs)
            draw = statistics.median(statistics.median(f["draw_ms"] for f in run) for run in runs)
            plain = [statistics.median(f["update_ms"] + f["draw_ms"] for f in b) for b in befores if b]
            without = f", the level without them {statistics.median(plain):.1f}" if plain else ""
            medians_all.append(median)
            worst_all.append(longest)
            print(f"win burst on level {number} ({len(frame[0])} frames, up to {peak} particles): "
                  f"median {median:.1f} ms (drawing {draw:.1f}{without}), longest {longest:.1f} ms   "
                  f"goal <= {GOAL_MS:g} ms a frame")
        if worst_all:
            print(f"win bursts, software renderer at 1080x1920: median frame {statistics.median(medians_all):.1f} ms, "
                  f"longest {max(worst_all):.1f} ms   goal <= {GOAL_MS:g} ms (50 fps)")
    except bot.BotError as e:
        print(f"win_burst: {e}", file=sys.stderr)
        status = 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
