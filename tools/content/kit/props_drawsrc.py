"""Street scenes seen across the road, for levels where someone has to get over it: importing
this file adds them to the kit's backgrounds."""

from kit.backgrounds import GROUND, X0, _fill, _ground_fore, _sky, background
from kit.palette import C

# The road runs across the middle of the picture: the near kerb a little above the ground line
# (people stand on the near pavement in front of it), the far kerb under the houses.
NEAR_KERB = GROUND + 1.9
FAR_KERB = GROUND + 6.5


@background("crossing", "a street seen across the road: houses on the far pavement, the road, the near kerb")
def _crossing(c):
    _sky(c, "backdrop.sky.4", "backdrop.sky.2", "backdrop.sky.1")
    far = FAR_KERB + 0.7
    for x, w, h in ((-5.8, 1.6, 4.6), (-3.7, 1.4, 5.6), (-1.6, 2.0, 4.2), (0.9, 1.5, 5.2), (2.9, 1.7, 4.5), (4.7, 1.5, 5.8)):
        c.rrect(x, far, x + w, far + h, 0.05, C("backdrop.steel.1"), True)
    for x0, w, h, col in ((-6.2, 3.0, 2.6, "berry"), (-3.0, 3.2, 2.0, "mustard"), (0.4, 2.8, 2.9, "teal"),
                          (3.4, 3.0, 2.2, "lavender")):
        c.rrect(x0, far, x0 + w, far + h, 0.06, C(col))
        for k in range(2):
            wx = x0 + 0.5 + k * (w - 1.3)
            c.rrect(wx, far + 0.9, wx + 0.8, far + 1.6, 0.04, C("sky.light"))
    # The far pavement, its kerb, the road with its dashed middle line, the near kerb.
    _fill(c, FAR_KERB, far, "stone.light", True)
    _fill(c, FAR_KERB - 0.2, FAR_KERB, "stone", True)
    _fill(c, NEAR_KERB, FAR_KERB - 0.2, "steel", True)
    mid = (NEAR_KERB + FAR_KERB) / 2
    for k in range(6):
        x = X0 + 0.3 + k * 2.2
        c.rrect(x, mid - 0.08, x + 1.1, mid + 0.08, 0.04, C("paper"), False)
    _fill(c, NEAR_KERB - 0.2, NEAR_KERB, "stone", True)
    _fill(c, -13.7, NEAR_KERB - 0.2, "stone.light", True)
    for k in range(8):
        x = X0 + 0.8 + k * 1.6
        c.line([(x, NEAR_KERB - 0.2), (x - 0.3, GROUND - 1.6)], C("stone"), 0.05)
    _ground_fore(c, "grey.dark")
    return {"ground": (0, GROUND, 5.5), "pavement": (0, GROUND, 5.5), "kerb.near": (0, NEAR_KERB, 5.5),
            "road": (0, mid, 5.5), "lane.near": (0, NEAR_KERB + 0.9, 5.5), "lane.far": (0, mid + 0.6, 5.5),
            "kerb.far": (0, FAR_KERB, 5.5), "pavement.far": (0, far, 5.5)}
