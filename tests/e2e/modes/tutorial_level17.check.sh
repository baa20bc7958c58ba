#!/usr/bin/env bash
# The head pressed before the base shakes (it stands off its place while reacting) and then
# settles where it was; the rest of the parts do not move.
set -eu
python3 - "$1" Level17/Snowman/Canvas/Parts/BtnHead Level17/Snowman/Canvas/Parts/BtnBase <<'PY'
import json, sys
data, pressed, other = sys.argv[1:4]
def at(dump, name):
    objs = json.load(open(f"{data}/{dump}"))["objects"]
    return next(o["position"] for o in objs if o["path"].endswith(name))
moved = abs(at("wrong_press.json", pressed)[0] - at("settled.json", pressed)[0])
assert moved > 0.01, f"{pressed} did not shake ({moved})"
assert at("wrong_press.json", other) == at("settled.json", other), f"{other} moved"
PY
