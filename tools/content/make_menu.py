#!/usr/bin/env python3
"""Writes content/scenes/MainMenu.json: the main menu over a lit room of the
house where the creature walks its showcase route. Panels: main, new game
(the difficulty), options, languages and credits, loading, exit window."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "content", "scenes", "MainMenu.json")

BACKING = [0.03, 0.025, 0.03, 0.82]   # behind every label, so text reads over any background
BUTTON = [0.10, 0.08, 0.08, 0.92]
HIGHLIGHT = [0.72, 0.16, 0.12, 1.0]    # the focused button: a dark red that the white label stands out on
LABEL = [0.93, 0.9, 0.86, 1.0]
MENU = "/MenuCanvas/Menu"


def rect(x, y, w, h, anchor=(0, 1), pivot=None):
    pivot = pivot or anchor
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "pivot": list(pivot), "anchoredPosition": [x, y],
                                                 "sizeDelta": [w, h]}}


def fill():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "sizeDelta": [0, 0]}}


def image(colour, picture="Panel", raycast=True):
    return {"type": "Image", "fields": {"picture": picture, "colour": colour, "raycastTarget": raycast}}


def text(term=None, size=26, align="MiddleCenter", colour=LABEL, plain=None):
    fields = {"fontSize": size, "alignment": align, "colour": colour}
    if term:
        fields["term"] = term
    if plain is not None:
        fields["text"] = plain
    return {"type": "Text", "fields": fields}


def call(target, component, operation, argument=None):
    c = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def label(name, term, x, y, w, h, size=24, align="MiddleLeft", anchor=(0, 1), plain=None):
    """A text on its own dark backing."""
    return {"name": name, "components": [rect(x, y, w, h, anchor), image(BACKING, raycast=False)],
            "children": [{"name": "Text", "components": [fill(), text(term, size, align, plain=plain)]}]}


def button(name, term, x, y, clicks, w=360, h=58, size=26, anchor=(0, 1)):
    return {"name": name, "components": [
        rect(x, y, w, h, anchor), image(BUTTON),
        # The image takes the focus colour; the label keeps its own, legible on either.
        {"type": "VelMenuButton", "fields": {"regularColor": BUTTON, "highlightColor": HIGHLIGHT,
                                             "OnClickEvent": clicks}}],
        "children": [{"name": "Text", "components": [fill(), text(term, size)]}]}


def toggle(name, term, x, y, on, off):
    return {"name": name, "components": [
        rect(x, y, 440, 52), image(BUTTON),
        {"type": "MenuToggle", "fields": {"regularColor": BUTTON, "highlightColor": HIGHLIGHT,
                                          "toggleOnImage": "Check", "toggleOffImage": "Cross",
                                          "ToggleOnEvent": on, "ToggleOffEvent": off}}],
        "children": [
            {"name": "Box", "components": [rect(12, 0, 32, 32, (0, 0.5)), image([0.9, 0.88, 0.84, 1.0], raycast=False)]},
            {"name": "ToggleIcon", "components": [rect(12, 0, 32, 32, (0, 0.5)),
                                                  image([0.6, 0.1, 0.08, 1.0], "None", False)]},
            {"name": "Text", "components": [rect(60, 0, 370, 52, (0, 0.5)), text(term, 22, "MiddleLeft")]}]}


def slider(name, term, x, y, low, high, changed):
    return {"name": name, "components": [rect(x, y, 440, 76), image(BACKING, raycast=False)], "children": [
        {"name": "Text", "components": [rect(12, -4, 420, 30), text(term, 22, "MiddleLeft")]},
        {"name": "Bar", "components": [
            rect(12, 10, 416, 26, (0, 0)), image([0.25, 0.22, 0.22, 1.0]),
            {"type": "Slider", "fields": {"minValue": low, "maxValue": high, "fillRect": "Fill",
                                          "handleRect": "Handle", "targetGraphic": "Handle",
                                          "highlightedColour": HIGHLIGHT, "selectedColour": HIGHLIGHT,
                                          "onValueChanged": changed}}],
         "children": [
             {"name": "Fill", "components": [fill(), image([0.55, 0.12, 0.1, 1.0], raycast=False)]},
             {"name": "Handle", "components": [rect(0, 0, 22, 34, (0, 0.5), (0.5, 0.5)),
                                               image([0.93, 0.9, 0.86, 1.0], raycast=False)]}]}]}


def panel(name, children, hidden=True):
    return {"name": name, "components": [
        fill(), {"type": "CanvasGroup"}, {"type": "UIEffects", "fields": {"desactiva": hidden}}],
        "children": children}


def swap(out_panel, in_panel, screen, station=None):
    """Clicks that fade one panel out and another in, tell the menu which is
    on screen and fly the camera to that panel's station."""
    calls = [call(MENU + "/" + out_panel, "UIEffects", "DoFadeOut"),
             call(MENU + "/" + in_panel, "UIEffects", "DoFadeIn"),
             call(MENU, "AjustesMenu", "ModoEscena", screen)]
    if station:
        calls.append(call("/MenuCamera", "LerpCamera", "SoyLerHacia", "/Stations/" + station))
    return calls


LEFT = 70


def main_panel():
    return panel("PanelMain", [
        label("Title", None, LEFT, -70, 460, 96, 64, "MiddleCenter", plain="DUSKHOUSE"),
        button("NewGameButton", "menuNewGame", LEFT + 50, -230, swap("PanelMain", "PanelMision", 3, "Partida")),
        button("OptionsButton", "menuOptions", LEFT + 50, -304, swap("PanelMain", "PanelOptions", 1, "Settings")),
        button("RateButton", "menuRate", LEFT + 50, -378, [call(MENU, "AjustesMenu", "Rateanos")]),
        button("QuitGameButton", "menuQuit", LEFT + 50, -452, [call(MENU, "AjustesMenu", "QuitGame")]),
        # The skins of the creature, beside it.
        skin_arrow("SkinBack", "<", -424, False),
        label("SkinName", "skinOne", -140, 150, 272, 64, 26, "MiddleCenter", (1, 0)),
        skin_arrow("SkinNext", ">", -64, True),
        label("SkinTip", None, -64, 96, 424, 44, 20, "MiddleCenter", (1, 0)),
        hidden(label("Locked", "menuLocked", -64, 224, 424, 44, 22, "MiddleCenter", (1, 0))),
    ], hidden=False)


def skin_arrow(name, shown, right, forward):
    b = button(name, None, right, 150, [call("/Showcase", "Patrol", "Skin", forward)], 64, 64, 34, (1, 0))
    b["children"][0]["components"][1]["fields"]["text"] = shown
    return b


def hidden(o):
    o["active"] = False
    return o


def level(n, y):
    return button("Level%d" % n, "menuLevel%d" % n, LEFT + 30, y,
                  [call(MENU + "/PanelMision/Difficulty", "Dropdown", "SetValue", n)], 400, 54, 24)


def mision_panel():
    start = [call(MENU + "/PanelMision", "UIEffects", "DoFadeOut"),
             call(MENU + "/PanelLoading", "UIEffects", "DoFadeIn"),
             call(MENU, "AjustesMenu", "ModoEscena", -1),
             call(MENU, "AjustesMenu", "LoadGame")]
    return panel("PanelMision", [
        label("Title", "menuChooseLevel", LEFT, -60, 460, 64, 32, "MiddleCenter"),
        level(0, -140), level(1, -202), level(2, -264), level(3, -326),
        {"name": "Difficulty", "components": [
            rect(LEFT + 30, -392, 400, 50), image(BACKING),
            {"type": "Dropdown", "fields": {"options": ["menuLevel0", "menuLevel1", "menuLevel2", "menuLevel3"],
                                            "localizeOptions": True, "captionText": "Caption",
                                            "highlightedColour": HIGHLIGHT, "selectedColour": HIGHLIGHT,
                                            "onValueChanged": [call(MENU, "AjustesMenu", "DificultadCambiada")]}}],
         "children": [{"name": "Caption", "components": [fill(), text(None, 24)]}]},
        label("Descrip", "Mode0", LEFT, -452, 460, 120, 20, "MiddleCenter"),
        button("StartButton", "menuStart", LEFT + 50, -590, start),
        button("BackButton", "menuBack", LEFT + 50, -656, swap("PanelMision", "PanelMain", 0, "Mascaras"), 360, 50, 22),
    ])


def options_panel():
    return panel("PanelOptions", [
        label("Title", "menuOptions", LEFT, -50, 460, 60, 32, "MiddleCenter"),
        toggle("HighQuality", "menuQuality", LEFT + 10, -124,
               [call(MENU, "AjustesMenu", "onChangeHighQ", True)], [call(MENU, "AjustesMenu", "onChangeHighQ", False)]),
        toggle("AntiAliasing", "menuAliasing", LEFT + 10, -184,
               [call(MENU, "AjustesMenu", "OnRemoveAlias", True)], [call(MENU, "AjustesMenu", "OnRemoveAlias", False)]),
        toggle("Hints", "menuHints", LEFT + 10, -244,
               [call(MENU, "AjustesMenu", "CambiaHint")], [call(MENU, "AjustesMenu", "CambiaHint")]),
        toggle("Tutorial", "menuTutorial", LEFT + 10, -304,
               [call(MENU, "AjustesMenu", "OnChangeTutorial", True)],
               [call(MENU, "AjustesMenu", "OnChangeTutorial", False)]),
        slider("Volume", "menuVolume", LEFT + 10, -366, 0, 1, [call(MENU, "AjustesMenu", "OnChangedVolume")]),
        slider("LookSensitivity", "menuLook", LEFT + 10, -452, 2, 30,
               [call(MENU, "AjustesMenu", "OnChangedLookSensitivity")]),
        button("LanguageButton", "menuLanguage", LEFT + 50, -550, swap("PanelOptions", "PanelCredits", 2)),
        button("BackButton", "menuBack", LEFT + 50, -624, swap("PanelOptions", "PanelMain", 0, "Mascaras")),
    ])


def credits_panel():
    def language(name, shown, y):
        return button(name, None, LEFT + 50, y, [call(MENU + "/PanelCredits/" + name, "selectLanguage", "CambiaLng", shown)])
    english = language("English", "English", -170)
    spanish = language("Spanish", "Spanish", -244)
    english["children"][0]["components"][1]["fields"]["text"] = "English"
    spanish["children"][0]["components"][1]["fields"]["text"] = "Español"
    for b in (english, spanish):
        b["components"].append({"type": "selectLanguage"})
    return panel("PanelCredits", [
        label("Title", "menuLanguage", LEFT, -70, 460, 64, 32, "MiddleCenter"),
        english, spanish,
        label("Credits", "menuCredits", LEFT, -360, 460, 120, 20, "MiddleCenter"),
        button("BackButton", "menuBack", LEFT + 50, -560, swap("PanelCredits", "PanelOptions", 1)),
    ])


def loading_panel():
    return panel("PanelLoading", [
        {"name": "Shade", "components": [fill(), image([0, 0, 0, 0.55], "None", False)]},
        label("Caption", "txloading", 0, 60, 640, 64, 32, "MiddleCenter", (0.5, 0.5)),
        {"name": "Bar", "components": [
            rect(0, -20, 640, 28, (0.5, 0.5)), image([0.2, 0.18, 0.18, 1.0], raycast=False),
            {"type": "Slider", "fields": {"minValue": 0, "maxValue": 100, "wholeNumbers": True, "fillRect": "Fill",
                                          "interactable": False, "navigation": "None"}}],
         "children": [{"name": "Fill", "components": [fill(), image([0.62, 0.14, 0.1, 1.0], raycast=False)]}]},
    ])


def exit_window():
    return {"name": "ExitWindow", "active": False, "components": [fill(), image([0, 0, 0, 0.6])], "children": [
        label("Question", "menuQuitAsk", 0, 60, 560, 80, 30, "MiddleCenter", (0.5, 0.5)),
        button("Yes", "menuYes", -100, -40, [call(MENU, "AjustesMenu", "QuitGame")], 180, 58, 26, (0.5, 0.5)),
        button("No", "menuNo", 100, -40, [call(MENU, "AjustesMenu", "CancelQuit")], 180, 58, 26, (0.5, 0.5)),
    ]}


def canvas():
    menu = {"name": "Menu", "components": [fill(), {"type": "AjustesMenu", "fields": {
        "sliderBar": "PanelLoading/Bar", "loadingText": "PanelLoading/Caption/Text",
        "Volume": "PanelOptions/Volume/Bar", "LookSensitivity": "PanelOptions/LookSensitivity/Bar",
        "miDify": "PanelMision/Difficulty", "highQuality": "PanelOptions/HighQuality",
        "revealTgl": "PanelOptions/Hints", "Descrip": "PanelMision/Descrip/Text", "wdExit": "ExitWindow",
        "mmenu": "PanelMain", "mopcion": "PanelOptions", "mision": "PanelMision", "mcredit": "PanelCredits"}}],
        "children": [main_panel(), mision_panel(), options_panel(), credits_panel(), loading_panel(), exit_window()]}
    return {"name": "MenuCanvas", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 0, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}],
        "children": [menu]}


def box(name, pos, size, material, walk=False):
    comps = [{"type": "MeshFilter", "fields": {"size": size}},
             {"type": "MeshRenderer", "fields": {"material": material}}]
    if walk:
        comps.append({"type": "NavGeometrySource", "fields": {"surface": "Floor", "size": size}})
    return {"name": name, "position": pos, "components": comps}


def light(name, pos, colour, intensity, rng):
    return {"name": name, "position": pos, "components": [{"type": "Light", "fields": {
        "type": "Point", "colour": colour, "intensity": intensity, "range": rng}}]}


def room():
    """A parlour of the house: boards, papered walls, a rug, a lamp's warm
    light on the creature's side and a cold one from the window."""
    return {"name": "Room", "children": [
        box("Floor", [0, -0.1, 0], [12, 0.2, 10], "FloorBoards", walk=True),
        box("Ceiling", [0, 3.1, 0], [12, 0.2, 10], "Ceiling"),
        box("BackWall", [0, 1.5, 5.1], [12, 3.2, 0.2], "Wallpaper"),
        box("LeftWall", [-6.1, 1.5, 0], [0.2, 3.2, 10], "Wallpaper"),
        box("RightWall", [6.1, 1.5, 0], [0.2, 3.2, 10], "Wallpaper"),
        box("FrontWall", [0, 1.5, -5.1], [12, 3.2, 0.2], "Plaster"),
        box("Rug", [1.8, 0.01, 1.2], [3.4, 0.02, 2.4], "RugRed"),
        box("Cabinet", [4.6, 0.8, 4.5], [1.6, 1.6, 0.6], "DarkWood"),
        box("Window", [-2.5, 1.7, 5.0], [1.6, 1.4, 0.05], "NightGlass"),
        box("Frame", [2.5, 1.9, 4.99], [1.0, 0.8, 0.04], "OldCanvas"),
        light("Lamp", [3.6, 2.4, 2.2], [1.0, 0.78, 0.5], 2.2, 9),
        light("Moon", [-2.5, 2.0, 4.2], [0.45, 0.55, 0.9], 1.0, 7),
        light("Fill", [-1.0, 2.2, -2.5], [0.6, 0.5, 0.45], 0.5, 8),
    ]}


def scene():
    route = [[3.5, 0, 2.8], [0.6, 0, 2.6], [1.0, 0, -0.2], [3.8, 0, 0.6], [2.2, 0, 1.4]]
    skin = ["Hips/Pelvis", "Hips/Chest/Ribcage", "Hips/Chest/Belly", "Hips/Chest/Neck/Throat",
            "Hips/Chest/Neck/Head/Skull", "Hips/Chest/Neck/Head/Jaw/Mandible"]
    skin += ["Hips/Chest/Rib%d" % i for i in range(5)] + ["Hips/Chest/Vertebra%d" % i for i in range(9)]
    for side in "LR":
        skin += ["Hips/Chest/Arm%s/Bone" % side, "Hips/Chest/Arm%s/Elbow/Knob" % side,
                 "Hips/Chest/Arm%s/Elbow/Bone" % side, "Hips/Chest/Arm%s/Elbow/Hand/Palm" % side]
        skin += ["Hips/Chest/Arm%s/Elbow/Hand/Finger%d" % (side, i) for i in range(4)]
        skin += ["Hips/Leg%s/Bone" % side, "Hips/Leg%s/Knee/Knob" % side, "Hips/Leg%s/Knee/Bone" % side,
                 "Hips/Leg%s/Knee/Foot/Sole" % side]
    panel_main = MENU + "/PanelMain"
    return {
        "scene": "MainMenu",
        "include": ["templates/creature.json"],
        "objects": [
            {"name": "Ambient", "components": [{"type": "RenderSettings", "fields": {
                "ambientColour": [0.07, 0.06, 0.07], "backgroundColour": [0.01, 0.01, 0.015]}}]},
            room(),
            {"name": "NavMesh", "components": [{"type": "NavMeshSurface"}]},
            {"name": "Stations", "children": [
                {"name": "Mascaras", "position": [-1.2, 1.55, -3.6], "rotation": [10, 22, 0]},
                {"name": "Settings", "position": [-0.6, 1.7, -3.2], "rotation": [14, 40, 0]},
                {"name": "Partida", "position": [-1.6, 1.35, -2.6], "rotation": [6, 14, 0]}]},
            {"name": "MenuCamera", "position": [-1.2, 1.55, -3.6], "rotation": [10, 22, 0], "components": [
                {"type": "Camera", "fields": {"fieldOfView": 55, "nearClipPlane": 0.05}},
                {"type": "AudioListener"},
                {"type": "LerpCamera", "fields": {"posMascaras": "/Stations/Mascaras", "posSettings": "/Stations/Settings",
                                                  "posPartida": "/Stations/Partida", "tiempo": 1.2}},
                {"type": "RaycastMenu", "fields": {"cam": ".", "distancia": 6.2, "derecha": 0.72,
                                                   "waypoint": "/Route/P4"}}]},
            {"name": "Route", "children": [{"name": "P%d" % i, "position": p} for i, p in enumerate(route)]},
            {"template": "Creature", "name": "Showcase", "position": route[0], "components": [
                {"type": "NavMeshAgent", "fields": {"speed": 0.9}},
                {"type": "Patrol", "fields": {
                    "points": ["/Route/P%d" % i for i in range(len(route))],
                    "trWalk": "andando", "trPose": "enPose", "miMat": skin,
                    "m_MainTexture": "CreatureSkin", "m_Pantera": "CreaturePanther",
                    "m_Demon": "CreatureDemon", "m_Cayman": "CreatureCayman",
                    "locked": panel_main + "/Locked", "skin1": panel_main + "/SkinName/Text",
                    "skin1tip": panel_main + "/SkinTip/Text"}}]},
            canvas(),
        ],
    }


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))
