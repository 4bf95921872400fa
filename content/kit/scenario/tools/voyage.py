"""Props, characters, materials and pictures of the two voyaging lives: Nova the astronaut (level 12)
and Finn the sailor (level 13). Templates go under kit/scenario/voyage/, materials under
materials/scenario/voyage/. The portraits and offer pictures are drawn only when missing (slow):
delete a PNG to draw it again."""
import copy
import math
import os

from common import *
from stages import *
from sprites import png, ellipse, over
from kit import burst

KIT = "kit/scenario/voyage"
MATERIALS = {  # name: (shader, colour)
    "suit": ("lit", "#F2F4F8"), "suit_trim": ("lit", "#FF8A3D"), "pack": ("lit", "#C9CCD8"),
    "rocket": ("lit", "#F5F5F7"), "rocket_red": ("lit", "#E63946"), "rocket_window": ("lit", "#4FC3F7"),
    "flame": ("unlit", "#FFB02E"), "flame_core": ("unlit", "#FFF3B0"), "metal": ("lit", "#9AA0AC"),
    "gantry": ("lit", "#D64545"), "moon": ("lit", "#C4C4CE"), "moon_dark": ("lit", "#8E8E9C"),
    "space": ("unlit", "#1D1F3A"), "earth": ("lit", "#3F8FF5"), "earth_land": ("lit", "#4CC46A"),
    "foil": ("lit", "#E8B83A"), "flag_red": ("lit", "#E63946"), "flag_white": ("lit", "#FFFFFF"),
    "flag_blue": ("lit", "#2D4DA8"), "track": ("lit", "#5B6BB5"), "hub": ("lit", "#FFD23F"),
    "pod": ("lit", "#FF5A5E"), "night": ("lit", "#3E4A7A"), "moonlight": ("unlit", "#FFF6D0"),
    "telescope": ("lit", "#34384F"), "star": ("unlit", "#FFFFFF"), "console": ("lit", "#3C4660"),
    "screen": ("unlit", "#6EE7B7"), "sea": ("lit", "#2F7FD1"), "pond": ("lit", "#58B9F0"), "deck": ("lit", "#C8925A"),
    "hull": ("lit", "#1F2A4D"), "waterline": ("lit", "#C0392B"), "funnel": ("lit", "#D9442B"),
    "funnel_top": ("unlit", "#2A1D1A"), "cabin": ("lit", "#F4F1EA"), "ice": ("lit", "#E6F6FF"), "ice_blue": ("lit", "#A9DDF5"),
    "hatch": ("unlit", "#17130F"), "hatch_rim": ("lit", "#6B4A2E"), "sail": ("lit", "#FFFDF5"), "bell": ("lit", "#E8B83A"),
    "sunset": ("unlit", "#FFB37A"), "sun": ("unlit", "#FFE08A"), "sailor": ("lit", "#27407A"), "rope": ("lit", "#D8C39A"),
}
VISOR = [0.55, 0.8, 1.0, 0.45]


def vmat(name):
    return asset(f"materials/scenario/voyage/{name}.json")


def materials():
    for name, (shader, colour) in MATERIALS.items():
        write(f"materials/scenario/voyage/{name}.json",
              {"type": "Material", "name": "voyage_" + name, "shader": shader, "values": {"_BaseColor": colour}}, name)
    write("materials/scenario/voyage/rock_shine.json",
          {"type": "Material", "name": "voyage_rock_shine", "shader": "collectible_shine",
           "values": {"_BaseColor": "#A7A7B8", "_Width2": 0.18, "_ShineColor": [1, 0.96, 0.75, 0.85]}},
          "rock_shine: a moon rock waiting to be picked up")
    write("materials/scenario/voyage/boat_shine.json",
          {"type": "Material", "name": "voyage_boat_shine", "shader": "collectible_shine",
           "values": {"_BaseColor": "#E63946", "_Width2": 0.18, "_ShineColor": [1, 0.96, 0.75, 0.85]}},
          "boat_shine: the old toy boat waiting to be picked up")
    write("materials/scenario/voyage/catch_shine.json",
          {"type": "Material", "name": "voyage_catch_shine", "shader": "collectible_shine",
           "values": {"_BaseColor": "#7FB8D8", "_Width2": 0.18, "_ShineColor": [1, 0.96, 0.75, 0.85]}},
          "catch_shine: a crate of fresh fish waiting to be hauled in")
    write("materials/scenario/voyage/visor.json",
          {"type": "Material", "name": "voyage_visor", "shader": "unlit", "blend": "Alpha", "values": {"_BaseColor": VISOR}},
          "visor: a helmet's glass")


# ---- characters ----

def rename_refs(obj, old, new):
    """The kit's parts name their own root; copied into another body they must name that one."""
    if isinstance(obj, str):
        return new + obj[len(old):] if obj.startswith(old) else obj
    if isinstance(obj, dict):
        return {k: rename_refs(v, old, new) if k in ("ref", "target") or not isinstance(v, str) else v
                for k, v in obj.items()}
    if isinstance(obj, list):
        return [rename_refs(v, old, new) for v in obj]
    return obj


def suited_figure():
    """The kit body in a spacesuit: a glass helmet over the head and an air pack on the back."""
    fig = read("kit/stage/figure.json")
    fig["name"] = "Model"
    fig.pop("id", None)

    def find(node, name):
        return next(c for c in node["children"] if c["name"] == name)
    body = find(find(fig, "Hips"), "Body")
    find(body, "Head")["children"].append(shape("Helmet", [0, 0.2, 0.02], [0.9, 0.86, 0.86], vmat("visor"), "Sphere"))
    body["children"].append(shape("Pack", [0, 0.3, -0.26], [0.42, 0.46, 0.2], vmat("pack")))
    body["children"].append(shape("Badge", [0.13, 0.36, 0.185], [0.1, 0.1, 0.02], vmat("suit_trim")))
    return fig


def suit_dress():
    return colours(vmat("suit"), vmat("suit"), smat("hair_brown"))


def astronaut_heroes():
    base = read("kit/scenario/hero.json")
    carry = rename_refs(copy.deepcopy(next(c for c in read("kit/stage/player.json")["children"] if c["name"] == "Carry")),
                        "player/", "hero/")

    suited = copy.deepcopy(base)
    suited["children"][0] = suited_figure()
    write(f"{KIT}/astronaut.json", suited,
          "Nova in her spacesuit (helmet and air pack): the scenario hero with the suited body.")

    slow = copy.deepcopy(suited)
    for c in slow["components"]:
        if c["type"] == "PlayerMovement":
            c.clear()
            c.update({"type": "NonCameraPlayerMovement", "_model": r("hero/Model"), "_turnRate": 7, "_moveSpeed": 3.6})
    write(f"{KIT}/astronaut_heavy.json", slow,
          "Nova in training, in the heavy suit: the suited hero steered by NonCameraPlayerMovement (the\n"
          "stick along the camera's view, a slower walk and a slower turn).")

    moon = copy.deepcopy(suited)
    moon["components"] += [{"type": "AstronautMovement"},
                           {"type": "ParticleSpawner", "_particle": r("hero/Dust"), "_playOnSegmentStart": False}]
    dust = {"type": "ParticleSystem", "materials": [xmat("fog")], "duration": 0.4, "looping": False, "playOnAwake": False,
            "startLifetime": 0.9, "startSpeed": 1.6, "startSize": 0.7, "startColor": "#8C8CA0", "gravityModifier": 0.15,
            "maxParticles": 16, "simulationSpace": "World", "shape": "Sphere", "shapeRadius": 0.35,
            "sizeOverLifetimeStart": 0.6, "sizeOverLifetimeEnd": 1.4, "bursts": [{"time": 0, "count": 12}]}
    moon["children"] += [carry, {"name": "Dust", "transform": tf([0, 0.1, 0]), "components": [dust]}]
    write(f"{KIT}/moonwalker.json", moon,
          "Nova on the Moon: the suited hero with AstronautMovement (its body, the first child, bounces\n"
          "while she walks) and a ParticleSpawner that puffs moon dust (Dust) at each landing; Carry (the\n"
          "kit's key-1 collector) is there for a stage to switch on.")


# ---- props ----

def toy_rocket():
    flight = group("Flight", children=[
        shape("Body", [0, 0.75, 0], [0.5, 0.55, 0.5], vmat("rocket"), "Cylinder"),
        shape("Nose", [0, 1.45, 0], [0.5, 0.7, 0.5], vmat("rocket_red"), "Sphere"),
        shape("Window", [0, 0.95, -0.22], [0.22, 0.22, 0.08], vmat("rocket_window"), "Sphere"),
        shape("FinL", [-0.32, 0.35, 0], [0.18, 0.4, 0.08], vmat("rocket_red")),
        shape("FinR", [0.32, 0.35, 0], [0.18, 0.4, 0.08], vmat("rocket_red")),
        shape("FinB", [0, 0.35, 0.32], [0.08, 0.4, 0.18], vmat("rocket_red")),
        group("Flame", [0, 0.1, 0], [shape("Outer", [0, -0.1, 0], [0.35, 0.5, 0.35], vmat("flame"), "Sphere"),
                                     shape("Core", [0, -0.02, 0], [0.2, 0.3, 0.2], vmat("flame_core"), "Sphere")],
              active=False)])
    m = {"name": "ToyRocket", "id": "toy", "components": [
        {"type": "Animator", "controller": asset(f"{KIT}/anim/rocket.json")}, {"type": "AnimationTrigger"},
        {"type": "RotationChanger"}], "children": [flight]}
    write(f"{KIT}/toy_rocket.json", m,
          "A child's toy rocket (red nose, fins, a round window). RotationChanger.ResetRotation stands it\n"
          "upright; the trigger \"Launch\" of its animator sends Flight up out of sight; Flight/Flame is\n"
          "switched on by the stage.")


def rocket():
    boosters = [shape(f"Booster{i}", [x, 1.6, 0.3], [0.7, 1.6, 0.7], vmat("rocket"), "Cylinder") for i, x in
                enumerate([-1.35, 1.35])]
    caps = [shape(f"BoosterCap{i}", [x, 3.3, 0.3], [0.7, 0.6, 0.7], vmat("rocket_red"), "Sphere") for i, x in
            enumerate([-1.35, 1.35])]
    flight = group("Flight", children=[
        shape("Body", [0, 3.6, 0], [1.8, 3.2, 1.8], vmat("rocket"), "Cylinder"),
        shape("Band", [0, 5.2, 0], [1.84, 0.25, 1.84], vmat("rocket_red"), "Cylinder"),
        shape("Nose", [0, 7.4, 0], [1.8, 2.2, 1.8], vmat("rocket_red"), "Sphere"),
        shape("Door", [0, 1.25, -0.88], [0.8, 1.1, 0.1], vmat("console")),
        shape("Hatch", [0, 1.25, -0.95], [0.85, 1.15, 0.08], vmat("metal"), comps=[
            {"type": "PositionChanger", "_startPos": [0, 2.45, -0.95]}]),
        shape("Porthole", [0, 4.4, -0.86], [0.55, 0.55, 0.1], vmat("rocket_window"), "Sphere")] + boosters + caps + [
        group("Flame", [0, 0.1, 0], [shape("Outer", [0, -0.5, 0], [1.4, 1.8, 1.4], vmat("flame"), "Sphere"),
                                     shape("Core", [0, -0.2, 0], [0.8, 1.0, 0.8], vmat("flame_core"), "Sphere")],
              active=False)])
    m = {"name": "Rocket", "id": "rocket", "components": [
        {"type": "Animator", "controller": asset(f"{KIT}/anim/rocket.json")}, {"type": "AnimationTrigger"},
        {"type": "NavMeshObstacle", "shape": "Box", "center": [0, 2, 0], "size": [4.2, 4, 2.4], "carving": True}],
        "children": [flight, shape("Pad", [0, 0.1, 0], [5.2, 0.2, 3.4], vmat("metal"))]}
    write(f"{KIT}/rocket.json", m,
          "The moon rocket on its pad: a white body with a red nose and two boosters. Flight/Hatch is a\n"
          "PositionChanger (ChangePosition slides it up: the door is open); the animator's \"Launch\" lifts\n"
          "Flight into the sky; Flight/Flame is switched on by the stage.")


def rocket_controller():
    def clip(length, keys):
        return {"length": length, "tracks": [{"path": "Flight", "property": "position", "keys": keys}]}
    write(f"{KIT}/anim/rocket.json", {
        "name": "Rocket", "parameters": [{"name": "Launch", "type": "trigger"}],
        "clips": {"Stand": clip(1, [[0, 0, 0, 0], [1, 0, 0, 0]]),
                  "Launch": clip(3.0, [[0, 0, 0, 0], [0.5, 0, 0.15, 0], [1.2, 0, 1.6, 0], [3.0, 0, 26, 0]])},
        "layers": [{"name": "Base", "default": "Stand", "states": [{"name": "Stand", "clip": "Stand"},
                                                                   {"name": "Launch", "clip": "Launch"}],
                    "anyState": [{"to": "Launch", "duration": 0, "canTransitionToSelf": False,
                                  "conditions": [{"parameter": "Launch", "mode": "if"}]}]}]},
        "A rocket's two states: standing, and the launch that shakes it, lifts it slowly and then fast,\n"
        "26 units up (out of sight), where it stays.")


def gantry():
    tower = [shape(f"Leg{i}", [x, 3.5, z], [0.15, 3.5, 0.15], vmat("gantry")) for i, (x, z) in
             enumerate([(-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5)])]
    bars = [shape(f"Bar{i}", [0, 1 + 1.5 * i, 0], [1.15, 0.12, 1.15], vmat("gantry")) for i in range(5)]
    arm = group("Arm", [0, 4.2, 0], [shape("Beam", [-1.3, 0, 0], [2.6, 0.25, 0.6], vmat("metal")),
                                     shape("Rail", [-1.3, 0.35, 0.28], [2.6, 0.06, 0.06], vmat("gantry"))],
                rot=[0, 90, 0], comps=[{"type": "ObjectRotationChanger", "_targetRotation": [0, 0, 0], "_rotationTime": 1.2}])
    m = {"name": "Gantry", "id": "gantry", "components": [
        {"type": "NavMeshObstacle", "shape": "Box", "center": [0, 1.5, 0], "size": [1.3, 3, 1.3], "carving": True}],
         "children": tower + bars + [arm]}
    write(f"{KIT}/gantry.json", m,
          "The red service tower beside the rocket. Its access arm (Arm, an ObjectRotationChanger) stands\n"
          "folded back and swings out to the rocket's side when RotateObject is called; its callback\n"
          "says the arm is in place.")


def dish():
    m = {"name": "Dish", "id": "dish", "children": [
        shape("Post", [0, 0.8, 0], [0.25, 0.8, 0.25], vmat("metal"), "Cylinder"),
        group("Head", [0, 1.7, 0], [shape("Bowl", [0, 0, 0.1], [1.6, 1.6, 0.35], vmat("flag_white"), "Sphere"),
                                    shape("Horn", [0, 0, 0.75], [0.12, 0.12, 0.9], vmat("metal"), "Cylinder",
                                          rot=[90, 0, 0])],
              comps=[{"type": "RotationToObject", "_target": None}])]}
    write(f"{KIT}/dish.json", m,
          "Mission control's radio dish: RotateToObject on Head turns the bowl to face its _target.")


def spinner():
    pod = lambda name, x: group(name, [x, 0, 0], [
        shape("Cable", [0, 1.5, 0], [0.06, 0.9, 0.06], vmat("metal"), "Cylinder"),
        shape("Pod", [0, 0.55, 0], [0.9, 0.7, 0.9], vmat("pod"), "Sphere"),
        shape("Window", [0, 0.62, -0.4], [0.4, 0.3, 0.1], vmat("rocket_window"), "Sphere"),
        {"name": "Hit", "transform": tf([0, 0, 0]), "components": [
            {"type": "DistanceChecker", "enabled": False, "_targetTransform": None, "_triggerDistance": 1.0,
             "_disableSelf": True}]}])
    rotor = group("Rotor", children=[shape("Boom", [0, 2.5, 0], [7.6, 0.22, 0.35], vmat("metal")),
                                     pod("PodA", -3.6), pod("PodB", 3.6)])
    spin = {"length": 4, "loop": True, "tracks": [{"path": "Rotor", "property": "rotation", "keys": [
        [t, 0, 90 * t, 0] for t in range(5)]}]}
    write(f"{KIT}/anim/spinner.json", {
        "name": "Spinner", "parameters": [], "clips": {"Spin": spin},
        "layers": [{"name": "Base", "default": "Spin", "states": [{"name": "Spin", "clip": "Spin"}], "anyState": []}]},
        "The training wheel's one state: a full turn every 4 s, for ever.")
    m = {"name": "Spinner", "id": "spinner", "components": [
        {"type": "Animator", "controller": asset(f"{KIT}/anim/spinner.json")},
        {"type": "NavMeshObstacle", "shape": "Capsule", "center": [0, 1, 0], "radius": 0.7, "height": 2, "carving": True}],
         "children": [shape("Ring", [0, 0.02, 0], [8.6, 0.02, 8.6], vmat("track"), "Cylinder"),
                      shape("Hub", [0, 1.3, 0], [1.2, 1.3, 1.2], vmat("hub"), "Cylinder"),
                      shape("Top", [0, 2.7, 0], [0.7, 0.3, 0.7], vmat("pod"), "Cylinder"), rotor]}
    write(f"{KIT}/spinner.json", m,
          "The training wheel: a yellow hub turns a long boom with a red pod hanging at each end, once\n"
          "every 4 s, over a blue ring that shows how far they swing (3.6 from the hub). Rotor/PodA/Hit and\n"
          "Rotor/PodB/Hit, at the pods' feet, carry a DistanceChecker (off) that a stage switches on with its\n"
          "target (within 1.0) and what a pod's touch does.")


def lander():
    legs = [shape(f"Leg{i}", [x, 0.7, z], [0.1, 0.75, 0.1], vmat("metal"), "Cylinder", rot=[z * 18, 0, -x * 18])
            for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    feet = [shape(f"Foot{i}", [x * 1.25, 0.05, z * 1.25], [0.4, 0.05, 0.4], vmat("metal"), "Cylinder")
            for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    m = {"name": "Lander", "id": "lander", "components": [
        {"type": "NavMeshObstacle", "shape": "Box", "center": [0, 1, 0], "size": [2.6, 2, 2.6], "carving": True}],
         "children": legs + feet + [
             shape("Stage", [0, 1.6, 0], [2.0, 0.9, 2.0], vmat("foil")),
             shape("Cabin", [0, 2.55, 0], [1.5, 1.0, 1.5], vmat("rocket")),
             shape("Window", [0, 2.65, -0.74], [0.5, 0.35, 0.08], vmat("rocket_window")),
             shape("Antenna", [0.5, 3.3, 0.3], [0.05, 0.4, 0.05], vmat("metal"), "Cylinder"),
             shape("Ladder", [0, 0.9, -1.05], [0.5, 1.2, 0.06], vmat("metal"))]}
    write(f"{KIT}/lander.json", m, "The moon lander: gold-foil descent stage on four legs, white cabin, ladder.")


def earth():
    m = {"name": "Earth", "id": "earth", "transform": tf(None, None, [5, 5, 5]), "components": [
        {"type": "GenericTweenWorld", "posChange": False, "rotChange": True, "_startRot": [0, 0, 0],
         "_endRot": [0, 90, 0], "_animationTime": 6, "_animationEase": "Linear", "canLoop": True, "_loopCount": -1,
         "_loopType": "Incremental"}], "children": [
        shape("Sea", [0, 0, 0], [1, 1, 1], vmat("earth"), "Sphere"),
        shape("LandA", [-0.28, 0.18, -0.3], [0.45, 0.35, 0.3], vmat("earth_land"), "Sphere"),
        shape("LandB", [0.3, -0.15, -0.28], [0.3, 0.4, 0.3], vmat("earth_land"), "Sphere"),
        shape("LandC", [0.05, 0.3, 0.38], [0.4, 0.25, 0.3], vmat("earth_land"), "Sphere"),
        shape("Ice", [0, 0.47, 0], [0.45, 0.1, 0.45], vmat("flag_white"), "Sphere")]}
    write(f"{KIT}/earth.json", m,
          "The Earth seen from the Moon, turning slowly (a GenericTweenWorld that turns it a quarter turn\n"
          "every 6 s, for ever, and leaves its position alone).")


def flag():
    m = {"name": "Flag", "id": "flag", "children": [group("Pole", [0, -4, 0], [
        shape("Staff", [0, 1.3, 0], [0.07, 1.3, 0.07], vmat("metal"), "Cylinder"),
        shape("Cloth", [0.55, 2.15, 0], [1.0, 0.62, 0.04], vmat("flag_blue")),
        shape("Stripe", [0.55, 2.15, -0.03], [1.0, 0.18, 0.02], vmat("flag_white")),
        shape("Star", [0.3, 2.3, -0.045], [0.16, 0.16, 0.02], vmat("flag_red"), "Sphere")],
        comps=[{"type": "PositionChanger", "_startPos": [0, 0, 0]}])]}
    write(f"{KIT}/flag.json", m,
          "A flag for planting: Pole waits under the ground; PositionChanger.ChangePosition plants it.")


def telescope():
    m = {"name": "Telescope", "id": "scope", "children": [
        shape(f"Leg{i}", [0.3 * math.cos(a), 0.5, 0.3 * math.sin(a)], [0.06, 0.55, 0.06], vmat("telescope"), "Cylinder",
              rot=[math.sin(a) * -18, 0, math.cos(a) * 18]) for i, a in enumerate([0.5, 2.6, 4.7])] + [
        group("Tube", [0, 1.15, 0], [shape("Barrel", [0, 0, 0.3], [0.26, 0.6, 0.26], vmat("telescope"), "Cylinder",
                                           rot=[90, 0, 0]),
                                     shape("Lens", [0, 0, 0.9], [0.3, 0.3, 0.04], vmat("rocket_window"), "Cylinder",
                                           rot=[90, 0, 0])],
              rot=[0, 180, 0], comps=[{"type": "RotationToObject", "_target": None}])]}
    write(f"{KIT}/telescope.json", m, "A garden telescope: RotateToObject on Tube points it at its _target.")


def console():
    m = {"name": "Console", "id": "console", "children": [
        shape("Desk", [0, 0.5, 0], [2.4, 1.0, 0.9], vmat("console")),
        shape("Screen1", [-0.6, 1.35, 0.2], [0.9, 0.6, 0.08], vmat("screen"), rot=[-15, 0, 0]),
        shape("Screen2", [0.6, 1.35, 0.2], [0.9, 0.6, 0.08], vmat("screen"), rot=[-15, 0, 0]),
        shape("Button", [0.8, 1.02, -0.2], [0.18, 0.06, 0.18], vmat("rocket_red"), "Cylinder")]}
    write(f"{KIT}/console.json", m, "A mission control desk with two green screens.")


def backdrop(name, colour, count, seed, z=62):
    """A wall of sky far behind the stage with stars before it: the top of the view, where the
    camera sees past the floor, shows space or the night instead of the daytime void."""
    sky = shape("Wall", [0, 10, z], [220, 24, 0.5], colour)
    kids = [sky]
    for i in range(count):
        x = -40 + 80 * ((i * 0.618 + seed * 0.31) % 1)
        y = 1.5 + 9 * ((i * 0.381 + seed * 0.17) % 1)
        kids.append(shape(f"Star{i}", [x, y, z - 1], [0.35, 0.35, 0.1], vmat("star"), "Sphere"))
    return group(name, children=kids)


def starfield(name, count, seed):
    """Stars lying on the far plain: from the gameplay camera, the ground beyond a stage is its sky."""
    kids = []
    for i in range(count):
        x = -34 + 68 * ((i * 0.618 + seed * 0.29) % 1)
        z = 24 + 40 * ((i * 0.381 + seed * 0.13) % 1)
        if abs(x) < 18 and z < 23:
            continue
        kids.append(shape(f"Star{i}", [x, -0.49, z], [0.3, 0.02, 0.3], vmat("star"), "Cylinder"))
    return group(name, children=kids)


def ground(material, lawn):
    """The kit floor with its lawn in another colour (the Moon's dust, a night garden)."""
    f = floor(material)
    f["overrides"]["Lawn"] = {"MeshRenderer": {"materials": [lawn]}}
    return f


def write_kit():
    """Everything both voyaging lives place; each level writes it (the same files each time)."""
    materials()
    astronaut_heroes()
    sea_props()
    for make in (toy_rocket, rocket, rocket_controller, gantry, dish, spinner, lander, earth, flag, telescope, console):
        make()


# ---- the sailor's life ----

def inline_figure():
    fig = read("kit/stage/figure.json")
    fig["name"] = "Model"
    fig.pop("id", None)
    return fig


def sailor_heroes():
    base = read("kit/scenario/hero.json")
    deckhand = copy.deepcopy(base)
    body = inline_figure()
    body["components"] = [{"type": "Rigidbody", "isKinematic": True, "mass": 1},
                          {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.7, "direction": 1}]
    deckhand["children"][0] = body
    deckhand["components"].append({"type": "PlayerRagdoll", "_rbCenterMass": r("hero/Model"), "_forceAmountY": 4,
                                   "_forceAmountZ": 3})
    write(f"{KIT}/deckhand.json", deckhand,
          "Finn on deck: the scenario hero whose body (Model) is a PlayerRagdoll's limp part - a rigid\n"
          "body with a capsule, off while he walks; a Hole he steps into lets it fall, an iceberg that\n"
          "sweeps through him throws it.")
    skipper = copy.deepcopy(base)
    skipper["children"].append(rename_refs(copy.deepcopy(
        next(c for c in read("kit/stage/player.json")["children"] if c["name"] == "Carry")), "player/", "hero/"))
    write(f"{KIT}/skipper.json", skipper,
          "Finn as an old skipper: the scenario hero with the kit's key-1 collector (Carry, off until a\n"
          "stage switches it on).")


def toy_boat_parts(hull):
    return [shape("Hull", [0, 0.15, 0], [0.5, 0.22, 1.0], hull),
            shape("Bow", [0, 0.15, 0.5], [0.35, 0.22, 0.35], hull, rot=[0, 45, 0]),
            shape("Mast", [0, 0.7, 0], [0.04, 0.45, 0.04], vmat("deck"), "Cylinder"),
            shape("Sail", [0, 0.75, -0.12], [0.04, 0.6, 0.45], vmat("sail")),
            shape("Pennant", [0, 1.2, -0.05], [0.02, 0.1, 0.18], vmat("flag_blue"))]


def toy_boat():
    float_ = group("Float", children=toy_boat_parts(vmat("waterline")))
    bob = [[t * 0.5, 0, 0, 5 * math.sin(t * 1.6)] for t in range(9)]
    sail = {"length": 4, "tracks": [
        {"path": "Float", "property": "position", "keys": [[0, 0, 0, 0], [4, 0, 0, 3.2]]},
        {"path": "Float", "property": "rotation", "keys": bob}]}
    rest = {"length": 2, "loop": True, "tracks": [
        {"path": "Float", "property": "rotation", "keys": [[0, 0, 0, -3], [1, 0, 0, 3], [2, 0, 0, -3]]}]}
    write(f"{KIT}/anim/toy_boat.json", {
        "name": "ToyBoat", "parameters": [{"name": "Sail", "type": "trigger"}], "clips": {"Rest": rest, "Sail": sail},
        "layers": [{"name": "Base", "default": "Rest", "states": [{"name": "Rest", "clip": "Rest"}, {"name": "Sail", "clip": "Sail"}],
                    "anyState": [{"to": "Sail", "duration": 0.2, "canTransitionToSelf": False,
                                  "conditions": [{"parameter": "Sail", "mode": "if"}]}]}]},
        "A toy boat's two states: rocking where it lies, and sailing 3.2 forward in 4 s, rocking.")
    write(f"{KIT}/toy_boat.json", {"name": "ToyBoat", "id": "boat", "components": [
        {"type": "Animator", "controller": asset(f"{KIT}/anim/toy_boat.json")}, {"type": "AnimationTrigger"}],
        "children": [float_]}, "A red toy sailing boat; the trigger \"Sail\" sends it across its pond.")
    pickup = {"name": "Item", "id": "item", "transform": tf([0, 0.1, 0]), "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.4, 0], "size": [0.9, 1.2, 1.4]},
        {"type": "Collectible", "_key": 1, "_offsetAmountOnCollect": 0.6, "_animationTime": 0.35}],
        "children": toy_boat_parts(vmat("boat_shine"))}
    write(f"{KIT}/toy_boat_pickup.json", pickup,
          "The same toy boat, old now, as a key-1 collectible (its hull shines until it is picked up).")


def hatch():
    rim = [shape(f"Rim{i}", [x, 0.04, z], [sx, 0.08, sz], vmat("hatch_rim")) for i, (x, z, sx, sz) in
           enumerate([(0, 0.8, 1.7, 0.14), (0, -0.8, 1.7, 0.14), (0.8, 0, 0.14, 1.7), (-0.8, 0, 0.14, 1.7)])]
    m = {"name": "Hatch", "id": "hatch", "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [0.9, 1, 0.9]}, {"type": "Hole"}],
         "children": [shape("Opening", [0, 0.012, 0], [1.5, 0.02, 1.5], vmat("hatch"))] + rim +
                     [shape("Lid", [1.35, 0.5, 0], [0.1, 1.0, 1.5], vmat("deck"), rot=[0, 0, -20])]}
    write(f"{KIT}/hatch.json", m,
          "An open cargo hatch in the deck (a Hole): a character with a PlayerRagdoll who steps in goes\n"
          "limp and falls through; a stage sets the callback.")


def bell():
    ring = {"length": 1.2, "tracks": [{"path": "Swing", "property": "rotation", "keys": [
        [0, 0, 0, 0], [0.2, 0, 0, 30], [0.5, 0, 0, -25], [0.8, 0, 0, 15], [1.2, 0, 0, 0]]}]}
    still = {"length": 1, "tracks": [{"path": "Swing", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 0, 0]]}]}
    write(f"{KIT}/anim/bell.json", {
        "name": "Bell", "parameters": [{"name": "Ring", "type": "trigger"}], "clips": {"Still": still, "Ring": ring},
        "layers": [{"name": "Base", "default": "Still", "states": [
            {"name": "Still", "clip": "Still"}, {"name": "Ring", "clip": "Ring", "transitions": [{"to": "Still", "exitTime": 1}]}],
            "anyState": [{"to": "Ring", "duration": 0, "canTransitionToSelf": True,
                          "conditions": [{"parameter": "Ring", "mode": "if"}]}]}]},
        "A ship's bell at rest, and swinging to and fro when rung.")
    m = {"name": "Bell", "id": "bell", "components": [
        {"type": "Animator", "controller": asset(f"{KIT}/anim/bell.json")}, {"type": "AnimationTrigger"}], "children": [
        shape("PostL", [-0.5, 1.0, 0], [0.1, 1.0, 0.1], vmat("deck"), "Cylinder"),
        shape("PostR", [0.5, 1.0, 0], [0.1, 1.0, 0.1], vmat("deck"), "Cylinder"),
        shape("Beam", [0, 2.0, 0], [1.2, 0.12, 0.12], vmat("deck")),
        group("Swing", [0, 1.95, 0], [shape("Cup", [0, -0.35, 0], [0.5, 0.45, 0.5], vmat("bell"), "Sphere"),
                                      shape("Lip", [0, -0.55, 0], [0.56, 0.06, 0.56], vmat("bell"), "Cylinder")])]}
    write(f"{KIT}/bell.json", m, "The ship's bell on its frame; the trigger \"Ring\" swings it.")


def funnel(name, pos, broken=False):
    if broken:  # the wreck's funnel, in pieces that fall when the iceberg sweeps through them
        pieces = [shape(f"{name}_{k}", [pos[0] + dx, y, pos[2] + dz], [1.4, 0.7, 1.4], vmat(mat), "Cylinder",
                        rot=[rx, 0, rz], comps=[{"type": "Rigidbody", "isKinematic": True, "mass": 2},
                                                {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]}])
                  for k, (dx, y, dz, rx, rz, mat) in enumerate([(0, 0.7, 0, 0, 0, "funnel"), (0.4, 2.0, 0.3, 14, 20, "funnel"),
                                                                 (-0.5, 2.9, -0.4, -25, 40, "funnel_top")])]
        for piece in pieces:
            piece["tag"] = "ShatteredPart"
        return pieces
    return group(name, pos, [shape("Stack", [0, 1.3, 0], [1.4, 1.3, 1.4], vmat("funnel"), "Cylinder"),
                             shape("Band", [0, 2.43, 0], [1.46, 0.15, 1.46], vmat("hull"), "Cylinder"),
                             shape("Opening", [0, 2.605, 0], [1.05, 0.005, 1.05], vmat("funnel_top"), "Cylinder"),
                             burst("Smoke", "#FFFFFF", rate=4, life=2.5, speed=0.8, size=1.1, gravity=-0.15, pos=(0, 2.8, 0),
                                   looping=True, play=True, radius=0.4, material=xmat("smoke"))],
                 comps=[{"type": "NavMeshObstacle", "shape": "Box", "center": [0, 1, 0], "size": [1.8, 2, 1.8], "carving": True}])


def lifeboat(name, pos):
    return group(name, pos, [shape("Boat", [0, 0.6, 0], [0.9, 0.5, 2.4], vmat("cabin")),
                             shape("Stripe", [0, 0.8, 0], [0.95, 0.1, 2.45], vmat("waterline")),
                             shape("DavitA", [0.3, 1.0, 1.0], [0.08, 1.0, 0.08], vmat("metal"), "Cylinder"),
                             shape("DavitB", [0.3, 1.0, -1.0], [0.08, 1.0, 0.08], vmat("metal"), "Cylinder")])


def iceberg():
    # The trigger: a convex ice ridge 5 wide, 10 long and 5 high over the waterline.
    verts = [[-2.5, -1, -5], [2.5, -1, -5], [2.5, -1, 5], [-2.5, -1, 5], [0, 5, -3.5], [0, 5, 3.5]]
    tris = [0, 2, 1, 0, 3, 2, 0, 1, 4, 1, 2, 5, 1, 5, 4, 2, 3, 5, 3, 0, 4, 3, 4, 5]
    m = {"name": "Iceberg", "id": "berg", "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "MeshCollider", "isTrigger": True, "convex": True, "vertices": verts, "indices": tris},
        {"type": "TitanicCollision", "_playerTransform": None, "_hideObjects": [], "_pathObstacles": [],
         "_shatteredTitanic": None, "_icebergMovePosX": -16, "_moveTime": 5, "_delayBeforeStart": 1}], "children": [
        shape("Peak", [0, 1.8, 0], [4.0, 5.6, 6.4], vmat("ice"), "Sphere"),
        shape("Crag", [0.5, 3.4, -1.6], [2.0, 3.4, 2.6], vmat("ice"), rot=[10, 25, 8]),
        shape("Shoulder", [-0.8, 0.9, 3.2], [3.2, 2.8, 3.8], vmat("ice_blue"), "Sphere"),
        shape("Foot", [0.4, 0.1, -3.6], [2.8, 1.8, 3.2], vmat("ice_blue"), "Sphere")]}
    write(f"{KIT}/iceberg.json", m,
          "An iceberg (a TitanicCollision): its trigger is a convex ice ridge 10 long (a MeshCollider) and\n"
          "StartCollision sweeps it to world x -16 in 5 s, 1 s after the call. A stage names the player,\n"
          "what it hides, the path obstacles and the wreck.")


def sea_props():
    for make in (sailor_heroes, toy_boat, hatch, bell, iceberg):
        make()


# ---- pictures ----

SKIN = (255, 214, 186, 255)
DARK = (44, 42, 74, 255)


def face_layers(hair, shirt, bg, old=False, helmet=False, cap=False):
    layers = [(ellipse(128, 128, 118, 118), bg), (ellipse(128, 250, 92, 60), shirt),
              (ellipse(128, 196, 20, 16), SKIN), (ellipse(128, 128, 76, 74), SKIN),
              (ellipse(128, 88 if old else 80, 78 if old else 82, 40 if old else 50), hair),
              (ellipse(56, 132, 12, 16), SKIN), (ellipse(200, 132, 12, 16), SKIN),
              (ellipse(102, 124, 9, 11), DARK), (ellipse(154, 124, 9, 11), DARK),
              (ellipse(84, 150, 13, 8), (255, 150, 150, 255)), (ellipse(172, 150, 13, 8), (255, 150, 150, 255)),
              (lambda x, y: max(abs(math.hypot(x - 128, y - 140) - 22) - 4, 146 - y), DARK)]
    if old:
        ring = lambda cx: (lambda x, y: abs(math.hypot(x - cx, y - 124) - 17) - 2.5)
        layers += [(ring(102), DARK), (ring(154), DARK)]
    if cap:  # a sailor's peaked cap
        layers += [(ellipse(128, 58, 84, 30), (39, 64, 122, 255)), (lambda x, y: max(abs(y - 80) - 7, abs(x - 128) - 80),
                                                                   (244, 241, 234, 255)),
                   (ellipse(128, 90, 62, 9), (30, 30, 40, 255)), (ellipse(128, 64, 12, 10), (232, 184, 58, 255))]
    if helmet:
        layers += [(lambda x, y: abs(math.hypot(x - 128, y - 122) - 96) - 7, (242, 244, 248, 255)),
                   (ellipse(128, 122, 89, 89), (140, 200, 255, 28)),
                   (ellipse(84, 70, 18, 10), (255, 255, 255, 150))]
    return layers


def draw(rel, w, h, layers):
    path = os.path.join(CONTENT, rel)
    if not os.path.exists(path):
        png(path, w, h, lambda x, y: over(layers, x, y))


def portraits(person, hair, bg, stages):
    """stages: (key, shirt, old, helmet, cap) per stage."""
    for key, shirt, old, helmet, cap in stages:
        draw(f"kit/scenario/sprites/{person}_{key}.png", 256, 256,
             face_layers((205, 205, 215, 255) if old else hair, shirt, bg, old, helmet, cap))


def space_offer():
    """The offer picture of Nova's life: a rocket climbing past the Moon with the Earth behind."""
    sky = (29, 31, 58, 255)
    star = (255, 255, 255, 255)
    layers = [(lambda x, y: -1, sky)]
    for i in range(40):
        layers.append((ellipse((i * 97) % 400, (i * 53) % 300, 1.6, 1.6), star))
    layers += [(ellipse(330, 70, 48, 48), (63, 143, 245, 255)), (ellipse(315, 58, 20, 14), (76, 196, 106, 255)),
               (ellipse(345, 88, 14, 16), (76, 196, 106, 255)),
               (ellipse(80, 330, 230, 110), (196, 196, 206, 255)), (ellipse(60, 262, 26, 9), (142, 142, 156, 255)),
               (ellipse(150, 286, 34, 10), (142, 142, 156, 255)), (ellipse(240, 268, 18, 6), (142, 142, 156, 255))]
    cx, cy = 250, 150  # the rocket, tilted a little to the right as it climbs
    t = math.radians(20)

    def rot(f):
        return lambda x, y: f(cx + (x - cx) * math.cos(t) - (y - cy) * math.sin(t),
                              cy + (x - cx) * math.sin(t) + (y - cy) * math.cos(t))
    layers += [(rot(ellipse(cx, cy + 92, 20, 38)), (255, 176, 46, 255)), (rot(ellipse(cx, cy + 80, 11, 22)), (255, 243, 176, 255)),
               (rot(lambda x, y: max(abs(x - cx) - 40, abs(y - (cy + 50)) - 14)), (230, 57, 70, 255)),
               (rot(lambda x, y: max(abs(x - cx) - 24, abs(y - cy) - 58)), (245, 245, 247, 255)),
               (rot(ellipse(cx, cy - 58, 24, 40)), (230, 57, 70, 255)),
               (rot(ellipse(cx, cy - 10, 12, 12)), (79, 195, 247, 255))]
    draw("data/map/sprites/special_level12.png", 400, 300, layers)


def sea_offer():
    """The offer picture of Finn's life: the great liner at night with the iceberg ahead."""
    layers = [(lambda x, y: -1, (24, 34, 74, 255)), (lambda x, y: 200 - y, (32, 92, 170, 255))]
    for i in range(30):
        layers.append((ellipse((i * 89) % 400, (i * 37) % 150, 1.4, 1.4), (255, 255, 255, 255)))
    layers += [(ellipse(60, 50, 22, 22), (255, 246, 208, 255)),
               (lambda x, y: max(abs(x - 330) - (y - 110) * 0.5, 110 - y, y - 215), (230, 246, 255, 255)),
               (lambda x, y: max(abs(x - 352) - (y - 150) * 0.55, 150 - y, y - 215), (169, 221, 245, 255))]
    hull = lambda x, y: max(abs(y - 190) - 18, 20 - x + (y - 172) * 0.9, x - 250 - (y - 172) * 0.6)
    layers += [(hull, (31, 42, 77, 255)),
               (lambda x, y: max(abs(y - 204) - 4, 28 - x, x - 240), (192, 57, 43, 255)),
               (lambda x, y: max(abs(y - 165) - 9, 50 - x, x - 220), (244, 241, 234, 255))]
    for i, cx in enumerate([90, 135, 180]):
        layers += [(lambda x, y, cx=cx: max(abs(x - cx) - 12, abs(y - 135) - 22), (217, 68, 43, 255)),
                   (lambda x, y, cx=cx: max(abs(x - cx) - 12, abs(y - 116) - 5), (43, 43, 51, 255))]
    for i in range(8):
        layers.append((ellipse(62 + 20 * i, 165, 3, 3), (255, 214, 102, 255)))
    layers.append((lambda x, y: max(abs(y - 226) - 2, abs(x - 200) - 200) + 2 * math.sin(x * 0.15), (120, 180, 240, 255)))
    draw("data/map/sprites/special_level13.png", 400, 300, layers)
