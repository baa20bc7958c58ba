#!/usr/bin/env bash
# The quit panel grows past its size and settles, and a second back key winds it up before it
# shrinks away; the settings panel plays its two states and shows the
# stored switches.
set -eu
python3 - "$1" <<'PY'
import json, sys
d = sys.argv[1]
def obj(dump, path):
    state = json.load(open(f"{d}/{dump}.json"))
    return next(o for o in state["objects"] if o["path"] == path)
panel = "GamePlay/Canvas/PopupQuit/Content"
def scale(dump): return obj(dump, panel)["scale"][0]
assert scale("quit_start") == 0, scale("quit_start")
# A tween moves from the frame after it is made: 0.25 s of growth ends at 0.27 s.
assert abs(scale("quit_overshoot") - 1.1) < 0.05, scale("quit_overshoot")
assert abs(scale("quit_rest") - 1.0) < 1e-4, scale("quit_rest")
assert abs(scale("quit_windup") - 1.1) < 0.02, scale("quit_windup")
settings = "GamePlay/Canvas/SettingsPanel"
assert obj("settings_open", settings)["components"]["Animator"]["currentState"] == "SettingsOn"
assert obj("settings_closed", settings)["components"]["Animator"]["currentState"] == "SettingsOff"
music = obj("music_off", "GamePlay/Canvas/SettingsPanel/Music")["components"]["Image"]["sprite"]
assert music == "art/gameplay/music_off.svg", music
PY
