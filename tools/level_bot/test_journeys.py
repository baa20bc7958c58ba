#!/usr/bin/env python3
"""The journeys must name what is wrong: the once-only level-90 report judged on journals made
up for sequences shorter and longer than 90 levels, and the main journey against content spoilt
on purpose (a sequence longer than its level files, a rating popup that cannot be closed)."""

from __future__ import annotations

import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path.insert(0, str(HERE))
import journeys  # noqa: E402
from level_bot import Level  # noqa: E402


def level(n: int, mode: str = "Draw") -> Level:
    return Level("Levels", n, {"components": [{"type": "LevelManager", "mode": mode}]}, None, REPO / "content")


def write_journals(data: Path, last: int, milestone_during: int | None, social: bool = True) -> None:
    """The reports of a whole main sequence, first-time hints on levels 1, 6 and 11 (the first
    Drag level), and the level-90 event sent while the level milestone_during was played."""
    lines, social_lines = [{"type": "user_property", "name": "unlock_level", "value": "1"}], []
    for n in range(1, last + 1):
        lines.append({"type": "event", "name": "level_status", "params": [["action_name", "_start"], ["level", str(n)]]})
        if n == milestone_during:
            lines.append({"type": "event", "name": "FB_Event_Completed_Level_90_Day1"})
            if social:
                social_lines.append({"type": "event", "name": "FB_Event_Completed_Level_90_Day1"})
        lines.append({"type": "user_property", "name": "unlock_level", "value": str(n + 1)})
        helped = "_yes" if n in (1, 6, 11) else "_no"
        lines.append({"type": "event", "name": "level_status",
                      "params": [["action_name", "_finish"], ["use_help", helped], ["level", str(n)]]})
    data.mkdir(parents=True, exist_ok=True)
    (data / "analytics.jsonl").write_text("".join(json.dumps(x) + "\n" for x in lines))
    (data / "social.jsonl").write_text("".join(json.dumps(x) + "\n" for x in social_lines))


# (levels in the sequence, level during which the event was sent, sent to social too,
#  what a fault must say, or None for a clean journal)
MILESTONE_CASES = [
    (26, None, True, None),
    (26, 20, True, "holds 1 FB_Event_Completed_Level_90_Day* events, wanted 0"),
    (100, 90, True, None),
    (100, None, True, "analytics.jsonl holds 0 FB_Event_Completed_Level_90_Day* events, wanted 1"),
    (100, 89, True, "not during level 90"),
    (100, 90, False, "social.jsonl holds 0"),
]


def check_milestone(tmp: Path) -> list[str]:
    problems = []
    for i, (last, during, social, wanted) in enumerate(MILESTONE_CASES):
        data = tmp / f"milestone{i}"
        write_journals(data, last, during, social)
        levels = [level(n, "Drag" if n == 11 else "Draw") for n in range(1, last + 1)]
        faults = journeys.main_journal_faults(data, journeys.Sequence("main", "Levels", last), levels)
        if wanted is None and faults:
            problems.append(f"{last} levels, event during {during}: a sound journal was faulted: {faults}")
        if wanted is not None and not any(wanted in f for f in faults):
            problems.append(f"{last} levels, event during {during}, social {social}: wanted a fault saying "
                            f"{wanted!r}, got {faults}")
    return problems


def spoil_rating_close(content: Path) -> None:
    """The rating popup's close button does nothing."""
    path = content / "scenes" / "GamePlay.json"
    text = path.read_text()
    bound = '"operation": "ClosePopRate"'
    assert text.count(bound) == 1, "the game scene no longer binds one ClosePopRate"
    path.write_text(text.replace(bound, '"operation": "ClosePopupQuit"'))


def spoil_length(content: Path) -> None:
    """The game manager counts one level more than there are files."""
    path = content / "scenes" / "Boot.json"
    boot = json.loads(path.read_text())
    manager = next(c for c in boot["children"][0]["components"] if c["type"] == "GameManager")
    manager["maxLevel"] += 1
    path.write_text(json.dumps(boot, indent=2))


# (spoil, what the journey's output must name)
SPOILS = [
    (spoil_length, "there is no Levels/Level{last_plus_one}"),
    (spoil_rating_close, "Levels/Level15 (level 15 of {last}): the rating popup answered \"later\": "
                         "the rating popup (@GamePlayManager.popupRate.active): expected false, found true"),
]


def check_spoils(tmp: Path, hunch: str) -> list[str]:
    problems = []
    main, _ = journeys.read_sequences(REPO / "content")
    for spoil, wanted in SPOILS:
        content = tmp / spoil.__name__ / "content"
        shutil.copytree(REPO / "content", content)
        spoil(content)
        done = subprocess.run([sys.executable, str(HERE / "journeys.py"), "--hunch", hunch, "--content", str(content),
                               "--work", str(tmp / spoil.__name__ / "work"), "main"],
                              capture_output=True, text=True, timeout=280)
        wanted = wanted.format(last=main.last, last_plus_one=main.last + 1)
        if done.returncode != 1 or wanted not in done.stdout:
            problems.append(f"{spoil.__name__}: wanted exit 1 and {wanted!r}; got exit {done.returncode}:\n"
                            f"{done.stdout}{done.stderr}")
    return problems


def main() -> int:
    hunch = os.environ.get("HUNCH", str(REPO / "build" / "bin" / "hunch"))
    with tempfile.TemporaryDirectory(prefix="hunch-journeys-test-") as t:
        tmp = Path(t)
        problems = check_milestone(tmp) + check_spoils(tmp, hunch)
    for p in problems:
        print(f"FAIL {p}")
    print(f"test_journeys: {len(MILESTONE_CASES)} journals, {len(SPOILS)} spoilt contents, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
