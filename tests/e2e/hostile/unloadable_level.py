#!/usr/bin/env python3
"""A level whose file cannot be loaded tells the player so and offers a way on, through the
real game and its pointer input:

    unloadable_level.py HUNCH CONTENT_DIR DATA_DIR CASE

The game runs on a copy of CONTENT_DIR (links to it) in which one level's file is broken as
CASES says. The player sees the notice, and the way on the case takes leads to the next level
(which plays; the broken one stays unwon) or to the menu.
"""
import json
import os
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from journeys import SEEN, Journey, expect  # noqa: E402

POPUP = "Canvas/PopupLevelNotLoaded"

# The level file's text (None: no file), the level played, and the way on the player takes.
CASES = {
    "broken_json": ('{"name": "Level5", "children": [', 5, "next"),
    "too_deep": ("[" * 100000 + "]" * 100000, 5, "menu"),
    "missing": (None, 5, "next"),
    # The last level's number and name are filled in from the content played.
    "last_broken": ('{"name": "Level%d", "components": [{"type": "LevelManager", ', "last", "back"),
}


def content_with(source, target, level, text):
    """`target` holds links to everything in `source`, with Levels/LevelN.json replaced."""
    if target.exists():
        shutil.rmtree(target)
    target.mkdir(parents=True)
    for entry in source.iterdir():
        if entry.name != "Levels":
            (target / entry.name).symlink_to(entry)
    (target / "Levels").mkdir()
    for entry in (source / "Levels").iterdir():
        if entry.name != f"Level{level}.json":
            (target / "Levels" / entry.name).symlink_to(entry)
    if text is not None:
        (target / "Levels" / f"Level{level}.json").write_text(text)


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in CASES:
        sys.exit(__doc__)
    hunch, source, data, case = sys.argv[1], Path(sys.argv[2]).resolve(), Path(sys.argv[3]), sys.argv[4]
    text, level, way = CASES[case]
    # The main sequence's last level, as its order file lists it.
    last = len(json.loads((source / "levels-src" / "Main" / "order.json").read_text())["levels"])
    if level == "last":
        text, level = text % last, last
    j = Journey(hunch, data)
    content = j.data / "content"
    content_with(source, content, level, text)
    os.environ["HUNCH_CONTENT_DIR"] = str(content)
    j.prefs("set", *SEEN, f"CurrentLevel={level}", f"MaxLevel={level}")
    notice = [
        {"until": {"scene": "GamePlay"}, "timeout": 20},
        {"until": {f"{POPUP}/Content.active": True}, "timeout": 5},
        {"wait": 0.5},
        {"expect": {f"{POPUP}.active": True, "GamePlayManager.currentLevel": level,
                    f"text:{POPUP}/Content/Title": "This level cannot be opened",
                    f"{POPUP}/Content/Next.active": level < last}},
    ]
    if way == "next":
        on = [{"click": f"{POPUP}/Content/Next"},
              {"until": {"GamePlayManager.currentLevel": level + 1}, "timeout": 5},
              {"wait": 1},
              {"expect": {f"{POPUP}.active": False, f"LevelParent/Level{level + 1}.active": True,
                          f"pref:CurrentLevel": level + 1, "pref:MaxLevel": level}}]
    elif way == "menu":
        on = [{"click": f"{POPUP}/Content/Menu"}, {"until": {"scene": "Menu1"}, "timeout": 5}]
    else:
        on = [{"key": "escape"}, {"until": {"scene": "Menu1"}, "timeout": 5}]
    j.play(notice + on, "--lang", "en")
    j.one_line(f"level {level} cannot be played")
    expect(j.stored().get("MaxLevel") == level, "the broken level counted as won, or progress was lost")


if __name__ == "__main__":
    main()
