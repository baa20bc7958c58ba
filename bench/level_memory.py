#!/usr/bin/env python3
"""Memory over the whole main sequence, in one run of the game.

Plays every shipped main level in order, as one returning player would, in a single headless
run: the level bot's own answer for each level (tools/level_bot), then the Next button. The
game writes its memory figures (`--memory-log`) each time a level opens and at the end; this
prints them and, with --check, fails when memory grows with the number of levels played (the
pictures the game holds, and its resident memory): see check_growth.

  bench/level_memory.py --hunch build/bin/hunch            # the figures
  bench/level_memory.py --hunch build/bin/hunch --check    # and the growth limit (make test)
  bench/level_memory.py --journey                          # boot, 5 levels, the menu, a chapter level
  bench/level_memory.py --full                             # every level, the menu, every chapter
  bench/level_memory.py --window                           # the same in a window under Xvfb
  bench/level_memory.py --paced                            # level loads as a player meets them
  bench/level_memory.py --full --paced --in-frames         # the browser's way of decoding ahead

The menu's opening (the frame that loads it and the two after it, the first of them drawn in a
window) is timed too, each time it opens.

Each level's line also says how long it took to open (the work of the frame that builds it and
of its first frame). Headless, frames run faster than the clock, so the win screen is over in
a few milliseconds and the next level's art may still be decoding: the worst case, Next tapped
at once. With --paced the screens before a level (the boot screen, the win screen until its
Next button can show, the menu) last their real seconds, as for a player who taps on as soon as
they can; the journals are the same either way.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tools" / "level_bot"))
import level_bot as bot  # noqa: E402

MB = 1024 * 1024
# After the last win: enough frames for the game to let go of pictures nothing holds.
SETTLE_SECONDS = 5.0
WIN_SCREEN_SECONDS = 3.5
# Paced: the least wall time a player gives each screen before a level. The next button shows 1
# or 2 s after the win; the boot screen lasts 2 s.
PACED_WIN_SECONDS = 1.0
PACED_BOOT_SECONDS = 1.5
PACED_MENU_SECONDS = 1.0


def screen_wait(seconds: float, paced_seconds: float, paced: bool) -> list[dict]:
    """Frames for `seconds`, the first `paced_seconds` of them in wall time when paced."""
    if not paced:
        return [{"wait": seconds}]
    return [{"wait": paced_seconds, "paced": True}, {"wait": max(0.0, seconds - paced_seconds)}]


def sequence_script(levels: list[bot.Level], answers: list[list[dict]], paced: bool = False) -> list[dict]:
    steps: list[dict] = [{"wait": PACED_BOOT_SECONDS, "paced": True}] if paced else []
    for i, (level, answer) in enumerate(zip(levels, answers)):
        steps += [{"until": {"scene": "GamePlay", "GamePlayManager.currentLevel": level.number,
                             "GamePlayManager.gameState": "Playing"}, "timeout": 30},
                  {"wait": 0.5}]
        steps += answer
        # The game notes memory once a level has been open for 3 s; the win screen stays that long.
        steps += [{"until": {"GamePlayManager.gameState": "Win"}, "timeout": bot.WIN_TIMEOUT},
                  *screen_wait(WIN_SCREEN_SECONDS, PACED_WIN_SECONDS, paced)]
        if i + 1 < len(levels):
            steps += [{"until": {"@GamePlayManager.btnNext.active": True}, "timeout": 10},
                      {"click": "@GamePlayManager.btnNext"}]
    steps.append({"wait": SETTLE_SECONDS})
    return steps


def journey_script(levels: list[bot.Level], answers: list[list[dict]], paced: bool = False) -> list[dict]:
    """The first levels, then the menu, then the first level of a chapter."""
    steps = sequence_script(levels, answers, paced)[:-1]
    steps += [*open_menu(paced),
              {"click": "#MenuManager.ClickButtonSelectChapter(0)"},
              {"until": {"scene": "GamePlay", "GameManager.currentChapter": "Cheating",
                         "GamePlayManager.gameState": "Playing"}, "timeout": 10},
              {"wait": SETTLE_SECONDS}]
    return steps


def open_menu(paced: bool) -> list[dict]:
    # The frames of its opening run at once, as a tap's do: paced, their figures would hold the pacing.
    return [{"click": "#GamePlayManager.ClickButtonMenu"}, {"until": {"scene": "Menu1"}, "timeout": 5},
            {"frames": 2}, *screen_wait(2.0, PACED_MENU_SECONDS, paced)]


def full_script(levels: list[bot.Level], answers: list[list[dict]], paced: bool = False) -> list[dict]:
    """Every main level in order, then the menu, then each chapter from its card in the menu, all its
    levels one after the other, and back to the menu."""
    main_levels = [(lv, a) for lv, a in zip(levels, answers) if lv.chapter is None]
    steps = sequence_script([lv for lv, _ in main_levels], [a for _, a in main_levels], paced)[:-1]
    steps += open_menu(paced)
    for index, chapter in enumerate(bot.CHAPTERS):
        chapter_levels = [(lv, a) for lv, a in zip(levels, answers) if lv.chapter == chapter]
        steps.append({"click": f"#MenuManager.ClickButtonSelectChapter({index})"})
        for i, (level, answer) in enumerate(chapter_levels):
            steps += [{"until": {"scene": "GamePlay", "GameManager.currentChapter": chapter,
                                 "GamePlayManager.currentLevel": level.number,
                                 "GamePlayManager.gameState": "Playing"}, "timeout": 30},
                      {"wait": 0.5}, *answer,
                      {"until": {"GamePlayManager.gameState": "Win"}, "timeout": bot.WIN_TIMEOUT},
                      *screen_wait(WIN_SCREEN_SECONDS, PACED_WIN_SECONDS, paced)]
            if i + 1 < len(chapter_levels):
                steps += [{"until": {"@GamePlayManager.btnNext.active": True}, "timeout": 10},
                          {"click": "@GamePlayManager.btnNext"}]
        steps += open_menu(paced)
    steps.append({"wait": SETTLE_SECONDS})
    return steps


# The check compares memory at the same points of play reached twice: at the last levels' notes
# and at the end, once after the whole sequence and once in a second run that starts from the
# boot screen only a few levels before the end. Both runs play the same levels the same way up to
# those points, so the level being played weighs the same in both, however heavy it is, and what
# differs is only what the levels before left behind: a leak of L MB a level shows as about
# L * (levels - REFERENCE_LEVELS) MB at every point compared. Comparing the first level with the
# last instead measured how much heavier the last levels are than the first, which grows with the
# sequence whether anything leaks or not. The smallest difference over the points counts: a
# growth with the levels played lifts all of them, a figure that happens to be high at one point
# does not. The limit is a rate, --limit-kb-per-level over the levels only the long run played,
# so that it means the same as the sequence grows, and never less than --limit-mb, so that a
# short sequence is not failed by the few MB a process's heap can differ by from run to run.
REFERENCE_LEVELS = 5
# The reference run's levels compared, after its first two: the boot screen's level and the one
# its win leads to are opened otherwise than in the long run (the game scene just loaded).
REFERENCE_SKIPPED = 2


def reference_count(level_count: int) -> int:
    """How many levels the reference run plays: REFERENCE_LEVELS, fewer for a short sequence."""
    return min(REFERENCE_LEVELS, level_count // 2)


def growth_limit_mb(more_levels: int, floor_mb: float, kb_per_level: float) -> float:
    """The growth allowed after `more_levels` levels more than the reference run played."""
    return max(floor_mb, kb_per_level * more_levels / 1024)


def check_growth(long_rows: list[dict], long_end: dict, short_rows: list[dict], short_end: dict,
                 names: list[str], floor_mb: float, kb_per_level: float) -> tuple[bool, list[str]]:
    """Whether memory at the points both runs reached is within the limit of the reference run's,
    and the lines that say so. `long_rows` and `short_rows` (one a level) end with the same levels,
    `names` are the long run's."""
    compared = max(0, len(short_rows) - REFERENCE_SKIPPED)
    points = list(zip(names[len(names) - compared:], long_rows[len(long_rows) - compared:],
                      short_rows[len(short_rows) - compared:]))
    points.append(("end", long_end, short_end))
    out = [f"{'same point':>10} {'rss MB':>8} {'ref. rss':>9} {'pictures MB':>12} {'ref. pictures':>14}"]
    rss, pictures = [], []
    for name, long_line, short_line in points:
        rss.append((long_line["rss"] - short_line["rss"]) / MB)
        pictures.append((long_line["texture_bytes"] - short_line["texture_bytes"]) / MB)
        out.append(f"{name:>10} {long_line['rss'] / MB:>8.1f} {short_line['rss'] / MB:>9.1f} "
                   f"{long_line['texture_bytes'] / MB:>12.1f} {short_line['texture_bytes'] / MB:>14.1f}")
    rss_growth, picture_growth = min(rss), min(pictures)
    more = len(long_rows) - len(short_rows)
    limit_mb = growth_limit_mb(more, floor_mb, kb_per_level)
    out.append(f"growth with the levels played ({len(long_rows)} levels against {len(short_rows)}, at the "
               f"same {len(points)} points): rss {rss_growth:+.1f} MB, pictures {picture_growth:+.1f} MB "
               f"(goal <= {limit_mb:.1f}: a leak of {limit_mb * 1024 / max(1, more):.0f} KB a level or more "
               f"fails; {rss_growth * 1024 / max(1, more):+.0f} KB a level in rss now)")
    return rss_growth <= limit_mb and picture_growth <= limit_mb, out


def play(args: argparse.Namespace, env: dict, work: Path, steps: list[dict], first_level: int,
         extra: list[str]) -> tuple[list[dict] | None, Path]:
    """One run of `steps` from the boot screen at main level `first_level`, in `work`: the memory
    log's lines and its path; None for the lines when the run failed (said on stderr)."""
    data = work / "run"
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    seeded = subprocess.run([str(args.hunch), "--data-dir", str(data), "prefs", "set",
                             f"CurrentLevel={first_level}", f"MaxLevel={first_level}", "KeyStar=5",
                             *bot.SEEN_TUTORIALS, *extra], capture_output=True, text=True, env=env)
    if seeded.returncode != 0:
        print(f"level_memory: cannot seed the store: {seeded.stderr.strip()}", file=sys.stderr)
        return None, work
    script = work / "sequence.json"
    script.write_text(json.dumps(steps, indent=0))
    log = work / "memory.jsonl"
    command = [str(args.hunch), "--data-dir", str(data), "--seed", "7", "--now", "2026-12-01T09:00:00",
               "--script", str(script), "--memory-log", str(log)]
    if args.window:
        env = {**env, "SDL_VIDEODRIVER": "x11"}
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *command]
    else:
        command.insert(1, "--headless")
    done = subprocess.run(command, capture_output=True, text=True, env=env, timeout=900)
    if done.returncode != 0:
        print(f"level_memory: the run failed: {done.stderr.strip()} [script {script}, data {data}]", file=sys.stderr)
        return None, log
    return [json.loads(l) for l in log.read_text().splitlines() if l.strip()], log


def main(argv: list[str]) -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--hunch", type=Path, default=REPO / "build" / "bin" / "hunch")
    ap.add_argument("--work", type=Path, default=Path(os.environ.get("TMPDIR", "/tmp")) / "hunch-level-memory")
    ap.add_argument("--levels", type=int, default=0, help="only the first N main levels")
    ap.add_argument("--check", action="store_true",
                    help="fail when memory grows with the levels played by more than --limit-mb")
    ap.add_argument("--limit-mb", type=float, default=3.0, help="the least growth that fails")
    ap.add_argument("--limit-kb-per-level", type=float, default=150.0,
                    help="growth that fails, a level more played than the reference run")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--journey", action="store_true",
                    help="boot, the first 5 levels, the menu and a chapter's first level: the peak")
    ap.add_argument("--full", action="store_true",
                    help="every main level, the menu, and every chapter's levels from the menu: the peak")
    ap.add_argument("--window", action="store_true", help="in a window under Xvfb (xvfb-run), not headless")
    ap.add_argument("--paced", action="store_true",
                    help="the boot, win and menu screens last their real seconds before the next level")
    ap.add_argument("--in-frames", action="store_true",
                    help="decode ahead on the main thread, one picture a frame, as the browser build does")
    ap.add_argument("--no-prefetch", action="store_true",
                    help="levels load their art when they open, not during the win screen before")
    args = ap.parse_args(argv)
    if not args.hunch.exists():
        print(f"level_memory: no game at {args.hunch}", file=sys.stderr)
        return 2

    everything = bot.discover(REPO / "content")
    levels = sorted((lv for lv in everything if lv.chapter is None), key=lambda lv: lv.number)
    if args.journey:
        args.levels = args.levels or 5
    if args.levels:
        levels = levels[:args.levels]
    if len(levels) < 2:
        print("level_memory: needs at least two levels", file=sys.stderr)
        return 2
    if args.full:
        levels += [lv for chapter in bot.CHAPTERS
                   for lv in sorted((lv for lv in everything if lv.chapter == chapter), key=lambda lv: lv.number)]
    work = args.work.resolve()
    runner = bot.Runner(args.hunch.resolve(), work / "probes", None, None)
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            answers = list(pool.map(lambda lv: bot.solve_steps(runner, lv), levels))
    except bot.BotError as e:
        print(f"level_memory: {e}", file=sys.stderr)
        return 1

    if args.check and (args.journey or args.full):
        print("level_memory: --check is for the main sequence alone", file=sys.stderr)
        return 2
    if args.window and not shutil.which("xvfb-run"):
        print("level_memory: --window needs xvfb-run", file=sys.stderr)
        return 2
    env = runner.env()
    if args.no_prefetch:
        env = {**env, "HUNCH_PREFETCH": "0"}
    if args.in_frames:
        env = {**env, "HUNCH_DECODE_AHEAD": "frames"}
    extra = ["Unlock_Chapter_Cheating=1"] if args.journey else []
    if args.full:
        extra = [f"Unlock_Chapter_{chapter}=1" for chapter in bot.CHAPTERS]
    if args.full:
        steps = full_script(levels, answers, args.paced)
    elif args.journey:
        steps = journey_script(levels, answers, args.paced)
    else:
        steps = sequence_script(levels, answers, args.paced)
    runs = [(work, steps, levels[0].number)]
    if args.check:
        short = reference_count(len(levels))
        runs.append((work / "reference", sequence_script(levels[-short:], answers[-short:], args.paced),
                     levels[-short].number))
    # The two runs side by side: each is one process with its own memory.
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(runs)) as pool:
        results = list(pool.map(lambda run: play(args, env, run[0], run[1], run[2], extra), runs))
    if any(lines is None for lines, _ in results):
        return 1
    lines, log = results[0]
    # One line a level opened, in play order: the first from the boot screen, then one after each
    # win, and in the journey the chapter's level from the menu last.
    rows = [line for line in lines if line["event"] == "level"]
    if args.full:
        sources = ["boot"] + ["menu" if lv.chapter and lv.number == 1 else "win" for lv in levels[1:]]
        names = [f"{lv.chapter} {lv.number}" if lv.chapter else str(lv.number) for lv in levels]
    else:
        sources = ["boot"] + ["win"] * (len(levels) - 1) + (["menu"] if args.journey else [])
        names = [str(lv.number) for lv in levels] + (["Cheating 1"] if args.journey else [])
    if len(rows) != len(sources):
        print(f"level_memory: the memory log has {len(rows)} level lines for {len(sources)} levels [log {log}]",
              file=sys.stderr)
        return 1
    end = lines[-1]
    print(f"{'level':>10} {'from':>5} {'rss MB':>8} {'pictures MB':>12} {'sprites':>8} {'load ms':>8} "
          f"{'longest frame ms':>17}")
    for name, source, line in zip(names, sources, rows):
        print(f"{name:>10} {source:>5} {line['rss'] / MB:>8.1f} {line['texture_bytes'] / MB:>12.1f} "
              f"{line['cached_sprites']:>8} {line.get('load_ms', 0):>8.1f} {line.get('longest_frame_ms', 0):>17.1f}")
    print(f"{'end':>10} {'':>5} {end['rss'] / MB:>8.1f} {end['texture_bytes'] / MB:>12.1f} {end['cached_sprites']:>8}")
    where = "in a window (Xvfb)" if args.window else "headless"
    if "longest_work_ms" in end:
        print(f"longest frame of the whole run (its own work, headless, no drawing): {end['longest_work_ms']:.1f} ms "
              f"at frame {end['longest_work_frame']} (goal <= 20)")
    menu_opens = [line for line in lines if line["event"] == "opened" and line["scene"] == "Menu1"]
    if menu_opens:
        frames = [line["longest_frame_ms"] for line in menu_opens]
        print(f"menu opened ({len(frames)}): longest frame median {sorted(frames)[len(frames) // 2]:.1f} ms, "
              f"worst {max(frames):.1f} ms (goal <= 20)")
    if args.full:
        print(f"every level ({len(levels)}), the menu and every chapter, {where}: peak rss "
              f"{end['peak_rss'] / MB:.1f} MB (goal <= 80), final rss {end['rss'] / MB:.1f} MB")
    if args.journey:
        print(f"boot + {len(levels)} levels + menu + a chapter level, {where}: peak rss "
              f"{end['peak_rss'] / MB:.1f} MB (goal <= 80), final rss {end['rss'] / MB:.1f} MB")
    # "After the first level": the first level played and gone, the second one open and settled.
    # Levels differ in weight, so this is a figure to read, not the check's.
    first = rows[1]
    print(f"levels played: {len(levels)}; peak rss {end['peak_rss'] / MB:.1f} MB (goal <= 80); "
          f"final rss {end['rss'] / MB:.1f} MB; since the first level: rss {(end['rss'] - first['rss']) / MB:+.1f} MB, "
          f"pictures {(end['texture_bytes'] - first['texture_bytes']) / MB:+.1f} MB")
    within = True
    if args.check:
        short_lines, short_log = results[1]
        short_rows = [line for line in short_lines if line["event"] == "level"]
        if len(short_rows) != reference_count(len(levels)):
            print(f"level_memory: the reference run's memory log has {len(short_rows)} level lines for "
                  f"{reference_count(len(levels))} levels [log {short_log}]", file=sys.stderr)
            return 1
        within, report = check_growth(rows, end, short_rows, short_lines[-1], names, args.limit_mb,
                                      args.limit_kb_per_level)
        print("\n".join(report))
    how = ("paced: each screen before a level lasted its real seconds" if args.paced
           else "unpaced: Next tapped the moment it shows, the worst case")
    if args.no_prefetch:
        how += "; decode ahead off"
    if args.in_frames:
        how += "; decoded ahead one picture a frame on the main thread, as in the browser"
    for source in ("boot", "win", "menu"):
        loads = [line.get("load_ms", 0) for s_, line in zip(sources, rows) if s_ == source]
        frames = [line.get("longest_frame_ms", 0) for s_, line in zip(sources, rows) if s_ == source]
        if loads:
            print(f"level load from the {source} screen ({len(loads)}): median {sorted(loads)[len(loads) // 2]:.1f} ms, "
                  f"worst {max(loads):.1f} ms (goal <= 15); longest transition frame {max(frames):.1f} ms "
                  f"(goal <= 20) [{how}]")
    if not within:
        print(f"level_memory: memory grows with the levels played: more than the limit over the reference "
              f"run's at the same points [logs {log}, {results[1][1]}]", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
