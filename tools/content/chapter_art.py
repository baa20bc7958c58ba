"""Small SVG helpers in the game's style: flat fills, a 6 px ink outline, round shapes."""
import math
import os

from content_out import OUT as ROOT  # noqa: E402  (content/, or $HUNCH_CONTENT_OUT)
from kit.palette import C

INK = C("ink"); PAPER = C("paper"); SKY = C("sky"); LEAF = C("leaf"); SUN = C("sun")
BERRY = C("berry"); PLUM = C("plum"); SKIN = C("skin"); SKIN2 = C("skin.tan"); WOOD = C("wood")
GREY = C("stone.light"); WATER = C("water"); LIGHTLEAF = C("leaf.light")
S = 'stroke="%s" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"' % INK


def svg(w, h, *body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (w, h, w, h)) + "\n".join(body) + "\n</svg>\n"


def half_size_svg(w, h, *body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (w // 2, h // 2, w, h)) + "\n".join(body) + "\n</svg>\n"


def f(x):
    return ("%.1f" % x).rstrip("0").rstrip(".")


def circle(cx, cy, r, fill, stroke=True, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s %s/>' % (f(cx), f(cy), f(r), fill, S if stroke else "", extra)


def ellipse(cx, cy, rx, ry, fill, stroke=True, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s %s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, S if stroke else "", extra)


def rect(x, y, w, h, fill, rx=0, stroke=True, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s %s/>' % (
        f(x), f(y), f(w), f(h), f(rx), fill, S if stroke else "", extra)


def path(d, fill="none", stroke=True, extra=""):
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, S if stroke else "", extra)


def line(d, width=6, color=INK):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, color, width))


def poly(points, fill, stroke=True):
    return '<polygon points="%s" fill="%s" %s/>' % (
        " ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill, S if stroke else "")


def eyes(cx, cy, r, mood, look=0.0):
    """Two eyes of a head of radius r centred at cx, cy; look shifts the pupils sideways."""
    dx, ey, er = r * 0.36, cy - r * 0.05, max(5, r * 0.1)
    out = []
    for side in (-1, 1):
        x = cx + side * dx
        if mood in ("happy", "wink") and not (mood == "wink" and side == 1):
            out.append(line("M%s %s Q%s %s %s %s" % (f(x - er * 1.3), f(ey + er * 0.4), f(x), f(ey - er * 1.5),
                                                      f(x + er * 1.3), f(ey + er * 0.4))))
        elif mood == "wink":
            out.append(line("M%s %s L%s %s" % (f(x - er * 1.3), f(ey), f(x + er * 1.3), f(ey))))
        elif mood == "squint":
            out.append(line("M%s %s L%s %s" % (f(x - er * 1.4), f(ey), f(x + er * 1.4), f(ey)), 8))
        elif mood == "sly":
            out.append(ellipse(x, ey, er * 1.7, er * 1.25, PAPER))
            out.append(circle(x + er * 0.7, ey + er * 0.2, er * 0.75, INK, False))
        else:
            out.append(circle(x + look * er, ey, er, INK, False))
        if mood == "sad":
            out.append(line("M%s %s L%s %s" % (f(x - side * er * 1.6), f(ey - er * 2.6), f(x + side * er * 1.2),
                                                f(ey - er * 3.4))))
        if mood == "sly" and side == 1:
            out.append(line("M%s %s L%s %s" % (f(x - er * 1.6), f(ey - er * 2.0), f(x + er * 1.6), f(ey - er * 3.0))))
    return out


def mouth(cx, cy, r, mood):
    my, w = cy + r * 0.42, r * 0.34
    if mood in ("happy", "wink"):
        return [path("M%s %s Q%s %s %s %s Z" % (f(cx - w), f(my - r * 0.05), f(cx), f(my + r * 0.38),
                                                 f(cx + w), f(my - r * 0.05)), BERRY)]
    if mood == "sad":
        return [line("M%s %s Q%s %s %s %s" % (f(cx - w * 0.7), f(my + r * 0.1), f(cx), f(my - r * 0.12),
                                               f(cx + w * 0.7), f(my + r * 0.1)))]
    if mood == "sly":
        return [line("M%s %s Q%s %s %s %s" % (f(cx - w * 0.6), f(my), f(cx + w * 0.2), f(my + r * 0.12),
                                               f(cx + w * 0.8), f(my - r * 0.1)))]
    if mood == "open":
        return [ellipse(cx, my + r * 0.05, w * 0.45, r * 0.16, INK, False)]
    if mood == "none":
        return []
    return [line("M%s %s L%s %s" % (f(cx - w * 0.45), f(my), f(cx + w * 0.45), f(my)))]


def hair(cx, cy, r, color, style="cap"):
    if style == "cap":
        return [path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - r), f(cy - r * 0.05), f(r), f(r), f(cx + r), f(cy - r * 0.05),
            f(cx + r * 0.55), f(cy - r * 0.6), f(cx), f(cy - r * 0.55),
            f(cx - r * 0.55), f(cy - r * 0.6), f(cx - r), f(cy - r * 0.05)), color)]
    if style == "bun":
        return [circle(cx, cy - r * 1.05, r * 0.4, color)] + hair(cx, cy, r, color)
    if style == "curly":
        out = []
        for i in range(7):
            a = math.pi + i * math.pi / 6
            out.append(circle(cx + math.cos(a) * r * 0.92, cy + math.sin(a) * r * 0.92, r * 0.3, color))
        return out
    return []


def head(cx, cy, r, mood="neutral", skin=SKIN, hair_color=None, hair_style="cap", blush=False, look=0.0):
    out = []
    if hair_color and hair_style == "curly":
        out += hair(cx, cy, r, hair_color, "curly")
    out.append(circle(cx, cy, r, skin))
    if hair_color and hair_style != "curly":
        out += hair(cx, cy, r, hair_color, hair_style)
    out += eyes(cx, cy, r, mood, look)
    if blush:
        for side in (-1, 1):
            out.append(circle(cx + side * r * 0.55, cy + r * 0.3, r * 0.13, BERRY, False, 'fill-opacity="0.45"'))
    out += mouth(cx, cy, r, mood)
    return out


def torso(cx, top, w, h, color):
    return path("M%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Z" % (
        f(cx - w / 2), f(top + h), f(cx - w / 2), f(top), f(cx), f(top),
        f(cx), f(top), f(cx + w / 2), f(top + h), f(cx + w / 2), f(top), f(cx - w / 2), f(top + h)), color)


def body(cx, top, w, h, color):
    """A rounded upper body (a bell shape) standing on its bottom edge."""
    return path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - w / 2), f(top + h), f(cx - w / 2), f(top), f(cx), f(top),
        f(cx + w / 2), f(top), f(cx + w / 2), f(top + h)), color)


def arm(x0, y0, x1, y1, color, width=30):
    d = "M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1))
    return [line(d, width + 12, INK), line(d, width, color)]


def cloud(cx, cy, s=1.0):
    return path("M%s %s q-40 0 -40 -30 q0 -34 40 -34 q16 -36 60 -30 q40 -24 66 16 q40 0 40 30 "
                "q0 18 -30 18 Z" % (f(cx - 60 * s), f(cy + 20 * s)), PAPER,
                extra='transform="translate(%s %s) scale(%s) translate(%s %s)"' % (
                    f(cx), f(cy), f(s), f(-cx), f(-cy)))


def frame(sky, ground, horizon, extras=(), w=1160, h=1480):
    """The level frame: a rounded sky with a ground band from `horizon` (pixels from the top).
    Drawn at half size and scaled up by its level (its source's background `scale` 2), as the
    main levels' backgrounds are: the level's largest picture takes a quarter of the pixels, and the
    menu can have every chapter's first level decoded at once."""
    return half_size_svg(w, h,
               rect(6, 6, w - 12, h - 12, sky, 48),
               path("M6 %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s L54 %s Q6 %s 6 %s Z" % (
                   horizon, w * 0.3, horizon - 50, w * 0.55, horizon, w * 0.8, horizon + 45, w - 6, horizon - 20,
                   w - 6, h - 54, w - 6, h - 6, w - 54, h - 6, h - 6, h - 6, h - 54), ground),
               *extras)


def write_svg(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)
