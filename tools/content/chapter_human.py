from chapter_art import *
from chapter_templates import *
from dressing import stroke_art
from kit.palette import C
import stroke_rules as sr

A = "art/chapters/human/"


def dotted_wall():
    dots = [circle(120 + (i % 5) * 230 + (115 if (i // 5) % 2 else 0), 120 + (i // 5) * 220, 26,
                   C("sky.light"), False) for i in range(30)]
    return frame(C("backdrop.sky.2"), C("backdrop.sky.5"), 1320, dots)


def big_face(happy):
    # 600 x 620: a big round face with hair; the mouth is what the player draws.
    cx, cy, r = 300, 330, 260
    out = [circle(cx, cy, r, SKIN)]
    out += hair(cx, cy, r, C("chestnut"))
    for side in (-1, 1):
        out.append(ellipse(cx + side * (r + 6), cy + 20, 34, 56, SKIN))
    for side in (-1, 1):
        x = cx + side * 95
        if happy:
            out.append(line("M%d 330 Q%d 280 %d 330" % (x - 34, x, x + 34), 10))
        else:
            out.append(circle(x, 325, 22, INK, False))
            out.append(line("M%d %d L%d %d" % (x - side * 40, 252, x + side * 30, 272), 10))
    out.append(ellipse(cx, 395, 26, 20, C("coral.light")))
    if happy:
        out.append(circle(cx - 170, 420, 30, BERRY, False, 'fill-opacity="0.45"'))
        out.append(circle(cx + 170, 420, 30, BERRY, False, 'fill-opacity="0.45"'))
    else:
        out.append(path("M396 360 Q410 390 396 410 Q382 390 396 360 Z", SKY))
    return svg(600, 620, *out)


def level1():
    write_svg(A + "dots.svg", dotted_wall())
    write_svg(A + "face_sad.svg", big_face(False))
    write_svg(A + "face_happy.svg", big_face(True))
    first = [sprite("FaceSad", A + "face_sad.svg", (0, 2.9), 1)]
    # The big smile is the player's stroke, in berry, nodding with the face.
    face = looping("FaceHappy", A + "face_happy.svg", (0, 2.9), 1, nod(4, 0.8))
    face["children"] = [stroke_art("Smile", "Line", 2, 0.2, color=BERRY, outline_width=0.03)]
    success = [face]
    # Under the nose (the face's centre is at (0, 2.7)): the marks show a wide U.
    points = [(-1.2, 1.25), (0, 0.72), (1.2, 1.25)]
    # A big smile reaches out to both cheeks and curves down between them.
    rule = sr.connect(sr.rect(-2.2, 0.6, -0.8, 1.9, "the left cheek"), sr.rect(0.8, 0.6, 2.2, 1.9, "the right cheek"),
                      above=-0.3, below=1.9, rise=-0.3)
    write_json("LevelsChapterHuman/Level1.json", draw_level(
        "Level1", "quest.Human.1", "Tym", A + "dots.svg",
        [], first, success, points, (2.8, 6.6), radius=0.6, rule=rule))
    write_playtest("LevelsChapterHuman/Level1", sr.connect_strokes(rule, sr.bent, (-0.75, -0.45), False,
                                                                   a=(-1.4, 1.35), b=(1.4, 1.35)) + [
        ("wide and shallow", with_ends(arc((-1.7, 1.2), (1.7, 1.2), -0.35), 0.1)),
        ("deep half-circle", ring(0, 1.5, 1.1, 1.0, 180, 0.5, 16))],
        sr.careless_swipes(1.3, -3, 6.8) + [
        ("a little smile", sr.bent((-0.5, 1.2), (0.5, 1.2), -0.3)),
        ("a frown", sr.bent((-1.4, 1.0), (1.4, 1.0), 0.6)),
        ("a flat mouth", [(-1.4, 1.3), (1.4, 1.3)]),
        ("a scribble on his cheek", sr.zigzag(1.0, 2.6, 1.2, 0.6))])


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
    level1()
    level3()
