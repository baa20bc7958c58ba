import os
from kit.palette import C
from content_out import OUT as CONTENT  # noqa: E402  (content/, or $HUNCH_CONTENT_OUT)
import os, json
INK=C("ink"); PAPER=C("paper"); SKY=C("sky"); LEAF=C("leaf"); SUN=C("sun"); BERRY=C("berry"); PLUM=C("plum")
SKIN=C("skin"); WOOD=C("oak"); DARK_LEAF=C("backdrop.leaf.3"); NIGHT=C("backdrop.ink.2"); WHITE=C("white")
ROOT=CONTENT
W, H = 1200, 1500   # the level picture frame in pixels: x from -6 to 6, y from 9.5 down to -5.5
S = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
def px(x, y): return ((x + 6) * 100, (9.5 - y) * 100)
def world(pxx, pxy): return (round(pxx / 100 - 6, 3), round(9.5 - pxy / 100, 3))

def svg(body, w, h, vb):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            f'{body}\n</svg>\n')

# The point template's trigger radius; a level widens it by scaling the points' parent.
POINT_RADIUS = 0.45

class Level:
    """One Draw level: its pictures (in the shared pixel frame) and its template."""
    def __init__(self, n, quest, emoji, points, icon, pos_emoji=None, radius=POINT_RADIUS):
        self.n, self.quest, self.emoji, self.points, self.icon = n, quest, emoji, points, icon
        self.pos_emoji, self.radius = pos_emoji, radius
        self.art = f"{ROOT}/art/levels/level{n}"
        os.makedirs(self.art, exist_ok=True)
        self.groups = {"Scene": [], "First": [], "Success": []}
        self.anim = None  # (controller json, {group: [children]})
        self.bg = None
        self.rule = None  # the stroke rule (stroke_rules.py); None keeps the path marks

    def background(self, body):
        # Drawn at half size and scaled up: it is soft and large, detail lives in the parts.
        open(f"{self.art}/bg.svg", "w").write(svg(body, W // 2, H // 2, f"0 0 {W} {H}"))
        self.bg = {"name": "Background", "transform": {"position": [0, 2, 0], "scale": [2, 2, 1]},
                   "components": [{"type": "SpriteRenderer", "sprite": f"art/levels/level{self.n}/bg.svg",
                                   "sortingOrder": -10}]}

    def part(self, group, name, box, body, order=1, extra=None):
        """A sprite cut from the frame: `box` = (x0, y0, x1, y1) in frame pixels."""
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        open(f"{self.art}/{name.lower()}.svg", "w").write(svg(body, w, h, f"{x0} {y0} {w} {h}"))
        cx, cy = world((x0 + x1) / 2, (y0 + y1) / 2)
        node = {"name": name, "transform": {"position": [cx, cy, 0]},
                "components": [{"type": "SpriteRenderer", "sprite": f"art/levels/level{self.n}/{name.lower()}.svg",
                                "sortingOrder": order}]}
        if extra: node.update(extra)
        self.groups.setdefault(group, []).append(node)
        return node

    def template(self):
        lm = {"type": "LevelManager", "mode": "Draw", "typeEmoji": self.emoji,
              "iconSuccess": "IconSuccess", "posEmoji": "PosEmoji" if self.pos_emoji else None,
              "anim": "Anim:Animator" if self.anim else None,
              "textQuest": self.quest, "first": "First", "success": "Success",
              "hint": "Hint", "hintInstan": "Points",
              "listWall": ["Walls/Left", "Walls/Right", "Walls/Bottom", "Walls/Top"]}
        def wall(name, size):
            return {"name": name, "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": size}, {"type": "Wall"}]}
        children = [self.bg, {"name": "Scene", "children": self.groups["Scene"]},
                    {"name": "First", "children": self.groups["First"]},
                    {"name": "Success", "active": False, "children": self.groups["Success"]}]
        if self.anim:
            controller, kids = self.anim
            children.append({"name": "Anim", "active": False,
                             "components": [{"type": "Animator", "controller": controller}],
                             "children": kids})
        children += [
            {"name": "Hint", "children": [{"name": f"P{i}", "transform": {"position": [x, y, 0]}}
                                          for i, (x, y) in enumerate(self.points)]},
            points_parent(self.radius),
            {"name": "Walls", "children": [wall("Left", [0.4, 40]), wall("Right", [0.4, 40]),
                                           wall("Bottom", [40, 0.4]), wall("Top", [40, 0.4])]},
            {"name": "IconSuccess", "transform": {"position": [self.icon[0], self.icon[1], 0], "scale": [0.6, 0.6, 1]}}]
        if self.pos_emoji:
            children.append({"name": "PosEmoji", "transform": {"position": [self.pos_emoji[0], self.pos_emoji[1], 0]}})
        components = [lm] + ([{"type": "StrokeRule", "rule": self.rule}] if self.rule else [])
        return {"name": f"Level{self.n}", "components": components, "children": children}

    def write(self, sensible, careless=()):
        os.makedirs(f"{ROOT}/Levels", exist_ok=True)
        with open(f"{ROOT}/Levels/Level{self.n}.json", "w") as f:
            json.dump(self.template(), f, indent=2, ensure_ascii=False)
            f.write("\n")
        write_playtest(f"Levels/Level{self.n}", sensible, careless)


def points_parent(radius):
    node = {"name": "Points"}
    if abs(radius - POINT_RADIUS) > 1e-6:
        k = round(radius / POINT_RADIUS, 3)
        node["transform"] = {"scale": [k, k, 1]}
    return node

def write_playtest(rel, sensible, careless=()):
    """The strokes a person would plausibly draw for the quest, each of which must win, and
    careless ones, none of which may (world units)."""
    os.makedirs(os.path.dirname(f"{ROOT}/playtest/{rel}.json"), exist_ok=True)
    with open(f"{ROOT}/playtest/{rel}.json", "w") as f:
        f.write(playtest_text(sensible, careless))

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

def arc(a, b, height, n=12):
    """World points of a parabola from a to b bulging `height` to the left of a->b (up when a is left)."""
    import math
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    out = []
    for i in range(n + 1):
        t = i / n
        h = 4 * height * t * (1 - t)
        out.append((a[0] + dx * t + nx * h, a[1] + dy * t + ny * h))
    return out

def wave(a, b, amp, waves=1.5, n=16):
    """World points of a wavy line from a to b."""
    import math
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    return [(a[0] + dx * i / n + nx * amp * math.sin(math.pi * 2 * waves * i / n),
             a[1] + dy * i / n + ny * amp * math.sin(math.pi * 2 * waves * i / n)) for i in range(n + 1)]

def with_ends(stroke, run=0.25):
    """A stroke as a finger draws it: it starts a little before the first mark and ends past the last."""
    import math
    (x0, y0), (x1, y1) = stroke[0], stroke[1]
    (xa, ya), (xb, yb) = stroke[-2], stroke[-1]
    d0 = math.hypot(x0 - x1, y0 - y1) or 1
    d1 = math.hypot(xb - xa, yb - ya) or 1
    return ([(x0 + (x0 - x1) / d0 * run, y0 + (y0 - y1) / d0 * run)] + list(stroke)
            + [(xb + (xb - xa) / d1 * run, yb + (yb - ya) / d1 * run)])

def ring(cx, cy, rx, ry, start_deg=90, turns=1.0, n=24):
    """World points of an ellipse, from start_deg counter-clockwise (turns < 0: clockwise)."""
    import math
    steps = max(4, int(abs(turns) * n))
    a0 = math.radians(start_deg)
    return [(cx + rx * math.cos(a0 + 2 * math.pi * turns * i / steps),
             cy + ry * math.sin(a0 + 2 * math.pi * turns * i / steps)) for i in range(steps + 1)]

def looping(name, sprite, position, order, clip, active=True):
    """A picture whose own animator starts its one looping state whenever the picture shows."""
    node = {"name": name, "transform": {"position": [position[0], position[1], 0]},
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order},
                           {"type": "Animator", "controller": {"defaultState": "Loop", "states": [
                               {"name": "Loop", "clip": dict(clip, loop=True)}]}}]}
    if not active:
        node["active"] = False
    return node

def path_through(points, smooth=0.35):
    """A smooth SVG path (frame pixels) through world points."""
    P = [px(x, y) for x, y in points]
    d = f"M{P[0][0]:.0f} {P[0][1]:.0f}"
    for i in range(1, len(P)):
        p0 = P[i - 2] if i >= 2 else P[i - 1]
        p1, p2 = P[i - 1], P[i]
        p3 = P[i + 1] if i + 1 < len(P) else P[i]
        c1 = (p1[0] + (p2[0] - p0[0]) * smooth / 2, p1[1] + (p2[1] - p0[1]) * smooth / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * smooth / 2, p2[1] - (p3[1] - p1[1]) * smooth / 2)
        d += f" C{c1[0]:.0f} {c1[1]:.0f} {c2[0]:.0f} {c2[1]:.0f} {p2[0]:.0f} {p2[1]:.0f}"
    return d

def cloud(cx, cy, s=1.0, fill=WHITE):
    return (f'<path transform="translate({cx},{cy}) scale({s})" d="M-90 30 Q-110 -10 -70 -20 Q-60 -60 -20 -50 '
            f'Q0 -80 40 -55 Q80 -60 80 -20 Q115 -10 100 30 Z" fill="{fill}" {S}/>')

def kid(hx, hy, mouth="smile", shirt=BERRY, arm_to=None):
    """A child whose head centre is at frame (hx, hy); the right arm reaches arm_to."""
    b = f'<path d="M{hx-40} {hy+150} L{hx-30} {hy+230} M{hx+30} {hy+150} L{hx+40} {hy+230}" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
    b += f'<rect x="{hx-50}" y="{hy+55}" width="100" height="110" rx="36" fill="{shirt}" {S}/>'
    if arm_to:
        b += f'<path d="M{hx+40} {hy+80} Q{(hx+arm_to[0])/2+30} {(hy+arm_to[1])/2+40} {arm_to[0]} {arm_to[1]}" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
        b += f'<path d="M{hx+40} {hy+80} Q{(hx+arm_to[0])/2+30} {(hy+arm_to[1])/2+40} {arm_to[0]} {arm_to[1]}" fill="none" stroke="{SKIN}" stroke-width="14" stroke-linecap="round"/>'
        b += f'<circle cx="{arm_to[0]}" cy="{arm_to[1]}" r="16" fill="{SKIN}" {S}/>'
    b += f'<path d="M{hx-40} {hy+80} Q{hx-80} {hy+120} {hx-70} {hy+160}" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
    b += f'<path d="M{hx-40} {hy+80} Q{hx-80} {hy+120} {hx-70} {hy+160}" fill="none" stroke="{SKIN}" stroke-width="14" stroke-linecap="round"/>'
    b += f'<circle cx="{hx}" cy="{hy}" r="58" fill="{SKIN}" {S}/>'
    b += f'<path d="M{hx-58} {hy-6} Q{hx-50} {hy-70} {hx} {hy-62} Q{hx+54} {hy-66} {hx+58} {hy-10} Q{hx+20} {hy-40} {hx-58} {hy-6} Z" fill="{INK}"/>'
    b += eyes(hx, hy)
    b += mouth_of(hx, hy + 26, mouth)
    return b

def eyes(hx, hy, dx=20, r=7):
    return (f'<circle cx="{hx-dx}" cy="{hy}" r="{r}" fill="{INK}"/><circle cx="{hx+dx}" cy="{hy}" r="{r}" fill="{INK}"/>')

def mouth_of(cx, cy, kind, w=18):
    if kind == "smile":
        return f'<path d="M{cx-w} {cy-4} Q{cx} {cy+14} {cx+w} {cy-4}" fill="none" {S}/>'
    if kind == "sad":
        return f'<path d="M{cx-w} {cy+8} Q{cx} {cy-8} {cx+w} {cy+8}" fill="none" {S}/>'
    if kind == "open":
        return f'<ellipse cx="{cx}" cy="{cy+2}" rx="{w*0.6:.0f}" ry="{w*0.7:.0f}" fill="{INK}"/>'
    return f'<path d="M{cx-w} {cy} L{cx+w} {cy}" fill="none" {S}/>'
