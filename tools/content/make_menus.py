#!/usr/bin/env python3
"""Writes the pause menu template (content/templates/pausemenu.json).

The panel is laid out on a 1280 x 720 canvas: a dimmed backdrop that takes
every click, the panel with two tabs (options, bag) and their pages.
"""
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"

PALE = [0.92, 0.9, 0.84, 1]
ACCENT = [0.86, 0.66, 0.3, 1]
DARK = [0.05, 0.045, 0.05, 0.96]
BUTTON = [0.3, 0.27, 0.25, 1]
OUTLINE = [0, 0, 0, 0.85]


def rect(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": amin, "anchorMax": amax, "pivot": pivot,
                                                "anchoredPosition": pos, "sizeDelta": size}}


def centred(pos, size):
    return rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], pos, size)


def fill():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def image(colour, picture="Panel", target=True, **more):
    fields = {"picture": picture, "colour": colour, "raycastTarget": target}
    if picture == "Panel":
        fields.update({"type": "Sliced", "sliceBorder": 14})
    fields.update(more)
    return {"type": "Image", "fields": fields}


def text(size, colour=PALE, term=None, align="MiddleCenter", **more):
    fields = {"fontSize": size, "alignment": align, "colour": colour, "outlineColour": OUTLINE}
    if term:
        fields["term"] = term
    fields.update(more)
    return {"type": "Text", "fields": fields}


def label(term, size=26, align="MiddleCenter", name="Label"):
    return {"name": name, "components": [fill(), text(size, term=term, align=align)]}


def up(levels):
    """The path from an element `levels` below the target back up to it."""
    return "/".join([".."] * levels)


def call(operation, component="VeliGameMenu", target=up(4), argument=None):
    c = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def text_button(name, term, pos, size, calls, kind="VelTextButton"):
    return {"name": name, "components": [
        centred(pos, size), image(BUTTON),
        {"type": kind, "fields": {"OnClickEvent": calls}}],
        "children": [label(term)]}


def tab(name, term, pos, operation):
    return {"name": name, "components": [
        centred(pos, [220, 54]), image([0, 0, 0, 0]),
        {"type": "MenuTab", "fields": {"OnClickEvent": [call(operation)]}}],
        "children": [label(term, 30)]}


def slider(name, term, y, operation, lo, hi):
    return {"name": name + "Row", "components": [centred([0, y], [760, 60])], "children": [
        {"name": "Caption", "components": [rect([0, 0], [0.4, 1], [0, 0.5], [0, 0], [0, 0]),
                                           text(26, term=term, align="MiddleLeft")]},
        {"name": name, "components": [
            rect([0.42, 0.5], [1, 0.5], [0.5, 0.5], [0, 0], [0, 40]),
            {"type": "Slider", "fields": {"minValue": lo, "maxValue": hi, "fillRect": "Track/Fill",
                                          "handleRect": "Track/Handle", "targetGraphic": "Track/Handle",
                                          "onValueChanged": [call(operation, target=up(5))]}}],
         "children": [{"name": "Track", "components": [
             rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 0], [-30, 12]),
             image(BUTTON, "Circle", True, type="Sliced", sliceBorder=6)], "children": [
             {"name": "Fill", "components": [rect([0, 0], [0.5, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                             image(ACCENT, "Circle", False, type="Sliced", sliceBorder=6)]},
             {"name": "Handle", "components": [centred([0, 0], [34, 34]), image(PALE, "Circle")]}]}]}]}


def toggle(name, term, pos, operation):
    return {"name": name, "components": [
        centred(pos, [370, 60]), image(BUTTON),
        {"type": "MenuToggle", "fields": {
            "toggleOnImage": "Check", "toggleOffImage": "Cross",
            "ToggleOnEvent": [call(operation, argument=True)], "ToggleOffEvent": [call(operation, argument=False)]}}],
        "children": [
            {"name": "Box", "components": [rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [36, 36]),
                                           image([0.08, 0.07, 0.07, 1], "Panel", False)]},
            {"name": "ToggleIcon", "components": [rect([0, 0.5], [0, 0.5], [0, 0.5], [18, 0], [28, 28]),
                                                  image(ACCENT, "Cross", False)]},
            {"name": "Label", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [30, 0], [-80, 0]),
                                             text(24, term=term, align="MiddleLeft")]}]}


def options_page():
    return {"name": "OptionsPage", "components": [fill()], "children": [
        slider("LookSensitivity", "menuLook", 130, "OnChangedLookSensitivity", 0.5, 60),
        slider("Volume", "menuVolume", 55, "OnChangedVolume", 0, 1),
        toggle("LookSmoothing", "menuSmooth", [-195, -30], "toggleLookSmoothing"),
        toggle("Gamepad", "menuGamepad", [195, -30], "toggleUseGamepad"),
        text_button("ToMainMenu", "toMenu", [-285, -170], [170, 64], [call("ToMenu")]),
        text_button("Rate", "rateUs", [-95, -170], [170, 64], [call("RaeUS")]),
        text_button("Hints", "menuHints", [95, -170], [170, 64], [call("showHintList")]),
        text_button("Close", "menuClose", [285, -170], [170, 64], [call("exitGameButtonPressed")])]}


def slot(index):
    col, row = index % 4, index // 4
    return {"name": "Slot%d" % index, "components": [
        rect([0, 1], [0, 1], [0, 1], [10 + 128 * col, -10 - 150 * row], [118, 140]),
        image(BUTTON),
        {"type": "InventoryItemSlot", "fields": {
            "disabledColor": [0.35, 0.35, 0.35, 1],
            "OnClickEvent": [call("chooseAction", "InventoryScreen", up(2))]}}],
        "children": [
            {"name": "ItemImage", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [64, 64]),
                                                 image(PALE, "Bag", False)]},
            {"name": "ItemName", "components": [rect([0, 0], [1, 0], [0.5, 0], [0, 28], [-8, 44]),
                                                text(17, term=None, wrap=True)]},
            {"name": "ItemCount", "components": [rect([1, 1], [1, 1], [1, 1], [-6, -4], [50, 26]),
                                                 text(20, ACCENT, align="UpperRight")]}]}


def inventory_page():
    screen = up(2)

    def action(name, term, x, operation):
        b = text_button(name, term, [x, 0], [150, 56], [call(operation, "InventoryScreen", screen)])
        b["components"][0] = rect([0, 0.5], [0, 0.5], [0, 0.5], [x, 0], [150, 56])
        return b

    return {"name": "InventoryPage", "active": False, "components": [
        fill(), {"type": "InventoryScreen", "fields": {"actions": "Actions", "info": "Info", "emptyText": "Empty"}}],
        "children": [
            {"name": "Slots", "components": [rect([0, 1], [0, 1], [0, 1], [30, -110], [520, 310])],
             "children": [slot(i) for i in range(8)]},
            {"name": "Info", "components": [rect([1, 1], [1, 1], [1, 1], [-30, -110], [300, 310]),
                                            image([0.09, 0.08, 0.08, 1], "Panel", False),
                                            {"type": "InventoryItemInfoPanel"}],
             "children": [
                 {"name": "ItemTitle", "components": [rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-20, 40]),
                                                      text(24, ACCENT)]},
                 {"name": "ItemImage", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -56], [80, 80]),
                                                      image(PALE, "Bag", False)]},
                 {"name": "ItemDescription", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, -75], [-30, -160]),
                                                            text(19, align="UpperLeft", wrap=True)]}]},
            {"name": "Empty", "components": [rect([0, 1], [0, 1], [0, 1], [30, -110], [520, 300]),
                                             text(26, term="bagEmpty")]},
            {"name": "Actions", "components": [rect([0, 0], [1, 0], [0.5, 0], [0, 40], [-60, 60]),
                                               {"type": "InventoryActionsPanel"}],
             "children": [action("HoldButton", "bagHold", 0, "holdSelected"),
                          action("DropButton", "bagDrop", 165, "dropSelected"),
                          action("ConsumeButton", "bagConsume", 330, "consumeSelected"),
                          action("CancelButton", "bagCancel", 495, "cancelAction")]}]}


def pause_menu():
    return {"name": "MenuPausa", "components": [
        {"type": "VeliGameMenu", "fields": {
            "menuOpen": "menuOpen", "menuCanvas": "MenuCanvas",
            "LookSensitivity": "MenuCanvas/Panel/OptionsPage/LookSensitivityRow/LookSensitivity",
            "Volume": "MenuCanvas/Panel/OptionsPage/VolumeRow/Volume",
            "optionsPage": "MenuCanvas/Panel/OptionsPage", "inventoryPage": "MenuCanvas/Panel/InventoryPage",
            "optionsTab": "MenuCanvas/Panel/Tabs/OptionsTab", "inventoryTab": "MenuCanvas/Panel/Tabs/BagTab",
            "lookSmoothingToggle": "MenuCanvas/Panel/OptionsPage/LookSmoothing",
            "gamepadToggle": "MenuCanvas/Panel/OptionsPage/Gamepad",
            "closeButton": "MenuCanvas/Panel/OptionsPage/Close"}}],
        "children": [{"name": "MenuCanvas", "components": [
            {"type": "Canvas", "fields": {"sortingOrder": 30, "referenceResolution": [1280, 720],
                                          "matchWidthOrHeight": 0.5}}],
            "children": [
                {"name": "Backdrop", "components": [fill(), image([0, 0, 0, 0.62], "Panel")]},
                {"name": "Panel", "components": [centred([0, 0], [1000, 620]), image(DARK)], "children": [
                    {"name": "Tabs", "components": [rect([0, 1], [1, 1], [0.5, 1], [0, -20], [0, 60])],
                     "children": [tab("OptionsTab", "tabOptions", [-130, 0], "showOptionsPage"),
                                  tab("BagTab", "tabBag", [130, 0], "showInventoryPage")]},
                    {"name": "Rule", "components": [rect([0, 1], [1, 1], [0.5, 1], [0, -88], [-60, 3]),
                                                    image(ACCENT, "Panel", False)]},
                    options_page(),
                    inventory_page()]}]}]}


def write(name, templates):
    path = CONTENT / "templates" / name
    path.write_text(json.dumps({"templates": templates}, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    write("pausemenu.json", {"MenuPausa": pause_menu()})
