"""The shops, the arcade, the trading floor, the car showroom and the vehicles of Monty's life;
their materials (materials/scenario/trades_*), templates (kit/scenario/trades/) and portraits."""
import copy
import os

import kit
from common import *
from stages import *
from sprites import portrait

MATERIALS = {  # name: (shader, colour)
    "trades_gold_suit": ("lit", "#E9B824"), "trades_tophat": ("lit", "#22202E"), "trades_shelf": ("lit", "#C98B55"),
    "trades_shopfront": ("lit", "#7FD1C7"), "trades_awning": ("lit", "#FF6F91"), "trades_door": ("lit", "#8E5B3A"),
    "trades_till": ("lit", "#5C6BC0"), "trades_coin": ("lit", "#FFC93C"), "trades_robot": ("lit", "#B0BEC5"),
    "trades_robot_eye": ("unlit", "#40C4FF"), "trades_cabinet": ("lit", "#3D2C8D"), "trades_screen_off": ("lit", "#1C1B29"),
    "trades_screen_on": ("unlit", "#5CFFB0"), "trades_button": ("unlit", "#FF4F79"), "trades_ticker": ("lit", "#263238"),
    "trades_up": ("unlit", "#2EE07A"), "trades_down": ("unlit", "#FF3D3D"), "trades_showroom": ("lit", "#ECEFF1"),
    "trades_pedestal": ("lit", "#90A4AE"), "trades_red": ("lit", "#E53935"), "trades_blue": ("lit", "#1E88E5"),
    "trades_green": ("lit", "#43A047"), "trades_glass": ("lit", "#B3E5FC"), "trades_tyre": ("lit", "#212121"),
    "trades_sail": ("lit", "#FAFAFA"), "trades_curtain": ("lit", "#8E24AA"), "trades_mirror": ("unlit", "#DDF3FF"),
    "trades_carpet": ("lit", "#4A3B8F"), "trades_marble": ("lit", "#D7D2CC"),
    "trades_piggy": ("lit", "#FF8FB1"), "trades_snout": ("lit", "#F06292"),
    "trades_bone": ("unlit", "#F4EEDC"), "trades_bone_shade": ("lit", "#D9CFB4"), "trades_socket": ("lit", "#FAFAFA"),
    "trades_bulb": ("unlit", "#8D8D94"), "trades_window": ("unlit", "#37474F"), "trades_wall": ("lit", "#FFCC80"),
    "trades_roof": ("lit", "#D84315"), "trades_pole": ("lit", "#795548"), "trades_steel": ("lit", "#90A4AE"),
    "trades_hazard": ("unlit", "#FFD600"), "trades_danger": ("unlit", "#FF5252"), "trades_overall": ("lit", "#F57C00"), "trades_helmet": ("lit", "#FFEB3B"),
    "trades_desk": ("lit", "#546E7A"), "trades_lever": ("unlit", "#FF5252"), "trades_tv": ("lit", "#4E342E"),
}
SHINY = {"trades_coin_shine": "#FFC93C", "trades_fix_radio": "#26A69A", "trades_fix_tv": "#6D4C41", "trades_fix_sign": "#7E57C2"}
LIT = "#FFE27A"  # a window or bulb with the power on
PAINTS = ("red", "blue", "green")
VEHICLES = ("car", "helicopter", "yacht")


def materials():
    kit.plain_materials(MATERIALS)
    for name, colour in SHINY.items():
        write(f"materials/scenario/{name}.json",
              {"type": "Material", "name": name, "shader": "collectible_shine",
               "values": {"_BaseColor": colour, "_Width2": 0.2, "_ShineColor": [1, 0.96, 0.75, 0.9]}},
              f"{name}: glints like a collectible (a broken gadget until it is fixed)")
    write("materials/scenario/trades_zap.json",
          {"type": "Material", "name": "trades_zap", "shader": "unlit", "blend": "Alpha",
           "values": {"_BaseColor": [1, 0.95, 0.3, 0.55]}}, "trades_zap: the flash around a shocked body")


def portraits(who, bg, hair, shirts):
    """Drawn only when missing: the drawing is slow and the pictures seldom change."""
    for age, shirt in shirts.items():
        if not os.path.exists(os.path.join(CONTENT, f"kit/scenario/sprites/{who}_{age}.png")):
            portrait(f"{who}_{age}", bg, (205, 205, 215, 255) if age == "old" else hair, shirt, age)


# ---- the character ----

def buyer():
    """The scenario hero with what a dropped vehicle needs of it (PlayerSqueeze and the tail it
    switches off), a top hat and a toy robot in hand, both hidden until a stage shows them."""
    body = copy.deepcopy(read("kit/scenario/hero.json"))
    body["id"] = "buyer"
    body["components"] += [
        {"type": "TailGroupManager", "_bodyLength": 1, "_bodyParts": [], "_targetDist": 1.3, "_smoothSpeed": 0.12},
        {"type": "PlayerSqueeze", "_callback": []}]
    body = rebase(body)
    body["children"] += [
        group("TopHat", [0, 1.93, 0], [
            shape("Brim", [0, 0, 0], [0.62, 0.03, 0.62], xmat("trades_tophat"), "Cylinder"),
            shape("Crown", [0, 0.22, 0], [0.4, 0.22, 0.4], xmat("trades_tophat"), "Cylinder"),
            shape("Band", [0, 0.06, 0], [0.41, 0.04, 0.41], xmat("trades_gold_suit"), "Cylinder")], active=False),
        group("Robot", [0.42, 0.85, 0.38], robot(0.55), active=False)]
    write("kit/scenario/trades/buyer.json", body,
          "Monty, the money-minded: the scenario hero (kit/scenario/hero.json) with a TailGroupManager and a\n"
          "PlayerSqueeze on its root (a vehicle dropped on it flattens it and ends the life; a stage calls\n"
          "SetPlayer first so that the vehicle passes into its collider), and TopHat and Robot (a toy in\n"
          "hand), hidden until a stage shows them. A stage sets the colours of Model.")


def rebase(obj, root="buyer", old="hero/"):
    """A copied template's references name its own id; the copy has its own."""
    if isinstance(obj, dict):
        return {k: ({"ref": root + "/" + v["ref"][len(old):]} if k != "ref" and isinstance(v, dict)
                    and isinstance(v.get("ref"), str) and v["ref"].startswith(old) else rebase(v, root, old))
                for k, v in obj.items()}
    if isinstance(obj, list):
        return [rebase(v, root, old) for v in obj]
    return obj


def robot(s):
    return [shape("Body", [0, 0, 0], [0.5 * s, 0.55 * s, 0.4 * s], xmat("trades_robot")),
            shape("Head", [0, 0.48 * s, 0], [0.4 * s, 0.34 * s, 0.36 * s], xmat("trades_robot")),
            shape("EyeL", [-0.09 * s, 0.5 * s, -0.19 * s], [0.08 * s, 0.08 * s, 0.04 * s], xmat("trades_robot_eye"), "Sphere"),
            shape("EyeR", [0.09 * s, 0.5 * s, -0.19 * s], [0.08 * s, 0.08 * s, 0.04 * s], xmat("trades_robot_eye"), "Sphere"),
            shape("Aerial", [0, 0.75 * s, 0], [0.04 * s, 0.16 * s, 0.04 * s], xmat("trades_robot"), "Cylinder"),
            shape("Tip", [0, 0.92 * s, 0], [0.1 * s, 0.1 * s, 0.1 * s], smat("block_red"), "Sphere"),
            shape("ArmL", [-0.33 * s, 0, 0], [0.12 * s, 0.45 * s, 0.12 * s], xmat("trades_robot")),
            shape("ArmR", [0.33 * s, 0, 0], [0.12 * s, 0.45 * s, 0.12 * s], xmat("trades_robot"))]


# ---- vehicles ----

def vehicle_parts(kind, paint):
    p = xmat(f"trades_{paint}")
    if kind == "car":
        parts = [shape("Body", [0, 0.45, 0], [1.7, 0.55, 3.2], p),
                 shape("Cabin", [0, 0.95, -0.15], [1.4, 0.5, 1.6], xmat("trades_glass")),
                 shape("Roof", [0, 1.22, -0.15], [1.45, 0.06, 1.5], p)]
        parts += [shape(f"Wheel{i}", [0.8 * sx, 0.3, 1.05 * sz], [0.6, 0.18, 0.6], xmat("trades_tyre"), "Cylinder",
                        rot=[0, 0, 90]) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
        return parts, [0, 0.7, 0], [1.8, 1.4, 3.3]
    if kind == "helicopter":
        return [shape("Body", [0, 1.0, 0], [1.6, 1.4, 2.0], p, "Sphere"),
                shape("Window", [0, 1.15, -0.75], [1.1, 0.7, 0.6], xmat("trades_glass"), "Sphere"),
                shape("Tail", [0, 1.15, 1.9], [0.3, 0.3, 2.2], p),
                shape("Fin", [0, 1.5, 2.9], [0.08, 0.7, 0.4], p),
                shape("Mast", [0, 1.8, 0], [0.12, 0.2, 0.12], xmat("trades_tyre"), "Cylinder"),
                shape("Rotor", [0, 2.0, 0], [4.2, 0.05, 0.25], xmat("trades_tyre")),
                shape("Rotor2", [0, 2.0, 0], [0.25, 0.05, 4.2], xmat("trades_tyre")),
                shape("SkidL", [-0.6, 0.1, 0], [0.1, 0.1, 2.0], xmat("trades_tyre")),
                shape("SkidR", [0.6, 0.1, 0], [0.1, 0.1, 2.0], xmat("trades_tyre"))], [0, 1.0, 0], [1.8, 2.0, 2.4]
    return [shape("Hull", [0, 0.45, 0], [1.6, 0.7, 3.6], p),
            shape("Bow", [0, 0.45, -1.9], [1.13, 0.7, 1.13], p, rot=[0, 45, 0]),
            shape("Deck", [0, 0.82, 0.1], [1.5, 0.06, 3.3], xmat("trades_shelf")),
            shape("Cabin", [0, 1.15, 0.5], [1.1, 0.6, 1.4], xmat("trades_sail")),
            shape("Windows", [0, 1.2, -0.21], [1.0, 0.25, 0.02], xmat("trades_glass")),
            shape("Mast", [0, 2.2, -0.4], [0.08, 1.4, 0.08], xmat("trades_tyre"), "Cylinder"),
            shape("Sail", [0, 2.2, 0.0], [0.04, 2.0, 0.9], xmat("trades_sail"))], [0, 0.8, 0], [1.7, 1.6, 3.8]


def vehicles():
    for kind in VEHICLES:
        for paint in PAINTS:
            parts, centre, size = vehicle_parts(kind, paint)
            write(f"kit/scenario/trades/vehicles/{kind}_{paint}.json",
                  {"name": kind.capitalize(), "components": [
                      {"type": "Rigidbody", "mass": 20},
                      {"type": "BoxCollider", "center": centre, "size": size},
                      {"type": "Vehicle"}], "children": parts},
                  f"A {paint} {kind} the dealer drops from the sky (a Vehicle): it falls fast onto the buyer.")


def vehicle_template(kind, paint):
    return f"kit/scenario/trades/vehicles/{kind}_{paint}.json"


def display(kind, paint, pos, turn):
    """A vehicle on show: the same look, standing still on a turntable."""
    parts, _, _ = vehicle_parts(kind, paint)
    return group(f"Show_{kind}", pos, [
        shape("Turntable", [0, 0.08, 0], [3.0, 0.08, 3.0], xmat("trades_pedestal"), "Cylinder",
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 2, 1], "carving": True}]),
        group("Model", [0, 0.16, 0], parts, rot=[0, turn, 0], scale=[0.7, 0.7, 0.7])])


# ---- shop props ----

def coin(name, pos, size=0.34):
    return shape(name, pos, [size, 0.05, size], xmat("trades_coin"), "Cylinder")


def pop_curve():
    """A coin swells a little before it is gone."""
    return [[0, 0, 0, -1.5], [0.35, -0.25, 0, 0], [1, 1, 2.5, 0]]


def till(name, pos, coins):
    """A cash register on the counter; the coins laid before it pop into it one by one."""
    return group(name, pos, [
        shape("Base", [0, 0.25, 0], [0.9, 0.5, 0.7], xmat("trades_till")),
        shape("Top", [0, 0.62, 0.12], [0.7, 0.3, 0.45], xmat("trades_till"), rot=[-20, 0, 0]),
        shape("Display", [0, 0.86, 0.25], [0.5, 0.18, 0.06], xmat("trades_screen_on")),
        group("Coins", [0, 0.53, -0.5], [coin(f"Coin_{i + 1}", [0.28 * (i - (coins - 1) / 2), 0, 0])
                                        for i in range(coins)])],
        comps=[{"type": "MachineCoins", "_coins": [r(f"stage/{name}/Coins/Coin_{i + 1}") for i in range(coins)],
                "_curve": pop_curve()}])


def shelf(name, pos, toys):
    kids = [shape("Back", [0, 1.0, 0.25], [2.6, 2.0, 0.1], xmat("trades_shelf")),
            shape("Board1", [0, 0.6, 0], [2.6, 0.08, 0.6], xmat("trades_shelf")),
            shape("Board2", [0, 1.3, 0], [2.6, 0.08, 0.6], xmat("trades_shelf"))]
    for i, m in enumerate(toys):
        x = -0.9 + 0.6 * (i % 4)
        y = 0.84 if i < 4 else 1.54
        mesh = ["Cube", "Sphere", "Cylinder"][i % 3]
        kids.append(shape(f"Toy_{i + 1}", [x, y, 0], [0.4, 0.4, 0.4], smat(m), mesh))
    return group(name, pos, kids)


def shopfront(z):
    """The toy shop's front: walls either side of a door that a SampleGate swings open; the
    door's obstacle keeps everyone out until then."""
    return group("Front", [0, 0, z], [
        shape("WallL", [-3.6, 0.7, 0], [4.8, 1.4, 0.3], xmat("trades_shopfront")),
        shape("WallR", [3.6, 0.7, 0], [4.8, 1.4, 0.3], xmat("trades_shopfront")),
        shape("AwningL", [-3.6, 1.55, -0.3], [4.8, 0.3, 0.7], xmat("trades_awning")),
        shape("AwningR", [3.6, 1.55, -0.3], [4.8, 0.3, 0.7], xmat("trades_awning")),
        shape("PostL", [-1.25, 1.1, 0], [0.2, 2.2, 0.35], xmat("trades_door")),
        shape("PostR", [1.25, 1.1, 0], [0.2, 2.2, 0.35], xmat("trades_door")),
        shape("Lintel", [0, 2.3, 0], [2.7, 0.3, 0.35], xmat("trades_awning")),
        shape("Bell", [-1.6, 1.3, -0.2], [0.22, 0.22, 0.1], xmat("trades_coin"), "Sphere"),
        group("Door", [1.15, 0, 0], [  # hinged on the right: it swings out, clear of the bell
            shape("Panel", [-1.15, 1.0, 0], [2.2, 2.0, 0.12], xmat("trades_door")),
            shape("Window", [-1.15, 1.35, -0.07], [1.2, 0.6, 0.02], xmat("trades_glass")),
            shape("Knob", [-1.95, 0.95, -0.1], [0.12, 0.12, 0.12], xmat("trades_coin"), "Sphere")],
            comps=[{"type": "NavMeshObstacle", "shape": "Box", "center": [-1.15, 1, 0], "size": [2.3, 2, 0.4],
                    "carving": True}, {"type": "SampleGate"}])],
        comps=[])


def piggy_bank(name, pos, size, calls):
    """The kit's drop-off drawn as a pink piggy bank: a round body, a snout, ears, legs and a slot."""
    pink, snout = xmat("trades_piggy"), xmat("trades_snout")
    return {"template": "kit/stage/dropoff.json", "name": name, "transform": tf(pos), "overrides": {
        "": {"TransferObject": {"_collectionSize": size, "_callback": calls}},
        "Box": {"transform": {"position": [0, 0.8, 0], "scale": [1.5, 1.25, 1.9]},
                "MeshFilter": {"sharedMesh": "Sphere"}, "MeshRenderer": {"materials": [pink]}},
        "Lid": {"transform": {"position": [0, 0.85, -0.95], "rotation": [90, 0, 0], "scale": [0.55, 0.12, 0.45]},
                "MeshFilter": {"sharedMesh": "Cylinder"}, "MeshRenderer": {"materials": [snout]}}}}


def piggy_looks(name, pos):
    """The piggy bank's ears, legs and coin slot, standing with it."""
    pink, dark = xmat("trades_piggy"), xmat("trades_tophat")
    return group(name, pos, [
        shape("EarL", [-0.45, 1.45, -0.45], [0.3, 0.3, 0.1], pink, rot=[0, 0, 45]),
        shape("EarR", [0.45, 1.45, -0.45], [0.3, 0.3, 0.1], pink, rot=[0, 0, 45]),
        shape("EyeL", [-0.3, 1.1, -0.86], [0.12, 0.12, 0.05], dark, "Sphere"),
        shape("EyeR", [0.3, 1.1, -0.86], [0.12, 0.12, 0.05], dark, "Sphere"),
        shape("Slot", [0, 1.43, 0], [0.5, 0.03, 0.1], dark)] +
        [shape(f"Leg{i}", [0.45 * sx, 0.15, 0.55 * sz], [0.3, 0.3, 0.3], pink, "Cylinder")
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])])


def cabinet(name, pos):
    """An arcade cabinet whose screen lights up when it is played."""
    return group(name, pos, [
        shape("Body", [0, 1.0, 0], [1.3, 2.0, 0.9], xmat("trades_cabinet"),
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        shape("ScreenOff", [0, 1.45, -0.46], [1.0, 0.7, 0.04], xmat("trades_screen_off")),
        shape("ScreenOn", [0, 1.45, -0.47], [1.0, 0.7, 0.04], xmat("trades_screen_on"), active=False),
        shape("Panel", [0, 0.95, -0.55], [1.2, 0.12, 0.45], xmat("trades_cabinet"), rot=[20, 0, 0]),
        shape("Stick", [-0.25, 1.08, -0.62], [0.08, 0.2, 0.08], xmat("trades_tyre"), "Cylinder"),
        shape("Button1", [0.15, 1.05, -0.62], [0.14, 0.05, 0.14], xmat("trades_button"), "Cylinder"),
        shape("Button2", [0.38, 1.05, -0.6], [0.14, 0.05, 0.14], xmat("trades_screen_on"), "Cylinder"),
        shape("Marquee", [0, 2.15, -0.2], [1.3, 0.35, 0.5], xmat("trades_button"))])


def token_machine(name, pos, tokens):
    """The token changer at the arcade's door with the player's tokens on its tray; each game
    played pops one away."""
    return group(name, pos, [
        shape("Body", [0, 0.8, 0], [0.9, 1.6, 0.7], xmat("trades_till"),
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        shape("Sign", [0, 1.75, 0], [0.9, 0.3, 0.2], xmat("trades_coin")),
        shape("Tray", [0, 0.95, -0.42], [0.8, 0.06, 0.3], xmat("trades_tyre")),
        group("Tokens", [0, 1.0, -0.42], [coin(f"Token_{i + 1}", [0.26 * (i - (tokens - 1) / 2), 0, 0], 0.26)
                                         for i in range(tokens)])],
        comps=[{"type": "MachineCoins", "_coins": [r(f"stage/{name}/Tokens/Token_{i + 1}") for i in range(tokens)],
                "_curve": pop_curve()}])


def arrow(name, pos, up):
    """A stock on the trading floor: a green arrow pointing up, or a red one crashing down."""
    m = xmat("trades_up" if up else "trades_down")
    tilt = 0 if up else 180
    return group(name, pos, [
        shape("Ring", [0, 0.01, 0], [1.4, 0.01, 1.4], m, "Cylinder"),
        group("Arrow", [0, 1.0, 0], [
            shape("Shaft", [0, 0, 0], [0.22, 0.7, 0.22], m),
            shape("Head", [0, 0.42, 0], [0.42, 0.42, 0.22], m, rot=[0, 0, 45])], rot=[0, 0, tilt])])


def ticker(name, pos, width, turn):
    """A board of prices over the trading floor: green and red bars."""
    kids = [shape("Board", [0, 2.0, 0], [width, 1.6, 0.2], xmat("trades_ticker"))]
    for i in range(int(width / 0.6)):
        up = (i * 7) % 3 != 0
        h = 0.3 + 0.15 * ((i * 5) % 5)
        kids.append(shape(f"Bar_{i}", [-width / 2 + 0.4 + 0.6 * i, 1.35 + h / 2, -0.12], [0.32, h, 0.04],
                          xmat("trades_up" if up else "trades_down")))
    return group(name, pos, kids, rot=[0, turn, 0])


def booth(name, pos):
    """The tailor's fitting booth: curtains, a mirror, a rail of suits."""
    return group(name, pos, [
        shape("Back", [0, 1.3, 0.6], [2.0, 2.6, 0.1], xmat("trades_curtain")),
        shape("SideL", [-1.0, 1.3, 0.1], [0.1, 2.6, 1.1], xmat("trades_curtain")),
        shape("Top", [0, 2.6, 0.1], [2.1, 0.12, 1.1], xmat("trades_curtain")),
        shape("Trim", [0, 2.5, -0.45], [2.1, 0.1, 0.04], xmat("trades_coin")),
        shape("Mirror", [0, 1.3, 0.54], [0.7, 1.5, 0.02], xmat("trades_mirror")),
        shape("Rail", [1.7, 1.9, 0.2], [0.06, 0.06, 1.6], xmat("trades_coin")),
        shape("Suit1", [1.7, 1.4, -0.3], [0.16, 0.9, 0.6], xmat("trades_gold_suit")),
        shape("Suit2", [1.7, 1.4, 0.3], [0.16, 0.9, 0.6], xmat("trades_tophat")),
        shape("Suit3", [1.7, 1.4, 0.75], [0.16, 0.9, 0.5], smat("shirt_red"))])


def paint_pot(name, pos, paint, buyer):
    """A pot of paint on a ring: the buyer who steps on it raises the paint's event a moment later."""
    return group(name, pos, [
        shape("Ring", [0, 0.01, 0], [1.3, 0.01, 1.3], xmat(f"trades_{paint}"), "Cylinder"),
        shape("Pot", [0, 0.3, 0.9], [0.55, 0.6, 0.55], xmat(f"trades_{paint}"), "Cylinder"),
        shape("Rim", [0, 0.6, 0.9], [0.58, 0.04, 0.58], xmat("trades_pedestal"), "Cylinder"),
        shape("Drip", [0.2, 0.45, 0.64], [0.1, 0.25, 0.06], xmat(f"trades_{paint}"), "Capsule"),
        shape("Brush", [0.12, 0.85, 0.9], [0.06, 0.4, 0.06], xmat("trades_door"), "Cylinder", rot=[0, 0, -20])],
        comps=[near(buyer, 0.7, [call(f"stage/Later/Paints/{name}", "EventFirer", "TriggerEvent")]), firer(paint, 0.3)])


def blueprint():
    write("kit/scenario/trades/new_stage.json",
          {"name": "NewStage", "components": [
              {"type": "SegmentGenerator", "_segmentName": "S05", "_playerTemplate": "kit/scenario/trades/buyer.json",
               "_sectionLoaderTemplate": "kit/stage/gate.json"}]},
          "A designer's start for another stage of these lives: GenerateSegment builds a stage skeleton\n"
          "(its relay, resources, paths, join point and Statics) with Monty and a gate in it, then\n"
          "removes itself. Placed in Monty's showroom stage for the designers; play never calls it.")


# ---- the electrician's life ----

SHOCK_CLIP = {"length": 0.3, "loop": True, "tracks": [
    {"path": "Model/Hips/Body/ArmL", "property": "rotation", "keys": [[0, 0, 0, -150], [0.15, 10, 0, -165], [0.3, 0, 0, -150]]},
    {"path": "Model/Hips/Body/ArmR", "property": "rotation", "keys": [[0, 0, 0, 150], [0.15, -10, 0, 165], [0.3, 0, 0, 150]]},
    {"path": "Model/Hips/Body/Head", "property": "rotation", "keys": [[0, -15, 0, 6], [0.15, -15, 0, -6], [0.3, -15, 0, 6]]}]}


def electrician_controller():
    """The actor's clips and triggers, and ElectrocuteTrigger: arms up, shaking."""
    c = kit.controller("Electrician")
    c["clips"]["Shock"] = SHOCK_CLIP
    c["parameters"].append({"name": "ElectrocuteTrigger", "type": "trigger"})
    layer = c["layers"][0]
    layer["states"].append({"name": "Shocked", "clip": "Shock"})
    layer["anyState"].append({"to": "Shocked", "duration": 0.05, "canTransitionToSelf": False,
                              "conditions": [{"parameter": "ElectrocuteTrigger", "mode": "if"}]})
    write("kit/scenario/trades/anim/electrician.json", c,
          "The scenario actor's controller (kit/scenario/anim/actor.json) with ElectrocuteTrigger: the arms\n"
          "shoot up and shake. Made by the level tools.")


def bone(name, pos, scale, mesh="Capsule", rot=None, shade=False):
    return shape(name, pos, scale, xmat("trades_bone_shade" if shade else "trades_bone"), mesh, rot=rot)


def limb(name, pos, scale, mesh="Capsule", rot=None, anchor=(0, 0.5, 0), swing=60):
    """A bone that hangs on the ribcage by a joint: limp once the ragdoll takes over."""
    collider = ({"type": "SphereCollider", "radius": 0.5} if mesh == "Sphere" else
                {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "direction": 1})
    return bone(name, pos, scale, mesh, rot) | {"components": bone(name, pos, scale, mesh, rot)["components"] + [
        {"type": "Rigidbody", "isKinematic": True, "mass": 0.3}, collider,
        {"type": "CharacterJoint", "connectedBody": r("sparky/Skeleton"), "anchor": list(anchor), "axis": [0, 1, 0],
         "twistLimit": 20, "swing1Limit": swing, "swing2Limit": swing}]}


def skeleton():
    """The shocked body's bones, standing in the figure's place: the ribcage is the body the
    ragdoll's push throws; skull, arms and legs hang on it by joints."""
    dark = xmat("trades_tophat")
    return {"name": "Skeleton", "active": False, "components": [
        {"type": "Rigidbody", "isKinematic": True, "mass": 1},
        {"type": "CapsuleCollider", "center": [0, 1.0, 0], "radius": 0.25, "height": 0.8, "direction": 1}],
        "children": [
            limb("Skull", [0, 1.62, 0], [0.46, 0.5, 0.46], "Sphere", anchor=(0, -0.5, 0), swing=30),
            bone("Jaw", [0, 1.42, -0.05], [0.3, 0.12, 0.26], "Cube", shade=True),
            shape("EyeL", [-0.1, 1.66, -0.2], [0.12, 0.14, 0.06], dark, "Sphere"),
            shape("EyeR", [0.1, 1.66, -0.2], [0.12, 0.14, 0.06], dark, "Sphere"),
            bone("Spine", [0, 1.02, 0.05], [0.1, 0.34, 0.1], "Cylinder", shade=True),
            bone("Rib1", [0, 1.22, 0], [0.46, 0.05, 0.26], "Cube"),
            bone("Rib2", [0, 1.1, 0], [0.42, 0.05, 0.24], "Cube"),
            bone("Rib3", [0, 0.98, 0], [0.38, 0.05, 0.22], "Cube"),
            bone("Pelvis", [0, 0.74, 0], [0.36, 0.12, 0.2], "Cube", shade=True),
            limb("ArmL", [-0.3, 1.02, 0], [0.08, 0.3, 0.08], rot=[0, 0, -160], anchor=(0, -0.5, 0)),
            limb("ArmR", [0.3, 1.02, 0], [0.08, 0.3, 0.08], rot=[0, 0, 160], anchor=(0, -0.5, 0)),
            limb("LegL", [-0.11, 0.36, 0], [0.09, 0.36, 0.09]),
            limb("LegR", [0.11, 0.36, 0], [0.09, 0.36, 0.09])]}


def sparks(name, pos=(0, 0, 0), looping=False, rate=0, play=False, count=36):
    return kit.burst(name, "#FFF176", count=count, speed=5, size=0.24, pos=pos, looping=looping, rate=rate, life=0.55,
                     gravity=1.2, radius=0.15, play=play)


def electrician():
    """The scenario hero with an Electrocute (Model gives way to Skeleton, Flash blinks, Sparks
    fly) and a PlayerRagdoll whose push throws the skeleton back."""
    body = rebase(copy.deepcopy(read("kit/scenario/hero.json")), "sparky")
    body["id"] = "sparky"
    for c in body["components"]:
        if c["type"] == "Animator":
            c["controller"] = asset("kit/scenario/trades/anim/electrician.json")
    body["components"] += [
        {"type": "Electrocute", "_duration": 1.2, "_callBackTime": 3.6, "_defaultParent": r("sparky/Model"),
         "_skeletonParent": r("sparky/Skeleton"), "_femaleObj": r("sparky/Flash"),
         "_electrocuteParticle": r("sparky/Sparks"), "_callback": []},
        {"type": "PlayerRagdoll", "_rbCenterMass": r("sparky/Skeleton"), "_forceAmountY": 4, "_forceAmountZ": 2.5,
         "newRagdollSystemInUse": False, "_callback": []}]
    body["children"] += [
        skeleton(),
        shape("Flash", [0, 1.0, 0], [1.5, 2.2, 1.5], xmat("trades_zap"), "Sphere", active=False),
        sparks("Sparks", (0, 1.2, 0)),
        group("Helmet", [0, 1.9, 0], [
            shape("Dome", [0, 0, 0], [0.56, 0.36, 0.56], xmat("trades_helmet"), "Sphere"),
            shape("Peak", [0, -0.06, -0.25], [0.5, 0.04, 0.22], xmat("trades_helmet"))], active=False)]
    write("kit/scenario/trades/electrician.json", body,
          "Eddie, the electrician: the scenario hero (kit/scenario/hero.json) on the electrician's controller,\n"
          "with an Electrocute on its root (StartAnimations: the arms shoot up, 2 s later Model gives way to\n"
          "Skeleton, which shakes while Flash blinks and Sparks fly; a stage sets the callback) and a\n"
          "PlayerRagdoll that throws the skeleton back (the stage needs a solid floor). Helmet is hidden\n"
          "until a stage shows it. A stage sets the colours of Model.")


def lineman():
    """A worker whose figure rides a falling body (an NpcRagdoll), with a speech bubble."""
    bubble = copy.deepcopy(next(c for c in read("kit/stage/npc.json")["children"] if c["name"] == "Bubble"))
    bubble = rebase(bubble, "lineman", "npc/")
    bubble["transform"]["position"] = [0, 2.75, 0]
    m = kit.person("lineman", [
        {"type": "NpcRagdoll", "_centerOfMassRb": r("lineman/Body"), "_forceAmountZ": 3, "_forceAmountY": 3.5,
         "_callback": []}], [bubble], controller_path="kit/scenario/anim/enemy.json", ragdoll=True)
    m["name"] = "Worker"
    write("kit/scenario/trades/lineman.json", m,
          "A worker on the power lines: the kit figure riding Body, which falls when NpcRagdoll.EnableRagdoll\n"
          "throws it away from a transform; a speech bubble opened at the stage's start. A stage sets the\n"
          "words (Bubble/Canvas/Text), the colours under Body/Model and a solid floor.")


def cable(name, points, width=0.07, colour="#263238"):
    """A cable drawn through world points."""
    return {"name": name, "components": [{"type": "LineRenderer", "positions": [list(p) for p in points],
                                          "useWorldSpace": False,
                                          "style": {"startWidth": width, "endWidth": width,
                                                    "startColor": colour, "endColor": colour}}]}


def sag(a, b, drop=0.6, steps=6):
    """Points of a cable hanging between a and b."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        pts.append([a[k] + (b[k] - a[k]) * t for k in range(3)])
        pts[-1][1] -= drop * 4 * t * (1 - t)
    return [[round(v, 3) for v in p] for p in pts]


def house(name, pos, windows, turn=0):
    """A little house whose windows (Windows/W_i, unlit and dark) a ColorPropertyChanger lights."""
    w = [shape(f"W_{i + 1}", [-0.55 + 1.1 * (i % 2), 0.75 + 0.8 * (i // 2), -0.76], [0.55, 0.5, 0.04],
               xmat("trades_window")) for i in range(windows)]
    return group(name, pos, [
        shape("Walls", [0, 0.9, 0], [2.2, 1.8, 1.5], xmat("trades_wall"),
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        shape("Roof", [0, 1.8, 0], [1.6, 1.6, 1.55], xmat("trades_roof"), rot=[0, 0, 45]),
        group("Windows", children=w)],
        rot=[0, turn, 0],
        comps=[{"type": "ColorPropertyChanger", "_renderer": [r(f"stage/{name}/Windows/W_{i + 1}") for i in range(windows)],
                "_color": LIT}])


def pole(name, pos, height=3.6):
    return group(name, pos, [
        shape("Post", [0, height / 2, 0], [0.22, height / 2, 0.22], xmat("trades_pole"), "Cylinder",
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 2, 1], "carving": True}]),
        shape("Bar", [0, height - 0.2, 0], [1.2, 0.1, 0.12], xmat("trades_pole")),
        shape("Insulator", [0, height - 0.08, 0], [0.12, 0.14, 0.12], xmat("trades_socket"), "Cylinder")])


def gadget(name, pos, kind):
    """A broken gadget on a workbench: its main part glints (a collectible-shine material) until a
    MaterialChanger clears the glint; On shows it working; Sparks fly as it is fixed."""
    shine = xmat(f"trades_fix_{kind}")
    dark = xmat("trades_tophat")
    if kind == "radio":
        main = shape("Main", [0, 1.25, 0], [0.9, 0.55, 0.4], shine, comps=[{"type": "MaterialChanger"}])
        parts = [shape("Speaker", [-0.2, 1.25, -0.21], [0.34, 0.34, 0.02], dark, "Cylinder", rot=[90, 0, 0]),
                 shape("Handle", [0, 1.6, 0], [0.6, 0.06, 0.06], dark)]
        on = [shape("Dial", [0.25, 1.3, -0.21], [0.24, 0.24, 0.02], xmat("trades_screen_on"), "Cylinder", rot=[90, 0, 0]),
              shape("Note", [-0.2, 1.95, -0.1], [0.16, 0.16, 0.06], xmat("trades_screen_on"), "Sphere"),
              shape("Note2", [0.15, 2.15, -0.1], [0.12, 0.12, 0.06], xmat("trades_screen_on"), "Sphere")]
    elif kind == "tv":
        main = shape("Main", [0, 1.4, 0], [1.0, 0.8, 0.6], shine, comps=[{"type": "MaterialChanger"}])
        parts = [shape("Dark", [0, 1.42, -0.305], [0.78, 0.58, 0.02], dark)]
        on = [shape("Screen", [0, 1.42, -0.32], [0.78, 0.58, 0.02], xmat("trades_screen_on"))]
    else:
        main = shape("Main", [0, 1.3, 0.1], [1.2, 0.6, 0.1], shine, comps=[{"type": "MaterialChanger"}])
        parts = [shape("Chain", [0, 1.75, 0.1], [0.02, 0.3, 0.02], dark, "Cylinder")]
        on = [{"name": "Neon", "transform": tf([0, 1.3, 0.02]), "children": [
            {"name": "Canvas", "rectTransform": {"sizeDelta": [110, 50], "scale": [0.01, 0.01, 0.01]},
             "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
             "children": [{"name": "Text", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           "components": [{"type": "Text", "text": "OPEN", "fontSize": 36, "alignment": "MiddleCenter",
                                           "color": "#FF4F79", "raycastTarget": False}]}]}]}]
    return group(name, pos, [
        shape("Bench", [0, 0.45, 0], [1.6, 0.9, 0.8], xmat("trades_shelf"),
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        main] + parts + [group("On", children=on, active=False), sparks("Sparks", (0, 1.4, -0.3))],
        comps=[{"type": "ParticleSpawner", "_particle": r(f"stage/{name}/Sparks"), "_playOnSegmentStart": False}])


def lamp(name, pos):
    """A floor lamp; its bulb and shade light up with a ColorPropertyChanger."""
    return group(name, pos, [
        shape("Base", [0, 0.05, 0], [0.6, 0.05, 0.6], xmat("trades_steel"), "Cylinder"),
        shape("Stand", [0, 0.8, 0], [0.07, 0.75, 0.07], xmat("trades_steel"), "Cylinder"),
        shape("Bulb", [0, 1.6, 0], [0.3, 0.3, 0.3], xmat("trades_bulb"), "Sphere"),
        shape("Shade", [0, 1.75, 0], [0.8, 0.3, 0.8], xmat("trades_bulb"), "Cylinder"),
        shape("Glow", [0, 1.6, 0], [1.4, 1.4, 1.4], xmat("trades_zap"), "Sphere", active=False)],
        comps=[{"type": "ColorPropertyChanger", "_renderer": [r(f"stage/{name}/Bulb"), r(f"stage/{name}/Shade")],
                "_color": LIT}])


def socket(name, pos):
    return group(name, pos, [
        shape("Wall", [0, 0.9, 0.3], [1.8, 1.8, 0.2], xmat("trades_socket"),
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        shape("Plate", [0, 0.5, 0.18], [0.36, 0.36, 0.04], xmat("trades_socket")),
        shape("HoleL", [-0.07, 0.5, 0.15], [0.05, 0.09, 0.02], xmat("trades_tophat")),
        shape("HoleR", [0.07, 0.5, 0.15], [0.05, 0.09, 0.02], xmat("trades_tophat")),
        sparks("Sparks", (0, 0.5, 0.1))],
        comps=[{"type": "ParticleSpawner", "_particle": r(f"stage/{name}/Sparks"), "_playOnSegmentStart": False}])


# ---- wiring and autoplay shared by these lives ----

def well_done(npc, move="Jump"):
    """A task finished: the gate opens, the player cheers, the person who asked dances and stops asking."""
    return [call("stage/Gate", "SectionLoader", "OpenGate"),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", move),
            call(f"stage/{npc}", "AnimationTrigger", "TriggerAnimation", "Dance"),
            call(f"stage/{npc}/Bubble", "SpeechBubble", "CloseBubble")]


def walk_each(seg, names, within=0.4):
    return [{"walkTo": f"{seg}/{n}", "within": within} for n in names]


def lose_twice_and_revive(seg, hazard, within):
    """Autoplay: into the hazard once (a life lost, the stage again), then again with the last life,
    and the revive watched; ends in the stage's copy, ready to play it."""
    again = f"{seg}(Clone)"
    return [{"walkTo": f"{seg}/{hazard}", "within": within},
            {"waitSegment": again},
            {"wait": 2.0},
            {"walkTo": f"{again}/{hazard}", "within": within},
            {"waitActive": "Frame/HUD/Revive/Body/Panel/Watch"},
            {"wait": 1.0},
            {"tapButton": "Frame/HUD/Revive/Body/Panel/Watch"},
            {"waitInactive": "Frame/HUD/Revive/Body"},
            {"wait": 8.0}]


def build():
    materials()
    buyer()
    blueprint()
    vehicles()
    electrician_controller()
    electrician()
    lineman()
    portraits("eddie", (200, 230, 255, 255), (181, 101, 29, 255),
              {"child": (255, 193, 7, 255), "teen": (38, 166, 154, 255), "adult": (245, 124, 0, 255),
               "middle": (245, 124, 0, 255), "old": (121, 134, 203, 255)})
    portraits("monty", (255, 236, 170, 255), (60, 44, 36, 255),
              {"baby": (255, 240, 160, 255), "child": (255, 111, 145, 255), "teen": (92, 107, 192, 255),
               "adult": (38, 50, 56, 255),
               "old": (233, 184, 36, 255)})
