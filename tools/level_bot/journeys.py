#!/usr/bin/env python3
"""Plays the game's two long journeys end to end, headless, as one player would.

  main      the whole main sequence from a fresh install: the first-time tutorials as a new
            player meets them, every level through the next button, the stored progress after
            each win, the rating popup where it belongs (answered "later") and nowhere else,
            the once-only level-90 report, "coming soon" only after the last level;
  chapters  every chapter from the menu: unlocked with a rewarded video, every level through
            the next button, the chapter's progress after each win, the chapter-complete popup
            at its end and back to the main sequence.

How long each sequence is comes from the content (the game manager's `maxLevel` and chapter
table in scenes/Boot.json), so the journeys grow with it. How to win each level comes from the
level bot: one probe run per level dumps what a player sees, and the bot's first winning answer
is played. Each journey is then one long script on a fresh data dir; a failed step is reported
with the level and the key, event or popup that was wrong. See README.md.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import dataclasses
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import level_bot  # noqa: E402
from level_bot import REPO, BotError, Level, Runner  # noqa: E402

SEED = "7"
NOW = "2026-12-01T09:00:00"

# The first-time tutorials of the main sequence: the level, the overlay it shows and the key
# that remembers it was shown.
TUTORIALS = {1: ("tutorial_lv1", "FirstTutLv1"), 2: ("tutorial_lv2", "FirstTutLv2"),
             3: ("tutorial_lv3", "FirstTutLv3"), 6: ("tutorial_lv7", "FirstTutLv7")}
# Levels whose tutorial gives the hint by itself (the win then counts as helped).
AUTO_HINT_LEVELS = {1, 6}
# Level 2 teaches the hint button: drawing waits until the bulb is pressed, and that hint is free.
HINT_BUTTON_LEVEL = 2
# "Later" on the rating popup: its close cross, where a player taps it.
RATING_LATER = "GamePlay/Canvas/PopupRate/Content/Close"
MILESTONE_LEVEL = 90
MILESTONE_KEY = "FB_Event_Completed_Level_90"
MILESTONE_EVENT = "FB_Event_Completed_Level_90_Day"
# The chapter journey's player: on main level 4, has met the first tutorials of levels 1 to 6
# but not yet a Drag level, and has never opened the menu.
CHAPTER_PLAYER = ["CurrentLevel=4", "MaxLevel=4", "FirstTutLv1=1", "FirstTutLv2=0", "FirstTutLv3=1",
                  "FirstTutLv7=1"]

# Selector names in words, for the failure messages.
WORDS = {
    "@GamePlayManager.popupRate.active": "the rating popup",
    "@GamePlayManager.commingSoon.active": "the coming-soon notice",
    "@GamePlayManager.popupCompleteChapter.active": "the chapter-complete popup",
    "@GamePlayManager.btnNext.active": "the next button",
    "@GamePlayManager.btnHint.active": "the hint button",
    "@MenuManager.popupUnlock.active": "the chapter-unlock popup",
    "text:@GamePlayManager.textChapter": "the chapter-complete popup's chapter name",
    "GamePlayManager.gameState": "the level's state",
    "GamePlayManager.currentLevel": "the level on screen",
    "GamePlayManager.useHint": "the level's hint-used flag",
    "GameManager.currentChapter": "the sequence played",
    "@GamePlayManager.tutorial_lv1.active": "level 1's Draw tutorial",
    "@GamePlayManager.tutorial_lv2.active": "level 2's hint-button tutorial",
    "@GamePlayManager.tutorial_lv3.active": "level 3's Delete tutorial",
    "@GamePlayManager.tutorial_lv7.active": "level 6's Search tutorial",
}


def rating_level(n: int) -> bool:
    """Where a win asks for a rating (the same numbers in a chapter)."""
    return n == 15 or n % 50 == 0


@dataclasses.dataclass
class Sequence:
    name: str  # "main" or the chapter's name
    folder: str
    last: int
    chapter_index: int | None = None

    @property
    def key_current(self) -> str:
        return "CurrentLevel" if self.chapter_index is None else f"CurrentLevel_Chapter_{self.name}"

    @property
    def key_max(self) -> str:
        return "MaxLevel" if self.chapter_index is None else f"MaxLevel_Chapter_{self.name}"


def read_sequences(content: Path) -> tuple[Sequence, list[Sequence]]:
    """The main sequence and the chapters, as long as the game manager says they are."""
    boot = content / "scenes" / "Boot.json"
    try:
        scene = json.loads(boot.read_text())
    except (OSError, json.JSONDecodeError) as e:
        raise BotError(f"cannot read {boot}: {e}") from e

    def find(o: dict) -> dict | None:
        for c in o.get("components", []):
            if c.get("type") == "GameManager":
                return c
        for ch in o.get("children", []):
            found = find(ch)
            if found:
                return found
        return None

    gm = find(scene)
    if gm is None or not isinstance(gm.get("maxLevel"), int) or not isinstance(gm.get("listChapter"), list):
        raise BotError(f"{boot} holds no GameManager with maxLevel and listChapter")
    main = Sequence("main", "Levels", gm["maxLevel"])
    chapters = []
    for i, row in enumerate(gm["listChapter"]):
        name = row.get("chapter_Name")
        if name not in level_bot.CHAPTERS or level_bot.CHAPTERS.index(name) != i:
            raise BotError(f"{boot}: chapter row {i} is {name!r}, not {level_bot.CHAPTERS[i]}")
        chapters.append(Sequence(name, f"LevelsChapter{name}", int(row["maxLevel"]), i))
    return main, chapters


def levels_of(seq: Sequence, known: dict[str, Level]) -> list[Level]:
    missing = [f"{seq.folder}/Level{n}" for n in range(1, seq.last + 1) if f"{seq.folder}/Level{n}" not in known]
    if missing:
        raise BotError(f"the {seq.name} sequence has {seq.last} levels but there is no {', '.join(missing)}")
    return [known[f"{seq.folder}/Level{n}"] for n in range(1, seq.last + 1)]


# ----------------------------------------------------------------------------- the script


class Script:
    """The journey's steps, each with what it checks in words, so that the game's
    "step N (kind): ..." can be told back as the level and the thing that was wrong."""

    def __init__(self, shots: bool = False) -> None:
        self.steps: list[dict] = []
        self.said: list[str] = []
        self.shots = shots

    def shot(self, name: str) -> None:
        """A screenshot for a look at the journey, when asked for (shots/NAME.png)."""
        if self.shots:
            self.add(f"screenshot {name}", {"screenshot": f"shots/{name}.png"})

    def add(self, what: str, *steps: dict) -> None:
        for s in steps:
            self.steps.append(s)
            self.said.append(what)

    def explain(self, err: str) -> str:
        m = re.search(r"^step (\d+) \((\w+)\): (.*)$", err, re.M)
        if not m:
            return level_bot.first_line(err)
        index, detail = int(m.group(1)) - 1, m.group(3)
        what = self.said[index] if 0 <= index < len(self.said) else "?"
        for selector, words in WORDS.items():
            detail = detail.replace(selector + ":", f"{words} ({selector}):")
        detail = re.sub(r"\bpref:(\w+):", r"the stored key \1:", detail)
        return f"{what}: {detail}"


def tutorial_expectations(n: int, seq: Sequence) -> dict:
    """Which first-time overlays show as the level opens: only its own, only the first time."""
    want = {}
    for level, (overlay, _) in TUTORIALS.items():
        want[f"@GamePlayManager.{overlay}.active"] = seq.chapter_index is None and n == level
    return want


def play_level(script: Script, seq: Sequence, level: Level, solve: list[dict], first_drag: bool) -> None:
    n = level.number
    here = f"{level.name} (level {n} of {seq.last})"
    script.add(f"{here}: reached through the next button", {"log": f"journey: {here}"},
               {"until": {"GamePlayManager.currentLevel": n, "GamePlayManager.gameState": "Playing",
                          "@GamePlayManager.transitionNext.active": False}, "timeout": 10})
    script.add(f"{here}: as it opens", {"expect": {"GamePlayManager.gameMode": level.mode}})
    script.add(f"{here}: the first-time tutorials as it opens", {"expect": tutorial_expectations(n, seq)})
    if seq.chapter_index is None and n in TUTORIALS:
        script.add(f"{here}: its tutorial is remembered", {"expect": {f"pref:{TUTORIALS[n][1]}": 1 if n != 2 else 0}})
    if first_drag:
        script.add(f"{here}: the first Drag level gives its hint by itself",
                   {"wait": 0.2}, {"expect": {"pref:FIRSTTUT_Drag": 1, "GamePlayManager.useHint": True}})
    elif level.mode == "Drag":
        script.add(f"{here}: only the first Drag level gives its hint by itself",
                   {"expect": {"GamePlayManager.useHint": False}})
    script.add(f"{here}: settling", {"wait": 0.5})
    script.shot(f"{level.folder}_Level{n}_start")
    if seq.chapter_index is None and n == HINT_BUTTON_LEVEL:
        script.add(f"{here}: the tutorial's bulb, the free hint", {"click": "@GamePlayManager.btnHint"}, {"frames": 2},
                   {"expect": {"@GamePlayManager.tutorial_lv2.active": False, "GamePlayManager.useHint": False}})
    script.add(f"{here}: the bot's winning answer", *solve)
    script.add(f"{here}: the win", {"until": {"GamePlayManager.gameState": "Win"}, "timeout": level_bot.WIN_TIMEOUT})
    after = {f"pref:{seq.key_current}": min(n + 1, seq.last), f"pref:{seq.key_max}": n + 1,
             "pref:KeyStar": None, "@GamePlayManager.popupRate.active": rating_level(n),
             "@GamePlayManager.btnHint.active": False}
    # No first-time overlay may stay over the win.
    after.update({f"@GamePlayManager.{overlay}.active": False for overlay, _ in TUTORIALS.values()})
    if seq.chapter_index is None:
        after[f"pref:{MILESTONE_KEY}"] = 1 if n >= MILESTONE_LEVEL else None
    script.add(f"{here}: after its win", {"expect": after})
    if rating_level(n):
        script.add(f"{here}: the rating popup opening", {"wait": 0.4})
        script.shot(f"{level.folder}_Level{n}_rating")
        script.add(f"{here}: the rating popup answered \"later\"",
                   {"click": RATING_LATER},
                   {"until": {"@GamePlayManager.popupRate.active": False}, "timeout": 2})
    script.add(f"{here}: the next button after its win",
               {"until": {"@GamePlayManager.btnNext.active": True}, "timeout": 4})
    script.shot(f"{level.folder}_Level{n}_win")
    script.add(f"{here}: before the next button is pressed",
               {"expect": {"@GamePlayManager.popupRate.active": False, "@GamePlayManager.commingSoon.active": False,
                           "@GamePlayManager.popupCompleteChapter.active": False, "pref:KeyStar": None}})
    script.add(f"{here}: the next button", {"click": "@GamePlayManager.btnNext"})
    if n < seq.last:
        script.add(f"{here}: the next button leads on",
                   {"expect": {"GamePlayManager.currentLevel": n + 1, "@GamePlayManager.commingSoon.active": False,
                               "@GamePlayManager.popupCompleteChapter.active": False}})


def main_script(seq: Sequence, levels: list[Level], solves: dict[str, list[dict]], shots: bool) -> Script:
    script = Script(shots)
    script.add("the boot screen: a fresh install opens on level 1",
               {"until": {"scene": "GamePlay", "GamePlayManager.currentLevel": 1}, "timeout": 20},
               {"expect": {"GameManager.currentChapter": "Max", "pref:CurrentLevel": None, "pref:MaxLevel": None,
                           "pref:FIRSTTUT_Drag": None, "pref:FirstTutLv2": None, "pref:FirstTutLv3": None,
                           "pref:FirstTutLv7": None}})
    drag_seen = False
    for level in levels:
        first_drag = level.mode == "Drag" and not drag_seen
        drag_seen = drag_seen or level.mode == "Drag"
        play_level(script, seq, level, solves[level.name], first_drag)
    last = f"{levels[-1].name} (the last level)"
    script.add(f"{last}: the next button shows \"coming soon\" and stays",
               {"frames": 1},
               {"expect": {"@GamePlayManager.commingSoon.active": True, "GamePlayManager.currentLevel": seq.last,
                           "pref:CurrentLevel": seq.last, "pref:MaxLevel": seq.last + 1}})
    script.shot("coming_soon")
    script.add(f"{last}: \"coming soon\" goes after 3 s, the level stays",
               {"wait": 3.2},
               {"expect": {"@GamePlayManager.commingSoon.active": False, "GamePlayManager.currentLevel": seq.last}})
    return script


def chapters_script(chapters: list[Sequence], levels: dict[str, list[Level]], solves: dict[str, list[dict]],
                    shots: bool) -> Script:
    script = Script(shots)
    script.add("the boot screen: a player on main level 4",
               {"until": {"scene": "GamePlay", "GamePlayManager.currentLevel": 4}, "timeout": 20})
    drag_seen = False
    for seq in chapters:
        i = seq.chapter_index
        here = f"chapter {seq.name}"
        script.add(f"{here}: the menu", {"log": f"journey: {here}"}, {"click": "#GamePlayManager.ClickButtonMenu"},
                   {"until": {"scene": "Menu1"}, "timeout": 5}, {"frames": 2})
        script.add(f"{here}: locked in the menu", {"expect": {f"pref:Unlock_Chapter_{seq.name}": None}},
                   {"click": f"#MenuManager.ClickButtonSelectChapter({i})"}, {"wait": 0.4},
                   {"expect": {"@MenuManager.popupUnlock.active": True, "scene": "Menu1"}})
        script.shot(f"{seq.folder}_unlock")
        script.add(f"{here}: unlocked by a watched video", {"click": "#MenuManager.WatchAdsUnlockChapter"},
                   {"until": {"scene": "GamePlay"}, "timeout": 8}, {"frames": 2},
                   {"expect": {f"pref:Unlock_Chapter_{seq.name}": 1, "GameManager.currentChapter": seq.name,
                               "GamePlayManager.currentLevel": 1}})
        for level in levels[seq.name]:
            first_drag = level.mode == "Drag" and not drag_seen
            drag_seen = drag_seen or level.mode == "Drag"
            play_level(script, seq, level, solves[level.name], first_drag)
        script.add(f"{here}: the next button after its last level opens the chapter-complete popup",
                   {"wait": 0.4},
                   {"expect": {"@GamePlayManager.popupCompleteChapter.active": True,
                               "text:@GamePlayManager.textChapter": seq.name.upper(),
                               "GameManager.currentChapter": seq.name, "GamePlayManager.currentLevel": seq.last,
                               f"pref:{seq.key_current}": seq.last, f"pref:{seq.key_max}": seq.last + 1}})
        script.shot(f"{seq.folder}_complete")
        script.add(f"{here}: the chapter-complete popup leads back to the main sequence",
                   {"click": "#GamePlayManager.ClickButtonCompleteChapter"},
                   {"until": {"scene": "GamePlay", "GameManager.currentChapter": "Max",
                              "GamePlayManager.currentLevel": 4}, "timeout": 5},
                   {"expect": {"pref:CurrentLevel": 4, "pref:MaxLevel": 4}})
    script.add("the menu after every chapter: each shows its badge", {"click": "#GamePlayManager.ClickButtonMenu"},
               {"until": {"scene": "Menu1"}, "timeout": 5}, {"frames": 2},
               {"expect": {f"Canvas/Grid/Chapter{c.name}/Complete.active": True for c in chapters}})
    return script


# ----------------------------------------------------------------------------- the journals


def read_journal(data: Path, name: str) -> list[dict]:
    path = data / name
    if not path.exists():
        return []
    return [json.loads(line) for line in path.read_text().splitlines() if line.strip()]


def main_journal_faults(data: Path, seq: Sequence, levels: list[Level]) -> list[str]:
    """What the analytics and social journals must say after the whole main sequence."""
    faults = []
    events = [e for e in read_journal(data, "analytics.jsonl") if e.get("type") == "event"]
    first_drag = next((lv.number for lv in levels if lv.mode == "Drag"), None)
    helped = AUTO_HINT_LEVELS | ({first_drag} if first_drag else set())
    finishes = [e for e in events if e.get("name") == "level_status" and e["params"][0] == ["action_name", "_finish"]]
    got = [(dict(e["params"]).get("level"), dict(e["params"]).get("use_help")) for e in finishes]
    want = [(str(n), "_yes" if n in helped else "_no") for n in range(1, seq.last + 1)]
    if got != want:
        for i, (g, w) in enumerate(zip(got + [None] * len(want), want)):
            if g != w:
                faults.append(f"Levels/Level{w[0]}: its level_status _finish report is {g}, wanted {w} "
                              f"(level, use_help), as the first-time hints of levels {sorted(helped)} are the only help")
                break
        if len(got) > len(want):
            faults.append(f"{len(got)} level_status _finish reports for {len(want)} levels")
    unlocks = [e["value"] for e in read_journal(data, "analytics.jsonl")
               if e.get("type") == "user_property" and e.get("name") == "unlock_level"]
    if unlocks != [str(n) for n in range(1, seq.last + 2)]:
        faults.append(f"the unlock_level properties were {unlocks}, wanted 1 to {seq.last + 1} in order")
    # The once-only milestone: sent once, right after level 90's win, on both channels.
    for journal, kept in (("analytics.jsonl", events),
                          ("social.jsonl", [e for e in read_journal(data, "social.jsonl") if e.get("type") == "event"])):
        sent = [i for i, e in enumerate(kept) if str(e.get("name", "")).startswith(MILESTONE_EVENT)]
        want_count = 1 if seq.last >= MILESTONE_LEVEL else 0
        if len(sent) != want_count:
            faults.append(f"Levels/Level{MILESTONE_LEVEL}: {journal} holds {len(sent)} {MILESTONE_EVENT}* events, "
                          f"wanted {want_count} (the sequence has {seq.last} levels)")
        elif sent and journal == "analytics.jsonl":
            before = [e for e in kept[:sent[0]] if e.get("name") == "level_status"]
            start = dict(before[-1]["params"]) if before else {}
            if start.get("level") != str(MILESTONE_LEVEL) or start.get("action_name") != "_start":
                faults.append(f"Levels/Level{MILESTONE_LEVEL}: {MILESTONE_EVENT} came after level_status {start}, "
                              f"not during level {MILESTONE_LEVEL}")
    return faults


def chapter_journal_faults(data: Path, chapters: list[Sequence]) -> list[str]:
    faults = []
    events = [e for e in read_journal(data, "analytics.jsonl") if e.get("type") == "event"]
    names = [e["name"] for e in events]
    unlocks = [n for n in names if n.startswith("WatchAds_UnlockChapter_")]
    want = [f"WatchAds_UnlockChapter_{c.chapter_index}" for c in chapters]
    if unlocks != want:
        faults.append(f"the chapter unlocks were reported as {unlocks}, wanted {want}")
    finishes = [e for e in events if e.get("name") == "level_status" and e["params"][0] == ["action_name", "_finish"]]
    if finishes:
        faults.append(f"chapter levels sent {len(finishes)} level_status _finish reports; chapters send none")
    return faults


# ----------------------------------------------------------------------------- running


def solve_all(runner: Runner, levels: list[Level], jobs: int) -> dict[str, list[dict]]:
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        found = list(pool.map(lambda lv: level_bot.solve_steps(runner, lv), levels))
    return {lv.name: steps for lv, steps in zip(levels, found)}


def run_journey(runner: Runner, name: str, script: Script, prefs: list[str], data: Path) -> tuple[str | None, Path]:
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    if prefs:
        seeded = subprocess.run([str(runner.hunch), "--data-dir", str(data), "prefs", "set", *prefs],
                                capture_output=True, text=True, env=runner.env(), timeout=60)
        if seeded.returncode != 0:
            return f"could not store the player's keys: {seeded.stderr.strip()}", data
    path = data.parent / f"{name}.script.json"
    path.write_text("[\n" + ",\n".join(json.dumps(s) for s in script.steps) + "\n]\n")
    cmd = [str(runner.hunch), "--headless", "--data-dir", str(data), "--seed", SEED, "--now", NOW,
           "--script", str(path)] + (["--screen", runner.screen] if runner.screen else [])
    env = dict(runner.env(), LC_ALL="", LC_MESSAGES="", LANG="C.UTF-8")
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=1200)
    except subprocess.TimeoutExpired:
        return "the game did not finish within 1200 s", data
    if done.returncode != 0:
        return f"{script.explain(done.stderr)}{level_bot.log_tail(data)} [script {path}]", data
    return None, data


JOURNALS = ["analytics.jsonl", "social.jsonl", "ads.jsonl", "device.jsonl", "log.txt"]


def prefs_dump(runner: Runner, data: Path) -> str:
    done = subprocess.run([str(runner.hunch), "--data-dir", str(data), "prefs", "dump"], capture_output=True,
                          text=True, env=runner.env(), timeout=60)
    return done.stdout if done.returncode == 0 else f"(prefs dump failed: {done.stderr.strip()})"


def differences(runner: Runner, first: Path, again: Path) -> list[str]:
    """Where a second run of the same script went another way: the journals line by line, then
    the stored keys."""
    out = []
    for name in JOURNALS:
        a, b = (first / name), (again / name)
        la = a.read_text().splitlines() if a.exists() else []
        lb = b.read_text().splitlines() if b.exists() else []
        if la != lb:
            at = next((i for i, (x, y) in enumerate(zip(la, lb)) if x != y), min(len(la), len(lb)))
            x = la[at] if at < len(la) else "(end)"
            y = lb[at] if at < len(lb) else "(end)"
            out.append(f"the same script twice: {name} line {at + 1}: first {x}, again {y}")
    if not out and prefs_dump(runner, first) != prefs_dump(runner, again):
        out.append("the same script twice: the stored keys differ")
    return out


def main(argv: list[str]) -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("journeys", nargs="*", help="which journeys to play: main, chapters (default both)")
    ap.add_argument("--hunch", type=Path, default=REPO / "build" / "bin" / "hunch", help="the game's executable")
    ap.add_argument("--content", type=Path, default=REPO / "content", help="the content folder to read and play")
    ap.add_argument("--work", type=Path, default=Path(os.environ.get("TMPDIR", "/tmp")) / "hunch-journeys",
                    help="where the probes, the scripts and the journeys' data dirs go")
    ap.add_argument("--jobs", type=int, default=2, help="probe runs at once (default 2)")
    ap.add_argument("--shots", type=Path, help="also write screenshots of every level's start and win, the popups "
                                               "and the notices into this folder")
    ap.add_argument("--twice", action="store_true",
                    help="play each journey a second time and require the same journals and stored keys")
    args = ap.parse_args(argv)
    journeys = args.journeys or ["main", "chapters"]
    unknown = [j for j in journeys if j not in ("main", "chapters")]
    if unknown:
        print(f"journeys: no journey {', '.join(unknown)} (there are main and chapters)", file=sys.stderr)
        return 2

    content = args.content.resolve()
    if not args.hunch.exists():
        print(f"journeys: no game executable at {args.hunch} (build it, or pass --hunch)", file=sys.stderr)
        return 2
    work = args.work.resolve()
    runner = Runner(args.hunch.resolve(), work / "probes", None, content)
    try:
        main_seq, chapters = read_sequences(content)
        known = {lv.name: lv for lv in level_bot.discover(content)}
        plan = {"main": levels_of(main_seq, known)}
        chapter_levels = {c.name: levels_of(c, known) for c in chapters}
        plan["chapters"] = [lv for c in chapters for lv in chapter_levels[c.name]]
        solves = solve_all(runner, [lv for j in journeys for lv in plan[j]], args.jobs)
    except BotError as e:
        print(f"journeys: FAIL setup: {e} [content {content}]")
        return 1

    failed = 0
    for name in journeys:
        if name == "main":
            script, prefs = main_script(main_seq, plan["main"], solves, bool(args.shots)), []
            length = f"{main_seq.last} levels"
        else:
            script, prefs = chapters_script(chapters, chapter_levels, solves, bool(args.shots)), CHAPTER_PLAYER
            length = " + ".join(f"{c.name} {c.last}" for c in chapters) + " levels"
        error, data = run_journey(runner, name, script, prefs, work / name)
        if error:
            faults = [error]
        elif name == "main":
            faults = main_journal_faults(data, main_seq, plan["main"])
        else:
            faults = chapter_journal_faults(data, chapters)
        if args.shots and (data / "shots").is_dir():
            shutil.copytree(data / "shots", args.shots, dirs_exist_ok=True)
        if not faults and args.twice:
            error, again = run_journey(runner, name + "-again", script, prefs, work / (name + "-again"))
            faults = [f"the second run: {error}"] if error else differences(runner, data, again)
        for f in faults:
            print(f"FAIL journey {name}: {f} [content {content}]")
        print(f"{'ok  ' if not faults else 'fail'} journey {name} ({length}, {len(script.steps)} steps); "
              f"data dir {data}", flush=True)
        failed += bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
