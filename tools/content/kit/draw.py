"""A small vector canvas in world units (y up), written out as SVG that nanosvg draws.

Everything the kit draws goes through here, so that every picture has the same outline weight,
the same number format and a known bounding box. Shapes are plain paths, circles and lines: no
text, masks, clip paths, filters or `<use>`, which the game's rasteriser ignores. Coordinates pass
through the current transform (translate, rotate, uniform scale, mirror), so a part drawn once can
be placed anywhere in a pose and its bounds are still known.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field

from kit.palette import C

# Sprites are 100 pixels a world unit; the camera shows 90 screen pixels a unit on 1080 x 1920,
# so 0.066 units is the ~6 px outline of the game's art.
PX = 100.0
OUTLINE = 0.066


def num(v: float) -> str:
    """Pixels with one decimal, no trailing zeros, and never "-0": the same bytes every run."""
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


@dataclass
class Matrix:
    a: float = 1.0
    b: float = 0.0
    c: float = 0.0
    d: float = 1.0
    e: float = 0.0
    f: float = 0.0

    def apply(self, x: float, y: float) -> tuple[float, float]:
        return self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f

    def then(self, m: "Matrix") -> "Matrix":
        """This transform followed by m's... composed as self * m (m applied first)."""
        return Matrix(self.a * m.a + self.c * m.b, self.b * m.a + self.d * m.b,
                      self.a * m.c + self.c * m.d, self.b * m.c + self.d * m.d,
                      self.a * m.e + self.c * m.f + self.e, self.b * m.e + self.d * m.f + self.f)

    @property
    def scale(self) -> float:
        return math.sqrt(abs(self.a * self.d - self.b * self.c))


def translate(x: float, y: float) -> Matrix:
    return Matrix(e=x, f=y)


def rotate(deg: float) -> Matrix:
    r = math.radians(deg)
    return Matrix(math.cos(r), math.sin(r), -math.sin(r), math.cos(r))


def scale(s: float) -> Matrix:
    return Matrix(s, 0, 0, s)


def mirror() -> Matrix:
    return Matrix(-1, 0, 0, 1)


@dataclass
class Bounds:
    x0: float = math.inf
    y0: float = math.inf
    x1: float = -math.inf
    y1: float = -math.inf

    def add(self, x: float, y: float, pad: float = 0.0) -> None:
        self.x0, self.y0 = min(self.x0, x - pad), min(self.y0, y - pad)
        self.x1, self.y1 = max(self.x1, x + pad), max(self.y1, y + pad)

    def merge(self, o: "Bounds") -> None:
        if o.empty:
            return
        self.add(o.x0, o.y0)
        self.add(o.x1, o.y1)

    @property
    def empty(self) -> bool:
        return self.x0 > self.x1

    @property
    def width(self) -> float:
        return self.x1 - self.x0

    @property
    def height(self) -> float:
        return self.y1 - self.y0


# One cubic arc of a quarter circle: the control point distance for radius 1.
_K = 0.5522847498


@dataclass
class Canvas:
    """Shapes in world units, y up. `ppu` is the picture's pixels a unit (backgrounds draw at
    half and are placed at scale 2, which keeps their decoded size down)."""
    ppu: float = PX
    items: list = field(default_factory=list)
    bounds: Bounds = field(default_factory=Bounds)
    _stack: list = field(default_factory=lambda: [Matrix()])

    # -- transforms
    @property
    def m(self) -> Matrix:
        return self._stack[-1]

    def push(self, *ms: Matrix) -> "Canvas":
        top = self.m
        for t in ms:
            top = top.then(t)
        self._stack.append(top)
        return self

    def pop(self) -> None:
        self._stack.pop()

    class _Scope:
        def __init__(self, canvas, ms):
            self.canvas, self.ms = canvas, ms

        def __enter__(self):
            self.canvas.push(*self.ms)
            return self.canvas

        def __exit__(self, *exc):
            self.canvas.pop()

    def at(self, *ms: Matrix) -> "Canvas._Scope":
        """`with canvas.at(translate(x, y), rotate(a)):` draws in that frame."""
        return Canvas._Scope(self, ms)

    # -- paths: lists of ("M", pts) ("L", pts) ("Q", pts) ("C", pts) ("Z", [])
    def _emit(self, cmds, fill: str | None, stroke: str | None, width: float, opacity: float = 1.0,
              cap: str = "round") -> None:
        m = self.m
        sw = width * m.scale
        d = []
        for op, pts in cmds:
            tp = [m.apply(x, y) for x, y in pts]
            for x, y in tp:
                self.bounds.add(x, y, sw / 2 if stroke else 0.0)
            d.append(op + " ".join("%s %s" % (num(x * self.ppu), num(-y * self.ppu)) for x, y in tp))
        attrs = ['d="%s"' % " ".join(d), 'fill="%s"' % (fill or "none")]
        if opacity < 1:
            attrs.append('opacity="%s"' % ("%.2f" % opacity).rstrip("0"))
        if stroke:
            attrs.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"'
                         % (stroke, num(sw * self.ppu), cap))
        self.items.append("<path %s/>" % " ".join(attrs))

    def path(self, cmds, fill: str | None, outline: bool = True, width: float = OUTLINE,
             opacity: float = 1.0, stroke: str | None = None) -> None:
        self._emit(cmds, fill, (stroke or C("ink")) if outline else None, width, opacity)

    def poly(self, pts, fill: str | None, outline: bool = True, closed: bool = True, **kw) -> None:
        cmds = [("M", [pts[0]])] + [("L", [p]) for p in pts[1:]] + ([("Z", [])] if closed else [])
        self.path(cmds, fill, outline, **kw)

    def ellipse(self, cx: float, cy: float, rx: float, ry: float, fill: str | None,
                outline: bool = True, **kw) -> None:
        kx, ky = rx * _K, ry * _K
        cmds = [("M", [(cx + rx, cy)]),
                ("C", [(cx + rx, cy + ky), (cx + kx, cy + ry), (cx, cy + ry)]),
                ("C", [(cx - kx, cy + ry), (cx - rx, cy + ky), (cx - rx, cy)]),
                ("C", [(cx - rx, cy - ky), (cx - kx, cy - ry), (cx, cy - ry)]),
                ("C", [(cx + kx, cy - ry), (cx + rx, cy - ky), (cx + rx, cy)]), ("Z", [])]
        self.path(cmds, fill, outline, **kw)

    def circle(self, cx: float, cy: float, r: float, fill: str | None, outline: bool = True, **kw) -> None:
        self.ellipse(cx, cy, r, r, fill, outline, **kw)

    def rrect(self, x0: float, y0: float, x1: float, y1: float, r: float, fill: str | None,
              outline: bool = True, **kw) -> None:
        """A rectangle with rounded corners, from (x0, y0) bottom-left to (x1, y1) top-right."""
        r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
        k = r * (1 - _K)
        cmds = [("M", [(x0 + r, y0)]), ("L", [(x1 - r, y0)]), ("C", [(x1 - k, y0), (x1, y0 + k), (x1, y0 + r)]),
                ("L", [(x1, y1 - r)]), ("C", [(x1, y1 - k), (x1 - k, y1), (x1 - r, y1)]),
                ("L", [(x0 + r, y1)]), ("C", [(x0 + k, y1), (x0, y1 - k), (x0, y1 - r)]),
                ("L", [(x0, y0 + r)]), ("C", [(x0, y0 + k), (x0 + k, y0), (x0 + r, y0)]), ("Z", [])]
        self.path(cmds, fill, outline, **kw)

    def line(self, pts, colour: str | None = None, width: float = OUTLINE, opacity: float = 1.0) -> None:
        """An open stroke through pts (round caps and joins)."""
        cmds = [("M", [pts[0]])] + [("L", [p]) for p in pts[1:]]
        self._emit(cmds, None, colour or C("ink"), width, opacity)

    def curve(self, cmds, colour: str | None = None, width: float = OUTLINE, opacity: float = 1.0) -> None:
        self._emit(cmds, None, colour or C("ink"), width, opacity)

    def tube(self, pts, colour: str, width: float) -> None:
        """A limb: a round-ended band of `width` through pts with the outline around it."""
        self.line(pts, C("ink"), width + 2 * OUTLINE)
        self.line(pts, colour, width)

    # -- output
    def svg(self, frame: Bounds | None = None) -> str:
        """The picture, cut to `frame` (world units) or to what was drawn, rounded out to whole
        pixels; its size in pixels is the frame's size times ppu."""
        b = frame or self.bounds
        x0 = math.floor(b.x0 * self.ppu)
        y1 = math.ceil(b.y1 * self.ppu)
        w = max(1, math.ceil(b.x1 * self.ppu) - x0)
        h = max(1, y1 - math.floor(b.y0 * self.ppu))
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<g transform="translate(%d %d)">\n' % (w, h, w, h, -x0, y1))
        return head + "\n".join(self.items) + "\n</g>\n</svg>\n"


def frame_of(b: Bounds, ppu: float = PX) -> Bounds:
    """The whole-pixel frame svg() cuts for bounds b, in world units."""
    x0 = math.floor(b.x0 * ppu)
    y1 = math.ceil(b.y1 * ppu)
    x1 = x0 + max(1, math.ceil(b.x1 * ppu) - x0)
    y0 = y1 - max(1, y1 - math.floor(b.y0 * ppu))
    return Bounds(x0 / ppu, y0 / ppu, x1 / ppu, y1 / ppu)


def centred_frame(b: Bounds, x: float, y: float, ppu: float = PX) -> Bounds:
    """The smallest whole-pixel frame around b whose centre is (x, y): a part's picture centred on
    its joint turns about that joint when its sprite turns."""
    hw = math.ceil(max(x - b.x0, b.x1 - x) * ppu) / ppu
    hh = math.ceil(max(y - b.y0, b.y1 - y) * ppu) / ppu
    return Bounds(x - hw, y - hh, x + hw, y + hh)
