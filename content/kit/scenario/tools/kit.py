"""The scenario kit: characters that chase, flee and fight, the props of the mini-games and the
destructibles, their animation controllers and materials."""
import copy
import math

from common import *

MATERIALS = {  # name: (shader, colour, blend)
    "gold": ("lit", "#FFC93C"), "gold_shine": ("unlit", "#FFE680"), "slot_body": ("lit", "#E8425A"),
    "slot_face": ("lit", "#FFF6E0"), "slot_reel": ("lit", "#FFFFFF"), "slot_arm": ("lit", "#C9CCD8"),
    "slot_knob": ("lit", "#FF3B3B"), "felt": ("lit", "#2FB67C"), "fire_outer": ("unlit", "#FF7A2E"),
    "fire_inner": ("unlit", "#FFD23F"), "log": ("lit", "#8B5A33"), "bucket": ("lit", "#3FA7F5"),
    "sauna_wood": ("lit", "#D99A5B"), "sauna_dark": ("lit", "#9C6334"), "stones": ("lit", "#8E8E9E"),
    "gauge": ("lit", "#FFFFFF"), "needle": ("unlit", "#FF3B3B"), "vase": ("lit", "#5BC0EB"),
    "vase_band": ("lit", "#FFFFFF"), "pedestal": ("lit", "#F2E9DC"), "spray_pink": ("unlit", "#FF4FA3"),
    "spray_green": ("unlit", "#39D98A"), "wall_brick": ("lit", "#E07A5F"), "uniform": ("lit", "#2D3A8C"),
    "cap": ("lit", "#1E2766"), "thug": ("lit", "#3C3C4A"), "bandana": ("lit", "#E63946"),
    "robber_stripe": ("lit", "#F4F4F4"), "bullet": ("unlit", "#FFE14D"), "enemy_bullet": ("unlit", "#FF5A36"),
    "shelf": ("lit", "#A86B3C"), "window_frame": ("lit", "#FFFFFF"), "carpet": ("lit", "#F7B2BD"), "hair_ginger": ("lit", "#D65C30"), "hair_black": ("lit", "#2E2A36"),
    "pinata_pink": ("lit", "#FF6FB5"), "pinata_blue": ("lit", "#4FC3F7"), "pinata_yellow": ("lit", "#FFE14D"),
    "pole": ("lit", "#FFFFFF"), "dance_floor": ("lit", "#B39DFF"),
}
TRANSPARENT = {"glass_pane": [0.78, 0.92, 1, 0.6]}
PUFFS = {"fog": [1, 1, 1, 0.7], "smoke": [0.6, 0.6, 0.68, 0.85]}  # particles drawn with the soft puff


def plain_materials(table):
    """One material per entry of {name: (shader, colour)}."""
    for name, (shader, colour) in table.items():
        write(f"materials/scenario/{name}.json",
              {"type": "Material", "name": name, "shader": shader, "values": {"_BaseColor": colour}}, name)


def materials():
    plain_materials(MATERIALS)
    for name, colour in TRANSPARENT.items():
        write(f"materials/scenario/{name}.json",
              {"type": "Material", "name": name, "shader": "unlit", "blend": "Alpha", "values": {"_BaseColor": colour}},
              name)
    for name, colour in PUFFS.items():
        write(f"materials/scenario/{name}.json",
              {"type": "Material", "name": name, "shader": "unlit", "blend": "Alpha",
               "values": {"_BaseColor": colour, "_BaseMap": {"texture": "kit/scenario/sprites/puff.png"}}}, name)


# ---- animation controllers ----

EXTRA_CLIPS = {
    "Shoot": {"length": 0.35, "tracks": [
        {"path": "Model/Hips/Body/ArmR", "property": "rotation", "keys": [[0, -80, 0, 6], [0.1, -95, 0, 6], [0.35, -80, 0, 6]]},
        {"path": "Model/Hips/Body/ArmL", "property": "rotation", "keys": [[0, -70, 0, -20], [0.35, -70, 0, -20]]}]},
    "Reach": {"length": 1, "loop": True, "tracks": [
        {"path": "Model/Hips/Body/ArmL", "property": "rotation", "keys": [[0, 0, 0, -160], [0.5, 0, 0, -170], [1, 0, 0, -160]]},
        {"path": "Model/Hips/Body/ArmR", "property": "rotation", "keys": [[0, 0, 0, 160], [0.5, 0, 0, 170], [1, 0, 0, 160]]},
        {"path": "Model/Hips/Body/Head", "property": "rotation", "keys": [[0, -20, 0, 0], [1, -20, 0, 0]]}]},
    "Dig": {"length": 0.8, "tracks": [
        {"path": "Model/Hips/Body", "property": "rotation", "keys": [[0, 0, 0, 0], [0.3, 35, 0, 0], [0.8, 0, 0, 0]]},
        {"path": "Model/Hips/Body/ArmL", "property": "rotation", "keys": [[0, 0, 0, -6], [0.3, -60, 0, -6], [0.8, 0, 0, -6]]},
        {"path": "Model/Hips/Body/ArmR", "property": "rotation", "keys": [[0, 0, 0, 6], [0.3, -60, 0, 6], [0.8, 0, 0, 6]]}]},
}
# trigger: (state, clip, returns to Move when done)
EXTRA_TRIGGERS = {
    "JumpTrigger": ("Lunge", "Jump", True), "AttackTrigger": ("Attack", "Slap", True),
    "FireTrigger": ("Shoot", "Shoot", True), "DigTrigger": ("Dig", "Dig", True),
    "InjuredTrigger": ("Injured", "Fall", False), "FallTrigger": ("Tagged", "Fall", False),
    "ReachTrigger": ("Reach", "Reach", False),
}
BACK_TO_MOVE = ("MoveTrigger", "RunTrigger")


def controller(name, prefix=""):
    base = read("kit/stage/anim/character.json")
    c = copy.deepcopy(base)
    c["name"] = name
    c["clips"].update(copy.deepcopy(EXTRA_CLIPS))
    for trigger in list(EXTRA_TRIGGERS) + list(BACK_TO_MOVE):
        c["parameters"].append({"name": trigger, "type": "trigger"})
    layer = c["layers"][0]
    for trigger, (state, clip, returns) in EXTRA_TRIGGERS.items():
        s = {"name": state, "clip": clip}
        if returns:
            s["transitions"] = [{"to": "Move", "exitTime": 0.95, "duration": 0.1}]
        layer["states"].append(s)
        layer["anyState"].append({"to": state, "duration": 0.1, "canTransitionToSelf": False,
                                  "conditions": [{"parameter": trigger, "mode": "if"}]})
    for trigger in BACK_TO_MOVE:
        layer["anyState"].append({"to": "Move", "duration": 0.15, "canTransitionToSelf": False,
                                  "conditions": [{"parameter": trigger, "mode": "if"}]})
    if prefix:
        for clip in c["clips"].values():
            for track in clip["tracks"]:
                track["path"] = prefix + track["path"]
    return c


def controllers():
    write("kit/scenario/anim/actor.json", controller("Actor"),
          "The kit character's clips and states, plus the triggers the scenario actors set: a lunge\n"
          "(JumpTrigger), a swing (AttackTrigger), a shot (FireTrigger), a dig, an injured or tagged fall, a\n"
          "reach upwards; MoveTrigger and RunTrigger go back to walking. Made by the level tools from\n"
          "kit/stage/anim/character.json.")
    write("kit/scenario/anim/enemy.json", controller("Enemy", "Body/"),
          "The actor controller for characters whose body rides a ragdoll part named Body (the\n"
          "enemies): the same clips with every path under Body.")


# ---- characters ----

def age_label(root):
    return {"name": "Age", "transform": tf([0, 2.55, 0]),
            "components": [{"type": "PlayerAgeCounter", "_ageCountTime": 1.2, "_ageText": r(root + "/Age/Canvas/Label")}],
            "children": [{"name": "Canvas", "rectTransform": {"sizeDelta": [360, 100], "scale": [0.01, 0.01, 0.01]},
                          "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
                          "children": [{"name": "Label", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                        "components": [{"type": "Text", "text": "AGE: 1", "fontSize": 64, "alignment": "MiddleCenter", "color": "#2B2D42", "raycastTarget": False}]}]}]}


def lives():
    kit = read("kit/stage/player.json")
    return copy.deepcopy(next(c for c in kit["children"] if c["name"] == "Lives"))


def hero():
    kit = read("kit/stage/player.json")
    comps = copy.deepcopy(kit["components"])
    for c in comps:
        if c["type"] == "Animator":
            c["controller"] = asset("kit/scenario/anim/actor.json")
        if c["type"] == "BoxCollider":  # low enough for the gun's shots to leave over it
            c["center"], c["size"] = [0, 0.6, 0], [0.8, 1.2, 0.8]
        for k, v in list(c.items()):
            if isinstance(v, dict) and v.get("ref", "").startswith("player/"):
                c[k] = r("hero/" + v["ref"][len("player/"):])
    comps += [
        {"type": "Health", "_maxHp": 5},
        {"type": "ChaseTarget"},
        {"type": "NavMeshModifier", "ignoreFromBuild": True},
        {"type": "AutoShooter", "enabled": False, "_targets": [], "_playerModel": r("hero/Model/Hips"),
         "_bulletSpawnPoint": r("hero/Muzzle"), "_bulletTemplate": "kit/scenario/combat/bullet.json",
         "_muzzleParticle": "kit/scenario/combat/muzzle.json", "_shootingDistance": 9, "_fireRate": 0.35,
         "_fireDelay": 0.12, "_bulletSpeed": 18}]
    body = {"name": "Player", "id": "hero", "components": comps, "children": [
        {"template": "kit/stage/figure.json", "name": "Model"},
        age_label("hero"),
        lives(),
        {"name": "Muzzle", "transform": tf([0, 1.35, 0])},
        {"name": "Catcher", "components": [{"type": "Tagger", "_tagDistance": 1.5, "_runners": []},
                                            {"type": "RobberCatcher", "_tagDistance": 1.5, "_runners": []}]},
        {"name": "Bucket", "active": False, "transform": tf([0.45, 0.75, 0.35]),
         "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "SphereCollider", "radius": 1.2}],
         "children": [shape("Pail", [0, 0, 0], [0.32, 0.22, 0.32], xmat("bucket"), "Cylinder"),
                      shape("Water", [0, 0.2, 0], [0.28, 0.02, 0.28], smat("water"), "Cylinder")]}]}
    write("kit/scenario/hero.json", body,
          "The segment player of the scenario stages: the kit player's body, movement, age label and lives\n"
          "(left out of its stage's navigation mesh, which its colliders would otherwise dent),\n"
          "with what the scenarios need on the character itself - Health (hits from enemies), ChaseTarget (a\n"
          "chaser's prey), the AutoShooter (off; a fight stage gives it its targets and switches it on,\n"
          "aiming Model/Hips and shooting from Muzzle above its low collider), Catcher (a Tagger and a\n"
          "RobberCatcher with no runners until a stage names them) and Bucket (a pail of water, the\n"
          "water object of a fire; hidden until a stage shows it). A stage sets the colours of Model.")


def person(root, components, children=(), controller_path="kit/scenario/anim/actor.json", ragdoll=False):
    comps = [{"type": "Animator", "controller": asset(controller_path)}, {"type": "AnimationTrigger"}] + components
    figure = {"template": "kit/stage/figure.json", "name": "Model"}
    if ragdoll:  # the figure rides a body that falls when the enemy goes down
        kids = [{"name": "Body", "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 1},
                                                 {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35,
                                                  "height": 1.8, "direction": 1}],
                 "children": [figure]}]
    else:
        kids = [figure]
    return {"name": "Actor", "id": root, "components": comps, "children": kids + list(children)}


def agent(speed):
    return {"type": "NavMeshAgent", "enabled": False, "radius": 0.4, "height": 1.8, "speed": speed,
            "acceleration": 40, "angularSpeed": 720}


def actors():
    write("kit/scenario/chase/chaser.json", person("chaser", [
        agent(3.4),
        {"type": "Chaser", "_targetTransform": None, "_targetMoveSpeed": 4, "_jumpStartDistance": 2.2,
         "_animationTime": 0.45, "_indicator": r("chaser/Sign")},
        {"type": "EventListener", "_eto": None, "_listenEvent": ""}], [
        {"name": "Sign", "active": False, "transform": tf([0, 2.7, 0], None, [0.9, 0.9, 0.9]),
         "components": [{"type": "SpriteRenderer", "sprite": asset("kit/scenario/sprites/alert.png"), "color": "#FF5A5E"}]}]),
        "A chaser: runs at its target once EnableChasing is called, warns with the sign over its head\n"
        "and lunges when it comes within 2.2. A stage sets _targetTransform (a character with a\n"
        "ChaseTarget), the callback and the relay of its EventListener, and the colours of Model.")
    write("kit/scenario/chase/runner.json", person("runner", [
        agent(3.2),
        {"type": "TagRunner", "_maxCheckDistance": 3.5, "_runawayAmount": 4, "_checkCooldown": 1.2,
         "_angleThresholds": [40, -40], "_chaserTransform": None}]),
        "A child playing tag: flees the tagger when it comes within 3.5, waits and walks back when it\n"
        "stays away, falls when tagged. A stage sets _chaserTransform, the callback and colours, and\n"
        "calls EnableAI when the game starts.")
    write("kit/scenario/chase/robber.json", person("robber", [
        agent(3.4),
        {"type": "RobberRunner", "_maxCheckDistance": 4, "_runawayAmount": 4.5, "_angleThresholds": [35, -35],
         "_chaserTransform": None}], [
        shape("Sack", [0.35, 1.0, -0.3], [0.45, 0.5, 0.45], smat("pants_brown"), "Sphere")]),
        "A robber with his loot: flees whenever the catcher comes within 4 and never walks back. A\n"
        "stage sets _chaserTransform and the callback, and calls EnableAI.")
    enemy_hit = [{"type": "NavMeshModifier", "ignoreFromBuild": True},  # its colliders move with it: no ground
                 {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                 {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.8, 1.8, 0.8]},
                 {"type": "Health", "_maxHp": 2}]
    ragdoll = {"type": "EnemyRagdoll", "_rbCenterMass": None, "_forceAmountZ": 5, "_forceAmountY": 2.5,
               "_directionalForceAmount": 4, "_directionalForceYAmount": 3}
    thug = copy.deepcopy(ragdoll)
    thug["_rbCenterMass"] = r("thug/Body")
    write("kit/scenario/combat/thug.json", person("thug", enemy_hit + [
        agent(2.6),
        {"type": "EnemyMeleeAttacker", "_targetHealthComponent": None, "_chaseDistance": 30,
         "_attackDistance": 1.3, "_attackSpeed": 1.6}, thug],
        controller_path="kit/scenario/anim/enemy.json", ragdoll=True),
        "A melee enemy: two hits take it down, when it falls over (its Body is the ragdoll). Once\n"
        "EnableMovement is called it walks at its target's Health from anywhere and swings at it within\n"
        "1.3. A stage sets _targetHealthComponent, the Health's callback (which calls\n"
        "EnemyRagdoll.EnableAndForceRagdoll) and the colours under Body/Model; the stage needs a solid\n"
        "floor for the fall.")
    write("kit/scenario/combat/gunman.json", person("gunman", enemy_hit + [
        agent(2.2),
        {"type": "EnemyShooter", "_bulletSpawnPoint": r("gunman/Muzzle"),
         "_bulletTemplate": "kit/scenario/combat/enemy_bullet.json", "_fireRate": 1.4, "_bulletSpeed": 9},
        {"type": "EnemyShooterMovement", "_targetHealthComponent": None, "_chaseDistance": 12, "_shootDistance": 7}],
        [{"name": "Muzzle", "transform": tf([0, 1.0, 0.7])}]),
        "A ranged enemy: once EnableMovement is called and its target's Health comes within 12, it walks\n"
        "at it for good, stops within 6 and shoots every 1.4 s; two hits take it down. It keeps its\n"
        "animator to the end (it sets its walking blend even when stopped), so its fall is the Fall clip:\n"
        "a stage sets _targetHealthComponent, the Health's callback (with that trigger) and the colours\n"
        "under Model.")


def shot(name, material, comment):
    write(f"kit/scenario/combat/{name}.json", {"name": "Bullet", "transform": tf(None, None, [0.22, 0.22, 0.22]), "components": [
        {"type": "MeshFilter", "sharedMesh": "Sphere"}, {"type": "MeshRenderer", "materials": [material]},
        {"type": "Rigidbody", "useGravity": False, "mass": 0.1}, {"type": "SphereCollider", "radius": 0.5},
        {"type": "Bullet"}]}, comment)


def combat_props():
    shot("bullet", xmat("bullet"), "The hero's shot: a small glowing ball that flies level and hurts the Health it hits.")
    shot("enemy_bullet", xmat("enemy_bullet"), "An enemy's shot: a red-orange ball that flies level and hurts the Health it hits.")
    write("kit/scenario/combat/muzzle.json", {"name": "Muzzle", "components": [
        {"type": "ParticleSystem", "materials": [smat("sparkle")], "duration": 0.15, "looping": False,
         "playOnAwake": True, "startLifetime": 0.25, "startSpeed": 2.5, "startSize": 0.35, "startColor": "#FFE680",
         "maxParticles": 10, "simulationSpace": "World", "bursts": [{"time": 0, "count": 6}], "shape": "Sphere",
         "shapeRadius": 0.1, "sizeOverLifetimeStart": 1, "sizeOverLifetimeEnd": 0.1}]},
        "The flash at the gun's mouth, played once where it is made.")


def burst(name, colour, count=30, speed=4, size=0.3, pos=(0, 0, 0), looping=False, rate=0, life=1.0, gravity=0.6,
          shape_kind="Sphere", radius=0.3, material=None, play=False):
    ps = {"type": "ParticleSystem", "materials": [material or smat("sparkle")], "duration": 1, "looping": looping,
          "playOnAwake": play, "startLifetime": life, "startSpeed": speed, "startSize": size, "startColor": colour,
          "gravityModifier": gravity, "maxParticles": max(count, int(rate * life) + 4), "simulationSpace": "World",
          "shape": shape_kind, "shapeRadius": radius, "sizeOverLifetimeStart": 1, "sizeOverLifetimeEnd": 0.2}
    if rate:
        ps["rateOverTime"] = rate
    else:
        ps["bursts"] = [{"time": 0, "count": count}]
    return {"name": name, "transform": tf(list(pos)), "components": [ps]}


def slot_machine():
    reels = [shape(f"Reel{i + 1}", [-0.42 + 0.42 * i, 1.55, -0.46], [0.34, 0.16, 0.34], xmat("slot_reel"), "Cylinder",
                   rot=[0, 0, 90]) for i in range(3)]
    m = {"name": "SlotMachine", "id": "slot", "components": [
        {"type": "BoxCollider", "center": [0, 1.1, 0], "size": [1.6, 2.2, 1.0]},
        {"type": "SlotMachine", "_slots": [r("slot/Reel1"), r("slot/Reel2"), r("slot/Reel3")], "_armTransform": r("slot/Arm"),
         "_time": 2, "_otherMachines": [], "_winParticle": r("slot/Win"), "_loseParticle": r("slot/Lose"),
         "_isWinMachine": False},
        {"type": "AudioSource", "clip": asset("audio/slot_reels.wav"), "spatial": True, "minDistance": 2, "maxDistance": 14}],
        "children": [
        shape("Cabinet", [0, 1.0, 0], [1.5, 2.0, 0.9], xmat("slot_body")),
        shape("Top", [0, 2.15, 0], [1.2, 0.3, 0.8], xmat("gold"), "Cylinder", rot=[90, 0, 0]),
        shape("Face", [0, 1.55, -0.42], [1.3, 0.55, 0.1], xmat("slot_face")),
        shape("Tray", [0, 0.55, -0.5], [1.0, 0.12, 0.3], xmat("gold"))] + reels + [
        group("Arm", [0.85, 1.2, 0], [shape("Stick", [0, 0.4, 0], [0.08, 0.4, 0.08], xmat("slot_arm"), "Cylinder"),
                                       shape("Knob", [0, 0.85, 0], [0.24, 0.24, 0.24], xmat("slot_knob"), "Sphere")]),
        burst("Win", "#FFD23F", count=40, speed=5, pos=(0, 2.3, 0), material=smat("sparkle")),
        burst("Lose", "#FFFFFF", count=20, speed=1.2, pos=(0, 2.3, 0), gravity=-0.2, size=0.6, material=xmat("smoke")),
        pad("Pad", [0, 0.01, -1.4], size=1.1),
        {"name": "Spot", "transform": tf([0, 0, -1.4])}]}
    write("kit/scenario/minigames/slot_machine.json", m,
          "A slot machine of the casino: pull the arm (RotateSlots), the three reels spin for 2 s, then\n"
          "gold sparkles burst for the winner and grey smoke for a loser; its AudioSource is the reels'\n"
          "clatter, played with the pull. Spot, on the pad in front of it,\n"
          "is where the player stands to play. A stage sets _otherMachines, _isWinMachine and the callback.")


def campfire():
    flames = [shape("Outer", [0, 0.45, 0], [0.9, 0.9, 0.9], xmat("fire_outer"), "Sphere"),
              shape("Inner", [0, 0.4, 0], [0.55, 0.65, 0.55], xmat("fire_inner"), "Sphere")]
    fire = {"name": "Fire", "transform": tf([0, 0, 0], None, [1.4, 1.4, 1.4]), "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.4, 1.0, 1.4]},
        {"type": "ParticleSystem", "materials": [smat("sparkle")], "duration": 1, "looping": True, "playOnAwake": True,
         "startLifetime": 0.9, "startSpeed": 1.5, "startSize": 0.3, "startColor": "#FFB347", "gravityModifier": -0.2,
         "maxParticles": 30, "simulationSpace": "Local", "rateOverTime": 18, "shape": "Cone", "shapeAngle": 15,
         "shapeRadius": 0.35, "sizeOverLifetimeStart": 1, "sizeOverLifetimeEnd": 0.1},
        {"type": "FirePlace", "_waterObject": None, "_timeToExtinguish": 3}], "children": flames}
    m = {"name": "Campfire", "id": "camp", "children": [
        shape("Ring", [0, 0.08, 0], [2.2, 0.08, 2.2], xmat("stones"), "Cylinder"),
        shape("LogA", [0, 0.18, 0], [0.25, 0.7, 0.25], xmat("log"), "Cylinder", rot=[90, 30, 0]),
        shape("LogB", [0, 0.18, 0], [0.25, 0.7, 0.25], xmat("log"), "Cylinder", rot=[90, -30, 0]),
        fire]}
    write("kit/scenario/minigames/campfire.json", m,
          "A campfire in a ring of stones: while the water object stands in its flames (Fire) they shrink,\n"
          "and after 3 s they go out. A stage sets Fire's _waterObject and callback.")


def sauna():
    planks = [shape(f"Plank{i}", [-2.2 + 1.1 * i, 1.4, 2.0], [1.0, 2.8, 0.2], xmat("sauna_wood" if i % 2 else "sauna_dark"))
              for i in range(5)]
    m = {"name": "Sauna", "id": "sauna", "components": [
        {"type": "Sauna", "_degreeTransform": r("sauna/Gauge/Needle"), "_time": 12,
         "_fogParticles": [r("sauna/FogL"), r("sauna/FogR")]}], "children": planks + [
        shape("Bench", [0, 0.45, 1.2], [4.6, 0.15, 1.0], xmat("sauna_wood")),
        shape("BenchLeg", [0, 0.2, 1.2], [4.2, 0.4, 0.8], xmat("sauna_dark")),
        shape("Stove", [2.9, 0.5, 0.4], [0.9, 1.0, 0.9], xmat("stones")),
        shape("Rocks", [2.9, 1.1, 0.4], [0.8, 0.3, 0.8], xmat("fire_outer"), "Sphere"),
        group("Gauge", [-2.9, 2.0, 1.85], [  # its local up faces the camera: the needle turns about it
            shape("Dial", [0, 0, 0], [0.8, 0.05, 0.8], xmat("gauge"), "Cylinder"),
            group("Needle", [0, 0.06, 0], [shape("Hand", [0, 0, 0.18], [0.06, 0.03, 0.36], xmat("needle"))])],
              rot=[-90, 0, 0]),
        burst("FogL", "#FFFFFF", rate=6, life=3, speed=0.4, size=0.8, gravity=-0.05, pos=(-1.2, 0.8, 0.6),
              looping=True, radius=0.8, material=xmat("fog")),
        burst("FogR", "#FFFFFF", rate=6, life=3, speed=0.4, size=0.8, gravity=-0.05, pos=(1.4, 0.8, 0.6),
              looping=True, radius=0.8, material=xmat("fog")),
        pad("Pad", [0, 0.01, 0.2], size=1.2),
        {"name": "Seat", "transform": tf([0, 0, 0.2])}]}
    write("kit/scenario/minigames/sauna.json", m,
          "A sauna: a wooden wall with a bench, a stove and a heat gauge. StartSauna fills it with steam\n"
          "and turns the gauge's needle; 20 s later the callback runs. Seat, on the pad before the bench,\n"
          "is where the player sits down. A stage sets the callback.")


def award_shelf():
    m = {"name": "TrophyShelf", "id": "shelf", "children": [
        shape("Back", [0, 1.6, 0.5], [2.6, 3.2, 0.2], xmat("shelf")),
        shape("Board", [0, 2.55, 0.05], [2.6, 0.12, 0.9], xmat("shelf")),
        shape("Cup_L", [-0.9, 2.85, 0.2], [0.3, 0.3, 0.3], smat("stone"), "Cylinder"),
        shape("Cup_R", [0.9, 2.85, 0.2], [0.3, 0.3, 0.3], xmat("gold"), "Cylinder"),
        {"name": "Award", "transform": tf([0, 2.95, -0.25]), "components": [
            {"type": "Animator"}, {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.8, 0.5]},
            {"type": "Rigidbody", "isKinematic": True, "mass": 3}, {"type": "AwardFall"}], "children": [
            shape("Base", [0, -0.3, 0], [0.6, 0.15, 0.6], xmat("shelf")),
            shape("Stem", [0, -0.1, 0], [0.16, 0.15, 0.16], xmat("gold"), "Cylinder"),
            shape("Cup", [0, 0.3, 0], [0.75, 0.6, 0.75], xmat("gold"), "Sphere"),
            shape("HandleL", [-0.42, 0.35, 0], [0.2, 0.3, 0.1], xmat("gold"), "Sphere"),
            shape("HandleR", [0.42, 0.35, 0], [0.2, 0.3, 0.1], xmat("gold"), "Sphere"),
            burst("Shine", "#FFF27A", rate=8, life=0.9, speed=0.5, size=0.2, gravity=-0.1, looping=True, play=True,
                  radius=0.4)]},
        pad("Pad", [0, 0.01, -1.0], size=1.1),
        {"name": "Spot", "transform": tf([0, 0, -1.0])}]}
    write("kit/scenario/minigames/trophy_shelf.json", m,
          "A shelf with a big golden trophy over its edge (Award, an AwardFall): EnablePhysics makes the\n"
          "player reach for it, then it falls on them and the life ends. Spot, on the pad under the\n"
          "trophy, is where the player stands. The stage needs a solid floor.")


def vase():
    shards = [shape(f"Shard{i}", [0.3 * (i % 3 - 1), 0.06, 0.25 * (i // 3 - 0.5)], [0.22, 0.08, 0.16],
                    xmat("vase" if i % 2 else "vase_band"), rot=[0, 30 * i, 0]) for i in range(6)]
    m = {"name": "Vase", "id": "vase", "children": [
        shape("Pedestal", [0, 0.35, 0], [0.8, 0.35, 0.8], xmat("pedestal"), "Cylinder"),
        {"name": "Whole", "transform": tf([0, 0.7, 0]), "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.3, 0], "size": [1.3, 1.6, 1.3]},
            {"type": "DestroyableObstacle", "_timeToDestroy": 0.6, "_destroyParticle": r("vase/Dust"),
             "_isShattered": True, "_shatteredObj": r("vase/Broken")}], "children": [
            shape("Belly", [0, 0.35, 0], [0.6, 0.6, 0.6], xmat("vase"), "Sphere"),
            shape("Neck", [0, 0.75, 0], [0.3, 0.25, 0.3], xmat("vase"), "Cylinder"),
            shape("Band", [0, 0.45, 0], [0.62, 0.06, 0.62], xmat("vase_band"), "Cylinder")]},
        group("Broken", [0, 0.7, 0], shards, active=False),
        burst("Dust", "#FFFFFF", count=24, speed=3, pos=(0, 1.1, 0), material=xmat("fog"))]}
    write("kit/scenario/props/vase.json", m,
          "A vase on a pedestal (Whole, a DestroyableObstacle): the player who runs into it stops, it\n"
          "breaks after 0.6 s into the shards of Broken with a puff of dust. A stage sets Whole's callback.")


def window():
    shards = [{"name": f"Shard{i}", "transform": tf([-0.9 + 0.6 * (i % 4), 0.5 + 0.5 * (i // 4), 0], None, [0.55, 0.45, 0.06]),
               "components": [{"type": "MeshFilter", "sharedMesh": "Cube"},
                              {"type": "MeshRenderer", "materials": [xmat("glass_pane")]},
                              {"type": "Rigidbody", "isKinematic": True, "mass": 0.2},
                              {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]}]} for i in range(12)]
    m = {"name": "Window", "id": "window", "components": [
        {"type": "Glass_Panel", "shatteredParent": r("window/Shattered"), "normalParent": r("window/Pane"),
         "shatteredParts": [r(f"window/Shattered/Shard{i}") for i in range(12)]}], "children": [
        shape("Wall", [0, 1.4, 0.2], [4.4, 2.8, 0.3], xmat("wall_brick")),
        shape("FrameTop", [0, 2.35, -0.02], [2.7, 0.15, 0.2], xmat("window_frame")),
        shape("FrameBottom", [0, 0.2, -0.02], [2.7, 0.15, 0.2], xmat("window_frame")),
        group("Pane", [0, 0, 0], [shape("Glass", [0, 1.25, -0.02], [2.4, 2.0, 0.06], xmat("glass_pane"))]),
        group("Shattered", [0, 0.05, -0.05], shards, active=False)]}
    write("kit/scenario/props/window.json", m,
          "A brick wall with a window (a Glass_Panel): Shatter swaps the pane for twelve shards that fly\n"
          "off and shrink away.")


def pinata():
    candy = [shape(f"Candy{i}", [0.35 * math.cos(i * 1.3) * (1 + i % 2), 0.12, 0.35 * math.sin(i * 1.3) * (1 + i % 2)],
                   [0.22, 0.22, 0.22], smat(["block_red", "block_yellow", "block_blue", "block_green"][i % 4]), "Sphere")
             for i in range(10)]
    colours = ["pinata_pink", "pinata_blue", "pinata_yellow"]
    m = {"name": "Pinata", "id": "pinata", "children": [
        shape("Pole", [-1.1, 1.4, 0], [0.12, 1.4, 0.12], xmat("pole"), "Cylinder"),
        shape("Arm", [-0.55, 2.75, 0], [1.2, 0.08, 0.08], xmat("pole")),
        shape("Rope", [0, 2.55, 0], [0.03, 0.2, 0.03], xmat("pole"), "Cylinder"),
        {"name": "Whole", "transform": tf([0, 1.9, 0]), "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, -0.7, 0], "size": [1.3, 2.4, 1.3]},
            {"type": "DestroyableObstacle", "_timeToDestroy": 0.5, "_destroyParticle": r("pinata/Confetti"),
             "_isShattered": True, "_shatteredObj": r("pinata/Candy")}],
         "children": [shape(f"Ring{i}", [0, 0.3 - 0.2 * i, 0], [0.75 - 0.08 * abs(i - 1.5), 0.2, 0.75 - 0.08 * abs(i - 1.5)],
                            xmat(colours[i % 3]), "Cylinder") for i in range(4)] + [
             shape("Head", [0.35, 0.45, 0], [0.4, 0.4, 0.4], xmat("pinata_yellow"), "Sphere")]},
        group("Candy", [0, 0, 0], candy, active=False),
        burst("Confetti", "#FF6FB5", count=40, speed=4, pos=(0, 1.8, 0))]}
    write("kit/scenario/props/pinata.json", m,
          "A pinata hanging from a pole (Whole, a DestroyableObstacle): the player who runs into it stops\n"
          "and, 0.5 s later, it bursts into confetti and leaves candy on the floor. A stage sets Whole's\n"
          "callback.")


def main():
    pinata()
    materials()
    controllers()
    hero()
    actors()
    combat_props()
    slot_machine()
    campfire()
    sauna()
    award_shelf()
    vase()
    window()


if __name__ == "__main__":
    main()
