from chapter_art import *
from kit.palette import C

A = "art/chapters/cheating/"


def classroom():
    # The board hangs below the top band (the frame above y 7.9 is hidden at 1080 x 1920).
    board = [rect(230, 190, 700, 300, C("pine"), 18), rect(210, 480, 740, 26, WOOD, 10),
             line("M300 270 Q360 240 420 280 T540 270", 8, C("backdrop.mist.1")),
             line("M300 350 L470 350 M520 350 L640 350", 8, C("backdrop.mist.1")),
             line("M300 420 L420 420", 8, C("backdrop.mist.1")),
             rect(60, 560, 180, 220, SKY, 16), line("M150 560 L150 780 M60 670 L240 670", 6)]
    return frame(C("backdrop.stone.1"), C("backdrop.sand.2"), 1080, board)


def desk(w=300):
    return svg(w, 170, rect(6, 6, w - 12, 40, WOOD, 12), rect(30, 44, 26, 120, WOOD, 6),
               rect(w - 56, 44, 26, 120, WOOD, 6))


def kid(mood, hair_color, shirt, look=0.0, note=False, reach=1, hand_open=False):
    # 260 x 300: head at the top, body below; one arm reaching sideways (reach = +1 right).
    out = [body(130, 170, 190, 130, shirt)]
    hx = 130 + reach * 105
    out += arm(130 + reach * 50, 205, hx, 230, SKIN)
    out.append(circle(hx, 230, 20, SKIN))
    if note:
        out.append(rect(hx - 24 + reach * 6, 196, 46, 36, PAPER, 4))
        out.append(line("M%s 208 L%s 208 M%s 220 L%s 220" % (hx - 14, hx + 12, hx - 14, hx + 6), 4))
    out += head(130, 96, 78, mood, hair_color=hair_color, look=look, blush=mood == "happy")
    return svg(260, 300, *out)


def teacher_front(mood):
    out = [body(120, 170, 190, 190, PLUM)]
    out += head(120, 100, 70, mood, hair_color=C("umber"), hair_style="bun")
    out += [rect(70, 84, 44, 30, "none", 8), rect(126, 84, 44, 30, "none", 8), line("M114 98 L126 98")]
    return svg(240, 370, *out)


def textbook(with_comic):
    out = []
    if with_comic:
        out.append(poly([(40, 18), (250, 10), (258, 60), (46, 66)], BERRY))
        out.append(line("M70 34 L110 30 M130 28 L200 24", 6, SUN))
    out += [path("M10 60 L150 44 L150 170 L10 186 Z", SKY), path("M290 60 L150 44 L150 170 L290 186 Z", SKY),
            line("M40 96 L120 86 M40 126 L120 116 M180 86 L260 96 M180 116 L260 126", 5)]
    return svg(300, 200, *out)


def comic():
    return svg(180, 220, rect(8, 8, 164, 204, SUN, 10), rect(24, 26, 60, 70, BERRY, 6),
               rect(96, 26, 60, 70, SKY, 6), rect(24, 110, 132, 84, PAPER, 6),
               circle(70, 150, 18, BERRY), line("M100 140 L140 140 M100 162 L130 162", 5))


def level2():
    """The pictures only: the template and its win are content/levels-src/Cheating/Level2.json."""
    write_svg(A + "classroom.svg", classroom())
    write_svg(A + "teacher_looks.svg", teacher_front("squint"))
    write_svg(A + "teacher_calm.svg", teacher_front("happy"))
    write_svg(A + "textbook.svg", textbook(False))
    write_svg(A + "textbook_comic.svg", textbook(True))
    write_svg(A + "comic.svg", comic())
    write_svg(A + "big_desk.svg", desk(560))
    write_svg(A + "kid_worried.svg", kid("sad", PLUM, SKY, reach=1))
    write_svg(A + "kid_relieved.svg", kid("happy", PLUM, SKY, reach=1))


def write():
    level2()
