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


def mesh(name, kind, size, material, at=(0, 0, 0), rotation=None, scale=None, more=()):
    """`more` are further components of the piece."""
    o = {"name": name, "position": [r(x) for x in at], "layer": "Enemy",
         "components": [{"type": "MeshFilter", "fields": {"shape": kind, "size": [r(s) for s in size]}},
                        {"type": "MeshRenderer", "fields": {"material": material}}] + list(more)}
    if rotation:
        o["rotation"] = rotation
    if scale:
        o["scale"] = scale
    return o


def joint(name, at, children, ragdoll=None):
    """`ragdoll`: the bone's body and joint, from `body_part`."""
    o = {"name": name, "position": [r(x) for x in at], "children": children}
    if ragdoll:
        o["layer"] = "Enemy"
        o["components"] = ragdoll
    return o


# ---- ragdoll ----------------------------------------------------------------
# Every big bone carries a body of the ragdoll: kinematic while the clips
# move the bones, simulated once the creature is shot down. Each is joined
# to its parent bone's body: cone-twist at shoulders, hips, neck and waist,
# hinges at elbows and knees. Anchors sit at the bone's own joint.


def capsule(length, radius, center, direction="Y"):
    return {"type": "CapsuleCollider", "fields": {"radius": r(radius), "height": r(length), "center": [r(c) for c in center],
                                                  "direction": direction}}


def box(size, center):
    return {"type": "BoxCollider", "fields": {"size": [r(s) for s in size], "center": [r(c) for c in center]}}


def body_part(shape, mass, joint_to=None, **limits):
    parts = [shape, {"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": True, "angularDrag": 0.6}}]
    if joint_to:
        kind, axis = joint_to
        fields = {"connectedBody": "..", "axis": axis}
        fields.update(limits)
        parts.append({"type": kind, "fields": fields})
    return parts


def limb_part(length, radius, mass, kind, **limits):
    # A limb hangs along its joint's -y: the cone twists about it, a hinge bends about x.
    axis = [0, -1, 0] if kind == "ConeTwistJoint" else [1, 0, 0]
    return body_part(capsule(length + radius, radius * 1.6, (0, -length / 2, 0)), mass, (kind, axis), **limits)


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
        limb(UPPER_ARM, 0.034),
        joint("Elbow", (0, -UPPER_ARM, 0), [
            mesh("Knob", "Sphere", (0.07, 0.07, 0.07), "CreatureSkin"),
            limb(FOREARM, 0.026), hand(side)],
            limb_part(FOREARM, 0.026, 2.0, "HingeJoint", lowerLimit=-150, upperLimit=150))],
        limb_part(UPPER_ARM, 0.034, 3.0, "ConeTwistJoint", swingLimit1=80, swingLimit2=80, twistLimit=40))


def leg(name, x):
    return joint(name, (x, -0.02, -0.12), [
        limb(THIGH, 0.042),
        joint("Knee", (0, -THIGH, 0), [
            mesh("Knob", "Sphere", (0.08, 0.08, 0.08), "CreatureSkin"),
            limb(SHIN, 0.03),
            joint("Foot", (0, -SHIN, 0), [mesh("Sole", "Capsule", (0.06, 0.24, 0.06), "CreatureSkin",
                                                (0, -0.02, 0.08), rotation=[90, 0, 0])])],
            limb_part(SHIN, 0.03, 3.0, "HingeJoint", lowerLimit=-150, upperLimit=150))],
        limb_part(THIGH, 0.042, 5.0, "ConeTwistJoint", swingLimit1=80, swingLimit2=80, twistLimit=30))


def teeth(name, y, z, down):
    """A crooked row of thin teeth along the front of a jaw."""
    return [mesh(f"{name}{i}", "Box", (0.009, 0.036 + 0.012 * ((i * 5) % 3), 0.009), "Porcelain",
                 ((i - 3) * 0.014, y + (-0.018 if down else 0.018), z - abs(i - 3) * 0.014), rotation=[0, 0, (i - 3) * 4])
            for i in range(7)]


def head():
    eyes = []
    for x in (-0.045, 0.045):
        side = "L" if x < 0 else "R"
        eyes.append(mesh("Socket" + side, "Sphere", (0.075, 0.075, 0.075), "Soot", (x, 0.045, 0.135), scale=[1.0, 0.8, 0.5]))
        eyes.append(mesh("Eye" + side, "Sphere", (0.016, 0.016, 0.016), "CreatureEye", (x, 0.042, 0.152)))
    jaw = joint("Jaw", (0, -0.05, 0.0), [
        mesh("Mandible", "Box", (0.09, 0.025, 0.18), "CreatureSkin", (0, -0.012, 0.09)),
        mesh("Tongue", "Box", (0.07, 0.012, 0.16), "CreatureMouth", (0, 0.005, 0.08))] + teeth("Tooth", 0.0, 0.165, False))
    return joint("Head", (0, 0.03, 0.2), [
        mesh("Skull", "Sphere", (0.24, 0.24, 0.24), "CreatureSkin", (0, 0.04, 0.02), scale=[0.78, 0.85, 1.3]),
        mesh("Maw", "Box", (0.085, 0.03, 0.12), "CreatureMouth", (0, -0.045, 0.1))] +
        teeth("Fang", -0.06, 0.165, True) + eyes + [jaw])


def body():
    ribs = [mesh(f"Rib{i}", "Capsule", (0.022, 0.33 - i * 0.02, 0.022), "CreatureSkin", (0, -0.05, 0.3 + i * 0.065),
                 rotation=[0, 0, 90]) for i in range(5)]
    spine = [mesh(f"Vertebra{i}", "Sphere", (0.04, 0.04, 0.04), "CreatureSkin", (0, 0.075, i * 0.075))
             for i in range(9)]
    chest = joint("Chest", (0, 0.04, 0.05), [
        # The cameras tell the ribcage when they see it: unseen too long on
        # the easiest level, the creature is sent to the player.
        mesh("Ribcage", "Sphere", (0.3, 0.3, 0.3), "CreatureSkin", (0, 0, 0.43), scale=[0.95, 0.75, 1.45],
             more=[{"type": "VisibleLord"}]),
        mesh("Belly", "Capsule", (0.13, 0.5, 0.13), "CreatureSkin", (0, -0.01, 0.14), rotation=[90, 0, 0])] + ribs + spine + [
        joint("Neck", (0, 0.06, 0.62), [
            mesh("Throat", "Capsule", (0.06, 0.28, 0.06), "CreatureSkin", (0, 0, 0.1), rotation=[90, 0, 0]),
            head()],
            # Throat and skull in one body, along the neck's z.
            body_part(capsule(0.5, 0.11, (0, 0.02, 0.2), "Z"), 4.0, ("ConeTwistJoint", [0, 0, 1]),
                      swingLimit1=50, swingLimit2=50, twistLimit=30)),
        arm("ArmL", -0.16), arm("ArmR", 0.16), rag()],
        body_part(box((0.3, 0.2, 0.68), (0, 0, 0.34)), 12.0, ("ConeTwistJoint", [0, 0, 1]),
                  swingLimit1=35, swingLimit2=35, twistLimit=20))
    return joint("Hips", (0, 0.62, 0), [
        mesh("Pelvis", "Sphere", (0.2, 0.2, 0.2), "CreatureSkin", scale=[1.0, 0.7, 1.0]),
        chest, leg("LegL", -0.11), leg("LegR", 0.11)],
        body_part(box((0.26, 0.16, 0.24), (0, 0, -0.02)), 10.0))


def rag():
    """The rag it carries across its back: it drops, once, the first time the creature is shot."""
    cloth = mesh("Trapo", "Box", (0.3, 0.02, 0.36), "Soot", (0, 0.13, 0.3), rotation=[0, 12, 4],
                 more=[{"type": "BoxCollider", "enabled": False, "fields": {"size": [0.3, 0.02, 0.36]}},
                       {"type": "Rigidbody", "fields": {"mass": 0.3, "isKinematic": True}}])
    return cloth


ACTIONS = ["enPose", "andando", "Correr", "atacar", "SaltoSuelo", "SaltoTecho"]


def template():
    return {"templates": {"Creature": {
        "name": "Creature", "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "Animator", "fields": {"controller": "anim/creature.controller.json",
                                            "lookAtBone": "Hips/Chest/Neck/Head", "lookAtLimit": 70}},
            {"type": "AnimController", "fields": {
                "acciones": ACTIONS, "patrol": "GhoulStep", "jumpScare": "GhoulScare", "lengua": "GhoulTongue",
                "salto": "jump1", "comMat": "CreatureSkin", "m_MainTexture": "CreatureSkin",
                "m_Pantera": "CreaturePanther", "matDemon": "CreatureDemon", "matCayman": "CreatureCayman"}},
            {"type": "JumpScare"}],
        "children": [body(),
                     # Sits on the rag while it is carried; hidden when the rag drops.
                     mesh("BlockTrapo", "Box", (0.08, 0.05, 0.08), "Soot", (0, 0.83, 0.36))]}}}


# ---- clips ------------------------------------------------------------------

BONES = {
    "hips": "Hips", "chest": "Hips/Chest", "neck": "Hips/Chest/Neck", "head": "Hips/Chest/Neck/Head",
    "jaw": "Hips/Chest/Neck/Head/Jaw",
    "armL": "Hips/Chest/ArmL", "elbowL": "Hips/Chest/ArmL/Elbow", "handL": "Hips/Chest/ArmL/Elbow/Hand",
    "armR": "Hips/Chest/ArmR", "elbowR": "Hips/Chest/ArmR/Elbow", "handR": "Hips/Chest/ArmR/Elbow/Hand",
    "legL": "Hips/LegL", "kneeL": "Hips/LegL/Knee", "legR": "Hips/LegR", "kneeR": "Hips/LegR/Knee",
}

# The crawl's rest: arms and legs splayed wide like a lizard's, elbows and
# knees a little above the back, the head low and pushed forward on a long
# neck. Joints turn z (splay) first, then x (pitch), then y (swing: positive
# brings a left limb forward, a right limb back).
CRAWL = {
    "hips": [4, 0, 0], "hipsY": 0.6, "hipsZ": 0.0, "chest": [-4, 0, 0], "neck": [-30, 0, 0], "head": [-14, 0, 10],
    "jaw": [22, 0, 0],
    "armL": [0, 45, -100], "elbowL": [0, 0, 104], "handL": [20, 0, 0],
    "armR": [0, -45, 100], "elbowR": [0, 0, -104], "handR": [20, 0, 0],
    "legL": [0, -35, -92], "kneeL": [0, 0, 100], "legR": [0, 35, 92], "kneeR": [0, 0, -100],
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
                               armL=[0, swing * s, -lift * up1], elbowL=[0, 0, lift * up1 * 0.5],
                               armR=[0, swing * s, lift * up2], elbowR=[0, 0, -lift * up2 * 0.5],
                               legR=[0, swing * s, lift * up1], kneeR=[0, 0, -lift * up1 * 0.5],
                               legL=[0, swing * s, -lift * up2], kneeL=[0, 0, lift * up2 * 0.5])))
    return frames


def steps(length, count=2):
    return [{"time": r(length * (i + 0.5) / count), "operation": "AnimaPasos"} for i in range(count)]


# Squatting on its haunches, arms hanging between the knees, head cocked.
IDLE = dict(CRAWL, hipsY=0.5, hips=[-32, 0, 0], chest=[-2, 0, 0], neck=[18, 0, 0], head=[0, 0, 24], jaw=[18, 0, 0],
            armL=[37, 0, -54], elbowL=[-40, 0, 32], armR=[33, 0, 48], elbowR=[-30, 0, -28],
            legL=[-20, 0, -85], kneeL=[0, 0, 98], legR=[-20, 0, 85], kneeR=[0, 0, -98])
# Pressed flat against the ceiling (the body itself hangs upside down).
CEILING = pose(CRAWL, hipsY=-0.24, neck=[-10, 0, 0], armL=[0, 10, 8], elbowL=[0, 0, -8], armR=[0, -10, -8],
               elbowR=[0, 0, 8], legL=[0, -10, 8], kneeL=[0, 0, -8], legR=[0, 10, -8], kneeR=[0, 0, 8])
RUN = pose(CRAWL, hipsY=-0.04, hips=[8, 0, 0], neck=[-8, 0, 0], jaw=[12, 0, 0])
# Crawling low, under a table.
LOW = pose(CRAWL, hipsY=-0.26, armL=[0, 0, 12], elbowL=[0, 0, -6], armR=[0, 0, -12], elbowR=[0, 0, 6],
           legL=[0, 0, 12], kneeL=[0, 0, -6], legR=[0, 0, -12], kneeR=[0, 0, 6])
REACH_UP = dict(CRAWL, hipsY=1.07, hips=[-60, 0, 0], chest=[4, 0, 0], neck=[-42, 0, 0], head=[-8, 0, 6],
                armL=[-175, 0, -38], elbowL=[0, 0, 12], armR=[-175, 0, 38], elbowR=[0, 0, -12],
                legL=[10, 0, -15], kneeL=[0, 0, 8], legR=[10, 0, 15], kneeR=[0, 0, -8])
# Reared up, arms spread and the jaw hanging wide.
REAR = dict(CRAWL, hipsY=0.78, hips=[-55, 0, 0], chest=[-8, 0, 0], neck=[48, 0, 0], head=[12, 0, -8], jaw=[50, 0, 0],
            armL=[-145, 0, -48], elbowL=[-60, 0, 22], armR=[-145, 0, 48], elbowR=[-60, 0, -22],
            legL=[-20, 0, -58], kneeL=[0, 0, 70], legR=[-20, 0, 58], kneeR=[0, 0, -70])
# Thrown forward, claws first.
LUNGE = pose(REAR, hipsY=-0.15, hipsZ=0.55, hips=[25, 0, 0], neck=[-20, 0, 0], head=[-15, 0, 6], jaw=[-14, 0, 0],
             armL=[90, 0, -40], elbowL=[30, 0, 20], armR=[90, 0, 40], elbowR=[30, 0, -20])


# The kill, along either attack: the tongue as it rears, the blow that
# drops the player's camera as it lunges, the screen going dark, and the
# landing that starts the jump scare's closing sequence.
ATTACK_EVENTS = [{"time": 0.5, "operation": "LenguaSound"}, {"time": 0.9, "operation": "SueltaCam"},
                 {"time": 1.3, "operation": "MeteNegro"}, {"time": 1.55, "operation": "Aterriza"}]


def clips():
    c = {}
    breath = IDLE
    c["Idle"] = clip(3.0, [(0, breath), (1.5, pose(breath, hipsY=0.02, chest=[-3, 0, 0], head=[0, 0, 10], jaw=[10, 0, 0])),
                           (3.0, breath)])
    c["Walk"] = clip(1.4, gait(CRAWL, 1.4, 22, 14, 0.04), events=steps(1.4))
    c["Crawl"] = clip(1.6, gait(LOW, 1.6, 18, 16, 0.02), events=steps(1.6))
    c["Run"] = clip(0.7, gait(RUN, 0.7, 32, 20, 0.08), events=steps(0.7))
    c["CeilingIdle"] = clip(2.4, [(0, CEILING), (1.2, pose(CEILING, head=[0, 0, -20], jaw=[12, 0, 0])), (2.4, CEILING)])
    c["CeilingCrawl"] = clip(1.2, gait(CEILING, 1.2, 26, 14, 0.03), events=steps(1.2))
    # Up to the ceiling: gather, spring (the traversal starts), reach.
    c["JumpUp"] = clip(0.9, [(0, CRAWL), (0.3, LOW), (0.45, REACH_UP), (0.9, CEILING)], loop=False,
                       events=[{"time": 0.35, "operation": "FromAnimaJump"}])
    c["JumpDown"] = clip(0.9, [(0, CEILING), (0.2, LOW), (0.55, REACH_UP), (0.9, CRAWL)], loop=False,
                         events=[{"time": 0.25, "operation": "FromAnimaJump"}])
    # Rear up with the jaw wide, then throw itself forward.
    c["Attack"] = clip(1.6, [(0, CRAWL), (0.4, REAR), (0.7, pose(REAR, jaw=[12, 0, 0])), (0.9, LUNGE),
                             (1.6, pose(LUNGE, hipsZ=-0.1))], loop=False, events=ATTACK_EVENTS)
    c["AttackLow"] = clip(1.6, [(0, CRAWL), (0.4, pose(REAR, hipsY=-0.25, hips=[30, 0, 0])), (0.9, pose(LUNGE, hipsY=-0.2)),
                                (1.6, pose(LUNGE, hipsY=-0.2, hipsZ=-0.1))], loop=False,
                               events=ATTACK_EVENTS)
    return {"clips": c}


def dump(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    dump(os.path.join(ROOT, "templates", "creature.json"), template())

    dump(os.path.join(ROOT, "anim", "creature.clips.json"), clips())
