#!/usr/bin/env bash
# Rock, a wrong hand: once the hands have shown, its button shakes (it stands off its place)
# and then settles where it was; the scissors button does not move.
set -eu
python3 - "$1" Level22/Canvas/BtnRock Level22/Canvas/BtnScissors <<'PY'
import json, sys
data, pressed, other = sys.argv[1:4]
def at(dump, name):
    objs = json.load(open(f"{data}/{dump}"))["objects"]
    return next(o["position"] for o in objs if o["path"].endswith(name))
moved = abs(at("wrong_press.json", pressed)[0] - at("settled.json", pressed)[0])
assert moved > 0.01, f"{pressed} did not shake ({moved})"
assert at("wrong_press.json", other) == at("settled.json", other), f"{other} moved"
PY
