"""The people of the cast: one rig of parts for everyone, four builds, and a look per person.

A build is the proportion system (a grown-up about 3.2 units tall, an elder a little less, a
child about 2.2, a toddler about 1.5); a look is skin, hair, clothes and a few extras. People
face the viewer; "left" and "right" in part and anchor names are as seen on the screen.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

from kit.draw import OUTLINE, Canvas, rotate, translate
from kit.faces import FaceLayout
from kit.palette import C
from kit.rig import Character, Part


@dataclass(frozen=True)
class Build:
    height: float
    head_r: float
    shoulder_y: float     # top of the torso
    hip_y: float          # where the legs join
    torso_w: float        # across the shoulders
    hip_w: float
    upper_arm: float
    fore_arm: float
    arm_w: float
    hand_r: float
    leg_w: float
    shoe_rx: float
    shoe_ry: float


BUILDS = {
    "adult": Build(3.2, 0.56, 2.08, 1.2, 0.92, 0.82, 0.5, 0.46, 0.21, 0.13, 0.27, 0.2, 0.11),
    "elder": Build(3.0, 0.54, 1.92, 1.12, 0.9, 0.82, 0.46, 0.44, 0.2, 0.125, 0.26, 0.19, 0.1),
    "child": Build(2.2, 0.5, 1.24, 0.7, 0.72, 0.66, 0.33, 0.3, 0.17, 0.105, 0.2, 0.15, 0.09),
    "toddler": Build(1.5, 0.42, 0.72, 0.38, 0.62, 0.6, 0.22, 0.2, 0.15, 0.09, 0.18, 0.12, 0.075),
}


@dataclass(frozen=True)
class Look:
    skin: str
    hair: str
    hair_style: str       # short, spiky, long, bob, bun, pigtails, bald, curl
    top: str
    bottom: str
    bottom_style: str     # trousers, shorts, skirt, dress, onesie, tail (a mermaid's, in place of legs)
    sleeves: str = "long"
    shoes: str = "ink.soft"
    extras: tuple = ()    # crown, cap, glasses, mustache, beard, cape, tie, collar, buttons, bow, apron, trim, belt


def _shoe_ry(b: Build) -> float:
    return max(b.shoe_ry, b.leg_w * 0.55)


def _leg_geom(b: Build, knee: float, thigh_f: float, shin_f: float):
    # The ankle stands where the shoe's sole, outline included, touches the ground.
    length = b.hip_y - (1.5 * _shoe_ry(b) + OUTLINE / 2)
    # A shin a little longer than the thigh: seated, the knee comes to about a seat's height.
    thigh = length * 0.45
    shin = length - thigh
    kx, ky = 0.0, -thigh * thigh_f
    r = math.radians(knee)
    ax, ay = kx + math.sin(r) * shin * shin_f, ky - math.cos(r) * shin * shin_f
    return (0.0, 0.0), (kx, ky), (ax, ay)


def _arm_geom(b: Build, elbow: float):
    ex, ey = 0.0, -b.upper_arm
    r = math.radians(elbow)
    return (0.0, 0.0), (ex, ey), (ex + math.sin(r) * b.fore_arm, ey - math.cos(r) * b.fore_arm)


def person(name: str, build: str, look: Look, note: str = "") -> Character:
    b = BUILDS[build]
    L = look
    skin = C(L.skin)
    legs_colour = C(L.bottom) if L.bottom_style in ("trousers", "onesie") else skin
    r = b.head_r

    def shoe_frame(bend):
        """Where the shoe sits: its centre, the way its toe points and the way down its shin."""
        knee, thigh_f, shin_f, toe = bend
        _, kn, ank = _leg_geom(b, knee, thigh_f, shin_f)
        dx, dy = ank[0] - kn[0], ank[1] - kn[1]
        n = math.hypot(dx, dy) or 1.0
        down = (dx / n, dy / n)
        tip = (-down[1] * toe, down[0] * toe)
        ry = _shoe_ry(b)
        centre = (ank[0] + tip[0] * b.shoe_rx * 0.3 + down[0] * ry * 0.5,
                  ank[1] + tip[1] * b.shoe_rx * 0.3 + down[1] * ry * 0.5)
        return centre, tip, down, ry

    def draw_leg(c: Canvas, bend):
        if L.bottom_style == "tail":
            return                  # the body draws the tail; the legs only mark where feet would be
        knee, thigh_f, shin_f, toe = bend
        hip, kn, ank = _leg_geom(b, knee, thigh_f, shin_f)
        c.tube([hip, kn, ank], legs_colour, b.leg_w)
        if L.bottom_style == "shorts":
            end = (hip[0] + (kn[0] - hip[0]) * 0.5, hip[1] + (kn[1] - hip[1]) * 0.5)
            c.tube([hip, end], C(L.bottom), b.leg_w + 0.06)
        shoe = C(L.bottom) if L.bottom_style == "onesie" else C(L.shoes)
        centre, tip, _, ry = shoe_frame(bend)
        with c.at(translate(*centre), rotate(math.degrees(math.atan2(tip[1], tip[0])))):
            c.ellipse(0, 0, max(b.shoe_rx, b.leg_w * 0.8), ry, shoe)

    def leg_points(bend):
        if L.bottom_style == "tail":
            return {}               # no feet: `feet` falls to the bottom of the picture
        centre, _, down, ry = shoe_frame(bend)
        return {"foot": (centre[0] + down[0] * (ry + OUTLINE / 2), centre[1] + down[1] * (ry + OUTLINE / 2))}

    def draw_arm(c: Canvas, bend):
        elbow, hand = bend
        sh, el, wr = _arm_geom(b, elbow)
        c.tube([sh, el, wr], skin, b.arm_w)
        if L.sleeves == "long":
            c.tube([sh, el, (el[0] + (wr[0] - el[0]) * 0.75, el[1] + (wr[1] - el[1]) * 0.75)], C(L.top), b.arm_w + 0.02)
        else:
            c.tube([sh, (0, -b.upper_arm * 0.45)], C(L.top), b.arm_w + 0.06)
        if hand == "point":
            ang = math.atan2(wr[0] - el[0], -(wr[1] - el[1]))
            fx, fy = math.sin(ang), -math.cos(ang)
            tip = (wr[0] + fx * b.hand_r * 2.1, wr[1] + fy * b.hand_r * 2.1)
            c.tube([wr, tip], skin, b.hand_r * 0.75)
        c.circle(wr[0], wr[1], b.hand_r, skin)

    def arm_points(bend):
        elbow, hand = bend
        _, _, wr = _arm_geom(b, elbow)
        return {"hand": wr}

    top_h = b.shoulder_y - b.hip_y

    def draw_body(c: Canvas, bend):
        top = C(L.top)
        # The neck, then the torso as a soft trapezoid, widest at the shoulders.
        c.rrect(-r * 0.22, top_h - 0.1, r * 0.22, top_h + 0.22, 0.06, skin)
        tw, hw = b.torso_w / 2, b.hip_w / 2
        k = 0.22
        c.path([("M", [(-hw, 0.02)]), ("L", [(-tw, top_h - k)]), ("Q", [(-tw, top_h), (-tw + k, top_h)]),
                ("L", [(tw - k, top_h)]), ("Q", [(tw, top_h), (tw, top_h - k)]), ("L", [(hw, 0.02)]),
                ("Q", [(hw, -0.08), (hw - 0.1, -0.08)]), ("L", [(-hw + 0.1, -0.08)]),
                ("Q", [(-hw, -0.08), (-hw, 0.02)]), ("Z", [])], top)
        if "collar" in L.extras:
            for s in (-1, 1):
                c.poly([(0, top_h - 0.02), (s * r * 0.42, top_h - 0.02), (s * r * 0.12, top_h - 0.3)], C("paper"))
        if "tie" in L.extras:
            c.poly([(0, top_h - 0.08), (0.07, top_h - 0.2), (0.03, top_h * 0.45), (0, top_h * 0.38),
                    (-0.03, top_h * 0.45), (-0.07, top_h - 0.2)], C("berry"))
        if "buttons" in L.extras:
            for i in range(3):
                c.circle(0, top_h * (0.72 - i * 0.25), 0.035, C("paper"), False)
        if "apron" in L.extras:
            c.rrect(-hw * 0.7, -0.5 * top_h, hw * 0.7, top_h * 0.65, 0.08, C("paper"))
        if "trim" in L.extras:
            c.rrect(-0.09, -0.06, 0.09, top_h - 0.05, 0.05, C("paper"))
            for i in range(3):
                c.circle(0, top_h * (0.7 - i * 0.25), 0.03, C("ink"), False)
        if L.bottom_style in ("skirt", "dress"):
            colour = C(L.top if L.bottom_style == "dress" else L.bottom)
            drop = b.hip_y * 0.42
            c.path([("M", [(-hw + 0.02, 0.12)]), ("L", [(hw - 0.02, 0.12)]),
                    ("Q", [(hw + 0.12, -drop * 0.5), (hw + 0.2, -drop)]),
                    ("Q", [(0, -drop - 0.1), (-hw - 0.2, -drop)]),
                    ("Q", [(-hw - 0.12, -drop * 0.5), (-hw + 0.02, 0.12)]), ("Z", [])], colour)
        elif L.bottom_style == "tail":
            _mermaid_tail(c, b, hw, C(L.bottom), seated=bend == "sit")
        elif L.bottom_style == "shorts":
            c.rrect(-hw, -0.2, hw, 0.1, 0.08, C(L.bottom))
        elif L.bottom_style == "trousers":
            c.rrect(-hw, -0.14, hw, 0.08, 0.06, C(L.bottom))
        if "belt" in L.extras:
            c.rrect(-hw, 0.02, hw, 0.12, 0.03, C("cocoa"))

    def draw_cape(c: Canvas, bend):
        # Hangs from the shoulders behind everything else.
        w = b.torso_w * 0.75
        c.path([("M", [(-w * 0.6, 0)]), ("Q", [(-w * 1.2, -b.shoulder_y * 0.5), (-w * 1.25, -b.shoulder_y * 0.88)]),
                ("Q", [(0, -b.shoulder_y * 0.95), (w * 1.25, -b.shoulder_y * 0.88)]),
                ("Q", [(w * 1.2, -b.shoulder_y * 0.5), (w * 0.6, 0)]), ("Z", [])], C("berry.dark"))
        c.rrect(-w * 0.75, -0.1, w * 0.75, 0.1, 0.1, C("paper"))

    hair = C(L.hair)

    def draw_head(c: Canvas, bend):
        st = L.hair_style
        if st in ("long", "bob"):
            low = -1.15 * r if st == "long" else -0.55 * r
            c.path([("M", [(-1.1 * r, 0.1 * r)]), ("C", [(-1.2 * r, 1.45 * r), (1.2 * r, 1.45 * r), (1.1 * r, 0.1 * r)]),
                    ("L", [(1.12 * r, low + 0.15 * r)]), ("Q", [(1.12 * r, low), (0.9 * r, low)]),
                    ("L", [(-0.9 * r, low)]), ("Q", [(-1.12 * r, low), (-1.12 * r, low + 0.15 * r)]), ("Z", [])], hair)
        if st == "pigtails":
            for s in (-1, 1):
                c.ellipse(s * 1.12 * r, 0.05 * r, 0.3 * r, 0.38 * r, hair)
        if st == "bun":
            c.circle(0, 1.08 * r, 0.36 * r, hair)
        for s in (-1, 1):
            c.circle(s * 0.97 * r, -0.02 * r, 0.17 * r, skin)
        c.circle(0, 0, r, skin)
        if st == "bald":
            for s in (-1, 1):
                c.path([("M", [(s * 0.98 * r, 0.42 * r)]), ("Q", [(s * 1.18 * r, 0.2 * r), (s * 1.0 * r, -0.12 * r)]),
                        ("Q", [(s * 0.86 * r, 0.18 * r), (s * 0.98 * r, 0.42 * r)]), ("Z", [])], hair)
            c.curve([("M", [(-0.3 * r, 0.78 * r)]), ("Q", [(0, 0.88 * r), (0.25 * r, 0.8 * r)])], C("paper"),
                    width=0.05)
        elif st == "curl":
            c.curve([("M", [(-0.1 * r, 0.98 * r)]), ("Q", [(0.05 * r, 1.32 * r), (0.2 * r, 1.12 * r)]),
                     ("Q", [(0.26 * r, 0.96 * r), (0.08 * r, 1.02 * r)])], hair, width=0.07)
        else:
            fr = 0.5 if st != "spiky" else 0.55
            c.path([("M", [(-1.03 * r, 0.08 * r)]), ("C", [(-1.08 * r, 1.36 * r), (1.08 * r, 1.36 * r), (1.03 * r, 0.08 * r)]),
                    ("Q", [(0.85 * r, fr * r), (0.35 * r, (fr - 0.02) * r)]), ("Q", [(0.05 * r, (fr + 0.16) * r),
                                                                               (-0.3 * r, (fr + 0.02) * r)]),
                    ("Q", [(-0.85 * r, fr * r), (-1.03 * r, 0.08 * r)]), ("Z", [])], hair)
            if st == "spiky":
                for x, h in ((-0.45, 1.16), (0.0, 1.28), (0.45, 1.16)):
                    c.poly([((x - 0.22) * r, (h - 0.32) * r), (x * r, h * r), ((x + 0.22) * r, (h - 0.32) * r)], hair)
        if "bow" in L.extras:
            for s in (-1, 1):
                c.poly([(0.55 * r, 0.9 * r), (0.55 * r + s * 0.3 * r, 1.05 * r), (0.55 * r + s * 0.3 * r, 0.75 * r)],
                       C("berry"))
            c.circle(0.55 * r, 0.9 * r, 0.08 * r, C("berry"))
        if "cap" in L.extras:
            c.path([("M", [(-1.0 * r, 0.55 * r)]), ("Q", [(-1.0 * r, 1.25 * r), (0, 1.3 * r)]),
                    ("Q", [(1.0 * r, 1.25 * r), (1.0 * r, 0.55 * r)]), ("Z", [])], C("navy"))
            c.rrect(-1.08 * r, 0.42 * r, 1.08 * r, 0.62 * r, 0.08 * r, C("ink.soft"))
            c.circle(0, 0.92 * r, 0.13 * r, C("sun"))
        if "crown" in L.extras:
            y0, h, w = 0.78 * r, 0.62 * r, 0.62 * r
            c.poly([(-w, y0), (-w, y0 + h), (-w * 0.5, y0 + h * 0.55), (0, y0 + h * 1.05), (w * 0.5, y0 + h * 0.55),
                    (w, y0 + h), (w, y0)], C("sun"))
            c.circle(0, y0 + h * 0.3, 0.09 * r, C("berry"))
        if "beard" in L.extras:
            c.path([("M", [(-0.82 * r, -0.2 * r)]), ("Q", [(-0.7 * r, -1.25 * r), (0, -1.3 * r)]),
                    ("Q", [(0.7 * r, -1.25 * r), (0.82 * r, -0.2 * r)]), ("Q", [(0.45 * r, -0.6 * r), (0, -0.62 * r)]),
                    ("Q", [(-0.45 * r, -0.6 * r), (-0.82 * r, -0.2 * r)]), ("Z", [])], hair)
        if "mustache" in L.extras or "beard" in L.extras:
            for s in (-1, 1):
                c.path([("M", [(0, -0.26 * r)]), ("Q", [(s * 0.3 * r, -0.12 * r), (s * 0.46 * r, -0.34 * r)]),
                        ("Q", [(s * 0.22 * r, -0.42 * r), (0, -0.32 * r)]), ("Z", [])], hair)

    top_of_head = r * (1.45 if "crown" in L.extras else 1.3 if "cap" in L.extras else
                       1.26 if L.hair_style in ("bun", "spiky") else 1.0)
    layout = FaceLayout(mouth_y=-0.5 if ("beard" in L.extras or "mustache" in L.extras) else -0.44,
                        glasses="glasses" in L.extras)

    def head_points(bend):
        return {"head.top": (0, top_of_head), "head": (0, 0), "mouth": (0, layout.mouth_y * r),
                "eyes": (0, layout.eye_y * r)}

    def body_points(bend):
        out = {"body": (0, top_h * 0.5), "lap": (0, 0.05)}
        if L.bottom_style == "tail":
            out["tail"] = (1.27, 0.2) if bend == "sit" else (0, -b.hip_y + 0.3)
        return out

    parts = {
        "cape": Part("cape", draw_cape, 0),
        "leg.left": Part("leg.left", draw_leg, 1, lambda bend: _feet("foot.left", leg_points(bend))),
        "leg.right": Part("leg.right", draw_leg, 1, lambda bend: _feet("foot.right", leg_points(bend))),
        "body": Part("body", draw_body, 3, body_points),
        "head": Part("head", draw_head, 4, head_points),
        "arm.left": Part("arm.left", draw_arm, 5, lambda bend: {"hand.left": arm_points(bend)["hand"]}),
        "arm.right": Part("arm.right", draw_arm, 5, lambda bend: {"hand.right": arm_points(bend)["hand"]}),
    }
    if "cape" not in L.extras:
        del parts["cape"]
    for p in parts.values():
        p.mirrored = p.name.endswith(".left")
        if p.name.startswith("leg"):
            p.rest = (0, 1, 1, 1)
        elif p.name.startswith("arm"):
            p.rest = (6, "open")
    return Character(name, "person", build, r, layout, parts, lambda ch, pose: _person_pose(b, pose, parts, L.bottom_style == "tail"),
                     note=note)


# Each pose: (arm angle outward from hanging, elbow bend, hand) per side and (leg angle, knee
# bend, thigh length, shin length) per side. The right side's numbers; the left mirrors them.
_ARMS = {
    "stand": ((10, 6, "open"), (10, 6, "open")),
    "walk": ((6, -8, "open"), (30, 28, "open")),
    "point": ((10, 6, "open"), (95, -6, "point")),
    "reach": ((28, 12, "open"), (150, 12, "open")),
    "cheer": ((135, 28, "open"), (135, 28, "open")),
    "sit": ((14, -14, "open"), (14, -14, "open")),
    "sleep": ((5, 2, "open"), (5, 2, "open")),
}
_LEGS = {
    "stand": ((3, 0, 1, 1, 1), (3, 0, 1, 1, 1)),
    "walk": ((-3, 6, 0.9, 0.82, 1), (9, 0, 1, 1, 1)),
    "point": ((3, 0, 1, 1, 1), (3, 0, 1, 1, 1)),
    "reach": ((4, 0, 1, 1, 1), (4, 0, 1, 1, 1)),
    "cheer": ((11, -4, 1, 1, 1), (11, -4, 1, 1, 1)),
    # Seen from the front a seated body hides its thighs; both legs go forward to the right
    # (the far one a little higher), knees bent, shins down: the sitting shape reads at a glance.
    "sit": ((-96, 96, 0.92, 1.0, -1), (88, -88, 1.0, 1.0, 1)),
    "sleep": ((2, 0, 1, 1, 1), (2, 0, 1, 1, 1)),
}


def _feet(key: str, points: dict) -> dict:
    return {key: points["foot"]} if "foot" in points else {}


def _mermaid_tail(c: Canvas, b: Build, hw: float, colour: str, seated: bool) -> None:
    """A fish's tail from the hips: down to the ground standing, along it to the right seated,
    ending in a fan of two fins; scales drawn as a few arcs."""
    dark = C("teal.dark")
    if seated:
        c.path([("M", [(-hw, 0.1)]), ("C", [(-hw, -0.12), (0.3, -0.06), (0.9, -0.04)]),
                ("Q", [(1.2, -0.02), (1.3, 0.12)]), ("L", [(1.22, 0.26)]),
                ("Q", [(0.95, 0.2), (hw + 0.2, 0.34)]), ("Q", [(hw, 0.34), (hw, 0.1)]), ("Z", [])], colour)
        for x in (0.55, 0.8):
            c.curve([("M", [(x, 0.24)]), ("Q", [(x + 0.1, 0.1), (x, -0.02)])], dark, 0.035)
        tip, turn = (1.27, 0.2), 120
    else:
        foot = -b.hip_y + 0.3
        c.path([("M", [(-hw, 0.1)]), ("C", [(-hw - 0.05, -0.5), (-0.2, foot * 0.7), (-0.07, foot)]),
                ("L", [(0.07, foot)]), ("C", [(0.2, foot * 0.7), (hw + 0.05, -0.5), (hw, 0.1)]), ("Z", [])], colour)
        for i in range(3):
            y = -0.25 - i * (b.hip_y - 0.6) / 3
            w = hw * (1 - i * 0.22)
            c.curve([("M", [(-w * 0.6, y)]), ("Q", [(0, y - 0.12), (w * 0.6, y)])], dark, 0.035)
        tip, turn = (0, foot), 0
    with c.at(translate(*tip), rotate(turn)):
        for s in (-1, 1):
            c.path([("M", [(0, 0.04)]), ("Q", [(s * 0.28, -0.05), (s * 0.42, -0.28)]),
                    ("Q", [(s * 0.2, -0.22), (0, -0.04)]), ("Z", [])], colour)


def _person_pose(b: Build, pose: str, parts: dict, tail: bool = False):
    sit = pose == "sit"
    hip_y = 0.14 + OUTLINE / 2 if sit else b.hip_y
    hx = b.hip_w * 0.27
    sx = b.torso_w / 2 - b.arm_w * 0.55
    top_h = b.shoulder_y - b.hip_y
    sy = hip_y + top_h - b.arm_w * 0.6
    head_y = hip_y + top_h + b.head_r * 0.92
    arm_l, arm_r = _ARMS[pose]
    leg_l, leg_r = _LEGS[pose]
    out = [("body", (0, hip_y), 0, "sit" if sit and tail else None), ("head", (0, head_y), 0, None),
           ("arm.left", (-sx, sy), arm_l[0], arm_l[1:]), ("arm.right", (sx, sy), arm_r[0], arm_r[1:]),
           ("leg.left", (-hx, hip_y), leg_l[0], leg_l[1:]), ("leg.right", (hx, hip_y), leg_r[0], leg_r[1:])]
    if "cape" in parts:
        out.insert(0, ("cape", (0, hip_y + top_h - 0.05), 0, None))
    extra = {"base": (0, 0.0 if sit else None)}
    if sit:
        extra["seat"] = (0, 0.0)
        extra["_front"] = ("leg.left", "leg.right")
    if pose == "sleep":
        extra["_turn"] = 90
    return out, extra

