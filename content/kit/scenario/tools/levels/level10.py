"""Level 10: Stella, a film actor."""
from common import *
from stages import *
import caper
from caper import CARVE, KIT, cmat, player, sign

LEVEL = "level10"
GOLD = cmat("hair_gold")


def build():
    L = LEVEL
    caper.main()
    for key, age, objective in [("child", 8, "Take the crown,\nthen take a bow"), ("teen", 17, "Crash through glass,\nkeep off the fire"),
                                ("adult", 29, "Hit your mark\nfor the big scene"), ("old", 78, "Collect your award")]:
        segdata(L, key, age, f"kit/scenario/sprites/stella_{key}.png", objective, "Heaven")
    rec = [report(L, "play", "Played the star", 10, 1, 0), report(L, "stunts", "Did her own stunts", 10, 2, -1),
           report(L, "burnt", "Burnt in a stunt", -10, 2, 1),
           report(L, "scene", "Shot the big scene", 20, 3, 0), report(L, "award", "Won the top award", 30, 4, 0, end=True)]
    board(L, rec)

    stage(L, "child", "Stella, age 8: the school play. She takes the paper crown from the costume box, steps\n"
          "onto her star on the stage and bows; her friends cheer and the gate opens.",
          dict(name="S01", data="child", events=["Bow"]), [
              floor(cmat("hall_floor")), garden(0),
              player(0.8, colours(cmat("dress_star"), cmat("dress_star"), GOLD), {"Carry": {"active": True}}),
              school_stage(),
              shape("CostumeBox", [-3.2, 0.4, 8.2], [1.4, 0.8, 0.9], smat("box_purple"), comps=[CARVE]),
              {"template": "kit/stage/collectible.json", "name": "Crown", "transform": tf([-3.2, 1.0, 7.9], None, [0.55, 0.18, 0.55]),
               "overrides": {"": {"MeshFilter": {"sharedMesh": "Cylinder"}, "MeshRenderer": {"materials": [cmat("crown_shine")]},
                                  "Collectible": {"_callback": [call("stage/Mark", "GameObject", "SetActive", True)]}}}},
              pad("Grab", [-3.2, 0.01, 7.0], size=1.1),
              {"name": "Mark", "active": False, "transform": tf([0, 0.08, 16.4]), "children": [
                  pad("Star", [0, 0, 0], [near("stage/Player", 0.7, [call("stage/Mark/Star", "EventFirer", "TriggerEvent")]),
                                          firer("Bow", 0.3)], size=1.3)]},
              {"name": "Bowed", "components": [listener("Bow", [
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave"),
                  call("stage/Friend_1", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Friend_2", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Teacher/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Gate", "SectionLoader", "OpenGate")])]},
              npc("Friend_1", [-4.4, 0, 12.5], 0.8, colours(smat("shirt_green"), smat("pants_navy"), smat("hair_brown")),
                  "Go, Stella!", 60),
              npc("Friend_2", [4.4, 0, 13.0], 0.8, colours(smat("shirt_yellow"), smat("pants_brown"), smat("hair_blond")),
                  "Yay!", 300),
              npc("Teacher", [3.8, 0, 11.0], 1.0, colours(smat("shirt_red"), smat("pants_navy"), smat("hair_grey")),
                  "Break a leg!", 220),
              gate(L, "play")])

    stage(L, "teen", "Stella, age 17: stunt school. Two walls with sugar-glass windows (DestroyableObstacle)\n"
          "stand between her and the crash mat, with fire between them: she runs through both windows\n"
          "and lands on the mat. Touching the fire (its TriggerInteractant meets her Interactable) costs\n"
          "a life and the stunt starts again.",
          dict(name="S02", data="teen", events=["Landed"]), [
              floor(cmat("stunt_floor")), garden(1),
              player(0.9, colours(smat("shirt_blue"), smat("pants_navy"), GOLD), lives(L, 2, "burnt")),
              fire("Fire_1", [1.8, 0, 12.0]), fire("Fire_2", [-2.8, 0, 12.4]),
              {"name": "Detour", "transform": tf([0.0, 0, 12.4])},
              {"name": "Detour2", "transform": tf([1.2, 0, 14.2])},
              stunt_wall("Wall_1", 9.0, 0.0), stunt_wall("Wall_2", 15.0, 2.6),
              shape("Mat", [-2.0, 0.05, 19.0], [3.2, 0.1, 2.2], cmat("crash_mat")),
              pad("Land", [-2.0, 0.11, 19.0], [near("stage/Player", 0.7, [call("stage/Land", "EventFirer", "TriggerEvent")]),
                                              firer("Landed", 0.2)], size=1.2),
              {"name": "Landing", "components": [listener("Landed", [
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Coach", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Coach/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Gate", "SectionLoader", "OpenGate")])]},
              npc("Coach", [3.8, 0, 19.6], 1.0, colours(smat("shirt_orange"), smat("pants_brown"), smat("hair_brown")),
                  "Through the glass!", 220),
              sign("SchoolSign", [-3.0, 3.2, 6.0], "STUNT SCHOOL", 380, 0.9),
              gate(L, "stunts")])

    stage(L, "adult", "Stella, age 29: the film set. On her mark the director calls action: the main camera\n"
          "cuts to a high wide shot (CameraPositionChanger), the film camera rolls along its rails\n"
          "(CameraMover) and its picture shows on the monitor (WriteRenderTextureToSpriteScript). The\n"
          "cutscene walks the villain up, turns him to her, her prop gun fires a visible bullet and he\n"
          "falls (his NpcRagdoll); then the camera comes down, the crew cheers and the gate opens.",
          dict(name="S03", data="adult", events=["Action"]), [
              floor(cmat("set_floor")), garden(0), floor_collider(),
              player(1.0, colours(cmat("gown"), cmat("gown"), GOLD)),
              *film_set(),
              pad("Mark", [-0.8, 0.01, 9.5], [near("stage/Player", 0.6, [call("stage/Mark", "EventFirer", "TriggerEvent")]),
                                           firer("Action", 0.3)], size=1.1),
              {"name": "Roll", "components": [listener("Action", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Shots", "CameraPositionChanger", "SetPosition", r("stage/Crane")),
                  call("stage/FilmRig/Dolly", "CameraMover", "MoveCameraToPosition", r("stage/FilmRig/Dolly")),
                  call("stage/Director/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Scene", "CutsceneController", "StartCutscene")])]},
              {"name": "Crane", "transform": tf([-0.8, 17, -1.5], [40, 0, 0])},
              {"name": "Shots", "components": [{"type": "CameraPositionChanger", "_valueToAdd": [0, -4, 0]}]},
              {"name": "Shot", "components": [
                  {"type": "CutsceneBulletSpawner", "bulletSpawnPoint": r("stage/Player/Muzzle"),
                   "_bulletTemplate": f"{KIT}/film_bullet.json", "duration": 0.3, "delay": 0}]},
              cutscene(),
              {"template": f"{KIT}/film_actor.json", "name": "Villain", "transform": tf([5.0, 0, 17.5], [0, 240, 0]),
               "overrides": {("Body/" + k): v for k, v in
                             colours(cmat("rig_black"), cmat("rig_black"), smat("hair_brown")).items()}},
              {"name": "VillainMark", "transform": tf([0.2, 0, 13.0])},
              npc("Director", [3.9, 0, 12.4], 1.0, colours(smat("shirt_yellow"), smat("pants_brown"), smat("hair_grey")),
                  "Quiet on set!", 250),
              npc("Crew", [-3.8, 0, 15.5], 1.0, colours(smat("shirt_green"), smat("pants_navy"), smat("hair_blond")),
                  "That's a wrap!", 150, {"Bubble": {"SpeechBubble": {"_enableOnSegmentStart": False}},
                                          "Bubble/Canvas": {"active": False}}),
              gate(L, "scene")])

    stage(L, "old", "Stella, age 78: the awards night. She walks the red carpet past the photographers to\n"
          "the podium and takes her golden statuette; the hall applauds and her life ends in glory.",
          dict(name="S04", data="old", events=["Award"], final=True, gates=()), [
              floor(cmat("gala_floor"), closed=True), garden(1),
              player(1.0, colours(cmat("gown"), cmat("gown"), smat("hair_grey")), {"Carry": {"active": True}}),
              gala(),
              {"template": "kit/stage/collectible.json", "name": "Statuette", "transform": tf([0, 1.55, 16.5], None, [0.3, 0.6, 0.3]),
               "overrides": {"": {"MeshFilter": {"sharedMesh": "Capsule"}, "MeshRenderer": {"materials": [cmat("statuette_shine")]},
                                  "Collectible": {"_callback": [call("stage/Ending", "EventFirer", "TriggerEvent")]}}}},
              pad("Take", [0, 0.03, 15.8], size=1.1),
              npc("Host", [2.4, 0, 17.4], 1.0, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_brown")),
                  "And the winner is...", 210),
              npc("Fan_1", [-4.3, 0, 11.5], 1.0, colours(smat("shirt_red"), smat("pants_navy"), smat("hair_blond")),
                  "Stella!", 80),
              npc("Fan_2", [4.3, 0, 13.2], 1.0, colours(smat("shirt_green"), smat("pants_brown"), smat("hair_brown")),
                  "Over here!", 280, {"Bubble": {"active": False}}),
              merge_comp(ending(L, "award", "Award", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave"),
                  call("stage/Host/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Host", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Fan_1", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Fan_2", "AnimationTrigger", "TriggerAnimation", "Dance")]), firer("Award", 0.6))])

    scene(L, "Stella", "Level 10: Stella's life in four stages - the star of the school play, a stunt through sugar\n"
          "glass, the big scene of a film (a cutscene filmed on the set's camera) and her award. It ends\n"
          "in heaven.",
          ["child", "teen", "adult", "old"])


def school_stage():
    kids = [shape("Boards", [0, 0.03, 17.2], [9.0, 0.06, 4.6], cmat("stage_wood")),
            shape("CurtainL", [-4.3, 2.0, 19.2], [1.6, 4.0, 0.4], cmat("curtain"), comps=[CARVE]),
            shape("CurtainR", [4.3, 2.0, 19.2], [1.6, 4.0, 0.4], cmat("curtain"), comps=[CARVE]),
            shape("Valance", [0, 4.2, 19.2], [10.2, 0.7, 0.5], cmat("curtain"))]
    for i, x in enumerate([-3, -1.5, 0, 1.5, 3]):
        kids.append(shape(f"Footlight_{i}", [x, 0.12, 14.95], [0.25, 0.18, 0.25], cmat("footlight"), "Sphere"))
    kids += [shape("EaselL", [-4.9, 1.0, 15.4], [0.08, 2.0, 0.08], smat("wood"), rot=[0, 0, 8]),
             shape("EaselR", [-4.1, 1.0, 15.4], [0.08, 2.0, 0.08], smat("wood"), rot=[0, 0, -8]),
             sign("Poster", [-4.5, 2.3, 15.3], "THE LITTLE STAR", 380, 0.85)]
    return group("Hall", children=kids)


def stunt_wall(name, z, gap_x):
    """A wall across the floor with a sugar-glass window at gap_x that breaks when run into."""
    half = 0.9
    left_w, right_w = gap_x - half + 6.0, 6.0 - (gap_x + half)
    shards = [shape(f"Shard_{i}", [0.5 * (i % 3 - 1), 0.02, 0.5 + 0.35 * (i // 3)], [0.35, 0.02, 0.25],
                    cmat("sugar_glass"), rot=[0, 25 * i, 0]) for i in range(6)]
    return group(name, [0, 0, z], [
        shape("Left", [-6.0 + left_w / 2, 0.75, 0], [left_w, 1.5, 0.3], cmat("flat_wall"), comps=[CARVE]),
        shape("Right", [6.0 - right_w / 2, 0.75, 0], [right_w, 1.5, 0.3], cmat("flat_wall"), comps=[CARVE]),
        shape("Lintel", [gap_x, 2.05, 0], [2 * half + 0.1, 0.2, 0.35], cmat("flat_frame")),
        shape("FrameL", [gap_x - half, 1.0, -0.05], [0.12, 2.0, 0.35], cmat("flat_frame")),
        shape("FrameR", [gap_x + half, 1.0, -0.05], [0.12, 2.0, 0.35], cmat("flat_frame")),
        {"name": "Glass", "transform": tf([gap_x, 1.0, 0], None, [2 * half - 0.1, 2.0, 0.08]), "components": [
            {"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "materials": [cmat("sugar_glass")]},
            {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 6]},
            {"type": "DestroyableObstacle", "_timeToDestroy": 0.35, "_destroyParticle": r(f"stage/{name}/Glitter"),
             "_isShattered": True, "_shatteredObj": r(f"stage/{name}/Shards"),
             "_callback": [call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap")]}]},
        group("Shards", [gap_x, 0, 0], shards, active=False),
        caper.kit.burst("Glitter", "#E3F6FF", count=36, speed=4, size=0.2, pos=(gap_x, 1.3, 0.2)),
        {"name": "Through", "transform": tf([gap_x, 0, 1.4])}])


def fire(name, pos):
    """A fire of the stunt school: the flames' TriggerInteractant costs the stunt woman a life."""
    return group(name, pos, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6, 0], "size": [1.3, 1.2, 1.3]},
        {"type": "TriggerInteractant", "_callback": [
            call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall"),
            call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]}], children=[
        shape("Tray", [0, 0.05, 0], [1.5, 0.1, 1.5], smat("stone"), "Cylinder"),
        shape("Outer", [0, 0.55, 0], [1.1, 1.0, 1.1], xmat("fire_outer"), "Sphere"),
        shape("Inner", [0, 0.5, 0], [0.65, 0.75, 0.65], xmat("fire_inner"), "Sphere"),
        caper.kit.burst("Sparks", "#FFB347", rate=14, life=0.9, speed=1.6, size=0.28, gravity=-0.2, pos=(0, 0.6, 0),
                        looping=True, play=True, radius=0.4)])


def film_set():
    kids = [shape("TownL", [-3.9, 1.9, 20.2], [4.2, 3.8, 0.3], cmat("backdrop_town"), comps=[CARVE]),
            shape("TownR", [3.9, 1.9, 20.2], [4.2, 3.8, 0.3], cmat("backdrop_town"), comps=[CARVE]),
            shape("Sunset", [0, 4.4, 20.4], [12.0, 1.4, 0.2], cmat("backdrop_sky"))]
    for i, x in enumerate([-5.0, -2.8, 2.8, 5.0]):
        kids.append(shape(f"Window_{i}", [x, 2.4, 20.0], [0.9, 1.0, 0.05], cmat("footlight")))
    kids += [shape("Saloon", [-3.9, 3.95, 20.1], [3.0, 0.5, 0.1], cmat("stage_wood")),
             shape("Chair", [3.8, 0.45, 11.2], [0.8, 0.9, 0.7], cmat("chair_canvas"), comps=[CARVE]),
             sign("DirectorTag", [3.8, 1.35, 11.0], "DIRECTOR", 300, 0.7),
             shape("StarChair", [-3.4, 0.45, 6.4], [0.8, 0.9, 0.7], cmat("chair_canvas"), comps=[CARVE]),
             sign("StarTag", [-3.4, 1.35, 6.2], "STELLA", 260, 0.7)]
    return [group("Set", children=kids),
            {"template": f"{KIT}/film_rig.json", "name": "FilmRig", "transform": tf([-4.6, 0, 12.5], [0, 100, 0])},
            {"template": f"{KIT}/monitor.json", "name": "Monitor", "transform": tf([2.1, 0, 5.6])}]


def cutscene():
    v = "stage/Villain"
    steps = [
        ([call(v, "ActorController", "MoveToObject", r("stage/VillainMark")),
          call(v, "ActorController", "SetAnimatorTrigger", "WalkTrigger")], 1.4),
        ([call(v, "ActorController", "SetDuration", 0.4), call(v, "ActorController", "RotateToObject", r("stage/Player")),
          call(v, "ActorController", "SetAnimatorTrigger", "MoveTrigger")], 0.6),
        ([call("stage/Player", "AnimationTrigger", "TriggerAnimation", "FireTrigger"),
          call("stage/Shot", "CutsceneBulletSpawner", "SpawnBulletAndShoot", r(f"{v}/Body/Model/Hips/Body/Torso"))], 0.3),
        ([call(v, "ActorController", "OpenRagdollAfterDelay", 0.0)], 2.2),
        ([call("stage/Shots", "CameraPositionChanger", "AddPosition"),
          call("stage/Player", "PlayerMovement", "EnableMovement"),
          call("stage/Crew/Bubble", "SpeechBubble", "OpenBubble"),
          call("stage/Crew", "AnimationTrigger", "TriggerAnimation", "Dance"),
          call("stage/Director", "AnimationTrigger", "TriggerAnimation", "Dance"),
          call("stage/Gate", "SectionLoader", "OpenGate")], 0)]
    return {"name": "Scene", "components": [{"type": "CutsceneController", "_callbacks": [
        {"_callback": calls, "_waitTime": wait} for calls, wait in steps]}]}


def gala():
    kids = [shape("Carpet", [0, 0.02, 10.5], [2.6, 0.02, 17.0], cmat("red_carpet")),
            shape("Podium", [0, 0.6, 17.1], [1.4, 1.2, 0.9], cmat("podium"), comps=[CARVE]),
            shape("PodiumTop", [0, 1.22, 17.0], [1.6, 0.06, 1.1], cmat("post_gold")),
            shape("Stage", [0, 0.04, 18.5], [8.0, 0.08, 3.0], cmat("stage_wood")),
            sign("Title", [0, 3.4, 18.2], "BEST ACTRESS", 400, 1.0)]
    for side in (-1, 1):
        for i, z in enumerate([4, 8, 12]):
            kids.append(shape(f"Post_{side}_{i}", [side * 1.7, 0.5, z], [0.12, 0.5, 0.12], cmat("post_gold"), "Cylinder"))
        kids.append(shape(f"Rope_{side}", [side * 1.7, 0.85, 8], [0.05, 0.05, 8.0], cmat("rope")))
        kids.append(shape(f"Camera_{side}", [side * 4.6, 1.6, 14.5], [0.5, 0.35, 0.3], cmat("rig_black")))
        kids.append(shape(f"Flash_{side}", [side * 4.6, 1.95, 14.4], [0.3, 0.15, 0.1], cmat("flash")))
    return group("Gala", children=kids)


def autoplay():
    write_autoplay(LEVEL, "Level 10 played through: take the crown and bow on the star, run into the stunt fire once\n"
          "(a life lost and the stunt again), then through both sugar-glass windows onto the crash mat, stand on the mark while the scene is filmed, take the award, then\n"
          "the end screen's next button.",
          START + [
              {"walkTo": "S01/Grab", "within": 0.4}, {"wait": 1.0},
              {"walkTo": "S01/Mark/Star", "within": 0.4}, {"wait": 1.5}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/Wall_1/Through", "within": 0.4},
              {"walkTo": "S02/Fire_1", "within": 0.3, "timeout": 15},
              {"wait": 3.0},
              {"walkTo": "S02/Wall_1/Through", "within": 0.4},
              {"walkTo": "S02/Detour", "within": 0.4},
              {"walkTo": "S02/Detour2", "within": 0.4},
              {"walkTo": "S02/Wall_2/Through", "within": 0.4},
              {"walkTo": "S02/Land", "within": 0.4}, {"wait": 1.0}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/Mark", "within": 0.3}, {"wait": 6.5}] + through_gate("S03", "S04") + [
              {"walkTo": "S04/Take", "within": 0.4},
              NEXT])
