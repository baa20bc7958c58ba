from chapter_art import *
from chapter_templates import *
from dressing import stroke_art
from kit.palette import C
import stroke_rules as sr

A = "art/chapters/human/"


def living_room():
    frame_ = [rect(140, 160, 260, 200, PAPER, 12), path("M170 330 L240 240 L300 300 L340 260 L380 330 Z", LEAF),
              circle(330, 210, 24, SUN), rect(760, 260, 240, 280, SKY, 14),
              line("M880 260 L880 540 M760 400 L1000 400")]
    return frame(C("backdrop.frost.1"), C("backdrop.lavender.1"), 1050, frame_ + [ellipse(580, 1300, 460, 90, C("backdrop.lavender.2"), False)])


def grandma(glasses):
    # 420 x 520: in an armchair, holding a book.
    out = [rect(30, 150, 360, 340, BERRY, 60), rect(10, 260, 80, 220, BERRY, 30), rect(330, 260, 80, 220, BERRY, 30)]
    out += [body(210, 230, 240, 230, PLUM)]
    out += head(210, 140, 92, "happy" if glasses else "squint", hair_color=C("backdrop.stone.3"), hair_style="bun")
    if glasses:
        out += [circle(176, 136, 30, "none"), circle(244, 136, 30, "none"), line("M206 136 L214 136")]
    out += [path("M120 330 L210 350 L210 440 L120 420 Z", SKY), path("M300 330 L210 350 L210 440 L300 420 Z", SKY),
            circle(120, 400, 22, SKIN), circle(300, 400, 22, SKIN)]
    return svg(420, 520, *out)


def glasses():
    return svg(240, 110, circle(62, 58, 44, C("mist")), circle(178, 58, 44, C("mist")),
               line("M106 52 Q120 40 134 52", 8), line("M18 48 L4 30 M222 48 L236 30", 8))


def side_table():
    return svg(260, 200, rect(10, 10, 240, 40, WOOD, 12), rect(40, 48, 26, 146, WOOD, 6), rect(194, 48, 26, 146, WOOD, 6))


def level2():
    """The pictures only: the template and its win are content/levels-src/Human/Level2.json."""
    write_svg(A + "living_room.svg", living_room())
    write_svg(A + "grandma_squints.svg", grandma(False))
    write_svg(A + "grandma_reads.svg", grandma(True))
    write_svg(A + "glasses.svg", glasses())
    write_svg(A + "side_table.svg", side_table())


def park():
    trees = [circle(150, 820, 110, LEAF), rect(135, 900, 30, 160, WOOD, 8, False),
             circle(1000, 760, 130, LIGHTLEAF), rect(985, 860, 30, 180, WOOD, 8, False),
             cloud(300, 330, 1.2), cloud(820, 420, 0.9), circle(960, 300, 70, SUN)]
    return frame(SKY, LEAF, 1000, trees + [path("M6 1250 Q580 1150 1154 1260 L1154 1330 Q580 1230 6 1330 Z", C("backdrop.cream.1"), False)])


def man(happy):
    # 300 x 440, his left hand held out to the right at (250, 250).
    out = [rect(100, 330, 40, 100, INK, 16), rect(160, 330, 40, 100, INK, 16), body(150, 170, 200, 180, SKY)]
    out += arm(210, 210, 262, 262, SKY, 30) + [circle(264, 264, 20, SKIN)]
    out += head(150, 96, 74, "happy" if happy else "neutral", hair_color=C("umber"))
    return svg(300, 440, *out)


def dog(happy):
    # 320 x 260, collar at (90, 120).
    out = [ellipse(190, 160, 110, 56, C("honey"))]
    out += [rect(110, 190, 30, 60, C("honey"), 12), rect(240, 190, 30, 60, C("honey"), 12)]
    tail = "M296 140 Q330 80 312 60" if happy else "M296 160 Q320 200 300 220"
    out.append(line(tail, 16, INK))
    out.append(line(tail, 8, C("honey")))
    out += [circle(92, 94, 62, C("honey")), ellipse(52, 70, 24, 44, WOOD),
            circle(76, 84, 9, INK, False), circle(112, 84, 9, INK, False), ellipse(92, 112, 14, 10, INK, False)]
    if happy:
        out.append(path("M82 124 Q92 150 102 124 Z", BERRY))
    out.append(rect(56, 140, 84, 18, BERRY, 9))
    return svg(320, 260, *out)


def level3():
    write_svg(A + "park.svg", park())
    write_svg(A + "man.svg", man(False))
    write_svg(A + "man_happy.svg", man(True))
    write_svg(A + "dog.svg", dog(False))
    write_svg(A + "dog_happy.svg", dog(True))
    first = [sprite("Man", A + "man.svg", (-3.6, 2.2), 2, scale=1.3),
             sprite("Dog", A + "dog.svg", (3.2, -0.8), 2, scale=1.3)]
    success = [looping("ManHappy", A + "man_happy.svg", (-3.6, 2.2), 2, nod(3, 1.0), scale=1.3),
               looping("DogHappy", A + "dog_happy.svg", (3.2, -0.8), 2, hop((3.2, -0.8), 0.12, 0.7), scale=1.3),
               # The leash is the player's stroke, from his hand to the collar.
               stroke_art("Leash", "Line", 3, 0.08, color=BERRY, outline_width=0.02)]
    # From his hand (-2.12, 1.63) to the dog's collar (2.39, -1.05); the marks show a leash
    # that sags a little.
    hand, collar = (-2.12, 1.63), (2.39, -1.05)
    points = [hand, (-0.05, 0.0), collar]
    # A leash is any line from his hand to the collar, taut or slack, either way round.
    rule = sr.connect(sr.circle(-2.12, 1.63, 0.75, "his hand"), sr.circle(2.39, -1.0, 0.85, "the collar"))
    write_json("LevelsChapterHuman/Level3.json", draw_level(
        "Level3", "quest.Human.3", "Blink", A + "park.svg",
        [], first, success, points, (0, 6.6), radius=0.75, rule=rule))
    write_playtest("LevelsChapterHuman/Level3", sr.connect_strokes(rule, sr.bent, (-0.8, 0.5), True,
                                                                   a=hand, b=collar) + [
        ("loose leash", with_ends([hand, (-1.2, 0.7), (-0.4, 0.6), (0.4, -0.1), (1.3, -0.3), collar]))],
        sr.careless_swipes(-3.5, 0.3, 5.5) + [
        ("from his hand to the tree", [hand, (3.8, 3.0)]),
        ("from the cloud to the dog", [(-2.6, 6.0), (2.4, -1.0)]),
        ("a scribble on the path", sr.zigzag(-1.0, -3.2, 2.0, 0.6))])



def write():
    level2()
    level3()
