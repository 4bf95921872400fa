"""Props, characters, materials and portraits of two lives on the wrong and the bright side of the
law: Rico the thief (level 9) and Stella the film actor (level 10). Templates go under
kit/scenario/caper/, materials under materials/scenario/caper/."""
import copy
import json
import os

from common import *
import kit
import sprites

KIT = "kit/scenario/caper"

MATERIALS = {  # name: (shader, colour)
    "hair_dark": ("lit", "#4A2C2A"), "hoodie": ("lit", "#5A6078"), "burglar": ("lit", "#2B2B38"),
    "beanie": ("lit", "#C0392B"), "cardigan": ("lit", "#C9A66B"), "shop_floor": ("lit", "#F6D6E8"),
    "counter": ("lit", "#E89AC7"), "counter_top": ("lit", "#FFF3F8"),
    "sweet_red": ("lit", "#FF4D6D"), "sweet_green": ("lit", "#3DDC97"), "sweet_yellow": ("lit", "#FFD23F"),
    "stick": ("lit", "#FFFFFF"), "yard": ("lit", "#C9CED6"), "school_wall": ("lit", "#F2A65A"),
    "school_window": ("lit", "#8FD3FF"), "bin": ("lit", "#2E9E5B"), "bin_lid": ("lit", "#1F7A44"),
    "firecracker": ("lit", "#E63946"), "fuse": ("lit", "#6B4F3A"), "jeweller_floor": ("lit", "#2F4858"),
    "desk_wood": ("lit", "#6D4C41"), "velvet": ("lit", "#7B1E3A"), "gem_blue_shine": ("collectible_shine", "#4FC3F7"),
    "gem_green_shine": ("collectible_shine", "#3DDC97"), "gem_red_shine": ("collectible_shine", "#FF4D6D"),
    "night_road": ("lit", "#3A3F55"), "lamp_post": ("lit", "#22252F"), "lamp_light": ("unlit", "#FFE9A8"),
    "hat": ("lit", "#3B2A20"), "moustache": ("lit", "#2B1D16"), "coat": ("lit", "#8D6E63"),
    "car_black": ("lit", "#1E1E24"), "brick_dark": ("lit", "#8E4B3A"), "lolly_shine": ("collectible_shine", "#FF6FB5"),
}
TRANSPARENT = {"glass_case": [0.8, 0.95, 1, 0.45], "watch_ring": [1, 0.35, 0.35, 0.28]}


def cmat(name):
    return asset(f"materials/scenario/caper/{name}.json")


def materials():
    for name, (shader, colour) in MATERIALS.items():
        values = {"_BaseColor": colour}
        if shader == "collectible_shine":
            values.update({"_Width2": 0.18, "_ShineColor": [1, 0.96, 0.75, 0.85]})
        write(f"materials/scenario/caper/{name}.json",
              {"type": "Material", "name": name, "shader": shader, "values": values}, name)
    for name, colour in TRANSPARENT.items():
        write(f"materials/scenario/caper/{name}.json",
              {"type": "Material", "name": name, "shader": "unlit", "blend": "Alpha", "values": {"_BaseColor": colour}},
              name)


def renamed_refs(obj, old, new):
    """A copy of obj whose references inside the id old name the id new."""
    text = json.dumps(obj)
    for key in ("ref", "target"):  # references and the targets of designer calls
        text = text.replace(f'"{key}": "{old}/', f'"{key}": "{new}/').replace(f'"{key}": "{old}"', f'"{key}": "{new}"')
    return json.loads(text)


def caper_hero():
    """The scenario hero with what the caper lives' stages need on the character itself."""
    hero = copy.deepcopy(read("kit/scenario/hero.json"))
    carry = next(c for c in read("kit/stage/player.json")["children"] if c["name"] == "Carry")
    hero["components"] += [
        {"type": "Interactable"},
        {"type": "PlayerRagdoll", "enabled": False, "_rbCenterMass": r("hero")}]
    hero["children"] += [
        renamed_refs(carry, "player", "hero"),
        group("Disguise", active=False, children=[
            shape("Brim", [0, 2.0, 0], [0.95, 0.04, 0.95], cmat("hat"), "Cylinder"),
            shape("Crown", [0, 2.18, -0.02], [0.62, 0.34, 0.62], cmat("hat"), "Cylinder"),
            shape("Moustache", [0, 1.66, 0.31], [0.34, 0.07, 0.06], cmat("moustache")),
            shape("Collar", [0, 1.45, 0], [0.66, 0.22, 0.5], cmat("coat"))])]
    write(f"{KIT}/hero.json", hero,
          "The scenario hero of the caper lives (a thief's, an actor's), with four things more: an\n"
          "Interactable on the character (what interactants see coming near or walking in), a\n"
          "PlayerRagdoll that is off until a stage switches it on (a police officer who jumps on the\n"
          "thief needs it; it switches the character's other colliders off, so not in a stage that\n"
          "carries), Carry (the kit player's collector, off) and Disguise (a hat, a moustache and a coat\n"
          "collar, hidden).")


def player(scale, dress, overrides=None):
    """A stage's segment player: the caper hero, scaled and dressed."""
    return hero(scale, dress, overrides, template=f"{KIT}/hero.json")


def officer():
    """A police officer who jumps on the thief when he comes within reach."""
    o = kit.person("officer", [
        {"type": "NavMeshModifier", "ignoreFromBuild": True},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "CapsuleCollider", "isTrigger": True, "center": [0, 0.9, 0], "radius": 0.45, "height": 1.8, "direction": 1},
        {"type": "NpcPoliceJumper"},
        {"type": "ActorController", "duration": 0.55},
        {"type": "DistanceCheckInteractant", "_interactionDistance": 3.4, "_interactables": []}], [
        shape("Watch", [0, 0.02, 0], [6.8, 0.01, 6.8], cmat("watch_ring"), "Cylinder"),
        shape("Badge", [0.14, 1.3, 0.19], [0.1, 0.1, 0.04], xmat("gold"))])
    o["name"] = "Officer"
    write(f"{KIT}/officer.json", o,
          "A police officer on watch: the red disc under him is how far he sees (3.4). A stage lists the\n"
          "thief's Interactable in the DistanceCheckInteractant and, in its callback, calls\n"
          "NpcPoliceJumper.JumpOverPlayer (the thief stops; the officer turns and jumps) and\n"
          "ActorController.JumpToTarget (the leap onto him); his body catches the thief's PlayerRagdoll.")


def jewel_desk():
    """A jeweller's display desk: a glass case on a wooden cabinet with a gem on velvet."""
    panes = [shape("Top", [0, 1.42, 0], [1.5, 0.04, 0.9], cmat("glass_case")),
             shape("Front", [0, 1.2, -0.45], [1.5, 0.44, 0.03], cmat("glass_case")),
             shape("Back", [0, 1.2, 0.45], [1.5, 0.44, 0.03], cmat("glass_case")),
             shape("Left", [-0.75, 1.2, 0], [0.03, 0.44, 0.9], cmat("glass_case")),
             shape("Right", [0.75, 1.2, 0], [0.03, 0.44, 0.9], cmat("glass_case"))]
    m = {"name": "JewelDesk", "id": "desk", "children": [
        shape("Cabinet", [0, 0.45, 0], [1.6, 0.9, 1.0], cmat("desk_wood"),
              comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
        shape("Velvet", [0, 0.93, 0], [1.45, 0.06, 0.85], cmat("velvet")),
        group("Panes", children=panes),
        {"name": "Case", "transform": tf([0, 0.9, -0.2]), "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, -0.6], "size": [1.8, 1.8, 1.2]},
            {"type": "JewelerDeskDestroy", "_timeToDestroy": 0.5, "_destroyParticle": r("desk/Shatter"),
             "_destroyPieces": [r("desk/Panes")], "_collectible": r("desk/Gem")}]},
        {"template": "kit/stage/collectible.json", "name": "Gem", "transform": tf([0, 1.15, -0.1], [0, 45, 0], [0.32, 0.32, 0.32]),
         "overrides": {"": {"MeshRenderer": {"materials": [cmat("gem_blue_shine")]}, "Collectible": {"_disableAtStart": True}}}},
        kit.burst("Shatter", "#DDF4FF", count=30, speed=3.5, size=0.18, pos=(0, 1.3, -0.2)),
        pad("Pad", [0, 0.01, -1.25], size=1.0),
        {"name": "Spot", "transform": tf([0, 0, -1.25])}]}
    write(f"{KIT}/jewel_desk.json", m,
          "A jeweller's display desk (Case, a JewelerDeskDestroy): the thief who walks up to it stops, the\n"
          "glass breaks 0.5 s later with a glitter of shards and the gem (a key-1 Collectible, not\n"
          "collectable until then) can be picked up. Spot, on the pad before it, is where the thief\n"
          "stands. A stage sets the gem's material and Case's callback.")


def portraits(who, bg, hair, shirts):
    for age, shirt in shirts.items():
        path = os.path.join(CONTENT, "kit/scenario/sprites", f"{who}_{age}.png")
        if not os.path.exists(path):  # slow to draw, and they seldom change
            sprites.portrait(f"{who}_{age}", bg, (205, 205, 215, 255) if age == "old" else hair, shirt, age)


def main():
    materials()
    caper_hero()
    officer()
    jewel_desk()
    portraits("rico", (255, 226, 170, 255), (74, 44, 42, 255),
              {"child": (255, 140, 60, 255), "teen": (90, 96, 120, 255), "adult": (43, 43, 56, 255),
               "old": (201, 166, 107, 255)})
