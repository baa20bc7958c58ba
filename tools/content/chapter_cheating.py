from chapter_art import *
from chapter_templates import *
from dressing import follows, stroke_art
from kit.palette import C
import stroke_rules as sr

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


def disguised_kid():
    # 420 x 720: a kid in a long grown-up coat down to the shoes, hat and glasses on.
    out = [rect(120, 660, 80, 50, INK, 20), rect(220, 660, 80, 50, INK, 20),
           path("M70 680 Q60 420 120 350 L300 350 Q360 420 350 680 Z", WOOD),
           line("M210 370 L210 670", 6), circle(230, 450, 9, INK, False), circle(230, 540, 9, INK, False),
           body(210, 330, 300, 150, BERRY), path("M150 340 L210 430 L270 340 Z", WOOD)]
    out += head(210, 230, 150, "neutral", look=0.5)
    out += [rect(60, 40, 300, 70, INK, 20), rect(100, -0, 220, 70, INK, 24)]
    out += [circle(156, 218, 36, "none"), circle(264, 218, 36, "none"), line("M192 218 L228 218")]
    out += [ellipse(210, 262, 22, 16, C("coral.light"))]
    return svg(420, 720, *out)


def guard(mood):
    out = [body(140, 190, 250, 260, INK)]
    out += head(140, 120, 80, mood, skin=SKIN2)
    out += [rect(76, 100, 54, 30, INK, 10, False), rect(150, 100, 54, 30, INK, 10, False),
            line("M130 112 L150 112", 8)]
    if mood == "happy":
        # A thumbs-up: the thumb rises from the top corner nearest the body and the curled
        # fingers show as creases, so the raised hand never reads as one finger held up.
        out += arm(230, 280, 268, 200, INK, 34) + [
            rect(244, 128, 22, 54, SKIN2, 11), rect(244, 170, 56, 48, SKIN2, 14),
            line("M268 184 L298 184", 5), line("M268 200 L298 200", 5)]
    else:
        out += arm(230, 280, 290, 230, INK, 34) + [rect(270, 170, 56, 76, SKIN2, 20)]
    return svg(340, 460, *out)


def club_wall():
    bricks = []
    for row in range(8):
        y = 80 + row * 90
        for col in range(7):
            x = 20 + col * 170 + (85 if row % 2 else 0)
            bricks.append(rect(x, y, 150, 70, C("skin.warm"), 10, False))
    # Door and sign stay below the top band.
    door = [rect(700, 360, 300, 640, PLUM, 24), circle(960, 690, 14, SUN),
            rect(760, 214, 180, 120, PAPER, 14), circle(850, 274, 34, SKIN),
            line("M810 234 L890 314", 10, BERRY)]
    return frame(C("backdrop.wood.1"), GREY, 1000, bricks + door)


def level3():
    write_svg(A + "club.svg", club_wall())
    write_svg(A + "kid_disguise.svg", disguised_kid())
    write_svg(A + "guard_stop.svg", guard("neutral"))
    write_svg(A + "guard_ok.svg", guard("happy"))
    first = [sprite("Kid", A + "kid_disguise.svg", (-0.5, 3.0), 2),
             sprite("Guard", A + "guard_stop.svg", (3.6, 1.0), 1)]
    # The mustache is the player's stroke, in brown, on the kid's face as it hops.
    kid = looping("KidMustache", A + "kid_disguise.svg", (-0.5, 3.0), 2, hop((-0.5, 3.0), 0.15, 0.8))
    kid["children"] = [stroke_art("Mustache", "Line", 3, 0.17, color=C("umber"), outline_width=0.025)]
    success = [kid,
               looping("GuardOk", A + "guard_ok.svg", (3.6, 1.0), 1, nod(1.5, 0.8))]
    # Under the nose (at (-0.5, 3.98)), well above the middle of the screen; the marks show a
    # short bar.
    points = [(-0.95, 3.62), (-0.5, 3.6), (-0.05, 3.62)]
    # Across the upper lip from one side of the nose to the other, straight, curled or wavy,
    # keeping between the nose and the chin.
    rule = sr.connect(sr.rect(-2.0, 3.15, -0.75, 4.1, "left of the nose"),
                      sr.rect(-0.25, 3.15, 1.0, 4.1, "right of the nose"), above=3.15, below=4.0)
    write_json("LevelsChapterCheating/Level3.json", draw_level(
        "Level3", "quest.Cheating.3", "Haha", A + "club.svg",
        [], first, success, points, (-3.4, 6.6), radius=0.6, rule=rule))
    write_playtest("LevelsChapterCheating/Level3", sr.connect_strokes(rule, sr.bent, (0.15, -0.12), True,
                                                                      a=(-1.1, 3.65), b=(0.1, 3.65)) + [
        ("handlebar", [(-1.8, 3.95), (-1.3, 3.5), (-0.5, 3.62), (0.3, 3.5), (0.8, 3.95)]),
        ("wavy", [(-1.3, 3.6), (-0.9, 3.75), (-0.5, 3.55), (-0.1, 3.75), (0.3, 3.6)])],
        sr.careless_swipes(3.6, 0, 6.5) + [
        ("a beard", [(-1.5, 3.5), (-0.5, 2.2), (0.5, 3.5)]),
        ("across the glasses", [(-1.6, 4.4), (0.6, 4.4)]),
        ("on the guard", [(2.9, 1.6), (4.2, 1.6)]),
        ("a scribble on the coat", sr.zigzag(-1.4, 1.0, 1.6, 0.8))])



def write():
    level2()
    level3()
