"""Faces: eyes, brows, mouth and cheeks drawn on a head, one expression a parameter.

A face is its own picture laid over the head (the head part is drawn without one), so a level
changes a face at the win by changing one small sprite, and every pose shares the same faces.
A `FaceLayout` says where a species keeps its features; the expressions are the same for all.
"""

from __future__ import annotations

from dataclasses import dataclass

from kit.draw import Canvas
from kit.palette import C

FACES = ("neutral", "happy", "sad", "surprised", "worried", "sleepy", "cheeky")


@dataclass(frozen=True)
class FaceLayout:
    """Feature places relative to the head's centre, in units of the head's radius."""
    eye_dx: float = 0.36          # half the distance between the eyes
    eye_y: float = 0.02
    eye_r: float = 0.15
    mouth_y: float = -0.42
    mouth_w: float = 0.30         # half the mouth's width
    mouth: str = "human"          # human, cat, dog, beak, fish
    cheeks: bool = True
    one_eye: bool = False         # seen from the side: a single eye at eye_dx
    nose_y: float = -0.2
    glasses: bool = False


def draw_face(c: Canvas, r: float, face: str, lay: FaceLayout) -> None:
    """The face `face` on a head of radius r centred on the canvas origin."""
    if face not in FACES:
        raise KeyError(f"{face!r} is not a face (faces: {', '.join(FACES)})")
    ink, paper = C("ink"), C("paper")
    er = lay.eye_r * r
    sides = (1,) if lay.one_eye else (-1, 1)
    ey = lay.eye_y * r
    lw = max(0.045, r * 0.09)   # feature lines: a little thinner than the outline on small heads
    lw = min(lw, 0.066)

    if lay.cheeks:
        for s in sides:
            c.ellipse(s * (lay.eye_dx + 0.16) * r, ey - 0.3 * r, 0.15 * r, 0.09 * r, C("pink"), False,
                      opacity=0.8)

    for s in sides:
        x = s * lay.eye_dx * r
        closed = face == "sleepy" or (face == "happy") or (face == "cheeky" and s == 1)
        if face == "sleepy":
            c.curve([("M", [(x - er, ey + er * 0.1)]), ("Q", [(x, ey - er * 0.9), (x + er, ey + er * 0.1)])],
                    width=lw)
        elif face == "happy":
            c.curve([("M", [(x - er, ey - er * 0.3)]), ("Q", [(x, ey + er * 1.3), (x + er, ey - er * 0.3)])],
                    width=lw)
        elif face == "cheeky" and s == 1:
            c.curve([("M", [(x - er, ey + er * 0.5)]), ("L", [(x + er * 0.9, ey)]),
                     ("L", [(x - er, ey - er * 0.5)])], width=lw)
        if closed:
            continue
        grow = 1.25 if face == "surprised" else 1.0
        if face == "surprised":
            c.circle(x, ey, er * grow * 1.25, paper, True, width=lw * 0.8)
            c.circle(x, ey, er * 0.7, ink, False)
            c.circle(x + er * 0.25, ey + er * 0.3, er * 0.25, C("white"), False)
        else:
            c.ellipse(x, ey, er * 0.85, er, ink, False)
            c.circle(x + er * 0.3, ey + er * 0.4, er * 0.32, C("white"), False)
        # Brows tell sad, worried and surprised apart at a glance.
        by = ey + er * (2.3 if face == "surprised" else 1.8)
        if face in ("sad", "worried"):
            tilt = er * (0.7 if face == "sad" else 0.5)
            c.line([(x - s * er * 1.1, by + tilt), (x + s * er * 1.0, by - tilt * 0.6)], width=lw)
        elif face == "surprised":
            c.curve([("M", [(x - er, by)]), ("Q", [(x, by + er * 0.8), (x + er, by)])], width=lw)

    _mouth(c, r, face, lay, lw)

    if lay.glasses:
        gr = er * 2.1
        for s in sides:
            c.circle(s * lay.eye_dx * r, ey, gr, None, True, width=lw * 0.9)
        c.curve([("M", [(-lay.eye_dx * r + gr, ey + gr * 0.2)]), ("Q", [(0, ey + gr * 0.6), (lay.eye_dx * r - gr, ey + gr * 0.2)])],
                width=lw * 0.9)

    if face == "sad":
        s = sides[-1]
        x = s * lay.eye_dx * r
        c.path([("M", [(x, ey - er * 1.0)]), ("Q", [(x + er * 0.7, ey - er * 2.1), (x, ey - er * 2.3)]),
                ("Q", [(x - er * 0.7, ey - er * 2.1), (x, ey - er * 1.0)]), ("Z", [])], C("sky"), True,
               width=lw * 0.7)
    if face == "worried":
        x = (lay.eye_dx + 0.55) * r * sides[-1]
        y = ey + r * 0.45
        c.path([("M", [(x, y + er * 1.2)]), ("Q", [(x + er * 0.8, y - er * 0.2), (x, y - er * 0.6)]),
                ("Q", [(x - er * 0.8, y - er * 0.2), (x, y + er * 1.2)]), ("Z", [])], C("sky.light"), True,
               width=lw * 0.7)
    if face == "sleepy":
        # Two small z's above the head, drawn as lines (the rasteriser draws no text).
        for i, (zx, zy, zs) in enumerate(((1.0, 0.95, 0.2), (1.32, 1.35, 0.14))):
            zx, zy, zs = zx * r, zy * r, zs * r
            c.line([(zx - zs, zy + zs), (zx + zs, zy + zs), (zx - zs, zy - zs), (zx + zs, zy - zs)],
                   C("dusk"), width=lw * 0.8)


def _mouth(c: Canvas, r: float, face: str, lay: FaceLayout, lw: float) -> None:
    ink, berry = C("ink"), C("berry")
    my, w = lay.mouth_y * r, lay.mouth_w * r
    if lay.mouth in ("cat", "dog", "pig", "cow", "mole"):
        ny = lay.nose_y * r
        if lay.mouth in ("pig", "cow"):
            # A flat snout with two nostrils, the mouth under it.
            sw = 0.5 if lay.mouth == "cow" else 0.36
            c.ellipse(0, ny, sw * r, 0.26 * r, C("pink"), True, width=lw)
            for s in (-1, 1):
                c.ellipse(s * sw * 0.4 * r, ny, 0.06 * r, 0.09 * r, C("rose"), False)
        elif lay.mouth == "mole":
            c.ellipse(0, ny - 0.05 * r, 0.26 * r, 0.2 * r, C("pink"), True, width=lw)
        elif lay.mouth == "dog":
            c.ellipse(0, ny, 0.17 * r, 0.12 * r, ink, False)
        else:
            c.path([("M", [(-0.09 * r, ny + 0.05 * r)]), ("L", [(0.09 * r, ny + 0.05 * r)]),
                    ("L", [(0, ny - 0.06 * r)]), ("Z", [])], C("pink"), True, width=lw * 0.7)
        top = ny - 0.1 * r
        if face in ("happy", "cheeky"):
            c.path([("M", [(-w * 0.8, my + 0.06 * r)]), ("Q", [(0, my - 0.5 * r), (w * 0.8, my + 0.06 * r)]),
                    ("Z", [])], berry, True, width=lw)
            if face == "cheeky":
                c.ellipse(w * 0.25, my - 0.16 * r, 0.1 * r, 0.1 * r, C("pink"), True, width=lw * 0.7)
            return
        if face == "surprised":
            c.ellipse(0, my - 0.05 * r, 0.12 * r, 0.15 * r, ink, False)
            return
        if face == "sad" or face == "worried":
            c.curve([("M", [(-w * 0.6, my - 0.08 * r)]), ("Q", [(0, my + 0.14 * r), (w * 0.6, my - 0.08 * r)])],
                    width=lw)
            return
        # The w-shaped mouth under the nose.
        c.curve([("M", [(-w * 0.8, my + 0.04 * r)]), ("Q", [(-w * 0.4, my - 0.12 * r), (0, top)]),
                 ("Q", [(w * 0.4, my - 0.12 * r), (w * 0.8, my + 0.04 * r)])], width=lw)
        return
    if lay.mouth == "bill":
        # A duck's flat bill: a wide rounded band, open as a second band under it.
        open_ = {"happy": 0.14, "surprised": 0.2, "cheeky": 0.1, "worried": 0.04}.get(face, 0.0)
        bw, bh = w * 1.25, 0.15 * r
        if open_:
            c.ellipse(0, my - bh - open_ * r * 0.5, bw * 0.85, bh * 0.9, C("sun.dark"), True, width=lw)
        c.ellipse(0, my, bw, bh, C("sun"), True, width=lw)
        for s in (-1, 1):
            c.circle(s * bw * 0.3, my + bh * 0.25, 0.035 * r, C("sun.dark"), False)
        if face == "sad":
            c.curve([("M", [(-bw * 0.6, my - bh * 0.1)]), ("Q", [(0, my + bh * 0.5), (bw * 0.6, my - bh * 0.1)])],
                    width=lw * 0.6)
        return
    if lay.mouth == "beak":
        open_ = {"happy": 0.16, "surprised": 0.22, "cheeky": 0.12, "sad": 0.0, "worried": 0.04}.get(face, 0.0)
        sun, dark = C("sun"), C("sun.dark")
        if open_:
            c.path([("M", [(-w, my + 0.05 * r)]), ("L", [(w, my + 0.05 * r)]), ("L", [(0, my - 0.2 * r - open_ * r)]),
                    ("Z", [])], dark, True, width=lw)
        c.path([("M", [(-w, my + 0.05 * r)]), ("L", [(w, my + 0.05 * r)]), ("L", [(0, my - 0.28 * r)]),
                ("Z", [])] if not open_ else
               [("M", [(-w, my + 0.05 * r)]), ("L", [(w, my + 0.05 * r)]), ("L", [(0, my + 0.28 * r)]),
                ("Z", [])], sun, True, width=lw)
        if not open_:
            c.line([(-w * 0.8, my + 0.02 * r), (w * 0.8, my + 0.02 * r)], width=lw * 0.6)
        return
    # Human and fish mouths.
    if face == "happy":
        c.path([("M", [(-w, my + 0.08 * r)]), ("Q", [(0, my - 0.55 * r), (w, my + 0.08 * r)]), ("Z", [])],
               berry, True, width=lw)
    elif face == "cheeky":
        c.path([("M", [(-w, my + 0.02 * r)]), ("Q", [(0, my - 0.3 * r), (w, my + 0.06 * r)]), ("Z", [])],
               berry, True, width=lw)
        c.path([("M", [(w * 0.05, my - 0.08 * r)]), ("Q", [(w * 0.35, my - 0.45 * r), (w * 0.65, my - 0.02 * r)]),
                ("Z", [])], C("pink"), True, width=lw * 0.8)
    elif face == "sad":
        c.curve([("M", [(-w * 0.7, my - 0.1 * r)]), ("Q", [(0, my + 0.2 * r), (w * 0.7, my - 0.1 * r)])], width=lw)
    elif face == "surprised":
        c.ellipse(0, my - 0.04 * r, 0.13 * r, 0.17 * r, ink, True, width=lw * 0.6)
    elif face == "worried":
        c.curve([("M", [(-w * 0.7, my)]), ("Q", [(-w * 0.35, my + 0.1 * r), (0, my)]),
                 ("Q", [(w * 0.35, my - 0.1 * r), (w * 0.7, my)])], width=lw)
    elif face == "sleepy":
        c.ellipse(0, my, 0.07 * r, 0.06 * r, ink, False)
    else:
        c.curve([("M", [(-w * 0.65, my + 0.04 * r)]), ("Q", [(0, my - 0.2 * r), (w * 0.65, my + 0.04 * r)])],
                width=lw)
