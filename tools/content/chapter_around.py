import math
from chapter_art import *
from chapter_templates import *
from dressing import follows, stroke_art
from kit.palette import C
import stroke_rules as sr

A = "art/chapters/around/"


def road():
    return frame(SKY, LEAF, 760, [cloud(300, 380, 1.1), circle(950, 330, 70, SUN),
                                  path("M6 860 L1154 860 L1154 1080 L6 1080 Z", C("backdrop.steel.1")),
                                  line("M60 970 L200 970 M340 970 L480 970 M620 970 L760 970 "
                                       "M900 970 L1040 970", 12, PAPER)])


def car(mood):
    out = [path("M20 170 L20 110 Q30 80 80 76 L120 30 Q130 20 150 20 L270 20 Q290 20 300 40 L330 80 "
                "Q380 86 380 120 L380 170 Z", BERRY),
           path("M130 80 L150 40 L200 40 L200 80 Z", SKY), path("M220 80 L220 40 L280 40 L310 80 Z", SKY),
           circle(100, 176, 38, INK, False), circle(100, 176, 16, GREY, False),
           circle(300, 176, 38, INK, False), circle(300, 176, 16, GREY, False)]
    out += eyes(345, 120, 46, mood) + mouth(345, 112, 40, mood)
    return svg(400, 220, *out)


def rock():
    return svg(280, 220, path("M20 200 Q10 110 80 60 Q140 10 200 40 Q270 80 264 200 Z", GREY),
               line("M90 110 Q120 96 140 120 M170 150 Q200 140 214 160", 6))


def level2():
    """The pictures only: the template and its win are content/levels-src/Around/Level2.json."""
    write_svg(A + "road.svg", road())
    write_svg(A + "car_stuck.svg", car("sad"))
    write_svg(A + "car_happy.svg", car("happy"))
    write_svg(A + "rock.svg", rock())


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
    level2()
    level3()
