#!/usr/bin/env python3
"""A wrong press on a tap level: the pressed control shakes (it stands off its place in the dump
taken while it reacts, wrong_press.json) and then settles where it was (settled.json); another
control does not move.

    shake_check.py DATA_DIR PRESSED_PATH OTHER_PATH
"""
import json
import sys

data, pressed, other = sys.argv[1:4]


def at(dump, name):
    with open(f"{data}/{dump}") as f:
        objects = json.load(f)["objects"]
    return next(o["position"] for o in objects if o["path"].endswith(name))


moved = abs(at("wrong_press.json", pressed)[0] - at("settled.json", pressed)[0])
assert moved > 0.01, f"{pressed} did not shake ({moved})"
assert at("wrong_press.json", other) == at("settled.json", other), f"{other} moved"
