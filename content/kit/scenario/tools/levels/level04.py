"""Level 4: Ava, a helper."""
from common import *
from stages import *

LEVEL = "level04"


def build():
    L = LEVEL
    brown = smat("hair_brown")
    for key, age, objective in [("baby", 1, "Walk to Mummy"), ("child", 9, "Put out the campfire"),
                                ("teen", 16, "Catch the thief!"), ("adult", 30, "Stop the bank robbers"),
                                ("old", 82, "Relax in the sauna")]:
        segdata(L, key, age, f"kit/scenario/sprites/ava_{key}.png", objective, "Heaven")
    rec = [report(L, "steps", "Took her first steps", 10, 1, 0), report(L, "fire", "Put out a fire", 10, 2, 0),
           report(L, "thief", "Caught a thief", 10, 3, 0), report(L, "raid", "Stopped a bank raid", 20, 4, -1),
           report(L, "lost", "Lost the fight", -10, 4, 1), report(L, "rest", "Rested in peace", 20, 5, 0, end=True)]
    board(L, rec)

    stage(L, "baby", "Ava, age 1: her first steps, across the nursery to Mum, who dances when she arrives.",
          dict(name="S01", data="baby"), [
              floor(smat("floor_pink")), garden(0),
              hero(0.6, colours(smat("diaper"), smat("diaper"), brown)),
              npc("Mum", [0, 0, 15], 1.0, colours(smat("shirt_yellow"), smat("pants_navy"), smat("hair_blond")),
                  "Come here, Ava!", 180),
              pad("Hug", [0, 0.01, 13.6], [near("stage/Player", 0.8, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Mum", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Mum/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")])]),
              shape("Toy_1", [-3, 0.3, 7], [0.6, 0.6, 0.6], smat("block_red")),
              shape("Toy_2", [3.5, 0.3, 9], [0.6, 0.6, 0.6], smat("block_blue")),
              shape("Toy_3", [-2.5, 0.3, 17], [0.6, 0.6, 0.6], smat("block_green")),
              gate(L, "steps")])

    stage(L, "child", "Ava, age 9: a campfire left burning. She carries a pail of water; standing in the\n"
          "fire for 3 s puts it out, and the ranger thanks her.",
          dict(name="S02", data="child"), [
              floor(smat("floor_mint")), garden(1),
              hero(0.8, colours(smat("shirt_yellow"), smat("pants_navy"), brown), {"Bucket": {"active": True}}),
              {"template": "kit/scenario/minigames/campfire.json", "name": "Campfire", "transform": tf([1.2, 0, 12]),
               "overrides": {"Fire": {"FirePlace": {"_waterObject": r("stage/Player/Bucket"), "_callback": [
                   call("stage/Gate", "SectionLoader", "OpenGate"),
                   call("stage/Ranger", "AnimationTrigger", "TriggerAnimation", "Dance"),
                   call("stage/Ranger/Bubble", "SpeechBubble", "CloseBubble"),
                   call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")]}}}},
              npc("Ranger", [-2.2, 0, 16.5], 1.0, colours(smat("shirt_green"), smat("pants_brown"), smat("hair_brown")),
                  "Put it out, please!", 150),
              gate(L, "fire")])

    stage(L, "teen", "Ava, age 16: a thief has snatched a lady's bag. He runs whenever she comes near;\n"
          "catching him makes him drop to the ground and opens the gate.",
          dict(name="S03", data="teen"), [
              floor(smat("road")), garden(0),
              start([call("stage/Thief", "RobberRunner", "EnableAI")]),
              hero(0.9, colours(smat("shirt_blue"), smat("pants_navy"), brown),
                   {"Catcher": {"RobberCatcher": {"_tagDistance": 1.5, "_runners": [r("stage/Thief")]}}}),
              {"template": "kit/scenario/chase/robber.json", "name": "Thief", "transform": tf([0, 0, 13]),
               "overrides": merge(colours(xmat("robber_stripe"), smat("pants_navy"), xmat("bandana")), {"": {"RobberRunner": {
                   "_chaserTransform": r("stage/Player"), "_callback": [
                       call("stage/Thief", "AnimationTrigger", "TriggerAnimation", "FallTrigger"),
                       call("stage/Lady", "AnimationTrigger", "TriggerAnimation", "Dance"),
                       call("stage/Lady/Bubble", "SpeechBubble", "CloseBubble"),
                       call("stage/Gate", "SectionLoader", "OpenGate")]}}})},
              npc("Lady", [-2.4, 0, 6], 1.0, colours(smat("shirt_red"), smat("pants_navy"), smat("hair_grey")),
                  "Stop, thief!", 140),
              gate(L, "thief")])

    enemies = ["Thug_1", "Thug_2", "Gunman"]
    stage(L, "adult", "Ava, age 30, a police officer: robbers in front of the bank. Her gun fires by itself at\n"
          "the nearest one while she stands still; two hits take each down. Their blows and shots hurt\n"
          "her: at eight she loses a life and the stage starts again. With all three down the gate opens.",
          dict(name="S04", data="adult", events=["Down"], resources=["Robbers"], counter=3), [
              floor(smat("stone")), garden(1), floor_collider(),
              bank(),
              start([call(f"stage/{e}", "EnemyMeleeAttacker" if e != "Gunman" else "EnemyShooterMovement", "EnableMovement")
                     for e in enemies]),
              hero(1.0, colours(xmat("uniform"), xmat("uniform"), brown), merge(lives(L, 2, "lost"), {"": {
                  "AutoShooter": {"enabled": True, "_targets": [r(f"stage/{e}") for e in enemies]},
                  "Health": {"_maxHp": 8, "_callback": [
                      call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall"),
                      call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]}}})),
              enemy("Thug_1", "thug", [-2.5, 0, 14]),
              enemy("Thug_2", "thug", [2.5, 0, 15]),
              enemy("Gunman", "gunman", [0, 0, 17]),
              {"name": "Post", "transform": tf([0, 0, 6])},
              {"name": "Downs", "components": [firer("Down")]},
              counted("Robbers", "Down", "Robbers", 3, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Player", "AutoShooter", "DisableShooting"),
                  call("stage/Fight", "GameObject", "SetActive", False),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")]),
              {"name": "Fight"},  # goes when the last robber is down
              gate(L, "raid")])

    stage(L, "old", "Ava, age 82: the sauna. She sits down, the steam rises and the gauge climbs; after\n"
          "20 s of rest her life ends peacefully.",
          dict(name="S05", data="old", events=["Sit", "Rested"], final=True, gates=()), [
              floor(smat("floor_yellow"), closed=True), garden(0),
              hero(1.0, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_grey"))),
              {"template": "kit/scenario/minigames/sauna.json", "name": "Sauna", "transform": tf([0, 0, 14]),
               "overrides": {"": {"Sauna": {"_callback": [call("stage/Ending", "EventFirer", "TriggerEvent")]}}}},
              {"name": "Sit", "transform": tf([0, 0, 14.2]), "components": [
                  near("stage/Player", 0.6, [call("stage/Sit", "EventFirer", "TriggerEvent")]), firer("Sit", 0.4)],
               "children": [{"name": "Relax", "components": [listener("Sit", [
                   call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                   call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave"),
                   call("stage/Sauna", "Sauna", "StartSauna")])]}]},
              merge_comp(ending(L, "rest", "Rested", []), firer("Rested", 0.2))])

    scene(L, "Ava", "Level 4: Ava's life in five stages - first steps to Mum, a campfire put out with a pail, a\n"
          "thief caught, a bank raid stopped with her gun (lives and a replay) and a last rest in the\n"
          "sauna. It ends in heaven.",
          ["baby", "child", "teen", "adult", "old"])


def bank():
    # The pillars and the car carve the floor's mesh: everyone walks around them, not through.
    carve = {"type": "NavMeshObstacle", "shape": "Box", "size": [1, 2, 1], "carving": True}
    return group("Bank", [0, 0, 0], [
        shape("Steps", [-4.3, 0.1, 20.4], [3.2, 0.2, 1.6], smat("stone")),
        shape("PillarL", [-5.5, 1.5, 20.8], [0.45, 1.5, 0.45], xmat("pedestal"), "Cylinder", comps=[carve]),
        shape("PillarR", [-3.1, 1.5, 20.8], [0.45, 1.5, 0.45], xmat("pedestal"), "Cylinder", comps=[carve]),
        shape("Roof", [-4.3, 3.1, 20.8], [3.4, 0.3, 1.2], xmat("pedestal")),
        shape("Sign", [-4.3, 3.5, 20.8], [2.2, 0.5, 0.2], xmat("gold")),
        shape("Car", [4.4, 0.5, 19.5], [1.6, 0.8, 2.6], smat("car_blue"), comps=[carve]),
        shape("CarTop", [4.4, 1.1, 19.6], [1.3, 0.5, 1.4], smat("car_blue")),
        shape("Siren", [4.4, 1.45, 19.6], [0.4, 0.2, 0.3], smat("car_red"))])


def enemy(name, kind, pos):
    comp = "EnemyMeleeAttacker" if kind == "thug" else "EnemyShooterMovement"
    shirt = xmat("thug") if kind == "thug" else smat("shirt_red")
    dress = colours(shirt, xmat("thug"), xmat("bandana"))
    if kind == "thug":  # its figure rides the ragdoll body
        dress = {("Body/" + k): v for k, v in dress.items()}
        fall = call(f"stage/{name}", "EnemyRagdoll", "EnableAndForceRagdoll")
    else:
        fall = call(f"stage/{name}", "AnimationTrigger", "TriggerAnimation", "Fall")
    return {"template": f"kit/scenario/combat/{kind}.json", "name": name, "transform": tf(pos, [0, 180, 0]),
            "overrides": merge(dress, {
                "": {comp: {"_targetHealthComponent": r("stage/Player")},
                     "Health": {"_callback": [fall, call("stage/Downs", "EventFirer", "TriggerEvent")]}}})}


def autoplay():
    write_autoplay(LEVEL, "Level 4 played through: walk to Mum, stand in the campfire with the pail, catch the\n"
          "thief, hold the post while the gun takes the robbers down, sit in the sauna, then the end\n"
          "screen's next button.",
          START + [
              {"walkTo": "S01/Hug", "within": 0.5}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/Campfire", "within": 0.3},
              {"wait": 4.0}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/Thief", "within": 1.4, "timeout": 45},
              {"wait": 0.5}] + through_gate("S03", "S04") + [
              {"walkTo": "S04/Post", "within": 0.5},
              {"waitInactive": "S04/Fight", "timeout": 40}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/Sit", "within": 0.4},
              dict(NEXT, timeout=90)])
