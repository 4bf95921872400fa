"""Level 13, a special level: Finn, a sailor."""
from common import *
from stages import *
from voyage import *

LEVEL = "level13"
SHIRTS = {"child": (255, 214, 80, 255), "deckhand": (244, 241, 234, 255), "officer": (39, 64, 122, 255),
          "captain": (230, 90, 60, 255), "old": (39, 64, 122, 255)}
CATCHES = [(-3.4, 6.5), (3.8, 9.5), (-2.6, 13.5)]
HATCHES = [(-1.2, 7), (2.2, 10.5), (-2.0, 14), (1.0, 17.2)]
WAYS = [(2.6, 6), (-0.2, 10.5), (2.4, 14.6)]  # round the hatches to the bell


def sea(depth=0.55):
    """The open sea round a stage: it grows out from the stage as the stage starts. Two stages side
    by side give theirs different depths, so they do not flicker where they overlap."""
    return shape("Sea", [0, -depth, 11], [150, 0.1, 150], vmat("sea"), "Cylinder", comps=[{"type": "Water"}])


def at_sea(material, closed=False):
    f = floor(material, closed)
    f["overrides"]["Lawn"] = {"active": False}
    return f


def build():
    L = LEVEL
    write_kit()
    portraits("finn", (232, 200, 110, 255), (190, 228, 255, 255),
              [(k, shirt, k == "old", False, k in ("officer", "captain", "old")) for k, shirt in SHIRTS.items()])
    sea_offer()
    for key, age, objective in [("child", 6, "Sail your toy boat"), ("deckhand", 17, "Mind the hatches,\nring the bell"),
                                ("officer", 30, "Keep a lookout\nat the bow"),
                                ("captain", 45, "Haul 3 catches\ninto the hold"),
                                ("old", 74, "Give your old boat\nto your grandson")]:
        segdata(L, key, age, f"kit/scenario/sprites/finn_{key}.png", objective, "Heaven")
    rec = [report(L, "toyboat", "Sailed a toy boat", 10, 1, 0), report(L, "ropes", "Learnt the ropes", 10, 2, -1),
           report(L, "hatch", "Fell down a hatch", -10, 2, 1), report(L, "wreck", "Survived a wreck", 10, 3, 0),
           report(L, "catch", "Hauled a big catch", 20, 4, 0), report(L, "heir", "Passed on his boat", 20, 5, 0, end=True)]
    board(L, rec)
    blond = smat("hair_blond")

    stage(L, "child", "Finn, age 6: his toy boat lies at the edge of the garden pond. Standing on the bank\n"
          "beside it sends it sailing across; his grandad cheers and the gate opens.",
          dict(name="S01", data="child", events=["Sailed"]), [
              floor(smat("floor_mint")), garden(1),
              hero(0.75, colours(smat("shirt_yellow"), smat("pants_navy"), blond)),
              shape("Pond", [1.6, 0.02, 12], [5.2, 0.02, 3.8], vmat("pond"), "Cylinder", comps=[{"type": "Water"}]),
              {"name": "Bank", "transform": tf([1.6, 0, 12]), "components": [
                  {"type": "NavMeshObstacle", "shape": "Box", "center": [0, 1, 0], "size": [4.4, 2, 3.0], "carving": True}]},
              {"template": f"{KIT}/toy_boat.json", "name": "Boat", "transform": tf([-0.6, 0.03, 12], [0, 90, 0])},
              pad("Shore", [-2.1, 0.01, 12], [near("stage/Player", 0.7, [
                  call("stage/Boat", "AnimationTrigger", "TriggerAnimation", "Sail"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Grandad/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Shore", "EventFirer", "TriggerEvent")]), firer("Sailed", 2.0)]),
              {"name": "Cheer", "components": [listener("Sailed", [
                  call("stage/Grandad", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Gate", "SectionLoader", "OpenGate")])]},
              npc("Grandad", [-3.2, 0, 16], 1.0, colours(vmat("sailor"), smat("pants_navy"), smat("hair_grey")),
                  "Let her sail, Finn!", 160),
              gate(L, "toyboat")])

    fall = [call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]
    stage(L, "deckhand", "Finn, age 17, a deckhand: the cargo hatches stand open on deck. One he steps into\n"
          "drops him into the hold: a life, and the stage starts again. Ringing the bell at the bow\n"
          "opens the gate.",
          dict(name="S02", data="deckhand"), [
              at_sea(vmat("deck")), sea(),
              hero(0.95, colours(vmat("sail"), smat("pants_navy"), blond), lives(L, 2, "hatch"),
                   template=f"{KIT}/deckhand.json"),
              ] + [{"template": f"{KIT}/hatch.json", "name": f"Hatch_{i + 1}", "transform": tf([x, 0, z]),
                    "overrides": {"": {"Hole": {"_callback": fall}}}} for i, (x, z) in enumerate(HATCHES)] + [
              {"name": f"Way_{i + 1}", "transform": tf([x, 0, z])} for i, (x, z) in enumerate(WAYS)] + [
              group("Rigging", children=[
                  shape("MastA", [-4.4, 3.5, 9], [0.3, 3.5, 0.3], vmat("deck"), "Cylinder",
                        comps=[{"type": "NavMeshObstacle", "shape": "Box", "center": [0, 0, 0], "size": [1.4, 2, 1.4],
                                "carving": True}]),
                  shape("SailA", [-4.4, 4.2, 9.3], [2.8, 3.0, 0.08], vmat("sail")),
                  shape("MastB", [4.6, 3.5, 13], [0.3, 3.5, 0.3], vmat("deck"), "Cylinder",
                        comps=[{"type": "NavMeshObstacle", "shape": "Box", "center": [0, 0, 0], "size": [1.4, 2, 1.4],
                                "carving": True}]),
                  shape("SailB", [4.6, 4.2, 13.3], [2.8, 3.0, 0.08], vmat("sail")),
                  shape("Crate_1", [-4.9, 0.45, 4], [0.9, 0.9, 0.9], smat("wood")),
                  shape("Crate_2", [-4.8, 0.35, 5.1], [0.7, 0.7, 0.7], smat("wood")),
                  shape("Coil", [4.8, 0.12, 6], [0.9, 0.12, 0.9], vmat("rope"), "Cylinder"),
                  shape("Barrel", [-5.0, 0.5, 16], [0.7, 0.5, 0.7], vmat("hatch_rim"), "Cylinder")]),
              {"template": f"{KIT}/bell.json", "name": "Bell", "transform": tf([2.8, 0, 20.4])},
              pad("Ring", [2.8, 0.01, 19.0], [near("stage/Player", 0.7, [
                  call("stage/Bell", "AnimationTrigger", "TriggerAnimation", "Ring"),
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Bosun", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Bosun/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")])]),
              npc("Bosun", [-3.3, 0, 19.6], 1.0, colours(vmat("sailor"), smat("pants_navy"), smat("hair_brown")),
                  "Ring the bell, lad!", 150),
              gate(L, "ropes")])

    funnels = [(3.0, 3.5), (3.0, 8.5)]
    halves = []
    for name, z, tilt in (("Stern", 5, 0), ("Bow", 17.1, 0)):
        half = group(name, [0, -0.3, z], [shape("Deck", [0, 0.2, 0], [12, 0.3, 10.4], vmat("deck")),
                                          shape("Hull", [0, -0.8, 0], [13, 1.8, 10.4], vmat("hull")),
                                          shape("Line", [0, -1.3, 0], [13.1, 0.3, 10.5], vmat("waterline"))],
                     rot=[tilt, 0, 0], comps=[{"type": "Rigidbody", "isKinematic": True, "mass": 20},
                                              {"type": "BoxCollider", "isTrigger": True, "center": [0, -0.6, 0],
                                               "size": [13, 2, 10.4]}])
        half["tag"] = "ShatteredPart"
        halves.append(half)
    wreck = group("Wreck", children=halves + [p for i, (x, z) in enumerate(funnels)
                                              for p in funnel(f"Funnel{i + 1}", [x, 0.5, z], broken=True)], active=False)
    stage(L, "officer", "Finn, age 30, an officer of the great liner. At the lookout on the bow he sees the\n"
          "iceberg too late: the ship breaks in two, the iceberg sweeps the bow away with Finn, and the\n"
          "bow sinks. His own fishing boat's stage takes over behind the sliding panel.",
          dict(name="S03", data="officer", events=["Warn", "Sink"], gates=()), [
              at_sea(vmat("deck"), closed=True), sea(0.58),
              hero(1.0, colours(vmat("sailor"), smat("pants_navy"), blond), template=f"{KIT}/deckhand.json"),
              group("Ship", children=[
                  shape("HullL", [-6.7, -0.6, 11], [0.6, 1.8, 24], vmat("hull")),
                  shape("HullR", [6.7, -0.6, 11], [0.6, 1.8, 24], vmat("hull")),
                  shape("Stern", [0, -0.6, -1.2], [14, 1.8, 0.6], vmat("hull")),
                  shape("Bow", [0, -0.65, 23.6], [10, 1.7, 3], vmat("hull")),
                  shape("Foredeck", [0, -0.1, 23.5], [9.4, 0.2, 2.6], vmat("deck")),
                  ] + [funnel(f"Funnel_{i + 1}", [x, 0, z]) for i, (x, z) in enumerate(funnels)] + [
                  lifeboat("Lifeboat_1", [-5.2, 0, 6]), lifeboat("Lifeboat_2", [-5.2, 0, 13]),
                  group("Bridge", [-2.6, 0, 19.8], [shape("Cabin", [0, 1.1, 0], [3.4, 2.2, 2.4], vmat("cabin")),
                                                     shape("Windows", [0, 1.5, -1.22], [2.8, 0.5, 0.05], vmat("rocket_window")),
                                                     shape("Roof", [0, 2.3, 0], [3.8, 0.2, 2.8], vmat("hull"))],
                        comps=[{"type": "NavMeshObstacle", "shape": "Box", "center": [0, 1, 0], "size": [3.6, 2, 2.6],
                                "carving": True}])]),
              group("Broken", children=[wreck]),  # the wreck waits switched off (a stage's direct children all start on)
              {"template": f"{KIT}/iceberg.json", "name": "Iceberg", "transform": tf([16, 0, 22]),
               "overrides": {"": {"TitanicCollision": {
                   "_playerTransform": r("stage/Player"),
                   "_hideObjects": [r("stage/Ship"), r("stage/Floor"), r("stage/Captain"), r("stage/Lookout")],
                   "_pathObstacles": [r(f"stage/Ship/Funnel_{i + 1}") for i in range(len(funnels))] + [r("stage/Ship/Bridge")],
                   "_shatteredTitanic": r("stage/Broken/Wreck")}}}},
              npc("Captain", [-0.4, 0, 19.6], 1.0, colours(smat("shirt_blue"), smat("pants_navy"), smat("hair_grey")),
                  "All well, officer?", 180),
              pad("Lookout", [1.8, 0.01, 20.4], [near("stage/Player", 0.7, [call("stage/Lookout", "EventFirer", "TriggerEvent")]),
                                                 firer("Warn", 0.3)]),
              {"name": "Crash", "components": [listener("Warn", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave"),
                  call("stage/Captain/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Captain", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Iceberg", "TitanicCollision", "StartCollision"),
                  call("stage/Crash", "EventFirer", "TriggerEvent")]), firer("Sink", 4.8)]},
              {"name": "Rescue", "components": [listener("Sink", [
                  call("stage/Rescue", "LifeReporter", "SendLifeReport"),
                  call("stage/Rescue", "SegmentTransitioner", "StartTransition")]),
                  reporter(L, "wreck"),
                  {"type": "SegmentTransitioner", "_currentSegment": r("stage"), "_nextSegmentName": "S04", "_delay": 0.6}]}])

    stage(L, "captain", "Finn, age 45, the captain of his own fishing boat: three crates of the catch go\n"
          "down into the hold, and the gate opens.",
          dict(name="S04", data="captain", counter=3), [
              start([call("stage", "Segment", "BakeMesh")]),  # never shown before it starts
              at_sea(vmat("deck")), sea(),
              hero(1.0, colours(smat("shirt_orange"), smat("pants_navy"), blond), {"Carry": {"active": True}},
                   template=f"{KIT}/skipper.json"),
              ] + [{"template": "kit/stage/collectible.json", "name": f"Catch_{i + 1}", "transform": tf([x, 0.35, z]),
                    "overrides": {"": {"MeshRenderer": {"materials": [vmat("catch_shine")]}}}}
                   for i, (x, z) in enumerate(CATCHES)] + [
              {"name": f"CatchSpot_{i + 1}", "transform": tf([x, 0, z])} for i, (x, z) in enumerate(CATCHES)] + [
              {"template": "kit/stage/dropoff.json", "name": "Hold", "transform": tf([1.6, 0, 17]),
               "overrides": {"": {"TransferObject": {"_collectionSize": 3, "_callback": [
                   call("stage/Gate", "SectionLoader", "OpenGate"),
                   call("stage/Mate", "AnimationTrigger", "TriggerAnimation", "Dance"),
                   call("stage/Mate/Bubble", "SpeechBubble", "CloseBubble"),
                   call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")]}},
                   "Box": {"MeshRenderer": {"materials": [vmat("hatch_rim")]}}}},
              group("Wheelhouse", [-3.2, 0, 18.6], [shape("Cabin", [0, 1.1, 0], [2.6, 2.2, 2.2], vmat("cabin")),
                                                   shape("Window", [0, 1.5, -1.12], [2.0, 0.5, 0.05], vmat("rocket_window")),
                                                   shape("Roof", [0, 2.3, 0], [2.9, 0.2, 2.5], vmat("funnel"))],
                    comps=[{"type": "NavMeshObstacle", "shape": "Box", "center": [0, 1, 0], "size": [2.8, 2, 2.4],
                            "carving": True}]),
              shape("Mast", [4.6, 3, 14], [0.25, 3, 0.25], vmat("deck"), "Cylinder",
                    comps=[{"type": "NavMeshObstacle", "shape": "Box", "center": [0, 0, 0], "size": [1.4, 2, 1.4],
                            "carving": True}]),
              shape("Net", [4.6, 2.2, 13.4], [1.8, 2.4, 0.06], vmat("rope")),
              shape("Coil", [-4.8, 0.12, 10], [0.9, 0.12, 0.9], vmat("rope"), "Cylinder"),
              npc("Mate", [-1.0, 0, 19.2], 1.0, colours(smat("shirt_green"), smat("pants_brown"), smat("hair_brown")),
                  "Haul them in, skipper!", 170),
              gate(L, "catch")])

    stage(L, "old", "Finn, age 74, an old skipper on the harbour pier at sunset. His old toy boat waits on a\n"
          "crate; he takes it to his grandson, who dances with it, and Finn's life ends there.",
          dict(name="S05", data="old", events=["Gift"], final=True, gates=()), [
              at_sea(vmat("deck"), closed=True), sea(0.58),
              backdrop("Sunset", vmat("sunset"), 0, 3),
              shape("Sun", [5, 2.0, 56], [7, 7, 7], vmat("sun"), "Sphere"),
              group("Lighthouse", [-5.5, 0, 34], [shape("Tower", [0, 4, 0], [1.8, 4, 1.8], vmat("cabin"), "Cylinder"),
                                                  shape("Band", [0, 5, 0], [1.85, 0.8, 1.85], vmat("waterline"), "Cylinder"),
                                                  shape("Lamp", [0, 8.6, 0], [1.3, 0.8, 1.3], vmat("moonlight"), "Cylinder"),
                                                  shape("Cap", [0, 9.3, 0], [1.6, 0.5, 1.6], vmat("waterline"), "Sphere")]),
              group("Skiff", [-8.4, -0.3, 12], [shape("Hull", [0, 0, 0], [1.8, 0.7, 4.4], vmat("cabin")),
                                                shape("Stripe", [0, 0.25, 0], [1.85, 0.15, 4.45], vmat("funnel")),
                                                shape("Mast", [0, 1.8, 0.4], [0.08, 1.8, 0.08], vmat("deck"), "Cylinder")]),
              hero(1.0, colours(vmat("sailor"), smat("pants_navy"), smat("hair_grey")), {"Carry": {"active": True}},
                   template=f"{KIT}/skipper.json"),
              shape("Crate", [-3, 0.35, 8], [0.9, 0.7, 0.9], smat("wood")),
              {"template": f"{KIT}/toy_boat_pickup.json", "name": "OldBoat", "transform": tf([-3, 0.72, 8], [0, 90, 0])},
              {"name": "BoatSpot", "transform": tf([-1.9, 0, 8])},
              {"template": "kit/stage/dropoff.json", "name": "Gift", "transform": tf([2, 0, 15.6]),
               "overrides": {"": {"TransferObject": {"_collectionSize": 1, "_callback": [
                   call("stage/Ending", "EventFirer", "TriggerEvent")]}}}},
              npc("Grandson", [2, 0, 17.4], 0.7, colours(smat("shirt_yellow"), smat("pants_navy"), blond),
                  "Grandpa, a boat!", 180),
              merge_comp(ending(L, "heir", "Gift", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave"),
                  call("stage/Grandson/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Grandson", "AnimationTrigger", "TriggerAnimation", "Dance")]), firer("Gift", 1.0))])

    scene(L, "Finn", "Level 13, a special level: Finn's life in five stages - a toy boat on the pond, the open\n"
          "hatches of a deckhand's ship (lives and a replay), the great liner that the iceberg breaks (his\n"
          "own fishing boat takes over behind the sliding panel), the catch hauled in and the toy boat\n"
          "passed on to his grandson. It ends in heaven with the special ghost.",
          ["child", "deckhand", "officer", "captain", "old"], special=True,
          places=[[0, 0, 0], [0, -10, 26], [0, -10, 48], [40, 0, 0], [40, -10, 26]], gateless=("S03",))


def autoplay():
    write_autoplay(LEVEL, "Level 13 (a special level) played through: sail the toy boat, go round the hatches\n"
          "to the bell, report to the captain and ride out the wreck, give the old boat to the grandson,\n"
          "then the end screen's next button.",
          START + [
              {"walkTo": "S01/Shore", "within": 0.4},
              {"wait": 2.5}] + through_gate("S01", "S02") + [
              {"walkTo": f"S02/Way_{i + 1}", "within": 0.4} for i in range(len(WAYS))] + [
              {"walkTo": "S02/Ring", "within": 0.4},
              {"wait": 0.5}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/Lookout", "within": 0.4},
              {"waitSegment": "S04", "timeout": 25},
              {"wait": 1.5}] + [
              {"walkTo": f"S04/CatchSpot_{i + 1}", "within": 0.6} for i in range(len(CATCHES))] + [
              {"walkTo": "S04/Hold/Spot", "within": 0.4},
              {"wait": 2.0}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/BoatSpot", "within": 0.4},
              {"wait": 0.8},
              {"walkTo": "S05/Gift/Spot", "within": 0.3},
              dict(NEXT, timeout=60)])
