"""The animals of the cast: four-legged rigs (cat, dog, bunny), a bird and a fish.

Animals are seen from the side facing right, with their heads turned to the viewer so that
their faces read like the people's. Their front legs stand in for arms: `hand.right` is the near
front paw, `hand.left` the far one. A level that wants one facing left flips it.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

from kit.draw import OUTLINE, Canvas, rotate
from kit.faces import FaceLayout
from kit.palette import C
from kit.rig import Character, Part


@dataclass(frozen=True)
class Beast:
    body_len: float
    body_h: float
    leg: float
    leg_w: float
    head_r: float
    coat: str
    belly: str
    far: str           # the far legs, a shade darker
    ears: str          # pointed, floppy, long
    tail: str          # curl, wag, puff
    mouth: str         # cat, dog
    patch: str = ""    # a colour patch over one eye and the back
    coat_style: str = ""   # "" plain, wool (a fleece of puffs), spikes (a hedgehog's back),
                           # spots (a cow's patches), shell (a turtle's dome)
    face_coat: str = ""    # the head's colour when it differs from the coat (a sheep's face)
    horns: bool = False    # two short horns above the ears (a cow)
    inner: str = "pink"    # inside the ears
    limbs: str = ""        # the near legs' colour when it differs from the coat (a turtle's)


def _rot(p, deg, about=(0.0, 0.0)):
    r = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(r) - y * math.sin(r), about[1] + x * math.sin(r) + y * math.cos(r))


def quadruped(name: str, rule: str, z: Beast, note: str = "") -> Character:
    coat, belly, far = C(z.coat), C(z.belly), C(z.far)
    head_coat = C(z.face_coat or z.coat)
    limbs = C(z.limbs or z.coat)
    r = z.head_r

    def leg(colour):
        def draw(c: Canvas, bend):
            length = z.leg * bend
            c.tube([(0, 0), (0, -length)], colour, z.leg_w)
            c.ellipse(0.03, -length - z.leg_w * 0.1, z.leg_w * 0.62, z.leg_w * 0.42, colour)
        return draw

    def paw(key):
        return lambda bend: {key: (0.03, -z.leg * bend - z.leg_w * 0.52 - OUTLINE / 2)}

    def draw_body(c: Canvas, bend):
        L, H = z.body_len, z.body_h
        if z.coat_style:
            _styled_body(c, z, coat, belly)
            return
        c.rrect(-L / 2, -H / 2, L / 2, H / 2, H * 0.48, coat)
        c.path([("M", [(-L * 0.3, -H * 0.46)]), ("Q", [(0, -H * 0.05), (L * 0.3, -H * 0.46)]), ("Z", [])],
               belly, False)
        if z.patch:
            c.ellipse(-L * 0.12, H * 0.18, L * 0.2, H * 0.22, C(z.patch), False)

    def draw_tail(c: Canvas, bend):
        if z.tail == "puff":
            c.circle(0, 0, z.body_h * 0.28, C("paper"))
            return
        if z.tail in _TAILS:
            _TAILS[z.tail](c, z, coat, bend)
            return
        if z.tail == "curl":
            c.tube([(0, 0), (-0.18, 0.12 * bend), (-0.22, 0.42 * bend), (-0.08, 0.55 * bend)], coat, z.leg_w * 0.8)
        else:
            c.tube([(0, 0), (-0.22, 0.2 * bend), (-0.3, 0.42 * bend)], coat, z.leg_w * 0.95)

    def draw_head(c: Canvas, bend):
        if z.ears == "pointed":
            for s in (-1, 1):
                c.poly([(s * 0.82 * r, 0.35 * r), (s * 0.78 * r, 1.28 * r), (s * 0.22 * r, 0.82 * r)], coat)
                c.poly([(s * 0.7 * r, 0.6 * r), (s * 0.7 * r, 1.05 * r), (s * 0.38 * r, 0.82 * r)], C("pink"), False)
        elif z.ears == "long":
            for s in (-1, 1):
                c.ellipse(s * 0.4 * r, 1.45 * r, 0.26 * r, 0.72 * r, coat)
                c.ellipse(s * 0.4 * r, 1.45 * r, 0.12 * r, 0.5 * r, C("pink"), False)
        elif z.ears == "round":
            for s in (-1, 1):
                c.circle(s * 0.72 * r, 0.78 * r, 0.42 * r, head_coat)
                c.circle(s * 0.72 * r, 0.78 * r, 0.24 * r, C(z.inner), False)
        elif z.ears == "small":
            for s in (-1, 1):
                c.circle(s * 0.66 * r, 0.72 * r, 0.22 * r, head_coat)
        elif z.ears == "side":
            if z.horns:
                for s in (-1, 1):
                    c.path([("M", [(s * 0.3 * r, 0.8 * r)]), ("Q", [(s * 0.75 * r, 1.0 * r), (s * 0.8 * r, 1.45 * r)]),
                            ("Q", [(s * 0.5 * r, 1.2 * r), (s * 0.2 * r, 0.95 * r)]), ("Z", [])], C("cream"))
            for s in (-1, 1):
                c.path([("M", [(s * 0.7 * r, 0.55 * r)]), ("Q", [(s * 1.45 * r, 0.75 * r), (s * 1.5 * r, 0.35 * r)]),
                        ("Q", [(s * 1.2 * r, 0.1 * r), (s * 0.8 * r, 0.2 * r)]), ("Z", [])], head_coat)
                c.ellipse(s * 1.13 * r, 0.4 * r, 0.2 * r, 0.09 * r, C("pink"), False)
        elif z.ears == "pig":
            # Ears that stand up from the crown and flop forward at their tips.
            for s in (-1, 1):
                c.path([("M", [(s * 0.25 * r, 0.85 * r)]), ("Q", [(s * 0.7 * r, 1.45 * r), (s * 1.12 * r, 1.05 * r)]),
                        ("Q", [(s * 1.0 * r, 0.85 * r), (s * 0.8 * r, 0.5 * r)]), ("Z", [])], head_coat)
                c.path([("M", [(s * 0.45 * r, 0.9 * r)]), ("Q", [(s * 0.72 * r, 1.25 * r), (s * 0.98 * r, 1.02 * r)]),
                        ("Q", [(s * 0.85 * r, 0.85 * r), (s * 0.75 * r, 0.7 * r)]), ("Z", [])], C(z.inner), False)
        c.ellipse(0, 0, r * 1.08, r, head_coat)
        if z.coat_style == "wool":
            # A cap of fleece: few big puffs, so it still reads as wool on a small head.
            for x, y in ((-0.42, 0.72), (0.42, 0.72), (0.0, 0.86)):
                c.circle(x * r, y * r, 0.4 * r, coat)
        if z.mouth in ("pig", "cow"):
            pass                       # the face draws the snout over the head
        else:
            c.ellipse(0, -0.38 * r, 0.55 * r, 0.36 * r, belly, False)
        if z.patch:
            c.ellipse(0.38 * r, 0.12 * r, 0.34 * r, 0.32 * r, C(z.patch), False)
        if z.ears == "floppy":
            for s in (-1, 1):
                c.path([("M", [(s * 0.6 * r, 0.78 * r)]), ("Q", [(s * 1.35 * r, 0.85 * r), (s * 1.22 * r, -0.25 * r)]),
                        ("Q", [(s * 1.05 * r, -0.5 * r), (s * 0.88 * r, -0.1 * r)]), ("Z", [])], C(z.far))

    def tail_tip(bend):
        if z.tail in _TAIL_TIPS:
            return {"tail": _TAIL_TIPS[z.tail](z, bend)}
        if z.tail == "puff":
            return {"tail": (0.0, 0.0)}
        if z.tail == "curl":
            return {"tail": (-0.08, 0.55 * bend)}
        return {"tail": (-0.3, 0.42 * bend)}

    top = {"pointed": 1.28, "long": 2.1, "floppy": 1.0, "round": 1.2, "small": 0.94, "side": 1.0, "none": 1.0, "pig": 1.18}[z.ears] * r
    if z.coat_style == "wool":
        top = 1.26 * r
    if z.horns:
        top = 1.45 * r
    # Snouts sit where the nose is, so their mouths go lower.
    mouth_y = {"pig": -0.66, "cow": -0.7, "mole": -0.62}.get(z.mouth, -0.45)
    layout = FaceLayout(eye_dx=0.42, eye_y=0.12, eye_r=0.21, mouth_y=mouth_y, mouth_w=0.34, mouth=z.mouth,
                        nose_y=-0.18 if z.mouth not in ("pig", "cow") else -0.3)
    parts = {
        "tail": Part("tail", draw_tail, 0, tail_tip),
        "leg.back.far": Part("leg.back.far", leg(far), 1, paw("foot.back.far")),
        "leg.front.far": Part("leg.front.far", leg(far), 1, paw("hand.left")),
        "body": Part("body", draw_body, 2, lambda bend: {"back": (0, z.body_h / 2), "body": (0, 0)}),
        "leg.back": Part("leg.back", leg(limbs), 3, paw("foot.back")),
        "leg.front": Part("leg.front", leg(limbs), 3, paw("hand.right")),
        "head": Part("head", draw_head, 4, lambda bend: {"head.top": (0, top), "head": (0, 0),
                                                          "mouth": (0, -0.42 * r), "eyes": (0, 0.1 * r)}),
    }
    for p in parts.values():
        p.rest = 1.0
    return Character(name, "animal", rule, r, layout, parts, lambda ch, pose: _beast_pose(z, pose), note=note,
                     pose_notes=_BEAST_NOTES)


def _styled_body(c: Canvas, z: Beast, coat: str, belly: str) -> None:
    """Bodies that are more than a rounded box: a fleece, a spiny back, a spotted hide, a shell."""
    L, H = z.body_len, z.body_h
    if z.coat_style == "wool":
        # A ring of overlapping puffs around a plain middle: reads as fleece at any size.
        n = 9
        for i in range(n):
            a = 2 * math.pi * i / n
            c.circle(math.cos(a) * L * 0.4, math.sin(a) * H * 0.36, H * 0.27, coat)
        c.ellipse(0, 0, L * 0.42, H * 0.4, coat, False)
    elif z.coat_style == "spikes":
        c.rrect(-L / 2, -H / 2, L / 2, H / 2, H * 0.48, belly)
        # Spines fan out over the back and down the rump, darker at their roots.
        spikes = []
        for i in range(11):
            a = math.radians(200 - i * 17)
            bx, by = math.cos(a) * L * 0.46, math.sin(a) * H * 0.5 + H * 0.02
            tx, ty = math.cos(a) * L * 0.66, math.sin(a) * H * 0.78 + H * 0.02
            spikes.append(((bx, by), (tx, ty)))
        pts = []
        for i, ((bx, by), (tx, ty)) in enumerate(spikes):
            pts.append((tx, ty))
            if i + 1 < len(spikes):
                (nx, ny), _ = spikes[i + 1]
                pts.append(((bx + nx) / 2, (by + ny) / 2))
        pts = [(-L * 0.42, -H * 0.3)] + pts + [(L * 0.38, -H * 0.05)]
        c.poly(pts, coat)
        for (bx, by), (tx, ty) in spikes[2:-2]:
            c.line([(bx * 0.8, by * 0.8), ((bx + tx) / 2, (by + ty) / 2)], C("cocoa"), 0.035)
    elif z.coat_style == "spots":
        c.rrect(-L / 2, -H / 2, L / 2, H / 2, H * 0.48, coat)
        ink = C("ink.soft")
        c.path([("M", [(-L * 0.3, H * 0.5)]), ("Q", [(-L * 0.05, H * 0.35), (-L * 0.1, 0)]),
                ("Q", [(-L * 0.25, -H * 0.2), (-L * 0.42, 0)]), ("Q", [(-L * 0.48, H * 0.35), (-L * 0.3, H * 0.5)]),
                ("Z", [])], ink, False)
        c.ellipse(L * 0.2, H * 0.1, L * 0.13, H * 0.2, ink, False)
        c.ellipse(-L * 0.02, -H * 0.32, L * 0.08, H * 0.1, ink, False)
        c.ellipse(L * 0.1, -H * 0.42, L * 0.08, H * 0.08, C("pink"))
    elif z.coat_style == "shell":
        c.rrect(-L * 0.45, -H * 0.5, L * 0.45, -H * 0.15, H * 0.15, belly)
        c.path([("M", [(-L / 2, -H * 0.25)]), ("C", [(-L * 0.45, H * 0.75), (L * 0.45, H * 0.75), (L / 2, -H * 0.25)]),
                ("Z", [])], coat)
        dark = C(z.far)
        for x0, x1 in ((-0.32, -0.08), (-0.04, 0.2), (0.24, 0.36)):
            c.path([("M", [(L * x0, -H * 0.1)]), ("Q", [(L * (x0 + x1) / 2, H * 0.3), (L * x1, -H * 0.1)])],
                   dark, False)
        c.line([(-L * 0.48, -H * 0.22), (L * 0.48, -H * 0.22)], dark, 0.035)


def _tail_thin(c, z, coat, bend):
    c.curve([("M", [(0, 0)]), ("C", [(-0.25, -0.05 * bend), (-0.35, 0.3 * bend), (-0.2, 0.38 * bend)])],
            C("ink"), 0.05 + 2 * OUTLINE)
    c.curve([("M", [(0, 0)]), ("C", [(-0.25, -0.05 * bend), (-0.35, 0.3 * bend), (-0.2, 0.38 * bend)])],
            C("pink"), 0.05)


def _tail_corkscrew(c, z, coat, bend):
    pts = [(-0.03 - 0.035 * i - 0.05 * math.cos(i * 1.2), 0.05 * bend * math.sin(i * 1.2) + 0.02 * i * bend)
           for i in range(8)]
    c.tube(pts, coat, 0.045)


def _tail_bushy(c, z, coat, bend):
    c.path([("M", [(0, 0.04)]), ("Q", [(-0.35, 0.1 * bend), (-0.45, -0.25 * bend)]),
            ("Q", [(-0.2, -0.25 * bend), (0, -0.06)]), ("Z", [])], coat)
    c.path([("M", [(-0.34, -0.12 * bend)]), ("Q", [(-0.42, -0.2 * bend), (-0.45, -0.25 * bend)]),
            ("Q", [(-0.36, -0.25 * bend), (-0.28, -0.2 * bend)]), ("Z", [])], C("paper"), False)


def _tail_stub(c, z, coat, bend):
    c.circle(0, 0, z.leg_w * 0.7, coat)


def _tail_tuft(c, z, coat, bend):
    c.line([(0, 0), (-0.12, -0.25 * bend), (-0.14, -0.5 * bend)], C("ink"), 0.04 + 2 * OUTLINE)
    c.line([(0, 0), (-0.12, -0.25 * bend), (-0.14, -0.5 * bend)], coat, 0.04)
    c.ellipse(-0.14, -0.56 * bend, 0.06, 0.09, C("ink.soft"))


_TAILS = {"thin": _tail_thin, "corkscrew": _tail_corkscrew, "bushy": _tail_bushy, "stub": _tail_stub,
          "tuft": _tail_tuft}
_TAIL_TIPS = {"thin": lambda z, b: (-0.2, 0.38 * b), "corkscrew": lambda z, b: (-0.28, 0.16 * b),
              "bushy": lambda z, b: (-0.45, -0.25 * b), "stub": lambda z, b: (0.0, 0.0),
              "tuft": lambda z, b: (-0.14, -0.56 * b)}


_BEAST_NOTES = {"point": "a front paw raised forward", "reach": "up on the hind legs, front paws up",
                "cheer": "a jump, legs spread", "sit": "on its haunches", "sleep": "lying down, legs tucked"}


def _beast_pose(z: Beast, pose: str):
    L, H, leg = z.body_len, z.body_h, z.leg
    fx, bx = L / 2 - z.leg_w * 0.9, -L / 2 + z.leg_w * 0.9
    tilt, lift, legs = 0.0, 0.0, {"front": (0, 1.0), "front.far": (0, 1.0), "back": (0, 1.0), "back.far": (0, 1.0)}
    tail_bend, head_drop = 1.0, 0.0
    if pose == "walk":
        legs = {"front": (18, 1.0), "front.far": (-14, 1.0), "back": (-14, 1.0), "back.far": (18, 1.0)}
    elif pose == "point":
        legs = {"front": (75, 0.9), "front.far": (0, 1.0), "back": (-6, 1.0), "back.far": (4, 1.0)}
        tail_bend = 0.7
    elif pose == "cheer":
        lift = leg * 0.45
        legs = {"front": (55, 0.95), "front.far": (40, 0.95), "back": (-50, 0.95), "back.far": (-35, 0.95)}
    elif pose == "sleep":
        lift = -leg + z.leg_w * 0.3
        legs = {"front": (90, 0.55), "front.far": (90, 0.5), "back": (90, 0.55), "back.far": (90, 0.5)}
        head_drop = 0.22
        tail_bend = -0.5
    # Joints of the standing layout, then the body turned about its hip for sit and reach.
    cy = leg + H * 0.45 + lift
    hip = (bx, leg + lift)
    joints = {"front": (fx, leg + lift), "front.far": (fx - 0.06, leg + lift + 0.02),
              "back": (bx, leg + lift), "back.far": (bx + 0.06, leg + lift + 0.02)}
    body = (0, cy)
    head = (L / 2 + z.head_r * 0.15, cy + H * 0.5 + z.head_r * 0.45 - head_drop * 2.5 * z.head_r)
    tail = (-L / 2 + 0.04, cy + H * 0.15)
    if pose in ("sit", "reach"):
        tilt = 38 if pose == "sit" else 55
        drop = leg * (0.8 if pose == "sit" else 0.0)
        hip = (bx, leg - drop)

        def turn(p):
            q = _rot((p[0], p[1] - drop), tilt, hip)
            return q
        body, head, tail = turn(body), turn(head), turn(tail)
        head = (head[0] - z.head_r * 0.3 * (tilt / 40), head[1])
        for k in joints:
            joints[k] = turn(joints[k])
        if pose == "sit":
            fl = (joints["front"][1] - z.leg_w * 0.5) / leg
            legs = {"front": (0, fl), "front.far": (0, (joints["front.far"][1] - z.leg_w * 0.5) / leg),
                    "back": (90, 0.5), "back.far": (90, 0.45)}
            joints["back"] = (bx + 0.05, z.leg_w * 0.55)
            joints["back.far"] = (bx + 0.1, z.leg_w * 0.6)
        else:
            legs = {"front": (150, 0.9), "front.far": (130, 0.9), "back": (-8, 1.0), "back.far": (6, 1.0)}
            joints["back"] = (bx + 0.1, leg)
            joints["back.far"] = (bx + 0.16, leg + 0.02)
    tail_turn = tilt
    if pose == "sit":
        tail_turn, tail_bend = -75, 0.9    # laid along the ground, curling up at its tip
    elif pose == "reach":
        tail_turn, tail_bend = -20, 0.8    # hanging behind, a prop for standing up
    out = [("tail", tail, tail_turn, tail_bend), ("body", body, tilt, None), ("head", head, 0, None)]
    for k, (ang, f) in legs.items():
        out.append(("leg." + k, joints[k], ang, f))
    return out, {"base": (0, None)}


@dataclass(frozen=True)
class Plumage:
    """How one bird differs from the songbird: its colours, size and shape."""
    feather: str = "sun"
    chest: str = "cream"
    wing: str = "sun.dark"
    legs: str = "sun.dark"
    tail: str = "sun.dark"
    size: float = 0.22        # the body's radius
    tall: float = 1.0         # the body's height over its radius (a penguin stands tall)
    crest: str = "tuft"       # tuft, comb (a hen's), tufts (an owl's ears), none
    tail_shape: str = "wedge"  # wedge, up (a duck's or hen's tail raised), none
    mask: str = ""            # a pale face on a dark head (a penguin's, an owl's discs)
    leg: float = 0.16         # how long the legs are
    wide: float = 1.1         # the body's length over its radius (a duck is long)
    bill: bool = False        # a flat bill instead of a pointed beak


def bird(name: str = "bird", look: Plumage = Plumage(), rule: str = "bird", note: str = "a round songbird") -> Character:
    """A round bird: the wings are its arms (`hand.right` is the near wing's tip)."""
    R = look.size
    T = look.tall
    feather, chest, wing = C(look.feather), C(look.chest), C(look.wing)
    LEG = look.leg

    def draw_body(c: Canvas, bend):
        if look.tail_shape == "wedge":
            c.poly([(-R * 0.8, R * 0.1), (-R * 1.9, R * 0.5), (-R * 1.95, -R * 0.05)], C(look.tail))
        elif look.tail_shape == "up":
            c.poly([(-R * 0.7, R * 0.2), (-R * 1.45, R * 1.05), (-R * 1.1, R * 0.05)], C(look.tail))
        c.ellipse(0, 0, R * look.wide, R * T, feather)
        c.ellipse(R * 0.25, -R * 0.25 * T, R * 0.6, R * 0.55 * T, chest, False)

    def draw_wing(c: Canvas, bend):
        c.path([("M", [(0, 0)]), ("Q", [(R * 0.55, -R * 0.25), (R * 0.1, -R * 1.1)]),
                ("Q", [(-R * 0.45, -R * 0.4), (0, 0)]), ("Z", [])], wing)

    def draw_leg(c: Canvas, bend):
        c.line([(0, 0), (0, -LEG * bend)], C(look.legs), 0.05)
        c.line([(-0.06, -LEG * bend), (0.08, -LEG * bend)], C(look.legs), 0.05)

    HR = R * 0.95

    def draw_head(c: Canvas, bend):
        if look.crest == "tuft":
            c.poly([(-HR * 0.1, HR * 0.8), (HR * 0.05, HR * 1.25), (HR * 0.25, HR * 0.75)], feather)
        elif look.crest == "comb":
            # Three lobes in one shape: small separate circles would be all outline.
            c.path([("M", [(-0.5 * HR, 0.7 * HR)]), ("Q", [(-0.75 * HR, 1.45 * HR), (-0.2 * HR, 1.3 * HR)]),
                    ("Q", [(-0.05 * HR, 1.85 * HR), (0.2 * HR, 1.35 * HR)]),
                    ("Q", [(0.7 * HR, 1.55 * HR), (0.5 * HR, 0.75 * HR)]), ("Z", [])], C("berry"))
        elif look.crest == "tufts":
            for s in (-1, 1):
                c.poly([(s * 0.35 * HR, 0.8 * HR), (s * 0.85 * HR, 1.3 * HR), (s * 0.85 * HR, 0.5 * HR)], feather)
        c.circle(0, 0, HR, feather)
        if look.crest == "comb":
            c.ellipse(0, -0.68 * HR, 0.14 * HR, 0.2 * HR, C("berry"))
        if look.mask == "face":
            c.path([("M", [(0, 0.55 * HR)]), ("Q", [(0.75 * HR, 0.75 * HR), (0.75 * HR, -0.1 * HR)]),
                    ("Q", [(0.6 * HR, -0.75 * HR), (0, -0.7 * HR)]), ("Q", [(-0.6 * HR, -0.75 * HR), (-0.75 * HR, -0.1 * HR)]),
                    ("Q", [(-0.75 * HR, 0.75 * HR), (0, 0.55 * HR)]), ("Z", [])], C(look.chest), False)
        elif look.mask == "discs":
            for s in (-1, 1):
                c.circle(s * 0.4 * HR, 0.12 * HR, 0.4 * HR, C(look.chest), False)

    big_eyes = look.mask == "discs"
    layout = FaceLayout(eye_dx=0.42 if not big_eyes else 0.4, eye_y=0.14, eye_r=0.22 if not big_eyes else 0.27,
                        mouth_y=-0.3, mouth_w=0.26 if not big_eyes else 0.18, mouth="bill" if look.bill else "beak",
                        cheeks=not look.mask)
    top = {"tuft": 1.1, "comb": 1.6, "tufts": 1.25}.get(look.crest, 1.0)
    parts = {
        "leg.left": Part("leg.left", draw_leg, 0, lambda b: {"foot.left": (0, -LEG * b - 0.06)}),
        "leg.right": Part("leg.right", draw_leg, 0, lambda b: {"foot.right": (0, -LEG * b - 0.06)}),
        "arm.left": Part("arm.left", draw_wing, 1, lambda b: {"hand.left": (R * 0.1, -R * 1.1)}),
        "body": Part("body", draw_body, 2, lambda b: {"back": (0, R * T), "body": (0, 0)}),
        "head": Part("head", draw_head, 5, lambda b: {"head.top": (0, HR * top), "head": (0, 0),
                                                       "mouth": (0, -0.3 * HR), "eyes": (0, 0.14 * HR)}),
        "arm.right": Part("arm.right", draw_wing, 4, lambda b: {"hand.right": (R * 0.1, -R * 1.1)}),
    }
    for p in parts.values():
        p.rest = 1.0
    arms = {"stand": (0, 0), "walk": (10, 0), "point": (0, 100), "reach": (150, 160), "cheer": (135, 150),
            "sit": (0, 0), "sleep": (-5, -5)}

    def pose_fn(ch, pose):
        cy = LEG + 0.06 + R * 0.95 * T
        legs = (1.0, 1.0)
        if pose in ("sit", "sleep"):
            cy, legs = R * 0.92 * T, (0.25, 0.25)
        if pose == "walk":
            legs = (0.7, 1.0)
        if pose == "cheer":
            cy += 0.15
        head = (R * 0.55, cy + R * (0.95 + 1.1 * (T - 1)) - (0.18 * R / 0.22 if pose == "sleep" else 0))
        fl, fr = arms[pose]
        k = R / 0.22
        out = [("leg.left", (-0.04 * k, cy - R * 0.7 * T), 8, legs[0]),
               ("leg.right", (0.1 * k, cy - R * 0.75 * T), -4, legs[1]),
               ("arm.left", (-R * 0.45, cy + R * 0.15 * T), -fl * 0.8, 1.0), ("body", (0, cy), 0, None),
               ("head", head, 0, None), ("arm.right", (-R * 0.3, cy + R * 0.1 * T), fr, 1.0)]
        return out, {"base": (0, None)}

    return Character(name, "animal", rule, HR, layout, parts, pose_fn, note=note,
                     pose_notes={"point": "a wing out forward", "reach": "both wings up", "sit": "perched, legs hidden",
                                 "sleep": "perched, head sunk"})


def fish(name: str = "fish") -> Character:
    """A round fish seen from the side; its fins are its arms. Poses are how it swims."""
    L, H = 0.5, 0.34
    body_c, fin = C("berry"), C("peach")

    def draw_body(c: Canvas, bend):
        c.path([("M", [(-L * 0.85, 0)]), ("L", [(-L * 1.45, H * 0.75)]), ("Q", [(-L * 1.25, 0), (-L * 1.45, -H * 0.75)]),
                ("Z", [])], fin)
        c.path([("M", [(-L * 0.2, H * 0.9)]), ("Q", [(0, H * 1.45), (L * 0.35, H * 0.85)]), ("Z", [])], fin)
        c.ellipse(0, 0, L, H, body_c)
        c.curve([("M", [(L * 0.18, H * 0.8)]), ("Q", [(-L * 0.02, 0), (L * 0.18, -H * 0.8)])], width=0.05)
        for x in (-0.55, -0.3):
            c.curve([("M", [(L * x, H * 0.35)]), ("Q", [(L * (x + 0.12), 0), (L * x, -H * 0.35)])],
                    C("berry.dark"), width=0.04)

    def draw_fin(c: Canvas, bend):
        c.path([("M", [(0, 0)]), ("Q", [(0.12, -0.05), (0.1, -0.2)]), ("Q", [(-0.04, -0.14), (0, 0)]), ("Z", [])], fin)

    def draw_head(c: Canvas, bend):
        pass

    layout = FaceLayout(eye_dx=0.0, eye_y=0.3, eye_r=0.36, mouth_y=-0.45, mouth_w=0.36, mouth="human", cheeks=False,
                        one_eye=True)
    parts = {
        "arm.left": Part("arm.left", draw_fin, 0, lambda b: {"hand.left": (0.1, -0.2)}),
        "body": Part("body", draw_body, 1, lambda b: {"back": (0, H), "body": (0, 0), "tail": (-L * 1.4, 0)}),
        "head": Part("head", draw_head, 2, lambda b: {"head.top": (0, H * 0.95), "head": (0, 0),
                                                       "mouth": (0, -0.1), "eyes": (0, 0.066)}),
        "arm.right": Part("arm.right", draw_fin, 3, lambda b: {"hand.right": (0.1, -0.2)}),
    }
    tilt = {"stand": 0, "walk": -6, "point": 0, "reach": 24, "cheer": 30, "sit": -10, "sleep": -18}
    fins = {"stand": 0, "walk": 20, "point": 95, "reach": 40, "cheer": 80, "sit": 0, "sleep": -10}

    def pose_fn(ch, pose):
        t = tilt[pose]
        cy = H + 0.2
        head = _rot((L * 0.56, cy), t, (0, cy))
        fin_at = _rot((-L * 0.12, cy - H * 0.25), t, (0, cy))
        out = [("arm.left", (fin_at[0] - 0.08, fin_at[1] + 0.02), t - fins[pose] * 0.5, None),
               ("body", (0, cy), t, None), ("head", head, t, None), ("arm.right", fin_at, t + fins[pose], None)]
        return out, {"base": (0, None)}

    return Character(name, "animal", "fish", 0.22, layout, parts, pose_fn, note="a round fish",
                     pose_notes={"stand": "swimming level", "walk": "swimming, fins working", "point": "a fin forward",
                                 "reach": "nose up", "cheer": "a leap", "sit": "resting nose down",
                                 "sleep": "drifting, nose down"})
