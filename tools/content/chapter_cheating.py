from chapter_art import *
from chapter_templates import *

A = "art/chapters/cheating/"


def classroom():
    board = [rect(230, 90, 700, 330, "#3D5A4C", 18), rect(210, 410, 740, 26, WOOD, 10),
             line("M300 180 Q360 150 420 190 T540 180", 8, "#EAF2EE"),
             line("M300 260 L470 260 M520 260 L640 260", 8, "#EAF2EE"),
             line("M300 330 L420 330", 8, "#EAF2EE"),
             rect(60, 560, 180, 220, SKY, 16), line("M150 560 L150 780 M60 670 L240 670", 6)]
    return frame("#F3E9DC", "#D9A673", 1080, board)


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


def teacher_back():
    out = [body(110, 150, 180, 200, PLUM), circle(110, 90, 66, "#5B4636")]
    out += [circle(110, 26, 26, "#5B4636")]
    out += arm(160, 200, 200, 110, PLUM, 28) + [circle(200, 104, 18, SKIN)]
    return svg(240, 360, *out)


def teacher_front(mood):
    out = [body(120, 170, 190, 190, PLUM)]
    out += head(120, 100, 70, mood, hair_color="#5B4636", hair_style="bun")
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


def note_path_hint():
    return []


def level1():
    write_svg(A + "classroom.svg", classroom())
    write_svg(A + "desk.svg", desk())
    write_svg(A + "teacher_back.svg", teacher_back())
    write_svg(A + "kid_note.svg", kid("sly", "#2B2D42", SUN, note=True, reach=1))
    write_svg(A + "kid_wink.svg", kid("wink", "#2B2D42", SUN, reach=1))
    write_svg(A + "friend_waits.svg", kid("neutral", BERRY, LEAF, look=-0.6, reach=-1))
    write_svg(A + "friend_happy.svg", kid("happy", BERRY, LEAF, note=True, reach=-1))
    scene = [sprite("Teacher", A + "teacher_back.svg", (0.9, 5.9), 2),
             sprite("DeskLeft", A + "desk.svg", (-3.5, -2.0), 3, scale=1.25),
             sprite("DeskRight", A + "desk.svg", (3.5, -2.0), 3, scale=1.25)]
    first = [sprite("Kid", A + "kid_note.svg", (-3.6, 0.4), 2, scale=1.25),
             sprite("Friend", A + "friend_waits.svg", (3.6, 0.4), 2, scale=1.25)]
    success = [sprite("KidWinks", A + "kid_wink.svg", (-3.6, 0.4), 2, scale=1.25),
               sprite("FriendHappy", A + "friend_happy.svg", (3.6, 0.4), 2, scale=1.25)]
    # From the note in the kid's hand, down between the desks, up to the friend's hand.
    points = [(-2.1, -0.6), (-1.2, -1.7), (0, -2.0), (1.2, -1.7), (2.1, -0.6)]
    write_json("LevelsChapterCheating/Level1.json", draw_level(
        "Level1", "Pass the note to your friend. Keep it low!", "Smirked", A + "classroom.svg",
        scene, first, success, points, (0, 2.6)))


def level2():
    write_svg(A + "teacher_looks.svg", teacher_front("squint"))
    write_svg(A + "teacher_calm.svg", teacher_front("happy"))
    write_svg(A + "textbook.svg", textbook(False))
    write_svg(A + "textbook_comic.svg", textbook(True))
    write_svg(A + "comic.svg", comic())
    write_svg(A + "big_desk.svg", desk(560))
    write_svg(A + "kid_worried.svg", kid("sad", PLUM, SKY, reach=1))
    write_svg(A + "kid_relieved.svg", kid("happy", PLUM, SKY, reach=1))
    scene = [sprite("Desk", A + "big_desk.svg", (-0.6, -0.9), 3)]
    first = [sprite("Teacher", A + "teacher_looks.svg", (3.6, 3.6), 1),
             sprite("Kid", A + "kid_worried.svg", (-1.0, 1.5), 2),
             sprite("Textbook", A + "textbook.svg", (-1.4, 0.0), 4)]
    success = [sprite("TeacherCalm", A + "teacher_calm.svg", (3.6, 3.6), 1),
               sprite("KidRelieved", A + "kid_relieved.svg", (-1.0, 1.5), 2),
               sprite("TextbookComic", A + "textbook_comic.svg", (-1.4, 0.1), 4)]
    item = sprite("Comic", A + "comic.svg", (2.6, -3.1), 6)
    write_json("LevelsChapterCheating/Level2.json", drag_level(
        "Level2", "The teacher is coming! Hide the comic in the textbook!", "Socool",
        A + "classroom.svg", scene, first, success, item, (-1.4, 0.1), (-3.6, 6.4)))


def disguised_kid(mustache):
    out = [body(210, 330, 300, 150, BERRY)]
    out += head(210, 230, 150, "neutral", look=0.5)
    out += [rect(60, 40, 300, 70, INK, 20), rect(100, -0, 220, 70, INK, 24)]
    out += [circle(156, 218, 36, "none"), circle(264, 218, 36, "none"), line("M192 218 L228 218")]
    out += [ellipse(210, 262, 22, 16, "#E9A98B")]
    if mustache:
        out.append(path("M80 318 Q110 292 150 300 Q185 280 210 300 Q235 280 270 300 Q310 292 340 318 "
                        "Q300 312 270 318 Q240 326 210 312 Q180 326 150 318 Q120 312 80 318 Z", "#5B4636"))
    return svg(420, 480, *out)


def guard(mood):
    out = [body(140, 190, 250, 260, INK)]
    out += head(140, 120, 80, mood, skin=SKIN2)
    out += [rect(76, 100, 54, 30, INK, 10, False), rect(150, 100, 54, 30, INK, 10, False),
            line("M130 112 L150 112", 8)]
    if mood == "happy":
        out += arm(230, 280, 270, 190, INK, 34) + [circle(272, 182, 26, SKIN2),
                                                   rect(262, 138, 20, 44, SKIN2, 10)]
    else:
        out += arm(230, 280, 290, 230, INK, 34) + [rect(270, 170, 56, 76, SKIN2, 20)]
    return svg(340, 460, *out)


def club_wall():
    bricks = []
    for row in range(8):
        y = 80 + row * 90
        for col in range(7):
            x = 20 + col * 170 + (85 if row % 2 else 0)
            bricks.append(rect(x, y, 150, 70, "#E2B49A", 10, False))
    door = [rect(700, 260, 300, 660, PLUM, 24), circle(960, 600, 14, SUN),
            rect(760, 120, 180, 120, PAPER, 14), circle(850, 180, 34, SKIN),
            line("M810 140 L890 220", 10, BERRY)]
    return frame("#CF9A80", GREY, 1000, bricks + door)


def level3():
    write_svg(A + "club.svg", club_wall())
    write_svg(A + "kid_disguise.svg", disguised_kid(False))
    write_svg(A + "kid_mustache.svg", disguised_kid(True))
    write_svg(A + "guard_stop.svg", guard("neutral"))
    write_svg(A + "guard_ok.svg", guard("happy"))
    first = [sprite("Kid", A + "kid_disguise.svg", (-0.5, 3.2), 2),
             sprite("Guard", A + "guard_stop.svg", (3.6, 1.0), 1)]
    success = [sprite("KidMustache", A + "kid_mustache.svg", (-0.5, 3.2), 2),
               sprite("GuardOk", A + "guard_ok.svg", (3.6, 1.0), 1)]
    # The mustache goes under the nose: the nose sits at (-0.5, 2.9) in the world.
    points = [(-1.8, 2.5), (-1.15, 2.15), (-0.5, 2.35), (0.15, 2.15), (0.8, 2.5)]
    write_json("LevelsChapterCheating/Level3.json", draw_level(
        "Level3", "Only grown-ups get in. Draw a mustache on the kid!", "Haha", A + "club.svg",
        [], first, success, points, (-3.4, 6.6)))



def write():
    level1()
    level2()
    level3()
