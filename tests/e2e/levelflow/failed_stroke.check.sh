#!/usr/bin/env bash
# Level 4 won without a hint after two failed strokes: one finish, without help. Each failed
# stroke was shown (its line stayed, flashing, with where it went wrong ringed) and buzzed;
# the second one swelled the hint button; the win buzzed once, shorter.
set -eu
python3 - "$1" <<'PY'
import json, sys
events = [json.loads(l) for l in open(sys.argv[1] + "/analytics.jsonl")]
finish = [e["params"] for e in events if e.get("name") == "level_status" and e["params"][0][1] == "_finish"]
assert finish == [[["action_name", "_finish"], ["use_help", "_no"], ["level", "4"]]], finish
unlock = [e["value"] for e in events if e["type"] == "user_property" and e["name"] == "unlock_level"]
assert unlock == ["5"], unlock
buzz = [json.loads(l)["ms"] for l in open(sys.argv[1] + "/device.jsonl") if '"vibrate"' in l]
assert buzz == [40, 40, 25], buzz
objs = json.load(open(sys.argv[1] + "/failing.json"))["objects"]
failing = [o for o in objs if "FailedStroke" in o["components"] and o["shown"]]
assert len(failing) == 1, failing
line = failing[0]["components"]["LineRenderer"]
assert len(line["positions"]) > 10, line
marks = [o for o in objs if o["path"] == failing[0]["path"] + "/Mark" and o["shown"]]
assert len(marks) == 1 and len(marks[0]["components"]["LineRenderer"]["positions"]) > 8, marks
objs = json.load(open(sys.argv[1] + "/nudged.json"))["objects"]
hint = [o for o in objs if o["path"].endswith("/BtnHint")]
assert len(hint) == 1 and hint[0]["scale"][0] > 1.02, hint
PY
