#!/usr/bin/env python3
"""The long guard (`make soak`, not part of `make test`): an hour of play in one game process
with its memory sampled, the level bot playing every level over and over beside it, and the
kill test with 1,000 kills. Prints its figures; exit 1 when a kill lost a write, the bot
failed, or the game's memory kept growing.

    soak.py --hunch build/bin/hunch [--minutes 60] [--kills 1000] [--work DIR]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
CHAPTERS = ["Cheating", "Human", "Circle", "Around"]


def play_script(path: Path, rounds: int) -> None:
    """Round after round: the menu, a chapter, the main sequence again, a pause; every scene
    and level cache gets filled and emptied many times."""
    steps = [{"until": {"scene": "GamePlay"}, "timeout": 30}]
    for i in range(rounds):
        steps += [
            {"click": "#GamePlayManager.ClickButtonMenu"},
            {"until": {"scene": "Menu1"}, "timeout": 5},
            {"frames": 2},
            {"click": f"#MenuManager.ClickButtonSelectChapter({i % 4})"},
            {"until": {"scene": "GamePlay"}, "timeout": 5},
            {"wait": 0.5},
            {"pause": True}, {"frames": 1}, {"pause": False},
            {"stroke": [{"screen": [200, 900]}, {"screen": [800, 1000]}], "seconds": 0.3},
            {"wait": 0.3},
        ]
    path.write_text(json.dumps(steps))


def rss_kb(pid: int):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except OSError:
        return None
    return None


def long_play(hunch: Path, work: Path, minutes: float, samples: list, env: dict) -> dict:
    data = work / "long-play"
    data.mkdir(parents=True, exist_ok=True)
    keys = ["FirstOpen=1", "CurrentLevel=4", "MaxLevel=27", "FirstMenu=1"] + [
        f"Unlock_Chapter_{c}=1" for c in CHAPTERS] + [
        f"FirstTutLv{n}=1" for n in (1, 2, 3, 7)] + ["FIRSTTUT_Drag=1"]
    subprocess.run([str(hunch), "--data-dir", str(data), "prefs", "set", *keys], check=True,
                   stdout=subprocess.DEVNULL)
    script = work / "long-play.json"
    deadline = time.monotonic() + minutes * 60
    runs = rounds = 0
    status = []
    while time.monotonic() < deadline:
        play_script(script, 200)
        game = subprocess.Popen([str(hunch), "--headless", "--data-dir", str(data), "--seed", str(runs + 1),
                                 "--script", str(script)], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        run_samples = []
        while game.poll() is None and time.monotonic() < deadline:
            kb = rss_kb(game.pid)
            if kb:  # 0 or absent while the process is still starting
                run_samples.append((time.monotonic(), kb))
            time.sleep(2)
        if game.poll() is None:
            game.terminate()
        _, err = game.communicate()
        status.append(game.returncode)
        if game.returncode not in (0, None, -15):
            print(f"soak: long play run {runs + 1} exited {game.returncode}: {err.decode(errors='replace')[-300:]}")
        samples.append(run_samples)
        runs += 1
        rounds += 200
    return {"runs": runs, "rounds": rounds, "status": status}


def bot_loop(minutes: float, hunch: Path, work: Path, result: dict) -> None:
    bot = REPO / "tools" / "level_bot" / "level_bot.py"
    result.update(passes=0, failed=0, missing=not bot.exists())
    if not bot.exists():
        return
    deadline = time.monotonic() + minutes * 60
    while time.monotonic() < deadline:
        out = subprocess.run([sys.executable, str(bot), "--hunch", str(hunch), "--jobs", "2",
                              "--work", str(work / "bot")], capture_output=True, text=True)
        result["passes"] += 1
        if out.returncode != 0:
            result["failed"] += 1
            result["last_failure"] = out.stdout[-500:]


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--hunch", type=Path, required=True)
    ap.add_argument("--minutes", type=float, default=60)
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--work", type=Path)
    args = ap.parse_args(argv)
    work = args.work or Path(tempfile.mkdtemp(prefix="hunch-soak-"))
    work.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    start = time.monotonic()

    bot = {}
    bot_thread = threading.Thread(target=bot_loop, args=(args.minutes, args.hunch, work, bot))
    bot_thread.start()
    kill_out = {}

    def kills():
        out = subprocess.run([sys.executable, str(HERE / "kill_test.py"), "--hunch", str(args.hunch),
                              "--kills", str(args.kills), "--work", str(work / "kills")],
                             capture_output=True, text=True)
        kill_out.update(status=out.returncode, text=out.stdout.strip())

    kill_thread = threading.Thread(target=kills)
    kill_thread.start()
    samples = []
    play = long_play(args.hunch, work, args.minutes, samples, env)
    bot_thread.join()
    kill_thread.join()

    flat = [kb for run in samples for _, kb in run]
    grew = False
    lines = []
    for n, run in enumerate(samples):
        if len(run) < 4:
            continue
        quarter = max(1, len(run) // 4)
        early = max(kb for _, kb in run[:quarter])
        late = max(kb for _, kb in run[-quarter:])
        minutes = (run[-1][0] - run[0][0]) / 60
        lines.append(f"  run {n + 1}: {minutes:.1f} min, RSS {run[0][1] / 1024:.0f} MB at start, "
                     f"{early / 1024:.0f} MB early peak, {late / 1024:.0f} MB late peak, "
                     f"{max(kb for _, kb in run) / 1024:.0f} MB max")
        # Growth past the early peak by more than a quarter (and 32 MB) is a leak, not a cache.
        if late > early * 1.25 and late - early > 32 * 1024:
            grew = True
    print(f"soak: {(time.monotonic() - start) / 60:.1f} min in all")
    print(f"soak: long play: {play['runs']} processes, {play['rounds']} rounds of menu, chapter, "
          f"pause and stroke; exit codes {sorted(set(play['status']))}")
    if flat:
        print(f"soak: RSS over {len(flat)} samples: min {min(flat) / 1024:.0f} MB, "
              f"max {max(flat) / 1024:.0f} MB")
    for line in lines:
        print(line)
    if bot.get("missing"):
        print("soak: no level bot (tools/level_bot/level_bot.py): bot play skipped")
    else:
        print(f"soak: level bot: {bot['passes']} passes over every level, {bot['failed']} failed")
        if bot.get("last_failure"):
            print("soak: last bot failure:\n" + bot["last_failure"])
    # The kill test's last line holds its figures; a run that died early may have printed none.
    kill_lines = kill_out.get("text", "").splitlines()
    print("soak: " + (kill_lines[-1] if kill_lines else "the kill test printed nothing"))
    bad = grew or kill_out.get("status") != 0 or bot.get("failed", 0) > 0 or \
        any(s not in (0, -15) for s in play["status"])
    print("soak: " + ("FAILED" if bad else "passed"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
