#!/usr/bin/env bash
# A fresh player's level 1: the unlock properties and the level events, in order.
set -eu
python3 - "$1" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1] + "/analytics.jsonl")]
reports = [(l["type"], l.get("name"), l.get("value"), l.get("params")) for l in lines
           if l["type"] in ("event", "user_property")]
want = [("user_property", "unlock_level", "1", None),
        ("event", "level_status", None, [["action_name", "_start"], ["level", "1"]]),
        ("user_property", "unlock_level", "2", None),
        ("event", "level_status", None, [["action_name", "_finish"], ["use_help", "_yes"], ["level", "1"]]),
        ("event", "level_status", None, [["action_name", "_start"], ["level", "2"]])]
got = [r for r in reports if r[1] in ("unlock_level", "level_status")]
assert got == want, got
log = open(sys.argv[1] + "/log.txt").read().splitlines()
for line in ("MaxLevel :2", "WinLevel_1_Day1", "USER_PROPERTIES_UnlockLevel :1"):
    assert line in log, (line, log)
device = [json.loads(l) for l in open(sys.argv[1] + "/device.jsonl")]
assert {"type": "vibrate", "ms": 25} in [{k: v for k, v in d.items() if k != "t"} for d in device]
PY
