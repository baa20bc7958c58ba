#!/usr/bin/env bash
# Three stars: the first three star images lit, no store page opened.
set -eu
python3 - "$1" <<'PY'
import json, sys
d = sys.argv[1]
state = json.load(open(d + "/stars.json"))
by_path = {o["path"]: o for o in state["objects"]}
faces = [by_path[f"GamePlay/Canvas/PopupRate/Content/Rate/Stars/Star{i}"]["components"]["Image"]["sprite"]
         for i in range(1, 6)]
on, off = "art/gameplay/star_on.svg", "art/gameplay/star_off.svg"
assert faces == [on, on, on, off, off], faces
device = [json.loads(l) for l in open(d + "/device.jsonl")]
assert not [x for x in device if x["type"] == "open_url"], device
PY
