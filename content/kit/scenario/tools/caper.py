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
CARVE = {"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}  # solid props: walked around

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
    "hair_gold": ("lit", "#F2C14E"), "dress_star": ("lit", "#7E57C2"), "gown": ("lit", "#C2185B"),
    "hall_floor": ("lit", "#E8C99B"), "stage_wood": ("lit", "#A0673F"), "curtain": ("lit", "#B3202A"),
    "footlight": ("unlit", "#FFF4B0"), "crown_shine": ("collectible_shine", "#FFC93C"), "stunt_floor": ("lit", "#B8C4D6"),
    "flat_wall": ("lit", "#5C6BC0"), "flat_frame": ("lit", "#FFFFFF"), "crash_mat": ("lit", "#29B6F6"),
    "set_floor": ("lit", "#8D99AE"), "backdrop_sky": ("lit", "#FFB56B"), "backdrop_town": ("lit", "#6D4C41"),
    "rig_black": ("lit", "#26272E"), "lens": ("lit", "#4FC3F7"), "rail": ("lit", "#B0BEC5"), "chair_canvas": ("lit", "#37474F"),
    "gala_floor": ("lit", "#3D2C5E"), "red_carpet": ("lit", "#D32F2F"), "podium": ("lit", "#F5F0E6"),
    "statuette_shine": ("collectible_shine", "#FFC93C"), "rope": ("lit", "#B71C1C"), "post_gold": ("lit", "#E0B040"),
    "flash": ("unlit", "#FFFFFF"),
}
TRANSPARENT = {"glass_case": [0.8, 0.95, 1, 0.45], "watch_ring": [1, 0.35, 0.35, 0.28], "sugar_glass": [0.85, 0.95, 1, 0.55]}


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
              comps=[CARVE]),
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


def sign(name, pos, words, width=360, scale=1.0):
    """A world-space name tag that keeps its face to the camera."""
    return {"name": name, "transform": tf(pos, None, [scale] * 3), "components": [{"type": "FaceCamera"}], "children": [
        {"name": "Canvas", "rectTransform": {"sizeDelta": [width, 90], "scale": [0.01, 0.01, 0.01]},
         "components": [{"type": "Canvas", "renderMode": "WorldSpace"}], "children": [
            {"name": "Back", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Image", "sprite": asset("kit/stage/sprites/label.png"), "color": "#2C2A4A",
                             "raycastTarget": False}]},
            {"name": "Text", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Text", "text": words, "fontSize": 40, "alignment": "MiddleCenter", "color": "#FFD96A",
                             "raycastTarget": False}]}]}]}


def film_actor():
    """An actor of a film scene who walks, turns and falls when a cutscene says so."""
    anim = kit.controller("FilmActor", "Body/")
    anim["parameters"].append({"name": "WalkTrigger", "type": "trigger"})
    layer = anim["layers"][0]
    layer["states"].append({"name": "Walking", "clip": "Walk"})
    layer["anyState"].append({"to": "Walking", "duration": 0.15, "canTransitionToSelf": False,
                              "conditions": [{"parameter": "WalkTrigger", "mode": "if"}]})
    write(f"{KIT}/anim/film_actor.json", anim,
          "The ragdoll enemies' controller (every path under Body/) with one state more: WalkTrigger walks\n"
          "on the spot until MoveTrigger, for an actor that a cutscene moves.")
    o = kit.person("actor", [
        {"type": "NavMeshModifier", "ignoreFromBuild": True},
        {"type": "ActorController", "duration": 1.4},
        {"type": "NpcRagdoll", "_centerOfMassRb": r("actor/Body"), "_forceAmountZ": 3.5, "_forceAmountY": 2.5}],
        controller_path=f"{KIT}/anim/film_actor.json", ragdoll=True)
    o["name"] = "FilmActor"
    write(f"{KIT}/film_actor.json", o,
          "An actor of a film scene (an ActorController): the steps of a CutsceneController walk (WalkTrigger)\n"
          "and turn him and, when he is shot, open his ragdoll (NpcRagdoll: the figure rides Body, which falls\n"
          "over backwards). A stage sets the colours under Body/Model and needs a solid floor.")
    write(f"{KIT}/film_bullet.json", {"name": "FilmBullet", "transform": tf(None, None, [0.2, 0.2, 0.6]), "components": [
        {"type": "MeshFilter", "sharedMesh": "Sphere"}, {"type": "MeshRenderer", "materials": [xmat("bullet")]}]},
        "A cutscene's bullet: a glowing streak, no physics (the cutscene moves it).")


def film_rig():
    """The film camera on its dolly track, and the monitor that shows what it films."""
    write(f"{KIT}/film_feed.json", {"type": "RenderTextureAsset", "width": 320, "height": 180},
          "What the film camera sees, shown on the set's monitor.")
    feed = asset(f"{KIT}/film_feed.json")
    rig = {"name": "FilmRig", "id": "rig", "children": [
        shape("RailL", [0, 0.04, -0.35], [5.0, 0.06, 0.08], cmat("rail")),
        shape("RailR", [0, 0.04, 0.35], [5.0, 0.06, 0.08], cmat("rail")),
        group("Dolly", [-2.0, 0, 0], comps=[{"type": "CameraMover", "targetPosition": [1.6, 0, 0], "moveTime": 3.5}], children=[
            shape("Cart", [0, 0.2, 0], [0.9, 0.25, 0.9], cmat("rig_black")),
            shape("Post", [0, 0.8, 0], [0.12, 0.6, 0.12], cmat("rig_black"), "Cylinder"),
            shape("Body", [0, 1.55, 0], [0.5, 0.5, 0.8], cmat("rig_black")),
            shape("Reel", [0, 1.95, -0.1], [0.45, 0.1, 0.45], cmat("rig_black"), "Cylinder", rot=[0, 0, 90]),
            shape("Lens", [0, 1.55, 0.5], [0.3, 0.2, 0.3], cmat("lens"), "Cylinder", rot=[90, 0, 0]),
            {"name": "Eye", "transform": tf([0, 1.55, 0.6], [12, 0, 0]), "components": [
                {"type": "Camera", "fieldOfView": 45, "farClipPlane": 60, "backgroundColor": "#FFB56B", "targetTexture": feed}]}])]}
    write(f"{KIT}/film_rig.json", rig,
          "A film camera on a dolly between two rails: its Camera (Eye) films into film_feed.json, and\n"
          "Dolly's CameraMover rolls it 1.6 along the rails in 3.5 s when told (MoveCameraToPosition with\n"
          "the dolly). The rig films along its +z.")
    monitor = {"name": "Monitor", "id": "monitor", "children": [
        shape("Leg", [0, 0.6, 0], [0.1, 0.6, 0.1], cmat("rig_black"), "Cylinder"),
        shape("Foot", [0, 0.04, 0], [0.8, 0.04, 0.8], cmat("rig_black"), "Cylinder"),
        group("Head", [0, 1.75, 0], rot=[35, 0, 0], children=[
            shape("Case", [0, 0, 0.08], [1.9, 1.1, 0.1], cmat("rig_black")),
            {"name": "Screen", "transform": tf([0, 0, 0], None, [0.52, 0.52, 0.52]), "components": [
                {"type": "SpriteRenderer"}, {"type": "WriteRenderTextureToSpriteScript", "_renderTexture": feed}]}])]}
    write(f"{KIT}/monitor.json", monitor,
          "The set's monitor: its Screen (a sprite renderer with a WriteRenderTextureToSpriteScript) shows\n"
          "what the film camera films, tilted back towards the gameplay camera.")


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
    film_actor()
    film_rig()
    portraits("stella", (255, 205, 225, 255), (242, 193, 78, 255),
              {"child": (126, 87, 194, 255), "teen": (41, 182, 246, 255), "adult": (194, 24, 91, 255),
               "old": (255, 201, 60, 255)})
    portraits("rico", (255, 226, 170, 255), (74, 44, 42, 255),
              {"child": (255, 140, 60, 255), "teen": (90, 96, 120, 255), "adult": (43, 43, 56, 255),
               "old": (201, 166, 107, 255)})
