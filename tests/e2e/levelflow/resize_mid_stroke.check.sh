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
python3 - "$data/resized.png" "$fresh/fresh.png" <<'PY'
import struct, sys, zlib

def rows(path):
    data = open(path, "rb").read()
    pos, idat, head = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IHDR": head = struct.unpack(">IIBBBBB", data[pos + 8:pos + 8 + n])
        if kind == b"IDAT": idat += data[pos + 8:pos + 8 + n]
        pos += 12 + n
    w, h, depth, colour = head[:4]
    assert (depth, colour) == (8, 2), f"{path}: expected 8-bit RGB, found {depth}/{colour}"
    raw, stride = zlib.decompress(idat), w * 3 + 1
    # The game writes every row unfiltered; anything else would need the PNG filters here.
    assert all(raw[y * stride] == 0 for y in range(h)), f"{path}: filtered rows"
    return (w, h), [raw[y * stride + 1:(y + 1) * stride] for y in range(h)]

(size, resized), (fresh_size, fresh) = rows(sys.argv[1]), rows(sys.argv[2])
assert size == fresh_size == (1080, 2400), (size, fresh_size)
# The canvas scales by 1.118 at 1080x2400: the top band is 280 pixels, the bottom one 335.
bands = {"top band": range(0, 280), "bottom band": range(2400 - 335, 2400)}
for name, band in bands.items():
    differ = [y for y in band if resized[y] != fresh[y]]
    assert not differ, f"{name}: rows {differ[0]}..{differ[-1]} differ from a fresh 1080x2400 run"
print("bands as on a fresh 1080x2400 screen")
PY
