import math
from chapter_art import *
from chapter_templates import *
from dressing import follows, stroke_art
from kit.palette import C
import stroke_rules as sr

A = "art/chapters/around/"


def meadow():
    grass = [line("M%d %d l-10 -30 M%d %d l10 -30" % (x, y, x + 14, y), 6, C("moss"))
             for x, y in ((120, 1300), (420, 1380), (760, 1320), (980, 1400), (260, 1160), (880, 1180))]
    return frame(SKY, C("backdrop.leaf.1"), 520, [cloud(240, 330, 1.0), cloud(880, 360, 0.8)] + grass)


def thorns():
    # 420 x 320: a prickly hedge from the puddle's edge down past the lowest way a line may
    # go (the bottom wall), so the way round is over the top.
    out = [path("M30 310 Q10 220 40 140 Q20 50 110 40 Q150 4 210 24 Q270 4 310 40 Q400 50 380 140 "
                "Q410 220 390 310 Z", C("moss"))]
    for x, y, a in ((60, 90, -40), (130, 40, -20), (210, 26, 0), (290, 40, 15), (360, 80, 35),
                    (390, 170, 80), (380, 260, 95), (32, 170, -80), (40, 260, -95)):
        out.append(path("M%d %d l-9 4 l9 -26 l9 22 Z" % (x, y), PAPER, extra='transform="rotate(%d %d %d)"' % (a, x, y)))
    return svg(420, 320, *out)


def puddle():
    return svg(380, 240, ellipse(190, 120, 180, 110, WATER),
               line("M90 100 Q120 80 150 100 M220 150 Q250 130 280 150", 8, C("sky.light")))


def ant(happy):
    out = [line("M60 120 L40 160 M100 124 L100 166 M140 120 L160 160", 8)]
    out += [circle(50, 100, 34, INK, False), circle(100, 104, 30, INK, False), circle(150, 92, 36, INK, False)]
    out += [line("M160 60 Q170 20 150 10 M176 64 Q200 30 196 14", 6)]
    out += [circle(160, 86, 12, PAPER, False), circle(162, 86, 6, INK, False)]
    if happy:
        out += [line("M150 110 Q165 122 178 106", 5, PAPER)]
    return svg(210, 180, *out)


def anthill(ant_home):
    out = [path("M20 260 Q150 40 280 260 Z", WOOD), ellipse(150, 190, 30, 22, INK, False)]
    for x, y in ((80, 230), (210, 220), (150, 120)):
        out.append(circle(x, y, 8, C("chestnut"), False))
    if ant_home:
        out += [rect(132, 20, 8, 80, INK, 2, False), poly([(140, 20), (200, 38), (140, 56)], BERRY)]
    return svg(300, 270, *out)


def level1():
    write_svg(A + "meadow.svg", meadow())
    write_svg(A + "puddle.svg", puddle())
    write_svg(A + "ant.svg", ant(False))
    write_svg(A + "ant_happy.svg", ant(True))
    write_svg(A + "anthill.svg", anthill(False))
    write_svg(A + "anthill_home.svg", anthill(True))
    write_svg(A + "thorns.svg", thorns())
    scene = [sprite("Puddle", A + "puddle.svg", (0, 0.2), 1, scale=1.1),
             sprite("Thorns", A + "thorns.svg", (0, -2.45), 2)]
    first = [sprite("Ant", A + "ant.svg", (-3.2, 0.2), 3),
             sprite("Anthill", A + "anthill.svg", (3.3, 0.5), 2)]
    # The ant walks the player's way home, leaving a dotted trail.
    success = [sprite("AnthillHome", A + "anthill_home.svg", (3.3, 0.5), 2),
               stroke_art("Trail", "Dots", 2, 0.08, color=INK + "99", spacing=0.24),
               follows(sprite("AntHome", A + "ant_happy.svg", (-3.2, 0.2), 3), "Walk", near=(-2.6, 0.4),
                       offset=(-0.3, 0.1), seconds=2.2)]
    # The hedge closes the short way below, so the marks show the way over the top of the
    # puddle (its top at y 1.41).
    ant_head, home = (-2.6, 0.4), (2.9, 0.3)
    points = [ant_head, (0, 2.2), home]
    # From the ant to its hill without wetting its feet or meeting the thorns: over the
    # puddle, or the long way under the hedge.
    rule = sr.connect(sr.circle(-2.9, 0.3, 0.9, "the ant"), sr.rect(1.9, -0.9, 4.4, 1.0, "the anthill"),
                      clear=[sr.oval(0, 0.22, 1.95, 1.15, "the puddle"), sr.rect(-1.85, -3.35, 1.6, -0.95, "the thorns")])
    write_json("LevelsChapterAround/Level1.json", draw_level(
        "Level1", "quest.Around.1", "Think",
        A + "meadow.svg", scene, first, success, points, (0, 6.6), radius=0.8, rule=rule))
    write_playtest("LevelsChapterAround/Level1", sr.connect_strokes(rule, sr.bent, (2.3, 1.7), False,
                                                                    a=ant_head, b=home) + [
        ("tight curve", with_ends(arc(ant_head, home, 1.5))),
        ("square detour", [(-2.8, 0.4), (-2.3, 2.2), (2.4, 2.2), (3.0, 0.3)]),
        ("the long way, under the hedge", [(-2.9, 0.2), (-2.6, -4.2), (2.8, -4.2), (3.0, 0.0)])],
        sr.careless_swipes(0.3, 5, -4.5) + [
        ("straight through the puddle", [ant_head, home]),
        ("over the puddle to nowhere", sr.bent(ant_head, (0.8, 2.6), 0.8)),
        ("a scribble in the sky", sr.zigzag(-4.0, 5.8, 2.0, 1.0))])


def party():
    flags = []
    for i in range(9):
        x = 60 + i * 120
        flags.append(poly([(x, 230 + (i % 2) * 10), (x + 100, 230 + ((i + 1) % 2) * 10), (x + 50, 330)],
                          (BERRY, SUN, SKY, LEAF, PLUM)[i % 5]))
    flags.append(line("M20 230 Q580 280 1140 230", 6))
    return frame(C("backdrop.stone.1"), C("backdrop.skin.2"), 1180, flags)


def present():
    out = [rect(20, 40, 360, 240, SKY, 18)]
    out += [circle(100, 110, 14, PAPER, False), circle(300, 200, 14, PAPER, False),
            circle(220, 100, 12, PAPER, False), circle(130, 230, 12, PAPER, False)]
    return svg(400, 300, *out)


def bow():
    """The ribbon's bow, its knot at the middle of the picture (120, 60)."""
    return svg(240, 120, path("M120 60 Q60 0 40 40 Q30 70 120 60 Z", BERRY),
               path("M120 60 Q180 0 200 40 Q210 70 120 60 Z", BERRY), circle(120, 60, 16, BERRY))


def girl(mood):
    out = [body(120, 190, 190, 170, SUN)]
    out += arm(60, 240, 20, 150 if mood == "happy" else 280, SKIN, 24)
    out += arm(180, 240, 220, 150 if mood == "happy" else 280, SKIN, 24)
    out += head(120, 110, 76, mood, hair_color=PLUM, hair_style="curly", blush=True)
    return svg(240, 370, *out)


def table():
    return svg(600, 160, rect(10, 10, 580, 44, WOOD, 14), rect(50, 50, 30, 104, WOOD, 8),
               rect(520, 50, 30, 104, WOOD, 8))


def level3():
    write_svg(A + "table.svg", table())
    write_svg(A + "party.svg", party())
    write_svg(A + "present.svg", present())
    write_svg(A + "bow.svg", bow())
    write_svg(A + "girl_waits.svg", girl("neutral"))
    write_svg(A + "girl_happy.svg", girl("happy"))
    scene = [sprite("Table", A + "table.svg", (0, -2.45), 1)]
    first = [sprite("Present", A + "present.svg", (0, -0.2), 2, scale=1.2),
             sprite("Girl", A + "girl_waits.svg", (4.3, -3.0), 2, scale=0.9)]
    # The ribbon is the player's loop, berry with a light stripe; its bow sits where the loop
    # passes highest over the box.
    success = [sprite("PresentWrapped", A + "present.svg", (0, -0.2), 2, scale=1.2),
               stroke_art("Ribbon", "Ribbon", 3, 0.2, color=BERRY, outline_width=0.025),
               follows(sprite("Bow", A + "bow.svg", (0, 1.55), 4), "Nearest", near=(0, 2.5), offset=(0, 0.1), seconds=0),
               looping("GirlHappy", A + "girl_happy.svg", (4.3, -3.0), 2, hop((4.3, -3.0), 0.3, 0.7), scale=0.9)]
    # The box on its table spans x -2.16 to 2.16, y -1.75 to 1.12; an oval of marks round it
    # and back to the top shows the way a ribbon goes.
    points = [(round(3.1 * math.sin(a), 2), round(-0.3 + 2.2 * math.cos(a), 2))
              for a in [i * math.pi / 6 for i in range(13)]]
    # A ribbon goes all the way round the present, snug or roomy, from wherever it starts: it
    # must hold the middle of the picture (its box less a unit each side) inside.
    rule = sr.loop(min_size=3.0, target=sr.obj("First/Present", pad=-1.0, name="the present"))
    write_json("LevelsChapterAround/Level3.json", draw_level(
        "Level3", "quest.Around.3", "Tym", A + "party.svg",
        scene, first, success, points, (0, 3.9), radius=0.6, rule=rule))
    write_playtest("LevelsChapterAround/Level3", [
        ("snug loop", ring(0, -0.3, 2.55, 1.85, 90, -1.05)),
        ("roomy oval", ring(0, -0.3, 2.95, 2.2, 180, 1.05)),
        ("boxy loop", [(-0.3, 1.45), (2.45, 1.45), (2.45, -2.1), (-2.45, -2.1), (-2.45, 1.45), (0.4, 1.45)]),
        ("off-centre, from the bottom", sr.ring(0.2, -0.1, 2.8, 2.1, 270, 1.05)),
        ("wobbly hand", sr.ring(0, -0.3, 2.7, 2.0, 45, 1.05, wobble=0.04)),
        ("a little open", sr.ring(0, -0.3, 2.7, 2.0, 100, 0.94))],
        sr.careless_swipes(-0.3, 4, -4) + [
        ("round one corner", sr.ring(1.5, 0.6, 0.9, 0.9)),
        ("a loop on the present", sr.ring(0, -0.3, 1.0, 0.8)),
        ("an open u under it", sr.ring(0, -0.3, 2.6, 1.9, 180, 0.5)),
        ("round the girl", sr.ring(4.3, -3.0, 1.0, 1.4)),
        ("a scribble", sr.zigzag(-1.0, 3.5, 2.0, 1.0))])



def write():
    level1()
    level3()
