"""Preview sheets of the whole kit, for looking at (never committed): every character in every
pose and face, the cast side by side against a door and a table, the props, the backgrounds at
both screen sizes, and a few scenes placed through the scene API.

    python3 tools/content/kit/preview.py /tmp/kit-sheets     # needs rsvg-convert

Each sheet is one SVG composed from the kit's own pictures (placed the way a level places its
sprites: centre, turn, mirror, scale), turned into a PNG by rsvg-convert.
"""

from __future__ import annotations

import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import backgrounds as bgs  # noqa: E402
from kit import library as lib  # noqa: E402
from kit.cast import CAST  # noqa: E402
from kit.faces import FACES  # noqa: E402
from kit.palette import C  # noqa: E402
from kit.props import PROPS  # noqa: E402
from kit.rig import POSES  # noqa: E402
from kit.scene import Scene, Thing  # noqa: E402

_SVG = {}


def _inner(path: str) -> tuple[str, int, int]:
    if path not in _SVG:
        pic = next(p for p in lib.every_picture() if p.path == path)
        m = re.match(r'<svg [^>]*width="(\d+)" height="(\d+)"[^>]*>\n(.*)</svg>\n$', pic.svg, re.S)
        _SVG[path] = (m.group(3), int(m.group(1)), int(m.group(2)))
    return _SVG[path]


class Sheet:
    """A page in world units (y up) at `ppu` pixels a unit."""

    def __init__(self, x0, y0, x1, y1, ppu=40.0, paper="#FFFFFF"):
        self.x0, self.y1, self.ppu = x0, y1, ppu
        self.w, self.h = int((x1 - x0) * ppu), int((y1 - y0) * ppu)
        self.body = ['<rect width="%d" height="%d" fill="%s"/>' % (self.w, self.h, paper)]

    def px(self, x, y):
        return (x - self.x0) * self.ppu, (self.y1 - y) * self.ppu

    def sprite(self, path, x, y, rotation=0.0, flip=False, scale=1.0):
        inner, w, h = _inner(path)
        X, Y = self.px(x, y)
        k = self.ppu / 100.0 * scale
        self.body.append('<g transform="translate(%.2f %.2f) rotate(%.3f) scale(%.4f %.4f) translate(%.2f %.2f)">%s</g>'
                         % (X, Y, -rotation, -k if flip else k, k, -w / 2, -h / 2, inner))

    def thing(self, t: Thing, dx=0.0, dy=0.0):
        for p in sorted(t.pieces, key=lambda p: p.order):
            x, y = t.world(p)
            self.sprite(p.picture, x + dx, y + dy, p.rotation, p.flip, p.scale)

    def rect(self, x0, y0, x1, y1, colour, opacity=1.0, stroke=None):
        X0, Y0 = self.px(x0, y1)
        X1, Y1 = self.px(x1, y0)
        s = ' fill="none" stroke="%s" stroke-width="3"' % stroke if stroke else ' fill="%s"' % colour
        self.body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"%s opacity="%.2f"/>'
                         % (X0, Y0, X1 - X0, Y1 - Y0, s, opacity))

    def hline(self, x0, x1, y, colour="#E76F51", width=2):
        X0, Y = self.px(x0, y)
        X1, _ = self.px(x1, y)
        self.body.append('<path d="M%.1f %.1fH%.1f" stroke="%s" stroke-width="%d" stroke-dasharray="8 6"/>'
                         % (X0, Y, X1, colour, width))

    def dot(self, x, y, colour="#E63946", r=4):
        X, Y = self.px(x, y)
        self.body.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="%s"/>' % (X, Y, r, colour))

    def save(self, out: Path):
        svg = out.with_suffix(".svg")
        svg.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">\n%s\n</svg>\n'
                       % (self.w, self.h, "\n".join(self.body)))
        subprocess.run(["rsvg-convert", str(svg), "-o", str(out)], check=True)
        svg.unlink()
        print(out)


def character_sheet(name: str, out: Path, anchors=True):
    cell = 4.4 if CAST[name].kind == "person" else 2.2
    s = Sheet(0, 0, cell * len(POSES), cell * len(FACES), 40 if cell > 3 else 70)
    for j, face in enumerate(FACES):
        for i, pose in enumerate(POSES):
            sc = Scene("meadow")
            t = sc.add(name, pose=pose, face=face)
            bx, by = i * cell + cell / 2, (len(FACES) - 1 - j) * cell + cell * 0.12
            if pose == "sit":
                by += cell * 0.25
            s.thing(t, bx - t.x, by - t.y)
            if anchors and j == 0:
                for k in t.anchors:
                    ax, ay = t.anchor(k)
                    s.dot(ax + bx - t.x, ay + by - t.y)
    s.save(out)


def cast_sheet(out: Path):
    names = list(CAST)
    s = Sheet(-1.5, -0.5, 2.4 * len(names) + 2.5, 4.0, 40)
    for y in (1.0, 2.2, 3.2):
        s.hline(-1.5, 2.4 * len(names) + 2.5, y)
    sc = Scene("room")
    s.thing(sc.add("door", on="floor", x=0), 0, 3.5)
    s.thing(sc.add("table", on="floor", x=2.4 * len(names) + 1.0), 0, 3.5)
    for i, n in enumerate(names):
        t = sc.add(n, on="floor", x=2.0 + 2.4 * i)
        s.thing(t, 0, 3.5)
    s.save(out)


def parts_sheet(out: Path):
    names = list(CAST)
    s = Sheet(0, 0, 3.6 * len(names), 8, 40)
    for i, n in enumerate(names):
        sc = Scene("meadow")
        t = sc.add(n, pose="walk", face="happy", cut="parts")
        s.thing(t, 1.8 + 3.6 * i - t.x, 4.6 - t.y)
        t2 = sc.add(n, "flipped", pose="point", face="cheeky", flip=True, cut="parts")
        s.thing(t2, 1.8 + 3.6 * i - t2.x, 0.4 - t2.y)
    s.save(out)


def props_sheet(out: Path):
    names = list(PROPS)
    cols = 8
    cw, ch = 4.2, 4.6
    rows = (len(names) + cols - 1) // cols
    s = Sheet(0, 0, cols * cw, rows * ch, 40)
    sc = Scene("meadow")
    for k, n in enumerate(names):
        i, j = k % cols, k // cols
        t = sc.add(n, "p%d" % k)
        bx, by = i * cw + cw / 2, (rows - 1 - j) * ch + 0.3
        s.hline(i * cw + 0.2, (i + 1) * cw - 0.2, by, "#9A8C98", 1)
        s.thing(t, bx - t.x, by - t.y)
        for a in t.anchors:
            ax, ay = t.anchor(a)
            s.dot(ax + bx - t.x, ay + by - t.y, r=3)
    s.save(out)


def backgrounds_sheet(out: Path):
    names = list(bgs.BACKGROUNDS)
    s = Sheet(0, 0, 13 * len(names), 28, 14)
    for i, n in enumerate(names):
        sc = Scene(n)
        cx = 6.5 + 13 * i
        s.thing(sc.background, cx, 14)
        # The two screens: 1080 x 2400 (y to 13.33) and 1080 x 1920 (y to 10.67), and the play area.
        s.rect(cx - 6, 14 - 13.33, cx + 6, 14 + 13.33, None, 1, "#E63946")
        s.rect(cx - 6, 14 - 10.67, cx + 6, 14 + 10.67, None, 1, "#3A86FF")
        s.rect(cx - 6, 14 - 5.5, cx + 6, 14 + 9.6, None, 1, "#2A9D8F")
        for k, (x, y, span) in sc.background.anchors.items():
            s.dot(cx + x, 14 + y, r=4)
    s.save(out)


def scenes_sheet(out: Path):
    s = Sheet(0, 0, 13 * 5, 22, 20)
    demos = []

    def kitchen():
        sc = Scene("kitchen")
        sc.add("table", on="floor", x=1.6)
        sc.add("cat", pose="sit", face="cheeky", on="table.top", along=-0.5)
        sc.add("crown", on="cat.head.top")
        sc.add("cake", on="table.top", along=0.5)
        sc.add("kid", pose="reach", face="worried", on="floor", x=-2.6)
        sc.add("apple", at="kid.hand.right")
        sc.add("cup", on="counter.top", x=-4.5)
        return sc

    def room():
        sc = Scene("room")
        sc.add("sofa", on="floor", x=-1.5)
        sc.add("man", pose="sit", face="sleepy", on="sofa.seat", along=-0.6)
        sc.add("toddler", pose="cheer", face="happy", on="sofa.seat", along=0.7)
        sc.add("dog", pose="sleep", face="sleepy", on="floor", x=3.0)
        sc.add("lamp", on="floor", x=4.6)
        sc.add("bone", at="dog.mouth")
        return sc

    def classroom():
        sc = Scene("classroom")
        sc.add("teacher", pose="point", face="surprised", on="floor", x=-3.4)
        sc.add("desk", on="floor", x=1.5)
        sc.add("girl", pose="stand", face="happy", on="floor", x=3.6, flip=True)
        sc.add("book", on="desk.top")
        sc.add("backpack", at="girl.hand.left")
        return sc

    def outdoors():
        sc = Scene("meadow")
        sc.add("tree", on="ground", x=2.6)
        sc.add("bird", pose="cheer", face="happy", on="tree.branch")
        sc.add("king", pose="walk", face="sad", on="ground", x=-2.0)
        sc.add("umbrella", at="king.hand.right")
        sc.add("bunny", pose="sit", face="surprised", on="ground", x=0.8)
        sc.add("fence", on="ground", x=-4.5, order=-1)
        return sc

    def sea():
        sc = Scene("sea")
        sc.add("dinghy", on="surface", x=-1.5)
        sc.add("mermaid", pose="sit", face="happy", on="dinghy.seat", dx=-0.3)
        sc.add("octopus", pose="cheer", face="happy", on="seabed", x=-3.0)
        sc.add("crab", face="surprised", on="seabed", x=1.0)
        sc.add("turtle", pose="walk", on="seabed", x=3.5, dy=3.0)
        sc.add("lifebuoy", on="surface", x=3.2, dy=-0.4)
        return sc

    for i, make in enumerate((kitchen, room, classroom, outdoors, sea)):
        sc = make()
        cx = 6.5 + 13 * i
        s.thing(sc.background, cx, 11)
        for t in sorted(sc.things.values(), key=lambda t: min(p.order for p in t.pieces)):
            s.thing(t, cx, 11)
        s.rect(cx - 6, 11 - 10.67, cx + 6, 11 + 10.67, None, 1, "#3A86FF")
        # The same scene at a phone's own size (1080 x 1920), cut to the ground's neighbourhood.
        phone = Sheet(-6, -6.5, 6, 3.5, 90)
        phone.thing(sc.background)
        for t in sorted(sc.things.values(), key=lambda t: min(p.order for p in t.pieces)):
            phone.thing(t)
        phone.save(out.with_name(f"scene-{make.__name__}-phone-size.png"))
    s.save(out)


def faces_sheet(out: Path):
    """Heads at the size a phone shows them (90 pixels a unit on 1080 x 1920)."""
    names = list(CAST)
    s = Sheet(0, 0, 1.5 * len(FACES), 1.5 * len(names), 90, C("backdrop.stone.4"))
    for j, n in enumerate(names):
        for i, f in enumerate(FACES):
            sc = Scene("meadow")
            t = sc.add(n, pose="stand", face=f, cut="parts")
            t.pieces = [p for p in t.pieces if p.name in ("Head", "Face")]
            hx, hy = lib.posed(n, "stand").head
            s.thing(t, 0.75 + 1.5 * i - hx - t.x, (len(names) - 1 - j) * 1.5 + 0.65 - hy - t.y)
    s.save(out)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "/tmp/kit-sheets")
    out.mkdir(parents=True, exist_ok=True)
    cast_sheet(out / "cast.png")
    faces_sheet(out / "faces-phone-size.png")
    parts_sheet(out / "parts.png")
    props_sheet(out / "props.png")
    backgrounds_sheet(out / "backgrounds.png")
    scenes_sheet(out / "scenes.png")
    for n in CAST:
        character_sheet(n, out / f"character-{n}.png")


if __name__ == "__main__":
    main()
