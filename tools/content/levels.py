import math, os, sys
from kit.palette import C
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
from dressing import stroke_art, follows
import stroke_rules as sr

# The top band covers the frame above y 7.9 at 1080 x 1920: suns and props stay below it.
def sky_bg(top=SKY, ground=LEAF, hill_y=1250, extra="", sun=(1030, 300)):
    return (f'<rect width="{W}" height="{H}" fill="{top}"/>'
            f'<circle cx="{sun[0]}" cy="{sun[1]}" r="70" fill="{SUN}" opacity="0.9"/>'
            f'<path d="M0 {hill_y} Q300 {hill_y-90} 600 {hill_y-20} Q900 {hill_y+40} 1200 {hill_y-60} L1200 {H} L0 {H} Z" fill="{ground}"/>'
            + extra)

def sprite_node(level, name, box, order, active=True):
    """A node for a picture written with write_box (its centre is the box's centre)."""
    node = {"name": name, "transform": {"position": list(world((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)) + [0]},
            "components": [{"type": "SpriteRenderer", "sprite": f"art/levels/level{level.n}/{name.lower()}.svg",
                            "sortingOrder": order}]}
    if not active:
        node["active"] = False
    return node

def write_box(level, name, box, body):
    x0, y0, x1, y1 = box
    open(f"{level.art}/{name.lower()}.svg", "w").write(svg(body, x1 - x0, y1 - y0, f"{x0} {y0} {x1-x0} {y1-y0}"))

active = lambda path, v: {"path": path, "property": "active", "keys": [[0, v]]}
nod = lambda deg, length: {"length": length, "tracks": [{"path": "", "property": "localEulerAngles", "keys": [
    [0, [0, 0, -deg]], [length / 2, [0, 0, deg]], [length, [0, 0, -deg]]]}]}

# ---------------------------------------------------------------- Level 10: the bear's balloon (animated win)
# The balloon bobs in reach above the bear: a straight, a curly or a loose string from its
# knot to the raised paw all win.
paw_at, knot10 = (-1.6, -1.3), (2.2, 3.85)
L = Level(10, "quest.main.10", "Tym", [knot10, paw_at], icon=(-2.6, 1.6), pos_emoji=(-0.4, -2.8), radius=0.6)
L.background(sky_bg(top=C("backdrop.sky.2"), extra=cloud(260, 300, 0.9)))
bear = px(-2.5, -2.6)
def bear_body(mood):
    x, y = bear
    return (f'<circle cx="{x-70}" cy="{y-90}" r="34" fill="{WOOD}" {S}/><circle cx="{x+70}" cy="{y-90}" r="34" fill="{WOOD}" {S}/>'
            f'<ellipse cx="{x}" cy="{y+150}" rx="110" ry="120" fill="{WOOD}" {S}/>'
            f'<circle cx="{x}" cy="{y}" r="90" fill="{WOOD}" {S}/>'
            f'<ellipse cx="{x}" cy="{y+30}" rx="40" ry="30" fill="{PAPER}" {S}/><circle cx="{x}" cy="{y+18}" r="9" fill="{INK}"/>'
            + eyes(x, y - 16, 34, 9) + mouth_of(x, y + 52, mood, 16))
paw = px(*paw_at)
L.part("Scene", "Bear", (bear[0] - 130, bear[1] - 140, bear[0] + 130, bear[1] + 290), bear_body("flat"), order=2)
L.part("Scene", "Paw", (paw[0] - 140, paw[1] - 40, paw[0] + 40, paw[1] + 120),
       f'<path d="M{bear[0]+70} {bear[1]+120} Q{paw[0]-40} {paw[1]+60} {paw[0]} {paw[1]}" fill="none" stroke="{INK}" stroke-width="50" stroke-linecap="round"/>'
       f'<path d="M{bear[0]+70} {bear[1]+120} Q{paw[0]-40} {paw[1]+60} {paw[0]} {paw[1]}" fill="none" stroke="{WOOD}" stroke-width="36" stroke-linecap="round"/>', order=3)
bal = px(knot10[0], knot10[1] + 1.32)
balloon = (f'<ellipse cx="{bal[0]}" cy="{bal[1]}" rx="95" ry="115" fill="{BERRY}" {S}/>'
           f'<path d="M{bal[0]-12} {bal[1]+112} L{bal[0]+12} {bal[1]+112} L{bal[0]} {bal[1]+132} Z" fill="{BERRY}" {S}/>'
           f'<ellipse cx="{bal[0]-36}" cy="{bal[1]-44}" rx="18" ry="30" fill="{WHITE}" opacity="0.55"/>')
balloon_box = (bal[0] - 110, bal[1] - 130, bal[0] + 110, bal[1] + 140)
write_box(L, "BalloonAway", balloon_box, balloon)
write_box(L, "Balloon", balloon_box, balloon)
happy_box = (bear[0] - 60, bear[1] + 20, bear[0] + 60, bear[1] + 90)
write_box(L, "Happy", happy_box, f'<ellipse cx="{bear[0]}" cy="{bear[1]+30}" rx="40" ry="30" fill="{PAPER}" {S}/><circle cx="{bear[0]}" cy="{bear[1]+18}" r="9" fill="{INK}"/>' + mouth_of(bear[0], bear[1] + 60, "open", 16))
bc = world((balloon_box[0] + balloon_box[2]) / 2, (balloon_box[1] + balloon_box[3]) / 2)
L.anim = ({"defaultState": "Idle",
           "states": [{"name": "Idle", "clip": {"length": 2.0, "loop": True, "tracks": [
                          {"path": "Before/BalloonAway", "property": "localPosition",
                           "keys": [[0, [bc[0], bc[1], 0]], [1.0, [bc[0], round(bc[1] + 0.12, 3), 0]], [2.0, [bc[0], bc[1], 0]]]}]}},
                      {"name": "Win", "clip": {"length": 0.05, "tracks": [active("Before", False), active("After", True)]}},
                      {"name": "WinAnimation", "clip": {"length": 2.0, "loop": True, "tracks": [
                          {"path": "After/Balloon", "property": "localEulerAngles", "keys": [[0, [0, 0, -6]], [1.0, [0, 0, 6]], [2.0, [0, 0, -6]]]}]}}]},
          [{"name": "Before", "children": [sprite_node(L, "BalloonAway", balloon_box, 2)]},
           {"name": "After", "active": False, "children": [
              # The string is the player's stroke; the balloon comes to its end by the knot.
              stroke_art("String", "Line", 1, 0.06),
              follows(sprite_node(L, "Balloon", balloon_box, 2), "ToEnd", near=knot10,
                      offset=(bc[0] - knot10[0], bc[1] - knot10[1]), seconds=0.5),
              sprite_node(L, "Happy", happy_box, 3)]}])
# Any string from the balloon to the raised paw: straight, curly or loose, either way round.
L.rule = sr.connect(sr.circle(2.2, 4.6, 1.2, "the balloon"), sr.circle(-1.6, -1.3, 0.8, "the paw"))
L.write(sr.connect_strokes(L.rule, sr.bent, (0.9, -0.6), True, a=knot10, b=paw_at)
        + [("curly string", with_ends(wave(knot10, paw_at, 0.3, 2.5, 30)))],
        sr.careless_swipes(-3.5, 2, 7.2)
        + [("a string to nowhere", [knot10, (0.5, -3.5)]),
           ("paw to cloud", [paw_at, (-3.4, 6.3)]),
           ("a scribble on the grass", sr.zigzag(2.0, -4.5, 2.0, 0.8))])
print("levels written")
