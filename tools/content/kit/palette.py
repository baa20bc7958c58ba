"""The game's one palette: every colour a level picture may use, by name.

Generators ask for colours by name (`C("leaf.dark")`); a level never writes a hex value of its
own, and `hunch_level_checker` refuses a level picture with a colour outside this list. Run this
file to write the list the checker reads, content/art/kit/palette.json (same bytes every run).

Each family has a few shades (light, base, dark for shadow and outline); skins, woods and
fabrics have a fixed small set. A new colour is added here, under its family, or not at all.
"""

from __future__ import annotations

import json
import math
import sys
from pathlib import Path

PALETTE: dict[str, str] = {
    # Ink, paper and the greys between them.
    "ink": "#2B2D42",
    "ink.soft": "#4A4E69",
    "paper": "#FFF8F0",
    "white": "#FFFFFF",
    "cream": "#FCE9C8",
    "mist": "#EEF2F6",
    "frost": "#D6D9E0",
    "stone.light": "#D8D3CC",
    "stone": "#B8BCC8",
    "steel": "#7F8C9A",
    "grey.dark": "#6E6E6E",
    "heather": "#9A8C98",
    # Sky, water and night.
    "sky": "#8ECAE6",
    "sky.light": "#BFE0EE",
    "sky.grey": "#9FB8CF",
    "water": "#5FA8D3",
    "water.deep": "#3E6A80",
    "sea.night": "#264653",
    "blue": "#3A86FF",
    "blue.dark": "#2667CC",
    "dusk": "#5C6B8A",
    "dusk.light": "#7D8BA8",
    "teal": "#2A9D8F",
    "teal.dark": "#1F7A70",
    # Leaves and grass.
    "mint": "#F1FAEE",
    "leaf.light": "#9ED39F",
    "leaf": "#7BC47F",
    "leaf.mid": "#6FBF73",
    "leaf.dark": "#58A65C",
    "moss": "#4E8A52",
    "sage": "#CFE3C1",
    "lime": "#A7C957",
    "olive": "#90BE6D",
    "forest": "#40916C",
    "forest.dark": "#2D6A4F",
    "pine": "#3D5A4C",
    # Sun, gold and sand.
    "sun.light": "#F6D58E",
    "mustard": "#E9C46A",
    "sun": "#FFB703",
    "sun.dark": "#E89F00",
    # Berry, peach and pink.
    "peach": "#F4A261",
    "coral.light": "#EBA98A",
    "berry": "#E76F51",
    "berry.dark": "#C4553B",
    "pink": "#F4A6B7",
    "rose": "#B5838D",
    # Plum and lavender.
    "lavender.light": "#E5D4ED",
    "lavender": "#B9A3C9",
    "lilac": "#8D7B9E",
    "plum": "#6D597A",
    "plum.dark": "#4E3F58",
    # Skins.
    "skin": "#F4C9A8",
    "skin.warm": "#E2B49A",
    "skin.tan": "#C98B5A",
    # Woods, sand and fabric browns.
    "sand": "#E0B084",
    "honey": "#E0B27A",
    "khaki": "#C9B79C",
    "wood.light": "#B68D66",
    "oak": "#B5835A",
    "wood": "#B07A4F",
    "bark": "#A26B45",
    "wood.dark": "#8A6E4B",
    "chestnut": "#7F5539",
    "cocoa": "#6B4226",
    "umber": "#5C4033",
    # Deep blue for clothes.
    "navy": "#1D3557",
    # Backdrops: large fills of skies, walls and floors that sit between the base shades above;
    # moving them to the nearest base shade would change how their level looks.
    "backdrop.cream.1": "#E8D9B5",
    "backdrop.frost.1": "#EDE3F0",
    "backdrop.frost.2": "#C5CEDB",
    "backdrop.grey.1": "#6C757D",
    "backdrop.honey.1": "#EFC48E",
    "backdrop.ink.1": "#4A5568",
    "backdrop.ink.2": "#3D405B",
    "backdrop.ink.3": "#1D2D44",
    "backdrop.ink.4": "#2E3A59",
    "backdrop.lavender.1": "#C9A6C9",
    "backdrop.lavender.2": "#B48AB3",
    "backdrop.leaf.1": "#A7D18F",
    "backdrop.leaf.2": "#6BB26F",
    "backdrop.leaf.3": "#5FA463",
    "backdrop.mint.1": "#E0F2E9",
    "backdrop.mist.1": "#EAF2EE",
    "backdrop.paper.1": "#FFF1E6",
    "backdrop.plum.1": "#5B4A6B",
    "backdrop.sand.1": "#DDB892",
    "backdrop.sand.2": "#D4A373",
    "backdrop.sand.3": "#C9A27E",
    "backdrop.skin.1": "#F7D6A8",
    "backdrop.skin.2": "#E8CFA9",
    "backdrop.skin.3": "#F2C6B4",
    "backdrop.skin.4": "#C8965E",
    "backdrop.sky.1": "#CAF0F8",
    "backdrop.sky.2": "#D7ECF5",
    "backdrop.sky.3": "#D0E1F9",
    "backdrop.sky.4": "#BDE0FE",
    "backdrop.sky.5": "#A9D3E5",
    "backdrop.sky.6": "#A9C7EE",
    "backdrop.sky.7": "#A9C9D6",
    "backdrop.sky.8": "#DDE7EE",
    "backdrop.steel.1": "#9AA0A6",
    "backdrop.steel.2": "#8D99AE",
    "backdrop.stone.1": "#F1E3D3",
    "backdrop.stone.2": "#D8E2DC",
    "backdrop.stone.3": "#E9E5E0",
    "backdrop.stone.4": "#FFE8D6",
    "backdrop.water.1": "#6CB4D4",
    "backdrop.water.2": "#5DA9C9",
    "backdrop.wood.1": "#CB997E",
    "backdrop.wood.2": "#A98467",
}


def C(name: str) -> str:
    """The colour of a palette name, as "#RRGGBB"; a name not in the palette is an error."""
    try:
        return PALETTE[name]
    except KeyError:
        raise KeyError(f"{name!r} is not a palette colour (see tools/content/kit/palette.py)") from None


def _lab(colour: str) -> tuple[float, float, float]:
    h = colour.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    rgb = [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    r, g, b = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    fx, fy, fz = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in (x, y, z)]
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def nearest(colour: str) -> tuple[str, float]:
    """The palette name nearest to a "#RRGGBB" colour and how far it is (CIE76 distance: under
    about 2 looks the same side by side, under about 10 in flat art seen alone)."""
    lab = _lab(colour)
    name = min(PALETTE, key=lambda n: math.dist(lab, _lab(PALETTE[n])))
    return name, math.dist(lab, _lab(PALETTE[name]))


def write(content: Path) -> Path:
    out = content / "art" / "kit" / "palette.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps({"colours": PALETTE}, indent=1) + "\n")
    return out


if __name__ == "__main__":
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[3] / "content"
    print(write(root))
