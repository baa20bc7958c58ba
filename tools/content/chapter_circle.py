import math
from chapter_art import *
from chapter_templates import *
from dressing import follows, stroke_art
from kit.palette import C
import stroke_rules as sr

A = "art/chapters/circle/"


def street():
    houses = [rect(80, 520, 300, 420, C("backdrop.skin.3"), 10), poly([(60, 530), (230, 380), (400, 530)], BERRY),
              rect(190, 760, 80, 180, WOOD, 8), rect(760, 600, 320, 340, C("sage"), 10),
              poly([(740, 610), (920, 470), (1100, 610)], PLUM), rect(820, 680, 80, 80, SKY, 8),
              rect(960, 680, 80, 80, SKY, 8), cloud(560, 260, 1.1)]
    return frame(SKY, C("backdrop.steel.1"), 980, houses + [line("M60 1180 L200 1180 M340 1180 L480 1180 M620 1180 L760 1180 "
                                                     "M900 1180 L1040 1180", 14, PAPER)])


def wheel(r=120):
    spokes = " ".join("M%s %s L%s %s" % (f(r + 14), f(r + 14), f(r + 14 + math.cos(a) * r * 0.8),
                                          f(r + 14 + math.sin(a) * r * 0.8))
                      for a in [i * math.pi / 4 for i in range(8)])
    size = 2 * r + 28
    return svg(size, size, circle(r + 14, r + 14, r, "none", extra='stroke-width="26"'),
               '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="14"/>' % (r + 14, r + 14, r, C("ink.soft")),
               line(spokes, 5), circle(r + 14, r + 14, 16, GREY))


def bike(rider_mood):
    # 620 x 520; back wheel centre at (130, 400), front fork end at (530, 400).
    out = [line("M130 400 L250 250 L450 250 L330 400 Z M250 250 L220 190 M450 250 L530 400 M440 230 L470 170",
                16, BERRY),
           line("M190 190 L250 190 M450 170 L500 160", 14, INK)]
    out += [body(250, 120, 130, 120, LEAF)]
    out += arm(280, 150, 460, 168, SKIN, 22)
    out += arm(240, 230, 330, 380, C("ink.soft"), 26)
    out += head(250, 70, 58, rider_mood, hair_color=SUN)
    return svg(620, 520, *out)


def level1():
    write_svg(A + "street.svg", street())
    write_svg(A + "wheel.svg", wheel())
    write_svg(A + "bike_worried.svg", bike("sad"))
    write_svg(A + "bike_happy.svg", bike("happy"))
    # The bike sprite's centre sits at (-0.7, 1.6): its back wheel at (-2.7, 0.4), the front
    # fork's end (the missing wheel's centre) at (1.3, 0.4).
    scene = [sprite("BackWheel", A + "wheel.svg", (-2.7, 0.4), 1)]
    first = [sprite("Bike", A + "bike_worried.svg", (-0.7, 1.6), 2)]
    # The new wheel is the player's loop, made a tyre with spokes, and it spins as the rider
    # sets off.
    success = [sprite("BikeHappy", A + "bike_happy.svg", (-0.7, 1.6), 2),
               stroke_art("FrontWheel", "Wheel", 1, 0.16, color=C("ink.soft"), outline_width=0.03, spin=300)]
    # Eight marks round the missing wheel from its top, and back to the top: the marks go all
    # the way round.
    points = [(round(1.3 + 1.2 * math.sin(a), 2), round(0.4 + 1.2 * math.cos(a), 2))
              for a in [i * math.pi / 4 for i in range(9)]]
    # A wheel is a roundish loop round the fork's end, about the back wheel's size.
    rule = sr.loop(round_=True, min_size=1.4, max_size=3.6, around=(1.3, 0.4))
    write_json("LevelsChapterCircle/Level1.json", draw_level(
        "Level1", "quest.Circle.1", "Woaw", A + "street.svg",
        scene, first, success, points, (0, 6.6), radius=0.6, rule=rule))
    write_playtest("LevelsChapterCircle/Level1", sr.loop_strokes(1.3, 0.4, 1.2, shift=(0.15, -0.1)),
        sr.careless_swipes(0.4, -3, 5) + [
        ("half a wheel", sr.ring(1.3, 0.4, 1.2, 1.2, 0, 0.6)),
        ("round the back wheel", sr.ring(-2.7, 0.4, 1.2, 1.2)),
        ("a dot at the hub", sr.ring(1.3, 0.4, 0.35, 0.35)),
        ("round the whole bike", sr.ring(-0.7, 1.0, 3.6, 3.2)),
        ("a scribble", sr.zigzag(0.3, 0.0, 2.0, 0.8))])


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
    level1()
    level3()
