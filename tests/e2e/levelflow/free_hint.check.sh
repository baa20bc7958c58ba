#!/usr/bin/env bash
# The free hint of level 2 asks for no video and the level reports no help.
set -eu
python3 - "$1" <<'PY'
import json, sys
d = sys.argv[1]
ads = [json.loads(l) for l in open(d + "/ads.jsonl")]
assert not [a for a in ads if a["type"] == "show"], ads
events = [json.loads(l) for l in open(d + "/analytics.jsonl")]
finish = [e["params"] for e in events if e.get("name") == "level_status" and e["params"][0][1] == "_finish"]
assert finish == [[["action_name", "_finish"], ["use_help", "_no"], ["level", "2"]]], finish
PY
