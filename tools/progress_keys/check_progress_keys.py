#!/usr/bin/env python3
"""The progress-key check: only the progress owner spells a stored progress key.

Players' devices keep their progress under fixed names, so those names live in one place,
shell/progress.cpp (with the name constants in shell/constant.h); everything else asks the
owner. This check reads the game's C++ sources, comments left out, and reports every other
file that names a progress key, either as a `Constant` member or as a string literal.

    check_progress_keys.py [--root DIR]

Exit status 0 when only the owner spells the keys, 1 with one line per offence otherwise.
"""

import argparse
import os
import re
import sys

GAME_FOLDERS = ("shell", "levelflow", "modes", "ui", "services", "devtools", "app",
                os.path.join("tools", "level_checker"))
OWNER_FILES = {os.path.join("shell", "progress.h"), os.path.join("shell", "progress.cpp"),
               os.path.join("shell", "constant.h")}
SOURCE_SUFFIXES = (".cpp", ".h")

CONSTANT_MEMBERS = ("CURRENTLEVEL", "MAXLEVEL", "CURRENTLEVEL_CHAPTER", "MAXLEVEL_CHAPTER",
                    "UnlockChapter", "FIRSTOPEN", "FIRSTTUT_LV1", "FIRSTTUT_LV2", "FIRSTTUT_LV3",
                    "FIRSTTUT_LV7", "FIRSTTUT_Drag", "KeyStar", "CountRewardAds",
                    "FB_EVENT_REWARD3", "FB_EVENT_REWARD5", "FB_EVENT_LEVEL90", "FB_EVENT_DAY3",
                    "FB_EVENT_DAY5")
# Whole literals, or the start of one for the keys that take a suffix. An event's own name that
# only begins like a key ("FB_Event_Completed_Level_90_Day3") is no key.
WHOLE_KEYS = ("CurrentLevel", "MaxLevel", "FirstOpen", "FirstMenu", "FirstTutLv1",
              "FirstTutLv2", "FirstTutLv3", "FirstTutLv7", "FIRSTTUT_Drag", "CheatLevel",
              "KeyStar", "count_rewardads", "FB_Event_Success_Reward_3",
              "FB_Event_Success_Reward_5", "FB_Event_Completed_Level_90", "FB_Event_Login_Day_3",
              "FB_Event_Login_Day_5", "Milestone_Outbox")
KEY_PREFIXES = ("CurrentLevel_Chapter_", "MaxLevel_Chapter_", "Unlock_Chapter_")

MEMBER = re.compile(r"\bConstant::(" + "|".join(CONSTANT_MEMBERS) + r")\b")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def strip_comments(text):
    """The text with // and /* */ comments blanked, string literals kept as they are."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            end = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def offences_in(text):
    """(line number, what) for every progress key the text names outside comments."""
    found = []
    for number, line in enumerate(strip_comments(text).splitlines(), 1):
        for m in MEMBER.finditer(line):
            found.append((number, "Constant::" + m.group(1)))
        for m in LITERAL.finditer(line):
            value = m.group(1)
            if value in WHOLE_KEYS or value.startswith(KEY_PREFIXES):
                found.append((number, '"' + value + '"'))
    return found


def check(root):
    offences = []
    for folder in GAME_FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                if relative in OWNER_FILES:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, what in offences_in(f.read()):
                        offences.append(f"{relative}:{number}: names the progress key {what};"
                                        " ask Progress (shell/progress.h) instead")
    return offences


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    args = parser.parse_args(argv)
    offences = check(os.path.abspath(args.root))
    for line in offences:
        print(line)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
