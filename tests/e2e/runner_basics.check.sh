#!/usr/bin/env bash
# The dump lists the scene's objects; the scene line and the log line were written.
set -eu
data=$1
python3 - "$data" <<'PY'
import json, sys
d = sys.argv[1]
state = json.load(open(d + "/state.json"))
assert state["scene"] == "CoreTest", state["scene"]
assert state["frame"] == 28, state["frame"]
paths = [o["path"] for o in state["objects"]]
assert "CoreTest/Board/Hidden" in paths, paths
hidden = next(o for o in state["objects"] if o["path"] == "CoreTest/Board/Hidden")
assert hidden["active"] is False and hidden["shown"] is False
lines = [json.loads(l) for l in open(d + "/device.jsonl")]
assert lines[0]["type"] == "scene" and lines[0]["name"] == "CoreTest", lines
assert "runner basics: started" in open(d + "/log.txt").read()
PY
