"""The cast: every character a level may ask for by name."""

from __future__ import annotations

from kit.animals import Beast, bird, fish, quadruped
from kit.people import Look, person
from kit.rig import Character


def _cast() -> dict[str, Character]:
    people = [
        person("kid", "child", Look("skin.warm", "cocoa", "spiky", "sun", "blue", "shorts", sleeves="short",
                                    shoes="berry"), "a boy of about eight"),
        person("girl", "child", Look("skin", "chestnut", "pigtails", "berry", "navy", "skirt", sleeves="short",
                                     shoes="plum", extras=("bow",)), "a girl of about eight"),
        person("toddler", "toddler", Look("skin", "honey", "curl", "mint", "sky", "onesie", shoes="sky",
                                          extras=("buttons",)), "a toddler in a romper"),
        person("woman", "adult", Look("skin.tan", "umber", "long", "teal", "plum", "skirt", shoes="umber"),
               "a mother or any grown-up woman"),
        person("man", "adult", Look("skin", "cocoa", "short", "blue", "navy", "trousers", extras=("collar",)),
               "a father or any grown-up man"),
        person("elder", "elder", Look("skin", "frost", "bald", "olive", "wood.dark", "trousers", shoes="cocoa",
                                      extras=("mustache", "glasses", "trim")), "a grandfather"),
        person("grandma", "elder", Look("skin.warm", "stone", "bun", "lavender", "plum", "skirt", shoes="plum",
                                        extras=("glasses", "trim")), "a grandmother"),
        person("teacher", "adult", Look("skin.warm", "ink.soft", "bun", "plum", "ink.soft", "trousers",
                                        extras=("glasses", "collar", "tie")), "a teacher"),
        person("officer", "adult", Look("skin.tan", "ink", "short", "navy", "navy", "trousers", shoes="ink",
                                        extras=("cap", "collar", "tie", "belt")), "a police officer"),
        person("king", "adult", Look("skin", "umber", "short", "berry", "navy", "trousers",
                                     extras=("crown", "beard", "cape", "trim", "belt")), "a king"),
        person("queen", "adult", Look("skin", "chestnut", "long", "plum", "plum", "dress",
                                      extras=("crown", "cape")), "a queen"),
    ]
    animals = [
        quadruped("cat", "cat", Beast(0.7, 0.32, 0.2, 0.12, 0.26, "peach", "cream", "berry", "pointed", "curl", "cat"),
                  "an orange cat"),
        quadruped("dog", "dog", Beast(0.94, 0.4, 0.28, 0.15, 0.3, "paper", "cream", "wood.light", "floppy", "wag",
                                      "dog", patch="wood.light"), "a white dog with a brown patch"),
        quadruped("bunny", "bunny", Beast(0.58, 0.36, 0.14, 0.12, 0.24, "stone.light", "paper", "stone", "long", "puff",
                                          "cat"), "a grey bunny"),
        bird(),
        fish(),
    ]
    return {c.name: c for c in people + animals}


CAST = _cast()
