#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of scripted play, many times over, and checks
that every write the store reported committed is in the store afterwards.

    kill_test.py --hunch build/bin/hunch [--kills 50] [--seed 1] [--work DIR]

The store journals each write before it starts and once it is committed (HUNCH_PREFS_JOURNAL,
see engine/prefs/prefs_store.h). After each kill the store must hold, for every key, the value
of its last committed write, or that of a write that had begun when the kill came. Data dirs are
reused across kills (progress piles up), with a fresh one every tenth kill, so first boots are
killed too. Prints one line of figures; exit 1 on any lost write, moved-aside store or bad id.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def play_script(path: Path, cycles: int) -> None:
    """Boot into the game, then pause and resume (each pause stores play time and the record),
    with the back key now and then; long enough that a kill always lands mid-play."""
    steps = [{"until": {"scene": "GamePlay"}, "timeout": 20}]
    for i in range(cycles):
        steps += [{"pause": True}, {"frames": 1}, {"pause": False}, {"wait": 0.06}]
        if i % 7 == 3:
            steps += [{"key": "escape"}, {"frames": 3}, {"key": "escape"}]
    path.write_text(json.dumps(steps))


# One journal record: what the store writes as a single line. The kill can cut a line anywhere,
# and the next run appends after the cut, so a whole record may follow a cut one on its line.
RECORD = re.compile(rb"(begin|done) (int|str|del) ((?:[0-9a-f]{2})*) ((?:[0-9a-f]{2})*)")


def journal_records(data: bytes):
    """(phase, kind, key, value) of every whole record: newline-terminated lines only (the last
    one may have been cut by the kill), each read from the last record start it holds."""
    records = []
    for line in data.split(b"\n")[:-1]:
        starts = [m.start() for m in re.finditer(rb"(?:begin|done) ", line)]
        whole = RECORD.fullmatch(line, starts[-1]) if starts else None
        if whole:
            phase, kind, key, value = (part.decode("ascii") for part in whole.groups())
            records.append((phase, kind, bytes.fromhex(key).decode("utf-8", "replace"),
                            bytes.fromhex(value).decode("utf-8", "replace")))
    return records


def expected_values(journal: Path):
    """(committed, in_flight): key -> (kind, value) of the last done write, and of a write begun
    after it that never reported done."""
    committed, in_flight = {}, {}
    if not journal.exists():
        return committed, in_flight
    for phase, kind, key, value in journal_records(journal.read_bytes()):
        if phase == "begin":
            in_flight[key] = (kind, value)
        elif phase == "done":
            committed[key] = (kind, value)
            in_flight.pop(key, None)
    return committed, in_flight


def as_stored(entry):
    kind, value = entry
    if kind == "del":
        return None
    return int(value) if kind == "int" else value


def dump(hunch: Path, data: Path):
    out = subprocess.run([str(hunch), "--data-dir", str(data), "prefs", "dump"],
                         capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise RuntimeError(f"prefs dump failed in {data}: {out.stderr.strip()}")
    return json.loads(out.stdout)


def check(hunch: Path, data: Path, journal: Path):
    """Problems found in `data` after a kill, and how many writes had been reported done."""
    problems = []
    committed, in_flight = expected_values(journal)
    store = dump(hunch, data)
    for key in set(committed) | set(in_flight) | set(store):
        have = store.get(key)
        allowed = []
        allowed.append(as_stored(committed[key]) if key in committed else None)
        if key in in_flight:
            allowed.append(as_stored(in_flight[key]))
        if have not in allowed:
            problems.append(f"lost write: {key!r} is {have!r}, expected one of {allowed!r}")
    for aside in data.glob("prefs.sqlite3.corrupt-*"):
        problems.append(f"store moved aside: {aside.name}")
    device_id = data / "device_id"
    if device_id.is_symlink() or (device_id.exists() and
                                  not re.fullmatch(rb"[0-9a-f]{32}\n?", device_id.read_bytes())):
        problems.append(f"bad device_id: {device_id.read_bytes()[:64]!r}")
    return problems, len(committed)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--hunch", type=Path, required=True)
    ap.add_argument("--kills", type=int, default=50)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--work", type=Path)
    ap.add_argument("--max-delay", type=float, default=2.5, help="latest kill, seconds after start")
    args = ap.parse_args(argv)
    if not args.hunch.exists():
        print(f"kill test: no game at {args.hunch}", file=sys.stderr)
        return 2
    work = args.work or Path(tempfile.mkdtemp(prefix="hunch-kill-"))
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    rng = random.Random(args.seed)
    script = work / "play.json"
    play_script(script, 20000)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    kills = ended = 0
    problems = []
    lineage = 0
    start = time.monotonic()
    for i in range(args.kills):
        if i % 10 == 0:
            lineage += 1
        data = work / f"data-{lineage}"
        journal = work / f"journal-{lineage}.txt"
        data.mkdir(exist_ok=True)
        run_env = dict(env, HUNCH_PREFS_JOURNAL=str(journal))
        # Mostly early (first boot, boot writes), the rest anywhere in play.
        delay = rng.uniform(0.0, 0.3) if rng.random() < 0.4 else rng.uniform(0.3, args.max_delay)
        game = subprocess.Popen(
            [str(args.hunch), "--headless", "--data-dir", str(data), "--seed", str(rng.randrange(1 << 30)),
             "--now", "2026-12-%02dT09:00:00" % (1 + i % 28), "--script", str(script)],
            env=run_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(delay)
        if game.poll() is None:
            game.send_signal(signal.SIGKILL)
            kills += 1
        else:
            ended += 1
        game.wait()
        found, done = check(args.hunch, data, journal)
        problems += [f"kill {i + 1} ({data.name}, {delay:.2f} s): {p}" for p in found]
    total_done = sum(len(expected_values(work / f"journal-{n}.txt")[0]) for n in range(1, lineage + 1))
    done_lines = sum(sum(1 for record in journal_records((work / f"journal-{n}.txt").read_bytes())
                         if record[0] == "done")
                     for n in range(1, lineage + 1) if (work / f"journal-{n}.txt").exists())
    lost = sum(1 for p in problems if "lost write" in p)
    for p in problems:
        print(p)
    print(f"kill test: {kills} kills ({ended} runs ended before their kill), {done_lines} writes reported "
          f"done over {total_done} keys, {lost} lost writes, {len(problems) - lost} other problems, "
          f"{time.monotonic() - start:.0f} s")
    return 1 if problems or kills == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
