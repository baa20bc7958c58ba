#!/usr/bin/env python3
"""Contact sheets of every shipped level, for review at a glance.

The level bot plays each level's own answer at each screen size and keeps the frame as the level
opens and about 2 s after its win; this script lays those frames out side by side, one sheet per
chapter and one per 25 main levels, for each screen size:

    OUT/1080x1920/Levels_1-25.png, OUT/1080x1920/LevelsChapterHuman.png, ...
    OUT/1080x2400/...

A level the bot cannot win gets an empty win frame marked "no win", and the run ends with
status 1 after writing every sheet.

    make sheets                                   # into build/sheets
    tools/sheets/make_sheets.py --hunch build/bin/hunch --out /tmp/sheets [--content DIR]
"""

from __future__ import annotations

import argparse
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path.insert(0, str(REPO / "tools" / "level_bot"))
import level_bot  # noqa: E402

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    sys.exit("make_sheets: needs Pillow (Debian's python3-pil, installed by scripts/install-deps); "
             "run it with the system's /usr/bin/python3")

SCREENS = ["1080x1920", "1080x2400"]
MAIN_PER_SHEET = 25
LEVELS_PER_ROW = 5
SCALE = 5  # a frame is shown at a fifth of its size: 216 pixels wide
GAP = 12
LABEL = 34
FONT_FILE = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")

INK = (43, 45, 66)
PAPER = (255, 248, 240)
MISSING = (231, 111, 81)


def font(size: int) -> ImageFont.ImageFont:
    try:
        return ImageFont.truetype(str(FONT_FILE), size)
    except OSError:
        return ImageFont.load_default()


def sheets_of(levels: list[level_bot.Level]) -> list[tuple[str, list[level_bot.Level]]]:
    """(sheet name, its levels): the main sequence 25 at a time, then each chapter whole."""
    main = [lv for lv in levels if lv.folder == "Levels"]
    out = []
    for i in range(0, len(main), MAIN_PER_SHEET):
        part = main[i:i + MAIN_PER_SHEET]
        span = f"{part[0].number}-{part[-1].number}" if len(part) > 1 else f"{part[0].number}"
        out.append((f"Levels_{span}", part))
    for folder in sorted({lv.folder for lv in levels if lv.folder != "Levels"}):
        out.append((folder, [lv for lv in levels if lv.folder == folder]))
    return out


def frame(path: Path, size: tuple[int, int]) -> tuple[Image.Image, bool]:
    if path.exists():
        return Image.open(path).convert("RGB").resize(size, Image.LANCZOS), True
    blank = Image.new("RGB", size, PAPER)
    ImageDraw.Draw(blank).rectangle([0, 0, size[0] - 1, size[1] - 1], outline=MISSING, width=4)
    return blank, False


def sheet(title: str, levels: list[level_bot.Level], shots: Path, screen: str) -> tuple[Image.Image, list[str]]:
    w, h = (int(v) // SCALE for v in screen.split("x"))
    cell_w = 2 * w + GAP
    rows = (len(levels) + LEVELS_PER_ROW - 1) // LEVELS_PER_ROW
    width = GAP + LEVELS_PER_ROW * (cell_w + 2 * GAP)
    height = 2 * LABEL + GAP + rows * (LABEL + h + 2 * GAP)
    out = Image.new("RGB", (width, height), PAPER)
    draw = ImageDraw.Draw(out)
    draw.text((GAP, GAP), f"{title}   {screen}   (each level: as it opens | after its win)", fill=INK,
              font=font(28))
    missing = []
    for i, lv in enumerate(levels):
        x = GAP + (i % LEVELS_PER_ROW) * (cell_w + 2 * GAP)
        y = 2 * LABEL + GAP + (i // LEVELS_PER_ROW) * (LABEL + h + 2 * GAP)
        draw.text((x, y), f"{lv.name}  {lv.kind}", fill=INK, font=font(22))
        for j, moment in enumerate(("start", "win")):
            picture, found = frame(shots / f"{lv.folder}_Level{lv.number}_{moment}.png", (w, h))
            out.paste(picture, (x + j * (w + GAP), y + LABEL))
            if not found:
                draw.text((x + j * (w + GAP) + 20, y + LABEL + h // 2), f"no {moment}", fill=MISSING, font=font(26))
                missing.append(f"{lv.name} {moment} at {screen}")
    return out, missing


def main(argv: list[str]) -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--hunch", type=Path, default=REPO / "build" / "bin" / "hunch")
    ap.add_argument("--content", type=Path, default=REPO / "content")
    ap.add_argument("--out", type=Path, default=REPO / "build" / "sheets")
    ap.add_argument("--jobs", type=int, default=3, help="headless runs at once (default 3)")
    args = ap.parse_args(argv)

    levels = level_bot.discover(args.content.resolve())
    bot_failed = False
    missing: list[str] = []
    for screen in SCREENS:
        shots = args.out / screen / "frames"
        # Only the bot's own answer: it gives both frames, and a sheet is for looking.
        played = subprocess.run([sys.executable, str(REPO / "tools" / "level_bot" / "level_bot.py"),
                                 "--hunch", str(args.hunch), "--content", str(args.content), "--screen", screen,
                                 "--trials", "solve", "--shots", str(shots), "--jobs", str(args.jobs),
                                 "--work", str(args.out / screen / "runs")])
        bot_failed |= played.returncode != 0
        for name, part in sheets_of(levels):
            picture, lost = sheet(name, part, shots, screen)
            path = args.out / screen / f"{name}.png"
            picture.save(path, optimize=True)
            print(f"make_sheets: {path}")
            missing += lost
    for m in missing:
        print(f"make_sheets: no frame of {m}")
    return 1 if bot_failed or missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
