"""The school bully's life: materials, the bully himself (who slaps whoever he walks into and
bumps things out of his way), the children he picks on, the patrolling teacher, the bins and
boxes of the yard, the ball and the schoolyard's decor."""
import copy

import kit
from common import *
from stages import *

MATERIALS = {  # name: (shader, colour)
    "yard": ("lit", "#B8C4D6"), "court": ("lit", "#E9A46A"), "line": ("lit", "#FFFFFF"),
    "brick": ("lit", "#C8553D"), "window": ("lit", "#9AD1F5"), "roof": ("lit", "#4A4E69"),
    "jacket": ("lit", "#2B2D42"), "jeans": ("lit", "#3A5A98"), "bin": ("lit", "#3E8E5A"),
    "bin_lid": ("lit", "#2F6B45"), "box": ("lit", "#C9955B"), "tape": ("lit", "#E6D2A8"),
    "cart": ("lit", "#F4F1EA"), "awning": ("lit", "#F28DB2"), "cone": ("lit", "#FFD36E"),
    "scoop": ("lit", "#FFB8D0"), "ball": ("lit", "#F25C54"), "ball_band": ("lit", "#FFFFFF"),
    "teacher": ("lit", "#7B5EA7"), "skirt": ("lit", "#4B3B6B"), "hoop": ("lit", "#FF7B39"),
    "board": ("lit", "#2F5D50"), "bench": ("lit", "#9C6B3F"), "sorry": ("lit", "#8FD694"),
    "pitch": ("lit", "#7CC66B"), "kit_red": ("lit", "#E63946"), "kit_blue": ("lit", "#3A86FF"),
    "net": ("unlit", "#EAF2FF"),
    "hair_dark": ("lit", "#3B2A20"), "shirt_white": ("lit", "#F5F5F5"), "tie": ("lit", "#D64541"),
}


def smat_school(name):
    return xmat("school/" + name)


def materials():
    theme_materials("school", MATERIALS)


def portraits():
    portraits_once("butch", (200, 210, 235, 255), (59, 42, 32, 255), {
        "child": (43, 45, 66, 255), "teen": (214, 69, 65, 255), "adult": (245, 245, 245, 255), "old": (123, 94, 167, 255)})


# ---- the bully ----

SLAP_LAYER = {"name": "Slap", "weight": 0, "default": "Still", "states": [
    {"name": "Still"},
    {"name": "Slap", "clip": "Slap", "transitions": [{"to": "Still", "exitTime": 0.95, "duration": 0.1}]}],
    "anyState": [{"to": "Slap", "duration": 0.05, "conditions": [{"parameter": "SlapTrigger", "mode": "if"}]}]}


def bully_controller():
    c = kit.controller("Bully")
    c["parameters"].append({"name": "SlapTrigger", "type": "trigger"})
    c["layers"].append(copy.deepcopy(SLAP_LAYER))
    write("kit/scenario/school/anim/bully.json", c,
          "The bully's controller: the scenario actor's clips and an override layer 1, \"Slap\" (weight 0\n"
          "until a slap raises it): SlapTrigger swings his arm while he walks on. Made by the level tools.")


def bully():
    body = copy.deepcopy(read("kit/scenario/hero.json"))
    for c in body["components"]:
        if c["type"] == "Animator":
            c["controller"] = asset("kit/scenario/school/anim/bully.json")
    body["components"] += [{"type": "Bully"}, {"type": "PlayerTaggerAnimation"}]
    write("kit/scenario/school/bully.json", body,
          "The bully: the scenario hero with a Bully (a child he walks into gets slapped and knocked\n"
          "over; a bin or a box he walks into is bumped into the air) and a PlayerTaggerAnimation (a\n"
          "slap on layer 1 that a stage's callback plays).")


# ---- the others ----

def kid():
    """A child the bully can slap: the trigger (BullyTarget) on the top object, the body a box
    that flies up when slapped while the figure tips over sideways (Tipper)."""
    write("kit/scenario/school/anim/kid.json", kit.controller("Kid", "Body/Tipper/"),
          "The actor controller for the bullied children: the same clips with every path under\n"
          "Body/Tipper/. Made by the level tools.")
    m = {"name": "Kid", "id": "kid", "components": [
        {"type": "Animator", "controller": asset("kit/scenario/school/anim/kid.json")}, {"type": "AnimationTrigger"},
        {"type": "CapsuleCollider", "isTrigger": True, "center": [0, 0.9, 0], "radius": 0.55, "height": 1.8, "direction": 1},
        {"type": "BullyTarget", "_forceRb": r("kid/Body"), "_forceAmount": 5},
        {"type": "NavMeshModifier", "ignoreFromBuild": True}], "children": [
        {"name": "Body", "components": [
            {"type": "Rigidbody", "mass": 1, "constraints": ["FreezeRotation"]},
            {"type": "BoxCollider", "center": [0, 0.8, 0], "size": [0.6, 1.6, 0.5]}],
         "children": [group("Tipper", comps=[{"type": "ObjectRotationChanger", "_targetRotation": [0, 0, 85],
                                               "_rotationTime": 0.35}],
                            children=[{"template": "kit/stage/figure.json", "name": "Model"}])]}]}
    write("kit/scenario/school/kid.json", m,
          "A child the bully picks on (a BullyTarget): slapped, he is knocked into the air and his figure\n"
          "tips over on his side (a stage names Body/Tipper's ObjectRotationChanger.RotateObject in the\n"
          "callback). Colours go under Body/Tipper/Model; the stage needs a solid floor.")


def teacher_controller():
    base = read("kit/stage/anim/character.json")
    c = {"name": "Teacher", "parameters": [{"name": n, "type": "trigger"} for n in ("RunTrigger", "TurnTrigger", "IdleTrigger", "Wave")],
         "clips": {k: copy.deepcopy(base["clips"][k]) for k in ("Idle", "Walk", "Wave")},
         "layers": [{"name": "Base", "default": "Idle", "states": [
             {"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Wave", "clip": "Wave"}],
             "anyState": [
                 {"to": "Walk", "duration": 0.15, "canTransitionToSelf": False, "conditions": [{"parameter": "RunTrigger", "mode": "if"}]},
                 {"to": "Walk", "duration": 0.15, "canTransitionToSelf": False, "conditions": [{"parameter": "TurnTrigger", "mode": "if"}]},
                 {"to": "Idle", "duration": 0.15, "canTransitionToSelf": False, "conditions": [{"parameter": "IdleTrigger", "mode": "if"}]},
                 {"to": "Wave", "duration": 0.15, "canTransitionToSelf": False, "conditions": [{"parameter": "Wave", "mode": "if"}]}]}]}
    write("kit/scenario/school/anim/teacher.json", c,
          "The patrolling teacher: idle, walking from RunTrigger (a leg) and TurnTrigger (the turn), idle\n"
          "again at IdleTrigger, and Wave (\"come here!\"). Made by the level tools from the kit's clips.")


def teacher():
    m = {"name": "Teacher", "id": "teacher", "components": [
        {"type": "Animator", "controller": asset("kit/scenario/school/anim/teacher.json")}, {"type": "AnimationTrigger"},
        {"type": "Patrol", "_moveAmount": 5, "_patrolTime": 2.6, "_startDelay": 0.8}], "children": [
        {"template": "kit/stage/figure.json", "name": "Model"},
        {"name": "Eyes", "components": [{"type": "DistanceChecker", "_targetTransform": None, "_triggerDistance": 1.9,
                                         "_disableSelf": True, "_customCallback": []}]},
        shape("Whistle", [0.12, 1.25, 0.2], [0.08, 0.08, 0.12], xmat("gold"), "Sphere")]}
    write("kit/scenario/school/teacher.json", m,
          "A teacher on yard duty (a Patrol): from the stage's start he walks one leg along his forward\n"
          "direction, turns and walks back, for good. Eyes' DistanceChecker fires when the one it\n"
          "watches comes within 1.9 (a stage sets the target and the callback).")


def bumpable(name, pos, kind):
    """A bin or a box the bully bumps into the air (BullyTargetEnv)."""
    if kind == "bin":
        look = [shape("Can", [0, 0.5, 0], [0.7, 0.5, 0.7], smat_school("bin"), "Cylinder"),
                shape("Lid", [0, 1.03, 0], [0.76, 0.05, 0.76], smat_school("bin_lid"), "Cylinder")]
        size, centre = [0.7, 1.05, 0.7], [0, 0.52, 0]
    else:
        look = [shape("Crate", [0, 0.35, 0], [0.7, 0.7, 0.7], smat_school("box")),
                shape("Tape", [0, 0.71, 0], [0.72, 0.02, 0.16], smat_school("tape"))]
        size, centre = [0.7, 0.72, 0.7], [0, 0.36, 0]
    return group(name, pos, look, comps=[
        {"type": "Rigidbody", "mass": 1},
        {"type": "BoxCollider", "center": centre, "size": size},
        {"type": "BullyTargetEnv", "_forceAmount": 5},
        {"type": "NavMeshModifier", "ignoreFromBuild": True}])


def ball(name, pos):
    return group(name, pos, [
        shape("Skin", [0, 0, 0], [0.6, 0.6, 0.6], smat_school("ball"), "Sphere"),
        shape("Band", [0, 0, 0], [0.61, 0.1, 0.61], smat_school("ball_band"), "Sphere")], comps=[
        {"type": "Rigidbody", "mass": 3},
        {"type": "SphereCollider", "radius": 0.3},
        {"type": "Ball"},
        {"type": "NavMeshModifier", "ignoreFromBuild": True}])


def ice_cream_cart(pos):
    return group("Cart", pos, [
        shape("Box", [0, 0.7, 0], [1.8, 1.0, 1.0], smat_school("cart")),
        shape("WheelL", [-0.6, 0.2, 0.52], [0.4, 0.05, 0.4], smat_school("jacket"), "Cylinder", rot=[90, 0, 0]),
        shape("WheelR", [0.6, 0.2, 0.52], [0.4, 0.05, 0.4], smat_school("jacket"), "Cylinder", rot=[90, 0, 0]),
        shape("Pole", [0, 1.6, 0], [0.06, 0.8, 0.06], smat_school("line"), "Cylinder"),
        shape("Awning", [0, 2.45, 0], [2.2, 0.3, 1.4], smat_school("awning"), "Sphere"),
        shape("Cone", [0.5, 1.35, -0.1], [0.2, 0.3, 0.2], smat_school("cone"), "Cylinder"),
        shape("Scoop", [0.5, 1.6, -0.1], [0.3, 0.3, 0.3], smat_school("scoop"), "Sphere")],
        comps=[{"type": "BoxCollider", "center": [0, 0.7, 0], "size": [1.8, 1.4, 1.0]}])


def pitch_lines():
    """The halfway line, the centre circle's spot and the penalty box of a football pitch."""
    line = smat_school("line")
    return group("Lines", children=[
        shape("Halfway", [0, 0.015, 3.2], [11.6, 0.01, 0.12], line),
        shape("Spot", [0, 0.015, 3.2], [0.5, 0.01, 0.5], line, "Cylinder"),
        shape("BoxFront", [0, 0.015, 15.5], [7.0, 0.01, 0.12], line),
        shape("BoxL", [-3.5, 0.015, 18.75], [0.12, 0.01, 6.5], line),
        shape("BoxR", [3.5, 0.015, 18.75], [0.12, 0.01, 6.5], line)])


def goal(pos):
    """A goal frame with its net, in front of the stage's gate."""
    return group("Goal", pos, [
        shape("PostL", [-2.3, 1.2, 0], [0.14, 1.2, 0.14], smat_school("line"), "Cylinder"),
        shape("PostR", [2.3, 1.2, 0], [0.14, 1.2, 0.14], smat_school("line"), "Cylinder"),
        shape("Bar", [0, 2.4, 0], [4.74, 0.14, 0.14], smat_school("line")),
        shape("NetTop", [0, 2.35, 0.6], [4.6, 0.02, 1.2], smat_school("net")),
        shape("NetL", [-2.3, 1.2, 0.6], [0.02, 2.4, 1.2], smat_school("net")),
        shape("NetR", [2.3, 1.2, 0.6], [0.02, 2.4, 1.2], smat_school("net"))])


def school_building(x, z, turn):
    windows = [shape(f"Window{i}", [-1.6 + 1.6 * (i % 3), 1.2 + 1.5 * (i // 3), -1.52], [0.9, 0.8, 0.05],
                     smat_school("window")) for i in range(6)]
    return group("School", [x, 0, z], [
        shape("Walls", [0, 1.9, 0], [5.2, 3.8, 3.0], smat_school("brick")),
        shape("Roof", [0, 3.95, 0], [5.5, 0.3, 3.3], smat_school("roof"))] + windows, rot=[0, turn, 0])


def hoop(pos):
    return group("Hoop", pos, [
        shape("Post", [0, 1.5, 0], [0.15, 1.5, 0.15], smat_school("line"), "Cylinder"),
        shape("Board", [0, 3.1, 0.1], [1.2, 0.8, 0.08], smat_school("line")),
        shape("Ring", [0, 2.8, 0.45], [0.55, 0.04, 0.55], smat_school("hoop"), "Cylinder")])


def schoolyard(kind=0, hopscotch=True):
    shift = 3 * (kind % 2)
    kids = [school_building(-9.8, 8 + shift, 90), hoop([8.2, 0, 15 - shift]),
            tree("Tree_1", [9.2, -0.2, 4 + shift], 1.0), tree("Tree_2", [-9.0, -0.2, 19], 1.1),
            tree("Tree_3", [9.5, -0.2, 20.5], 0.9)]
    for i in range(4 if hopscotch else 0):  # hopscotch squares painted on the yard
        kids.append(shape(f"Hop{i}", [-3.8 + (i % 2) * 0.9, 0.015, 3.5 + 0.9 * i], [0.8, 0.01, 0.8], smat_school("line")))
    return group("Decor", children=kids)


def build():
    materials()
    portraits()
    bully_controller()
    bully()
    kid()
    teacher_controller()
    teacher()
