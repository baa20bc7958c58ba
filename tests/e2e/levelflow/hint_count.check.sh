#!/usr/bin/env bash
# Three paid hints on top of two earlier ones: the third and the fifth of the install are each
# reported once, to analytics and to the social network; the level won with a hint says so.
set -eu
python3 - "$1" <<'PY'
import json, sys
d = sys.argv[1]
events = [json.loads(l) for l in open(d + "/analytics.jsonl")]
names = [e["name"] for e in events if e["type"] == "event"]
fb = [n for n in names if n.startswith("FB_Event_Success_Reward_")]
assert fb == ["FB_Event_Success_Reward_3", "FB_Event_Success_Reward_5"], fb
# The social network gets the same events, in order, once each: none is lost to its start.
social = [json.loads(l) for l in open(d + "/social.jsonl")]
social_fb = [s["name"] for s in social if s["type"] == "event"]
assert social_fb == fb, social_fb
finish = [e["params"][1] for e in events if e.get("name") == "level_status" and e["params"][0][1] == "_finish"]
assert finish == [["use_help", "_yes"], ["use_help", "_yes"]], finish
shows = [a for a in (json.loads(l) for l in open(d + "/ads.jsonl")) if a["type"] == "show"]
assert len(shows) == 3, shows
PY
