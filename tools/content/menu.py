"""Writes the menu scene, content/scenes/Menu1.json. Its pictures are content/art/menu/*.svg."""
import json
import os
import re

from content_out import OUT as CONTENT  # noqa: E402  (content/, or $HUNCH_CONTENT_OUT)

INK = "#2B2D42"; PAPER = "#FFF8F0"; PLUM = "#6D597A"; BERRY = "#E76F51"; LEAF = "#7BC47F"
CHAPTERS = ["Cheating", "Human", "Circle", "Around"]

def rect(anchorMin=(0.5, 0.5), anchorMax=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchorMin),
            "anchorMax": list(anchorMax or anchorMin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}

def fill():
    return rect((0, 0), (1, 1), (0, 0), (0, 0))

def image(sprite=None, color=None, raycast=True, aspect=False, **extra):
    c = {"type": "Image"}
    if sprite: c["sprite"] = sprite
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    if aspect: c["preserveAspect"] = True
    c.update(extra)
    return c

def text(t, size, color=INK, bold=False, align="MiddleCenter", **extra):
    # "@key" names a text of content/Strings/<lang>.json; anything else is shown as it is.
    shown = {"textKey": t[1:]} if t.startswith("@") else {"text": t}
    c = {"type": "Text", **shown, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if bold: c["fontStyle"] = "Bold"
    c.update(extra)
    return c

def button(op, arg=None):
    b = {"target": "MenuManager:MenuManager", "operation": op}
    if arg is not None: b["argument"] = arg
    return {"type": "Button", "onClick": [b]}

def obj(name, comps=(), children=(), active=True, **extra):
    o = {"name": name}
    if not active: o["active"] = False
    o.update(extra)
    if comps: o["components"] = list(comps)
    if children: o["children"] = list(children)
    return o

def label(name, t, size, color=INK, bold=False, r=None, align="MiddleCenter"):
    return obj(name, [r or fill(), text(t, size, color, bold, align)])

# ---- header ---------------------------------------------------------------------------
header = [
    obj("TitleRibbon", [rect((0.5, 1), pos=(-40, -160), size=(700, 200)),
                        image("art/menu/title_ribbon.svg", raycast=False)],
        [obj("Title", [rect(), text("@menu.title", 100, INK, True),
                       {"type": "UITextScale", "ratio": 5.5, "rect": [10, 22, 80, 66]}])]),
    obj("BtnSetting", [rect((1, 1), pos=(-30, -36), size=(136, 136), pivot=(1, 1)),
                       image("art/gameplay/btn_settings.svg"), button("ClickButtonSetting")]),
    obj("Progress", [rect((0.5, 1), pos=(0, -340), size=(620, 110)),
                     image("art/menu/row.svg", raycast=False)],
        # The label ends a word's space before the count begins ("Levels solved 12").
        [label("Label", "@menu.levels_solved", 44, PLUM, False,
               rect((0, 0), (0.68, 1), (0, 0), (-20, 0)), "MiddleRight"),
         obj("Count", [rect((0.68, 0), (1, 1), (6, 0), (-12, 0)),
                       text("0", 60, BERRY, True, "MiddleLeft"),
                       {"type": "EffectUpScore"}, {"type": "SolvedLevelsCounter"}])]),
]

tap = obj("BtnTapToStart",
          [rect(pos=(0, 270), size=(760, 230)),
           image("art/menu/start_button.svg", material="materials/shine_button.json"),
           {"type": "Shining", "width": 0.25, "shiningTime": 0.9},
           button("ClickButtonTapToStart")],
          [label("Label", "@menu.tap_to_start", 80, PAPER, True,
                 rect((0, 0), (1, 1), (0, 8), (0, 0)))])

# ---- chapters -------------------------------------------------------------------------
CELLS = [[0, 50, 50, 50], [50, 50, 50, 50], [0, 0, 50, 50], [50, 0, 50, 50]]

def card(i, name):
    return obj("Chapter" + name,
               [rect(size=(-30, -30)), {"type": "UICanvasScale", "rect": CELLS[i]},
                image("art/menu/card.svg"), button("ClickButtonSelectChapter", i)],
               [obj("Picture", [rect((0.07, 0.27), (0.93, 0.93), (0, 0), (0, 0)),
                                image("art/menu/chapter_%s.svg" % name.lower(), aspect=True)]),
                label("Name", "@chapter." + name, 54, INK, True, rect((0, 0.02), (1, 0.26), (0, 0), (0, 0))),
                obj("Lock", [fill(), image("art/menu/card_dim.svg")],
                    [obj("Icon", [rect(pos=(0, 40), size=(120, 142)),
                                  image("art/menu/lock.svg", raycast=False)])]),
                obj("Complete", [rect((1, 1), pos=(-46, -46), size=(150, 150)),
                                 image("art/menu/badge.svg", raycast=False)], active=False)])

guidance = obj("Tutorial", [rect(), {"type": "UICanvasScale", "rect": CELLS[0]}],
               [obj("Bubble", [rect((0.5, 1), pos=(150, -6), size=(560, 220), pivot=(0.5, 0)),
                               image("art/menu/bubble.svg", raycast=False)],
                    [label("Text", "@menu.first_chapter", 42, INK, True,
                           rect((0, 0.22), (1, 1), (0, 0), (-50, -16)))])],
               active=False)
hand = obj("HandTutorial", [rect(), {"type": "UICanvasScale", "rect": CELLS[0]}],
           [obj("Hand", [rect(pos=(90, -70), size=(170, 170), pivot=(0.2, 0.85)),
                         image("art/gameplay/hand.svg", raycast=False),
                         {"type": "Animator", "controller": "anim/menu/hand_point.json"}])],
           active=False)

chapters = [
    obj("ChaptersTitle", [rect(pos=(0, 20), size=(700, 90)),
                          text("@menu.chapters", 64, PAPER, True)]),
    obj("Grid", [rect(size=(0, 0)), {"type": "UICanvasScale", "rect": [5, 4, 90, 44]}],
        [card(i, n) for i, n in enumerate(CHAPTERS)] + [guidance, hand]),
]

# ---- popups ---------------------------------------------------------------------------
def close_button(op):
    return obj("BtnClose", [rect((1, 1), pos=(-76, -76), size=(110, 110)),
                            image("art/gameplay/close.svg"), button(op)])

unlock = obj("PopupUnlock", [fill(), image(color="#2B2D42B8")], [
    obj("ContentPopupUnlock", [rect(size=(900, 1160)), image("art/menu/panel.svg")], [
        label("Header", "@menu.locked_chapter", 60, PAPER, True, rect((0.5, 1), pos=(0, -80), size=(660, 110))),
        close_button("ClocePopupUnlockChapter"),
        obj("Icon", [rect(pos=(0, 220), size=(460, 390)),
                     image("art/menu/chapter_cheating.svg", raycast=False, aspect=True)]),
        label("Suggested", "@menu.best_from_level", 46, PLUM, False,
              rect(pos=(0, -40), size=(800, 70))),
        label("Number", "10", 100, BERRY, True, rect(pos=(0, -135), size=(400, 120))),
        label("Hint", "@menu.watch_to_open", 40, INK, False,
              rect(pos=(0, -250), size=(760, 70))),
        obj("BtnWatchVideo", [rect(pos=(0, -420), size=(600, 170)),
                              image("art/menu/video_button.svg"), button("WatchAdsUnlockChapter")],
            [label("Label", "@menu.watch_video", 56, PAPER, True,
                   rect((0, 0), (1, 1), (70, 8), (-140, 0)))]),
    ], active=False)], active=False)

def switch_row(name, title, y, op, on, off, y_shift=0, press_sound=True):
    b = button(op)
    if not press_sound: b["pressSound"] = False
    return obj(name + "Row", [rect(pos=(0, y + y_shift), size=(720, 170)), image("art/menu/row.svg"),
                              b], [
        label("Label", title, 56, INK, True, rect((0, 0), (0.6, 1), (60, 0), (-60, 0)), "MiddleLeft"),
        obj(name + "On", [rect((1, 0.5), pos=(-110, 4), size=(140, 140)), image(on)]),
        obj(name + "Off", [rect((1, 0.5), pos=(-110, 4), size=(140, 140)), image(off)], active=False),
    ])

def language_row(y):
    # The row names the language in use; a press anywhere on it moves to the next one.
    return obj("LanguageRow", [rect(pos=(0, y), size=(720, 170)), image("art/menu/row.svg"),
                               {"type": "LanguageButton"},
                               {"type": "Button", "onClick": [{"target": S + "LanguageRow:LanguageButton",
                                                               "operation": "Next"}]}], [
        label("Label", "@settings.language", 56, INK, True, rect((0, 0), (0.55, 1), (60, 0), (-60, 0)), "MiddleLeft"),
        label("Value", "@settings.language_name", 52, PLUM, True, rect((0.55, 0), (1, 1), (-40, 0), (-40, 0)),
              "MiddleRight"),
    ])

S = "Canvas/PopupSetting/ContentPopupSetting/"
setting = obj("PopupSetting", [fill(), image(color="#2B2D42B8")], [
    obj("ContentPopupSetting", [rect(size=(900, 1240)), image("art/menu/panel.svg")], [
        label("Header", "@settings.title", 64, PAPER, True, rect((0.5, 1), pos=(0, -80), size=(660, 110))),
        close_button("ClickButtonCloseSetting"),
        switch_row("Music", "@settings.music", 240, "ButtonMusic", "art/gameplay/music_on.svg", "art/gameplay/music_off.svg", y_shift=100),
        # Its click comes from its handler, after the new volume: muting is silent.
        switch_row("Sound", "@settings.sound", 40, "ButtonSound", "art/gameplay/sound_on.svg", "art/gameplay/sound_off.svg", y_shift=100, press_sound=False),
        switch_row("Vibrate", "@settings.vibration", -160, "ButtonVibrate", "art/gameplay/vibrate_on.svg", "art/gameplay/vibrate_off.svg", y_shift=100),
        language_row(-260),
        obj("BtnDone", [rect(pos=(0, -470), size=(400, 146)), image("art/gameplay/button_wide.svg"),
                        button("ClickButtonCloseSetting")],
            [label("Label", "@settings.done", 60, INK, True, rect((0, 0), (1, 1), (0, 6), (0, 0)))]),
    ], active=False)], active=False)

# ---- scene ----------------------------------------------------------------------------
C = "Canvas/"
manager = {
    "type": "MenuManager",
    "popupUnlock": C + "PopupUnlock",
    "contentPopupUnlock": C + "PopupUnlock/ContentPopupUnlock",
    "iconModePopupUnlock": C + "PopupUnlock/ContentPopupUnlock/Icon:Image",
    "textPopupUnlock": C + "PopupUnlock/ContentPopupUnlock/Number:Text",
    "tutorial": C + "Grid/Tutorial",
    "handTutorial": C + "Grid/HandTutorial",
    "iconChapter": ["art/menu/chapter_%s.svg" % n.lower() for n in CHAPTERS],
    "lock_Chapter": [C + "Grid/Chapter%s/Lock" % n for n in CHAPTERS],
    "complete_Chapter": [C + "Grid/Chapter%s/Complete" % n for n in CHAPTERS],
    "Object_BG": "Background:Transform",
    "popupSetting": C + "PopupSetting",
    "contentPopupSetting": C + "PopupSetting/ContentPopupSetting",
}
S = C + "PopupSetting/ContentPopupSetting/"
for key, row in (("music", "Music"), ("sound", "Sound"), ("vibrate", "Vibrate")):
    manager[key + "On"] = S + row + "Row/" + row + "On"
    manager[key + "Off"] = S + row + "Row/" + row + "Off"

scene = {"name": "Menu1", "children": [
    # The back key's keeper lives with the menu, as with the game's controller.
    obj("MenuManager", [manager, {"type": "EscapeManager"}]),
    obj("SettingsManager", [{
        "type": "SettingsManager",
        "_audioClickBt": "sounds/click.ogg", "_dragWrong": "sounds/pop.ogg",
        "_levelComplete": "sounds/win.ogg", "_btNext": "sounds/whoosh.ogg",
        "_soundAudio": "SettingsManager/SoundAudio", "_musicAudio": "SettingsManager/MusicAudio"}],
        [obj("SoundAudio", [{"type": "AudioSource", "playOnAwake": False}]),
         # Silent by default: the shell's music already plays; this source serves scenes that
         # want a track of their own.
         obj("MusicAudio", [{"type": "AudioSource", "loop": True, "playOnAwake": False}])]),
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 10.67, "backgroundColor": LEAF,
                         "clearFlags": "SolidColor", "depth": -1}],
        tag="MainCamera", transform={"position": [0, 0, -10]}),
    # Drawn at half size and scaled up, as the levels' backgrounds are: flat and large, it reads the
    # same, and takes a quarter of the pixels to rasterise and hold. The outer object is the one the
    # menu moves and scales for tall screens.
    obj("Background", children=[
        obj("Picture", [{"type": "SpriteRenderer", "sprite": "art/menu/bg.svg", "sortingOrder": -10}],
            transform={"scale": [2, 2, 1]})],
        transform={"position": [0.15, 0.4, 0]}),
    obj("Canvas", [{"type": "Canvas", "sortingOrder": 0},
                   {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                    "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
        header + [tap] + chapters + [unlock, setting]),
]}

# "name" first, then the rest, as the other scenes are written.
text = json.dumps(scene, indent=2, ensure_ascii=False)
# Short lists of numbers on one line, as in the other content files.
text = re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]", lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
with open(os.path.join(CONTENT, "scenes", "Menu1.json"), "w") as out:
    out.write(text + "\n")
