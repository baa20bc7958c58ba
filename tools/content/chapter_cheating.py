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


def teacher_back():
    out = [body(110, 150, 180, 200, PLUM), circle(110, 90, 66, C("umber"))]
    out += [circle(110, 26, 26, C("umber"))]
    out += arm(160, 200, 200, 110, PLUM, 28) + [circle(200, 104, 18, SKIN)]
    return svg(240, 360, *out)


def note_path_hint():
    return []


def level1():
    write_svg(A + "classroom.svg", classroom())
    write_svg(A + "desk.svg", desk())
    write_svg(A + "teacher_back.svg", teacher_back())
    write_svg(A + "kid_note.svg", kid("sly", C("ink"), SUN, note=True, reach=1))
    write_svg(A + "kid_wink.svg", kid("wink", C("ink"), SUN, reach=1))
    write_svg(A + "friend_waits.svg", kid("neutral", BERRY, LEAF, look=-0.6, reach=-1))
    write_svg(A + "friend_happy.svg", kid("happy", BERRY, LEAF, reach=-1))
    write_svg(A + "note.svg", svg(70, 54, rect(6, 6, 58, 42, PAPER, 6), line("M18 20 L52 20 M18 33 L42 33", 4)))
    scene = [sprite("Teacher", A + "teacher_back.svg", (0.9, 5.9), 2),
             sprite("DeskLeft", A + "desk.svg", (-3.5, -2.0), 3, scale=1.25),
             sprite("DeskRight", A + "desk.svg", (3.5, -2.0), 3, scale=1.25)]
    first = [sprite("Kid", A + "kid_note.svg", (-3.6, 0.4), 2, scale=1.25),
             sprite("Friend", A + "friend_waits.svg", (3.6, 0.4), 2, scale=1.25)]
    # The note travels the player's own route, which stays drawn as a faint dotted trail, and
    # lands in the friend's hand.
    kid_hand, friend_hand = (-2.29, -0.6), (2.29, -0.6)
    success = [looping("KidWinks", A + "kid_wink.svg", (-3.6, 0.4), 2, nod(4, 0.9), scale=1.25),
               looping("FriendHappy", A + "friend_happy.svg", (3.6, 0.4), 2, nod(5, 0.7), scale=1.25),
               stroke_art("Route", "Dots", 1, 0.09, color=INK + "88", spacing=0.3),
               follows(sprite("Note", A + "note.svg", kid_hand, 4), "Walk", near=kid_hand, seconds=1.4)]
    # From the note in the kid's hand, low between the desks, to the friend's hand: the marks
    # show one low way.
    points = [kid_hand, (0, -2.2), friend_hand]
    # Low is below the desk tops for the middle of its way, under the desks or between them.
    rule = sr.connect(sr.circle(-2.3, -0.5, 0.8, "the note"), sr.circle(2.3, -0.6, 0.8, "the friend's hand"),
                      below=-1.0)
    write_json("LevelsChapterCheating/Level1.json", draw_level(
        "Level1", "quest.Cheating.1", "Smirked", A + "classroom.svg",
        scene, first, success, points, (0, 2.6), pos_emoji=(0, 0.6), radius=0.75, rule=rule))
    write_playtest("LevelsChapterCheating/Level1", sr.connect_strokes(rule, sr.bent, (-1.45, -0.9), False,
                                                                      a=kid_hand, b=friend_hand) + [
        ("v between the desks", with_ends([kid_hand, (0, -2.3), friend_hand])),
        ("along the floor", [(-2.35, -0.4), (-2.1, -2.6), (2.1, -2.6), (2.35, -0.4)]),
        ("under the desks", [(-2.3, -0.5), (-2.6, -3.4), (2.6, -3.4), (2.3, -0.6)])],
        sr.careless_swipes(-3, 2, 5) + [
        ("straight across at hand height", [kid_hand, friend_hand]),
        ("thrown over the desks", sr.bent(kid_hand, friend_hand, 1.5)),
        ("to the teacher", [kid_hand, (0.9, 5.0)]),
        ("a scribble on the floor", sr.zigzag(-1.0, -4.5, 2.0, 0.8))])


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
    level1()
    level3()
