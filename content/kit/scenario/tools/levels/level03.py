"""Level 3: Rex, a rascal."""
from common import *
from stages import *
from casino import *

LEVEL = "level03"


def build():
    L = LEVEL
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
          ["baby", "child", "teen", "adult", "old"], fail_at_end=False)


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


def autoplay():
    write_autoplay(LEVEL, "Level 3 played through: break the vase, tag both friends, spray the wall and outrun\n"
          "the guard, lose at the slots, reach for the trophy, then the end screen's next button.",
          START + [
              {"walkTo": "S01/Vase", "within": 0.6},
              {"wait": 0.5}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/Kid_1", "within": 1.4, "timeout": 45},
              {"walkTo": "S02/Kid_2", "within": 1.4, "timeout": 45},
              {"wait": 0.5}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/SprayPad", "within": 0.4},
              {"wait": 0.3}] + through_gate("S03", "S04") + [
              {"walkTo": "S04/Play_2", "within": 0.4},
              {"wait": 3.5}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/Reach", "within": 0.4},
              NEXT])
