"""Who and what each level's quest names, and the objects of its template that show them.

Writes content/mentions/<Dir>/LevelN.json for every shipped level; `hunch_level_checker` reads
them and refuses a level whose quest names someone the picture lacks, or whose list names a word
the quest does not say. A word is matched at the start of a quest word ("key" finds "keys",
"bunny" finds "bunny's"); the objects are paths from the level's root, and at least one of them
must be shown, drawing a picture, as the level opens (a thing hidden under a cover counts: it is
drawn, only covered).

List the characters and things the player must see to understand the quest; leave out what the
player makes (the string, bridge or wheel to draw), and what the game scene shows rather than
the level (the hint bulb of level 2).

    python3 tools/content/mentions.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

MENTIONS = {
    "Levels/Level1": {"kite": ["First/KiteAway"]},
    "Levels/Level2": {"bee": ["First/Bee"], "flower": ["First/Bud"]},
    "Levels/Level3": {"cloud": ["First/Cloud"], "sun": ["First/SunSad"]},
    "Levels/Level4": {"cat": ["Anim/Before/CatWaits"]},
    "Levels/Level5": {"rain": ["Anim/Before/Rain_Left", "Anim/Before/Rain_Right"]},
    "Levels/Level6": {"stars": ["Items/Star1", "Items/Star2", "Items/Star3"],
                      "clouds": ["Covers/CloudA", "Covers/CloudB", "Covers/CloudC", "Covers/CloudD"]},
    "Levels/Level7": {"stars": ["Scene/Star0", "Scene/Star1", "Scene/Star2", "Scene/Star3", "Scene/Star4",
                                "Scene/Star5", "Scene/Star6"]},
    "Levels/Level8": {"house": ["Scene/House"]},
    "Levels/Level9": {"sun": ["Scene/Sun"]},
    "Levels/Level10": {"balloon": ["Anim/Before/BalloonAway"], "bear": ["Scene/Bear"], "paw": ["Scene/Paw"]},
    "Levels/Level11": {"puppy": ["First/PuppySad"], "bone": ["Bone"]},
    "Levels/Level12": {"gift": ["Covers/GiftA", "Covers/GiftB", "Covers/GiftC"], "teddy": ["Inside/Teddy"]},
    "Levels/Level13": {"grandpa": ["First/Face"], "mustache": ["First/Mustache"]},
    "Levels/Level14": {"box": ["Box"]},
    "Levels/Level15": {"socks": ["Items/SockRed", "Items/SockBlue", "Items/SockGreen"],
                       "laundry": ["Covers/PileA", "Covers/PileB", "Covers/PileC", "Covers/PileD"]},
    "Levels/Level16": {"fish": ["Covers/FishA", "Covers/FishB", "Covers/FishC"], "mermaid": ["First/MermaidThink"],
                       "ring": ["Inside/Ring"]},
    "Levels/Level17": {"snowman": ["Snowman/Built/Outline"],
                       "parts": ["Snowman/Canvas/Parts/BtnBase", "Snowman/Canvas/Parts/BtnMiddle",
                                 "Snowman/Canvas/Parts/BtnHead", "Snowman/Canvas/Parts/BtnHat"]},
    "Levels/Level18": {"ink blot": ["First/Blot"], "letter": ["First/Letter"]},
    "Levels/Level19": {"king": ["First/KingSad"], "crown": ["Crown"]},
    "Levels/Level20": {"dad": ["Dad"], "keys": ["Items/KeyGold", "Items/KeySilver"]},
    "Levels/Level21": {"cat": ["Inside/Cat"], "suitcase": ["Covers/CaseA", "Covers/CaseB", "Covers/CaseC"]},
    "Levels/Level22": {"he": ["Scene/Boy/Body"], "hand": ["Scene/BoyHand", "Scene/GirlHand"]},
    "Levels/Level23": {"fish": ["First/Fish"], "net": ["First/Net"]},
    "Levels/Level24": {"fog": ["Scene/Fog"], "window": ["Scene/Frame"]},
    "Levels/Level25": {"bunny": ["Bunny"], "eggs": ["Items/EggBlue", "Items/EggPink", "Items/EggYellow"],
                       "grass": ["Covers/GrassA", "Covers/GrassB", "Covers/GrassC", "Covers/GrassD"]},
    "Levels/Level26": {"puppy": ["First/DogThink"], "bone": ["Inside/Bone"]},
    "LevelsChapterAround/Level1": {"ant": ["First/Ant"], "home": ["First/Anthill"], "puddle": ["Scene/Puddle"]},
    "LevelsChapterAround/Level2": {"rock": ["Rock"], "road": ["Background"]},
    "LevelsChapterAround/Level3": {"present": ["First/Present"]},
    "LevelsChapterCheating/Level1": {"note": ["First/Kid"], "friend": ["First/Friend"]},
    "LevelsChapterCheating/Level2": {"teacher": ["First/Teacher"], "comic": ["Comic"], "textbook": ["First/Textbook"]},
    "LevelsChapterCheating/Level3": {"kid": ["First/Kid"]},
    "LevelsChapterCircle/Level1": {"bike": ["First/Bike"]},
    "LevelsChapterCircle/Level2": {"seal": ["First/Seal"], "ball": ["Ball"]},
    "LevelsChapterCircle/Level3": {"flowers": ["First/Flowers"]},
    "LevelsChapterHuman/Level1": {"him": ["First/FaceSad"]},
    "LevelsChapterHuman/Level2": {"grandma": ["First/Grandma"], "glasses": ["Glasses"]},
    "LevelsChapterHuman/Level3": {"dog": ["First/Dog"]},
}


def write(root=ROOT):
    for level, mentions in MENTIONS.items():
        path = os.path.join(root, "mentions", level + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(json.dumps(mentions, indent=2) + "\n")


if __name__ == "__main__":
    write()
