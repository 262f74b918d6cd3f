#!/usr/bin/env python3
"""Writes content/templates/house.json: the test house as one template tree.

The house is described here in metres (y up, z forward) as floors, walls with
openings, stairs and furniture; every solid piece gets a box mesh, a material
from content/render/materials.json and a box collider of the same size.
Run it again after changing the layout: python3 tools/content/make_house.py
"""
import json
import math
import os

T = 0.12     # wall thickness
H = 2.8      # storey height (floor to ceiling)
BASE = -3.0  # basement floor level
DOOR_H = 2.05

pieces = []


def r(v):
    return round(v, 3)


def solid(name, centre, size, material, layer, rotation=None, collider=True):
    o = {"name": name, "layer": layer, "position": [r(c) for c in centre]}
    if rotation:
        o["rotation"] = rotation
    comps = [{"type": "MeshFilter", "fields": {"size": [r(s) for s in size]}},
             {"type": "MeshRenderer", "fields": {"material": material}}]
    if collider:
        comps.append({"type": "BoxCollider", "fields": {"size": [r(s) for s in size]}})
    o["components"] = comps
    return o


def shape(name, centre, kind, size, material, layer="Furniture", rotation=None):
    o = {"name": name, "layer": layer, "position": [r(c) for c in centre]}
    if rotation:
        o["rotation"] = rotation
    o["components"] = [{"type": "MeshFilter", "fields": {"shape": kind, "size": [r(s) for s in size]}},
                       {"type": "MeshRenderer", "fields": {"material": material}}]
    return o


def slab(name, x0, x1, z0, z1, top, thickness, material, layer="Floor"):
    return solid(name, ((x0 + x1) / 2, top - thickness / 2, (z0 + z1) / 2), (x1 - x0, thickness, z1 - z0),
                 material, layer)


def wall(name, axis, at, a, b, y0, height, material, openings=()):
    """A wall along `axis` ('x' or 'z') on the line `axis-other = at`, from a to b.
    Openings are (start, end, bottom, top) along the wall; doors have bottom 0."""
    out = []
    cuts = sorted(openings)
    spans = []
    pos = a
    for (s, e, bottom, top) in cuts:
        spans.append((pos, s, 0.0, height))          # full-height piece before the opening
        if top < height:
            spans.append((s, e, top, height))        # lintel
        if bottom > 0:
            spans.append((s, e, 0.0, bottom))        # sill
        pos = e
    spans.append((pos, b, 0.0, height))
    for i, (s, e, lo, hi) in enumerate(spans):
        if e - s < 0.01:
            continue
        length, mid, h = e - s, (s + e) / 2, hi - lo
        cy = y0 + lo + h / 2
        if axis == 'x':
            centre, size = (mid, cy, at), (length, h, T)
        else:
            centre, size = (at, cy, mid), (T, h, length)
        out.append(solid(f"{name}{i}", centre, size, material, "Walls"))
    return out


def door(name, axis, at, s, e, y0, open_degrees, swing=1):
    """A frame round the opening s..e and a door panel hinged at s, opened by open_degrees
    (None: an empty doorway)."""
    w = e - s
    out = []
    if axis == 'x':
        jamb = (0.08, DOOR_H, T + 0.06)
        out.append(solid(f"{name}JambA", (s - 0.04, y0 + DOOR_H / 2, at), jamb, "DarkWood", "Walls", collider=False))
        out.append(solid(f"{name}JambB", (e + 0.04, y0 + DOOR_H / 2, at), jamb, "DarkWood", "Walls", collider=False))
        out.append(solid(f"{name}Head", ((s + e) / 2, y0 + DOOR_H + 0.04, at), (w + 0.16, 0.08, T + 0.06),
                         "DarkWood", "Walls", collider=False))
        yaw = None if open_degrees is None else 90.0 - open_degrees * swing  # closed: along +x from the hinge
    else:
        jamb = (T + 0.06, DOOR_H, 0.08)
        out.append(solid(f"{name}JambA", (at, y0 + DOOR_H / 2, s - 0.04), jamb, "DarkWood", "Walls", collider=False))
        out.append(solid(f"{name}JambB", (at, y0 + DOOR_H / 2, e + 0.04), jamb, "DarkWood", "Walls", collider=False))
        out.append(solid(f"{name}Head", (at, y0 + DOOR_H + 0.04, (s + e) / 2), (T + 0.06, 0.08, w + 0.16),
                         "DarkWood", "Walls", collider=False))
        yaw = None if open_degrees is None else open_degrees * swing  # closed: along +z from the hinge
    if open_degrees is None:
        return out
    a = math.radians(yaw)
    hx, hz = (s, at) if axis == 'x' else (at, s)
    pw = w - 0.03
    cx, cz = hx + math.sin(a) * pw / 2, hz + math.cos(a) * pw / 2
    panel = solid(f"{name}Door", (cx, y0 + (DOOR_H - 0.02) / 2, cz), (0.045, DOOR_H - 0.02, pw), "DoorWood", "Doors",
                  rotation=[0, r(yaw), 0])
    kx, kz = hx + math.sin(a) * (pw - 0.08), hz + math.cos(a) * (pw - 0.08)
    nx, nz = math.cos(a) * 0.04, -math.sin(a) * 0.04
    knob = shape(f"{name}Knob", (kx + nx, y0 + 0.98, kz + nz), "Sphere", (0.06, 0, 0), "Brass", "Doors")
    return out + [panel, knob]


def window(name, axis, at, s, e, y0, sill=0.9, top=2.1, outside=1):
    """Glass and a frame in a wall opening; moonlight comes in through it."""
    w, h = e - s, top - sill
    mid = (s + e) / 2
    out = []
    if axis == 'x':
        out.append(solid(f"{name}Glass", (mid, y0 + sill + h / 2, at), (w, h, 0.02), "NightGlass", "Walls"))
        out.append(solid(f"{name}Bar", (mid, y0 + sill + h / 2, at - 0.02 * outside), (0.05, h, 0.04), "DarkWood",
                         "Walls", collider=False))
        out.append(solid(f"{name}Sill", (mid, y0 + sill - 0.03, at - 0.08 * outside), (w + 0.2, 0.05, 0.2),
                         "DarkWood", "Walls", collider=False))
        light_at = (mid, y0 + top - 0.3, at - 0.6 * outside)
    else:
        out.append(solid(f"{name}Glass", (at, y0 + sill + h / 2, mid), (0.02, h, w), "NightGlass", "Walls"))
        out.append(solid(f"{name}Bar", (at - 0.02 * outside, y0 + sill + h / 2, mid), (0.04, h, 0.05), "DarkWood",
                         "Walls", collider=False))
        out.append(solid(f"{name}Sill", (at - 0.08 * outside, y0 + sill - 0.03, mid), (0.2, 0.05, w + 0.2),
                         "DarkWood", "Walls", collider=False))
        light_at = (at - 0.6 * outside, y0 + top - 0.3, mid)
    out.append(light(f"{name}Moon", light_at, [0.45, 0.55, 0.85], 0.7, 4.5))
    return out


def light(name, at, colour, intensity, range_):
    return {"name": name, "position": [r(c) for c in at],
            "components": [{"type": "Light", "fields": {"type": "Point", "colour": colour, "intensity": intensity,
                                                          "range": range_}}]}


def group(name, at, children, rotation=None):
    o = {"name": name, "position": [r(c) for c in at], "children": children}
    if rotation:
        o["rotation"] = rotation
    return o


def table(name, at, w, d, h=0.76, material="TableWood", yaw=0):
    legs = [solid(f"Leg{i}", (sx * (w / 2 - 0.06), (h - 0.04) / 2, sz * (d / 2 - 0.06)), (0.06, h - 0.04, 0.06),
                  material, "Furniture", collider=False)
            for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    top = solid("Top", (0, h - 0.02, 0), (w, 0.04, d), material, "Furniture", collider=False)
    body = {"name": "Body", "layer": "Furniture", "position": [0, r(h / 2), 0],
            "components": [{"type": "BoxCollider", "fields": {"size": [r(w), r(h), r(d)]}}]}
    return group(name, at, [top] + legs + [body], [0, yaw, 0] if yaw else None)


def hiding_place(inside, look, hint, leave):
    """A dock the player hides in: the creature loses a player who gets in unseen.

    `inside` is where the player's root goes (the player does not move while
    docked, so the furniture round it is no obstacle), `look` what the view
    turns to; both relative to the dock's own object."""
    def call(operation):
        return {"target": ".", "component": "Escondite", "operation": operation}
    return [
        {"type": "InteractableDockScript", "fields": {
            "myDockTransform": "Inside", "myFocusTransform": "Look", "dockedViewLimits": [50, 30],
            "canInteractWithWhileHoldingObject": False, "dockHintText": hint, "unDockHintText": leave,
            "interactionString": hint,
            "DockFinishedEvent": [call("EscondePlayer"), call("PuedeMirar")],
            "UnDockStartedEvent": [call("LiberaPlayer")]}},
        {"type": "Escondite"},
    ], [{"name": "Inside", "position": [r(c) for c in inside]}, {"name": "Look", "position": [r(c) for c in look]}]


def wardrobe(name, at, w, d, h, material):
    """A wardrobe with a gap between its doors, facing -x, that the player can climb into."""
    t = 0.03
    panels = [
        solid("Back", (w / 2 - t / 2, h / 2, 0), (t, h, d), material, "Furniture"),
        solid("SideL", (0, h / 2, -d / 2 + t / 2), (w, h, t), material, "Furniture"),
        solid("SideR", (0, h / 2, d / 2 - t / 2), (w, h, t), material, "Furniture"),
        solid("Roof", (0, h - t / 2, 0), (w, t, d), material, "Furniture"),
        solid("Base", (0, 0.05, 0), (w, 0.1, d), material, "Furniture"),
        solid("DoorL", (-w / 2 + t / 2, h / 2, -d / 4 - 0.02), (t, h - 0.04, d / 2 - 0.05), material, "Furniture",
              collider=False),
        solid("DoorR", (-w / 2 + t / 2, h / 2, d / 4 + 0.02), (t, h - 0.04, d / 2 - 0.05), material, "Furniture",
              collider=False),
        shape("KnobL", (-w / 2 - 0.02, h * 0.52, -0.07), "Cylinder", (0.03, 0.03, 0), "Brass", rotation=[0, 0, 90]),
        shape("KnobR", (-w / 2 - 0.02, h * 0.52, 0.07), "Cylinder", (0.03, 0.03, 0), "Brass", rotation=[0, 0, 90]),
    ]
    # The player's root stands in the middle; the view turns out through the doors.
    comps, points = hiding_place((w / 2 - 0.01, 0.9 - h / 2, 0), (-1.6, 0.05, 0), "hideWardrobe", "leaveHiding")
    front = {"name": "Front", "layer": "Mecanismos", "position": [r(-w / 2 + 0.01), r(h / 2), 0],
             "components": [{"type": "BoxCollider", "fields": {"size": [0.04, r(h - 0.1), r(d - 0.06)]}}] + comps,
             "children": points}
    return group(name, at, panels + [front])


def under_bed():
    """The space under the bed, entered from its long side (+x in the bed's own frame)."""
    comps, points = hiding_place((-0.6, -0.33, 0.1), (2.24, -0.15, 0.1), "hideBed", "leaveHiding")
    return {"name": "Under", "layer": "Mecanismos", "position": [0.76, 0.25, 0],
            "components": [{"type": "BoxCollider", "fields": {"size": [0.04, 0.36, 1.8]}}] + comps,
            "children": points}


def chair(name, at, yaw):
    return {"template": "Chair", "name": name, "position": [r(c) for c in at], "rotation": [0, yaw, 0]}


# ---------------------------------------------------------------- ground floor
G = 0.0
# Floors (0.2 thick; their undersides are the basement's ceiling).
pieces += [
    slab("FloorHall", -1.2, 1.2, -2, 10, G, 0.2, "FloorBoards"),
    slab("FloorLiving", 1.2, 7, -2, 4, G, 0.2, "FloorBoards"),
    slab("FloorStudy", -6, -1.2, -2, 5, G, 0.2, "FloorBoards"),
    slab("FloorBath", -6, -1.2, 5, 10, G, 0.2, "FloorTiles"),
    # Kitchen floor round the stair well (x 5.9..7, z 5..9). Its tiles ring
    # out: whatever is dropped on them, the creature hears.
    slab("FloorKitchenA", 1.2, 5.9, 4, 10, G, 0.2, "FloorTiles", "NoisyFloor"),
    slab("FloorKitchenB", 5.9, 7, 4, 5, G, 0.2, "FloorTiles", "NoisyFloor"),
    slab("FloorKitchenC", 5.9, 7, 9, 10, G, 0.2, "FloorTiles", "NoisyFloor"),
    # A one-step dais in the study under the window.
    slab("StudyStep", -6, -4.6, -1, 3, G + 0.17, 0.17, "FloorBoards"),
]
pieces.append(slab("Ceiling", -6 - T / 2, 7 + T / 2, -2 - T / 2, 10 + T / 2, G + H + 0.15, 0.15, "Ceiling", "Walls"))

# Outer walls, with the front door behind the start point and windows.
pieces += wall("WallSouth", 'x', -2, -6 - T / 2, 7 + T / 2, G, H, "Wallpaper",
               [(-0.5, 0.5, 0, DOOR_H), (3.2, 4.6, 0.9, 2.1), (-4.4, -3.2, 0.9, 2.1)])
pieces += door("FrontDoor", 'x', -2, -0.5, 0.5, G, 0)
pieces += window("LivingWindow", 'x', -2, 3.2, 4.6, G, outside=-1)
pieces += window("StudyWindowS", 'x', -2, -4.4, -3.2, G, outside=-1)
pieces += wall("WallNorth", 'x', 10, -6 - T / 2, 7 + T / 2, G, H, "Plaster", [(2.6, 3.8, 1.0, 2.1)])
pieces += window("KitchenWindow", 'x', 10, 2.6, 3.8, G, sill=1.0)
pieces += wall("WallWest", 'z', -6, -2, 10, G, H, "Wallpaper", [(0.5, 1.7, 1.07, 2.1)])
pieces += window("StudyWindow", 'z', -6, 0.5, 1.7, G, sill=1.07, outside=-1)
pieces += wall("WallEast", 'z', 7, -2, 10, G, H, "Wallpaper")

# Inner walls and doors off the hall.
pieces += wall("HallWest", 'z', -1.2, -2, 10, G, H, "Wallpaper", [(1.0, 1.9, 0, DOOR_H), (7.0, 7.9, 0, DOOR_H)])
pieces += door("StudyDoor", 'z', -1.2, 1.0, 1.9, G, -100)
pieces += door("BathDoor", 'z', -1.2, 7.0, 7.9, G, -20)
pieces += wall("HallEast", 'z', 1.2, -2, 10, G, H, "Wallpaper", [(0.4, 1.3, 0, DOOR_H), (6.0, 6.9, 0, DOOR_H)])
pieces += door("LivingDoor", 'z', 1.2, 0.4, 1.3, G, 100)
pieces += door("KitchenDoor", 'z', 1.2, 6.0, 6.9, G, None)
pieces += wall("LivingKitchen", 'x', 4, 1.2, 7, G, H, "Plaster", [(4.6, 5.5, 0, DOOR_H)])
pieces += door("PantryDoor", 'x', 4, 4.6, 5.5, G, 60)
# A crawl hole low in the study-bathroom wall: too low to walk, the creature
# crawls through it.
pieces += wall("StudyBath", 'x', 5, -6, -1.2, G, H, "Plaster", openings=[(-5.4, -4.6, 0.0, 0.75)])

# Hall furniture: a side table with a lamp, a picture, a runner rug.
pieces += [
    solid("HallRug", (0, G + 0.005, 3.5), (1.0, 0.01, 7.0), "RugRed", "Floor", collider=False),
    table("HallTable", (-0.9, G, 4.3), 0.4, 1.0, 0.8, "DarkWood"),
    shape("HallVase", (-0.9, G + 0.92, 4.1), "Cylinder", (0.14, 0.24, 0), "Porcelain"),
    solid("HallPictureFrame", (1.13, G + 1.6, 3.6), (0.04, 0.7, 0.9), "DarkWood", "Walls", collider=False),
    solid("HallPicture", (1.105, G + 1.6, 3.6), (0.012, 0.58, 0.78), "OldCanvas", "Walls", collider=False),
    solid("HallClock", (-1.0, G + 1.0, 8.8), (0.35, 2.0, 0.45), "DarkWood", "Furniture"),
    shape("HallClockFace", (-0.82, G + 1.6, 8.8), "Cylinder", (0.26, 0.01, 0), "Porcelain", rotation=[0, 0, 90]),
]

# Living room: sofa, armchair, low table with a candle, bookshelf, rug, fireplace.
pieces += [
    solid("LivingRug", (4.1, G + 0.005, 1.0), (2.6, 0.01, 1.8), "RugGreen", "Floor", collider=False),
    group("Sofa", (4.1, G, -1.45), [
        solid("Seat", (0, 0.22, 0), (2.0, 0.44, 0.8), "Velvet", "Furniture"),
        solid("Back", (0, 0.62, -0.32), (2.0, 0.5, 0.16), "Velvet", "Furniture"),
        solid("ArmL", (-0.92, 0.55, 0), (0.16, 0.3, 0.8), "Velvet", "Furniture"),
        solid("ArmR", (0.92, 0.55, 0), (0.16, 0.3, 0.8), "Velvet", "Furniture"),
    ]),
    group("Armchair", (2.3, G, 1.6), [
        solid("Seat", (0, 0.22, 0), (0.8, 0.44, 0.8), "Velvet", "Furniture"),
        solid("Back", (-0.32, 0.65, 0), (0.16, 0.55, 0.8), "Velvet", "Furniture"),
    ], [0, 20, 0]),
    table("LowTable", (4.1, G, 0.6), 1.1, 0.6, 0.45),
    shape("Candle", (4.35, G + 0.52, 0.55), "Cylinder", (0.05, 0.14, 0), "Wax"),
    shape("CandleFlame", (4.35, G + 0.61, 0.55), "Sphere", (0.025, 0, 0), "Flame"),
    light("CandleLight", (4.35, G + 0.7, 0.55), [1.0, 0.62, 0.3], 0.9, 4.5),
    group("Bookshelf", (6.75, G, 1.6), [
        solid("Case", (0, 1.0, 0), (0.36, 2.0, 1.6), "DarkWood", "Furniture"),
        solid("BooksA", (-0.08, 1.42, -0.3), (0.22, 0.26, 0.8), "Books", "Furniture", collider=False),
        solid("BooksB", (-0.08, 0.92, 0.25), (0.22, 0.26, 1.0), "BooksGreen", "Furniture", collider=False),
        solid("BooksC", (-0.08, 0.42, -0.1), (0.22, 0.26, 1.2), "Books", "Furniture", collider=False),
    ]),
    group("Fireplace", (4.1, G, 3.8), [
        solid("Mantel", (0, 1.1, 0), (1.6, 0.1, 0.34), "Stone", "Furniture", collider=False),
        solid("SideL", (-0.6, 0.55, 0), (0.4, 1.1, 0.3), "Stone", "Furniture"),
        solid("SideR", (0.6, 0.55, 0), (0.4, 1.1, 0.3), "Stone", "Furniture"),
        solid("Hearth", (0, 0.04, -0.15), (1.7, 0.08, 0.6), "Stone", "Floor"),
        solid("Soot", (0, 0.5, 0.1), (0.8, 0.9, 0.1), "Soot", "Furniture", collider=False),
    ]),
    {"name": "Dust", "position": [4.0, 1.3, 0.8],
     "components": [{"type": "ParticleSystem", "fields": {"settings": {
         "rate": 8, "lifetime": 6, "speed": 0.04, "spread": 1, "emitRadius": 1.4, "startSize": 0.012,
         "endSize": 0.012, "startColour": [0.9, 0.85, 0.75, 0.45], "endColour": [0.9, 0.85, 0.75, 0],
         "maxParticles": 80}}}]},
]

# Kitchen: counter along the north wall, a table with chairs, a stove, the stair railing.
pieces += [
    solid("Counter", (3.6, G + 0.45, 9.62), (4.6, 0.9, 0.6), "KitchenCabinet", "Furniture"),
    solid("CounterTop", (3.6, G + 0.92, 9.62), (4.7, 0.04, 0.64), "Stone", "Furniture", collider=False),
    solid("Sink", (3.2, G + 0.9, 9.62), (0.6, 0.05, 0.45), "Metal", "Furniture", collider=False),
    solid("Stove", (1.6, G + 0.45, 8.2), (0.6, 0.9, 0.6), "Metal", "Furniture"),
    # In the nook past the stairwell, clear of the landing at the top of the stairs.
    solid("Fridge", (6.5, G + 0.9, 9.6), (0.7, 1.8, 0.65), "Porcelain", "Furniture"),
    table("KitchenTable", (3.4, G, 6.6), 1.4, 0.85),
    chair("ChairA", (2.5, G, 6.6), 90),
    chair("ChairB", (4.3, G, 6.4), -90),
    chair("ChairC", (3.3, G, 5.8), 10),
    shape("Bowl", (3.2, G + 0.8, 6.7), "Sphere", (0.22, 0, 0), "Porcelain"),
    # An old key that glints; it lies on one of several tables each game.
    group("OldKey", (3.8, G + 0.77, 6.5), [
        shape("Key", (0, 0, 0), "Capsule", (0.02, 0.12, 0), "Brass", rotation=[90, 30, 0]),
        {"name": "KeySparkle", "position": [0, 0.05, 0],
         "components": [{"type": "ParticleSystem", "fields": {"settings": {
             "rate": 5, "lifetime": 1.2, "speed": 0.08, "spread": 1, "emitRadius": 0.05, "startSize": 0.02,
             "endSize": 0.004, "maxParticles": 16}}}]}]),
    solid("RailWest", (5.87, G + 0.5, 7.0), (0.05, 1.0, 4.0), "DarkWood", "Walls"),
    solid("RailNorth", (6.45, G + 0.5, 8.97), (1.1, 1.0, 0.05), "DarkWood", "Walls"),
    solid("RailPost", (5.93, G + 0.55, 5.02), (0.09, 1.1, 0.09), "DarkWood", "Walls"),
    {"name": "CellarPlate", "position": [5.9, G + 1.15, 5.02], "rotation": [0, 90, 0],
     "children": [
         solid("Plate", (0, 0, 0.0), (0.42, 0.12, 0.015), "Brass", "Walls", collider=False),
         {"name": "Writing", "position": [0, -0.028, -0.012],
          "components": [{"type": "WorldText", "fields": {
              "text": "S\u00d3TANO", "size": 0.075, "colour": [0.12, 0.09, 0.05, 1]}}]}]},
]

# Study: desk, bed, wardrobe; bathroom: tub and basin.
pieces += [
    table("Desk", (-5.3, G + 0.17, 1.1), 0.7, 1.3, 0.76, "DarkWood"),
    chair("DeskChair", (-4.7, G, 1.2), -90),
    shape("DeskLamp", (-5.4, G + 1.05, 0.6), "Cylinder", (0.12, 0.3, 0), "Brass"),
    solid("Paper", (-5.2, G + 0.94, 1.2), (0.3, 0.004, 0.22), "Paper", "Furniture", collider=False),
    # A bed on legs, with room beneath it to hide in.
    group("Bed", (-3.0, G, 3.9), [
        solid("Frame", (0, 0.52, 0), (1.5, 0.16, 2.0), "DarkWood", "Furniture"),
        solid("Mattress", (0, 0.67, 0.05), (1.4, 0.14, 1.85), "Linen", "Furniture", collider=False),
        solid("Head", (0, 0.75, 0.98), (1.5, 1.0, 0.06), "DarkWood", "Furniture"),
        solid("Blanket", (0, 0.75, -0.3), (1.46, 0.04, 1.2), "RugRed", "Furniture", collider=False),
    ] + [solid(f"Leg{i}", (sx * 0.7, 0.22, sz * 0.94), (0.07, 0.44, 0.07), "DarkWood", "Furniture")
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])] + [under_bed()], [0, 90, 0]),
    wardrobe("Wardrobe", (-1.65, G, -1.3), 0.6, 1.1, 2.1, "DarkWood"),
    solid("Tub", (-4.8, G + 0.3, 9.2), (1.7, 0.6, 0.8), "Porcelain", "Furniture"),
    solid("TubWater", (-4.8, G + 0.55, 9.2), (1.5, 0.02, 0.6), "DarkWater", "Furniture", collider=False),
    solid("Basin", (-2.0, G + 0.85, 9.7), (0.6, 0.15, 0.45), "Porcelain", "Furniture"),
    shape("BasinStand", (-2.0, G + 0.4, 9.7), "Cylinder", (0.16, 0.8, 0), "Porcelain"),
    solid("Mirror", (-2.0, G + 1.55, 9.93), (0.5, 0.7, 0.02), "NightGlass", "Walls", collider=False),
]

# ---------------------------------------------------------------- stairs
for i in range(14):
    top = G - 0.2 * (i + 1)
    z0 = 5.0 + 0.28 * i
    pieces.append(solid(f"Step{i:02d}", (6.45, (top + BASE) / 2, z0 + 0.14), (1.1, top - BASE, 0.28), "StairWood",
                        "Floor"))

# ---------------------------------------------------------------- basement
pieces += [
    slab("BasementFloor", 1.2, 7, 2, 10, BASE, 0.2, "Stone"),
    # The basement's ceiling, open over the stairs (x 5.9..7, z 5..9).
    slab("BasementCeilingA", 1.2, 5.9, 2, 10, G - 0.2, 0.02, "Ceiling", "Walls"),
    slab("BasementCeilingB", 5.9, 7, 2, 5, G - 0.2, 0.02, "Ceiling", "Walls"),
    slab("BasementCeilingC", 5.9, 7, 9, 10, G - 0.2, 0.02, "Ceiling", "Walls"),
]
pieces += wall("CellarSouth", 'x', 2, 1.2 - T / 2, 7 + T / 2, BASE, H - 0.2, "Stone")
pieces += wall("CellarNorth", 'x', 10, 1.2 - T / 2, 7 + T / 2, BASE, H - 0.2, "Stone")
pieces += wall("CellarWest", 'z', 1.2, 2, 10, BASE, H - 0.2, "Stone")
pieces += wall("CellarEast", 'z', 7, 2, 10, BASE, H - 0.2, "Stone")
pieces += [
    solid("StairSide", (5.86, (BASE + G - 0.2) / 2, 7.0), (0.08, G - 0.2 - BASE, 4.0), "Plaster", "Walls"),
    group("Shelves", (1.55, BASE, 5.5), [
        solid("Frame", (0, 0.9, 0), (0.5, 1.8, 2.0), "OldWood", "Furniture"),
        solid("Jars", (0.05, 1.28, -0.4), (0.3, 0.22, 0.9), "Jars", "Furniture", collider=False),
    ]),
    {"template": "Crate", "name": "CrateA", "position": [2.2, BASE, 8.9], "rotation": [0, 12, 0]},
    {"template": "Crate", "name": "CrateB", "position": [2.3, BASE + 0.6, 8.85], "rotation": [0, -8, 0]},
    {"template": "Crate", "name": "CrateC", "position": [3.1, BASE, 9.2], "rotation": [0, 40, 0]},
    shape("Boiler", (6.4, BASE + 0.8, 2.7), "Cylinder", (0.8, 1.6, 0), "Metal"),
    {"name": "BoilerBody", "layer": "Furniture", "position": [6.4, BASE + 0.8, 2.7],
     "components": [{"type": "BoxCollider", "fields": {"size": [0.8, 1.6, 0.8]}}]},
    table("Workbench", (4.0, BASE, 2.5), 1.8, 0.7, 0.9, "OldWood"),
    group("Ladder", (4.6, BASE, 9.75), [
        shape("RailL", (-0.22, 1.25, 0), "Cylinder", (0.05, 2.6, 0), "OldWood"),
        shape("RailR", (0.22, 1.25, 0), "Cylinder", (0.05, 2.6, 0), "OldWood"),
    ] + [solid(f"Rung{k}", (0, 0.3 + 0.3 * k, 0), (0.44, 0.035, 0.035), "OldWood", "Furniture", collider=False)
         for k in range(8)], [-12, 0, 0]),
    shape("Bulb", (3.6, G - 0.45, 5.5), "Sphere", (0.08, 0, 0), "Bulb", "Walls"),
    shape("BulbCord", (3.6, G - 0.32, 5.5), "Cylinder", (0.01, 0.25, 0), "Metal", "Walls"),
    light("BulbLight", (3.6, G - 0.6, 5.5), [1.0, 0.78, 0.45], 0.45, 4.5),
]

# The lantern of the darkest level (GestorExtreme lights it; put away otherwise).
pieces.append(group("Lantern", (-2.0, G, -0.6), [
    shape("Body", (0, 0.14, 0), "Cylinder", (0.16, 0.28, 0), "Metal"),
    shape("Glass", (0, 0.16, 0), "Sphere", (0.13, 0, 0), "Bulb"),
    light("Light", (0, 0.3, 0), [1.0, 0.7, 0.4], 1.1, 5.0),
]))

# ---------------------------------------------------------------- hiding spots
# Where the key items may lie: each item takes one of its three spots when the
# game starts (GestorRandom). Every spot is on a surface within reach of the
# floor the player walks, and none is in the bathroom, whose door is shut.
# Spots are (x, y, z, yaw).
SPOTS = {
    "Balas": [(-0.9, G + 0.81, 4.55, 0), (6.6, G + 0.92, 1.2, 90), (4.6, BASE + 0.91, 2.4, 0)],
    "Bala2": [(-5.2, G + 0.94, 1.5, 20), (3.6, G + 1.17, 3.8, 0), (1.7, BASE + 1.81, 5.2, 0)],
    "Arma1": [(4.3, G + 0.45, -1.4, 10), (2.0, BASE + 0.6, 8.6, 0), (-2.8, G + 0.77, 3.5, 80)],
    "Arma2": [(3.4, BASE + 0.91, 2.6, 90), (0.8, G + 0.01, 9.6, 0), (0.0, G + 0.01, 9.4, 45)],
    "Arma3": [(5.0, G + 0.01, 1.0, 30), (2.5, G + 0.47, 6.6, 0), (6.2, BASE + 0.01, 8.0, 60)],
    "Foto": [(4.6, G + 1.16, 3.8, 0), (-5.5, G + 0.94, 0.8, 90), (3.8, G + 0.77, 6.9, 0)],
    "Mechon": [(-3.6, G + 0.75, 3.9, 0), (2.3, G + 0.45, 1.6, 0), (2.9, BASE + 0.61, 9.2, 0)],
    "Gancho": [(1.6, G + 0.91, 8.0, 0), (1.0, G + 0.01, 6.0, 0), (5.2, BASE + 0.91, 2.6, 0)],
    "Medalla": [(-0.9, G + 0.81, 4.0, 0), (4.1, G + 0.46, 0.8, 0), (-5.3, G + 0.18, 2.6, 0)],
    "Key": [(2.4, G + 0.95, 9.5, 30), (4.4, G + 0.95, 9.5, -20), (3.6, G + 0.95, 9.5, 50)],
    "Palanca": [(2.8, BASE + 0.01, 3.0, 80), (-5.5, G + 0.01, 4.5, 10), (0.6, G + 0.01, -1.4, 0)],
    "Cizalla": [(1.9, BASE + 0.91, 2.4, 0), (6.4, G + 0.01, 4.4, 90), (-5.4, G + 0.18, -0.6, 0)],
    "Ouija": [(3.7, G + 0.46, 0.5, 0), (5.6, G + 0.01, -1.2, 0), (1.6, BASE + 1.25, 6.0, 90)],
    # The old key on the tables.
    "Llave8": [(3.8, G + 0.77, 6.5, 0), (-0.9, G + 0.81, 4.2, 0), (4.3, G + 0.46, 0.5, 0), (-5.1, G + 0.94, 1.0, 0)],
}


def spot_group(name, spots):
    return {"name": name, "children": [
        {"name": f"{name}{i + 1}", "position": [r(x), r(y), r(z)], "rotation": [0, yaw, 0]}
        for i, (x, y, z, yaw) in enumerate(spots)]}


pieces.append({"name": "Spots", "children": [spot_group(n, s) for n, s in SPOTS.items()]})

# ---------------------------------------------------------------- the player's kit
def collectable(name, at, term, calls, children, rotation=None, size=(0.2, 0.12, 0.2)):
    """Something the player takes once: its activation calls the kit and takes it out of the house."""
    def call(target, component, operation):
        return {"target": target, "component": component, "operation": operation}
    o = {"name": name, "layer": "Mecanismos", "position": [r(c) for c in at],
         "components": [
             {"type": "BoxCollider", "fields": {"size": [r(c) for c in size]}},
             {"type": "VelInteraccionActivar", "fields": {
                 "interactionString": term, "eventFireType": "ONCE", "interactionDistance": 2.2,
                 "ActivationEvent": [call(*c) for c in calls] + [call(".", "OcultaObjeto", "Oculta")]}},
             {"type": "OcultaObjeto"}],
         "children": children}
    if rotation:
        o["rotation"] = rotation
    return o


def battery(name, at):
    return collectable(name, at, "batteryTxt", [("/MainCamera", "FlashLight", "PickBatery")], [
        shape("Cell", (0, 0, 0), "Cylinder", (0.035, 0.1, 0), "Metal", "Mecanismos"),
        shape("Cap", (0, 0.055, 0), "Cylinder", (0.015, 0.012, 0), "Brass", "Mecanismos"),
    ], [0, 0, 90], (0.12, 0.06, 0.06))


def shotgun_part(name, at, term, pieces, rotation=None):
    return collectable(name, at, term, [("/GameGestor", "GestorArma", "GetTrozo")], pieces, rotation, (0.7, 0.12, 0.25))


def ammo(name, at):
    return collectable(name, at, "ammoTxt", [("/GameGestor", "GestorArma", "CogoCartucho")], [
        solid("Box", (0, 0, 0), (0.16, 0.08, 0.1), "RugRed", "Mecanismos", collider=False),
        shape("ShellA", (-0.04, 0.06, 0), "Cylinder", (0.022, 0.05, 0), "Brass", "Mecanismos"),
        shape("ShellB", (0.02, 0.06, 0), "Cylinder", (0.022, 0.05, 0), "Brass", "Mecanismos"),
    ], None, (0.2, 0.14, 0.14))


def shotgun_body(layer):
    """The shotgun's pieces along +z (the muzzle forward), as one Body for its clips to move."""
    return {"name": "Body", "children": [
        shape("Barrel", (0, 0.0, 0.22), "Cylinder", (0.028, 0.62, 0), "Metal", layer, [90, 0, 0]),
        shape("Tube", (0, -0.035, 0.2), "Cylinder", (0.022, 0.5, 0), "Metal", layer, [90, 0, 0]),
        solid("Pump", (0, -0.035, 0.2), (0.05, 0.05, 0.16), "DarkWood", layer, collider=False),
        solid("Receiver", (0, -0.01, -0.12), (0.055, 0.08, 0.16), "Metal", layer, collider=False),
        solid("Stock", (0, -0.06, -0.33), (0.05, 0.1, 0.28), "OldWood", layer, rotation=[-12, 0, 0], collider=False),
        shape("Muzzle", (0, 0.0, 0.56), "Sphere", (0.09, 0, 0), "Flame", layer, None),
    ]}


muzzle_off = shotgun_body("PickupObjects")
muzzle_off["children"][-1]["scale"] = [0, 0, 0]
pieces += [
    collectable("FlashlightItem", (-0.9, G + 0.86, 4.5), "flashlightTxt", [("/MainCamera", "FlashLight", "CogeFlashLight")], [
        shape("Tube", (0, 0, 0), "Cylinder", (0.045, 0.2, 0), "Metal", "Mecanismos", [0, 0, 90]),
        shape("Head", (0.12, 0, 0), "Cylinder", (0.07, 0.06, 0), "Metal", "Mecanismos", [0, 0, 90]),
        shape("Lens", (0.155, 0, 0), "Cylinder", (0.055, 0.01, 0), "Bulb", "Mecanismos", [0, 0, 90]),
    ], [0, 30, 0], (0.32, 0.1, 0.1)),
    battery("BatteryDesk", (-5.1, G + 0.97, 1.5)),
    battery("BatteryKitchen", (4.2, G + 0.975, 9.55)),
    shotgun_part("ShotgunBarrel", (-3.0, G + 0.8, 3.9), "weaBarrelTxt", [
        shape("Barrel", (0, 0, 0), "Cylinder", (0.028, 0.62, 0), "Metal", "Mecanismos", [0, 0, 90]),
        shape("Tube", (0, -0.035, 0), "Cylinder", (0.022, 0.5, 0), "Metal", "Mecanismos", [0, 0, 90]),
    ]),
    shotgun_part("ShotgunStock", (3.85, G + 0.5, 0.62), "weaStockTxt", [
        solid("Stock", (0, 0, 0), (0.3, 0.1, 0.05), "OldWood", "Mecanismos", collider=False),
        solid("Grip", (0.17, 0.02, 0), (0.08, 0.06, 0.045), "DarkWood", "Mecanismos", collider=False),
    ]),
    shotgun_part("ShotgunPump", (3.55, G + 0.8, 6.85), "weaPumpTxt", [
        solid("Receiver", (0, 0, 0), (0.16, 0.08, 0.055), "Metal", "Mecanismos", collider=False),
        solid("Pump", (0.14, -0.01, 0), (0.16, 0.05, 0.05), "DarkWood", "Mecanismos", collider=False),
    ]),
    ammo("AmmoHall", (-0.9, G + 0.84, 3.92)),
    ammo("AmmoCellar", (4.0, BASE + 0.94, 2.5)),
    # The assembled shotgun waits out of the house until the third part puts it in the hand.
    {"name": "Shotgun", "active": False, "layer": "PickupObjects", "position": [0, -10, 0],
     "components": [
         {"type": "BoxCollider", "fields": {"size": [0.08, 0.14, 0.9]}},
         {"type": "Rigidbody", "fields": {"isKinematic": True}},
         {"type": "InteractablePickupScript", "fields": {
             "interactionString": "shotgunTxt", "interactionDistance": 2.2, "esKinematic": True,
             "pickupPositionOffset": [0, 0, 0], "pickupRotationOffset": [0, -4, 0]}},
         {"type": "AnimationPlayer", "fields": {"clips": "anim/shotgun.clips.json"}}],
     # Held a little up and in from the hand point, clear of the HUD's buttons.
     "children": [{"name": "Hold", "position": [-0.12, 0.1, 0.02], "children": [muzzle_off]}]},
]

# ---------------------------------------------------------------- puzzles
# The puzzle objects, in a template of their own ("Puzzles").
P = "/Puzzles"


def call(target, component, operation, argument=None):
    c = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def activatable(text, event, fire="EVERYTIME", sound="", **fields):
    f = {"interactionString": text, "toggleOnInteractionString": text, "eventFireType": fire,
         "interactionDistance": 2.0, "ActivationEvent": event}
    if sound:
        f["abreSound"] = sound
    f.update(fields)
    return {"type": "VelInteraccionActivar", "fields": f}


def bag_item(name, at, kind, size, material, item_type, text, item_name, rotation=None):
    o = {"name": name, "layer": "PickupObjects", "position": [r(c) for c in at],
         "components": [{"type": "MeshFilter", "fields": {"shape": kind, "size": list(size)}},
                        {"type": "MeshRenderer", "fields": {"material": material}},
                        {"type": "BoxCollider", "fields": {"size": [max(size[0], 0.06)] * 3}},
                        {"type": "Rigidbody", "fields": {"isKinematic": True}},
                        {"type": "InteractableInventoryItemScript", "fields": {
                            "interactionString": text, "itemName": item_name, "inventoryItemType": item_type,
                            "interactionDistance": 2.2, "esKinematic": True, "pickupSounds": "KeyPickup"}}]}
    if rotation:
        o["rotation"] = rotation
    return o


def altar_part(name, at, kind, size, material):
    """An old part of the altar: a pickup whose put-back spot, made where it stands, is its place on the altar."""
    return {"name": name, "layer": "PickupObjects", "position": [r(c) for c in at],
            "components": [{"type": "MeshFilter", "fields": {"shape": kind, "size": list(size)}},
                           {"type": "MeshRenderer", "fields": {"material": material}},
                           {"type": "BoxCollider", "fields": {"size": [0.14, 0.2, 0.14]}},
                           {"type": "Rigidbody", "fields": {"isKinematic": True}},
                           {"type": "InteractablePickupScript", "fields": {
                               "interactionString": "altarPartTxt", "putBackString": "altarPartPut",
                               "autoGeneratePutBackObject": True, "esKinematic": True,
                               "interactionDistance": 2.2, "pickupSounds": "Pickup", "putBackSounds": "PutBack",
                               "OnPutBackEvent": [call(P + "/Altar", "GestorAltar", "item")]}}]}


def sparkle(name, at):
    return {"name": name, "position": [r(c) for c in at],
            "components": [{"type": "ParticleSystem", "fields": {"settings": {
                "rate": 6, "lifetime": 1.4, "speed": 0.1, "spread": 1, "emitRadius": 0.25, "startSize": 0.025,
                "endSize": 0.004, "startColour": [0.9, 0.8, 0.5, 0.9], "endColour": [0.9, 0.6, 0.3, 0],
                "maxParticles": 24}}}]}


B = BASE
altar_top = 0.92
# On the easy levels the complete board and the three old parts standing on the altar are
# delivered from the start: these four count them. They live under the board, which the hard
# levels hide before anything starts.
counted = {"name": "Counted", "children": [
    {"name": f"Part{k}", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "fields": {"size": [0.05, 0.05, 0.05], "isTrigger": True}},
                    {"type": "VelEventTrigger", "fields": {
         "targetTag": "Nobody", "armOnStart": True,
         "ArmEvent": [call(P + "/Altar", "GestorAltar", "item")]}}]} for k in range(4)]}
puzzles = [
    # The study: the code written on a brass plate on the south wall, and the strongbox it opens.
    {"name": "CodePlate", "position": [-2.4, G + 1.5, -1.925], "rotation": [0, 180, 0], "children": [
        solid("Plate", (0, 0, 0), (0.5, 0.22, 0.015), "Brass", "Walls", collider=False),
        {"name": "Writing", "position": [0, -0.05, -0.012],
         "components": [{"type": "WorldText", "fields": {"text": "0000", "size": 0.13,
                                                           "colour": [0.1, 0.07, 0.04, 1]}}]}]},
    {"name": "CodeLock", "layer": "Mecanismos", "position": [-1.55, G + 0.2, 3.0],
     "components": [{"type": "MeshFilter", "fields": {"size": [0.45, 0.34, 0.55]}},
                    {"type": "MeshRenderer", "fields": {"material": "Metal"}},
                    {"type": "BoxCollider", "fields": {"size": [0.45, 0.4, 0.55]}},
                    {"type": "Animator", "fields": {"controller": "anim/codelock.controller.json"}},
                    {"type": "CogePassword", "fields": {"placa": P + "/CodePlate/Writing"}},
                    activatable("codeLockTxt", [call(".", "CogePassword", "SacaTeclado")])],
     "children": [
         {"name": "Lid", "position": [0.225, 0.17, 0], "children": [
             solid("LidPanel", (-0.225, 0.025, 0), (0.46, 0.05, 0.56), "Metal", "Furniture", collider=False)]},
         solid("Dial", (-0.23, 0.0, 0), (0.02, 0.12, 0.12), "Brass", "Furniture", collider=False)]},
    # The study's computer on the desk: it asks for a guest's name.
    {"name": "Computer", "layer": "Mecanismos", "position": [-5.45, G + 1.12, 0.95],
     "components": [{"type": "MeshFilter", "fields": {"size": [0.24, 0.34, 0.46]}},
                    {"type": "MeshRenderer", "fields": {"material": "Metal"}},
                    {"type": "BoxCollider", "fields": {"size": [0.26, 0.36, 0.48]}},
                    {"type": "EasterEgg", "fields": {
                        "Ordenador": "ScreenText", "pantallas": "Screen",
                        "direccionFotos": "https://guests.duskhouse.example/pictures/",
                        "tilingFoto": [2.78, 3.85]}},
                    activatable("computerTxt", [call(".", "EasterEgg", "SacaTeclado")])],
     "children": [
         solid("Screen", (0.125, 0.02, 0), (0.01, 0.26, 0.36), "ScreenGlow", "Furniture", collider=False),
         solid("Stand", (0.0, -0.2, 0), (0.12, 0.06, 0.2), "Metal", "Furniture", collider=False),
         {"name": "ScreenText", "position": [0.14, -0.145, 0], "rotation": [0, -90, 0],
          "components": [{"type": "WorldText", "fields": {"text": "", "size": 0.045,
                                                            "colour": [0.75, 0.95, 0.8, 1]}}]}]},
    # The basement: the altar against the west wall.
    {"name": "Altar", "layer": "Furniture", "position": [1.75, B, 3.4],
     "components": [{"type": "GestorAltar", "fields": {
         "pist1": "BoardMarks", "pist2": "PartMarks", "brilla1": "SparkleA", "brilla2": "SparkleB",
         "posPArt1": P + "/Hiding/PartPlace1", "posPArt2": P + "/Hiding/PartPlace2",
         "posPArt3": P + "/Hiding/PartPlace3",
         "TablaCompleta": "Board", "oldPart1": P + "/Chalice", "oldPart2": P + "/Candlestick",
         "oldPart3": P + "/Skull", "oldPart3easy": "SkullEasy"}}],
     "children": [
         solid("Block", (0, 0.45, 0), (0.8, 0.9, 1.4), "Stone", "Furniture"),
         solid("Cloth", (0.02, 0.905, 0), (0.84, 0.012, 1.2), "RugRed", "Furniture", collider=False),
         dict(solid("Board", (-0.15, altar_top, -0.35), (0.34, 0.02, 0.46), "OldWood", "Furniture", collider=False),
              children=[counted]),
         shape("SkullEasy", (0.0, altar_top + 0.08, 0.45), "Sphere", (0.16, 0, 0), "Bone"),
         sparkle("SparkleA", (0.1, altar_top + 0.2, -0.35)),
         sparkle("SparkleB", (0.1, altar_top + 0.2, 0.3)),
         # Where the pieces of the board go on the two hard levels.
         {"name": "BoardMarks", "children": [
             {"name": "BoardSlot", "layer": "Mecanismos", "position": [-0.15, altar_top + 0.03, -0.35],
              "components": [
                  {"type": "MeshFilter", "fields": {"size": [0.34, 0.01, 0.46]}},
                  {"type": "MeshRenderer", "fields": {"material": "Soot"}},
                  {"type": "BoxCollider", "fields": {"size": [0.34, 0.06, 0.46]}},
                  activatable("boardSlotTxt", [call(P + "/Altar", "GestorAltar", "PiezaOuija")], sound="PuzzOk",
                              requiereObjetoInventario=True, requiredItemType="TrzOui", removeOnUse=True,
                              failedInteractionString="boardSlotNeeds")]}]},
         {"name": "PartMarks", "children": [sparkle("Marks", (0.0, altar_top + 0.1, 0.1))]},
         # The two offerings the player always brings.
         {"name": "MedalSlot", "layer": "Mecanismos", "position": [0.15, altar_top + 0.03, 0.0],
          "components": [
              {"type": "MeshFilter", "fields": {"shape": "Cylinder", "size": [0.12, 0.02, 0]}},
              {"type": "MeshRenderer", "fields": {"material": "Soot"}},
              {"type": "BoxCollider", "fields": {"size": [0.16, 0.06, 0.16]}},
              activatable("medalSlotTxt", [call(P + "/Altar", "GestorAltar", "item")], fire="ONCE", sound="PuzzOk",
                          requiereObjetoInventario=True, requiredItemType="Medalla", removeOnUse=True,
                          failedInteractionString="medalSlotNeeds")]},
         {"name": "PhotoSlot", "layer": "Mecanismos", "position": [-0.2, altar_top + 0.03, 0.0],
          "components": [
              {"type": "MeshFilter", "fields": {"size": [0.16, 0.01, 0.2]}},
              {"type": "MeshRenderer", "fields": {"material": "Soot"}},
              {"type": "BoxCollider", "fields": {"size": [0.18, 0.06, 0.22]}},
              activatable("photoSlotTxt", [call(P + "/Altar", "GestorAltar", "item")], fire="ONCE", sound="PuzzOk",
                          requiereObjetoInventario=True, requiredItemType="Foto", removeOnUse=True,
                          failedInteractionString="photoSlotNeeds")]},
     ]},
    altar_part("Chalice", (2.0, B + altar_top + 0.1, 2.85), "Cylinder", (0.12, 0.2, 0), "Brass"),
    altar_part("Candlestick", (2.0, B + altar_top + 0.1, 3.2), "Cylinder", (0.05, 0.2, 0), "Wax"),
    altar_part("Skull", (1.75, B + altar_top + 0.08, 3.85), "Sphere", (0.16, 0, 0), "Bone"),
    # Where the hard levels scatter the old parts.
    {"name": "Hiding", "children": [
        {"name": "PartPlace1", "position": [4.3, B + 1.0, 2.5]},
        {"name": "PartPlace2", "position": [2.3, B + 1.3, 8.85]},
        {"name": "PartPlace3", "position": [3.2, G + 0.86, 6.4]}]},
    # The three pieces of the spirit board, lying in the house.
    bag_item("BoardPieceA", (5.5, B + 0.02, 3.2), "Box", (0.15, 0.01, 0.12), "OldWood", "TrzOui", "boardPieceTxt",
             "boardPieceName"),
    bag_item("BoardPieceB", (-0.9, G + 0.82, 4.6), "Box", (0.15, 0.01, 0.12), "OldWood", "TrzOui", "boardPieceTxt",
             "boardPieceName"),
    bag_item("BoardPieceC", (-5.2, G + 0.95, 1.5), "Box", (0.15, 0.01, 0.12), "OldWood", "TrzOui", "boardPieceTxt",
             "boardPieceName"),
    # The straw pile, with the medal beneath it.
    {"name": "StrawPile", "layer": "Mecanismos", "position": [3.4, B + 0.04, 7.0],
     "components": [{"type": "MeshFilter", "fields": {"shape": "Sphere", "size": [1.1, 0, 0]}},
                    {"type": "MeshRenderer", "fields": {"material": "Straw"}},
                    {"type": "SphereCollider", "fields": {"radius": 0.55}},
                    {"type": "QuitaPaja"},
                    activatable("strawTxt", [call(".", "QuitaPaja", "ReduceMonton")])]},
    bag_item("Medal", (3.4, B + 0.03, 7.0), "Cylinder", (0.1, 0.012, 0), "Brass", "Medalla", "medalTxt",
             "medalName"),
    # A stuck cabinet by the boiler, forced by tapping its door; the photo is inside.
    group("Cabinet", (6.7, B, 4.3), [
        solid("Back", (0.22, 0.5, 0), (0.04, 1.0, 0.8), "OldWood", "Furniture"),
        solid("SideL", (0, 0.5, -0.38), (0.48, 1.0, 0.04), "OldWood", "Furniture"),
        solid("SideR", (0, 0.5, 0.38), (0.48, 1.0, 0.04), "OldWood", "Furniture"),
        solid("Top", (0, 0.98, 0), (0.48, 0.04, 0.8), "OldWood", "Furniture"),
        solid("Shelf", (0, 0.4, 0), (0.44, 0.03, 0.72), "OldWood", "Furniture"),
    ]),
    # The door's own object is its hinge, so the opening swings its collider out of the way too.
    {"name": "StuckDoor", "layer": "Mecanismos", "position": [6.44, B + 0.5, 3.92],
     "components": [{"type": "BoxCollider", "fields": {"size": [0.04, 0.96, 0.76], "center": [0, 0, 0.38]}},
                    {"type": "Animator", "fields": {"controller": "anim/tapdoor.controller.json"}},
                    {"type": "CompletaSlider"},
                    activatable("stuckDoorTxt", [call(".", "CompletaSlider", "TapSuma")], sound="DoorLocked")],
     "children": [
         solid("Panel", (0, 0, 0.38), (0.03, 0.96, 0.76), "DoorWood", "Furniture", collider=False),
         shape("Knob", (-0.03, 0, 0.66), "Sphere", (0.05, 0, 0), "Brass")]},
    bag_item("Photo", (6.7, B + 0.43, 4.3), "Box", (0.1, 0.005, 0.14), "Paper", "Foto", "photoTxt", "photoName"),
    # The rabbit that wanders the living room; shot, it leaves its body and a toy duck.
    {"name": "Buny", "tag": "Buny", "layer": "Enemy", "position": [1.8, G, 3.2],
     "components": [{"type": "NavMeshAgent", "fields": {"speed": 0.8, "angularSpeed": 240, "baseOffset": 0.17}},
                    {"type": "SphereCollider", "fields": {"radius": 0.18}},
                    {"type": "MeshFilter", "fields": {"shape": "Sphere", "size": [0.34, 0, 0]}},
                    {"type": "MeshRenderer", "fields": {"material": "Fur"}},
                    {"type": "BunyQuest", "fields": {"mMesh": ".", "agent": ".", "patito": "Duck",
                                                     "deadbuny": "Dead"}},
                    {"type": "RenoMovement", "fields": {"points": [P + "/BunyPath/A", P + "/BunyPath/B",
                                                                   P + "/BunyPath/C"]}}],
     "children": [
         shape("Head", (0, 0.12, 0.19), "Sphere", (0.18, 0, 0), "Fur"),
         shape("EarL", (-0.04, 0.26, 0.19), "Capsule", (0.04, 0.16, 0), "Fur"),
         shape("EarR", (0.04, 0.26, 0.19), "Capsule", (0.04, 0.16, 0), "Fur"),
         dict(shape("Dead", (0, -0.12, 0), "Sphere", (0.34, 0, 0), "RugRed"), active=False, scale=[1.3, 0.3, 1.0]),
         dict(shape("Duck", (0.3, -0.1, 0), "Sphere", (0.12, 0, 0), "Wax"), active=False)]},
    {"name": "BunyPath", "children": [
        {"name": "A", "position": [1.8, G, 3.2]}, {"name": "B", "position": [5.7, G, 3.0]},
        {"name": "C", "position": [5.5, G, -0.3]}]},
]

templates = {
    "House": {"name": "House", "children": pieces},
    "Puzzles": {"name": "Puzzles", "children": puzzles},
    "Chair": {"name": "Chair", "children": [
        solid("Seat", (0, 0.45, 0), (0.44, 0.04, 0.44), "DarkWood", "Furniture", collider=False),
        solid("Back", (0, 0.72, -0.2), (0.44, 0.5, 0.04), "DarkWood", "Furniture", collider=False),
    ] + [solid(f"Leg{i}", (sx * 0.19, 0.225, sz * 0.19), (0.04, 0.45, 0.04), "DarkWood", "Furniture", collider=False)
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])] + [
        {"name": "Body", "layer": "Furniture", "position": [0, 0.45, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [0.44, 0.9, 0.44]}}]}]},
    "Crate": {"name": "Crate", "children": [
        solid("Box", (0, 0.3, 0), (0.6, 0.6, 0.6), "CrateWood", "Furniture")]},
}


def nav_surface(o):
    """How the creature walks a solid: on top of floors and steps, under ceilings, round the rest."""
    if o.get("layer") in ("Floor", "NoisyFloor"):
        return "Floor"
    if "Ceiling" in o.get("name", ""):
        return "Ceiling"
    return "None"


def mark_walkable(o):
    """Every solid piece also tells the navigation bake its box; what moves or is used does not."""
    if o.get("layer") in ("PickupObjects", "Enemy"):
        return
    comps = o.get("components", [])
    for c in comps:
        if c["type"] == "BoxCollider" and not any(x["type"] == "NavGeometrySource" for x in comps):
            fields = {"surface": nav_surface(o), "size": c["fields"]["size"]}
            if "center" in c["fields"]:
                fields["center"] = c["fields"]["center"]
            comps.append({"type": "NavGeometrySource", "fields": fields})
            break
    for child in o.get("children", []):
        mark_walkable(child)


for t in templates.values():
    mark_walkable(t)


def dump(value, indent=0):
    """JSON with one scene object per line, so the file reads as a list of pieces."""
    pad = "  " * indent
    if isinstance(value, dict) and "children" in value and indent < 8:
        head = {k: v for k, v in value.items() if k != "children"}
        text = json.dumps(head, ensure_ascii=False)[:-1]
        inner = ",\n".join(pad + "  " + dump(c, indent + 1) for c in value["children"])
        return text + (", " if len(head) else "") + '"children": [\n' + inner + "\n" + pad + "]}"
    return json.dumps(value, ensure_ascii=False)


root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
out = os.path.join(root, "content", "templates", "house.json")
with open(out, "w", encoding="utf-8") as f:
    f.write("{\n\"templates\": {\n")
    f.write(",\n".join(f'"{name}": ' + dump(t, 0) for name, t in templates.items()))
    f.write("\n}\n}\n")
print(os.path.normpath(out), len(pieces), "pieces")
