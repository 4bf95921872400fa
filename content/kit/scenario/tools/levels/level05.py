"""Level 5: Otto, a farmer."""
from common import *
from stages import *
import farm
from farm import fmat

LEVEL = "level05"
FARMER = "kit/scenario/farm/farmer.json"


def build():
    L = LEVEL
    farm.build()
    ginger = fmat("straw")
    for key, age, pic, objective in [("child", 7, "child", "Water the pumpkin"),
                                     ("teen", 15, "teen", "Turn the windmill\ninto the wind"),
                                     ("adult", 34, "adult", "Plant apple trees\nin the rings"),
                                     ("well", 52, "adult", "Shut the valve,\ndodge the oil!"),
                                     ("old", 81, "old", "Toast the harvest")]:
        segdata(L, key, age, f"kit/scenario/sprites/otto_{pic}.png", objective, "Heaven")
    rec = [report(L, "pumpkin", "Grew a giant pumpkin", 10, 1, 0), report(L, "mill", "Got the mill turning", 10, 2, 0),
           report(L, "oil", "Struck oil!", 20, 3, 0), report(L, "valve", "Tamed the oil well", 10, 4, -1),
           report(L, "soaked", "Soaked in oil", -10, 4, 1), report(L, "toast", "Toasted the harvest", 20, 5, 0, end=True)]
    board(L, rec)

    pads = [[-2.4, 0.01, 12.2], [2.4, 0.01, 12.4], [0, 0.01, 16.6]]
    stage(L, "child", "Otto, age 7: Dad's pumpkin patch. Each of the three wet rings around the pumpkin he\n"
          "reaches with his pail makes it swell (it grows by half each time); after the third it is a\n"
          "giant, Dad dances and the gate opens.",
          dict(name="S01", data="child", events=["Watered"], resources=["Water"], counter=3), [
              floor(fmat("grass")), farm.countryside(0),
              hero(0.75, colours(smat("shirt_yellow"), fmat("dungarees"), ginger), {"Bucket": {"active": True}}),
              shape("Patch", [0, 0.02, 14.2], [5.6, 0.03, 4.8], fmat("soil"), "Cylinder"),
              farm.pumpkin("Pumpkin", [0, 0.02, 14.2], 0.55, comps=[{"type": "ObjectScaler", "_scaleTime": 0.6}]),
              ] + [pad(f"Water_{i + 1}", p, [near("stage/Player", 0.8, [
                  call(f"stage/Water_{i + 1}", "GameObject", "SetActive", False),
                  call("stage/Pumpkin", "ObjectScaler", "ScaleObject", 1.45),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap"),
                  call("stage/Waterings", "EventFirer", "TriggerEvent")])]) for i, p in enumerate(pads)] + [
              {"name": "Waterings", "components": [firer("Watered")]},
              counted("Growth", "Watered", "Water", 3, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Dad", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Dad/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")]),
              npc("Dad", [-3.6, 0, 17.5], 1.0, colours(smat("shirt_green"), fmat("dungarees"), smat("hair_brown")),
                  "Water it well, Otto!", 150),
              gate(L, "pumpkin")])

    stage(L, "teen", "Otto, age 15: the old windmill stands still. At the ring under the wind flag the mill's\n"
          "cap turns to face the wind (a SelfRotator at the flag); a moment later the sails start\n"
          "turning, sacks of flour pop out at the door and the gate opens.",
          dict(name="S02", data="teen"), [
              floor(fmat("grass")), farm.countryside(1),
              hero(0.9, colours(smat("shirt_green"), fmat("dungarees"), ginger)),
              {"template": "kit/scenario/farm/windmill.json", "name": "Mill", "transform": tf([-2.3, 0, 16.2])},
              group("FlagPole", [2.8, 0, 12.5], [
                  shape("Pole", [0, 2.4, 0], [0.12, 2.4, 0.12], fmat("white"), "Cylinder"),
                  shape("Flag", [0.45, 4.45, 0], [0.8, 0.5, 0.05], fmat("flag"))]),
              {"name": "Wind", "transform": tf([2.8, 4.8, 12.5]), "components": [
                  {"type": "SelfRotator", "_callbackDelay": 0.7, "_callback": [
                      call("stage/Mill/Head/Sails", "AnimationTrigger", "TriggerAnimation", "Spin"),
                      call("stage/Sacks/Sack_1", "ScaleAnimation", "FireScaleWithDelay"),
                      call("stage/Sacks/Sack_2", "ScaleAnimation", "FireScaleWithDelay"),
                      call("stage/Sacks/Sack_3", "ScaleAnimation", "FireScaleWithDelay"),
                      call("stage/Miller", "AnimationTrigger", "TriggerAnimation", "Dance"),
                      call("stage/Miller/Bubble", "SpeechBubble", "CloseBubble"),
                      call("stage/Gate", "SectionLoader", "OpenGate")]}]},
              pad("WindPad", [1.9, 0.01, 11.3], [near("stage/Player", 0.7, [
                  call("stage/Wind", "SelfRotator", "RotateToSelf", r("stage/Mill/Head")),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave")])]),
              group("Sacks", [-1.2, 0, 17.2], [
                  shape(f"Sack_{i + 1}", [0.75 * i, 0.4, -0.3 * i], [0.01, 0.01, 0.01], fmat("sack"), "Sphere",
                        comps=[{"type": "ScaleAnimation", "_targetScale": [0.7, 0.8, 0.6], "_animationTime": 0.5,
                                "_delay": 0.6 + 0.35 * i}]) for i in range(3)]),
              npc("Miller", [2.5, 0, 17.5], 1.0, colours(smat("shirt_purple"), fmat("white"), smat("hair_grey")),
                  "Turn her to the wind!", 200),
              gate(L, "mill")])

    spots = [[-2.6, 0, 8], [2.6, 0, 9], [-2.8, 0, 13.5], [2.7, 0, 14.5], [0, 0, 18.2]]
    stage(L, "adult", "Otto, age 34: a new orchard. Walking into a ring, he digs and an apple tree grows there;\n"
          "the fifth spot he digs strikes oil - it gushes up and money rains on him. Every spot counts;\n"
          "with all five the gate opens.",
          dict(name="S03", data="adult", events=["Dug"], resources=["Spots"], counter=5), [
              floor(fmat("grass")), farm.countryside(0),
              hero(1.0, colours(smat("shirt_blue"), fmat("dungarees"), ginger),
                   {"": {"Farmer": {"_callback": [call("stage/Digs", "EventFirer", "TriggerEvent")]}}}, template=FARMER),
              ] + [{"template": "kit/scenario/farm/tree_spot.json", "name": f"Spot_{i + 1}", "transform": tf(p),
                    "overrides": {"Ring": {"DistanceChecker": {"_targetTransform": r("stage/Player")}}}}
                   for i, p in enumerate(spots)] + [
              {"name": "Digs", "components": [firer("Dug")]},
              counted("Orchard", "Dug", "Spots", 5, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Wife", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Wife/Bubble", "SpeechBubble", "CloseBubble")]),
              npc("Wife", [-4.2, 0, 19.5], 1.0, colours(smat("shirt_red"), smat("pants_navy"), smat("hair_blond")), "Plant all five, Otto!", 150),
              gate(L, "oil")])

    wells = [("Gusher_1", [-3.5, 0, 7], 1.2, 1.1), ("Gusher_2", [1.0, 0, 7.4], 1.8, 1.0), ("Gusher_3", [4.2, 0, 7], 1.5, 1.2),
             ("Gusher_4", [-1.6, 0, 12.5], 1.4, 1.2), ("Gusher_5", [2.6, 0, 12.5], 1.0, 1.0),
             ("Gusher_6", [-3.6, 0, 17], 1.6, 1.1), ("Gusher_7", [0.4, 0, 17.2], 1.2, 1.3)]
    stage(L, "well", "Otto, age 52: the oil well has gone wild. Gushers across the field bubble, then shoot oil;\n"
          "one that catches him soaks him: he loses a life and the stage starts again. At the red\n"
          "valve at the far end he shuts the field down and the gate opens.",
          dict(name="S04", data="well", events=["Soaked"]), [
              floor(fmat("soil")), farm.countryside(1), floor_collider(),
              start([call(f"stage/Field/{n}", "Gaizer", "FireRoutine") for n, _, _, _ in wells]),
              hero(1.0, colours(smat("shirt_orange"), fmat("dungarees"), ginger), merge(lives(L, 2, "soaked"), {"": {
                  "Interactable": {"_callback": [  # once: the stage is made again behind the wipe
                      call("stage/Player", "Interactable", "DisableInteraction"),
                      call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                      call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall"),
                      call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]}}}), template=FARMER),
              group("Field", children=[farm.gusher(n, p, w, g) for n, p, w, g in wells]),
              ] + [{"name": f"Safe_{i + 1}", "transform": tf(p)} for i, p in
                   enumerate([[-1.25, 0, 7.2], [0.5, 0, 12.5], [2.9, 0, 17.1]])] + [
              group("Valve", [3.6, 0, 19.6], [
                  shape("Pipe", [0, 0.5, 0], [0.3, 0.5, 0.3], fmat("steel"), "Cylinder"),
                  shape("Wheel", [0, 1.05, 0], [0.8, 0.08, 0.8], fmat("valve"), "Cylinder")]),
              pad("ValvePad", [3.6, 0.01, 18.7], [near("stage/Player", 0.7, [
                  call("stage/Field", "GameObject", "SetActive", False),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Gate", "SectionLoader", "OpenGate")])]),
              gate(L, "valve")])

    guests = [("Guest_1", [-2.6, 0, 16.6], smat("shirt_purple"), smat("hair_grey"), "Cheers, Otto!", 150),
              ("Guest_2", [2.7, 0, 14.2], smat("shirt_yellow"), smat("hair_brown"), "What a harvest!", 220)]
    stage(L, "old", "Otto, age 81: the harvest party. At the table he turns to his friends (a SelfRotator among\n"
          "them), takes up his cider, drinks it down and drops the bottle; his friends dance, and his\n"
          "long life ends among them.",
          dict(name="S05", data="old", events=["Toast", "Rest"], final=True, gates=()), [
              floor(fmat("grass"), closed=True), farm.countryside(0), floor_collider(),
              hero(1.0, colours(smat("shirt_red"), fmat("dungarees"), smat("hair_grey")), template=FARMER),
              farm.harvest_table([0, 0, 16.4]),
              farm.pumpkin("Prize", [-4.0, 0, 13.2], 1.3), farm.rosette([-4.0, 1.25, 12.45]),
              farm.bale("Seat_1", [4.4, 0, 18], 80),
              ] + [npc(n, p, 1.0, colours(s, fmat("dungarees"), h), words, turn) for n, p, s, h, words, turn in guests] + [
              {"name": "Friends", "transform": tf([0, 0, 10]), "components": [
                  {"type": "SelfRotator", "_callbackDelay": 0.4, "_callback": [
                      call("stage/Player/BottleHolder/Bottle", "GameObject", "SetActive", True),
                      call("stage/Player", "DrinkAnimation", "PlayDrinkAnimation"),
                      call("stage/Rest", "EventFirer", "TriggerEvent")]}]},
              {"name": "Toast", "transform": tf([0, 0, 14.6]), "components": [
                  near("stage/Player", 0.6, [call("stage/Toast", "EventFirer", "TriggerEvent")]), firer("Toast", 0.3)],
               "children": [{"name": "Drink", "components": [listener("Toast", [
                   call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                   call("stage/Friends", "SelfRotator", "RotateToSelf", r("stage/Player"))])]}]},
              pad("ToastPad", [0, 0.01, 14.6]),
              {"name": "Rest", "components": [firer("Rest", 3.0)]},
              ending(L, "toast", "Rest", [
                  call(f"stage/{n}", "AnimationTrigger", "TriggerAnimation", "Dance") for n, *_ in guests])])

    scene(L, "Otto", "Level 5: Otto's life on the farm in five stages - a pumpkin watered to a giant, the windmill\n"
          "turned into the wind, an orchard planted that strikes oil, a wild oil field shut down (lives\n"
          "and a replay) and a last toast at the harvest party. It ends in heaven.",
          ["child", "teen", "adult", "well", "old"])


def autoplay():
    write_autoplay(LEVEL, "Level 5 played through: water the pumpkin at its three rings, stand under the wind flag,\n"
          "dig the five spots, thread the gushers to the valve, toast at the table, then the end\n"
          "screen's next button.",
          START + [
              {"walkTo": "S01/Water_1", "within": 0.5},
              {"walkTo": "S01/Water_3", "within": 0.5},
              {"walkTo": "S01/Water_2", "within": 0.5},
              {"wait": 0.8}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/WindPad", "within": 0.4},
              {"wait": 1.5}] + through_gate("S02", "S03") + [
              step for i in range(5) for step in (
                  {"walkTo": f"S03/Spot_{i + 1}", "within": 0.4}, {"wait": 1.3})] + [
              {"wait": 1.0}] + through_gate("S03", "S04") + [
              {"walkTo": "S04/Safe_1", "within": 0.5},
              {"walkTo": "S04/Safe_2", "within": 0.5},
              {"walkTo": "S04/Safe_3", "within": 0.5},
              {"walkTo": "S04/ValvePad", "within": 0.4},
              {"wait": 0.5}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/Toast", "within": 0.4},
              dict(NEXT, timeout=90)])
