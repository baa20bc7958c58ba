#!/usr/bin/env python3
"""Scripts and recordings from a stranger against the real game: every file they name stays in
the run's own data dir, a replay runs only what a recording holds, and every input is bounded.
Each case is refused with one line on stderr (before the store opens when it can be told from
the file), or runs and writes inside its data dir only.

    hostile_recordings.py HUNCH WORK_DIR
"""
import json
import os
import subprocess
import sys
from pathlib import Path

HUNCH, WORK = Path(sys.argv[1]), Path(sys.argv[2])
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
# Far past what any case needs: a case that runs for ever fails instead of hanging the test.
LIMIT_SECONDS = 60


def run(args, timeout=LIMIT_SECONDS):
    try:
        return subprocess.run([str(HUNCH), *args], env=ENV, capture_output=True, text=True,
                              errors="replace", timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def record_base():
    """A short recorded session to plant steps in."""
    rec = WORK / "recorded"
    rec.mkdir(parents=True)
    script = WORK / "base_script.json"
    script.write_text(json.dumps([{"frames": 3}]))
    out = run(["--headless", "--data-dir", str(rec), "--scene", "CoreTest", "--seed", "3",
               "--now", "2026-12-01T09:00:00", "--record", str(rec / "session.json"),
               "--script", str(script)])
    if out is None or out.returncode != 0:
        sys.exit(f"could not record the base session: {out and out.stderr}")
    return rec, json.loads((rec / "session.json").read_text())


def planted(base, step=None, start=None):
    steps = json.loads(json.dumps(base))
    if start:
        steps[0]["start"].update(start)
    if step is not None:
        steps.insert(1, step)
    return json.dumps(steps)


def too_big(path, size):
    with open(path, "wb") as f:  # sparse: nothing of it is written
        f.truncate(size)


# Each case: name, how it runs, what the file holds (or a maker), expected exit status, what the
# one line on stderr says (None: nothing), a file expected inside the data dir.
#   how: "script" (hunch --headless --script FILE), "replay" (hunch replay-check FILE DIR --out
#   DATA), "remote" (hunch --headless --remote FILE with a harmless script).
def cases(base):
    big_answer = {"remote": {"answer": " " * 300000}}
    many_prefs = {"prefs": {f"key{i}": i for i in range(1001)}}
    return [
        ("dump up and out", "script", [{"dump": "../outside/planted.json"}], 2,
         "dump: '../outside/planted.json' goes up out of the data dir", None),
        ("screenshot at an absolute path", "script", [{"screenshot": "{outside}/shot.png"}], 2,
         "screenshot: '{outside}/shot.png' is not in the data dir (names are relative)", None),
        ("dump through a link out of the data dir", "script", [{"dump": "away/planted.json"}], 1,
         "step 1 (dump): 'away/planted.json' passes through a link, which may lead out of the "
         "data dir", None),
        ("dump in a nested folder", "script", [{"dump": "shots/level 1/state.json"}], 0, None,
         "shots/level 1/state.json"),
        ("report up and out", "script", [{"report": "../outside"}], 2,
         "report: '../outside' is not a folder name", None),
        ("wait of 1e9 s", "script", [{"wait": 1e9}], 2,
         "wait takes at most 3600 seconds, not 1000000000.0", None),
        ("until with a timeout of 1e9 s", "script",
         [{"until": {"scene": "Nowhere"}, "timeout": 1e9}], 2,
         "timeout takes at most 3600 seconds, not 1000000000.0", None),
        ("a trillion frames", "script", [{"frames": 10 ** 12}], 2,
         "frames takes at most 180000, not 1000000000000", None),
        ("a 33 MB script", "script", lambda p: too_big(p, 33 * 1024 * 1024), 2,
         "is larger than 33554432 bytes", None),
        ("a pipe as the script", "script", lambda p: os.mkfifo(p), 2,
         "is not a regular file", None),
        ("recording with a dump up and out", "replay",
         planted(base, {"dump": "../outside/planted.json"}), 2,
         "dump: '../outside/planted.json' goes up out of the data dir", None),
        ("recording with a screenshot", "replay", planted(base, {"screenshot": "x.png"}), 2,
         "step 2 (screenshot) is not a step a recording holds", None),
        ("recording with a wait", "replay", planted(base, {"wait": 1}), 2,
         "step 2 (wait) is not a step a recording holds", None),
        ("recording with a report up and out", "replay",
         planted(base, {"report": "../../outside"}), 2,
         "report: '../../outside' is not a folder name", None),
        ("recording opening a scene up and out", "replay",
         planted(base, start={"scene": "../../outside/x"}), 2,
         'step 1 (start): scene must be the name of a scene under content/scenes, not '
         '"../../outside/x"', None),
        ("recording served a 300 KB answer", "replay", planted(base, start=big_answer), 2,
         "step 1 (start): remote: the answer is 300000 bytes, more than 262144", None),
        ("recording with 1001 stored keys", "replay", planted(base, start=many_prefs), 2,
         "step 1 (start): prefs: 1001 keys, more than 1000", None),
        ("a 33 MB recording", "replay", lambda p: too_big(p, 33 * 1024 * 1024), 2,
         "is larger than 33554432 bytes", None),
        ("remote from /dev/zero", "remote", "/dev/zero", 2,
         "--remote: file '/dev/zero' is not a regular file", None),
        ("remote from a pipe", "remote", lambda p: os.mkfifo(p), 2, "is not a regular file", None),
        ("remote file of 300 KB", "remote", lambda p: p.write_text("{" + " " * 300000 + "}"), 2,
         "is larger than 262144 bytes", None),
    ]


def main():
    if WORK.exists():
        subprocess.run(["rm", "-rf", str(WORK)], check=True)
    rec, base = record_base()
    failures = []
    for n, (name, how, content, status, message, inside) in enumerate(cases(base)):
        case = WORK / f"case{n}"
        data, outside = case / "data", case / "outside"
        data.mkdir(parents=True)
        outside.mkdir()
        (data / "away").symlink_to("../outside")
        if isinstance(content, str) and content.startswith("/"):
            given = Path(content)
        else:
            given = case / "input.json"
            if callable(content):
                content(given)
            else:
                text = content if isinstance(content, str) else json.dumps(content)
                given.write_text(text.replace("{outside}", str(outside)))
        if how == "script":
            out = run(["--headless", "--data-dir", str(data), "--scene", "CoreTest", "--script",
                       str(given)])
        elif how == "replay":
            (data / "away").unlink()  # an --out folder must be empty
            out = run(["replay-check", str(given), str(rec), "--out", str(data)])
        else:
            harmless = case / "frames.json"
            harmless.write_text(json.dumps([{"frames": 2}]))
            out = run(["--headless", "--data-dir", str(data), "--scene", "CoreTest", "--script",
                       str(harmless), "--remote", str(given)])
        problems = []
        if out is None:
            problems.append(f"still running after {LIMIT_SECONDS} s")
        else:
            lines = [l for l in out.stderr.splitlines() if l.strip()]
            if out.returncode != status:
                problems.append(f"exit {out.returncode}, expected {status}")
            if message is None and lines:
                problems.append(f"stderr says {lines!r}")
            if message is not None:
                expected = message.replace("{outside}", str(outside))
                if len(lines) != 1 or expected not in lines[0]:
                    problems.append(f"stderr {lines!r} is not one line saying {expected!r}")
            if status == 2 and (data / "prefs.sqlite3").exists():
                problems.append("the store was opened")
        if any(outside.iterdir()):
            problems.append(f"wrote outside its data dir: {sorted(p.name for p in outside.iterdir())}")
        if inside and not (data / inside).is_file():
            problems.append(f"no {inside} in the data dir")
        seen = lines[0] if out is not None and lines else "(nothing)"
        print(f"{'FAIL' if problems else 'ok  '} {name}: exit {out and out.returncode}, {seen}")
        failures += [f"{name}: {p}" for p in problems]
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
