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

def loop(round_=False, min_size=0, max_size=None, within=None, around=None, target=None,
         exclude=None):
    """`exclude=[regions]` (with a `target`): none of them may be held, not even in part."""
    if exclude and not target:
        raise ValueError("exclude goes with a target: a loop round one thing but not another")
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
    if exclude:
        rule["exclude"] = list(exclude)
    return rule

def crosses(a, b, times=None):
    """Goes over the line from a to b: at least once, or exactly `times` times."""
    rule = {"kind": "crosses", "line": [list(a), list(b)]}
    if times is not None:
        rule["times"] = times
    return rule

def winds(around, clockwise, turns=1, frm=None, either_end=False):
    """Goes round the point `turns` times (a tenth of a turn short still counts) the given way,
    read from its first point, or from the end in `frm`; `either_end=True` lets the player
    start from the stroke's other end, which then must lie in `frm`."""
    if either_end and not frm:
        raise ValueError("either_end needs frm: round a point either way is loop(around=...)")
    rule = {"kind": "winds", "around": list(around),
            "direction": "clockwise" if clockwise else "counterclockwise"}
    if turns != 1:
        rule["turns"] = turns
    if frm:
        rule["from"] = frm
    if either_end:
        rule["eitherEnd"] = True
    return rule

def all_of(*rules):
    return {"kind": "allOf", "options": list(rules)}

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
    out, k, before = [], 0, 0.0   # `before`: the length of the segments ahead of segment k
    for i in range(n + 1):
        d = total * i / n - before
        while k < len(segs) - 1 and d > segs[k]:
            d -= segs[k]
            before += segs[k]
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

def _line_frame(rule):
    """The crossing line's ends, its middle, its unit direction and the unit normal."""
    (ax, ay), (bx, by) = rule["line"]
    L = math.hypot(bx - ax, by - ay)
    d = ((bx - ax) / L, (by - ay) / L)
    return (ax, ay), (bx, by), ((ax + bx) / 2, (ay + by) / 2), d, (-d[1], d[0]), L

def _at(p, d, s, n=None, t=0):
    """p + d * s (+ n * t)."""
    n = n or (0, 0)
    return (p[0] + d[0] * s + n[0] * t, p[1] + d[1] * s + n[1] * t)

def _over(m, d, n, depth, times, spread):
    """Over the line `times` times round m, each pass a little further along it."""
    pts = []
    for i in range(times + 1):
        side = -1 if i % 2 == 0 else 1
        pts.append(_at(m, n, side * depth, d, spread * (i / max(times, 1) - 0.5)))
    return pts

def crossing_strokes(rule, depth=1.0):
    """Sensible strokes for a crosses rule: over the line the asked number of times (once when
    it asks for at least one), both ways, slanting, off-centre and by a wobbly hand; `depth` is
    how far each pass goes past the line."""
    a, b, m, d, n, L = _line_frame(rule)
    times = rule.get("times", 1)
    spread = L * 0.4 if times > 1 else 0
    straight = _over(m, d, n, depth, times, spread)
    near_a = _at(a, d, L * 0.25)
    return [("over the middle", resample(straight, 12 * times)),
            ("the other way", list(reversed(resample(straight, 12 * times)))),
            ("slanting", resample(_over(m, d, n, depth, times, spread + L * 0.3), 12 * times)),
            ("near one end", resample(_over(near_a, d, n, depth * 0.7, times, spread / 2), 12 * times)),
            ("wobbly hand", wobbly(straight, 0.08))]

def crossing_misses(rule, depth=1.0):
    """Careless strokes for a crosses rule: short of the line, beside it, past its end, and one
    pass too many or too few where it asks for a number."""
    a, b, m, d, n, L = _line_frame(rule)
    out = [("stops short", [_at(m, n, -depth), _at(m, n, -0.2)]),
           ("along beside it", [_at(a, n, -0.3), _at(b, n, -0.3)]),
           ("past its end", [_at(b, n, -depth, d, 0.5), _at(b, n, depth, d, 0.5)])]
    times = rule.get("times")
    if times:
        out.append(("once too often", resample(_over(m, d, n, depth, times + 1, L * 0.4), 12 * (times + 1))))
        if times > 1:
            out.append(("once too few", resample(_over(m, d, n, depth, times - 1, L * 0.4), 12 * times)))
    return out

def spiral(c, start, r_end, turns, n=32):
    """From `start` round c, `turns` times (negative: clockwise), its radius going to r_end."""
    r0 = math.hypot(start[0] - c[0], start[1] - c[1])
    a0 = math.atan2(start[1] - c[1], start[0] - c[0])
    steps = max(8, int(abs(turns) * n))
    return [(c[0] + (r0 + (r_end - r0) * i / steps) * math.cos(a0 + 2 * math.pi * turns * i / steps),
             c[1] + (r0 + (r_end - r0) * i / steps) * math.sin(a0 + 2 * math.pi * turns * i / steps))
            for i in range(steps + 1)]

def winding_strokes(rule, r):
    """Sensible strokes for a winds rule at about radius r: the asked way round, rings from
    different places and sizes, or, with a start region, spirals out and in from it (and drawn
    towards it where either end may start)."""
    c = rule["around"]
    sign = -1 if rule["direction"] == "clockwise" else 1
    turns = rule.get("turns", 1) + 0.08
    if "from" not in rule:
        return [("round from the top", ring(c[0], c[1], r, r, 90, sign * turns)),
                ("round from the left, bigger", ring(c[0], c[1], r * 1.3, r * 1.3, 180, sign * turns)),
                ("smaller, squashed", ring(c[0], c[1], r * 0.8, r * 0.6, 300, sign * turns)),
                ("wobbly hand", ring(c[0], c[1], r, r, 30, sign * turns, wobble=0.05)),
                ("a spiral out", spiral(c, (c[0], c[1] - r * 0.6), r * 1.2, sign * turns))]
    s = centre(rule["from"])
    r0 = math.hypot(s[0] - c[0], s[1] - c[1])
    out = [("out from the start", spiral(c, s, r0 * 1.3, sign * turns)),
           ("in from the start", spiral(c, s, r0 * 0.7, sign * turns)),
           ("wobbly hand", wobbly(spiral(c, s, r0 * 1.15, sign * turns), 0.05)),
           ("off-centre start", spiral(c, toward(s, c, reach(rule["from"]) * 0.4), r0 * 1.2, sign * turns)),
           ("further out, and round again", spiral(c, s, r0 * 1.6, sign * (turns + 0.5)))]
    if rule.get("eitherEnd"):
        out.append(("towards the start", list(reversed(spiral(c, s, r0 * 1.3, sign * turns)))))
    return out

def winding_misses(rule, r):
    """Careless strokes for a winds rule: the other way round, half way round, a ring beside
    the point, and, where only one end may start, the right way drawn towards the start."""
    c = rule["around"]
    sign = -1 if rule["direction"] == "clockwise" else 1
    turns = rule.get("turns", 1) + 0.08
    start = centre(rule["from"]) if "from" in rule else (c[0] + r, c[1])
    out = [("the other way round", spiral(c, start, r * 1.2, -sign * turns)),
           ("half way round", spiral(c, start, r * 1.2, sign * 0.5)),
           ("a ring beside it", ring(c[0] + r * 3, c[1], r * 0.8, r * 0.8, 90, sign * turns))]
    if "from" in rule and not rule.get("eitherEnd"):
        out.append(("towards the start", list(reversed(spiral(c, start, r * 1.3, sign * turns)))))
    return out
