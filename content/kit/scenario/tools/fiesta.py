"""The festival town of Lola's life (level 14): its materials and costume textures, the performer's
body (a torso and a mouth that deform with blend shapes), her animation controller (a bow, and an
arm layer that waves while she walks), the bulls, the town's houses and bunting, the stage props,
a sign that fades in, her portraits and the map's offer picture."""
import copy
import math
import os

import kit
from common import *
from kit import burst
from sprites import png, ellipse, over

KIT = "kit/scenario/fiesta"

MATERIALS = {  # name: (shader, colour)
    "whitewash": ("lit", "#FBF4E6"), "terracotta": ("lit", "#D9683F"), "cobble": ("lit", "#D8C7A8"),
    "plaza": ("lit", "#E8C9A0"), "door_blue": ("lit", "#2F6FA8"), "window": ("lit", "#27496D"),
    "pot": ("lit", "#C8553D"), "geranium": ("lit", "#FF3D5A"), "bull": ("lit", "#2A2226"),
    "bull_snout": ("lit", "#6B5558"), "horn": ("lit", "#F3E7CF"), "eye_red": ("unlit", "#FF4040"),
    "scarf": ("lit", "#E32636"), "flag_red": ("unlit", "#F24B4B"), "flag_yellow": ("unlit", "#FFD23F"),
    "flag_blue": ("unlit", "#3FA7F5"), "flag_green": ("unlit", "#4CC38A"), "string": ("lit", "#5A4A42"),
    "boards": ("lit", "#B7793F"), "boards_dark": ("lit", "#8A5530"), "curtain": ("lit", "#B3123A"),
    "curtain_dark": ("lit", "#7E0C29"), "gold": ("lit", "#F4C542"), "carpet": ("lit", "#D1173B"),
    "rope": ("lit", "#C9A227"), "backdrop": ("lit", "#3B2F6B"), "star": ("unlit", "#FFE066"),
    "beam": ("unlit", "#FFF3B0"), "cake": ("lit", "#FFF1F4"), "icing": ("lit", "#FF8FB1"),
    "candle": ("unlit", "#FFD86B"), "table_cloth": ("lit", "#FFFFFF"), "mouth": ("lit", "#B0243A"),
    "flower": ("lit", "#E8173A"), "rose": ("lit", "#D3133C"), "barrel": ("lit", "#9A6233"),
    "trunk_wood": ("lit", "#8C5A3C"), "trunk_band": ("lit", "#D9A441"), "camera_body": ("lit", "#30303A"),
}
TRANSPARENT = {"beam": [1.0, 0.96, 0.72, 0.28]}
# The costume materials are white and carry a texture: a PlayerTextureChanger swaps it.
COSTUMES = {"dress_kid": "plain", "dress_teen": "polka_blue", "suit_run": "stripes", "gown_star": "sequins",
            "shawl_old": "shawl"}


def m(name):
    return asset(f"materials/scenario/fiesta/{name}.json")


def tex(name):
    return f"{KIT}/textures/{name}.png"


def materials():
    for name, (shader, colour) in MATERIALS.items():
        if name in TRANSPARENT:
            continue
        write(f"materials/scenario/fiesta/{name}.json",
              {"type": "Material", "name": "fiesta_" + name, "shader": shader, "values": {"_BaseColor": colour}}, name)
    for name, colour in TRANSPARENT.items():
        write(f"materials/scenario/fiesta/{name}.json",
              {"type": "Material", "name": "fiesta_" + name, "shader": "unlit", "blend": "Alpha",
               "values": {"_BaseColor": colour}}, name + ": a soft see-through beam of light")
    for name, colour in {"petal_red": "#E8173A", "petal_pink": "#FF6FB5"}.items():
        write(f"materials/scenario/fiesta/{name}.json",
              {"type": "Material", "name": "fiesta_" + name, "shader": "unlit", "blend": "Alpha",
               "values": {"_BaseColor": colour, "_BaseMap": {"texture": tex("petal")}}}, name + ": petals for the particles")
    for name, texture in COSTUMES.items():
        write(f"materials/scenario/fiesta/{name}.json",
              {"type": "Material", "name": "fiesta_" + name, "shader": "lit",
               "values": {"_BaseColor": "#FFFFFF", "_BaseMap": {"texture": tex(texture)}}},
              f"{name}: white, painted by its texture (a PlayerTextureChanger may swap it)")


# ---- textures ----

def pattern(name, base, spots):
    """A 64 x 64 cloth: base colour with spots = [(sdf, colour)] drawn over it."""
    layers = [(lambda x, y: -1.0, base)] + spots
    png(os.path.join(CONTENT, tex(name)), 64, 64, lambda x, y: over(layers, x, y))


def textures():
    pattern("plain", (120, 190, 235, 255), [(lambda x, y: abs((x % 16) - 8) - 1.2, (160, 215, 245, 255))])
    dots = lambda cx, cy, r: [(ellipse(cx + dx, cy + dy, r, r), (255, 255, 255, 255))
                              for dx in (0, 32) for dy in (0, 32)]
    pattern("polka", (222, 30, 50, 255), dots(16, 16, 6.5) + dots(0, 0, 6.5))
    pattern("polka_blue", (40, 110, 210, 255), dots(16, 16, 6) + dots(0, 0, 6))
    pattern("stripes", (250, 250, 250, 255), [(lambda x, y: abs((y % 21) - 10.5) - 3.5, (226, 38, 54, 255))])
    pattern("sequins", (236, 172, 40, 255), [(ellipse(8 + 16 * i + 8 * (j % 2), 8 + 16 * j, 4, 4), (255, 240, 170, 255))
                                              for i in range(4) for j in range(4)])
    pattern("shawl", (120, 40, 110, 255), [(lambda x, y: abs(((x + y) % 22) - 11) - 2.5, (238, 160, 210, 255))])
    # a rose petal for the particles: white (the material tints it), soft-edged, with a fold
    petal = [(ellipse(16, 16, 9, 14), (255, 255, 255, 255)), (lambda x, y: abs(x - 16) - 0.8, (230, 230, 230, 255))]
    png(os.path.join(CONTENT, tex("petal")), 32, 32, lambda x, y: over(petal, x, y))


# ---- the performer ----

def performer_controller():
    c = kit.controller("Performer")
    c["clips"]["Bow"] = {"length": 1.4, "tracks": [
        {"path": "Model/Hips/Body", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 55, 0, 0], [1.4, 55, 0, 0]]},
        {"path": "Model/Hips/Body/ArmL", "property": "rotation", "keys": [[0, 0, 0, -8], [0.5, 0, 0, -60], [1.4, 0, 0, -60]]},
        {"path": "Model/Hips/Body/ArmR", "property": "rotation", "keys": [[0, 0, 0, 8], [0.5, 0, 0, 60], [1.4, 0, 0, 60]]}]}
    c["clips"]["WaveArm"] = {"length": 1, "loop": True, "tracks": [
        {"path": "Model/Hips/Body/ArmR", "property": "rotation",
         "keys": [[0, 0, 0, 140], [0.25, 0, 0, 170], [0.5, 0, 0, 140], [0.75, 0, 0, 170], [1, 0, 0, 140]]}]}
    c["parameters"].append({"name": "Bow", "type": "trigger"})
    base = c["layers"][0]
    base["states"].append({"name": "Bow", "clip": "Bow"})
    base["anyState"].append({"to": "Bow", "duration": 0.15, "canTransitionToSelf": False,
                             "conditions": [{"parameter": "Bow", "mode": "if"}]})
    # Layer 1 moves the right arm only: at weight 1 she waves while her legs keep walking.
    c["layers"].append({"name": "Arms", "weight": 0, "default": "Wave",
                        "states": [{"name": "Wave", "clip": "WaveArm"}], "anyState": []})
    write(f"{KIT}/anim/performer.json", c,
          "Lola's controller: the scenario actor's clips with a Bow (held at its end) and a second layer,\n"
          "Arms, that waves the right arm over whatever the body does (AnimationMaskChanger raises it).")


def mesh(name, primitive, shape, pivot, comment):
    """A one-part mesh file whose blend shape gathers the part into pivot at 100; a negative weight
    swells it out from there (a BlendShapeChanger sets it)."""
    write(f"{KIT}/meshes/{name}.json", {"type": "MeshParts", "blendShapes": [shape], "parts": [
        {"primitive": primitive, "shape": shape, "pivot": pivot}]}, comment)
    return asset(f"{KIT}/meshes/{name}.json")


def skinned(name, pos, scale, material, shared_mesh, rot=None):
    return {"name": name, "transform": tf(pos, rot, scale), "components": [
        {"type": "SkinnedMeshRenderer", "materials": [material], "sharedMesh": shared_mesh},
        {"type": "BlendShapeChanger", "_blendTime": 1.2}]}


def figure():
    f = read("kit/stage/figure.json")
    f["id"] = "lola"
    hips = next(c for c in f["children"] if c["name"] == "Hips")
    body = next(c for c in hips["children"] if c["name"] == "Body")
    for i, c in enumerate(body["children"]):
        if c["name"] == "Torso":  # a torso that fills out with the years
            body["children"][i] = skinned("Torso", c["transform"]["position"], c["transform"]["scale"], m("dress_kid"),
                                          mesh("torso", "Capsule", "Belly", [0, 0.7, 0],
                                               "Lola's torso: a capsule whose Belly shape (at -60) fills it out below the chest."))
        if c["name"] == "Head":
            c["children"] += [
                skinned("Mouth", [0, 0.07, 0.29], [0.12, 0.05, 0.04], m("mouth"),
                        mesh("mouth", "Sphere", "Grin", [0, 0.3, 0], "Lola's mouth: its Grin shape (at -90) opens it wide.")),
                shape("Flower", [0.27, 0.42, 0.04], [0.17, 0.17, 0.12], m("flower"), "Sphere"),
                shape("Leaf", [0.3, 0.36, -0.04], [0.1, 0.05, 0.14], smat("leaf"), "Sphere")]
    # A skirt over the hips, in the torso's material (a new costume dresses both).
    hips["children"].append(shape("Skirt", [0, -0.06, 0], [0.64, 0.2, 0.52], m("dress_kid"), "Cylinder"))
    write(f"{KIT}/figure.json", f,
          "Lola's body: the kit figure whose Torso is a SkinnedMeshRenderer with one blend shape (Belly: at\n"
          "-60 it fills out) and whose head has a Mouth that opens into a grin (Grin, at -90); each has a\n"
          "BlendShapeChanger. A red flower in her hair and a skirt in the torso's material.")


def performer():
    h = read("kit/scenario/hero.json")
    for c in h["components"]:
        if c["type"] == "Animator":
            c["controller"] = asset(f"{KIT}/anim/performer.json")
    h["components"] += [
        {"type": "AnimationMaskChanger", "_maskTime": 9, "_layerIndex": 1},
        {"type": "Interactable"},  # what the bulls' charge touches
        {"type": "RotationToObject", "_target": None}]  # turns her to face a point (the camera's side)
    for c in h["children"]:
        if c.get("name") == "Model":
            c["template"] = f"{KIT}/figure.json"
    write(f"{KIT}/performer.json", h,
          "Lola, the segment player of her life: the scenario hero with her own body and controller, an\n"
          "AnimationMaskChanger for the waving arm layer, an Interactable that a charging herd's\n"
          "TriggerInteractant touches, and a RotationToObject that turns her to face the player's view (a\n"
          "stage sets their targets and callbacks).")


def dress(top, skirt, hair=None, legs=None):
    """Overrides that dress Lola: the torso (a skinned mesh), the sleeves, the skirt, hair, legs."""
    o = {"Model/Hips/Body/Torso": {"SkinnedMeshRenderer": {"materials": [top]}},
         "Model/Hips/Body/ArmL/Sleeve": {"MeshRenderer": {"materials": [top]}},
         "Model/Hips/Body/ArmR/Sleeve": {"MeshRenderer": {"materials": [top]}},
         "Model/Hips/Skirt": {"MeshRenderer": {"materials": [skirt]}},
         "Model/Hips/Pelvis": {"MeshRenderer": {"materials": [skirt]}}}
    if hair:
        o["Model/Hips/Body/Head/Hair"] = {"MeshRenderer": {"materials": [hair]}}
    for leg in ("Model/Hips/LegL/Leg", "Model/Hips/LegR/Leg"):
        o[leg] = {"MeshRenderer": {"materials": [legs or smat("skin")]}}
    return o


# ---- the bulls ----

def bull_controller():
    leg = lambda path, a: {"path": path, "property": "rotation", "keys": [[0, a, 0, 0], [0.25, -a, 0, 0], [0.5, a, 0, 0]]}
    c = {"name": "Bull", "parameters": [], "clips": {"Gallop": {"length": 0.5, "loop": True, "tracks": [
        {"path": "Body", "property": "position", "keys": [[0, 0, 0, 0], [0.125, 0, 0.18, 0], [0.25, 0, 0, 0],
                                                           [0.375, 0, 0.18, 0], [0.5, 0, 0, 0]]},
        {"path": "Body", "property": "rotation", "keys": [[0, -4, 0, 0], [0.25, 4, 0, 0], [0.5, -4, 0, 0]]},
        leg("Body/LegFL", 32), leg("Body/LegBR", 32), leg("Body/LegFR", -32), leg("Body/LegBL", -32)]}},
        "layers": [{"name": "Base", "default": "Gallop", "states": [{"name": "Gallop", "clip": "Gallop"}], "anyState": []}]}
    write(f"{KIT}/anim/bull.json", c, "A bull's gallop: the body bobs and rocks, the legs swing in pairs.")


def bull():
    legs = [group(n, [x, 0.75, z], [shape("Leg", [0, -0.35, 0], [0.2, 0.36, 0.2], m("bull"), "Cylinder"),
                                      shape("Hoof", [0, -0.7, 0], [0.22, 0.06, 0.22], smat("shoe"), "Cylinder")])
            for n, x, z in [("LegFL", -0.3, 0.6), ("LegFR", 0.3, 0.6), ("LegBL", -0.3, -0.6), ("LegBR", 0.3, -0.6)]]
    body = group("Body", [0, 0, 0], [
        shape("Trunk", [0, 1.1, 0], [0.95, 0.85, 0.95], m("bull"), "Capsule", rot=[90, 0, 0]),
        shape("Hump", [0, 1.45, 0.45], [0.8, 0.55, 0.7], m("bull"), "Sphere"),
        shape("Head", [0, 1.25, 1.15], [0.6, 0.58, 0.7], m("bull"), "Sphere"),
        shape("Snout", [0, 1.08, 1.48], [0.44, 0.34, 0.3], m("bull_snout"), "Sphere"),
        shape("HornL", [-0.42, 1.55, 1.15], [0.09, 0.3, 0.09], m("horn"), "Capsule", rot=[30, 0, 55]),
        shape("HornR", [0.42, 1.55, 1.15], [0.09, 0.3, 0.09], m("horn"), "Capsule", rot=[30, 0, -55]),
        shape("EyeL", [-0.22, 1.38, 1.42], [0.09, 0.09, 0.06], m("eye_red"), "Sphere"),
        shape("EyeR", [0.22, 1.38, 1.42], [0.09, 0.09, 0.06], m("eye_red"), "Sphere"),
        shape("Tail", [0, 1.2, -0.95], [0.06, 0.35, 0.06], m("bull"), "Cylinder", rot=[-35, 0, 0])] + legs)
    b = {"name": "Bull", "id": "bull", "components": [{"type": "Animator", "controller": asset(f"{KIT}/anim/bull.json")}],
         "children": [shape("Shadow", [0, 0.02, 0], [1.2, 0.005, 2.2], smat("shadow"), "Cylinder"), body,
                      burst("Dust", "#E9D8B8", rate=10, life=0.7, speed=0.8, size=0.5, gravity=-0.05,
                            pos=(0, 0.15, -0.8), looping=True, play=True, radius=0.4, material=xmat("fog"))]}
    write(f"{KIT}/bull.json", b,
          "A fighting bull, black with pale horns and red eyes, galloping on the spot (its herd moves it) and\n"
          "kicking up dust. It has no collider: its herd's trigger does the catching.")


# ---- the town and its props ----

def house(name, pos, width=4.0, height=3.2, door="door_blue", face=1):
    """A whitewashed house on the lawn; face is +1 when its front looks towards +x, -1 towards -x."""
    f = face * 1.31
    kids = [shape("Walls", [0, height / 2, 0], [2.6, height, width], m("whitewash")),
            shape("Roof", [0, height + 0.1, 0], [3.0, 0.2, width + 0.4], m("terracotta")),
            shape("Ridge", [0, height + 0.35, 0], [2.0, 0.5, width + 0.3], m("terracotta")),
            shape("Door", [f, 0.9, 0], [0.06, 1.8, 0.9], m(door))]
    for k, z in (("A", -width * 0.3), ("B", width * 0.3)):
        kids += [shape("Window" + k, [f, height * 0.62, z], [0.06, 0.7, 0.6], m("window")),
                 shape("Pot" + k, [f + face * 0.14, height * 0.62 - 0.45, z], [0.2, 0.18, 0.6], m("pot")),
                 shape("Bloom" + k, [f + face * 0.17, height * 0.62 - 0.3, z], [0.22, 0.16, 0.55], m("geranium"), "Sphere")]
    return group(name, pos, kids)


def street(kind=0, flags=True):
    """Houses on both lawns facing the street, and (with flags) a string of festival flags across its
    far end."""
    kids = []
    for i, z in enumerate([3.5, 11, 18.5]):
        kids.append(house(f"HouseL{i}", [-9.2, -0.21, z + (kind % 2)], 4.2 + 0.6 * (i % 2), 3.4 + 0.6 * ((i + kind) % 2),
                          face=1))
        kids.append(house(f"HouseR{i}", [9.2, -0.21, z - (kind % 2)], 4.0 + 0.6 * ((i + 1) % 2), 3.8 - 0.5 * ((i + kind) % 2),
                          door=["door_blue", "flag_green", "door_blue"][i], face=-1))
    if flags:
        kids.append(bunting("Bunting", [0, 4.6, 17.5 + kind], 15))
    return group("Town", children=kids)


def bunting(name, pos, length):
    cols = ["flag_red", "flag_yellow", "flag_blue", "flag_green"]
    n = int(length / 0.9)
    kids = [shape("String", [0, 0, 0], [length, 0.04, 0.04], m("string"))]
    for i in range(n):
        x = -length / 2 + 0.45 + 0.9 * i
        sag = -0.35 * (1 - (2 * x / length) ** 2)
        kids.append(shape(f"Flag{i}", [x, sag - 0.22, 0], [0.42, 0.42, 0.03], m(cols[i % 4]), rot=[0, 0, 45]))
    return group(name, pos, kids)


def sign(name, pos, words, size=(520, 130), font=60, colour="#FFFFFF", back="kit/stage/sprites/label.png", hidden=False,
         scale=0.012):
    """A world-space sign (it faces the gameplay camera as placed) under a CanvasGroup: a hidden one
    starts at alpha 0 and fades in (fade_in)."""
    return {"name": name, "transform": tf(pos), "children": [
        {"name": "Canvas", "rectTransform": {"sizeDelta": list(size), "scale": [scale, scale, scale]},
         "components": [{"type": "Canvas", "renderMode": "WorldSpace"},
                        {"type": "CanvasGroup", "alpha": 0 if hidden else 1, "interactable": False, "blocksRaycasts": False}],
         "children": [
             {"name": "Back", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "components": [{"type": "Image", "sprite": asset(back), "raycastTarget": False}]},
             {"name": "Text", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "components": [{"type": "Text", "text": words, "fontSize": font, "alignment": "MiddleCenter", "color": colour,
                              "raycastTarget": False}]}]}]}


def fade_in(name, canvas, steps=10, time=1.2):
    """A sign's fade: the group of steps that raise the CanvasGroup on canvas from 0 to 1, the calls
    that start it and the relay events it needs. Each step is a delayed firer of its own event."""
    kids, events = [], []
    for i in range(1, steps + 1):
        e = f"{name}{i}"
        events.append(e)
        kids.append({"name": f"Step{i}", "components": [
            {"type": "EventFirer", "_eto": r("stage"), "_triggerEvent": e, "_triggerDelay": round(time * i / steps, 3)},
            {"type": "EventListener", "_eto": r("stage"), "_listenEvent": e,
             "_callback": [call(canvas, "CanvasGroup", "SetAlpha", round(i / steps, 3))]}]})
    calls = [call(f"stage/{name}/Step{i}", "EventFirer", "TriggerEvent") for i in range(1, steps + 1)]
    return group(name, children=kids), calls, events


def spotlight(name, pos, swing):
    """A lamp on a post whose beam sweeps to and fro (a GenericTweenEvent on the beam's pivot)."""
    return group(name, pos, [
        shape("Post", [0, 1.6, 0], [0.16, 1.6, 0.16], m("camera_body"), "Cylinder"),
        group("Pivot", [0, 3.3, 0], [
            shape("Lamp", [0, 0, 0], [0.5, 0.5, 0.6], m("camera_body"), "Cylinder", rot=[70, 0, 0]),
            shape("Glass", [0, -0.1, 0.28], [0.36, 0.05, 0.36], m("star"), "Cylinder", rot=[70, 0, 0]),
            shape("Beam", [0, -1.55, 2.3], [1.3, 2.8, 1.3], m("beam"), "Cylinder", rot=[70, 0, 0])],
              comps=[{"type": "GenericTweenEvent", "posChange": False, "rotChange": True, "_startRot": [0, -swing, 0],
                      "_endRot": [0, swing, 0], "_animationTime": 1.6, "_animationEase": "InOutSine", "canLoop": True,
                      "_loopCount": -1, "_loopType": "Yoyo"}])])


def trunk(name, pos):
    """Grandma's costume trunk, open, the polka-dot dress laid over its edge (Dress)."""
    return group(name, pos, [
        shape("Box", [0, 0.4, 0], [1.6, 0.8, 0.9], m("trunk_wood"), comps=[
            {"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        shape("Band", [0, 0.4, 0], [1.64, 0.12, 0.94], m("trunk_band")),
        shape("Lid", [0, 1.05, 0.55], [1.6, 0.9, 0.1], m("trunk_wood"), rot=[-15, 0, 0]),
        group("Dress", [0, 0.85, -0.1], [
            shape("Bodice", [0, 0.1, -0.1], [0.55, 0.35, 0.2], m("polka_cloth"), "Capsule"),
            shape("Frill", [0, -0.25, -0.42], [0.9, 0.12, 0.5], m("polka_cloth"), "Cylinder", rot=[70, 0, 0])]),
        shape("Fan", [-0.55, 0.86, -0.05], [0.45, 0.03, 0.3], m("flag_yellow"), "Cylinder"),
        shape("Shoes", [0.5, 0.84, -0.05], [0.3, 0.1, 0.2], m("scarf"))])


def cake(name, pos):
    return group(name, pos, [
        shape("Table", [0, 0.45, 0], [1.8, 0.9, 1.1], m("table_cloth"), comps=[
            {"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        shape("Tier1", [0, 1.1, 0], [0.9, 0.22, 0.9], m("cake"), "Cylinder"),
        shape("Icing1", [0, 1.33, 0], [0.92, 0.03, 0.92], m("icing"), "Cylinder"),
        shape("Tier2", [0, 1.5, 0], [0.6, 0.18, 0.6], m("cake"), "Cylinder"),
        shape("Icing2", [0, 1.69, 0], [0.62, 0.03, 0.62], m("icing"), "Cylinder"),
        shape("Candle", [0, 1.85, 0], [0.06, 0.14, 0.06], m("candle"), "Cylinder"),
        shape("Flame", [0, 2.05, 0], [0.09, 0.14, 0.09], xmat("fire_inner"), "Sphere")])


# ---- portraits and the offer picture ----

SKIN = (247, 206, 170, 255)
DARK = (44, 30, 40, 255)
HAIR = (36, 24, 28, 255)
GREY = (214, 210, 218, 255)


def portrait(age, bg, shirt, hair=HAIR, dots=None):
    s = 256
    layers = [(ellipse(128, 128, 118, 118), bg), (ellipse(128, 252, 96, 62), shirt)]
    if dots:
        layers += [(ellipse(128 + dx, 228 + dy, 9, 9), dots) for dx in (-50, -16, 18, 52) for dy in (0, 24)]
    layers += [(ellipse(128, 196, 20, 16), SKIN), (ellipse(128, 92, 86, 66), hair)]
    if age != "old":
        layers.append((ellipse(70, 150, 26, 60), hair))  # long hair down the sides
        layers.append((ellipse(186, 150, 26, 60), hair))
    else:
        layers.append((ellipse(128, 54, 34, 26), hair))  # a grey bun
    layers += [(ellipse(128, 130, 72, 72), SKIN), (ellipse(128, 78, 76, 30), hair),
               (ellipse(100, 124, 8, 11), DARK), (ellipse(156, 124, 8, 11), DARK),
               (ellipse(82, 150, 12, 7), (255, 150, 150, 255)), (ellipse(174, 150, 12, 7), (255, 150, 150, 255))]
    grin = 26 if age in ("teen", "star") else 20
    layers.append((lambda x, y: max(abs(math.hypot(x - 128, y - 138) - grin) - 5, 146 - y), (176, 36, 58, 255)))
    # the red flower over her ear
    layers += [(ellipse(196 + 14 * math.cos(a), 74 + 14 * math.sin(a), 13, 13), (232, 23, 58, 255))
               for a in [i * 1.2566 for i in range(5)]] + [(ellipse(196, 74, 8, 8), (255, 210, 80, 255))]
    if age == "old":
        ring = lambda cx: (lambda x, y: abs(math.hypot(x - cx, y - 124) - 17) - 2.5)
        layers += [(ring(100), DARK), (ring(156), DARK), (lambda x, y: max(abs(y - 122) - 2, abs(x - 128) - 11), DARK)]
    png(os.path.join(CONTENT, f"kit/scenario/sprites/lola_{age}.png"), s, s, lambda x, y: over(layers, x, y))


def portraits():
    portrait("child", (255, 214, 140, 255), (120, 190, 235, 255))
    portrait("teen", (255, 190, 160, 255), (40, 110, 210, 255), dots=(255, 255, 255, 255))
    portrait("young", (250, 230, 160, 255), (250, 250, 250, 255), dots=(226, 38, 54, 255))
    portrait("star", (200, 170, 255, 255), (236, 172, 40, 255), dots=(255, 240, 170, 255))
    portrait("old", (190, 225, 255, 255), (120, 40, 110, 255), hair=GREY)


def stroke(ax, ay, bx, by, r):
    """Distance to the segment from a to b, less r: a round-ended stroke."""
    def sdf(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - r
    return sdf


def offer_picture():
    """400 x 300: a night fiesta - bunting and fireworks over a stage with red curtains, a spotlight
    on Lola in her polka-dot dress, and a bull charging in at the corner."""
    W, H = 400, 300
    layers = [(lambda x, y: -1.0, (52, 36, 104, 255))]
    for cx, cy, col in [(34, 96, (255, 210, 80, 255)), (368, 112, (255, 110, 170, 255)), (200, 52, (120, 220, 255, 255))]:
        for k in range(12):
            a = k * math.pi / 6
            layers.append((stroke(cx + 8 * math.cos(a), cy + 8 * math.sin(a), cx + 22 * math.cos(a), cy + 22 * math.sin(a), 2),
                           col))
    # the stage: boards, curtains and the valance
    layers.append((lambda x, y: max(abs(x - 200) - 160, abs(y - 262) - 40), (183, 121, 63, 255)))
    layers.append((lambda x, y: max(abs(x - 200) - 160, abs(y - 224) - 3), (138, 85, 48, 255)))
    layers.append((lambda x, y: max(abs(x - 84) - 26, abs(y - 155) - 70), (179, 18, 58, 255)))
    layers.append((lambda x, y: max(abs(x - 316) - 26, abs(y - 155) - 70), (179, 18, 58, 255)))
    layers.append((lambda x, y: max(abs(x - 200) - 142, abs(y - 92) - 10), (126, 12, 41, 255)))
    layers.append((lambda x, y: max(abs(x - 200) - 142, abs(y - 103) - 2), (244, 197, 66, 255)))
    layers.append((lambda x, y: max(abs(x - 200) - (10 + (y - 104) * 0.42), 104 - y, y - 226), (255, 243, 176, 80)))
    # Lola: skirt with dots, bodice, head, hair, flower, the raised arm
    red = (222, 30, 50, 255)
    layers.append((lambda x, y: max(abs(x - 200) - (8 + (y - 160) * 0.8), 160 - y, y - 222), red))
    layers += [(ellipse(200 + dx, 192 + dy, 4, 4), (255, 255, 255, 255)) for dx in (-24, -8, 8, 24) for dy in (0, 16)]
    layers += [(ellipse(200, 150, 13, 19), red), (ellipse(200, 120, 13, 14), SKIN), (ellipse(200, 111, 15, 10), HAIR),
               (ellipse(211, 108, 5, 5), (255, 40, 70, 255)), (stroke(211, 140, 232, 108, 3.5), SKIN),
               (stroke(189, 140, 176, 162, 3.5), SKIN),
               (ellipse(195, 120, 1.8, 2.4), DARK), (ellipse(205, 120, 1.8, 2.4), DARK),
               (lambda x, y: max(abs(math.hypot(x - 200, y - 123) - 5) - 1.2, 124 - y), (176, 36, 58, 255))]
    # bunting across the top
    for i in range(17):
        x0 = 4 + 24.5 * i
        col = [(242, 75, 75, 255), (255, 210, 63, 255), (63, 167, 245, 255), (76, 195, 138, 255)][i % 4]
        y0 = 6 + 12 * (1 - ((x0 - 200) / 200) ** 2)
        layers.append(((lambda x0, y0: lambda x, y: max(abs(x - x0) - (y0 + 18 - y) * 0.45, y0 - y, y - y0 - 18))(x0, y0), col))
    # the bull, head down, charging in from the lower left
    bull, horn = (42, 34, 38, 255), (243, 231, 207, 255)
    layers += [(ellipse(52, 266, 52, 27), bull), (ellipse(92, 248, 24, 22), bull), (ellipse(108, 262, 14, 10), (107, 85, 88, 255)),
               (stroke(80, 236, 64, 214, 3.5), horn), (stroke(102, 234, 118, 212, 3.5), horn),
               (ellipse(84, 246, 3.5, 3.5), (255, 64, 64, 255)), (ellipse(100, 246, 3.5, 3.5), (255, 64, 64, 255)),
               (ellipse(16, 290, 26, 10), (233, 216, 184, 160)), (ellipse(0, 276, 18, 12), (233, 216, 184, 140))]
    for x0, y0 in [(26, 160), (376, 184), (120, 40), (284, 36), (372, 250)]:
        star = (lambda x0, y0: lambda px, py: min(max(abs(px - x0) - 1.5, abs(py - y0) - 7),
                                                  max(abs(px - x0) - 7, abs(py - y0) - 1.5)))(x0, y0)
        layers.append((star, (255, 240, 160, 255)))
    png(os.path.join(CONTENT, "data/map/sprites/special_level14.png"), W, H, lambda x, y: over(layers, x, y))


def main(draw=True):
    materials()
    write("materials/scenario/fiesta/polka_cloth.json",
          {"type": "Material", "name": "fiesta_polka_cloth", "shader": "lit",
           "values": {"_BaseColor": "#FFFFFF", "_BaseMap": {"texture": tex("polka")}}},
          "polka_cloth: the red polka-dot dress in Grandma's trunk (its texture is the costume Lola puts on)")
    performer_controller()
    figure()
    performer()
    bull_controller()
    bull()
    if draw:
        textures()
        portraits()
        offer_picture()
