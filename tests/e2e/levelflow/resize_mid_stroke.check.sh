#!/usr/bin/env bash
# A screen resized in the middle of a stroke lays the bands out as a screen made at that size:
# the frame after the resize, at 1080x2400, holds the same top and bottom bands (the quest, the
# level's number, the anchored buttons) pixel for pixel as a run started at 1080x2400 shows
# after as many frames. The win itself is checked by the script, through the real pointer.
set -eu
data=$1
here=$(dirname "$0")
fresh="$data/fresh"
E2E_PREFS="CurrentLevel=4 MaxLevel=4 FirstTutLv1=1 FirstTutLv2=0 FirstTutLv3=1 FirstTutLv7=1" \
  "$here/../run_script.sh" "$HUNCH" "$fresh" "$here/resize_fresh.json" \
  --set GameManager.maxLevel=10 --screen 1080x2400 >/dev/null
python3 - "$here/.." "$data/resized.png" "$fresh/fresh.png" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from png_rows import rgb_rows as rows

(size, resized), (fresh_size, fresh) = rows(sys.argv[2]), rows(sys.argv[3])
assert size == fresh_size == (1080, 2400), (size, fresh_size)
# The canvas scales by 1.118 at 1080x2400: the top band is 280 pixels, the bottom one 335.
bands = {"top band": range(0, 280), "bottom band": range(2400 - 335, 2400)}
for name, band in bands.items():
    differ = [y for y in band if resized[y] != fresh[y]]
    assert not differ, f"{name}: rows {differ[0]}..{differ[-1]} differ from a fresh 1080x2400 run"
print("bands as on a fresh 1080x2400 screen")
PY
