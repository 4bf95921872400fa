"""Level 9: Rico, a thief who gives it all back."""
from common import *
from stages import *
import caper
from caper import CARVE, KIT, cmat, player as thief, sign

LEVEL = "level09"
DARK = cmat("hair_dark")


def build():
    L = LEVEL
    caper.main()
    for key, age, objective, afterlife in [
            ("child", 7, "Sneak a lollipop", "Hell"), ("teen", 15, "Light the firecracker", "Hell"),
            ("adult", 30, "Smash the cases,\ntake the gems", "Hell"), ("getaway", 31, "Sneak past the police\nin a disguise", "Hell"),
            ("old", 72, "Give the jewels back", "Heaven")]:
        pic = "adult" if key == "getaway" else key
        segdata(L, key, age, f"kit/scenario/sprites/rico_{pic}.png", objective, afterlife)
    rec = [report(L, "lolly", "Stole a lollipop", -5, 1, 0), report(L, "bin", "Blew up a bin", -10, 2, 0),
           report(L, "jewels", "Robbed a jeweller", -20, 3, 0), report(L, "escaped", "Fooled the police", -5, 4, -1),
           report(L, "caught", "Caught by the police", -10, 4, 1),
           report(L, "returned", "Gave it all back", 50, 5, 0, end=True)]
    board(L, rec)

    stage(L, "child", "Rico, age 7: the sweet shop. The shopkeeper dozes behind the counter; the lollipop on\n"
          "the stand is his for the taking. Picking it up wakes her, and the gate opens.",
          dict(name="S01", data="child"), [
              floor(cmat("shop_floor")), garden(0),
              thief(0.75, colours(smat("shirt_orange"), smat("pants_navy"), DARK), {"Carry": {"active": True}}),
              sweet_shop(),
              {"template": "kit/stage/collectible.json", "name": "Lolly", "transform": tf([-2.6, 1.25, 11.5], [90, 0, 0], [0.55, 0.12, 0.55]),
               "overrides": {"": {"MeshFilter": {"sharedMesh": "Cylinder"}, "MeshRenderer": {"materials": [cmat("lolly_shine")]},
                                  "Collectible": {"_callback": [
                                      call("stage/Gate", "SectionLoader", "OpenGate"),
                                      call("stage/Keeper", "AnimationTrigger", "TriggerAnimation", "Jump"),
                                      call("stage/Keeper/Bubble", "SpeechBubble", "CloseBubble")]}}}},
              pad("Grab", [-2.6, 0.01, 10.6], size=1.1),
              npc("Keeper", [1.6, 0, 16.6], 1.0, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_grey")),
                  "Zzz...", 0),
              gate(L, "lolly")])

    stage(L, "teen", "Rico, age 15: the school yard. Standing on the firecracker lights it: it shoots into the\n"
          "school's bin, which bursts (the bin's TriggerInteractant meets the firecracker's Interactable).",
          dict(name="S02", data="teen"), [
              floor(cmat("yard")), garden(1),
              thief(0.9, colours(cmat("hoodie"), smat("pants_navy"), DARK)),
              school(),
              firecracker(),
              pad("Light", [-2.2, 0.01, 8.6], [
                  {"type": "DistanceCheckInteractant", "_interactionDistance": 0.7, "_interactables": [r("stage/Player")],
                   "_callback": [call("stage/Cracker", "GoblinBomb", "FireTween"),
                                 call("stage/Cracker/Sparks", "ParticleSpawner", "SpawnParticleAtPoint"),
                                 call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap")]}]),
              npc("Head", [-3.2, 0, 17.5], 1.0, colours(smat("shirt_blue"), smat("pants_brown"), smat("hair_grey")),
                  "No pranks, Rico!", 160),
              gate(L, "bin")])

    stage(L, "adult", "Rico, age 30: the jeweller's. Walking up to a display desk breaks its glass and frees its\n"
          "gem; three gems picked up open the gate, while the jeweller cowers behind his counter.",
          dict(name="S03", data="adult", events=["Gem"], resources=["Gems"], counter=3), [
              floor(cmat("jeweller_floor")), garden(0),
              thief(1.0, colours(cmat("burglar"), cmat("burglar"), cmat("beanie")), {"Carry": {"active": True}}),
              desk("Desk_1", [-3.0, 0, 8.5], "gem_blue_shine"),
              desk("Desk_2", [3.0, 0, 11.5], "gem_green_shine"),
              desk("Desk_3", [-2.6, 0, 15.5], "gem_red_shine"),
              counted("Gems", "Gem", "Gems", 3, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Jeweller/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Jeweller", "AnimationTrigger", "TriggerAnimation", "Fall")]),
              {"name": "Gemmed", "components": [firer("Gem")]},
              shape("ShopCounter", [3.2, 0.5, 18.2], [3.6, 1.0, 1.0], cmat("desk_wood"),
                    comps=[CARVE]),
              npc("Jeweller", [3.2, 0, 19.4], 1.0, colours(smat("shirt_yellow"), smat("pants_brown"), smat("hair_grey")),
                  "Not my diamonds!", 200),
              gate(L, "jewels")])

    officers = ["Officer_1", "Officer_2"]
    stage(L, "getaway", "Rico, age 31: the street outside, with two officers on watch; the red discs are how far\n"
          "they see. Walking into one's sight makes him jump on Rico (a life lost, the stage again).\n"
          "The coat and hat on the rack disguise him: the cleaner takes his Interactable away, so no\n"
          "officer knows him, and he walks past them to the getaway car.",
          dict(name="S04", data="getaway"), [
              floor(cmat("night_road")), garden(1),
              thief(1.0, colours(cmat("burglar"), cmat("burglar"), cmat("beanie")), merge(lives(L, 2, "caught"), {"": {
                  "PlayerRagdoll": {"enabled": True, "_callback": [call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]},
                  "Interactable": {"_callback": [  # seen: hands up
                      call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave")]}}})),
              officer("Officer_1", [-2.4, 0, 11]), officer("Officer_2", [2.6, 0, 15.2]),
              coat_rack(),
              pad("Disguise", [-4.6, 0.01, 5.2], [
                  {"type": "ConditionOutputCleaner", "_Interactables": [r("stage/Player")]},
                  near("stage/Player", 0.7, [
                      call("stage/Disguise", "ConditionOutputCleaner", "ClearInteractables"),
                      call("stage/Player/Disguise", "GameObject", "SetActive", True),
                      call("stage/Gate", "SectionLoader", "OpenGate"),
                      call("stage/Rack/Coat", "GameObject", "SetActive", False),
                      call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")])]),
              street_props(),
              gate(L, "escaped")])

    stage(L, "old", "Rico, age 72: the same jeweller's, years later. He brings the three gems from his old\n"
          "hiding place to the jeweller's chest; when it holds all three, the jeweller forgives him and\n"
          "his life ends in peace.",
          dict(name="S05", data="old", events=["Forgiven"], final=True, gates=()), [
              floor(cmat("jeweller_floor"), closed=True), garden(0),
              thief(1.0, colours(cmat("cardigan"), smat("pants_brown"), smat("hair_grey")), {"Carry": {"active": True}}),
              shape("Hideout", [-3.2, 0.45, 8.0], [1.6, 0.9, 1.0], smat("wood"),
                    comps=[CARVE]),
              ] + [{"template": "kit/stage/collectible.json", "name": f"Gem_{i + 1}",
                    "transform": tf([-3.7 + 0.5 * i, 0.95, 8.0], [0, 45, 0], [0.32, 0.32, 0.32]),
                    "overrides": {"": {"MeshRenderer": {"materials": [cmat(g)]}}}}
                   for i, g in enumerate(["gem_blue_shine", "gem_green_shine", "gem_red_shine"])] + [
              pad("Take", [-3.2, 0.01, 7.05], size=1.1),  # near enough to reach all three gems
              {"template": "kit/stage/dropoff.json", "name": "Chest", "transform": tf([1.8, 0, 16.2]),
               "overrides": {"": {"TransferObject": {"_collectionSize": 3, "_callback": [
                   call("stage/Ending", "EventFirer", "TriggerEvent")]}}}},
              npc("Jeweller", [3.4, 0, 17.6], 1.0, colours(smat("shirt_yellow"), smat("pants_brown"), smat("hair_grey")),
                  "Rico? Is that you?", 210),
              merge_comp(ending(L, "returned", "Forgiven", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave"),
                  call("stage/Jeweller/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Jeweller", "AnimationTrigger", "TriggerAnimation", "Dance")]), firer("Forgiven", 0.4))])

    scene(L, "Rico", "Level 9: Rico's life in five stages - a lollipop stolen as a child, a firecracker in the\n"
          "school bin, a jeweller's raid, a getaway past the police in a disguise (lives and a replay) and,\n"
          "old, the jewels given back. Caught, he ends in hell; forgiven, in heaven.",
          ["child", "teen", "adult", "getaway", "old"])


def sweet_shop():
    kids = [shape("Counter", [1.6, 0.5, 15.2], [4.6, 1.0, 1.0], cmat("counter"), comps=[CARVE]),
            shape("CounterTop", [1.6, 1.03, 15.2], [4.8, 0.06, 1.2], cmat("counter_top")),
            shape("Shelf", [1.6, 1.6, 19.4], [6.0, 3.2, 0.5], cmat("counter"), comps=[CARVE]),
            shape("Stand", [-2.6, 0.45, 12.0], [1.2, 0.9, 0.8], cmat("counter"), comps=[CARVE]),
            shape("StandTop", [-2.6, 0.92, 12.0], [1.3, 0.05, 0.9], cmat("counter_top"))]
    for i, (x, c) in enumerate([(-0.6, "sweet_red"), (0.9, "sweet_green"), (2.4, "sweet_yellow"), (3.8, "sweet_red")]):
        kids.append(shape(f"Jar_{i}", [x, 2.55, 19.05], [0.7, 0.8, 0.7], cmat("glass_case"), "Cylinder"))
        kids.append(shape(f"Sweets_{i}", [x, 2.45, 19.0], [0.55, 0.5, 0.55], cmat(c), "Sphere"))
    kids.append(shape("StandJar", [-2.2, 1.25, 12.3], [0.45, 0.6, 0.45], cmat("glass_case"), "Cylinder"))
    kids.append(shape("StandSweets", [-2.2, 1.2, 12.3], [0.35, 0.35, 0.35], cmat("sweet_yellow"), "Sphere"))
    kids.append(shape("Till", [3.2, 1.3, 15.2], [0.8, 0.5, 0.6], smat("stone")))
    for i, (x, z, c) in enumerate([(-5.0, 11.5, "sweet_red"), (5.0, 10.5, "sweet_green"), (-5.0, 16.5, "sweet_yellow")]):
        kids.append(shape(f"Candy_{i}", [x, 0.8, z], [0.12, 0.8, 0.12], cmat("stick"), "Cylinder"))
        kids.append(shape(f"CandyTop_{i}", [x, 1.9, z], [0.9, 0.9, 0.3], cmat(c), "Sphere"))
        kids.append(shape(f"CandySwirl_{i}", [x, 1.9, z - 0.13], [0.45, 0.45, 0.1], cmat("stick"), "Sphere"))
    kids.append(sign("ShopSign", [1.6, 3.7, 19.3], "SWEET SHOP", 380, 0.9))
    return group("Shop", children=kids)


def school():
    kids = []
    for side, x in (("L", -3.8), ("R", 3.8)):  # the school's walls, the way to the gate between them
        kids.append(shape(f"Wall{side}", [x, 1.6, 20.6], [3.6, 3.2, 0.5], cmat("school_wall"), comps=[CARVE]))
        kids.append(shape(f"Window{side}", [x, 2.0, 20.33], [1.6, 1.1, 0.05], cmat("school_window")))
    bin_ = group("Bin", [3.2, 0, 15.0], comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.7, 0], "size": [1.4, 1.4, 1.4]},
        {"type": "TriggerInteractant", "_callback": [
            call("stage/School/Boom", "ParticleSpawner", "SpawnParticleAtPoint"),
            call("stage/School/Smoke", "ParticleSpawner", "SpawnParticleAtPoint"),
            call("stage/School/Bin/Whole", "GameObject", "SetActive", False),
            call("stage/School/Bin/Burst", "GameObject", "SetActive", True),
            call("stage/Head", "AnimationTrigger", "TriggerAnimation", "Jump"),
            call("stage/Head/Bubble", "SpeechBubble", "CloseBubble"),
            call("stage/Gate", "SectionLoader", "OpenGate")]}], children=[
        group("Whole", children=[
            shape("Can", [0, 0.65, 0], [1.1, 0.65, 1.1], cmat("bin"), "Cylinder", comps=[CARVE]),
            shape("Lid", [0, 1.35, 0], [1.2, 0.1, 1.2], cmat("bin_lid"), "Cylinder")]),
        group("Burst", active=False, children=[
            shape("Can", [0, 0.3, 0], [0.9, 0.3, 0.9], cmat("bin"), "Cylinder"),
            shape("Lid", [0.9, 0.06, -0.7], [1.0, 0.08, 1.0], cmat("bin_lid"), "Cylinder", rot=[20, 0, 35]),
            shape("Paper_1", [-0.8, 0.08, -0.5], [0.3, 0.15, 0.3], smat("stone"), "Sphere"),
            shape("Paper_2", [0.5, 0.08, -1.1], [0.25, 0.12, 0.25], cmat("stick"), "Sphere"),
            shape("Paper_3", [-0.3, 0.08, 0.9], [0.3, 0.12, 0.3], cmat("stick"), "Sphere")]),
        {"name": "Aim", "transform": tf([0, 0.9, 0])}])
    kids.append(bin_)
    return group("School", children=kids + [
        {"name": "Boom", "transform": tf([3.2, 1.2, 15.0]), "components": [
            caper.kit.burst("Boom", "#FF8C1A", count=90, speed=7, size=0.5)["components"][0],
            {"type": "ParticleSpawner", "_particle": r("stage/School/Boom")}]},
        {"name": "Smoke", "transform": tf([3.2, 1.0, 15.0]), "components": [
            caper.kit.burst("Smoke", "#FFFFFF", count=24, speed=1.5, size=1.0, gravity=-0.2, material=xmat("smoke"))["components"][0],
            {"type": "ParticleSpawner", "_particle": r("stage/School/Smoke")}]}])


def firecracker():
    return {"name": "Cracker", "components": [
        {"type": "MeshFilter", "sharedMesh": "Cylinder"}, {"type": "MeshRenderer", "materials": [cmat("firecracker")]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 1, 0.5]},
        {"type": "Interactable", "_callback": [call("stage/Cracker", "GameObject", "SetActive", False)]},
        {"type": "GoblinBomb", "_delay": 0.7, "_target": r("stage/School/Bin/Aim"), "_tweenTime": 0.9, "_tweenEase": "InQuad"}],
        "transform": tf([-2.2, 0.45, 9.8], None, [0.3, 0.45, 0.3]), "children": [
        shape("Band", [0, 0.3, 0], [1.05, 0.2, 1.05], cmat("stick"), "Cylinder"),
        shape("Fuse", [0, 1.3, 0], [0.2, 0.35, 0.2], cmat("fuse"), "Cylinder"),
        {"name": "Sparks", "transform": tf([0, 1.6, 0]), "components": [
            caper.kit.burst("Sparks", "#FFE14D", count=25, speed=2, size=0.15)["components"][0],
            {"type": "ParticleSpawner", "_particle": r("stage/Cracker/Sparks")}]}]}


def desk(name, pos, gem):
    return {"template": f"{KIT}/jewel_desk.json", "name": name, "transform": tf(pos),
            "overrides": {"Gem": {"MeshRenderer": {"materials": [cmat(gem)]}, "Collectible": {"_callback": [
                call("stage/Gemmed", "EventFirer", "TriggerEvent")]}},
                          "Case": {"JewelerDeskDestroy": {"_callback": [
                              call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap")]}}}}


def officer(name, pos):
    return {"template": f"{KIT}/officer.json", "name": name, "transform": tf(pos, [0, 180, 0]),
            "overrides": merge(colours(xmat("uniform"), xmat("uniform"), xmat("cap")), {"": {
                "DistanceCheckInteractant": {"_interactables": [r("stage/Player")], "_callback": [
                    call(f"stage/{name}", "NpcPoliceJumper", "JumpOverPlayer", r("stage/Player")),
                    call(f"stage/{name}", "ActorController", "JumpToTarget", r("stage/Player")),
                    call(f"stage/{name}/Watch", "GameObject", "SetActive", False)]}}})}


def coat_rack():
    return group("Rack", [-5.0, 0, 6.4], [
        shape("Pole", [0, 1.0, 0], [0.08, 1.0, 0.08], cmat("lamp_post"), "Cylinder"),
        shape("Foot", [0, 0.04, 0], [0.7, 0.04, 0.7], cmat("lamp_post"), "Cylinder"),
        group("Coat", children=[
            shape("Body", [0, 1.35, -0.15], [0.7, 0.9, 0.25], cmat("coat")),
            shape("Hat", [0, 2.05, 0], [0.6, 0.25, 0.6], cmat("hat"), "Cylinder"),
            shape("HatBrim", [0, 1.93, 0], [0.9, 0.03, 0.9], cmat("hat"), "Cylinder")])])


def street_props():
    kids = [shape("Car", [3.6, 0.55, 20.2], [2.0, 0.8, 1.2], cmat("car_black")),
            shape("CarTop", [3.4, 1.15, 20.2], [1.2, 0.45, 1.1], cmat("car_black")),
            shape("WheelL", [2.9, 0.25, 19.6], [0.5, 0.1, 0.5], smat("stone"), "Cylinder", rot=[90, 0, 0]),
            shape("WheelR", [4.3, 0.25, 19.6], [0.5, 0.1, 0.5], smat("stone"), "Cylinder", rot=[90, 0, 0])]
    for i, (x, z) in enumerate([(-5.4, 13.5), (5.4, 8.5)]):
        kids.append(shape(f"Lamp_{i}", [x, 1.7, z], [0.12, 1.7, 0.12], cmat("lamp_post"), "Cylinder"))
        kids.append(shape(f"Light_{i}", [x, 3.5, z], [0.5, 0.35, 0.5], cmat("lamp_light"), "Sphere"))
    kids.append(shape("ShopFront", [-4.0, 1.4, 20.8], [3.6, 2.8, 0.4], cmat("brick_dark")))
    kids.append(shape("ShopSign", [-4.0, 2.4, 20.55], [2.4, 0.5, 0.1], xmat("gold")))
    return group("Street", children=kids)


def autoplay():
    write_autoplay(LEVEL, "Level 9 played through: grab the lollipop, light the firecracker, break the three desks\n"
          "and take their gems, walk into an officer's sight once (caught: a life lost and the stage\n"
          "again), then take the disguise and walk past them, carry the gems to the jeweller, then the\n"
          "end screen's next button.",
          START + [
              {"walkTo": "S01/Grab", "within": 0.4},
              {"wait": 1.0}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/Light", "within": 0.3},
              {"wait": 2.5}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/Desk_1/Spot", "within": 0.3}, {"wait": 1.5},
              {"walkTo": "S03/Desk_2/Spot", "within": 0.3}, {"wait": 1.5},
              {"walkTo": "S03/Desk_3/Spot", "within": 0.3}, {"wait": 1.5}] + through_gate("S03", "S04") + [
              {"walkTo": "S04/Officer_1", "within": 2.0, "timeout": 20},
              {"wait": 4.5},
              {"walkTo": "S04/Disguise", "within": 0.3},
              {"wait": 1.0}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/Take", "within": 0.3}, {"wait": 1.5},
              {"walkTo": "S05/Chest/Spot", "within": 0.4},
              NEXT])
