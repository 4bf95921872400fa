"""Level 12, a special level: Nova, an astronaut."""
from common import *
from stages import *
from voyage import *

LEVEL = "level12"
SHIRTS = {"child": (255, 138, 61, 255), "cadet": (242, 244, 248, 255), "pilot": (242, 244, 248, 255),
          "moon": (242, 244, 248, 255), "old": (160, 110, 210, 255)}


def build():
    L = LEVEL
    write_kit()
    portraits("nova", (92, 58, 36, 255), (200, 205, 255, 255),
              [(k, shirt, k == "old", k in ("cadet", "pilot", "moon"), False) for k, shirt in SHIRTS.items()])
    space_offer()
    for key, age, objective in [("child", 7, "Launch your toy rocket"), ("cadet", 23, "Dodge the pods,\nreach the flag"),
                                ("pilot", 30, "Board the rocket"), ("moon", 31, "Put 3 moon rocks\nin the sample box"),
                                ("old", 82, "Show the kids\nthe Moon")]:
        segdata(L, key, age, f"kit/scenario/sprites/nova_{key}.png", objective, "Heaven")
    rec = [report(L, "toy", "Launched a rocket", 10, 1, 0), report(L, "trained", "Aced the training", 10, 2, -1),
           report(L, "dizzy", "Dizzy in training", -10, 2, 1), report(L, "flight", "Flew to the Moon", 20, 3, 0),
           report(L, "moonwalk", "Walked on the Moon", 20, 4, 0), report(L, "stars", "Shared the stars", 20, 5, 0, end=True)]
    board(L, rec)
    brown = smat("hair_brown")

    stage(L, "child", "Nova, age 7: her toy rocket lies tipped over on its crate in the garden. Standing\n"
          "at the crate sets it upright; a moment later it lifts off into the sky and the gate opens.",
          dict(name="S01", data="child", events=["Countdown"]), [
              floor(smat("floor_mint")), garden(0),
              hero(0.8, colours(smat("shirt_orange"), smat("pants_navy"), brown)),
              shape("Crate", [2.4, 0.15, 11], [0.9, 0.3, 0.9], smat("wood")),
              {"template": f"{KIT}/toy_rocket.json", "name": "Rocket", "transform": tf([2.4, 0.3, 11], [0, 0, -90])},
              merge_comp(burst("Puff", "#FFFFFF", count=24, speed=2.5, size=0.7, pos=(2.4, 0.4, 11), gravity=-0.1,
                               material=xmat("smoke")), {"type": "ParticleSpawner", "_particle": r("stage/Puff")}),
              pad("Pad", [2.4, 0.01, 9.7], [near("stage/Player", 0.7, [
                  call("stage/Rocket", "RotationChanger", "ResetRotation"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Dad/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Pad", "EventFirer", "TriggerEvent")]), firer("Countdown", 1.2)]),
              {"name": "Liftoff", "components": [listener("Countdown", [
                  call("stage/Rocket/Flight/Flame", "GameObject", "SetActive", True),
                  call("stage/Rocket", "AnimationTrigger", "TriggerAnimation", "Launch"),
                  call("stage/Puff", "ParticleSpawner", "SpawnParticleAtPoint"),
                  call("stage/Dad", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Gate", "SectionLoader", "OpenGate")])]},
              npc("Dad", [-2.2, 0, 14.5], 1.0, colours(smat("shirt_blue"), smat("pants_brown"), brown),
                  "Ready for lift-off?", 160),
              gate(L, "toy")])

    hits = [f"stage/Spinner/Rotor/{p}/Hit" for p in ("PodA", "PodB")]
    stop_pods = [call(h, "GameObject", "SetActive", False) for h in hits]
    hit = {"DistanceChecker": {"enabled": True, "_targetTransform": r("stage/Player"), "_customCallback": [
        call("stage/Player", "NonCameraPlayerMovement", "DisableMovementTemporary"),
        call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall")] + stop_pods + [
        call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]}}
    stage(L, "cadet", "Nova, age 23, a cadet in a heavy training suit: the training wheel swings two pods\n"
          "round the hall. A pod that hits her costs a life and the training starts again; reaching\n"
          "the flag beyond the wheel passes it.",
          dict(name="S02", data="cadet"), [
              floor(smat("floor_blue")), garden(1),
              hero(1.0, suit_dress(), lives(L, 2, "dizzy"), template=f"{KIT}/astronaut_heavy.json"),
              {"template": f"{KIT}/spinner.json", "name": "Spinner", "transform": tf([0, 0, 11]),
               "overrides": {"Rotor/PodA/Hit": hit, "Rotor/PodB/Hit": hit}},
              {"name": "WayIn", "transform": tf([-4.4, 0, 2.4])},  # first sideways: the suit turns slowly
              {"name": "WayA", "transform": tf([-5.2, 0, 6])},
              {"name": "WayB", "transform": tf([-5.2, 0, 16])},
              group("FinishFlag", [1.2, 0, 20], [
                  shape("Staff", [0, 1.1, 0], [0.07, 1.1, 0.07], vmat("metal"), "Cylinder"),
                  shape("Cloth", [0.45, 1.9, 0], [0.8, 0.5, 0.04], vmat("suit_trim"))]),
              pad("Finish", [0, 0.01, 19.4], [near("stage/Player", 0.8, stop_pods + [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Coach", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Coach/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")])]),
              npc("Coach", [-3.4, 0, 19.2], 1.0, colours(smat("shirt_red"), smat("pants_navy"), smat("hair_grey")),
                  "Mind the pods!", 150),
              gate(L, "trained")])

    stage(L, "pilot", "Nova, age 30: launch day. Coming up to the rocket swings the tower's arm to it and\n"
          "opens the hatch; at the hatch she climbs in, the joystick goes, and the rocket lifts off\n"
          "while the dish follows it. Then the Moon stage takes over behind the sliding panel.",
          dict(name="S03", data="pilot", events=["Board", "Ignite", "Away"], gates=()), [
              floor(smat("stone")), garden(0),
              hero(1.0, suit_dress(), template=f"{KIT}/astronaut.json"),
              {"template": f"{KIT}/rocket.json", "name": "Rocket", "transform": tf([0, 0, 16])},
              {"template": f"{KIT}/gantry.json", "name": "Gantry", "transform": tf([3.4, 0, 16]),
               "overrides": {"Arm": {"ObjectRotationChanger": {"_callback": [
                   call("stage/Rocket/Flight/Hatch", "PositionChanger", "ChangePosition"),
                   call("stage/Hatchway/Board", "GameObject", "SetActive", True)]}}}},
              {"template": f"{KIT}/dish.json", "name": "Dish", "transform": tf([-4.2, 0, 12.5]),
               "overrides": {"Head": {"RotationToObject": {"_target": r("stage/Rocket/Flight/Nose")}}}},
              {"template": f"{KIT}/console.json", "name": "Console", "transform": tf([-3.4, 0, 7], [0, 30, 0])},
              npc("Chief", [-3.0, 0, 9.2], 1.0, colours(smat("shirt_green"), smat("pants_navy"), smat("hair_grey")),
                  "Good luck, Nova!", 150),
              merge_comp(burst("Smoke", "#FFFFFF", count=40, speed=3.5, size=1.4, pos=(0, 0.5, 16), gravity=-0.05,
                               life=2.0, radius=1.6, material=xmat("smoke")),
                         {"type": "ParticleSpawner", "_particle": r("stage/Smoke")}),
              {"name": "ArmCue", "transform": tf([0, 0, 11.5]), "components": [
                  near("stage/Player", 1.5, [call("stage/Gantry/Arm", "ObjectRotationChanger", "RotateObject")])]},
              group("Hatchway", children=[  # the ring waits switched off (a stage's direct children all start on)
                  {"name": "Board", "active": False, "transform": tf([0, 0.01, 14.0], None, [1.3, 0.01, 1.3]), "components": [
                      {"type": "MeshFilter", "sharedMesh": "Cylinder"}, {"type": "MeshRenderer", "materials": [smat("marker")]},
                      near("stage/Player", 0.7, [call("stage/Hatchway/Board", "EventFirer", "TriggerEvent")]),
                      firer("Board", 0.3)]}]),
              {"name": "Climb", "components": [listener("Board", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "PlayerMovement", "HidePlayerRenderer"),
                  call("stage/Hatchway/Board", "GameObject", "SetActive", False),
                  call("stage/Climb", "JoystickFinder", "CloseJoystick"),
                  call("stage/Chief/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Climb", "EventFirer", "TriggerEvent")]), {"type": "JoystickFinder"}, firer("Ignite", 1.0)]},
              {"name": "Ignition", "components": [listener("Ignite", [
                  call("stage/Rocket/Flight/Flame", "GameObject", "SetActive", True),
                  call("stage/Rocket", "AnimationTrigger", "TriggerAnimation", "Launch"),
                  call("stage/Smoke", "ParticleSpawner", "SpawnParticleAtPoint"),
                  call("stage/Dish/Head", "RotationToObject", "RotateToObject"),
                  call("stage/Chief", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Ignition", "EventFirer", "TriggerEvent")]), firer("Away", 3.2)]},
              {"name": "Away", "components": [listener("Away", [
                  call("stage/Away", "LifeReporter", "SendLifeReport"),
                  call("stage/Away", "SegmentTransitioner", "StartTransition")]),
                  reporter(L, "flight"),
                  {"type": "SegmentTransitioner", "_currentSegment": r("stage"), "_nextSegmentName": "S04", "_delay": 0.6}]}])

    rocks = [(-3.4, 7), (3.8, 10.5), (-2.6, 14.5)]
    stage(L, "moon", "Nova, age 31, on the Moon: she bounces as she walks and kicks up dust. Three moon\n"
          "rocks go into the sample box by the lander; then the flag stands planted and the gate opens.",
          dict(name="S04", data="moon", counter=3), [
              start([call("stage", "Segment", "BakeMesh")]),  # never shown before it starts
              ground(vmat("moon"), vmat("moon_dark")),
              shape("Plain", [0, -0.75, 40], [120, 0.5, 100], vmat("space")), starfield("Stars", 60, 1),
              group("Craters", children=[shape(f"Crater{i}", [x, 0.005, z], [s, 0.01, s * 0.8], vmat("moon_dark"), "Cylinder")
                                         for i, (x, z, s) in enumerate([(-1.5, 4.5, 1.6), (2.2, 7.5, 1.1), (0.6, 12.5, 2.0),
                                                                        (-4.2, 18.5, 1.3), (4.6, 3.5, 0.9)])]),
              backdrop("Space", vmat("space"), 40, 1),
              {"template": f"{KIT}/earth.json", "name": "Earth", "transform": tf([-8, 1.6, 40])},
              hero(1.0, suit_dress(), {"Carry": {"active": True}}, template=f"{KIT}/moonwalker.json"),
              ] + [{"template": "kit/stage/collectible.json", "name": f"Rock_{i + 1}",
                    "transform": tf([x, 0.45, z], [20 * i, 35 * i, 10], [1.0, 0.8, 0.9]),
                    "overrides": {"": {"MeshFilter": {"sharedMesh": "Sphere"},
                                       "MeshRenderer": {"materials": [vmat("rock_shine")]}}}}
                   for i, (x, z) in enumerate(rocks)] + [
                  {"name": f"RockSpot_{i + 1}", "transform": tf([x, 0, z])} for i, (x, z) in enumerate(rocks)] + [
              {"template": f"{KIT}/lander.json", "name": "Lander", "transform": tf([3.8, 0, 18.2])},
              {"template": "kit/stage/dropoff.json", "name": "Samples", "transform": tf([0.8, 0, 17.2]),
               "overrides": {"": {"TransferObject": {"_collectionSize": 3, "_callback": [
                   call("stage/Flag/Pole", "PositionChanger", "ChangePosition"),
                   call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                   call("stage/Gate", "SectionLoader", "OpenGate")]}},
                   "Box": {"MeshRenderer": {"materials": [vmat("metal")]}}}},
              {"template": f"{KIT}/flag.json", "name": "Flag", "transform": tf([-1.8, 0, 18])},
              gate(L, "moonwalk")])

    stage(L, "old", "Nova, age 82, at home on a starry night: her grandchildren want to see the Moon. At\n"
          "the telescope it turns up to the Moon, the children dance, and her life ends there.",
          dict(name="S05", data="old", events=["Look", "Stars"], final=True, gates=()), [
              ground(smat("floor_lilac"), vmat("night")), garden(1),
              shape("Plain", [0, -0.75, 40], [120, 0.5, 100], vmat("night")), starfield("Stars", 50, 2),
              group("Sky", children=[backdrop("Night", vmat("night"), 40, 2),
                                     shape("Moon", [-5, 1.6, 36], [5, 5, 5], vmat("moonlight"), "Sphere")]),
              hero(1.0, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_grey"))),
              {"template": f"{KIT}/telescope.json", "name": "Telescope", "transform": tf([1.6, 0, 13.6]),
               "overrides": {"Tube": {"RotationToObject": {"_target": r("stage/Sky/Moon"), "_callback": [
                   call("stage/Ending", "EventFirer", "TriggerEvent")]}}}},
              npc("Kid_1", [-1.9, 0, 15.2], 0.7, colours(smat("shirt_yellow"), smat("pants_navy"), brown),
                  "Show us the Moon!", 160),
              npc("Kid_2", [3.9, 0, 16.2], 0.7, colours(smat("shirt_green"), smat("pants_brown"), smat("hair_blond")),
                  "Did you walk there?", 200),
              {"name": "Look", "transform": tf([1.6, 0, 12.4]), "components": [
                  near("stage/Player", 0.6, [call("stage/Look", "EventFirer", "TriggerEvent")]), firer("Look", 0.4)],
               "children": [{"name": "Peek", "components": [listener("Look", [
                   call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                   call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave"),
                   call("stage/Kid_1/Bubble", "SpeechBubble", "CloseBubble"),
                   call("stage/Kid_2/Bubble", "SpeechBubble", "CloseBubble"),
                   call("stage/Telescope/Tube", "RotationToObject", "RotateToObject")])]}]},
              merge_comp(ending(L, "stars", "Stars", [
                  call("stage/Kid_1", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Kid_2", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Dance")]), firer("Stars", 1.5))])

    scene(L, "Nova", "Level 12, a special level: Nova's life in five stages - a toy rocket, the training\n"
          "wheel (lives and a replay), launch day (the Moon stage takes over behind the sliding panel),\n"
          "the Moon walk and a starry night with her grandchildren. It ends in heaven with the special\n"
          "ghost.",
          ["child", "cadet", "pilot", "moon", "old"], special=True,
          places=[[0, 0, 0], [0, -10, 26], [0, -10, 48], [40, 0, 0], [40, -10, 26]], gateless=("S03",))


def autoplay():
    write_autoplay(LEVEL, "Level 12 (a special level) played through: stand the toy rocket up, go round the\n"
          "training wheel's reach to the flag, board the rocket, bring three moon rocks to the sample box,\n"
          "look at the Moon through the telescope, then the end screen's next button.",
          START + [
              {"walkTo": "S01/Pad", "within": 0.4},
              {"wait": 2.5}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/WayIn", "within": 0.5},
              {"walkTo": "S02/WayA", "within": 0.4},
              {"walkTo": "S02/WayB", "within": 0.4},
              {"walkTo": "S02/Finish", "within": 0.5}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/ArmCue", "within": 0.8},
              {"wait": 1.6},
              {"walkTo": "S03/Hatchway/Board", "within": 0.3},
              {"waitSegment": "S04", "timeout": 20},
              {"wait": 1.5}] + [
              {"walkTo": f"S04/RockSpot_{i}", "within": 0.6} for i in (1, 2, 3)] + [
              {"walkTo": "S04/Samples/Spot", "within": 0.4},
              {"wait": 2.5}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/Look", "within": 0.4},
              dict(NEXT, timeout=60)])
