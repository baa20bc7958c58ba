#!/usr/bin/env bash
# The menu's background follows the screen it is on: turned taller than 0.46 it shrinks to 0.9
# and rises to y 2.15, as on a screen made that tall; turned back, it is where the scene put it.
set -eu
python3 - "$1" <<'PY'
import json, os, sys

def background(name):
    state = json.load(open(os.path.join(sys.argv[1], name)))
    stack = [state]
    while stack:
        o = stack.pop()
        if isinstance(o, dict):
            if o.get("path") == "Menu1/Background": return o
            stack.extend(v for v in o.values() if isinstance(v, (dict, list)))
        elif isinstance(o, list):
            stack.extend(o)
    raise AssertionError(f"{name}: no Menu1/Background")

def close(a, b): return all(abs(x - y) < 1e-4 for x, y in zip(a, b))

first, tall, back = (background(f"menu_{n}.json") for n in ("9x16", "tall", "back"))
assert close(tall["scale"][:2], [0.9, 0.9]) and abs(tall["position"][1] - 2.15) < 1e-4, tall
assert close(back["scale"], first["scale"]) and close(back["position"], first["position"]), (first, back)
PY
