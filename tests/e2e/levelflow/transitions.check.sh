#!/usr/bin/env bash
# No frame of a level change or a scene load is blank, and the press that changes the level is
# not taken for a stroke on the next one. Not blank: in every screenshot at least 1% of the
# screen is something other than its commonest colour. A frame of only the clear colour, or of
# a curtain with three small dots, is not a frame a player should see.
set -eu
python3 - "$1" <<'PY'
import collections, glob, os, struct, sys, zlib

def background_share(path):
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
    pixels = b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(h))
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
