from chapter_art import *
from kit.palette import C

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


def write():
    level2()
