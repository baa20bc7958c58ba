"""Props for grandpa's juice, the cinema, the music room, grandpa's lost teeth, the nesting
dolls, the pitch, the tracks in the snow, the goldfish, the holiday photo and the gallery.

Same rules as kit/props.py: drawn standing on their base at the origin, y up, world units,
palette colours only; anchors say where things go on them.
"""

from __future__ import annotations

from kit import backgrounds as _bg
from kit.palette import C
from kit.props import H, prop


# ---------------------------------------------------------------- grandpa's juice
def _tumbler(c, level):
    """A tall glass 0.42 wide and 0.8 high, juice up to `level` of it, an orange slice on the rim."""
    c.poly([(-0.21, 0.8), (0.21, 0.8), (0.17, 0.0), (-0.17, 0.0)], C("mist"))
    top = 0.04 + 0.7 * level
    lean = 0.04 * top / 0.8
    c.poly([(-0.17 - lean, top), (0.17 + lean, top), (0.15, 0.05), (-0.15, 0.05)], C("sun"), False)
    c.line([(-0.17 - lean, top), (0.17 + lean, top)], C("sun.dark"), 0.04)
    c.line([(-0.12, 0.68), (-0.1, 0.18)], C("white"), 0.05)
    c.poly([(-0.21, 0.8), (0.21, 0.8), (0.17, 0.0), (-0.17, 0.0)], None)


@prop("juiceglass", "food", "a tall glass of orange juice 0.8 high; `rim` is the middle of its open top")
def _juiceglass(c):
    _tumbler(c, 1.0)
    return {"rim": (0, 0.8), "top": (0, 0.8 + H)}


@prop("juiceglasslow", "food", "the same glass as `juiceglass` nearly drunk, a little juice at the bottom")
def _juiceglasslow(c):
    _tumbler(c, 0.12)
    return {"rim": (0, 0.8), "top": (0, 0.8 + H)}


@prop("juicedrop", "food", "a gulp of orange juice on its way up a straw, 0.2 across")
def _juicedrop(c):
    c.ellipse(0, 0.1, 0.12, 0.09, C("sun"))
    return {"center": (0, 0.1)}


# ---------------------------------------------------------------- the cinema
@prop("tallhat", "home", "a towering top hat 1.75 high with a daisy on top: put it on a head.top; it hides whoever sits behind")
def _tallhat(c):
    c.rrect(-0.58, 0.0, 0.58, 0.14, 0.06, C("plum.dark"))
    c.poly([(-0.42, 0.12), (0.42, 0.12), (0.46, 1.55), (-0.46, 1.55)], C("plum"))
    c.rrect(-0.43, 0.16, 0.43, 0.36, 0.03, C("berry"))
    c.line([(0.05, 1.55), (0.1, 1.62)], C("leaf.dark"), 0.06)
    for dx, dy in ((0.0, 0.16), (0.15, 0.02), (-0.15, 0.02), (0.1, -0.14), (-0.1, -0.14)):
        c.circle(0.1 + dx, 1.62 + 0.02 + dy, 0.09, C("white"))
    c.circle(0.1, 1.62, 0.08, C("sun"))
    return {"top": (0, 1.75 + H), "center": (0, 0.8)}


@prop("cinemaseat", "furniture", "a red cinema seat, seat 0.8 high, its back up to 1.6")
def _cinemaseat(c):
    c.rrect(-0.5, 0.0, 0.5, 0.12, 0.04, C("ink.soft"))
    c.rrect(-0.45, 0.1, 0.45, 1.6, 0.2, C("berry"))
    c.rrect(-0.33, 0.3, 0.33, 1.45, 0.14, C("berry.dark"), False)
    c.rrect(-0.55, 0.55, 0.55, 0.82, 0.1, C("berry"))
    return {"seat": (0, 0.82 + H, 0.3), "back": (0, 1.6 + H)}


@prop("cinemastep", "furniture", "a carpeted step 12 wide and 0.75 high that raises the cinema's back row")
def _cinemastep(c):
    c.rrect(-6.2, 0.0, 6.2, 0.75, 0.04, C("plum"))
    c.line([(-6.1, 0.62), (6.1, 0.62)], C("plum.dark"), 0.05)
    for x in (-4.5, -1.5, 1.5, 4.5):
        c.circle(x, 0.3, 0.06, C("sun.light"), False)
    return {"top": (0, 0.75 + H, 6.0)}


@prop("popcorn", "food", "a striped tub of popcorn 0.55 high")
def _popcorn(c):
    for x, y in ((-0.16, 0.5), (0.0, 0.56), (0.16, 0.5), (-0.08, 0.6), (0.09, 0.62)):
        c.circle(x, y, 0.1, C("cream"))
    c.poly([(-0.24, 0.46), (0.24, 0.46), (0.18, 0.0), (-0.18, 0.0)], C("white"))
    for x in (-0.1, 0.06):
        c.poly([(x, 0.46), (x + 0.08, 0.46), (x + 0.06, 0.0), (x - 0.02, 0.0)], C("berry"), False)
    c.poly([(-0.24, 0.46), (0.24, 0.46), (0.18, 0.0), (-0.18, 0.0)], None)
    return {"top": (0, 0.66 + H)}


@prop("popcornbit", "food", "one puff of popcorn 0.2 across, to fly out of a tub")
def _popcornbit(c):
    c.circle(0, 0.1, 0.1, C("cream"))
    return {"center": (0, 0.1)}


@_bg.background("cinema", "a cinema seen from its screen: the room's wooden floor under a dark back wall, the projector's window near its top throwing a pale beam out towards us, a row of small lights")
def _cinema(c):
    _bg._room(c)
    base, top = _bg.GROUND - 0.05, _bg.Y1 + 0.2
    c.poly([(_bg.X0 - 0.2, base), (_bg.X1 + 0.2, base), (_bg.X1 + 0.2, top), (_bg.X0 - 0.2, top)], C("backdrop.ink.3"), False)
    for x in (-4.5, -1.5, 1.5, 4.5):
        c.poly([(x - 0.25, base), (x + 0.25, base), (x + 0.25, top), (x - 0.25, top)], C("backdrop.ink.4"), False)
    booth = base + 9.6
    c.poly([(-0.35, booth), (0.35, booth), (4.8, base + 0.6), (-4.8, base + 0.6)], C("sun.light"), False, opacity=0.18)
    c.poly([(-0.2, booth), (0.2, booth), (2.4, base + 0.6), (-2.4, base + 0.6)], C("sun.light"), False, opacity=0.18)
    c.rrect(-0.6, booth - 0.3, 0.6, booth + 0.5, 0.1, C("sun.light"))
    for x in (-5.0, -3.0, 3.0, 5.0):
        c.circle(x, base + 7.6, 0.16, C("sun.light"))
    return {"ground": (0, _bg.GROUND, 5.5), "floor": (0, _bg.GROUND, 5.5), "wall": (0, 2.5, 5.0)}


# ---------------------------------------------------------------- the music room
@prop("tuba", "toy", "a brass tuba 1.8 high, its bell open at the top and its mouthpiece at the top left; hold it by its grip before a player's chest, and what hides in it sits at `inside`")
def _tuba(c):
    c.line([(-0.3, 0.8), (-0.42, 1.2), (-0.38, 1.68)], C("sun.dark"), 0.09)
    c.circle(-0.38, 1.72, 0.07, C("steel"))
    c.rrect(-0.45, 0.0, 0.45, 1.0, 0.4, C("sun"))
    c.rrect(-0.28, 0.15, 0.28, 0.85, 0.26, C("mustard"), False)
    c.poly([(0.02, 0.9), (0.38, 0.9), (0.56, 1.3), (-0.16, 1.3)], C("sun"))
    c.ellipse(0.2, 1.33, 0.46, 0.13, C("sun.dark"))
    c.ellipse(0.2, 1.35, 0.33, 0.07, C("umber"), False)
    for x in (0.52, 0.66, 0.8):
        c.rrect(x - 0.05, 0.45, x + 0.05, 0.85, 0.04, C("sun.dark"))
    c.line([(0.45, 0.65), (0.85, 0.65)], C("sun.dark"), 0.08)
    return {"grip": (0, 0.5), "inside": (0, 0.5), "bell": (0.2, 1.35), "mouthpiece": (-0.38, 1.75),
            "top": (0.2, 1.42 + H)}


@prop("tubamouse", "creatures", "a grey mouse curled up tight, 0.6 across, as it sits stuck inside a tuba")
def _tubamouse(c):
    c.ellipse(0, 0.28, 0.3, 0.24, C("stone"))
    c.circle(0.2, 0.42, 0.12, C("stone"))
    c.circle(0.28, 0.4, 0.05, C("pink"), False)
    c.circle(-0.05, 0.46, 0.1, C("stone.light"))
    c.circle(0.14, 0.36, 0.035, C("ink"), False)
    c.curve([("M", [(-0.28, 0.2)]), ("Q", [(-0.1, 0.0), (0.18, 0.1)])], C("pink"), 0.04)
    return {"center": (0, 0.28), "top": (0, 0.55 + H)}


@prop("bassdrum", "toy", "a bass drum 1.0 high lying on its side, red rims; what hides in it sits at `inside`")
def _bassdrum(c):
    c.poly([(-0.55, 0.0), (-0.45, 0.05), (-0.62, 0.12)], C("steel"))
    c.poly([(0.55, 0.0), (0.45, 0.05), (0.62, 0.12)], C("steel"))
    c.circle(0, 0.52, 0.5, C("berry"))
    c.circle(0, 0.52, 0.4, C("paper"))
    c.circle(0, 0.52, 0.14, C("cream"), False)
    return {"inside": (0, 0.52), "center": (0, 0.52), "top": (0, 1.02 + H)}


@prop("piano", "furniture", "an upright piano 1.9 high and 2.2 wide, its keys 0.95 up; what hides in it sits at `inside`")
def _piano(c):
    c.rrect(-1.1, 0.0, 1.1, 1.9, 0.08, C("cocoa"))
    c.rrect(-0.95, 1.05, 0.95, 1.75, 0.05, C("chestnut"), False)
    c.rrect(-1.2, 0.82, 1.2, 1.02, 0.04, C("white"))
    for k in range(11):
        x = -1.1 + 0.2 * (k + 0.5)
        if k % 7 not in (2, 6):
            c.rrect(x + 0.05, 0.9, x + 0.15, 1.02, 0.02, C("ink"), False)
    c.rrect(-0.85, 0.05, -0.65, 0.8, 0.03, C("chestnut"))
    c.rrect(0.65, 0.05, 0.85, 0.8, 0.03, C("chestnut"))
    c.rrect(-0.4, 1.9, 0.4, 2.0, 0.03, C("sun.dark"))
    return {"inside": (0, 1.4), "center": (0, 0.95), "top": (0, 1.9 + H, 0.9)}


@prop("sandwich", "food", "a sandwich 0.6 wide, lettuce peeping out")
def _sandwich(c):
    c.poly([(-0.3, 0.04), (0.3, 0.04), (0.0, 0.42)], C("honey"))
    c.line([(-0.26, 0.1), (0.26, 0.1)], C("leaf"), 0.07)
    c.poly([(-0.3, 0.0), (0.3, 0.0), (0.0, 0.38)], C("cream"))
    return {"center": (0, 0.18)}


# ---------------------------------------------------------------- grandpa's teeth
@prop("dogteeth", "home", "a full set of human false teeth worn in a wide grin, 0.46 wide: put its grip on a dog's mouth")
def _dogteeth(c):
    c.rrect(-0.23, 0.0, 0.23, 0.24, 0.1, C("pink"))
    c.rrect(-0.19, 0.045, 0.19, 0.195, 0.04, C("white"))
    for x in (-0.095, 0.0, 0.095):
        c.line([(x, 0.06), (x, 0.18)], C("frost"), 0.02)
    c.line([(-0.17, 0.12), (0.17, 0.12)], C("frost"), 0.02)
    return {"grip": (0, 0.12), "top": (0, 0.24 + H)}


@prop("waterglass", "home", "a frosted tumbler of water 0.75 high on a bedside, where false teeth are kept at night; what is in it sits at `inside`")
def _waterglass(c):
    c.poly([(-0.3, 0.75), (0.3, 0.75), (0.24, 0.0), (-0.24, 0.0)], C("sky.light"))
    c.line([(-0.28, 0.58), (0.28, 0.58)], C("water"), 0.05)
    c.line([(-0.16, 0.66), (-0.13, 0.12)], C("white"), 0.06)
    return {"inside": (0, 0.3), "top": (0, 0.75 + H)}


@prop("fluffypillow", "home", "a plump white pillow 1.0 wide to lay on a bed's pillow; what is under it sits at `inside`")
def _fluffypillow(c):
    c.path([("M", [(-0.5, 0.05)]), ("Q", [(-0.58, 0.25), (-0.48, 0.45)]), ("Q", [(0, 0.56), (0.48, 0.45)]),
            ("Q", [(0.58, 0.25), (0.5, 0.05)]), ("Q", [(0, -0.04), (-0.5, 0.05)]), ("Z", [])], C("white"))
    c.line([(-0.3, 0.2), (-0.1, 0.26)], C("frost"), 0.04)
    return {"inside": (0, 0.25), "top": (0, 0.52 + H)}


@prop("slipper", "home", "a fluffy blue slipper 0.75 long, toe to the right; what is in it sits at `inside`")
def _slipper(c):
    c.path([("M", [(-0.38, 0.0)]), ("L", [(0.3, 0.0)]), ("Q", [(0.42, 0.02), (0.38, 0.16)]),
            ("Q", [(0.3, 0.36), (0.0, 0.36)]), ("L", [(-0.3, 0.3)]), ("Q", [(-0.42, 0.2), (-0.38, 0.0)]), ("Z", [])],
           C("blue"))
    c.path([("M", [(-0.05, 0.34)]), ("Q", [(0.2, 0.44), (0.36, 0.2)]), ("Q", [(0.2, 0.24), (-0.05, 0.34)]), ("Z", [])],
           C("sky.light"))
    c.line([(-0.36, 0.05), (0.34, 0.05)], C("blue.dark"), 0.05)
    return {"inside": (0.0, 0.18), "top": (0, 0.4 + H)}


@prop("remote", "home", "a TV remote 0.5 long lying down")
def _remote(c):
    c.rrect(-0.25, 0.0, 0.25, 0.14, 0.05, C("ink.soft"))
    c.circle(-0.15, 0.07, 0.035, C("berry"), False)
    for x in (-0.04, 0.06, 0.16):
        c.circle(x, 0.07, 0.025, C("stone"), False)
    return {"center": (0, 0.07)}


@prop("nightstand", "furniture", "a small bedside table 0.9 wide and 0.9 high with a drawer")
def _nightstand(c):
    c.rrect(-0.45, 0.0, 0.45, 0.85, 0.05, C("wood"))
    c.rrect(-0.35, 0.45, 0.35, 0.72, 0.03, C("oak"))
    c.circle(0, 0.585, 0.04, C("umber"), False)
    c.rrect(-0.5, 0.8, 0.5, 0.9, 0.03, C("wood.light"))
    return {"top": (0, 0.9 + H, 0.35)}


@prop("newspaper", "home", "a folded newspaper 0.7 wide")
def _newspaper(c):
    c.poly([(-0.35, 0.0), (0.35, 0.0), (0.32, 0.22), (-0.33, 0.24)], C("paper"))
    for y in (0.07, 0.14):
        c.line([(-0.26, y), (0.24, y)], C("stone"), 0.03)
    c.rrect(-0.27, 0.16, -0.05, 0.21, 0.01, C("ink.soft"), False)
    return {"top": (0, 0.24 + H)}


# ---------------------------------------------------------------- the nesting dolls
def _nesting_doll(c, h, coat, wink=False):
    """A nesting doll h high: a round body, a head of the same colour, a painted face and apron."""
    w = h * 0.62
    c.path([("M", [(-w / 2, h * 0.06)]), ("Q", [(-w * 0.62, h * 0.45), (-w * 0.36, h * 0.62)]),
            ("Q", [(-w * 0.5, h * 1.0), (0, h * 1.0)]), ("Q", [(w * 0.5, h * 1.0), (w * 0.36, h * 0.62)]),
            ("Q", [(w * 0.62, h * 0.45), (w / 2, h * 0.06)]), ("Q", [(0, -h * 0.02), (-w / 2, h * 0.06)]), ("Z", [])],
           C(coat))
    c.ellipse(0, h * 0.3, w * 0.3, h * 0.2, C("paper"), False)
    c.circle(0, h * 0.3, h * 0.07, C("sun"), False)
    c.circle(0, h * 0.74, w * 0.3, C("skin"))
    ey, ex, r = h * 0.76, w * 0.12, max(0.02, h * 0.03)
    c.circle(-ex, ey, r, C("ink"), False)
    if wink:
        c.line([(ex - r * 1.6, ey), (ex + r * 1.6, ey + r * 0.5)], C("ink"), r * 1.2)
    else:
        c.circle(ex, ey, r, C("ink"), False)
    c.circle(-ex * 1.6, h * 0.69, r * 1.3, C("pink"), False)
    c.circle(ex * 1.6, h * 0.69, r * 1.3, C("pink"), False)
    c.line([(-ex * 0.6, h * 0.67), (0, h * 0.65), (ex * 0.6, h * 0.67)], C("berry.dark"), r)
    return {"top": (0, h + H), "center": (0, h * 0.5)}


_DOLLS = (("doll1", 0.7, "blue"), ("doll2", 1.0, "leaf"), ("doll3", 1.3, "sun"), ("doll4", 1.65, "berry"))

for _name, _h, _coat in _DOLLS:
    prop(_name, "toy", f"a nesting doll {_h} high; doll1 is the smallest, doll4 the largest and holds the rest")(
        lambda c, h=_h, coat=_coat: _nesting_doll(c, h, coat))


@prop("doll4wink", "toy", "the largest nesting doll, `doll4`, winking once all the others are inside her")
def _doll4wink(c):
    return _nesting_doll(c, 1.65, "berry", wink=True)


# ---------------------------------------------------------------- the pitch
@prop("balltrail", "toy", "the dotted path a kicked ball will take, 6.2 long, rising 0.55 to the right from its grip, where the ball lies")
def _balltrail(c):
    n = 17
    for k in range(1, n + 1):
        t = k / n
        c.circle(6.2 * t, 0.55 * t, 0.075, C("white"), False)
    c.poly([(6.2, 0.82), (6.55, 0.58), (6.2, 0.32)], C("white"), False)
    return {"grip": (0, 0), "end": (6.2, 0.55)}


# ---------------------------------------------------------------- tracks in the snow
# Three trails over the snow, in the order they were made: each later trail's prints are drawn
# over the earlier ones where they cross, which is the only clue to who came first. Coordinates
# are the world's less the ground's height (the picture stands on `ground` at x 0).
_TRAILS = (  # (start, end, colour, print length, print width): the first made first
    ((-5.3, -2.4), (3.9, 1.0), "berry", 0.46, 0.22),    # the girl's pointed boots
    ((5.3, -2.4), (-3.9, 1.0), "sun.dark", 0.54, 0.28),  # the kid's big boots
    ((-3.0, -2.4), (0.2, 1.0), "sky", 0.34, 0.27),      # the toddler's round wellies
)


def _segment_hit(a, b, c, d):
    """Where segment ab meets segment cd, as the fraction along ab, or None."""
    r = (b[0] - a[0], b[1] - a[1])
    s = (d[0] - c[0], d[1] - c[1])
    den = r[0] * s[1] - r[1] * s[0]
    if abs(den) < 1e-9:
        return None
    t = ((c[0] - a[0]) * s[1] - (c[1] - a[1]) * s[0]) / den
    u = ((c[0] - a[0]) * r[1] - (c[1] - a[1]) * r[0]) / den
    return t if 0 <= t <= 1 and 0 <= u <= 1 else None


def _print(c, x, y, ux, uy, length, width, colour):
    import math as _m
    pts = []
    for k in range(14):
        a = 2 * _m.pi * k / 14
        px, py = _m.cos(a) * length / 2, _m.sin(a) * width / 2
        if px > 0:
            py *= 0.85   # the toe a little narrower than the heel
        pts.append((x + px * ux - py * uy, y + px * uy + py * ux))
    c.poly(pts, C(colour))


@prop("snowtracks", "nature", "three trails of boot prints over snow that cross: the girl's red, the kid's yellow, the toddler's blue, each later one printed over the earlier where they cross; stand it on the ground at x 0")
def _snowtracks(c):
    import math as _m
    for i, (a, b, colour, length, width) in enumerate(_TRAILS):
        total = _m.hypot(b[0] - a[0], b[1] - a[1])
        ux, uy = (b[0] - a[0]) / total, (b[1] - a[1]) / total
        # Where it crosses an earlier trail its print lands a little past the crossing, half
        # over the earlier print; where a later trail crosses it, its print sits on the crossing.
        stops = [0.0, 1.0]
        for j, (c0, c1, *_rest) in enumerate(_TRAILS):
            hit = _segment_hit(a, b, c0, c1) if j != i else None
            if hit is not None:
                stops.append(hit + (0.2 / total if j < i else 0.0))
        stops.sort()
        ts = []
        for t0, t1 in zip(stops, stops[1:]):
            n = max(1, round((t1 - t0) * total / 0.55))
            ts += [t0 + (t1 - t0) * k / n for k in range(n)]
        for k, t in enumerate(ts):
            _print(c, a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, ux, uy, length, width, colour)
    return {"top": (0, 0)}


def _badge(c, colour, length, width):
    c.circle(0, 0.45, 0.45, C("paper"))
    c.circle(0, 0.45, 0.36, C(colour), False)
    _print(c, -0.09, 0.38, 0.3, 0.954, length * 1.25, width * 1.25, "white")
    _print(c, 0.1, 0.52, 0.3, 0.954, length * 1.25, width * 1.25, "white")
    return {"center": (0, 0.45)}


for _i, _who in enumerate(("girl", "kid", "toddler")):
    _colour, _len, _wid = _TRAILS[_i][2], _TRAILS[_i][3], _TRAILS[_i][4]
    prop(f"trackbadge{_who}", "toy", f"a round badge with the {_who}'s two boot prints, to choose the {_who} by the tracks")(
        lambda c, col=_colour, ln=_len, wd=_wid: _badge(c, col, ln, wd))


# ---------------------------------------------------------------- the goldfish
@prop("fishbowl", "home", "a round glass fish bowl 1.9 wide and 1.75 high, full of water over pebbles; its fish swims at `inside`")
def _fishbowl(c):
    c.path([("M", [(-0.55, 1.62)]), ("Q", [(-1.2, 1.35), (-0.95, 0.55)]), ("Q", [(-0.7, 0.0), (0, 0.0)]),
            ("Q", [(0.7, 0.0), (0.95, 0.55)]), ("Q", [(1.2, 1.35), (0.55, 1.62)]), ("Z", [])], C("sky.light"))
    c.path([("M", [(-0.95, 1.3)]), ("Q", [(0, 1.42), (0.95, 1.3)]), ("Q", [(1.05, 0.9), (0.95, 0.55)]),
            ("Q", [(0.7, 0.05), (0, 0.05)]), ("Q", [(-0.7, 0.05), (-0.95, 0.55)]), ("Q", [(-1.05, 0.9), (-0.95, 1.3)]),
            ("Z", [])], C("water"), False)
    for x, r in ((-0.45, 0.1), (-0.2, 0.08), (0.1, 0.11), (0.42, 0.09), (0.25, 0.07)):
        c.circle(x, 0.16, r, C("stone"), False)
    c.line([(-0.7, 1.05), (-0.78, 0.6)], C("white"), 0.06)
    c.ellipse(0, 1.62, 0.58, 0.1, C("sky.light"))
    return {"inside": (0, 0.55), "rim": (0, 1.68), "top": (0, 1.72 + H)}


@prop("flaketin", "food", "a small tin of fish flakes 0.62 high with a goldfish on its label")
def _flaketin(c):
    c.rrect(-0.24, 0.0, 0.24, 0.52, 0.05, C("teal"))
    c.rrect(-0.26, 0.5, 0.26, 0.62, 0.04, C("sun"))
    c.ellipse(0.0, 0.27, 0.12, 0.07, C("peach"), False)
    c.poly([(0.1, 0.27), (0.2, 0.34), (0.2, 0.2)], C("peach"), False)
    c.circle(-0.06, 0.29, 0.015, C("ink"), False)
    return {"top": (0, 0.62 + H), "center": (0, 0.31)}


@prop("flake", "food", "one flake of fish food, 0.14 across")
def _flake(c):
    c.poly([(-0.07, 0.0), (0.06, 0.02), (0.07, 0.1), (-0.04, 0.12)], C("berry"), False)
    return {"center": (0, 0.06)}


@prop("catbowl", "home", "an empty pet bowl 0.8 wide for the cat")
def _catbowl(c):
    c.path([("M", [(-0.4, 0.26)]), ("L", [(0.4, 0.26)]), ("L", [(0.3, 0.0)]), ("L", [(-0.3, 0.0)]), ("Z", [])], C("berry"))
    c.ellipse(0, 0.26, 0.4, 0.07, C("berry.dark"))
    c.line([(-0.2, 0.12), (-0.05, 0.16), (0.1, 0.12)], C("white"), 0.04)
    return {"top": (0, 0.3 + H)}


# ---------------------------------------------------------------- the holiday photo
_PHOTO = (-5.5, -5.3, 5.5, 7.4)   # the picture's window, in the world, inside its white edge


@_bg.background("holidayphoto", "the beach as a printed photo lying on a wooden table: the picture's window runs from (-5.5, -5.3) to (5.5, 7.4), inside a white edge 0.45 wide; the beach's anchors")
def _holidayphoto(c):
    anchors = _bg._beach(c)
    x0, y0, x1, y1 = _PHOTO
    m, X0, Y0, X1, Y1 = 0.45, _bg.X0 - 0.2, _bg.Y0 - 0.2, _bg.X1 + 0.2, _bg.Y1 + 0.2
    for box, colour in (((X0, Y0, X1, y0 - m), "wood"), ((X0, y1 + m, X1, Y1), "wood"),
                        ((X0, y0 - m, x0 - m, y1 + m), "wood"), ((x1 + m, y0 - m, X1, y1 + m), "wood"),
                        ((x0 - m, y0 - m, x1 + m, y0), "white"), ((x0 - m, y1, x1 + m, y1 + m), "white"),
                        ((x0 - m, y0, x0, y1), "white"), ((x1, y0, x1 + m, y1), "white")):
        bx0, by0, bx1, by1 = box
        c.poly([(bx0, by0), (bx1, by0), (bx1, by1), (bx0, by1)], C(colour), False)
    c.poly([(x0 - m, y0 - m), (x1 + m, y0 - m), (x1 + m, y1 + m), (x0 - m, y1 + m)], None)
    c.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], None)
    return anchors


def _clip(points, axis, least):
    """The polygon cut to where its coordinate `axis` (0 for x, 1 for y) is at least `least`."""
    out = []
    for k, p in enumerate(points):
        q = points[k - 1]
        if (p[axis] >= least) != (q[axis] >= least):
            s = (least - q[axis]) / (p[axis] - q[axis])
            out.append((q[0] + (p[0] - q[0]) * s, q[1] + (p[1] - q[1]) * s))
        if p[axis] >= least:
            out.append(p)
    return out


@prop("bigthumb", "home", "a huge thumb that slipped over a photo's corner, 2.1 wide, reaching 3.3 up and right from its grip at the photo's bottom-left corner")
def _bigthumb(c):
    import math as _m
    ux, uy = _m.cos(_m.radians(50)), _m.sin(_m.radians(50))
    nx, ny = -uy, ux

    def at(t, s):
        return (ux * t + nx * s, uy * t + ny * s)

    half, tip = 1.05, 2.3
    outline = [at(-1.5, -half), at(tip, -half)]
    outline += [at(tip + half * _m.sin(a), -half * _m.cos(a)) for a in [k * _m.pi / 12 for k in range(1, 12)]]
    outline += [at(tip, half), at(-1.5, half)]
    # Cut where the photo's play area ends: the rest of the hand is off the picture.
    outline = _clip(_clip(outline, 0, -0.45), 1, -0.2)
    c.poly(outline, C("skin.warm"))
    nail = [at(tip + 0.15 + 0.55 * _m.cos(a), 0.55 * _m.sin(a)) for a in [k * 2 * _m.pi / 16 for k in range(16)]]
    c.poly(nail, C("coral.light"))
    c.line([at(0.9, -0.55), at(1.0, 0.0), at(0.9, 0.55)], C("skin.tan"), 0.06)
    c.line([at(0.6, -0.4), at(0.68, 0.0), at(0.6, 0.4)], C("skin.tan"), 0.05)
    return {"grip": (0, 0), "tip": at(tip + half, 0)}


# ---------------------------------------------------------------- the gallery
# One painting, drawn by the same hand twice: the master on the wall in its gold frame, and the
# copy on the easel in pieces (its canvas, its tree, its birds) so the brush can take one away.
_TREE_AT, _SKYBIRD_AT, _ROOF_AT = (0.55, 0.35), (0.1, 1.55), (-0.4, 1.33)


def _canvas(c):
    c.poly([(-1.25, 0.0), (1.25, 0.0), (1.25, 1.9), (-1.25, 1.9)], C("sky.light"), False)
    c.poly([(-1.25, 0.0), (1.25, 0.0), (1.25, 0.5), (-1.25, 0.5)], C("leaf.light"), False)
    c.circle(0.85, 1.45, 0.2, C("sun"))
    c.rrect(-0.25, 1.0, -0.12, 1.3, 0.02, C("rose"))
    c.poly([(-0.75, 0.35), (-0.05, 0.35), (-0.05, 0.95), (-0.75, 0.95)], C("cream"))
    c.poly([(-0.88, 0.95), (0.08, 0.95), (-0.4, 1.33)], C("berry"))
    c.rrect(-0.5, 0.35, -0.3, 0.68, 0.03, C("wood"))
    c.rrect(-0.25, 0.6, -0.1, 0.8, 0.02, C("sky"))


def _tree(c, x, y):
    c.rrect(x - 0.06, y, x + 0.06, y + 0.5, 0.03, C("bark"))
    c.circle(x, y + 0.68, 0.3, C("leaf"))
    c.circle(x + 0.1, y + 0.6, 0.06, C("berry"), False)


def _skybird(c, x, y):
    c.path([("M", [(x - 0.2, y + 0.05)]), ("Q", [(x - 0.1, y + 0.14), (x, y)]),
            ("Q", [(x + 0.1, y + 0.14), (x + 0.2, y + 0.05)]), ("Q", [(x + 0.1, y + 0.06), (x, y - 0.06)]),
            ("Q", [(x - 0.1, y + 0.06), (x - 0.2, y + 0.05)]), ("Z", [])], C("ink.soft"), False)


def _perchedbird(c, x, y):
    c.ellipse(x, y + 0.1, 0.12, 0.09, C("blue"), False)
    c.circle(x + 0.09, y + 0.19, 0.06, C("blue"), False)
    c.poly([(x + 0.14, y + 0.2), (x + 0.21, y + 0.18), (x + 0.14, y + 0.16)], C("sun"), False)
    c.circle(x + 0.11, y + 0.21, 0.015, C("ink"), False)
    c.line([(x - 0.1, y + 0.12), (x - 0.2, y + 0.17)], C("blue.dark"), 0.04)


@prop("masterpiece", "home", "a painting in a gold frame, 2.8 wide and 2.2 high: a cottage, an apple tree, the sun and one bird flying; hang it by its centre")
def _masterpiece(c):
    c.rrect(-1.4, -0.15, 1.4, 2.05, 0.06, C("sun.dark"))
    c.poly([(-1.25, 0.0), (1.25, 0.0), (1.25, 1.9), (-1.25, 1.9)], None)
    _canvas(c)
    _tree(c, *_TREE_AT)
    _skybird(c, *_SKYBIRD_AT)
    c.poly([(-1.25, 0.0), (1.25, 0.0), (1.25, 1.9), (-1.25, 1.9)], None)
    return {"center": (0, 0.95), "top": (0, 2.05 + H)}


@prop("copycanvas", "home", "the copy of `masterpiece` on a plain canvas, 2.5 wide and 1.9 high, without its tree and bird (they are `paintedtree` and `paintedskybird`, placed on its `tree` and `skybird`); `roof` is the cottage's peak")
def _copycanvas(c):
    c.poly([(-1.3, -0.05), (1.3, -0.05), (1.3, 1.95), (-1.3, 1.95)], C("paper"))
    _canvas(c)
    c.poly([(-1.25, 0.0), (1.25, 0.0), (1.25, 1.9), (-1.25, 1.9)], None, width=0.03)
    return {"tree": _TREE_AT, "skybird": _SKYBIRD_AT, "roof": _ROOF_AT, "top": (0, 1.95 + H)}


@prop("paintedtree", "home", "the copy's apple tree, 0.6 wide and 1.0 high; its base on `copycanvas.tree`")
def _paintedtree(c):
    _tree(c, 0, 0)
    return {"top": (0, 0.98 + H)}


@prop("paintedskybird", "home", "the copy's flying bird, 0.4 wide; its grip on `copycanvas.skybird`")
def _paintedskybird(c):
    _skybird(c, 0, 0)
    return {"grip": (0, 0), "center": (0, 0.02)}


@prop("paintedroofbird", "home", "a little blue bird painted sitting on a roof, 0.42 wide: the one thing the master painting does not have")
def _paintedroofbird(c):
    _perchedbird(c, 0, 0)
    return {"top": (0, 0.26 + H)}


@prop("bigeasel", "school", "a tall wooden easel 3.0 high whose ledge, 1.2 up, holds a canvas 2.5 wide")
def _bigeasel(c):
    c.line([(-0.9, 0.0), (0.0, 3.0)], C("wood.dark"), 0.14)
    c.line([(0.9, 0.0), (0.0, 3.0)], C("wood.dark"), 0.14)
    c.line([(0.0, 0.3), (0.0, 3.0)], C("wood"), 0.12)
    c.rrect(-1.35, 1.08, 1.35, 1.2, 0.03, C("wood"))
    return {"ledge": (0, 1.2 + H, 1.2), "top": (0, 3.0 + H)}
