"""The cast's one scale: how tall each kind of character is, and the props sized against them.

A grown-up is about 3.2 units tall, a child about 2.2, a cat about 1.0 (at 100 pixels a unit);
a door is about 2.6 and a table about 1.1 high. A person is measured from the feet to the top
of the head (hair and hats aside, so a crown does not make a king a giant); an animal from its
feet to the top of its head or ears; a prop by its picture's height.
"""

from __future__ import annotations

from kit import library as lib
from kit.cast import CAST
from kit.draw import OUTLINE

# rule -> (height, tolerance)
RULES = {
    "adult": (3.2, 0.15),
    "elder": (3.0, 0.15),
    "child": (2.2, 0.15),
    "toddler": (1.5, 0.15),
    "cat": (1.0, 0.12),
    "dog": (1.2, 0.15),
    "bunny": (1.2, 0.15),
    "bird": (0.8, 0.15),
    "hen": (1.15, 0.12),
    "chick": (0.65, 0.08),
    "duck": (0.9, 0.12),
    "penguin": (1.19, 0.15),
    "owl": (1.03, 0.12),
    "snowman": (2.5, 0.15),
    "octopus": (0.9, 0.12),
    "crab": (0.63, 0.1),
    "seal": (1.05, 0.15),
    "mouse": (0.75, 0.08),
    "hedgehog": (0.79, 0.1),
    "mole": (0.72, 0.08),
    "pig": (1.28, 0.12),
    "sheep": (1.3, 0.12),
    "wolf": (1.48, 0.15),
    "cow": (2.15, 0.2),
    "bear": (1.93, 0.2),
    "turtle": (0.92, 0.12),
    "fish": (0.75, 0.2),
}

# prop -> (height, tolerance)
PROP_RULES = {
    "door": (2.6, 0.15),
    "table": (1.1, 0.08),
    "chair": (1.6, 0.15),
    "sofa": (1.8, 0.15),
    "bed": (1.55, 0.15),
    "fridge": (2.35, 0.15),
    "tree": (4.1, 0.3),
    "house": (4.25, 0.3),
    "cup": (0.35, 0.06),
    "apple": (0.45, 0.08),
    "wallet": (0.34, 0.06),
    "cheatnote": (0.29, 0.05),
    "eraser": (0.34, 0.06),
}


def height(name: str) -> float:
    """How tall a character stands, by its rule's way of measuring."""
    ch = CAST[name]
    p = lib.posed(name, "stand")
    if ch.kind == "person":
        return p.head[1] + ch.head_r + OUTLINE / 2
    return p.anchors["head.top"][1] + OUTLINE / 2


def prop_height(name: str) -> float:
    return lib.prop_picture(name)[0].frame.height


def problems() -> list[str]:
    """Every character and sized prop outside its rule, said plainly; empty when all fit."""
    out = []
    for name, ch in CAST.items():
        if ch.rule not in RULES:
            out.append(f"{name}: no scale rule {ch.rule!r}")
            continue
        want, tol = RULES[ch.rule]
        h = height(name)
        if abs(h - want) > tol:
            out.append(f"{name} is {h:.2f} tall; a {ch.rule} is {want} +- {tol}")
    for name, (want, tol) in PROP_RULES.items():
        h = prop_height(name)
        if abs(h - want) > tol:
            out.append(f"the {name} is {h:.2f} high; it should be {want} +- {tol}")
    return out
