import math
from chapter_art import *
from chapter_templates import *
from dressing import follows, stroke_art
from kit.palette import C
import stroke_rules as sr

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


def garden(dawn):
    return frame(C("backdrop.sky.8") if dawn else SKY, LEAF, 1060, [cloud(180, 820, 0.9), cloud(960, 700, 0.8)])


def flowers(open_):
    out = []
    for i, (x, c) in enumerate(((110, BERRY), (330, SUN), (550, PLUM))):
        out.append(line("M%d 330 L%d 160" % (x, x), 10, C("moss")))
        out.append(ellipse(x - 30, 270, 30, 14, LEAF))
        if open_:
            for k in range(6):
                a = k * math.pi / 3
                out.append(circle(x + math.cos(a) * 44, 130 + math.sin(a) * 44, 32, c))
            out.append(circle(x, 130, 30, SUN if c != SUN else BERRY))
        else:
            out.append(path("M%d 168 Q%d 110 %d 90 Q%d 110 %d 168 Z" % (x - 30, x - 34, x, x + 34, x + 30), c))
    return svg(660, 340, *out)


def sun_rays():
    rays = [line("M%s %s L%s %s" % (f(160 + math.cos(a) * 126), f(160 + math.sin(a) * 126),
                                   f(160 + math.cos(a) * 152), f(160 + math.sin(a) * 152)), 14, C("sun.light"))
            for a in [i * math.pi / 6 for i in range(12)]]
    return svg(320, 320, *rays)


def sun_smile():
    """The sun's face alone, for the middle of a drawn sun."""
    return svg(220, 220, *[p for p in head(110, 110, 90, "happy", skin=SUN, blush=True) if not p.startswith("<circle cx=\"110\" cy=\"110\"")])


def level3():
    write_svg(A + "garden_dawn.svg", garden(True))
    write_svg(A + "garden_day.svg", garden(False))
    write_svg(A + "flowers_closed.svg", flowers(False))
    write_svg(A + "flowers_open.svg", flowers(True))
    write_svg(A + "sun_smile.svg", sun_smile())
    write_svg(A + "sun_rays.svg", sun_rays())
    # Pale rays in the dawn sky show where the sun belongs.
    first = [sprite("Flowers", A + "flowers_closed.svg", (0, -2.2), 2, scale=1.4),
             sprite("Rays", A + "sun_rays.svg", (0, 4.6), 1)]
    success = [sprite("Day", A + "garden_day.svg", (0, 2.05), -9, scale=2),  # a half-size frame
               looping("FlowersOpen", A + "flowers_open.svg", (0, -2.2), 2, nod(2, 1.2), scale=1.4),
               # The sun is the player's loop, filled, with rays that turn; its face goes to the
               # middle of whatever circle was drawn.
               stroke_art("Sun", "Disc", 3, 0.1, color=SUN, outline_width=0.025, spacing=0.55, spin=25),
               follows(looping("Face", A + "sun_smile.svg", (0, 4.6), 4, nod(6, 1.6)), "Centre", near=(0, 4.6), seconds=0)]
    # Eight marks round the sun's disc inside the rays from its top, and back to the top.
    points = [(round(1.1 * math.sin(a), 2), round(4.6 + 1.1 * math.cos(a), 2))
              for a in [i * math.pi / 4 for i in range(9)]]
    # A sun is a round loop anywhere in the sky, not too small to be seen or too big to fit.
    rule = sr.loop(round_=True, min_size=0.9, max_size=4.0, within=sr.rect(-5.7, -0.5, 5.7, 7.85, "the sky"))
    write_json("LevelsChapterCircle/Level3.json", draw_level(
        "Level3", "quest.Circle.3", "SideSmile", A + "garden_dawn.svg",
        [], first, success, points, (3.0, 6.8), radius=0.6, rule=rule))
    write_playtest("LevelsChapterCircle/Level3", sr.loop_strokes(0, 4.6, 1.1) + [
        ("in the corner of the sky", sr.ring(-3.8, 6.3, 0.8, 0.8, 0, -1.05)),
        ("low over the hills", sr.ring(3.5, 1.2, 0.9, 0.9))],
        sr.careless_swipes(4.6, -3, 1) + [
        ("a sun in the grass", sr.ring(0, -3.0, 1.0, 1.0)),
        ("a long thin oval", sr.ring(0, 4.6, 2.2, 0.5)),
        ("an open arc", sr.ring(0, 4.6, 1.1, 1.1, 0, 0.6)),
        ("round the whole scene", sr.ring(0, 2.5, 5.2, 4.8)),
        ("a scribble", sr.zigzag(-1.0, 4.0, 2.0, 1.0))])



def write():
    level2()
    level3()
