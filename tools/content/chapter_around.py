from chapter_art import *
from kit.palette import C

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


def write():
    level2()
