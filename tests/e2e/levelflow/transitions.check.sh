#!/usr/bin/env bash
# No frame of a level change or a scene load is blank, and the press that changes the level is
# not taken for a stroke on the next one. Not blank: in every screenshot at least 1% of the
# screen is something other than its commonest colour. A frame of only the clear colour, or of
# a curtain with three small dots, is not a frame a player should see.
set -eu
python3 - "$(dirname "$0")/.." "$1" <<'PY'
import collections, glob, os, sys
sys.path.insert(0, sys.argv.pop(1))
from png_rows import rgb_rows

def background_share(path):
    (w, h), rows = rgb_rows(path)
    pixels = b"".join(rows)
    channels = [pixels[c::3] for c in range(3)]
    commonest = collections.Counter(zip(*(ch[::97] for ch in channels))).most_common(1)[0][0]
    same = -1
    for ch, value in zip(channels, commonest):
        table = bytes(1 if v == value else 0 for v in range(256))
        bits = int.from_bytes(ch.translate(table), "big")
        same = bits if same < 0 else same & bits
    return same.bit_count() / (w * h)

# The run's one stroke wins; the press on the next button that follows is no stroke, so the new
# level answers it with no failed line, fail sound or buzz (one buzz in all: the win's).
buzzes = [l for l in open(os.path.join(sys.argv[1], "device.jsonl")) if '"vibrate"' in l]
assert len(buzzes) == 1, buzzes

shots = sorted(glob.glob(os.path.join(sys.argv[1], "*_[0-9][0-9].png")))
assert len(shots) == 64, f"{len(shots)} screenshots"
for shot in shots:
    share = background_share(shot)
    assert share < 0.99, f"{os.path.basename(shot)} is blank: one colour covers {share:.1%}"
PY
