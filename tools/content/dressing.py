"""The winning stroke made into the level's art: nodes for the success pictures that draw the
player's own line in a style (StrokeArt) and move things along it (StrokeFollower)."""
from common import INK

def stroke_art(name, style, order, width, color=INK, outline=INK, outline_width=0, spacing=0.4,
               spin=0, fill=None, position=(0, 0)):
    """A node that draws the winning stroke in `style` (Line, Planks, Rainbow, Dots, Tiles,
    Ribbon, Wheel, Disc, Moon, Hole, Cloud, Rails, Straw, Orbit, Rope, Branch, Wing); sizes in world units, colours
    from the palette; `fill` fills the shape the stroke closes (its ends joined) under the
    rest."""
    art = {"type": "StrokeArt", "style": style, "width": width, "color": color, "outline": outline,
           "outlineWidth": outline_width, "spacing": spacing, "sortingOrder": order}
    if fill:
        art["fill"] = fill
    if spin:
        art["spinDegreesPerSecond"] = spin
    return {"name": name, "transform": {"position": [position[0], position[1], 0]}, "components": [art]}

def follows(node, mode, near, offset=(0, 0), seconds=1.5, delay=0):
    """Adds to `node` a move on the winning stroke: Walk along it from the end nearer `near`,
    ToEnd (to that end) or Nearest (to the stroke's point nearest `near`); `offset` is where the
    node's origin sits relative to the line."""
    node = dict(node)
    node["components"] = list(node["components"]) + [
        {"type": "StrokeFollower", "mode": mode, "near": [round(near[0], 3), round(near[1], 3)],
         "offset": [round(offset[0], 3), round(offset[1], 3)], "seconds": seconds, "delay": delay}]
    return node
