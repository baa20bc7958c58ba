import os
from content_out import OUT as CONTENT  # noqa: E402  (content/, or $HUNCH_CONTENT_OUT)
import json
INK="#2B2D42"; PAPER="#FFF8F0"; SKY="#8ECAE6"; LEAF="#7BC47F"; SUN="#FFB703"; BERRY="#E76F51"; PLUM="#6D597A"
GPM = "GameController:GamePlayManager"
A = "art/gameplay/"

def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}
def image(sprite="", color="#FFFFFF", raycast=False, aspect=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite: c["sprite"] = sprite
    if aspect: c["preserveAspect"] = True
    return c
def text(t, size=44, color=INK, align="MiddleCenter", style="Normal"):
    # "@key" names a text of content/Strings/<lang>.json; anything else is shown as it is.
    shown = {"textKey": t[1:]} if t.startswith("@") else {"text": t}
    return {"type": "Text", **shown, "fontSize": size, "color": color, "alignment": align,
            "fontStyle": style, "raycastTarget": False}
def button(op, arg=None, target=GPM):
    b = {"target": target, "operation": op}
    if arg is not None: b["argument"] = arg
    return {"type": "Button", "onClick": [b]}
def node(name, comps=(), kids=(), active=True, **kw):
    n = {"name": name}
    if not active: n["active"] = False
    if kw.get("tag"): n["tag"] = kw["tag"]
    if kw.get("transform"): n["transform"] = kw["transform"]
    if comps: n["components"] = list(comps)
    if kids: n["children"] = list(kids)
    return n
def label(name, t, amin, pos, size, fs=44, color=INK, align="MiddleCenter", style="Normal", amax=None, active=True):
    return node(name, [rect(amin, amax, pos, size), text(t, fs, color, align, style)], active=active)
def round_button(name, sprite, op, amin, pos, size=170, arg=None, active=True, target=GPM):
    return node(name, [rect(amin, None, pos, (size, size)), image(A + sprite, raycast=True, aspect=True),
                       button(op, arg, target)], active=active)
def wide_button(name, caption, op, pos, arg=None, plain=False, target=GPM, width=360):
    return node(name, [rect((0.5, 0.5), None, pos, (width, 130)),
                       image(A + ("button_wide_plain.svg" if plain else "button_wide.svg"), raycast=True),
                       button(op, arg, target)],
                [label("Caption", caption, (0, 0), (0, 4), (0, 0), 46, INK, amax=(1, 1), style="Bold")])
def dim(): return [rect((0, 0), (1, 1), (0, 0), (0, 0)), image("", "#2B2D4299", raycast=True)]
def panel(name, size, kids, active=True):
    return node(name, [rect((0.5, 0.5), None, (0, 0), size), image(A + "panel.svg", raycast=True)], kids, active)

def clip_scale(points):
    return {"property": "localScale", "keys": [[t, [s, s, 1]] for t, s in points]}
bob = {"defaultState": "Bob", "states": [{"name": "Bob", "clip": {"length": 1.2, "loop": True, "tracks": [
    {"property": "localPosition", "keys": [[0, [0, 0, 0]], [0.6, [14, -14, 0]], [1.2, [0, 0, 0]]]}]}}]}
pop = {"defaultState": "Pop", "states": [{"name": "Pop", "clip": {"length": 0.35, "tracks": [
    clip_scale([(0, 0), (0.2, 1.25), (0.35, 1)])]}}]}
PAPER_RGB = [1, 0.973, 0.941]
curtain = {"defaultState": "Fade", "states": [{"name": "Fade", "clip": {"length": 0.4, "tracks": [
    {"property": "color", "keys": [[0, PAPER_RGB + [1]], [0.06, PAPER_RGB + [1]], [0.4, PAPER_RGB + [0]]]}]}}]}
dots_pop = {"defaultState": "Pop", "states": [{"name": "Pop", "clip": {"length": 0.3, "tracks": [
    clip_scale([(0, 0.8), (0.15, 1.2), (0.3, 1)])]}}]}
settings_anim = {"defaultState": "Closed", "states": [
    {"name": "Closed", "clip": {"length": 0.01, "tracks": [clip_scale([(0, 0)])]}},
    {"name": "SettingsOn", "clip": {"length": 0.3, "tracks": [clip_scale([(0, 0), (0.2, 1.1), (0.3, 1)])]}},
    {"name": "SettingsOff", "clip": {"length": 0.2, "tracks": [clip_scale([(0, 1), (0.08, 1.1), (0.2, 0)])]}}]}

tut1_move = {"defaultState": "Trace", "states": [{"name": "Trace", "clip": {"length": 2.4, "loop": True, "tracks": [
    {"property": "localPosition", "keys": [[0, [0, 0, 0]], [0.3, [0, 0, 0]], [1.9, [340, 600, 0]], [2.4, [340, 600, 0]]]},
    {"property": "active", "keys": [[0, True]]}]}}]}
def tutorial(name, line, hand_pos, text_pos, hand_rot=0, bob=bob, anchor=(0.5, 0.5)):
    hand = node("Hand", [rect(anchor, None, hand_pos, (190, 190), (0.15, 0.9)), image(A + "hand.svg", aspect=True),
                         {"type": "Animator", "controller": bob}],
                transform={"rotation": [0, 0, hand_rot]})
    bubble = node("Line", [rect(anchor, None, text_pos, (860, 120)), image(A + "bubble.svg")],
                  [label("Text", line, (0, 0), (0, 0), (-40, 0), 42, INK, amax=(1, 1))])
    return node(name, [rect((0, 0), (1, 1), (0, 0), (0, 0))], [bubble, hand], active=False)

# The badge sits in the title row's right corner; the title keeps the same room free on both
# sides, so it stays centred and never reaches the badge (it shrinks to fit instead).
BADGE_W = 200; BADGE_MARGIN = 24; TITLE_GAP = 16
TITLE_SIDE = BADGE_MARGIN + BADGE_W + TITLE_GAP
def mode_badge(name, sprite, caption):
    return node(name, [rect((1, 1), None, (-BADGE_MARGIN, -62), (BADGE_W, 80), (1, 0.5))],
                [node("Icon", [rect((0, 0.5), None, (36, 0), (70, 70)), image(A + sprite, aspect=True)]),
                 label("Caption", caption, (0, 0.5), (140, 0), (120, 60), 32, INK, "MiddleLeft")], active=False)
def title_label():
    t = label("TextLevel", "@title.level", (0, 1), (0, -62), (-2 * TITLE_SIDE, 90), 64, INK, style="Bold", amax=(1, 1))
    # Level 1's title until the level flow names the level being played.
    t["components"][1].update({"textArgs": ["1"], "horizontalOverflow": "Overflow", "resizeTextForBestFit": True,
                               "resizeTextMinSize": 40, "resizeTextMaxSize": 64})
    return t

def switch(name, op, pos, sprite, press_sound=True):
    b = button(op)
    if not press_sound: b["pressSound"] = False
    return node(name, [rect((0.5, 0.5), None, pos, (150, 150)), image(A + sprite, raycast=True), b])

stars = [node(f"Star{i}", [rect((0.5, 0.5), None, (-260 + 130 * (i - 1), 0), (120, 120)),
                           image(A + "star_off.svg", raycast=True, aspect=True), button("Rate_Star", i)])
         for i in range(1, 6)]

canvas_kids = [
    # Delete levels: a press anywhere on the picture starts the eraser's stroke; every control
    # drawn above it keeps its own presses.
    node("ModeDeleteInput", [rect((0, 0), (1, 1), (0, 0), (0, 0)), image("", "#FFFFFF00", raycast=True),
                             {"type": "PressArea", "transition": "None",
                              "onPress": [{"target": "ModeDeleteEraser:Eraser", "operation": "EventOnMouseDown"}]}],
         active=False),
    # The curtain over the play area while the next level is put in place: under the bands, so
    # the new title and the buttons show at once, with its dots from the first frame; it fades
    # to let the new level through, and no frame of the change is an empty screen.
    node("TransitionNext", [rect((0, 0), (1, 1), (0, 0), (0, 0)), image("", "#FFF8F0", raycast=True),
                            {"type": "Animator", "controller": curtain}], [
        node("Dots", [rect((0.5, 0.5), None, (0, 0), (240, 80)), image(A + "dots.svg", aspect=True),
                      {"type": "Animator", "controller": dots_pop}])], active=False),
    # Top band: title and quest.
    node("TopBand", [rect((0, 1), (1, 1), (0, 0), (0, 250), (0.5, 1)), image(A + "band_top.svg")], [
        title_label(),
        label("TextQuest", "", (0.5, 1), (0, -168), (960, 110), 42, PLUM),
        node("CheatTap", [rect((0, 1), None, (90, -90), (180, 180)), image("", "#FFFFFF00", raycast=True),
                          button("Cheat")])]),
    mode_badge("ModeDrawUI", "mode_draw.svg", "@badge.draw"),
    mode_badge("ModeDeleteUI", "mode_delete.svg", "@badge.rub_out"),
    mode_badge("ModeSearchUI", "mode_search.svg", "@badge.search"),
    mode_badge("ModeDragUI", "mode_drag.svg", "@badge.drag"),
    mode_badge("ModeTapUI", "mode_tap.svg", "@badge.tap"),
    mode_badge("ModeXrayUI", "mode_xray.svg", "@badge.xray"),
    mode_badge("ModeWipeUI", "mode_wipe.svg", "@badge.wipe"),
    # Bottom band: menu, settings, hint, next.
    node("BottomBand", [rect((0, 0), (1, 0), (0, 0), (0, 300), (0.5, 0)), image(A + "band_bottom.svg")], [
        round_button("BtnMenu", "btn_menu.svg", "ClickButtonMenu", (0, 0), (130, 150)),
        round_button("BtnSetting", "btn_settings.svg", "ClickButtonSetting", (0, 0), (330, 150)),
        round_button("BtnHint", "btn_hint.svg", "ClickButtonHint", (1, 0), (-330, 150)),
        round_button("BtnNext", "btn_next.svg", "ClickButtonNext", (1, 0), (-130, 150), 200, active=False)]),
    # Tutorial overlays: a hand and a short line each; they never take the pointer.
    tutorial("TutLv1", "@tutorial.level1", (-171, -140), (0, -560), bob=tut1_move),
    # Level 2's hand points down at the bulb from above, held to the bottom band like the bulb,
    # so no screen's height puts it off the bulb or past the bottom edge.
    tutorial("TutLv2", "@tutorial.level2", (212, 232), (0, 520), hand_rot=180,
             anchor=(0.5, 0)),
    tutorial("TutLv3", "@tutorial.level3", (30, 330), (0, -560)),
    tutorial("TutLv7", "@tutorial.level7", (0, -200), (0, -560)),
    tutorial("TutLv8", "@tutorial.level8", (0, -200), (0, -560)),
    tutorial("TutLv13", "@tutorial.level13", (0, -200), (0, -560)),
    # Settings: three switches that grow out above the settings button. After the tutorial
    # overlays, so an open panel is drawn over their banners rather than under them.
    node("SettingsPanel", [rect((0, 0), None, (330, 645), (200, 710)), image(A + "panel.svg"),
                           {"type": "Animator", "controller": settings_anim}], [
        switch("Music", "ButtonMusic", (0, 255), "music_on.svg"),
        # The sound switch's click comes from its handler, after the new volume: muting is silent.
        switch("Sound", "ButtonSound", (0, 85), "sound_on.svg", press_sound=False),
        switch("Vibrate", "ButtonVibrate", (0, -85), "vibrate_on.svg"),
        # The language: its button names the one in use, a press moves to the next.
        node("Language", [rect((0.5, 0.5), None, (0, -255), (150, 150)), image(A + "language.svg", raycast=True),
                          {"type": "LanguageButton"},
                          button("Next", target="Canvas/SettingsPanel/Language:LanguageButton")],
             [label("Caption", "@settings.language_short", (0, 0), (0, 6), (-20, 0), 52, INK, amax=(1, 1),
                    style="Bold")])]),
    # Developer panel (shown once developer mode is on).
    node("DevMode", [rect((0, 1), (1, 1), (0, -270), (0, 300), (0.5, 1)), image("", "#2B2D42CC")], [
        node("Input", [rect((0, 1), None, (40, -20), (300, 100), (0, 1)), image(A + "field.svg", raycast=True),
                       {"type": "InputField", "textComponent": "Canvas/DevMode/Input/Text:Text",
                        "placeholder": "Canvas/DevMode/Input/Placeholder:Text", "characterLimit": 4}], [
            label("Text", "", (0, 0), (0, 0), (-30, 0), 44, INK, amax=(1, 1)),
            label("Placeholder", "@dev.level", (0, 0), (0, 0), (-30, 0), 40, "#2B2D4280", amax=(1, 1))]),
        node("Jump", [rect((0, 1), None, (360, -20), (180, 100), (0, 1)), image(A + "button_wide.svg", raycast=True),
                      button("Hacklevel")], [label("Caption", "@dev.go", (0, 0), (0, 0), (0, 0), 40, INK, amax=(1, 1))]),
        node("HackPanel", [rect((0, 1), None, (40, -140), (700, 100), (0, 1)),
                           {"type": "Hack_LV", "txt": "Canvas/DevMode/HackPanel/Txt:InputField"}], [
            node("Txt", [rect((0, 0.5), None, (0, 0), (300, 100), (0, 0.5)), image(A + "field.svg", raycast=True),
                         {"type": "InputField", "textComponent": "Canvas/DevMode/HackPanel/Txt/Text:Text",
                          "placeholder": "Canvas/DevMode/HackPanel/Txt/Placeholder:Text", "characterLimit": 4}], [
                label("Text", "", (0, 0), (0, 0), (-30, 0), 44, INK, amax=(1, 1)),
                label("Placeholder", "@dev.main_level", (0, 0), (0, 0), (-30, 0), 36, "#2B2D4280", amax=(1, 1))]),
            node("Go", [rect((0, 0.5), None, (320, 0), (160, 100), (0, 0.5)), image(A + "button_wide.svg", raycast=True),
                        button("btn", target="Canvas/DevMode/HackPanel:Hack_LV")],
                 [label("Caption", "@dev.go", (0, 0), (0, 0), (0, 0), 40, INK, amax=(1, 1))]),
            node("Next", [rect((0, 0.5), None, (500, 0), (180, 100), (0, 0.5)), image(A + "button_wide_plain.svg", raycast=True),
                          button("Next1lv", target="Canvas/DevMode/HackPanel:Hack_LV")],
                 [label("Caption", "+1", (0, 0), (0, 0), (0, 0), 40, INK, amax=(1, 1))])]),
        # Saves a bug report (recording, log, screenshot) under the data dir.
        node("Report", [rect((0, 1), None, (560, -20), (170, 100), (0, 1)),
                        image(A + "button_wide_plain.svg", raycast=True), {"type": "SaveReport"},
                        button("Save", target="Canvas/DevMode/Report:SaveReport")],
             [label("Caption", "@dev.report", (0, 0), (0, 0), (0, 0), 36, INK, amax=(1, 1))]),
        node("Fps", [rect((1, 1), None, (-40, -30), (300, 60), (1, 1)), text("FPS:", 36, PAPER, "MiddleRight"),
                     {"type": "ShowFps", "textFPS": "Canvas/DevMode/Fps:Text"}]),
        node("Gear", [rect((1, 1), None, (-120, -170), (90, 90)), image(A + "btn_settings.svg", aspect=True),
                      {"type": "Rotate"}])], active=False),
    # Coming soon.
    node("CommingSoon", [rect((0, 0), (1, 1), (0, 0), (0, 0)), image("", "#2B2D4266")], [
        panel("Panel", (820, 620), [
            node("Picture", [rect((0.5, 1), None, (0, -170), (300, 220)), image(A + "soon.svg", aspect=True)]),
            label("Text", "@soon.text", (0.5, 0.5), (0, -40), (700, 100), 46, INK, style="Bold"),
            wide_button("Chapters", "@soon.chapters", "ClickButtonMenu", (0, -200))])], active=False),
    # Rating.
    node("PopupRate", dim(), [
        panel("Content", (880, 720), [
            node("Rate", [rect((0, 0), (1, 1), (0, 0), (0, 0))], [
                label("Title", "@rate.title", (0.5, 1), (0, -130), (760, 100), 56, INK, style="Bold"),
                label("Ask", "@rate.ask", (0.5, 1), (0, -220), (760, 80), 40, PLUM),
                node("Stars", [rect((0.5, 0.5), None, (0, -60), (700, 140))], stars)]),
            node("RateSuccess", [rect((0, 0), (1, 1), (0, 0), (0, 0))], [
                node("Star", [rect((0.5, 0.5), None, (0, 90), (220, 220)), image(A + "star_on.svg", aspect=True)]),
                label("Thanks", "@rate.thanks", (0.5, 0.5), (0, -120), (700, 100), 60, INK, style="Bold")], active=False),
            round_button("Close", "close.svg", "ClosePopRate", (1, 1), (-40, -40), 110)], active=False)], active=False),
    # Quit.
    node("PopupQuit", dim(), [
        panel("Content", (820, 560), [
            label("Title", "@quit.title", (0.5, 1), (0, -150), (700, 100), 56, INK, style="Bold"),
            wide_button("Stay", "@quit.stay", "ClosePopupQuit", (-190, -120), width=340),
            wide_button("Quit", "@quit.quit", "QuitGame", (190, -120), plain=True, width=340)], active=False)], active=False),
    # Chapter complete.
    node("PopupCompleteChapter", dim(), [
        panel("Content", (820, 880), [
            node("Avatar", [rect((0.5, 1), None, (0, -230), (300, 300)), image(A + "chapter_human.svg", aspect=True)]),
            label("Chapter", "@chapter.upper.Human", (0.5, 0.5), (0, -30), (700, 100), 64, PLUM, style="Bold"),
            label("Done", "@complete.done", (0.5, 0.5), (0, -130), (700, 80), 44, INK),
            wide_button("Continue", "@complete.continue", "ClickButtonCompleteChapter", (0, -300))], active=False)], active=False),
    # Chapter unlock.
    node("PopupUnlockChapter", dim(), [
        panel("Content", (820, 640), [
            label("Title", "@unlock.title", (0.5, 1), (0, -130), (700, 100), 56, INK, style="Bold"),
            label("Text", "@unlock.text", (0.5, 0.5), (0, 30), (700, 80), 42, PLUM),
            wide_button("Menu", "@unlock.menu", "ClickButtonMenu", (-190, -180), width=340),
            wide_button("Later", "@unlock.later", "CLickButtonLaterChapter", (190, -180), plain=True, width=340)],
              active=False)], active=False),
    # A level that cannot be loaded.
    node("PopupLevelNotLoaded", dim(), [
        panel("Content", (820, 640), [
            label("Title", "@broken.title", (0.5, 1), (0, -130), (700, 100), 52, INK, style="Bold"),
            label("Text", "@broken.text", (0.5, 0.5), (0, 30), (700, 80), 42, PLUM),
            wide_button("Menu", "@broken.menu", "ClickButtonMenu", (-190, -180), plain=True, width=340),
            wide_button("Next", "@broken.next", "ClickButtonSkipLevel", (190, -180), width=340)],
              active=False)], active=False),
]

confetti = {"type": "ParticleSystem", "duration": 0.2, "looping": False, "playOnAwake": False,
            "startLifetime": [1.6, 2.6], "startSpeed": [7, 13], "startSize": [0.18, 0.32],
            "startRotation": [0, 360], "angularVelocity": [-360, 360],
            "startColors": [BERRY, SUN, LEAF, SKY, PLUM], "gravityModifier": 1.2, "drag": 0.8,
            "maxParticles": 300, "burstCount": 140, "rateOverTime": 0, "shapeDirection": 90,
            "shapeAngle": 140, "shapeRadius": 0.5, "fadeOut": True, "simulationSpace": "World", "randomSeed": 11}
# The emoji drift up at an even pace, no faster than 0.8 units a second for at most 3.2 s, so
# from where they start (y 3.5, or a level's lower place) they fade out before the top band
# (y 7.9 on a 1080 x 1920 screen) rather than sliding under it.
emoji_fx = {"type": "ParticleSystem", "duration": 0.1, "looping": False, "playOnAwake": False,
            "startLifetime": [2.8, 3.2], "startSpeed": [0.4, 0.8], "startSize": [1.3, 1.7],
            "startRotation": [-15, 15], "gravityModifier": 0, "maxParticles": 10, "burstCount": 3,
            "shapeDirection": 90, "shapeAngle": 60, "shapeRadius": 0.4, "fadeOut": True,
            "endSizeMultiplier": 1.2, "simulationSpace": "World", "randomSeed": 5}
emojis = ["tym", "socool", "moaz", "think", "cry", "haha", "angry", "woaw", "smirked", "sidesmile", "blink", "like"]

ui_refs = {
    "textLevel": "Canvas/TopBand/TextLevel:Text", "textQuest": "Canvas/TopBand/TextQuest:Text",
    "btnHint": "Canvas/BottomBand/BtnHint", "btnNext": "Canvas/BottomBand/BtnNext",
    "fxWin": "FxWin:ParticleSystem", "commingSoon": "Canvas/CommingSoon", "iconSuccess": "IconSuccess",
    "parentLevel": "LevelParent", "transitionNext": "Canvas/TransitionNext",
    "tutorial_lv1": "Canvas/TutLv1", "tutorial_lv2": "Canvas/TutLv2", "tutorial_lv3": "Canvas/TutLv3",
    "tutorial_lv7": "Canvas/TutLv7", "tutorial_lv8": "Canvas/TutLv8", "tutorial_lv13": "Canvas/TutLv13",
    "music": "Canvas/SettingsPanel/Music:Image", "sound": "Canvas/SettingsPanel/Sound:Image",
    "vibrate": "Canvas/SettingsPanel/Vibrate:Image",
    "musicOn": A + "music_on.svg", "musicOff": A + "music_off.svg", "soundOn": A + "sound_on.svg",
    "soundOff": A + "sound_off.svg", "vibrateOn": A + "vibrate_on.svg", "vibrateOff": A + "vibrate_off.svg",
    "settingAnimator": "Canvas/SettingsPanel:Animator",
    "popupRate": "Canvas/PopupRate", "contentPopRate": "Canvas/PopupRate/Content",
    "starOn": A + "star_on.svg", "starOff": A + "star_off.svg",
    "_Star": [f"Canvas/PopupRate/Content/Rate/Stars/Star{i}:Image" for i in range(1, 6)],
    "Rate": "Canvas/PopupRate/Content/Rate", "Rate_success": "Canvas/PopupRate/Content/RateSuccess",
    "popupQuit": "Canvas/PopupQuit", "contentPopQuit": "Canvas/PopupQuit/Content",
    "hintObject": "Prefabs/Point",
    "fx_emoji": "FxEmoji:ParticleSystem",
    "listMaterialEmoji": [f"materials/emoji_{e}.json" for e in emojis],
    "modeDraw_Line": "ModeDraw", "modeDelete_onMouseEvent": "Canvas/ModeDeleteInput",
    "modeDelete_Erase": "ModeDeleteEraser", "modeSearch_Glass": "ModeSearchGlass",
    "modeXray_Glass": "ModeXrayGlass", "modeDrag_Tut": "DragHand",
    "listUIMode": ["Canvas/ModeDrawUI", "Canvas/ModeDeleteUI", "Canvas/ModeSearchUI", "Canvas/ModeDragUI",
                   "Canvas/ModeTapUI", "Canvas/ModeXrayUI", "Canvas/ModeWipeUI"],
    "popupCompleteChapter": "Canvas/PopupCompleteChapter",
    "contentPopupCompleteChapter": "Canvas/PopupCompleteChapter/Content",
    "listAvatarChapter": [A + f"chapter_{c}.svg" for c in ("cheating", "human", "circle", "around")],
    "avatarChapter": "Canvas/PopupCompleteChapter/Content/Avatar:Image",
    "textChapter": "Canvas/PopupCompleteChapter/Content/Chapter:Text",
    "popupUnlockChapter": "Canvas/PopupUnlockChapter",
    "contentPopupUnlockChapter": "Canvas/PopupUnlockChapter/Content",
    "popupLevelNotLoaded": "Canvas/PopupLevelNotLoaded",
    "contentPopupLevelNotLoaded": "Canvas/PopupLevelNotLoaded/Content",
    "btnSkipLevel": "Canvas/PopupLevelNotLoaded/Content/Next",
    "DevMode": "Canvas/DevMode", "input": "Canvas/DevMode/Input:InputField",
}
gpm = {"type": "GamePlayManager"}; gpm.update(ui_refs)

def glass_node(name, sprite):
    # The lens (radius 1) is centred on the object; the picture's ring sits on it.
    return node(name, [{"type": "SpriteRenderer", "sprite": "art/modes/" + sprite, "sortingOrder": 12},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3},
                       {"type": "CheckMask"}, {"type": "GlassLens", "radius": 1},
                       {"type": "MoveGlass"}],
                [], active=False, transform={"position": [3, -4, 0]})

scene = {"name": "GamePlay", "children": [
    node("Main Camera", [{"type": "Camera", "orthographicSize": 10.67, "minHalfWidth": 6, "backgroundColor": PAPER,
                          "clearFlags": "SolidColor", "depth": -1}], tag="MainCamera",
         transform={"position": [0, 0, -10]}),
    node("GameController", [gpm, {"type": "AnimationPopup", "typeShowPopup": "Scale", "typeHidePopup": "Scale"},
                            {"type": "EscapeManager"}]),
    node("LevelParent"),
    node("ModeDraw", [{"type": "DrawLine", "offset": [0.62, 0.62], "smoothMouse": 0.75,
                       "linePrefab": "Prefabs/Line", "Pen": "ModeDraw/Pen"}], [
        node("Pen", [{"type": "SpriteRenderer", "sprite": A + "pen.svg", "sortingOrder": 20}], active=False,
             transform={"scale": [0.8, 0.8, 1]})], active=False),
    # Delete: the brush; Search and X-ray: the two glasses.
    node("ModeDeleteEraser", [{"type": "SpriteRenderer", "sprite": "art/modes/eraser.svg", "sortingOrder": 22,
                               "enabled": False},
                              {"type": "Eraser", "eraserRender": "ModeDeleteEraser:SpriteRenderer",
                               "smoothMouse": 1, "erSize": 20}], active=False),
    glass_node("ModeSearchGlass", "search_glass.svg"),
    glass_node("ModeXrayGlass", "xray_glass.svg"),
    node("DragHand", [{"type": "SpriteRenderer", "sprite": A + "hand.svg", "sortingOrder": 21}], active=False),
    node("IconSuccess", [{"type": "SpriteRenderer", "sprite": A + "success.svg", "sortingOrder": 15},
                         {"type": "Animator", "controller": pop}], active=False),
    node("FxWin", [confetti, {"type": "ParticleSystemRenderer", "sortingOrder": 17, "aspect": 0.5}],
         active=False, transform={"position": [0, 3, 0]}),
    node("FxEmoji", [emoji_fx, {"type": "ParticleSystemRenderer", "sortingOrder": 16,
                                "material": "materials/emoji_haha.json"}], active=False,
         transform={"position": [2.2, 3.5, 0]}),
    node("Canvas", [{"type": "Canvas", "sortingOrder": 0},
                    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                     "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}], canvas_kids),
]}
import sys
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(CONTENT, "scenes", "GamePlay.json")
with open(out, "w") as f:
    json.dump(scene, f, indent=2, ensure_ascii=False)
    f.write("\n")
print("scene written")
