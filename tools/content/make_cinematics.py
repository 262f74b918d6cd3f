#!/usr/bin/env python3
"""Writes the house's films: content/anim/cinematics.clips.json (the camera
rig's moves) and one timeline per film in content/anim/ (intro, the game-over
films, the bad, good and hard endings).

A move is a list of keys (time, position, (pitch, yaw, roll)) for the rig, the
object whose cinematic camera driver the camera looks through; optional lens keys (time, degrees)
change its field of view. Signals call the house set-up, the game manager
and the sound manager at their times.
Run it again after changing a film: python3 tools/content/make_cinematics.py
"""
import json
import os

RIG = "/Cinematics/Rig"
CASA, GESTOR, SOUND = "/Casa", "/GameGestor", "/SoundManager"


def clip(keys, lens=None):
    length = keys[-1][0]
    tracks = [
        {"path": "", "property": "position", "interpolation": "smooth",
         "keys": [[t, list(p)] for t, p, _ in keys]},
        {"path": "", "property": "rotation", "interpolation": "smooth",
         "keys": [[t, list(a)] for t, _, a in keys]},
    ]
    if lens:
        tracks.append({"path": "", "property": "float", "component": "CineBrain", "operation": "SetFieldOfView",
                       "interpolation": "smooth", "keys": [[t, v] for t, v in lens]})
    return {"length": length, "tracks": tracks}


def signal(time, target, component, operation, argument=None):
    s = {"time": time, "target": target, "component": component, "operation": operation}
    if argument is not None:
        s["argument"] = argument
    return s


def title(time, term):
    return signal(time, GESTOR, "GameGestor", "SacaTexto", term)


def sound(time, name):
    return signal(time, SOUND, "SoundManager", "SoundSonido", name)


FILMS = {
    # Down the hall from the front door, a look into the study where the
    # player sleeps, then through the living-room door to the creature.
    "intro": {
        "keys": [
            (0.0, (0.0, 1.7, -1.6), (4, 0, 0)),
            (4.0, (0.0, 1.65, 0.4), (6, -8, 0)),
            (6.5, (-0.6, 1.55, 1.45), (14, -90, 0)),
            (8.5, (-0.6, 1.55, 1.45), (10, -60, 0)),
            (10.5, (0.2, 1.5, 0.85), (8, 90, 0)),
            (13.5, (1.9, 1.25, 0.9), (14, 80, 0)),
            (16.0, (2.1, 1.15, 0.95), (14, 78, 0)),
            (18.0, (2.1, 1.15, 0.95), (14, 78, 0)),
        ],
        "lens": [(0.0, 55), (13.0, 55), (16.0, 34), (18.0, 30)],
        "signals": [
            signal(0.3, CASA, "GestorCasa", "QuitaFade"),
            title(0.8, "introTitle"),
            signal(2.0, CASA, "GestorCasa", "ActivaSkip"),
            sound(5.5, "DoorCreakSlow"),
            signal(6.8, CASA, "GestorCasa", "MsgIntro"),
            sound(11.0, "GhoulBreath"),
            sound(14.5, "GhoulGrowl"),
            title(14.6, "introCreature"),
            signal(18.0, CASA, "GestorCasa", "OnFinishIntro"),
        ],
    },
    # The study from the ceiling corner, turning slowly over the bed.
    "gameover1": {
        "keys": [
            (0.0, (-1.7, 2.5, -1.5), (28, -30, 0)),
            (5.0, (-2.2, 2.4, -1.0), (34, -15, 0)),
            (9.0, (-2.6, 2.3, -0.6), (40, -5, 0)),
        ],
        "signals": [
            signal(0.5, GESTOR, "GameGestor", "QuitaFade"),
            sound(1.0, "ScareSting"),
            signal(2.0, GESTOR, "GameGestor", "FraseGameOver"),
            signal(7.5, GESTOR, "GameGestor", "GameOver"),
            signal(8.5, GESTOR, "GameGestor", "ActGameOver"),
        ],
    },
    # Up from the hall floor to the ceiling, where it waits.
    "gameover2": {
        "keys": [
            (0.0, (0.0, 0.3, 1.0), (-10, 0, 0)),
            (4.0, (0.0, 0.5, 3.0), (-40, 0, 0)),
            (7.0, (0.0, 0.6, 4.0), (-70, 0, 0)),
        ],
        "lens": [(0.0, 60), (7.0, 40)],
        "signals": [
            signal(0.5, GESTOR, "GameGestor", "QuitaFade"),
            sound(2.5, "GhoulScreech"),
            signal(3.0, GESTOR, "GameGestor", "FraseGameOver"),
            signal(7.0, GESTOR, "GameGestor", "ActGameOver"),
        ],
    },
    # The hard ending: down the cellar stairs into the dark.
    "extreme": {
        "keys": [
            (0.0, (6.45, 1.7, 4.2), (20, 0, 0)),
            (5.0, (6.45, -0.6, 7.2), (32, 0, 0)),
            (9.0, (6.0, -1.4, 8.6), (25, -60, 0)),
            (11.0, (5.8, -1.5, 8.6), (25, -75, 0)),
        ],
        "lens": [(0.0, 55), (11.0, 45)],
        "signals": [
            sound(1.0, "DoorCreakSlow"),
            title(2.0, "endHard"),
            sound(8.0, "GhoulScare"),
            signal(10.0, GESTOR, "GameGestor", "GameOver"),
            signal(10.5, GESTOR, "GameGestor", "ActGameOverHard"),
        ],
    },
    # The bad ending: the front door stays shut; the camera backs away from it.
    "bad": {
        "keys": [
            (0.0, (0.0, 1.6, -0.6), (0, 180, 0)),
            (6.0, (0.0, 1.7, 3.0), (8, 180, 0)),
            (10.0, (0.0, 2.4, 6.0), (20, 180, 0)),
        ],
        "signals": [
            signal(0.5, GESTOR, "GameGestor", "QuitaFade"),
            sound(1.0, "DoorLocked"),
            title(1.5, "endBad"),
            sound(7.0, "GhoulGrowl"),
            signal(9.0, GESTOR, "GameGestor", "ActGameOverHard"),
        ],
    },
    # The good ending: through the living room to the window and the dawn.
    "good": {
        "keys": [
            (0.0, (2.0, 1.5, 3.0), (5, 160, 0)),
            (6.0, (3.6, 1.5, 0.0), (0, 175, 0)),
            (11.0, (3.9, 1.5, -1.2), (-4, 180, 0)),
        ],
        "lens": [(0.0, 55), (11.0, 38)],
        "signals": [
            signal(0.5, GESTOR, "GameGestor", "QuitaFade"),
            sound(1.0, "PuzzOk"),
            title(1.5, "endGood"),
            title(6.5, "endGood2"),
            signal(10.5, GESTOR, "GameGestor", "ActGameOverHard"),
        ],
    },
}

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "anim")
clips = {}
for name, film in FILMS.items():
    clips[name] = clip(film["keys"], film.get("lens"))
with open(os.path.join(root, "cinematics.clips.json"), "w", encoding="utf-8") as f:
    json.dump({"clips": clips}, f, indent=1)
    f.write("\n")
for name, film in FILMS.items():
    timeline = {"length": film["keys"][-1][0],
                "tracks": [{"target": RIG, "clips": "anim/cinematics.clips.json",
                            "items": [{"clip": name, "start": 0}]}],
                "signals": sorted(film["signals"], key=lambda s: s["time"])}
    with open(os.path.join(root, f"{name}.timeline.json"), "w", encoding="utf-8") as f:
        json.dump(timeline, f, indent=1)
        f.write("\n")
print("films:", ", ".join(FILMS))
