#!/usr/bin/env bash
# Level 7 makes its seven points from one template, all named Point. The dump gives every
# object its own path, the level's references name the points by position in the order the
# marks were placed, and a bad position fails a step with a message instead of a crash.
set -eu
data=$1
python3 - "$data" <<'PY'
import json, sys
state = json.load(open(sys.argv[1] + "/state.json"))
objects = {}
for o in state["objects"]:
    assert o["path"] not in objects, "two objects dumped as " + o["path"]
    objects[o["path"]] = o

def strings(v):
    if isinstance(v, str):
        yield v
    elif isinstance(v, list):
        for x in v:
            yield from strings(x)
    elif isinstance(v, dict):
        for x in v.values():
            yield from strings(x)

# Every reference written in the dump leads to a dumped object.
for o in state["objects"]:
    for type_name, fields in o["components"].items():
        for name, value in fields.items():
            for s in strings(value):
                if s.startswith(("GamePlay/", "DontDestroyOnLoad/")):
                    assert s in objects, "%s %s.%s names %s, which is not dumped" % (o["path"], type_name, name, s)

level = "GamePlay/LevelParent/Level7"
points = objects[level]["components"]["LevelManager"]["listHint"]
assert len(points) >= 3, points
expected = [level + "/Points/Point"] + ["%s/Points/Point[%d]" % (level, i) for i in range(1, len(points))]
assert points == expected, points
marks = sorted((p for p in objects if p.startswith(level + "/Hint/")), key=lambda p: int(p.rsplit("P", 1)[1]))
assert len(marks) == len(points), marks
for mark, point in zip(marks, points):
    a, b = objects[mark]["position"], objects[point]["position"]
    assert abs(a[0] - b[0]) < 1e-4 and abs(a[1] - b[1]) < 1e-4, (mark, a, point, b)
PY

script=$data/bad_address.json
echo '[{"until": {"scene": "GamePlay"}, "timeout": 10},
       {"expect": {"GamePlay/LevelParent/Level7/Points/Point[x].active": true}}]' > "$script"
set +e
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$HUNCH" --headless --data-dir "$data/bad" --seed 7 \
  --now 2026-12-01T09:00:00 --script "$script" 2> "$data/bad_address.err"
status=$?
set -e
[ $status -eq 1 ] || { echo "bad address: exit status $status, wanted 1" >&2; exit 1; }
grep -q "step 2 (expect): .*bad object path 'GamePlay/LevelParent/Level7/Points/Point\[x\]'" \
  "$data/bad_address.err" || { echo "bad address: unexpected report:" >&2; cat "$data/bad_address.err" >&2; exit 1; }
