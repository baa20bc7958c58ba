#!/usr/bin/env python3
"""The game in a real window (a private Xvfb display): what an idle level costs.

A window draws only frames that differ from the one it shows, so a level waiting for a touch
should cost the game's update and little else. For each level asked, the game is started on
it, left to settle, and the CPU of the game and of the X server is read over a span of idle
play (from /proc, so start-up does not count). Levels with a tutorial hand keep drawing: the
hand moves. Goal: <= 0.5 cores on a level where nothing moves.

  bench/window_frames.py --hunch build/bin/hunch [--levels 5 9 3] [--runs 3]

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

SETTLE_SECONDS = 10.0
IDLE_SECONDS = 8.0


def cpu_seconds(pid: int) -> float:
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cores(hunch: str, level: int, work: Path) -> tuple[float, float]:
    """Cores used by the game and by the X server while the level waits for a touch."""
    number = 60 + (os.getpid() + level) % 400
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten",
                             "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=f":{number}", SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        data = Path(tempfile.mkdtemp(dir=work))
        game = subprocess.Popen([hunch, "--data-dir", str(data), "--seed", "7", "--now",
                                 "2026-12-01T09:00:00", "--set",
                                 f"GameManager.leveltest={level}"],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(SETTLE_SECONDS)
        if game.poll() is not None:
            raise RuntimeError(f"the game ended early ({game.returncode}) on level {level}")
        g0, x0 = cpu_seconds(game.pid), cpu_seconds(xvfb.pid)
        time.sleep(IDLE_SECONDS)
        g1, x1 = cpu_seconds(game.pid), cpu_seconds(xvfb.pid)
        return (g1 - g0) / IDLE_SECONDS, (x1 - x0) / IDLE_SECONDS
    finally:
        if game:
            game.terminate()
            game.wait()
        xvfb.terminate()
        xvfb.wait()


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--hunch", required=True)
    ap.add_argument("--levels", type=int, nargs="+", default=[5, 9, 3])
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    if not shutil.which("Xvfb"):
        print("window idle: skipped (no Xvfb; apt-get install xvfb)")
        return 0
    work = Path(tempfile.mkdtemp(prefix="hunch-window-"))
    try:
        for level in args.levels:
            runs = [idle_cores(args.hunch, level, work) for _ in range(args.runs)]
            game = statistics.median(r[0] for r in runs)
            xserver = statistics.median(r[1] for r in runs)
            print(f"window idle on level {level}: game {game:.3f} cores, X server "
                  f"{xserver:.3f} cores   goal <= 0.5 where nothing moves")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
