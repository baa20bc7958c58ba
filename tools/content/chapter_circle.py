import math
from chapter_art import *
from kit.palette import C

A = "art/chapters/circle/"


def sea():
    return frame(SKY, WATER, 900, [circle(960, 340, 80, SUN), cloud(300, 300, 1.0),
                                   line("M120 1050 Q170 1020 220 1050 M620 1160 Q670 1130 720 1160 "
                                        "M880 1020 Q930 990 980 1020", 8, C("sky.light"))])


def seal(ball):
    # 420 x 520, nose tip at (250, 100); a rock at the bottom.
    out = [path("M30 500 Q40 380 140 360 L300 350 Q400 360 400 500 Z", GREY)]
    out += [path("M120 420 Q80 300 150 220 Q180 190 220 190 Q280 220 280 300 Q280 360 300 420 Z", C("steel"))]
    out += [ellipse(110, 400, 50, 22, C("steel")), ellipse(310, 410, 50, 22, C("steel"))]
    out += [circle(225, 150, 62, C("steel")), ellipse(262, 118, 22, 18, C("backdrop.steel.1"))]
    out += [circle(210, 140, 10, INK, False), ellipse(268, 104, 12, 9, INK, False)]
    out += [line("M276 124 L320 116 M276 132 L318 140", 4)]
    out += [line("M236 170 Q254 184 272 166", 6)] if ball else [line("M240 172 L268 170", 6)]
    return svg(420, 520, *out)


def beach_ball():
    wedges = []
    for k, colour in enumerate((BERRY, PAPER, SKY, PAPER, SUN, PAPER)):
        a0, a1 = k * math.pi / 3 - math.pi / 2, (k + 1) * math.pi / 3 - math.pi / 2
        wedges.append(path("M100 100 L%s %s A90 90 0 0 1 %s %s Z" % (
            f(100 + 90 * math.cos(a0)), f(100 + 90 * math.sin(a0)),
            f(100 + 90 * math.cos(a1)), f(100 + 90 * math.sin(a1))), colour, False))
    return svg(200, 200, *wedges, circle(100, 100, 90, "none"), circle(100, 100, 18, PAPER))


def level2():
    """The pictures only: the template and its win are content/levels-src/Circle/Level2.json."""
    write_svg(A + "sea.svg", sea())
    write_svg(A + "seal_waits.svg", seal(False))
    write_svg(A + "seal_plays.svg", seal(True))
    write_svg(A + "ball.svg", beach_ball())


def write():
    level2()
