import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *

def sky_bg(top=SKY, ground=LEAF, hill_y=1250, extra=""):
    return (f'<rect width="{W}" height="{H}" fill="{top}"/>'
            f'<circle cx="1040" cy="180" r="70" fill="{SUN}" opacity="0.9"/>'
            f'<path d="M0 {hill_y} Q300 {hill_y-90} 600 {hill_y-20} Q900 {hill_y+40} 1200 {hill_y-60} L1200 {H} L0 {H} Z" fill="{ground}"/>'
            + extra)

# ---------------------------------------------------------------- Level 1: the kite's string
L = Level(1, "Give the kite its string!", "Haha",
          [(-1.9, -1.55), (-0.75, 0.9), (0.55, 3.2), (1.75, 5.0)], icon=(0.4, 6.2), pos_emoji=(-3.4, 2.2))
L.background(sky_bg(extra=cloud(250, 330, 1.0) + cloud(900, 900, 0.8)))
hand = px(-1.9, -1.55)
L.part("Scene", "Kid", (180, 1000, 480, 1460), kid(320, 1190, "flat", BERRY, arm_to=(hand[0], hand[1])), order=2)
kite_at = px(1.95, 5.7)
def kite(cx, cy, tilt, smile):
    return (f'<g transform="translate({cx},{cy}) rotate({tilt})">'
            f'<path d="M0 -110 L80 0 L0 110 L-80 0 Z" fill="{SUN}" {S}/>'
            f'<path d="M0 -110 L0 110 M-80 0 L80 0" fill="none" {S}/>'
            f'<path d="M0 110 Q30 150 0 180 Q-30 210 10 240" fill="none" {S}/>'
            f'<path d="M-6 170 l-26 -8 l8 22 Z M4 226 l-26 -6 l10 20 Z" fill="{BERRY}" {S}/>'
            + eyes(0, -20, 18, 6) + mouth_of(0, 12, smile, 14) + '</g>')
L.part("First", "KiteAway", (1290 - 500, 140, 1290 - 140, 540), kite(980, 340, 28, "sad"), order=1)
L.part("First", "KidWaits", (250, 1120, 390, 1260), f'<circle cx="{320}" cy="{1190}" r="58" fill="{SKIN}" {S}/><path d="M262 1184 Q270 1120 320 1128 Q374 1124 378 1180 Q340 1150 262 1184 Z" fill="{INK}"/>' + eyes(320, 1190) + mouth_of(320, 1216, "sad"), order=3)
string = path_through([(-1.9, -1.55), (-0.75, 0.9), (0.55, 3.2), (1.8, 5.05)])
L.part("Success", "String", (380, 380, 840, 1140), f'<path d="{string}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>', order=1)
L.part("Success", "KiteUp", (kite_at[0] - 130, kite_at[1] - 130, kite_at[0] + 130, kite_at[1] + 270), kite(kite_at[0], kite_at[1], 0, "smile"), order=2)
L.part("Success", "KidHappy", (250, 1120, 390, 1260), f'<circle cx="{320}" cy="{1190}" r="58" fill="{SKIN}" {S}/><path d="M262 1184 Q270 1120 320 1128 Q374 1124 378 1180 Q340 1150 262 1184 Z" fill="{INK}"/>' + eyes(320, 1190) + mouth_of(320, 1212, "open"), order=3)
L.write()

# ---------------------------------------------------------------- Level 2: the bee's way
L = Level(2, "Show the bee the way to the flower", "Tym",
          [(-1.9, 4.7), (0.6, 3.7), (-0.5, 1.6), (1.6, -0.6)], icon=(2.6, 0.6), pos_emoji=(-2.4, 2.0))
L.background(sky_bg(top="#BFE3F0", extra=cloud(900, 300, 0.9) + cloud(240, 900, 0.7)))
def bee(cx, cy, mood):
    return (f'<ellipse cx="{cx-20}" cy="{cy-50}" rx="34" ry="24" fill="{WHITE}" {S} opacity="0.9"/>'
            f'<ellipse cx="{cx+24}" cy="{cy-54}" rx="34" ry="24" fill="{WHITE}" {S} opacity="0.9"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="70" ry="52" fill="{SUN}" {S}/>'
            f'<path d="M{cx-18} {cy-48} Q{cx-30} {cy} {cx-18} {cy+48} M{cx+16} {cy-50} Q{cx+4} {cy} {cx+16} {cy+50}" fill="none" stroke="{INK}" stroke-width="14"/>'
            f'<path d="M{cx-70} {cy} l-22 -6 l4 14 Z" fill="{INK}"/>'
            + eyes(cx + 40, cy - 8, 12, 6) + mouth_of(cx + 44, cy + 16, mood, 10))
b = px(-2.5, 5.1)
L.part("Scene", "Bee", (b[0] - 110, b[1] - 100, b[0] + 90, b[1] + 70), bee(b[0], b[1], "flat"), order=3)
f = px(1.9, -1.25)
def flower(cx, cy, open_):
    petals = "".join(f'<ellipse cx="{cx}" cy="{cy-58}" rx="30" ry="46" transform="rotate({a} {cx} {cy})" fill="{BERRY if open_ else PLUM}" {S}/>' for a in range(0, 360, 60))
    return (f'<path d="M{cx} {cy+40} Q{cx-20} {cy+200} {cx} {cy+330}" fill="none" stroke="{DARK_LEAF}" stroke-width="16" stroke-linecap="round"/>'
            f'<ellipse cx="{cx-50}" cy="{cy+200}" rx="50" ry="20" transform="rotate(-30 {cx-50} {cy+200})" fill="{LEAF}" {S}/>'
            + (petals if open_ else f'<ellipse cx="{cx}" cy="{cy-10}" rx="40" ry="62" fill="{PLUM}" {S}/>')
            + (f'<circle cx="{cx}" cy="{cy}" r="34" fill="{SUN}" {S}/>' + eyes(cx, cy - 4, 12, 5) + mouth_of(cx, cy + 14, "smile", 10) if open_ else ""))
L.part("First", "Bud", (f[0] - 120, f[1] - 120, f[0] + 120, f[1] + 340), flower(f[0], f[1], False), order=2)
L.part("Success", "Bloom", (f[0] - 120, f[1] - 120, f[0] + 120, f[1] + 340), flower(f[0], f[1], True), order=2)
trail = path_through([(-1.9, 4.7), (0.6, 3.7), (-0.5, 1.6), (1.6, -0.6)])
def dotted(points, gap=34):
    import math
    P = [px(x, y) for x, y in points]
    out, carry = [], 0.0
    for (x0, y0), (x1, y1) in zip(P, P[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        t = carry
        while t < seg:
            out.append((x0 + (x1 - x0) * t / seg, y0 + (y1 - y0) * t / seg))
            t += gap
        carry = t - seg
    return "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="7" fill="{INK}"/>' for x, y in out)
L.part("Success", "Trail", (350, 400, 850, 1050), dotted([(-1.9, 4.7), (-0.2, 4.4), (0.6, 3.7), (0.2, 2.5), (-0.5, 1.6), (0.2, 0.5), (1.6, -0.6)]), order=1)
L.write()

# ---------------------------------------------------------------- Level 4: a bridge for the cat
L = Level(4, "Build a bridge so the cat can cross", "Woaw",
          [(-2.4, 0.9), (-0.9, 1.8), (0.9, 1.8), (2.4, 0.9)], icon=(0, 3.6))
river = (f'<rect width="{W}" height="{H}" fill="{SKY}"/>'
         f'<path d="M0 760 L330 800 L350 {H} L0 {H} Z" fill="{LEAF}" {S}/>'
         f'<path d="M1200 760 L870 800 L850 {H} L1200 {H} Z" fill="{LEAF}" {S}/>'
         f'<path d="M350 900 L850 900 L850 {H} L350 {H} Z" fill="#5DA9C9"/>'
         f'<path d="M420 1000 q40 -20 80 0 t80 0 M600 1160 q40 -20 80 0 t80 0 M430 1320 q40 -20 80 0 t80 0" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>'
         + cloud(300, 260, 0.8) + cloud(900, 380, 1.0))
L.background(river)
def cat(cx, cy, mood, flip=1):
    return (f'<g transform="translate({cx},{cy}) scale({flip},1)">'
            f'<path d="M60 20 Q130 0 120 -80" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M60 20 Q130 0 120 -80" fill="none" stroke="{PLUM}" stroke-width="10" stroke-linecap="round"/>'
            f'<ellipse cx="20" cy="10" rx="80" ry="50" fill="{PLUM}" {S}/>'
            f'<path d="M-90 -60 L-80 -120 L-50 -80 L-10 -120 L0 -60 Z" fill="{PLUM}" {S}/>'
            f'<circle cx="-45" cy="-40" r="50" fill="{PLUM}" {S}/>'
            + f'<circle cx="-62" cy="-46" r="8" fill="{WHITE}"/><circle cx="-28" cy="-46" r="8" fill="{WHITE}"/>'
            + mouth_of(-45, -20, mood, 12).replace(INK, WHITE) + '</g>')
c1 = px(-4.0, 2.0)
L.part("First", "CatWaits", (c1[0] - 110, c1[1] - 140, c1[0] + 150, c1[1] + 80), cat(c1[0], c1[1], "sad"), order=3)
c2 = px(4.1, 2.0)
L.part("Success", "CatAcross", (c2[0] - 150, c2[1] - 140, c2[0] + 110, c2[1] + 80), cat(c2[0], c2[1], "smile", -1), order=3)
arch = path_through([(-2.6, 0.9), (-0.9, 1.8), (0.9, 1.8), (2.6, 0.9)])
planks = "".join(f'<path d="M{x} 700 L{x} 880" stroke="{INK}" stroke-width="5"/>' for x in range(390, 820, 50))
L.part("Success", "Bridge", (300, 600, 900, 900),
       f'<path d="{arch}" fill="none" stroke="{INK}" stroke-width="44" stroke-linecap="round"/>'
       f'<path d="{arch}" fill="none" stroke="{WOOD}" stroke-width="30" stroke-linecap="round"/>', order=2)
L.part("Scene", "Bush", (940, 640, 1180, 800), f'<path d="M950 790 Q940 700 1010 700 Q1040 650 1090 680 Q1160 670 1170 790 Z" fill="{DARK_LEAF}" {S}/>', order=1)
L.write()

# ---------------------------------------------------------------- Level 5: the rainbow (animated win)
L = Level(5, "Paint a rainbow after the rain", "Socool",
          [(-2.4, 1.1), (-1.7, 3.4), (0, 4.4), (1.7, 3.4), (2.4, 1.1)], icon=(0, 2.3), pos_emoji=(2.9, 4.6))
L.background(f'<rect width="{W}" height="{H}" fill="#A9C9D6"/>'
             f'<path d="M0 1200 Q600 1080 1200 1200 L1200 {H} L0 {H} Z" fill="{LEAF}"/>')
def rain_cloud(cx, cy, drops):
    b = cloud(cx, cy, 1.2, "#E9EEF2")
    if drops:
        b += "".join(f'<path d="M{cx+dx} {cy+60} l-10 40" stroke="{SKY}" stroke-width="10" stroke-linecap="round"/>' for dx in (-60, -10, 40, 90))
    return b
lc, rc = px(-3.3, 0.9), px(3.3, 0.9)
bow = path_through([(-2.6, 1.0), (-1.7, 3.4), (0, 4.4), (1.7, 3.4), (2.6, 1.0)])
bands = "".join(f'<path d="{bow}" transform="translate(0,{o})" fill="none" stroke="{c}" stroke-width="26" stroke-linecap="round"/>' for o, c in ((-48, BERRY), (-24, SUN), (0, LEAF), (24, SKY), (48, PLUM)))
sunny = px(0, 7.0)
anim_kids = [
    {"name": "Before", "children": [
        {"name": "RainLeft", "transform": {"position": list(world(lc[0], lc[1] + 30)) + [0]},
         "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level5/rain_left.svg", "sortingOrder": 2}]},
        {"name": "RainRight", "transform": {"position": list(world(rc[0], rc[1] + 30)) + [0]},
         "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level5/rain_right.svg", "sortingOrder": 2}]}]},
    {"name": "After", "active": False, "children": [
        {"name": "Rainbow", "transform": {"position": list(world(600, 640)) + [0]},
         "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level5/rainbow.svg", "sortingOrder": 1}]},
        {"name": "Clouds", "transform": {"position": list(world(600, lc[1] + 30)) + [0]},
         "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level5/clouds.svg", "sortingOrder": 2}]},
        {"name": "Sun", "transform": {"position": list(world(*sunny)) + [0]},
         "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level5/sun.svg", "sortingOrder": 0}]}]}]
def write_sprite(level, name, box, body):
    x0, y0, x1, y1 = box
    open(f"{level.art}/{name}.svg", "w").write(svg(body, x1 - x0, y1 - y0, f"{x0} {y0} {x1-x0} {y1-y0}"))
write_sprite(L, "rain_left", (lc[0] - 140, lc[1] - 70, lc[0] + 140, lc[1] + 130), rain_cloud(lc[0], lc[1], True))
write_sprite(L, "rain_right", (rc[0] - 140, rc[1] - 70, rc[0] + 140, rc[1] + 130), rain_cloud(rc[0], rc[1], True))
write_sprite(L, "rainbow", (200, 400, 1000, 880), bands)
write_sprite(L, "clouds", (0, lc[1] - 70, 1200, lc[1] + 130), rain_cloud(lc[0], lc[1], False) + rain_cloud(rc[0], rc[1], False))
sun_body = (f'<circle cx="{sunny[0]}" cy="{sunny[1]}" r="80" fill="{SUN}" {S}/>'
            + "".join(f'<path d="M{sunny[0]} {sunny[1]-100} l0 -30" transform="rotate({a} {sunny[0]} {sunny[1]})" stroke="{SUN}" stroke-width="14" stroke-linecap="round"/>' for a in range(0, 360, 45))
            + f'<path d="M{sunny[0]-58} {sunny[1]-16} L{sunny[0]+58} {sunny[1]-16} L{sunny[0]+50} {sunny[1]} Q{sunny[0]+30} {sunny[1]+16} {sunny[0]+8} {sunny[1]} L{sunny[0]-8} {sunny[1]} Q{sunny[0]-30} {sunny[1]+16} {sunny[0]-50} {sunny[1]} Z" fill="{INK}"/>'
            + mouth_of(sunny[0], sunny[1] + 36, "smile", 24))
write_sprite(L, "sun", (sunny[0] - 140, sunny[1] - 140, sunny[0] + 140, sunny[1] + 140), sun_body)
active = lambda path, v: {"path": path, "property": "active", "keys": [[0, v]]}
L.anim = ({"defaultState": "Idle",
           "states": [{"name": "Idle"},
                      {"name": "Win", "clip": {"length": 0.05, "tracks": [active("Before", False), active("After", True)]}},
                      {"name": "WinAnimation", "clip": {"length": 1.2, "loop": True, "tracks": [
                          {"path": "After/Sun", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.6, [1.15, 1.15, 1]], [1.2, [1, 1, 1]]]},
                          {"path": "After/Rainbow", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.6, [1.04, 1.04, 1]], [1.2, [1, 1, 1]]]}]}}]},
          anim_kids)
L.write()

# ---------------------------------------------------------------- Level 7: the stars of the dipper
pts7 = [(-2.4, 4.9), (-1.2, 5.3), (0, 4.7), (0.8, 3.6), (2.3, 3.9), (2.4, 2.1), (0.9, 1.8)]
L = Level(7, "Join the stars of the Big Dipper", "Like", pts7, icon=(-1.6, 2.4), pos_emoji=(-3.3, 1.5))
stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" opacity="0.8"/>' for x, y, r in
                ((80, 120, 5), (300, 80, 4), (1100, 140, 6), (980, 460, 4), (160, 700, 5), (1120, 820, 4), (90, 1040, 4), (640, 150, 5)))
L.background(f'<rect width="{W}" height="{H}" fill="{NIGHT}"/>' + stars +
             f'<circle cx="1020" cy="260" r="70" fill="{PAPER}"/><circle cx="1050" cy="240" r="62" fill="{NIGHT}"/>'
             f'<path d="M0 1260 Q300 1180 600 1240 Q900 1300 1200 1220 L1200 {H} L0 {H} Z" fill="{PLUM}"/>')
def star(cx, cy, r, fill):
    import math
    p = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        p.append(f"{cx + rr * math.cos(a):.0f},{cy + rr * math.sin(a):.0f}")
    return f'<polygon points="{" ".join(p)}" fill="{fill}" {S}/>'
for i, (x, y) in enumerate(pts7):
    cx, cy = px(x, y)
    L.part("Scene", f"Star{i}", (cx - 50, cy - 50, cx + 50, cy + 50), star(cx, cy, 40, SUN), order=2)
owl = px(-3.6, -1.0)
def owl_body(mood):
    x, y = owl
    return (f'<ellipse cx="{x}" cy="{y}" rx="90" ry="110" fill="{WOOD}" {S}/>'
            f'<circle cx="{x-36}" cy="{y-30}" r="32" fill="{PAPER}" {S}/><circle cx="{x+36}" cy="{y-30}" r="32" fill="{PAPER}" {S}/>'
            + (f'<circle cx="{x-36}" cy="{y-30}" r="12" fill="{INK}"/><circle cx="{x+36}" cy="{y-30}" r="12" fill="{INK}"/>' if mood != "sleep" else
               f'<path d="M{x-56} {y-30} Q{x-36} {y-18} {x-16} {y-30} M{x+16} {y-30} Q{x+36} {y-18} {x+56} {y-30}" fill="none" {S}/>')
            + f'<path d="M{x-12} {y} L{x+12} {y} L{x} {y+22} Z" fill="{SUN}" {S}/>'
            + f'<path d="M{x-60} {y-100} L{x-40} {y-140} L{x-20} {y-104} M{x+60} {y-100} L{x+40} {y-140} L{x+20} {y-104}" fill="{WOOD}" {S}/>')
L.part("First", "OwlWaits", (owl[0] - 110, owl[1] - 160, owl[0] + 110, owl[1] + 130), owl_body("sleep"), order=3)
L.part("Success", "OwlLooks", (owl[0] - 110, owl[1] - 160, owl[0] + 110, owl[1] + 130), owl_body("awake"), order=3)
dipper = " ".join(f"L{px(x, y)[0]:.0f} {px(x, y)[1]:.0f}" for x, y in pts7[1:])
p0 = px(*pts7[0])
L.part("Success", "Lines", (300, 330, 1000, 860), f'<path d="M{p0[0]:.0f} {p0[1]:.0f} {dipper}" fill="none" stroke="{SUN}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>', order=1)
L.write()

# ---------------------------------------------------------------- Level 8: the roof (animated win)
L = Level(8, "The house lost its roof!", "Think",
          [(-2.3, 0.7), (0, 3.0), (2.3, 0.7)], icon=(2.8, 3.6), pos_emoji=(-2.8, 4.2))
L.background(sky_bg(top="#CFE6EE", hill_y=1180, extra=cloud(200, 260, 0.8) + cloud(960, 420, 0.7)))
h0 = px(-2.0, 0.6); h1 = px(2.0, -4.3)
house = (f'<rect x="{h0[0]}" y="{h0[1]}" width="{h1[0]-h0[0]}" height="{h1[1]-h0[1]}" fill="{PAPER}" {S}/>'
         f'<rect x="{h0[0]+60}" y="{h0[1]+90}" width="110" height="110" fill="{SKY}" {S}/>'
         f'<path d="M{h0[0]+115} {h0[1]+90} L{h0[0]+115} {h0[1]+200} M{h0[0]+60} {h0[1]+145} L{h0[0]+170} {h0[1]+145}" {S}/>'
         f'<rect x="{h1[0]-170}" y="{h1[1]-210}" width="110" height="210" rx="10" fill="{BERRY}" {S}/>'
         f'<circle cx="{h1[0]-80}" cy="{h1[1]-100}" r="8" fill="{INK}"/>')
L.part("Scene", "House", (h0[0] - 10, h0[1] - 10, h1[0] + 10, h1[1] + 10), house, order=1)
roof_pts = [(-2.5, 0.5), (0, 3.1), (2.5, 0.5)]
rp = [px(x, y) for x, y in roof_pts]
roof = (f'<path d="M{rp[0][0]} {rp[0][1]} L{rp[1][0]} {rp[1][1]} L{rp[2][0]} {rp[2][1]} Z" fill="{BERRY}" {S}/>'
        f'<rect x="{px(1.0, 0)[0]}" y="{px(0, 2.7)[1]}" width="60" height="120" fill="{WOOD}" {S}/>')
smoke = "".join(f'<circle cx="{px(1.3,0)[0] + dx}" cy="{px(0, 3.1)[1] - dy}" r="{r}" fill="{WHITE}" {S}/>' for dx, dy, r in ((0, 20, 22), (20, 70, 28), (50, 130, 34)))
rain = "".join(f'<path d="M{x} {y} l-10 30" stroke="{SKY}" stroke-width="8" stroke-linecap="round"/>' for x, y in ((420, 760), (520, 820), (640, 780), (760, 840), (700, 720)))
def write_sprite8(name, box, body):
    x0, y0, x1, y1 = box
    open(f"{L.art}/{name}.svg", "w").write(svg(body, x1 - x0, y1 - y0, f"{x0} {y0} {x1-x0} {y1-y0}"))
write_sprite8("rain", (360, 680, 840, 900), rain)
write_sprite8("roof", (330, 620 - 280, 870, 910), roof)
write_sprite8("smoke", (px(1.3, 0)[0] - 40, px(0, 3.1)[1] - 190, px(1.3, 0)[0] + 110, px(0, 3.1)[1] + 20), smoke)
node = lambda name, box, order, active=True: {"name": name, "active": active, "transform": {"position": list(world((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)) + [0]},
                                             "components": [{"type": "SpriteRenderer", "sprite": f"art/levels/level8/{name.lower()}.svg", "sortingOrder": order}]}
L.anim = ({"defaultState": "Idle",
           "states": [{"name": "Idle"},
                      {"name": "Win", "clip": {"length": 0.05, "tracks": [active("Rain", False), active("Roof", True)]}},
                      {"name": "WinAnimation", "clip": {"length": 1.5, "loop": True, "tracks": [
                          {"path": "Smoke", "property": "active", "keys": [[0, True]]},
                          {"path": "Smoke", "property": "localPosition",
                           "keys": [[0, list(world(px(1.3, 0)[0] + 35, px(0, 3.1)[1] - 85)) + [0]],
                                    [1.5, list(world(px(1.3, 0)[0] + 55, px(0, 3.1)[1] - 165)) + [0]]]},
                          {"path": "Smoke", "property": "color", "keys": [[0, "#FFFFFFFF"], [1.5, "#FFFFFF00"]]}]}}]},
          [node("Rain", (360, 680, 840, 900), 2), node("Roof", (330, 340, 870, 910), 2, False),
           node("Smoke", (px(1.3, 0)[0] - 40, px(0, 3.1)[1] - 190, px(1.3, 0)[0] + 110, px(0, 3.1)[1] + 20), 1, False)])
L.write()

# ---------------------------------------------------------------- Level 9: the sun's smile
L = Level(9, "Cheer the sun up", "Blink",
          [(-1.5, 2.5), (-0.8, 1.6), (0.8, 1.6), (1.5, 2.5)], icon=(2.4, 5.6), pos_emoji=(-3.2, -2.4))
L.background(f'<rect width="{W}" height="{H}" fill="#FCE9C8"/>' + cloud(200, 1100, 1.0) + cloud(1000, 1200, 0.9))
sc = px(0, 3.0)
rays = "".join(f'<path d="M{sc[0]} {sc[1]-300} l0 -70" transform="rotate({a} {sc[0]} {sc[1]})" stroke="{SUN}" stroke-width="30" stroke-linecap="round"/>' for a in range(0, 360, 30))
L.part("Scene", "Sun", (sc[0] - 400, sc[1] - 400, sc[0] + 400, sc[1] + 400),
       rays + f'<circle cx="{sc[0]}" cy="{sc[1]}" r="270" fill="{SUN}" {S}/>'
       f'<circle cx="{sc[0]-150}" cy="{sc[1]+60}" r="38" fill="{BERRY}" opacity="0.35"/><circle cx="{sc[0]+150}" cy="{sc[1]+60}" r="38" fill="{BERRY}" opacity="0.35"/>', order=0)
L.part("First", "SadFace", (sc[0] - 200, sc[1] - 200, sc[0] + 200, sc[1] + 200),
       f'<circle cx="{sc[0]-90}" cy="{sc[1]-70}" r="22" fill="{INK}"/><circle cx="{sc[0]+90}" cy="{sc[1]-70}" r="22" fill="{INK}"/>'
       f'<path d="M{sc[0]-130} {sc[1]-140} L{sc[0]-60} {sc[1]-120} M{sc[0]+130} {sc[1]-140} L{sc[0]+60} {sc[1]-120}" {S}/>'
       f'<path d="M{sc[0]-60} {sc[1]+90} Q{sc[0]} {sc[1]+50} {sc[0]+60} {sc[1]+90}" fill="none" {S}/>'
       f'<path d="M{sc[0]-100} {sc[1]-40} q-10 30 0 50 q10 -20 0 -50 Z" fill="{SKY}" {S}/>', order=1)
smile = path_through([(-1.55, 2.55), (-0.8, 1.6), (0.8, 1.6), (1.55, 2.55)])
L.part("Success", "HappyFace", (sc[0] - 200, sc[1] - 200, sc[0] + 200, sc[1] + 200),
       f'<circle cx="{sc[0]-90}" cy="{sc[1]-70}" r="24" fill="{INK}"/>'
       f'<path d="M{sc[0]+60} {sc[1]-70} Q{sc[0]+90} {sc[1]-100} {sc[0]+120} {sc[1]-70}" fill="none" {S}/>'
       f'<path d="{smile}" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>', order=1)
L.write()

# ---------------------------------------------------------------- Level 10: the bear's balloon (animated win)
pts10 = [(2.0, 4.1), (0.6, 2.8), (1.0, 1.0), (-0.6, 0.1), (-1.6, -1.2)]
L = Level(10, "Tie the balloon to the bear's paw", "Tym", pts10, icon=(-2.6, 1.6), pos_emoji=(-0.4, -2.8))
L.background(sky_bg(top="#D7ECF3", extra=cloud(260, 300, 0.9)))
bear = px(-2.5, -2.6)
def bear_body(mood):
    x, y = bear
    return (f'<circle cx="{x-70}" cy="{y-90}" r="34" fill="{WOOD}" {S}/><circle cx="{x+70}" cy="{y-90}" r="34" fill="{WOOD}" {S}/>'
            f'<ellipse cx="{x}" cy="{y+150}" rx="110" ry="120" fill="{WOOD}" {S}/>'
            f'<circle cx="{x}" cy="{y}" r="90" fill="{WOOD}" {S}/>'
            f'<ellipse cx="{x}" cy="{y+30}" rx="40" ry="30" fill="{PAPER}" {S}/><circle cx="{x}" cy="{y+18}" r="9" fill="{INK}"/>'
            + eyes(x, y - 16, 34, 9) + mouth_of(x, y + 52, mood, 16))
paw = px(-1.6, -1.3)
L.part("Scene", "Bear", (bear[0] - 130, bear[1] - 140, bear[0] + 130, bear[1] + 290), bear_body("flat"), order=2)
L.part("Scene", "Paw", (paw[0] - 140, paw[1] - 40, paw[0] + 40, paw[1] + 120),
       f'<path d="M{bear[0]+70} {bear[1]+120} Q{paw[0]-40} {paw[1]+60} {paw[0]} {paw[1]}" fill="none" stroke="{INK}" stroke-width="50" stroke-linecap="round"/>'
       f'<path d="M{bear[0]+70} {bear[1]+120} Q{paw[0]-40} {paw[1]+60} {paw[0]} {paw[1]}" fill="none" stroke="{WOOD}" stroke-width="36" stroke-linecap="round"/>', order=3)
bal = px(2.2, 5.0)
balloon = (f'<ellipse cx="{bal[0]}" cy="{bal[1]}" rx="95" ry="115" fill="{BERRY}" {S}/>'
           f'<path d="M{bal[0]-12} {bal[1]+112} L{bal[0]+12} {bal[1]+112} L{bal[0]} {bal[1]+132} Z" fill="{BERRY}" {S}/>'
           f'<ellipse cx="{bal[0]-36}" cy="{bal[1]-44}" rx="18" ry="30" fill="{WHITE}" opacity="0.55"/>')
away = L.part("Anim", "BalloonAway", (bal[0] - 110 + 150, bal[1] - 130 - 250, bal[0] + 110 + 150, bal[1] + 140 - 250),
       f'<g transform="translate(150,-250)">{balloon}</g>', order=2)
string10 = path_through([(2.15, 3.75)] + pts10[1:] + [(-1.62, -1.32)])
write = lambda name, box, body: open(f"{L.art}/{name}.svg", "w").write(svg(body, box[2] - box[0], box[3] - box[1], f"{box[0]} {box[1]} {box[2]-box[0]} {box[3]-box[1]}"))
write("balloon", (bal[0] - 110, bal[1] - 130, bal[0] + 110, bal[1] + 140), balloon)
write("string", (380, 500, 860, 1100), f'<path d="{string10}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
write("happy", (bear[0] - 60, bear[1] + 20, bear[0] + 60, bear[1] + 90), f'<ellipse cx="{bear[0]}" cy="{bear[1]+30}" rx="40" ry="30" fill="{PAPER}" {S}/><circle cx="{bear[0]}" cy="{bear[1]+18}" r="9" fill="{INK}"/>' + mouth_of(bear[0], bear[1] + 60, "open", 16))
bpos = lambda b: list(world((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)) + [0]
balloon_box = (bal[0] - 110, bal[1] - 130, bal[0] + 110, bal[1] + 140)
L.anim = ({"defaultState": "Idle",
           "states": [{"name": "Idle"},
                      {"name": "Win", "clip": {"length": 0.05, "tracks": [active("Before", False), active("After", True)]}},
                      {"name": "WinAnimation", "clip": {"length": 2.0, "loop": True, "tracks": [
                          {"path": "After/Balloon", "property": "localEulerAngles", "keys": [[0, [0, 0, -6]], [1.0, [0, 0, 6]], [2.0, [0, 0, -6]]]}]}}]},
          [{"name": "Before", "children": [away]},
           {"name": "After", "active": False, "children": [
              {"name": "String", "transform": {"position": bpos((380, 500, 860, 1100))},
               "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level10/string.svg", "sortingOrder": 1}]},
              {"name": "Balloon", "transform": {"position": bpos(balloon_box)},
               "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level10/balloon.svg", "sortingOrder": 2}]},
              {"name": "Happy", "transform": {"position": bpos((bear[0] - 60, bear[1] + 20, bear[0] + 60, bear[1] + 90))},
               "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level10/happy.svg", "sortingOrder": 3}]}]}])
L.write()
print("levels written")
