"""Builds every level from its source: content/levels-src/<Sequence>/order.json says which levels a
sequence has, in play order (Main, then one folder per chapter); each <name>.json there is one
level. Writes, for level N of a sequence:

- its template, content/Levels/LevelN.json or content/LevelsChapter<Name>/LevelN.json, and its
  animator controllers, content/anim/levels/levelN_<name>.json;
- its quest, `quest.main.N` or `quest.<Name>.N`, in content/Strings/en.json and zh.json;
- its mentions list, content/mentions/<Dir>/LevelN.json;
- for a Draw level, the level bot's sensible and careless strokes, content/playtest/<Dir>/LevelN.json
  (derived from its stroke rule, plus the source's own);
- and, for the whole game, `GameManager.maxLevel` and each chapter row's `maxLevel` in
  content/scenes/Boot.json.

    python3 tools/content/build_levels.py

Sources, the string tables and Boot.json are read from this checkout's content/; what is written
goes there too, or under $HUNCH_CONTENT_OUT when set (the regeneration test writes into a
temporary folder and compares). Same bytes on every run."""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_out import CONTENT, out_path  # noqa: E402
from draw_source import playtest_text  # noqa: E402
from level_source import MODES, REQUIRED_ALWAYS, Expander, SourceError  # noqa: E402

SOURCES = os.path.join(CONTENT, "levels-src")
MAIN = "Main"


def read_json(path):
    with open(path, encoding="utf-8") as f:
        try:
            return json.load(f)
        except json.JSONDecodeError as e:
            raise SourceError(f"{os.path.relpath(path, os.path.dirname(CONTENT))}: not JSON: {e}") from None


def write_text(rel, text):
    path = out_path(rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(rel, data, compact_numbers=False, **kw):
    """compact_numbers: a list of numbers on one line, as the chapters' templates have always been
    written (so moving a level to its source changes none of its bytes)."""
    text = json.dumps(data, indent=2, ensure_ascii=False, **kw)
    if compact_numbers:
        text = re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]", lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    write_text(rel, text + "\n")


def sequences():
    """[(sequence, [level source names in play order])], Main first, then the chapters as
    Boot.json lists them (that list is also the order of the menu's chapter buttons)."""
    chapters = [row["chapter_Name"] for row in boot_manager(read_json(os.path.join(CONTENT, "scenes", "Boot.json")))["listChapter"]]
    found = sorted(d for d in os.listdir(SOURCES) if os.path.isdir(os.path.join(SOURCES, d)))
    unknown = set(found) - set([MAIN] + chapters)
    if unknown:
        raise SourceError(f"{SOURCES}: {sorted(unknown)} is neither {MAIN} nor a chapter of content/scenes/Boot.json")
    out = []
    for seq in [MAIN] + chapters:
        order = os.path.join(SOURCES, seq, "order.json")
        if not os.path.exists(order):
            raise SourceError(f"{order} is missing: every sequence lists its levels in play order")
        names = read_json(order)["levels"]
        if len(set(names)) != len(names):
            raise SourceError(f"{order}: a level is listed twice")
        out.append((seq, names))
    return out


def boot_manager(boot):
    for node in boot["children"]:
        for comp in node.get("components", []):
            if comp["type"] == "GameManager":
                return comp
    raise SourceError("content/scenes/Boot.json has no GameManager")


def level_dir(seq):
    return "Levels" if seq == MAIN else f"LevelsChapter{seq}"


def quest_group(seq):
    return "main" if seq == MAIN else seq


def quest_key(seq, n):
    return f"quest.{quest_group(seq)}.{n}"


def build():
    quests = {}
    counts = {}
    for seq, names in sequences():
        counts[seq] = len(names)
        for i, name in enumerate(names):
            n = i + 1
            where = os.path.join("content", "levels-src", seq, name + ".json")
            try:
                src = read_json(os.path.join(SOURCES, seq, name + ".json"))
            except FileNotFoundError:
                raise SourceError(f"{where} is listed in its order.json but does not exist") from None
            key = quest_key(seq, n)
            missing = [k for k in REQUIRED_ALWAYS if k not in src]
            if missing:
                raise SourceError(f"{where}: the source lacks {', '.join(missing)}")
            if src["mode"] not in MODES:
                raise SourceError(f"{where}: mode {src['mode']!r} is not one of {', '.join(MODES)}")
            quests[key] = src["quest"]
            rel = f"{level_dir(seq)}/Level{n}"
            write_json(f"mentions/{rel}.json", src.get("mentions", {}))
            stem = f"level{n}" if seq == MAIN else f"chapter_{seq.lower()}{n}"
            level = Expander(src, n, where, stem)
            try:
                template, controllers = level.template(key), level.controllers()
            except (KeyError, TypeError, ValueError) as e:
                # A key its mode needs is missing, or a value has the wrong shape.
                raise SourceError(f"{where}: {type(e).__name__} {e} (see docs/levels.md for what its mode needs)") from None
            write_json(f"{rel}.json", template, compact_numbers=seq != MAIN)
            if src["mode"] == "Draw":
                write_text(f"playtest/{rel}.json", playtest_text(*level.playtest()))
            elif os.path.exists(out_path(f"playtest/{rel}.json")):
                # A Draw level's strokes, left by the level that had this number before.
                os.remove(out_path(f"playtest/{rel}.json"))
            for path, controller in controllers:
                write_json(path, controller, compact_numbers=seq != MAIN)
            remove_animators(stem, {os.path.basename(path) for path, _ in controllers})
    write_strings(quests, counts)
    write_boot(counts)
    for seq, count in counts.items():
        remove_beyond(seq, count)


def remove_animators(stem, keep):
    """The animators a level with this number had before and no longer has: when levels move
    up or down a sequence, the one now at a number must not inherit its predecessor's extras."""
    path = out_path("anim/levels")
    if not os.path.isdir(path):
        return
    for name in sorted(os.listdir(path)):
        if re.fullmatch(re.escape(stem) + r"_\w+\.json", name) and name not in keep:
            os.remove(os.path.join(path, name))


def remove_beyond(seq, count):
    """A level taken off the end of a sequence leaves nothing behind: what was written for the
    numbers past the sequence's end goes (the game never opens them, the checker and the bot
    would still play them)."""
    d = level_dir(seq)
    stem = "level" if seq == MAIN else f"chapter_{seq.lower()}"
    for folder, pattern in ((d, r"Level(\d+)\.json"), (f"mentions/{d}", r"Level(\d+)\.json"),
                            (f"playtest/{d}", r"Level(\d+)\.json"), ("anim/levels", stem + r"(\d+)_\w+\.json")):
        path = out_path(folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            m = re.fullmatch(pattern, name)
            if m and int(m.group(1)) > count:
                os.remove(os.path.join(path, name))


def write_strings(quests, sequences):
    """Each table keeps its other texts; every level quest text (`quest.main.N`,
    `quest.<Chapter>.N`) is the sources' (a level that left a sequence takes its quest with it)."""
    level_quest = re.compile(r"quest\.(%s)\.\d+" % "|".join(re.escape(quest_group(s)) for s in sequences))
    for lang in ("en", "zh"):
        table = read_json(os.path.join(CONTENT, "Strings", f"{lang}.json"))
        table = {k: v for k, v in table.items() if not level_quest.fullmatch(k)}
        for key, text in quests.items():
            if lang not in text:
                raise SourceError(f"{key}: the source has no {lang} quest")
            table[key] = text[lang]
        write_json(f"Strings/{lang}.json", table, sort_keys=True)


def write_boot(counts):
    """Only the level counts change; the rest of Boot.json is written by hand, in its own layout."""
    path = os.path.join(CONTENT, "scenes", "Boot.json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text, found = re.subn(r'("type": "GameManager",[^}]*?"maxLevel": )\d+', lambda m: m.group(1) + str(counts[MAIN]),
                          text, count=1, flags=re.S)
    if not found:
        raise SourceError(f"{path}: no GameManager.maxLevel to set")
    for seq, count in counts.items():
        if seq == MAIN:
            continue
        text, found = re.subn(r'(\{"chapter_Name": "%s", "level_Unlock": \d+, "maxLevel": )\d+' % re.escape(seq),
                              lambda m: m.group(1) + str(count), text)
        if found != 1:
            raise SourceError(f"{path}: no chapter row for {seq} (one line: chapter_Name, level_Unlock, maxLevel)")
    write_text("scenes/Boot.json", text)


if __name__ == "__main__":
    try:
        build()
    except (SourceError, OSError, ValueError) as e:
        sys.exit(f"build_levels: {e}")
