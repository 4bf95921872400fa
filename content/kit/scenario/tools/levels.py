"""Levels 3, 4 and 5: three lives built from the stage kit and the scenario kit."""
from common import *

PLACES = [[0, 0, 0], [0, -10, 26], [0, -10, 48], [0, -10, 70], [0, -10, 92]]


def relay(events):
    return [{"EventName": e} for e in events]


def firer(event, delay=0.0):
    return {"type": "EventFirer", "_eto": r("stage"), "_triggerEvent": event, "_triggerDelay": delay}


def listener(event, calls=None):
    c = {"type": "EventListener", "_eto": r("stage"), "_listenEvent": event}
    if calls is not None:
        c["_callback"] = calls
    return c


def reporter(level, key):
    return {"type": "LifeReporter", "_lifeReportSO": asset("kit/frame/report/earned.json"),
            "_lifeReport": asset(f"data/levels/{level}/reports/{key}.json")}


def start(calls):
    """Calls made when the stage starts (the SegmentStartHandler sits before the player)."""
    return {"name": "OnStart", "components": [{"type": "SegmentStartHandler", "_callback": calls}]}


def lives(level, count, report):
    return {"Lives": {"LifePoint": {"LifeCount": count, "_lifeReport": asset(f"data/levels/{level}/reports/{report}.json"),
                                    "_callback": [call("stage", "Segment", "RestartSegment", 1.0)]}}}


def counted(name, event, resource, count, done):
    """Counts the relay's event in a resource; the scene fills CounterStep; at count, done."""
    return group(name, children=[
        {"name": "Count", "components": [listener(event, [call(f"stage/{name}", "ResourceGenerator", "GenerateResource", 1)])]},
        {"name": "CounterStep", "components": [listener(event)]},
        {"name": "AllDone", "components": [{"type": "ResourceListener", "_resourceManager": r("stage"), "_resource": resource,
                                            "_invokeAtCount": count, "_customCallback": done}]}],
        comps=[{"type": "ResourceGenerator", "_resourceManager": r("stage"), "_resource": resource}])


def ending(level, report, event, calls, scene_ends=True):
    """The end of the life: the event records the last report; the scene fills EndOfLife (unless
    the stage's own prop ends the life)."""
    kids = [{"name": "Celebrate", "components": [listener(event, [call("stage/Ending", "LifeReporter", "SendLifeReport")] + calls)]}]
    if scene_ends:
        kids.append({"name": "EndOfLife", "components": [listener(event)]})
    return group("Ending", comps=[reporter(level, report)], children=kids)


def stage(level, key, comment, seg, children):
    write(f"data/levels/{level}/stages/{key}.json", segment(level, key, **seg, children=children), comment)


def slot_row(win):
    """Three machines; the first the player pulls wins when win is set (it is marked the winner
    just before its arm goes down), otherwise each loses. A pull puts the other two out of use."""
    kids = []
    xs = [-3.6, 0, 3.6]
    for i, x in enumerate(xs):
        others = [r(f"stage/Slot_{j + 1}") for j in range(3) if j != i]
        kids.append({"template": "kit/scenario/minigames/slot_machine.json", "name": f"Slot_{i + 1}",
                     "transform": tf([x, 0, 14]),
                     "overrides": {"": {"SlotMachine": {"_otherMachines": others}}}})
    for i, x in enumerate(xs):
        calls = []
        if win:
            calls.append(call(f"stage/Slot_{i + 1}", "SlotMachine", "SetAsWinMachine"))
        calls += [call(f"stage/Slot_{i + 1}", "SlotMachine", "RotateSlots"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap")]
        calls += [call(f"stage/Play_{j + 1}", "GameObject", "SetActive", False) for j in range(3) if j != i]
        calls.append(call("stage/Luck", "EventFirer", "TriggerEvent"))
        kids.append({"name": f"Play_{i + 1}", "transform": tf([x, 0, 12.6]),
                     "components": [near("stage/Player", 0.7, calls)]})
    return kids


def casino_decor():
    kids = []
    for i, x in enumerate([-5.2, 5.2]):
        kids.append(shape(f"Lamp_{i}", [x, 1.6, 18], [0.5, 1.6, 0.5], xmat("gold"), "Cylinder"))
        kids.append(shape(f"Light_{i}", [x, 3.3, 18], [0.8, 0.8, 0.8], xmat("gold_shine"), "Sphere"))
    kids.append(shape("Table", [-2.6, 0.45, 6.2], [2.4, 0.9, 1.4], xmat("felt")))
    kids.append(shape("Chips", [-2.6, 0.95, 6.2], [0.3, 0.1, 0.3], smat("block_red"), "Cylinder"))
    kids.append(shape("Chips2", [-2.1, 0.95, 6.4], [0.3, 0.16, 0.3], smat("block_blue"), "Cylinder"))
    return group("Decor", children=kids)


# ---------------------------------------------------------------- level 3: Rex, a rascal

def level03():
    L = "level03"
    ginger = xmat("hair_ginger")
    for key, age, pic, objective in [("baby", 1, "baby", "Grab the shiny vase"), ("child", 8, "child", "Tag both friends"),
                                     ("teen", 15, "teen", "Spray the wall,\nthen run!"), ("adult", 32, "adult", "Try your luck"),
                                     ("old", 78, "old", "Reach for your trophy")]:
        segdata(L, key, age, f"kit/scenario/sprites/rex_{pic}.png", objective, "Hell")
    rec = [report(L, "vase", "Broke Mum's vase", -10, 1, 0), report(L, "tag", "Won at tag", 10, 2, 0),
           report(L, "graffiti", "Sprayed a wall", -10, 3, -1), report(L, "caught", "Caught by the guard", -10, 3, 1),
           report(L, "gambled", "Gambled it away", -10, 4, 0), report(L, "trophy", "Crushed by a trophy", -20, 5, 0, end=True)]
    board(L, rec)

    stage(L, "baby", "Rex, age 1: a shiny vase stands in the living room. Toddling into it knocks it\n"
          "over; it breaks, Mum gasps and the gate opens.",
          dict(name="S01", data="baby"), [
              floor(smat("floor_yellow")), garden(0),
              hero(0.6, colours(smat("diaper"), smat("diaper"), ginger)),
              {"template": "kit/scenario/props/vase.json", "name": "Vase", "transform": tf([1.5, 0, 11]),
               "overrides": {"Whole": {"DestroyableObstacle": {"_callback": [
                   call("stage/Gate", "SectionLoader", "OpenGate"),
                   call("stage/Mum", "AnimationTrigger", "TriggerAnimation", "Jump")]}}}},
              npc("Mum", [-2.2, 0, 15], 1.0, colours(smat("shirt_green"), smat("pants_navy"), smat("hair_brown")),
                  "Not my vase, Rex!", 160),
              gate(L, "vase")])

    stage(L, "child", "Rex, age 8: tag in the park. Two friends flee when he comes near and creep back\n"
          "when he stays away; each one tagged falls over and counts; with both the gate opens.",
          dict(name="S02", data="child", events=["Tagged"], resources=["Friends"], counter=2), [
              floor(smat("floor_mint")), garden(1),
              start([call("stage/Kid_1", "TagRunner", "EnableAI"), call("stage/Kid_2", "TagRunner", "EnableAI")]),
              hero(0.8, colours(smat("shirt_orange"), smat("pants_navy"), ginger),
                   {"Catcher": {"Tagger": {"_tagDistance": 1.5, "_runners": [r("stage/Kid_1"), r("stage/Kid_2")]}}}),
              runner("Kid_1", [-3, 0, 12], smat("shirt_blue"), smat("hair_blond")),
              runner("Kid_2", [3, 0, 16], smat("shirt_purple"), smat("hair_brown")),
              counted("Friends", "Tagged", "Friends", 2, [call("stage/Gate", "SectionLoader", "OpenGate"),
                                                         call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")]),
              {"name": "Tags", "components": [firer("Tagged")]},
              gate(L, "tag")])

    stage(L, "teen", "Rex, age 15: a blank wall on the street. Spraying it opens the gate - and sets the\n"
          "guard after him. A guard that catches him costs a life and the stage starts again; at the\n"
          "gate the guard gives up.",
          dict(name="S03", data="teen", events=["Caught"]), [
              floor(smat("road")), garden(0),
              hero(0.9, colours(smat("shirt_green"), smat("pants_navy"), ginger),
                   merge(lives(L, 2, "caught"), {"": {"ChaseTarget": {"_callback": [
                       call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall"),
                       call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]}}})),
              group("Wall", [-3.5, 0, 10.5], [  # faces the street, clear of the way to the gate
                  shape("Bricks", [0, 1.3, 0], [4.6, 2.6, 0.4], xmat("wall_brick"),
                        comps=[{"type": "BoxCollider", "size": [1, 1, 1]}]),
                  group("Graffiti", [0, 0, -0.22], [
                      shape("Tag1", [-1.2, 1.5, 0], [1.4, 1.1, 0.05], xmat("spray_pink"), "Sphere"),
                      shape("Tag2", [0.6, 1.2, 0], [1.8, 0.8, 0.05], xmat("spray_green"), "Sphere"),
                      shape("Tag3", [1.2, 1.9, -0.01], [0.5, 0.5, 0.05], smat("shirt_yellow"), "Sphere")], active=False)]),
              pad("SprayPad", [-3.4, 0.01, 9.2], [near("stage/Player", 0.7, [
                  call("stage/Wall/Graffiti", "GameObject", "SetActive", True),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap"),
                  call("stage/Guard", "Chaser", "EnableChasing"),
                  call("stage/Gate", "SectionLoader", "OpenGate")])]),
              chaser("Guard", [4, 0, 5], L),
              {"name": "GateWatch", "transform": tf([0, 0, 23.3]),
               "components": [near("stage/Player", 2.5, [call("stage/Guard", "Chaser", "StopChasing")])]},
              gate(L, "graffiti")])

    stage(L, "adult", "Rex, age 32: the casino. Whichever machine he pulls, its reels spin - and lose;\n"
          "broke, he may go on through the gate.",
          dict(name="S04", data="adult", events=["Broke"]), [
              floor(xmat("carpet")), casino_decor(),
              hero(1.0, colours(smat("shirt_red"), smat("pants_brown"), ginger)),
              ] + slot_row(win=False) + [
              group("Luck", comps=[firer("Broke", 2.6)], children=[
                  {"name": "Lost", "components": [listener("Broke", [
                      call("stage/Gate", "SectionLoader", "OpenGate"),
                      call("stage/Dealer", "AnimationTrigger", "TriggerAnimation", "Dance")])]}]),
              npc("Dealer", [-2.2, 0, 7.6], 1.0, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_grey")),
                  "Feeling lucky?", 200),
              gate(L, "gambled")])

    stage(L, "old", "Rex, age 78: his trophy shelf. Reaching for the big cup brings it down on him, and\n"
          "that is the end of Rex.",
          dict(name="S05", data="old", events=["Reach"], final=True, gates=()), [
              floor(smat("floor_lilac"), closed=True), garden(1), floor_collider(),
              hero(1.0, colours(smat("shirt_purple"), smat("pants_brown"), smat("hair_grey"))),
              {"template": "kit/scenario/minigames/trophy_shelf.json", "name": "Shelf", "transform": tf([0, 0, 15])},
              {"name": "Reach", "transform": tf([0, 0, 14]), "components": [
                  near("stage/Player", 0.6, [call("stage/Reach", "EventFirer", "TriggerEvent")]), firer("Reach", 0.4)]},
              ending(L, "trophy", "Reach", [call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                                            call("stage/Shelf/Award", "AwardFall", "EnablePhysics")], scene_ends=False)])

    scene(L, "Rex", "Level 3: Rex's life in five stages - a toddler who breaks a vase, a child who wins at\n"
          "tag, a teenager who sprays a wall and outruns the guard (lives and a replay), an adult who\n"
          "loses at the slot machines and an old man whose trophy falls on him. It ends in hell.",
          ["baby", "child", "teen", "adult", "old"],
          counters={"S02": "Friends/CounterStep"}, fail_at_end=False)


def runner(name, pos, shirt, hair):
    return {"template": "kit/scenario/chase/runner.json", "name": name, "transform": tf(pos, None, [0.8, 0.8, 0.8]),
            "overrides": merge(colours(shirt, smat("pants_brown"), hair), {"": {"TagRunner": {
                "_chaserTransform": r("stage/Player"),
                "_callback": [call("stage/Tags", "EventFirer", "TriggerEvent")]}}})}


def chaser(name, pos, level):
    return {"template": "kit/scenario/chase/chaser.json", "name": name, "transform": tf(pos),
            "overrides": merge(colours(xmat("uniform"), xmat("uniform"), xmat("cap")), {"": {
                "Chaser": {"_targetTransform": r("stage/Player"),
                           "_callback": [call(f"stage/{name}", "AnimationTrigger", "TriggerAnimation", "Dance")]},
                "EventListener": {"_eto": r("stage"), "_listenEvent": "Caught"}}})}


# ---------------------------------------------------------------- level 4: Ava, a helper

def level04():
    L = "level04"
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
          ["baby", "child", "teen", "adult", "old"], counters={"S04": "Robbers/CounterStep"})


def merge_comp(obj, comp):
    obj["components"].append(comp)
    return obj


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


# ---------------------------------------------------------------- level 5: Kai, a lucky one (special)

def level05():
    L = "level05"
    black = xmat("hair_black")
    for key, age, objective in [("child", 7, "Kick the ball"), ("teen", 15, "Smash the pinata"),
                                ("adult", 35, "Hit the jackpot"), ("old", 80, "Dance the night away")]:
        segdata(L, key, age, f"kit/scenario/sprites/kai_{key}.png", objective, "Heaven")
    rec = [report(L, "window", "Broke a window", -5, 1, 0), report(L, "pinata", "Smashed the pinata", 10, 2, 0),
           report(L, "jackpot", "Hit the jackpot", 20, 3, 0), report(L, "party", "Partied to the end", 20, 4, 0, end=True)]
    board(L, rec)

    stage(L, "child", "Kai, age 7: a ball in the street. Kicking it sends it straight through the\n"
          "neighbour's window, which shatters; the gate opens.",
          dict(name="S01", data="child", events=["Smash"]), [
              floor(smat("road")), garden(0), floor_collider(),
              hero(0.8, colours(smat("shirt_red"), smat("pants_navy"), black)),
              {"template": "kit/scenario/props/window.json", "name": "Window", "transform": tf([3.6, 0, 17.5])},
              {"name": "Kick", "transform": tf([1.6, 0, 11])},
              {"name": "Ball", "transform": tf([1.6, 0.4, 11], None, [0.8, 0.8, 0.8]), "components": [
                  {"type": "MeshFilter", "sharedMesh": "Sphere"}, {"type": "MeshRenderer", "materials": [smat("ball")]},
                  {"type": "MoveBulletToTarget", "_targetTransform": None, "_moveSpeed": 11},
                  near("stage/Player", 1.2, [
                      call("stage/Ball", "MoveBulletToTarget", "SetTarget", r("stage/Window/Pane/Glass")),
                      call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                      call("stage/Ball", "EventFirer", "TriggerEvent")]),
                  firer("Smash", 0.5)]},
              {"name": "Crash", "components": [listener("Smash", [
                  call("stage/Window", "Glass_Panel", "Shatter"),
                  call("stage/Ball", "GameObject", "SetActive", False),
                  call("stage/Neighbour", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Gate", "SectionLoader", "OpenGate")])]},
              npc("Neighbour", [-2.3, 0, 15], 1.0, colours(smat("shirt_orange"), smat("pants_brown"), smat("hair_grey")),
                  "Mind my window!", 160),
              gate(L, "window")])

    stage(L, "teen", "Kai, age 15: a birthday party with a pinata. Running into it bursts it into confetti\n"
          "and candy; his friends dance and the gate opens.",
          dict(name="S02", data="teen"), [
              floor(smat("floor_blue")), garden(1),
              hero(0.9, colours(smat("shirt_green"), smat("pants_navy"), black)),
              {"template": "kit/scenario/props/pinata.json", "name": "Pinata", "transform": tf([0, 0, 12]),
               "overrides": {"Whole": {"DestroyableObstacle": {"_callback": [
                   call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap"),
                   call("stage/Friend_1", "AnimationTrigger", "TriggerAnimation", "Dance"),
                   call("stage/Friend_2", "AnimationTrigger", "TriggerAnimation", "Dance"),
                   call("stage/Gate", "SectionLoader", "OpenGate")]}}}},
              npc("Friend_1", [-2.0, 0, 14.5], 0.9, colours(smat("shirt_yellow"), smat("pants_brown"), smat("hair_blond")),
                  "Hit it, Kai!", 150),
              npc("Friend_2", [2.0, 0, 17], 0.9, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_brown")),
                  "Candy time!", 210),
              gate(L, "pinata")])

    stage(L, "adult", "Kai, age 35: the casino. The first machine he pulls is his lucky one: the reels\n"
          "stop on the winning symbols, gold bursts out and the gate opens.",
          dict(name="S03", data="adult", events=["Spun"]), [
              floor(xmat("carpet")), casino_decor(),
              hero(1.0, colours(smat("shirt_blue"), smat("pants_navy"), black)),
              ] + [dict(s, overrides=merge(s["overrides"], {"": {"SlotMachine": {"_callback": [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Dealer", "AnimationTrigger", "TriggerAnimation", "Dance")]}}})) if s["name"].startswith("Slot")
                   else s for s in slot_row(win=True)] + [
              {"name": "Luck", "components": [firer("Spun")]},
              npc("Dealer", [-2.2, 0, 7.6], 1.0, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_grey")),
                  "Pull a lever!", 200),
              gate(L, "jackpot")])

    stage(L, "old", "Kai, age 80: a party on the dance floor with his friends. Stepping onto it, he dances\n"
          "with them to the end of his lucky life.",
          dict(name="S04", data="old", events=["Party"], final=True, gates=()), [
              floor(xmat("dance_floor"), closed=True), garden(1),
              hero(1.0, colours(smat("shirt_yellow"), smat("pants_brown"), smat("hair_grey"))),
              shape("DanceFloor", [0, 0.02, 14], [5, 0.02, 5], smat("floor_pink"), "Cylinder"),
              npc("Pal_1", [-2.4, 0, 15], 1.0, colours(smat("shirt_red"), smat("pants_navy"), smat("hair_grey")),
                  "Let's dance, Kai!", 150),
              npc("Pal_2", [2.4, 0, 17], 1.0, colours(smat("shirt_green"), smat("pants_brown"), smat("hair_grey")),
                  "One more song!", 210),
              {"name": "Dance", "transform": tf([0, 0, 13.5]), "components": [
                  near("stage/Player", 0.6, [call("stage/Ending", "EventFirer", "TriggerEvent")])]},
              merge_comp(ending(L, "party", "Party", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Pal_1", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Pal_2", "AnimationTrigger", "TriggerAnimation", "Dance")]), firer("Party", 0.4))])

    scene(L, "Kai", "Level 5, the special level: Kai's lucky life in four stages - a ball through a window, a\n"
          "pinata, the jackpot and a last dance. It ends in heaven with the special ghost.",
          ["child", "teen", "adult", "old"], counters={}, special=True)


# ---------------------------------------------------------------- the scenes

def scene(level, person, comment, keys, counters, fail_at_end=True, special=False):
    """person: the name on the grave's plate."""
    n = len(keys)
    frame_over = {"EndScreen": {"LevelEndPanel": {"_levelLifeReportsSO": asset(f"data/levels/{level}/board.json")}},
                  "Afterlife/Stone/Epitaph/Name": {"Text": {"text": person}}}
    if special:
        frame_over["Afterlife"] = {"AfterLifeSequence": {"_isSpecial": True}}
    objs = [{"template": "kit/frame/level_frame.json", "name": "Frame", "id": "frame", "transform": tf([0, 0, 0]),
             "overrides": frame_over}]
    for i, key in enumerate(keys):
        name = f"S{i + 1:02d}"
        over = {"": {"Segment": {"IsCloneSegment": False}}}
        if i == 0:
            over[""]["Segment"]["_InitializeAtStart"] = True
        if i < n - 1:
            over["Gate"] = {"SectionLoader": {"_nextSegment": r(f"s{i + 2}")}}
        elif fail_at_end:
            over["Ending/EndOfLife"] = {"EventListener": {"_callback": [
                call("frame/SegmentController", "SegmentController", "FailSegment", 3.0)]}}
        if name in counters:
            over[counters[name]] = {"EventListener": {"_callback": [
                call("frame/HUD/Counter", "CounterEnabler", "SetCounterText", 1)]}}
        objs.append({"template": f"data/levels/{level}/stages/{key}.json", "name": name, "id": f"s{i + 1}",
                     "transform": tf(PLACES[i]), "overrides": over})
    write(f"scenes/{level}.json", {"objects": objs}, comment)


def main():
    level03()
    level04()
    level05()


if __name__ == "__main__":
    main()
