"""The countryside of the farmer's life: materials, the farmer himself (who plants, drinks and
can be soaked by an oil gusher), the growing trees, the windmill, the pumpkin, the gushers, the
harvest table and the farm's decor."""
import copy

import kit
from common import *
from stages import *

MATERIALS = {  # name: (shader, colour)
    "grass": ("lit", "#A7D672"), "soil": ("lit", "#8A5A3B"), "soil_dark": ("lit", "#6B4229"),
    "wheat": ("lit", "#F2C94C"), "hay": ("lit", "#E8B84A"), "pumpkin": ("lit", "#FF8C2B"),
    "pumpkin_rib": ("lit", "#F07818"), "stem": ("lit", "#5E8C31"), "barn": ("lit", "#D64541"),
    "roof": ("lit", "#5B4B63"), "white": ("lit", "#FAF6EE"), "sail": ("lit", "#F4E9D8"),
    "mill_wood": ("lit", "#A8774E"), "fence": ("lit", "#C89B6D"), "oil": ("lit", "#2A2530"),
    "oil_spray": ("unlit", "#2B2633"), "money": ("unlit", "#49C46B"), "steel": ("lit", "#8C93A3"),
    "valve": ("lit", "#E63946"), "cider": ("lit", "#C98A2B"), "cloth": ("lit", "#F5F0E6"),
    "flag": ("unlit", "#FF5A5E"), "sack": ("lit", "#E9D8B4"), "rosette": ("unlit", "#3FA7F5"),
    "dungarees": ("lit", "#3D6FB6"), "straw": ("lit", "#F3D36B"), "check": ("lit", "#E2574C"),
}


# A collider the size of its shape (a unit primitive): the stage's paths go round the prop.
SOLID = {"type": "BoxCollider", "size": [1, 1, 1]}


def fmat(name):
    return xmat("farm/" + name)


def materials():
    theme_materials("farm", MATERIALS)
    write("materials/scenario/farm/oil_spray.json",
          {"type": "Material", "name": "farm_oil_spray", "shader": "unlit", "blend": "Alpha",
           "values": {"_BaseColor": [0.13, 0.11, 0.16, 0.95], "_BaseMap": {"texture": "kit/scenario/sprites/puff.png"}}},
          "Oil in the air: the soft puff in near black.")
    write("materials/scenario/farm/tree.json",
          {"type": "Material", "name": "farm_tree", "shader": "lit_vertex_colour", "values": {"_BaseColor": "#FFFFFF"}},
          "White: the growing tree's colours are in its mesh.")


def portraits():
    portraits_once("otto", (200, 232, 160, 255), (176, 112, 52, 255), {
        "child": (255, 220, 120, 255), "teen": (80, 200, 120, 255), "adult": (61, 111, 182, 255), "old": (226, 87, 76, 255)})


# ---- the farmer ----

DRINK_CLIPS = {
    "Drink": {"length": 1.2, "tracks": [
        {"path": "Model/Hips/Body/ArmR", "property": "rotation", "keys": [[0, 0, 0, 6], [0.4, -125, 0, 22], [1.2, -135, 0, 22]]},
        {"path": "Model/Hips/Body/Head", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, -22, 0, 0], [1.2, -26, 0, 0]]},
        {"path": "BottleHolder", "property": "position", "keys": [[0, 0.34, 0.95, 0.2], [0.4, 0.1, 1.62, 0.42], [1.2, 0.08, 1.66, 0.4]]},
        {"path": "BottleHolder", "property": "rotation", "keys": [[0, 0, 0, 0], [0.4, -70, 0, 0], [1.2, -95, 0, 0]]}]},
    "DrinkDown": {"length": 0.6, "tracks": [
        {"path": "Model/Hips/Body/ArmR", "property": "rotation", "keys": [[0, -135, 0, 22], [0.6, 0, 0, 6]]},
        {"path": "Model/Hips/Body/Head", "property": "rotation", "keys": [[0, -26, 0, 0], [0.6, 0, 0, 0]]}]},
}


def farmer_controller():
    c = kit.controller("Farmer")
    c["clips"].update(copy.deepcopy(DRINK_CLIPS))
    c["parameters"] += [{"name": "DrinkTrigger", "type": "trigger"}, {"name": "DrinkDownTrigger", "type": "trigger"}]
    c["layers"].append({"name": "Drink", "weight": 0, "default": "Still", "states": [
        {"name": "Still"},
        {"name": "Drink", "clip": "Drink"},
        {"name": "DrinkDown", "clip": "DrinkDown", "transitions": [{"to": "Still", "exitTime": 0.95, "duration": 0.1}]}],
        "anyState": [
            {"to": "Drink", "duration": 0.15, "canTransitionToSelf": False,
             "conditions": [{"parameter": "DrinkTrigger", "mode": "if"}]},
            {"to": "DrinkDown", "duration": 0.1, "canTransitionToSelf": False,
             "conditions": [{"parameter": "DrinkDownTrigger", "mode": "if"}]}]})
    write("kit/scenario/farm/anim/farmer.json", c,
          "The farmer's controller: the scenario actor's clips (DigTrigger digs, MoveTrigger walks on) and an\n"
          "override layer 1, \"Drink\" (weight 0 until a drink raises it): DrinkTrigger lifts the bottle to his\n"
          "mouth, DrinkDownTrigger lowers the arm. Made by the level tools.")


def farmer():
    hero = read("kit/scenario/hero.json")
    body = copy.deepcopy(hero)
    for c in body["components"]:
        if c["type"] == "Animator":
            c["controller"] = asset("kit/scenario/farm/anim/farmer.json")
    body["components"] += [
        {"type": "Farmer", "_petrolParticle": "kit/scenario/farm/oil_gush.json",
         "_moneyParticle": "kit/scenario/farm/money_rain.json"},
        {"type": "DrinkAnimation", "_bottleHolder": r("hero/BottleHolder"), "_drinkTime": 2.2, "_drinkDownAnimTime": 0.7,
         "_hideObjectWhenFinish": False},
        {"type": "Interactable"}]
    body["children"].append(group("BottleHolder", [0.34, 0.95, 0.2], [
        group("Bottle", [0, 0, 0], [
            shape("Glass", [0, 0, 0], [0.16, 0.17, 0.16], fmat("cider"), "Cylinder"),
            shape("Neck", [0, 0.22, 0], [0.07, 0.07, 0.07], fmat("cider"), "Cylinder"),
            shape("Label", [0, 0, 0], [0.165, 0.07, 0.165], fmat("cloth"), "Cylinder")],
              comps=[{"type": "BoxCollider", "isTrigger": True, "enabled": False, "size": [0.18, 0.45, 0.18]}],
              active=False)]))
    write("kit/scenario/farm/farmer.json", body,
          "The farmer: the scenario hero with a Farmer (walking into a tree spot plants it; the fifth spot\n"
          "strikes oil and money rains), a DrinkAnimation (his bottle, hidden under BottleHolder until a\n"
          "stage shows it, goes to his mouth and then drops) and an Interactable (what an oil gusher's\n"
          "TriggerInteractant sets off when it catches him; a stage sets the callback).")


def particles():
    write("kit/scenario/farm/oil_gush.json", {"name": "OilGush", "components": [
        {"type": "ParticleSystem", "materials": [fmat("oil_spray")], "duration": 6, "looping": False, "playOnAwake": False,
         "startLifetime": 1.3, "startSpeed": 9, "startSize": 0.45, "startColor": "#FFFFFF", "gravityModifier": 1.2,
         "maxParticles": 140, "simulationSpace": "World", "rateOverTime": 30, "shape": "Cone", "shapeAngle": 12,
         "shapeRadius": 0.25, "sizeOverLifetimeStart": 1, "sizeOverLifetimeEnd": 0.5}]},
          "The farmer's oil strike: black oil shooting up from the ground for six seconds.")
    write("kit/scenario/farm/money_rain.json", {"name": "MoneyRain", "components": [
        {"type": "ParticleSystem", "materials": [fmat("money")], "duration": 5, "looping": False, "playOnAwake": False,
         "startLifetime": 2.2, "startSpeed": 0.6, "startSize": 0.22, "startColor": "#FFFFFF", "gravityModifier": 0.25,
         "maxParticles": 80, "simulationSpace": "World", "rateOverTime": 16, "shape": "Sphere", "shapeRadius": 1.6,
         "sizeOverLifetimeStart": 1, "sizeOverLifetimeEnd": 0.8}]},
          "Money raining on the farmer who struck oil: green notes drifting down around him.")


# ---- trees ----

def tree_mesh():
    trunk, leaf, leaf2 = "#8B5A33", "#4FA845", "#6CC25A"
    write("kit/scenario/farm/tree_mesh.json", {"type": "MeshParts", "blendShapes": ["Trunk", "Leaves"], "parts": [
        {"primitive": "Cylinder", "position": [0, 0.75, 0], "scale": [0.28, 0.75, 0.28], "color": trunk,
         "shape": "Trunk", "pivot": [0, 0, 0]},
        {"primitive": "Sphere", "position": [0, 2.0, 0], "scale": [1.7, 1.4, 1.7], "color": leaf,
         "shape": "Leaves", "pivot": [0, 1.5, 0]},
        {"primitive": "Sphere", "position": [0.45, 2.55, 0.1], "scale": [1.0, 0.9, 1.0], "color": leaf2,
         "shape": "Leaves", "pivot": [0, 1.5, 0]},
        {"primitive": "Sphere", "position": [-0.4, 2.4, -0.2], "scale": [0.9, 0.8, 0.9], "color": leaf2,
         "shape": "Leaves", "pivot": [0, 1.5, 0]},
        {"primitive": "Sphere", "position": [0.2, 1.9, 0.75], "scale": [0.22, 0.22, 0.22], "color": "#E84B3C",
         "shape": "Leaves", "pivot": [0, 1.5, 0]},
        {"primitive": "Sphere", "position": [-0.6, 1.8, 0.4], "scale": [0.22, 0.22, 0.22], "color": "#E84B3C",
         "shape": "Leaves", "pivot": [0, 1.5, 0]}]},
          "An apple tree for the farmer to plant: blend shape 0 gathers the trunk into its foot, 1 the crown\n"
          "(with its apples) into the trunk's top; both at 100 it is not there yet.")
    write("kit/scenario/farm/tree_spot.json", {"name": "TreeSpot", "id": "spot", "children": [
        shape("Mound", [0, 0.04, 0], [1.3, 0.08, 1.3], fmat("soil_dark"), "Cylinder"),
        pad("Ring", [0, 0.09, 0], [dict(near("spot", 0.9, [call("spot/Ring", "GameObject", "SetActive", False)]),
                                        _targetTransform=None)], size=1.5),
        {"name": "Sapling", "components": [
            {"type": "SkinnedMeshRenderer", "sharedMesh": asset("kit/scenario/farm/tree_mesh.json"),
             "materials": [fmat("tree")], "blendShapeWeights": [100, 100]},
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6, 0], "size": [1.0, 1.2, 1.0]},
            {"type": "Tree", "_startDelay": 0.3}]}]},
          "A tree spot: a mound of soil with a ring around it and, in it, a tree not grown yet (Sapling, a\n"
          "Tree). The farmer who walks in plants it and it grows; the ring goes when he reaches it: a\n"
          "stage names him as Ring's DistanceChecker._targetTransform.")


# ---- props ----

def windmill():
    blades = []
    for i in range(4):
        blades.append(group(f"Blade{i}", [0, 0, 0], [
            shape("Spar", [0, 1.35, 0], [0.12, 2.7, 0.08], fmat("mill_wood")),
            shape("Sail", [0.32, 1.55, 0.02], [0.55, 2.1, 0.04], fmat("sail"))], rot=[0, 0, 90 * i]))
    sails = group("Sails", [0, 0, 1.05], [group("Hub", children=[
        shape("Boss", [0, 0, 0], [0.45, 0.45, 0.45], fmat("mill_wood"), "Sphere")] + blades)],
        comps=[{"type": "Animator", "controller": asset("kit/scenario/farm/anim/sails.json")}, {"type": "AnimationTrigger"}])
    m = {"name": "Windmill", "id": "mill", "children": [
        shape("Tower", [0, 2.2, 0], [2.4, 2.2, 2.4], fmat("white"), "Cylinder", comps=[SOLID]),
        shape("Band", [0, 3.2, 0], [2.45, 0.12, 2.45], fmat("mill_wood"), "Cylinder"),
        shape("Door", [0, 0.75, 1.12], [0.8, 1.5, 0.2], fmat("mill_wood")),
        group("Head", [0, 4.8, 0], [
            shape("Cap", [0, 0.2, 0], [2.2, 1.3, 2.2], fmat("roof"), "Sphere"),
            shape("Axle", [0, 0, 0.7], [0.25, 0.4, 0.25], fmat("mill_wood"), "Cylinder", rot=[90, 0, 0]),
            sails], rot=[0, 200, 0])]}
    write("kit/scenario/farm/windmill.json", m,
          "A windmill: a white tower and a cap (Head) that turns to face the wind, its sails in front;\n"
          "the Sails' AnimationTrigger \"Spin\" sets them turning for good.")
    write("kit/scenario/farm/anim/sails.json", {"name": "Sails", "parameters": [{"name": "Spin", "type": "trigger"}],
        "clips": {"Spin": {"length": 2.4, "loop": True, "tracks": [
            {"path": "Hub", "property": "rotation", "keys": [[0, 0, 0, 0], [2.4, 0, 0, -360]]}]}},
        "layers": [{"name": "Base", "default": "Still", "states": [{"name": "Still"}, {"name": "Spin", "clip": "Spin"}],
                    "anyState": [{"to": "Spin", "duration": 0.3, "canTransitionToSelf": False,
                                  "conditions": [{"parameter": "Spin", "mode": "if"}]}]}]},
          "The windmill's sails: still until \"Spin\", then a full turn every 2.4 s.")


def pumpkin(name, pos, scale, comps=()):
    ribs = [shape(f"Rib{i}", [0.28 * (i - 1), 0.45, 0], [0.55, 0.8, 0.95], fmat("pumpkin_rib" if i % 2 else "pumpkin"),
                  "Sphere") for i in range(3)]
    return group(name, pos, [
        shape("Body", [0, 0.45, 0], [1.15, 0.85, 1.05], fmat("pumpkin"), "Sphere", comps=[SOLID])] + ribs + [
        shape("Stalk", [0, 0.95, 0], [0.12, 0.15, 0.12], fmat("stem"), "Cylinder"),
        shape("Leaf", [0.25, 0.88, 0.1], [0.45, 0.06, 0.3], fmat("stem"), "Sphere", rot=[0, 30, 15])],
        comps=comps, scale=[scale] * 3)


def gusher(name, pos, wait, gush):
    """An oil gusher: bubbles for `wait` seconds, then shoots a black column for `gush` seconds
    (its Gaizer switches the trigger on, and the TriggerInteractant soaks whoever stands in it)."""
    period = wait + gush
    bursts = [{"time": round(wait - 0.6 + 0.2 * i, 2), "count": 1} for i in range(3)]
    bursts += [{"time": round(wait + 0.08 * i, 2), "count": 5} for i in range(int(gush / 0.08))]
    spray = {"name": "Spray", "transform": tf([0, 0.3, 0], [-90, 0, 0]), "components": [
        {"type": "ParticleSystem", "materials": [fmat("oil_spray")], "duration": period, "looping": True,
         "playOnAwake": False, "startLifetime": 0.75, "startSpeed": 8, "startSize": 0.5, "startColor": "#FFFFFF",
         "gravityModifier": 0.9, "maxParticles": 160, "simulationSpace": "World", "bursts": bursts,
         "shape": "Cone", "shapeAngle": 8, "shapeRadius": 0.3, "sizeOverLifetimeStart": 1, "sizeOverLifetimeEnd": 0.6}]}
    return group(name, pos, [
        shape("Pool", [0, 0.02, 0], [1.9, 0.02, 1.9], fmat("oil"), "Cylinder"),
        shape("Pipe", [0, 0.25, 0], [0.45, 0.25, 0.45], fmat("steel"), "Cylinder"),
        shape("Rim", [0, 0.5, 0], [0.6, 0.06, 0.6], fmat("steel"), "Cylinder"),
        spray], comps=[
        {"type": "BoxCollider", "isTrigger": True, "enabled": False, "center": [0, 1.5, 0], "size": [1.3, 3, 1.3]},
        {"type": "Gaizer", "_particleTimer": wait, "_activateTimer": gush},
        {"type": "TriggerInteractant", "_alwaysInteract": True},
        {"type": "ParticleSpawner", "_particle": r(f"stage/Field/{name}/Spray"), "_playOnSegmentStart": True}])


def rosette(pos):
    """A prize ribbon, tilted to the camera."""
    return group("Rosette", pos, [
        shape("TailL", [-0.12, -0.3, 0.02], [0.14, 0.4, 0.03], fmat("rosette"), rot=[0, 0, -15]),
        shape("TailR", [0.12, -0.3, 0.02], [0.14, 0.4, 0.03], fmat("rosette"), rot=[0, 0, 15]),
        shape("Ring", [0, 0, 0], [0.5, 0.04, 0.5], fmat("rosette"), "Cylinder", rot=[90, 0, 0]),
        shape("Heart", [0, 0, -0.03], [0.3, 0.04, 0.3], smat("shirt_yellow"), "Cylinder", rot=[90, 0, 0])],
        rot=[-35, 0, 0])


def harvest_table(pos):
    kids = [shape("Top", [0, 0.8, 0], [3.4, 0.1, 1.2], fmat("mill_wood")),
            shape("Cloth", [0, 0.86, 0], [3.5, 0.03, 1.3], fmat("check")),
            shape("LegL", [-1.5, 0.4, 0], [0.12, 0.8, 0.9], fmat("mill_wood")),
            shape("LegR", [1.5, 0.4, 0], [0.12, 0.8, 0.9], fmat("mill_wood")),
            shape("Pie", [-0.9, 0.95, 0], [0.6, 0.12, 0.6], fmat("hay"), "Cylinder"),
            shape("Jug", [0.9, 1.1, 0.1], [0.3, 0.25, 0.3], fmat("cider"), "Cylinder"),
            shape("Apples", [0.1, 0.97, 0], [0.5, 0.14, 0.5], smat("shirt_red"), "Sphere")]
    return group("Table", pos, kids, comps=[{"type": "BoxCollider", "center": [0, 0.45, 0], "size": [3.4, 0.9, 1.2]}])


# ---- decor ----

def fence(name, x, z0, z1):
    kids = []
    n = int((z1 - z0) / 2) + 1
    for i in range(n):
        kids.append(shape(f"Post{i}", [x, 0.45, z0 + 2 * i], [0.16, 0.9, 0.16], fmat("fence")))
    length = 2 * (n - 1)
    for j, y in enumerate([0.35, 0.7]):
        kids.append(shape(f"Rail{j}", [x, y, z0 + length / 2], [0.08, 0.1, length], fmat("fence")))
    return group(name, children=kids)


def bale(name, pos, turn=0):
    return group(name, pos, [shape("Roll", [0, 0.55, 0], [1.1, 0.6, 1.1], fmat("hay"), "Cylinder", rot=[0, turn, 90]),
                             shape("Band", [0, 0.55, 0], [1.12, 0.08, 1.12], fmat("soil"), "Cylinder", rot=[0, turn, 90])])


def wheat_rows(name, x, z, rows=3, length=6):
    kids = []
    for i in range(rows):
        kids.append(shape(f"Row{i}", [x + 0.9 * i, 0.3, z], [0.55, 0.6, length], fmat("wheat")))
        kids.append(shape(f"Furrow{i}", [x + 0.9 * i + 0.45, 0.03, z], [0.35, 0.06, length], fmat("soil")))
    return group(name, children=kids)


def barn(pos, turn=0):
    return group("Barn", pos, [
        shape("Walls", [0, 1.5, 0], [3.6, 3, 4.4], fmat("barn")),
        shape("RoofL", [-0.95, 3.45, 0], [2.3, 0.25, 4.7], fmat("roof"), rot=[0, 0, 35]),
        shape("RoofR", [0.95, 3.45, 0], [2.3, 0.25, 4.7], fmat("roof"), rot=[0, 0, -35]),
        shape("Door", [1.81, 1.1, 0], [0.06, 2.2, 1.8], fmat("white")),
        shape("Cross", [1.84, 1.1, 0], [0.04, 0.2, 2.4], fmat("barn"), rot=[45, 0, 0])], rot=[0, turn, 0])


def countryside(kind=0):
    """The lawn beside the floor: fences, hay, wheat and trees, arranged a little differently per kind."""
    shift = 2.5 * (kind % 2)
    kids = [fence("FenceL", -6.7, 1, 21), fence("FenceR", 6.7, 1, 21),
            bale("Bale_1", [-8.2, 0, 4 + shift], 20), bale("Bale_2", [8.4, 0, 9 - shift], -10),
            bale("Bale_3", [-8.6, 0, 15.5], 60), wheat_rows("WheatL", -10.2, 9 + shift, 3, 7),
            wheat_rows("WheatR", 8.0, 17 - shift, 3, 6),
            tree("Tree_1", [9.2, -0.2, 3 + shift], 1.1), tree("Tree_2", [-9.4, -0.2, 20.5], 1.2),
            tree("Tree_3", [9.6, -0.2, 21], 0.95)]
    return group("Decor", children=kids)


def build():
    materials()
    portraits()
    farmer_controller()
    farmer()
    particles()
    tree_mesh()
    windmill()
