"""A Draw level's answer in its source: the stroke rule (as the `StrokeRule` component's `rule`
takes it, the dicts stroke_rules.py builds), checked against the level's picture, and the
strokes the level bot tries, derived from the rule where it can: the answers a person would
draw for it and careless ones that must not win. docs/levels.md describes the keys."""

import math

import json

import stroke_rules as sr

KINDS = ("connect", "avoid", "loop", "enclose", "through", "crosses", "winds", "anyOf", "allOf")
# Where a rule of each kind keeps its regions: one region, or a list of them.
ONE_REGION = ("from", "to", "within", "target")
REGION_LISTS = ("clear", "exclude", "regions")
# The bot needs this many of each to say a level is judged fairly.
AT_LEAST = 5
# Careless swipes across the whole screen: under the ground line, mid-picture, in the sky.
SWIPES = (-3.5, 2.0, 7.2)


# The point template's trigger radius; a level widens it by scaling the points' parent.
POINT_RADIUS = 0.45


def points_parent(radius):
    """The marks' triggers' parent, scaled where a level wants roomier marks."""
    node = {"name": "Points"}
    if abs(radius - POINT_RADIUS) > 1e-6:
        k = round(radius / POINT_RADIUS, 3)
        node["transform"] = {"scale": [k, k, 1]}
    return node


def playtest_text(sensible, careless=()):
    """The playtest file's text: one stroke a line, coordinates to two decimals."""
    def rows(strokes):
        return ",\n".join('    {"name": %s, "stroke": [%s]}' % (
            json.dumps(name), ", ".join("[%s, %s]" % (fmt(x), fmt(y)) for x, y in stroke))
            for name, stroke in strokes)
    text = '{\n  "sensible": [\n' + rows(sensible) + '\n  ]'
    if careless:
        text += ',\n  "careless": [\n' + rows(careless) + '\n  ]'
    return text + '\n}\n'


def fmt(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def with_ends(stroke, run=0.25):
    """A stroke as a finger draws it: it starts a little before the first mark and ends past the last."""
    (x0, y0), (x1, y1) = stroke[0], stroke[1]
    (xa, ya), (xb, yb) = stroke[-2], stroke[-1]
    d0 = math.hypot(x0 - x1, y0 - y1) or 1
    d1 = math.hypot(xb - xa, yb - ya) or 1
    return ([(x0 + (x0 - x1) / d0 * run, y0 + (y0 - y1) / d0 * run)] + list(stroke)
            + [(xb + (xb - xa) / d1 * run, yb + (yb - ya) / d1 * run)])


class RuleError(Exception):
    pass


def regions_of(rule):
    """(where, region) of every region the rule names, sub-rules included."""
    out = []
    for key in ONE_REGION:
        if key in rule:
            out.append((key, rule[key]))
    for key in REGION_LISTS:
        for i, region in enumerate(rule.get(key, [])):
            out.append((f"{key}[{i}]", region))
    for i, option in enumerate(rule.get("options", [])):
        out += [(f"options[{i}].{where}", region) for where, region in regions_of(option)]
    return out


def check(rule, paths):
    """Refuses a rule the game would not load or that names a node the level lacks."""
    if not isinstance(rule, dict) or rule.get("kind") not in KINDS:
        kind = rule.get("kind") if isinstance(rule, dict) else rule
        raise RuleError(f"answer.stroke: {kind!r} is not a stroke rule kind (one of {', '.join(KINDS)})")
    for option in rule.get("options", []):
        check(option, paths)
    for where, region in regions_of(rule):
        if not isinstance(region, dict):
            raise RuleError(f"answer.stroke.{where}: a region is an object ({{\"circle\": [x, y, r]}}...)")
        if "object" in region and region["object"] not in paths:
            raise RuleError(f"answer.stroke.{where}: the region names {region['object']!r}, which is not in the picture")


def check_marks(marks):
    if not isinstance(marks, list) or not marks:
        raise RuleError("answer.marks: a Draw level lists the hint's marks on one answer, in order ([[x, y], ...])")
    for i, m in enumerate(marks):
        if not (isinstance(m, list) and len(m) == 2 and all(isinstance(v, (int, float)) for v in m)):
            raise RuleError(f"answer.marks[{i}]: a mark is [x, y]")


def _end_region(region, mark):
    """The region as the generator can measure it: an object's box is known only in the game,
    so the mark the answer puts on it stands for it."""
    if "object" in region:
        return sr.circle(mark[0], mark[1], 0.4, region.get("name"))
    return region



def _inside(region, p):
    """Whether p lies in the region (a polygon counts as holding it: the game judges that)."""
    if "circle" in region:
        x, y, r = region["circle"]
        return math.hypot(p[0] - x, p[1] - y) <= r
    if "rect" in region:
        left, bottom, right, top = region["rect"]
        return left <= p[0] <= right and bottom <= p[1] <= top
    return True


def _pt(p):
    return f"({p[0]:.2f}, {p[1]:.2f})"


def _mean_radius(c, marks):
    return sum(math.hypot(x - c[0], y - c[1]) for x, y in marks) / len(marks)


def _centroid(marks):
    return (sum(x for x, _ in marks) / len(marks), sum(y for _, y in marks) / len(marks))


def derive(rule, marks, bend=(1.0, 0.5)):
    """(sensible, careless): [(name, [(x, y), ...])], made from the rule and its marks."""
    kind = rule["kind"]
    marks = [tuple(m) for m in marks]
    careless = sr.careless_swipes(*SWIPES)
    if kind in ("connect", "avoid"):
        a, b = marks[0], marks[-1]
        # A straight chord is an answer unless the rule asks the stroke to bend or to keep to a
        # side of a line the chord may cross.
        shaped = any(k in rule for k in ("minBulge", "rise"))
        ends = dict(rule, **{"from": _end_region(rule["from"], a), "to": _end_region(rule["to"], b)})
        sensible = sr.connect_strokes(ends, sr.bent, bend, not shaped, a=a, b=b)
        for name, stroke in sensible:
            first, last = stroke[0], stroke[-1]
            if not ((_inside(ends["from"], first) and _inside(ends["to"], last))
                    or (_inside(ends["to"], first) and _inside(ends["from"], last))):
                raise RuleError(f"answer.marks: the derived stroke {name!r} would not end in both regions "
                                f"(from {_pt(first)} to {_pt(last)}): put the first and last marks well inside "
                                "the rule's `from` and `to`")
        if shaped:
            careless.append(("the bare chord", [a, b]))
        return sensible, careless
    if kind in ("loop", "enclose"):
        c = tuple(rule["around"]) if "around" in rule else _centroid(marks)
        if kind == "enclose" and "object" not in rule["target"] and "around" not in rule:
            c = sr.centre(rule["target"])
        return sr.loop_strokes(c[0], c[1], _mean_radius(c, marks)), careless
    if kind == "crosses":
        return sr.crossing_strokes(rule), careless + sr.crossing_misses(rule)
    if kind == "winds":
        r = _mean_radius(rule["around"], marks)
        return sr.winding_strokes(rule, r), careless + sr.winding_misses(rule, r)
    if kind == "through":
        centres = [sr.centre(_end_region(region, marks[min(i, len(marks) - 1)]))
                   for i, region in enumerate(rule["regions"])]
        way = with_ends(sr.resample(centres, 12 * (len(centres) - 1)))
        back = list(reversed(way))
        shift = [(x + 0.12, y - 0.12) for x, y in way]
        return ([("through them in order", way), ("from the other end", back),
                 ("a little off their middles", shift), ("wobbly hand", sr.wobbly(way, 0.08)),
                 ("wobbly hand, the other way", sr.wobbly(back, 0.08))], careless)
    if kind == "anyOf":
        # The first option is the one the marks lie on.
        return derive(rule["options"][0], marks, bend)
    # Every option at once: nothing general to derive; the level lists its own.
    return [], careless


def strokes_of(listed, where):
    """A source's own strokes, [{"name": ..., "stroke": [[x, y], ...]}], as derive() gives them."""
    out = []
    for i, s in enumerate(listed):
        pts = s.get("stroke") if isinstance(s, dict) else None
        if not (isinstance(s, dict) and isinstance(s.get("name"), str) and isinstance(pts, list) and len(pts) >= 2
                and all(isinstance(p, list) and len(p) == 2 for p in pts)):
            raise RuleError(f"answer.{where}[{i}]: a stroke is {{\"name\": ..., \"stroke\": [[x, y], ...]}}")
        out.append((s["name"], [tuple(p) for p in pts]))
    return out
