#!/usr/bin/env bash
# Every main-sequence jump reports the start of the level it sets up.
set -eu
python3 - "$1" <<'PY'
import json, sys
events = [json.loads(l) for l in open(sys.argv[1] + "/analytics.jsonl")]
starts = [e["params"][1][1] for e in events
          if e.get("name") == "level_status" and e["params"][0][1] == "_start"]
assert starts == ["2", "7", "10", "3", "4"], starts
PY
