"""The stroke a Draw level asks for, as level data (the level root's `StrokeRule` component),
and the strokes the level bot tries against it, made from the same rule: the answers a person
would draw (both ways round, bigger and smaller, off-centre, with a wobbly hand) and careless
ones (swipes across the screen, the bare chord where that is no answer, a scribble, a stroke
somewhere else). World units throughout."""
import math

# ------------------------------------------------------------------------------- regions

def circle(x, y, r, name=None):
    return _named({"circle": [x, y, r]}, name)

def rect(left, bottom, right, top, name=None):
    return _named({"rect": [left, bottom, right, top]}, name)

def polygon(points, name=None):
    return _named({"polygon": [[round(x, 3), round(y, 3)] for x, y in points]}, name)

def oval(cx, cy, rx, ry, name=None, n=16):
    return polygon([(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
                    for i in range(n)], name)

def obj(path, pad=0, name=None):
    r = {"object": path}
    if pad:
        r["pad"] = pad
    return _named(r, name)

def _named(r, name):
    if name:
        r = dict(name=name, **r)
    return r

def centre(region):
    if "circle" in region:
        return tuple(region["circle"][:2])
    if "rect" in region:
        l, b, r, t = region["rect"]
        return ((l + r) / 2, (b + t) / 2)
    if "polygon" in region:
        pts = region["polygon"]
        return (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))
    raise ValueError("the centre of an object's region is known only in the game: give `at`")

def reach(region):
    """About how far from its centre a region reaches, for placing ends off-centre inside it."""
    if "circle" in region:
        return region["circle"][2]
    if "rect" in region:
        l, b, r, t = region["rect"]
        return min(r - l, t - b) / 2
    pts = region["polygon"]
    c = centre(region)
    return min(math.hypot(p[0] - c[0], p[1] - c[1]) for p in pts)

# ------------------------------------------------------------------------------- rules

def connect(frm, to, above=None, below=None, clear=None, min_bulge=0, rise=0):
    rule = {"kind": "avoid" if clear else "connect", "from": frm, "to": to}
    if above is not None:
        rule["above"] = above
    if below is not None:
        rule["below"] = below
    if clear:
        rule["clear"] = clear
    if min_bulge:
        rule["minBulge"] = min_bulge
    if rise:
        rule["rise"] = rise
    return rule

def loop(round_=False, min_size=0, max_size=None, within=None, around=None, target=None):
    rule = {"kind": "enclose" if target else "loop"}
    if round_:
        rule["round"] = True
    if min_size:
        rule["minSize"] = min_size
    if max_size is not None:
        rule["maxSize"] = max_size
    if within:
        rule["within"] = within
    if around:
        rule["around"] = list(around)
    if target:
        rule["target"] = target
    return rule

def through(regions, ordered=True):
    return {"kind": "through", "regions": regions, "ordered": ordered}

def any_of(*rules):
    return {"kind": "anyOf", "options": list(rules)}

def component(rule):
    return {"type": "StrokeRule", "rule": rule}

# ------------------------------------------------------------------------------- shapes

def bent(a, b, height, n=16):
    """From a to b, bulging `height` to the left of a->b (up when a is left of b)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    return [(a[0] + dx * i / n + nx * 4 * height * (i / n) * (1 - i / n),
             a[1] + dy * i / n + ny * 4 * height * (i / n) * (1 - i / n)) for i in range(n + 1)]

def wobbly(points, amp=0.1, waves=5):
    """The same stroke by an unsteady hand: a small wave across it, the ends kept."""
    out = []
    dense = resample(points, 60)
    n = len(dense) - 1
    for i, (x, y) in enumerate(dense):
        j0, j1 = max(0, i - 1), min(n, i + 1)
        dx, dy = dense[j1][0] - dense[j0][0], dense[j1][1] - dense[j0][1]
        L = math.hypot(dx, dy) or 1
        k = amp * math.sin(math.pi * waves * i / n) if 0 < i < n else 0
        out.append((x - dy / L * k, y + dx / L * k))
    return out

def resample(points, n):
    """n + 1 points evenly along a polyline."""
    segs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:])]
    total = sum(segs) or 1
    out, k = [], 0
    for i in range(n + 1):
        d = total * i / n
        while k < len(segs) - 1 and d > segs[k]:
            d -= segs[k]
            k += 1
        t = min(1, d / segs[k]) if segs[k] else 0
        a, b = points[k], points[k + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out

def ring(cx, cy, rx, ry, start_deg=90, turns=1.05, n=32, wobble=0):
    steps = max(6, int(abs(turns) * n))
    a0 = math.radians(start_deg)
    out = []
    for i in range(steps + 1):
        a = a0 + 2 * math.pi * turns * i / steps
        w = 1 + wobble * math.sin(7 * a)
        out.append((cx + rx * math.cos(a) * w, cy + ry * math.sin(a) * w))
    return out

def zigzag(x, y, w, h, turns=8):
    return [(x + w * i / turns, y + (h if i % 2 else 0)) for i in range(turns + 1)]

def toward(p, q, d):
    L = math.hypot(q[0] - p[0], q[1] - p[1]) or 1
    return (p[0] + (q[0] - p[0]) / L * d, p[1] + (q[1] - p[1]) / L * d)

def across(y):
    """A swipe straight across the whole play area at height y."""
    return [(-5.8, y), (5.8, y)]

# ------------------------------------------------------------------------------- families

def connect_strokes(rule, shape, sizes, straight_ok, a=None, b=None):
    """Sensible strokes for a connect rule: `shape(a, b, size)` is the answer from one end to
    the other at a given size; the families vary it from the rule's own ends."""
    frm, to = rule["from"], rule["to"]
    a = a or centre(frm)
    b = b or centre(to)
    big, small = sizes
    # Off-centre ends, each still inside its region: a little short of the middle, to the side.
    a2 = toward(a, (a[0], a[1] + 1), reach(frm) * 0.4)
    b2 = toward(b, a, reach(to) * 0.4)
    out = [("from " + frm.get("name", "the start"), shape(a, b, big)),
           ("the other way round", list(reversed(shape(a, b, big)))),
           ("smaller", shape(a, b, small)),
           ("off-centre ends", shape(a2, b2, (big + small) / 2)),
           ("wobbly hand, the other way", wobbly(list(reversed(shape(a, b, small))), 0.1))]
    if straight_ok:
        out.append(("straight", [a, b]))
    return out

def loop_strokes(cx, cy, r, squash=0.75, shift=(0.3, -0.2), bigger=1.25, smaller=0.8):
    """Sensible closed shapes round (cx, cy): both ways round, sizes, off-centre, squashed,
    wobbly, and one left a little open where the hand met its start."""
    return [("round, anticlockwise", ring(cx, cy, r, r, 90, 1.05)),
            ("clockwise from the right", ring(cx, cy, r, r, 0, -1.05)),
            ("bigger", ring(cx, cy, r * bigger, r * bigger, 200, 1.05)),
            ("smaller, off-centre", ring(cx + shift[0], cy + shift[1], r * smaller, r * smaller, 270, 1.05)),
            ("squashed", ring(cx, cy, r * 1.1, r * 1.1 * squash, 150, -1.05)),
            ("wobbly hand", ring(cx, cy, r, r, 45, 1.05, wobble=0.05)),
            ("a little open", ring(cx, cy, r, r, 100, 0.94))]

def careless_swipes(*heights):
    return [(f"swipe across at y {y:g}", across(y)) for y in heights]
