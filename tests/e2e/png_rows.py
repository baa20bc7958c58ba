"""The rows of a screenshot the game wrote: 8-bit RGB, every row unfiltered (how the game writes
its PNGs), so the check scripts read pixels with the standard library alone."""
import struct
import zlib


def rgb_rows(path):
    """((width, height), [row bytes, 3 per pixel, top row first])."""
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
