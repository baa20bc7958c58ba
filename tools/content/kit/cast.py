"""The cast: every character a level may ask for by name."""

from __future__ import annotations

from kit.animals import Beast, Plumage, bird, fish, quadruped
from kit.people import Look, person
from kit.rig import Character
from kit.sea_animals import crab, octopus, seal
from kit.snowman import snowman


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
        person("mermaid", "adult", Look("skin.tan", "berry", "long", "lavender", "teal", "tail", sleeves="short"),
               "the woman with a fish's tail"),
        person("man", "adult", Look("skin", "cocoa", "short", "blue", "navy", "trousers", extras=("collar",)),
               "a father or any grown-up man"),
        person("elder", "elder", Look("skin", "frost", "bald", "olive", "wood.dark", "trousers", shoes="cocoa",
                                      extras=("mustache", "glasses", "trim")), "a grandfather"),
        person("grandma", "elder", Look("skin.warm", "stone", "bun", "lavender", "plum", "skirt", shoes="plum",
                                        extras=("glasses", "trim")), "a grandmother"),
        person("grandmabare", "elder", Look("skin.warm", "stone", "bun", "lavender", "plum", "skirt", shoes="plum",
                                            extras=("trim",)), "the grandmother without her glasses"),
        person("teacher", "adult", Look("skin.warm", "ink.soft", "bun", "plum", "ink.soft", "trousers",
                                        extras=("glasses", "collar", "tie")), "a teacher"),
        person("officer", "adult", Look("skin.tan", "ink", "short", "navy", "navy", "trousers", shoes="ink",
                                        extras=("cap", "collar", "tie", "belt")), "a police officer"),
        person("king", "adult", Look("skin", "umber", "short", "berry", "navy", "trousers",
                                     extras=("crown", "beard", "cape", "trim", "belt")), "a king"),
        person("kingbare", "adult", Look("skin", "umber", "short", "berry", "navy", "trousers",
                                         extras=("beard", "cape", "trim", "belt")), "the king without his crown"),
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
        quadruped("mouse", "mouse", Beast(0.42, 0.2, 0.08, 0.07, 0.21, "stone", "paper", "steel", "round", "thin", "cat"),
                  "a grey mouse"),
        quadruped("hedgehog", "hedgehog", Beast(0.55, 0.32, 0.07, 0.08, 0.2, "chestnut", "sand", "wood.dark", "small",
                                                "stub", "dog", coat_style="spikes", face_coat="sand"),
                  "a hedgehog with a spiny back"),
        quadruped("mole", "mole", Beast(0.5, 0.24, 0.06, 0.09, 0.2, "ink.soft", "heather", "ink", "none", "stub",
                                        "mole", face_coat="heather"), "a velvet mole with a pink nose"),
        quadruped("pig", "pig", Beast(0.85, 0.45, 0.22, 0.14, 0.27, "pink", "coral.light", "rose", "pig",
                                      "corkscrew", "pig", inner="rose"), "a pink pig"),
        quadruped("sheep", "sheep", Beast(0.9, 0.5, 0.3, 0.12, 0.24, "paper", "cream", "ink.soft", "side", "stub",
                                          "dog", coat_style="wool", face_coat="khaki", limbs="ink.soft"),
                  "a woolly sheep"),
        quadruped("wolf", "wolf", Beast(1.0, 0.42, 0.42, 0.15, 0.28, "steel", "stone.light", "grey.dark", "pointed",
                                        "bushy", "dog", inner="stone.light"), "a grey wolf"),
        quadruped("cow", "cow", Beast(1.6, 0.75, 0.6, 0.2, 0.34, "paper", "pink", "stone", "side", "tuft", "cow",
                                      coat_style="spots", horns=True), "a black-and-white cow"),
        quadruped("bear", "bear", Beast(1.3, 0.7, 0.45, 0.24, 0.36, "chestnut", "sand", "cocoa", "round", "stub", "dog",
                                        inner="sand"), "a brown bear on all fours"),
        quadruped("turtle", "turtle", Beast(0.75, 0.4, 0.1, 0.1, 0.2, "leaf", "lime", "sage", "none", "stub", "cat",
                                            coat_style="shell", face_coat="lime", limbs="lime"),
                  "a green turtle"),
        bird(),
        bird("hen", Plumage("paper", "cream", "stone.light", "sun.dark", "paper", 0.3, crest="comb", tail_shape="up"),
             "hen", "a white hen with a red comb"),
        bird("chick", Plumage("sun.light", "cream", "sun", "sun.dark", "sun", 0.19, tail_shape="none", leg=0.08),
             "chick", "a fluffy yellow chick"),
        bird("duck", Plumage("paper", "cream", "stone.light", "sun.dark", "stone.light", 0.28, crest="none",
                             tail_shape="up", leg=0.1, wide=1.35, bill=True), "duck", "a white duck"),
        bird("duckling", Plumage("sun", "sun.light", "sun.dark", "sun.dark", "sun.dark", 0.19, crest="none",
                                 tail_shape="up", leg=0.07, wide=1.3, bill=True), "chick", "a yellow duckling"),
        bird("penguin", Plumage("ink.soft", "paper", "ink", "sun", "ink", 0.3, tall=1.4, crest="none",
                                tail_shape="none", mask="face", leg=0.07), "penguin", "a penguin standing tall"),
        bird("owl", Plumage("chestnut", "cream", "cocoa", "sun.dark", "cocoa", 0.28, tall=1.15, crest="tufts",
                            tail_shape="none", mask="discs", leg=0.08), "owl", "a brown owl with big eyes"),
        fish(),
        snowman(),
        octopus(),
        crab(),
        seal(),
    ]
    return {c.name: c for c in people + animals}


CAST = _cast()
