#!/usr/bin/env python3
"""Writes the creature: its body (content/templates/creature.json) and its
clips (content/anim/creature.clips.json). The body is a tree of joints, each
a bare transform the clips turn, with primitive meshes hung below them; the
clips are keyframed joint poses. The state machine that plays them is
hand-written in content/anim/creature.controller.json.

    python3 tools/content/make_creature.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

# Lengths of the long limbs (metres).
UPPER_ARM, FOREARM, THIGH, SHIN = 0.62, 0.78, 0.55, 0.7


def r(v):
    return round(v, 3)


def mesh(name, kind, size, material, at=(0, 0, 0), rotation=None, scale=None):
    o = {"name": name, "position": [r(x) for x in at], "layer": "Enemy",
         "components": [{"type": "MeshFilter", "fields": {"shape": kind, "size": [r(s) for s in size]}},
                        {"type": "MeshRenderer", "fields": {"material": material}}]}
    if rotation:
        o["rotation"] = rotation
    if scale:
        o["scale"] = scale
    return o


def joint(name, at, children):
    return {"name": name, "position": [r(x) for x in at], "children": children}


def limb(length, radius, material="CreatureSkin"):
    """A capsule hanging down from its joint."""
    return mesh("Bone", "Capsule", (radius * 2, length + radius, radius * 2), material, (0, -length / 2, 0))


def hand(side):
    fingers = []
    for i, spread in enumerate((-14, -4, 6, 16)):
        fingers.append(mesh(f"Finger{i}", "Capsule", (0.022, 0.2, 0.022), "CreatureSkin",
                            (side * 0.01 + (i - 1.5) * 0.022, -0.1, 0.02), rotation=[12, 0, spread]))
    return joint("Hand", (0, -FOREARM, 0), [mesh("Palm", "Sphere", (0.07, 0.07, 0.07), "CreatureSkin",
                                                 scale=[1.0, 0.6, 1.3])] + fingers)


def arm(name, x):
    side = 1 if x > 0 else -1
    return joint(name, (x, 0.04, 0.52), [
        limb(UPPER_ARM, 0.045),
        joint("Elbow", (0, -UPPER_ARM, 0), [
            mesh("Knob", "Sphere", (0.085, 0.085, 0.085), "CreatureSkin"),
            limb(FOREARM, 0.034), hand(side)])])


def leg(name, x):
    return joint(name, (x, -0.02, -0.12), [
        limb(THIGH, 0.055),
        joint("Knee", (0, -THIGH, 0), [
            mesh("Knob", "Sphere", (0.095, 0.095, 0.095), "CreatureSkin"),
            limb(SHIN, 0.038),
            joint("Foot", (0, -SHIN, 0), [mesh("Sole", "Capsule", (0.06, 0.24, 0.06), "CreatureSkin",
                                                (0, -0.02, 0.08), rotation=[90, 0, 0])])])])


def head():
    eyes = []
    for x in (-0.045, 0.045):
        eyes.append(mesh("Socket" + ("L" if x < 0 else "R"), "Sphere", (0.06, 0.06, 0.06), "Soot",
                         (x, 0.035, 0.1), scale=[1.0, 0.7, 0.6]))
        eyes.append(mesh("Eye" + ("L" if x < 0 else "R"), "Sphere", (0.02, 0.02, 0.02), "CreatureEye",
                         (x, 0.035, 0.122)))
    teeth = [mesh(f"Tooth{i}", "Box", (0.012, 0.035, 0.012), "Porcelain", ((i - 2.5) * 0.017, 0.02, 0.1))
             for i in range(6)]
    jaw = joint("Jaw", (0, -0.04, -0.02), [
        mesh("Mandible", "Box", (0.11, 0.03, 0.15), "CreatureSkin", (0, -0.01, 0.07)),
        mesh("Mouth", "Box", (0.095, 0.02, 0.13), "CreatureMouth", (0, 0.008, 0.065))] + teeth)
    return joint("Head", (0, 0.03, 0.2), [
        mesh("Skull", "Sphere", (0.2, 0.2, 0.2), "CreatureSkin", (0, 0.03, 0.02), scale=[0.85, 0.95, 1.15]),
        mesh("Maw", "Box", (0.1, 0.03, 0.05), "CreatureMouth", (0, -0.035, 0.1))] + eyes + [jaw])


def body():
    ribs = [mesh(f"Rib{i}", "Capsule", (0.03, 0.3, 0.03), "CreatureSkin", (0, -0.02, 0.1 + i * 0.09),
                 rotation=[0, 0, 90]) for i in range(4)]
    spine = [mesh(f"Vertebra{i}", "Sphere", (0.05, 0.05, 0.05), "CreatureSkin", (0, 0.1, i * 0.1))
             for i in range(7)]
    chest = joint("Chest", (0, 0.04, 0.05), [
        mesh("Torso", "Capsule", (0.24, 0.72, 0.24), "CreatureSkin", (0, 0, 0.28), rotation=[90, 0, 0],
             scale=[1.1, 1.0, 0.8])] + ribs + spine + [
        joint("Neck", (0, 0.06, 0.62), [
            mesh("Throat", "Capsule", (0.07, 0.26, 0.07), "CreatureSkin", (0, 0, 0.1), rotation=[90, 0, 0]),
            head()]),
        arm("ArmL", -0.16), arm("ArmR", 0.16)])
    return joint("Hips", (0, 0.62, 0), [
        mesh("Pelvis", "Sphere", (0.24, 0.24, 0.24), "CreatureSkin", scale=[1.0, 0.7, 1.0]),
        chest, leg("LegL", -0.12), leg("LegR", 0.12)])


ACTIONS = ["enPose", "andando", "Correr", "atacar", "SaltoSuelo", "SaltoTecho"]


def template():
    return {"templates": {"Creature": {
        "name": "Creature", "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "Animator", "fields": {"controller": "anim/creature.controller.json",
                                            "lookAtBone": "Hips/Chest/Neck/Head", "lookAtLimit": 70}},
            {"type": "AnimController", "fields": {"acciones": ACTIONS, "patrol": "GhoulStep"}}],
        "children": [body()]}}}


# ---- clips ------------------------------------------------------------------

BONES = {
    "hips": "Hips", "chest": "Hips/Chest", "neck": "Hips/Chest/Neck", "head": "Hips/Chest/Neck/Head",
    "jaw": "Hips/Chest/Neck/Head/Jaw",
    "armL": "Hips/Chest/ArmL", "elbowL": "Hips/Chest/ArmL/Elbow", "handL": "Hips/Chest/ArmL/Elbow/Hand",
    "armR": "Hips/Chest/ArmR", "elbowR": "Hips/Chest/ArmR/Elbow", "handR": "Hips/Chest/ArmR/Elbow/Hand",
    "legL": "Hips/LegL", "kneeL": "Hips/LegL/Knee", "legR": "Hips/LegR", "kneeR": "Hips/LegR/Knee",
}

# The crawl's rest: elbows and knees raised above the back, hands and feet
# planted wide, the head pushed forward on a long neck.
CRAWL = {
    "hips": [0, 0, 0], "hipsY": 0.62, "hipsZ": 0.0, "chest": [4, 0, 0], "neck": [-12, 0, 0], "head": [-8, 0, 6], "jaw": [18, 0, 0],
    "armL": [-25, 0, -118], "elbowL": [0, 0, 112], "handL": [20, 0, 0],
    "armR": [-25, 0, 118], "elbowR": [0, 0, -112], "handR": [20, 0, 0],
    "legL": [20, 0, -105], "kneeL": [0, 0, 98], "legR": [20, 0, 105], "kneeR": [0, 0, -98],
}


def pose(base, **changes):
    p = {k: list(v) if isinstance(v, list) else v for k, v in base.items()}
    for k, v in changes.items():
        if isinstance(v, list):
            p[k] = [a + b for a, b in zip(p[k], v)]
        else:
            p[k] = p[k] + v
    return p


def clip(length, frames, loop=True, events=None, smooth=True):
    """frames: [(time, pose)]; every pose names the same bones."""
    tracks = [{"path": "Hips", "property": "position",
               "keys": [[r(t), [0, r(p["hipsY"]), r(p["hipsZ"])]] for t, p in frames]}]
    for key, path in BONES.items():
        tracks.append({"path": path, "property": "rotation", "keys": [[r(t), [r(a) for a in p[key]]] for t, p in frames]})
    if smooth:
        for t in tracks:
            t["interpolation"] = "smooth"
    c = {"length": length, "loop": loop, "tracks": tracks}
    if events:
        c["events"] = events
    return c


def gait(base, length, swing, lift, bob, steps=8):
    """A diagonal gait: left arm with right leg, then the others."""
    frames = []
    for i in range(steps + 1):
        t = length * i / steps
        a = 2 * math.pi * i / steps
        s, up1, up2 = math.sin(a), max(0.0, math.sin(a)), max(0.0, -math.sin(a))
        frames.append((t, pose(base, hipsY=bob * abs(math.cos(a)) - bob,
                               hips=[0, 4 * s, 0], head=[0, -6 * s, 0], jaw=[4 * math.sin(2 * a), 0, 0],
                               armL=[-swing * s, 0, lift * up1], elbowL=[0, 0, -lift * up1 * 0.6],
                               armR=[swing * s, 0, -lift * up2], elbowR=[0, 0, lift * up2 * 0.6],
                               legR=[-swing * s, 0, lift * up1], kneeR=[0, 0, -lift * up1 * 0.5],
                               legL=[swing * s, 0, -lift * up2], kneeL=[0, 0, lift * up2 * 0.5])))
    return frames


def steps(length, count=2):
    return [{"time": r(length * (i + 0.5) / count), "operation": "AnimaPasos"} for i in range(count)]


IDLE = pose(CRAWL, hipsY=-0.12, hips=[-32, 0, 0], chest=[-6, 0, 0], neck=[30, 0, 0], head=[8, 0, 18],
            armL=[62, 0, 64], elbowL=[-40, 0, -80], armR=[58, 0, -70], elbowR=[-30, 0, 84],
            legL=[-40, 0, 20], kneeL=[0, 0, 0], legR=[-40, 0, -20], kneeR=[0, 0, 0])
CEILING = pose(CRAWL, hipsY=-0.22, armL=[0, 0, -22], elbowL=[0, 0, 26], armR=[0, 0, 22], elbowR=[0, 0, -26],
               legL=[0, 0, -20], kneeL=[0, 0, 20], legR=[0, 0, 20], kneeR=[0, 0, -20], neck=[-18, 0, 0])
RUN = pose(CRAWL, hipsY=-0.08, chest=[6, 0, 0], neck=[-6, 0, 0], jaw=[10, 0, 0])
LOW = pose(CRAWL, hipsY=-0.3, armL=[0, 0, -10], elbowL=[0, 0, 16], armR=[0, 0, 10], elbowR=[0, 0, -16],
           legL=[0, 0, -10], kneeL=[0, 0, 12], legR=[0, 0, 10], kneeR=[0, 0, -12])
REACH_UP = pose(CRAWL, hipsY=0.45, hips=[-60, 0, 0], neck=[-30, 0, 0], armL=[-150, 0, 80], elbowL=[0, 0, -100],
                armR=[-150, 0, -80], elbowR=[0, 0, 100], legL=[-10, 0, 90], kneeL=[0, 0, -90],
                legR=[-10, 0, -90], kneeR=[0, 0, 90])
REAR = pose(CRAWL, hipsY=0.35, hips=[-55, 0, 0], chest=[-10, 0, 0], neck=[40, 0, 0], head=[0, 0, -6], jaw=[30, 0, 0],
            armL=[-120, 0, 70], elbowL=[-60, 0, -90], armR=[-120, 0, -70], elbowR=[-60, 0, 90],
            legL=[-30, 0, 80], kneeL=[0, 0, -80], legR=[-30, 0, -80], kneeR=[0, 0, 80])
LUNGE = pose(REAR, hipsY=-0.15, hipsZ=0.55, hips=[25, 0, 0], neck=[-20, 0, 0], head=[-15, 0, 6], jaw=[24, 0, 0],
             armL=[90, 0, -40], elbowL=[30, 0, 20], armR=[90, 0, 40], elbowR=[30, 0, -20])


def clips():
    c = {}
    breath = IDLE
    c["Idle"] = clip(3.0, [(0, breath), (1.5, pose(breath, hipsY=0.02, chest=[-3, 0, 0], head=[0, 0, 10], jaw=[10, 0, 0])),
                           (3.0, breath)])
    c["Walk"] = clip(1.4, gait(CRAWL, 1.4, 22, 24, 0.04), events=steps(1.4))
    c["Crawl"] = clip(1.6, gait(LOW, 1.6, 18, 16, 0.02), events=steps(1.6))
    c["Run"] = clip(0.7, gait(RUN, 0.7, 34, 30, 0.08), events=steps(0.7))
    c["CeilingIdle"] = clip(2.4, [(0, CEILING), (1.2, pose(CEILING, head=[0, 0, -20], jaw=[12, 0, 0])), (2.4, CEILING)])
    c["CeilingCrawl"] = clip(1.2, gait(CEILING, 1.2, 26, 14, 0.03), events=steps(1.2))
    # Up to the ceiling: gather, spring (the traversal starts), reach.
    c["JumpUp"] = clip(0.9, [(0, CRAWL), (0.3, LOW), (0.45, REACH_UP), (0.9, CEILING)], loop=False,
                       events=[{"time": 0.35, "operation": "FromAnimaJump"}])
    c["JumpDown"] = clip(0.9, [(0, CEILING), (0.2, LOW), (0.55, REACH_UP), (0.9, CRAWL)], loop=False,
                         events=[{"time": 0.25, "operation": "FromAnimaJump"}])
    # Rear up with the jaw wide, then throw itself forward.
    c["Attack"] = clip(1.6, [(0, CRAWL), (0.4, REAR), (0.7, pose(REAR, jaw=[12, 0, 0])), (0.9, LUNGE),
                             (1.6, pose(LUNGE, hipsZ=-0.1))], loop=False)
    c["AttackLow"] = clip(1.6, [(0, CRAWL), (0.4, pose(REAR, hipsY=-0.25, hips=[30, 0, 0])), (0.9, pose(LUNGE, hipsY=-0.2)),
                                (1.6, pose(LUNGE, hipsY=-0.2, hipsZ=-0.1))], loop=False)
    return {"clips": c}


def dump(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    dump(os.path.join(ROOT, "templates", "creature.json"), template())
    dump(os.path.join(ROOT, "anim", "creature.clips.json"), clips())
