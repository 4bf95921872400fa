"""Level 14, a special level: Lola, a performer of a festival town."""
from common import *
from stages import *
import fiesta
from fiesta import m, dress, sign, fade_in, spotlight, street, bunting

LEVEL = "level14"
PERFORMER = "kit/scenario/fiesta/performer.json"
TORSO = "stage/Player/Model/Hips/Body/Torso"
MOUTH = "stage/Player/Model/Hips/Body/Head/Mouth"


def lola(scale, clothes, overrides=None):
    return hero(scale, clothes, overrides, template=PERFORMER)


def person(name, pos, shirt, pants, hair, words=None, turn=180, scale=1.0):
    """A townsperson; one without words keeps its bubble shut."""
    extra = {} if words else {"Bubble": {"active": False}}
    return npc(name, pos, scale, colours(shirt, pants, hair), words or "", turn, extra)


def face_us(point, then=()):
    """Overrides that let Lola turn towards point (on the camera's side, so her face shows), then
    run the calls then."""
    return {"": {"RotationToObject": {"_target": r(point), "_callback": list(then)}}}


TURN = [call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
        call("stage/Player", "RotationToObject", "RotateToObject")]
GO_ON = [call("stage/Player", "PlayerMovement", "EnableMovement")]


def spawner(burst):
    """A particle burst that a designer call plays (its ParticleSpawner)."""
    burst["components"].append({"type": "ParticleSpawner", "_particle": r("stage/" + burst["name"]), "_playOnSegmentStart": False})
    return burst


def tile(name, pos, colour, event):
    """A coloured dance tile: stepping on it plays a hop, lights it up and counts a step."""
    return shape(name, pos, [1.5, 0.02, 1.5], m(colour), "Cylinder", comps=[
        near("stage/Player", 0.8, [call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                                   call(f"stage/{name}/Glow", "GameObject", "SetActive", True),
                                   call(f"stage/{name}", "EventFirer", "TriggerEvent")]),
        firer(event)], children=[
        group("Glow", [0, 0, 0], [shape("Ring", [0, 0.6, 0], [1.1, 0.4, 1.1], m("beam"), "Cylinder"),
                                  fiesta.burst("Sparks", "#FFE680", count=24, speed=3, pos=(0, 0.5, 0), play=True)],
              active=False)])


def card(name, pos):
    """A judge's score card, folded away until it pops up (a GenericTweenEvent scaling it in)."""
    return group(name, pos, [shape("Board", [0, 0, 0], [0.7, 0.5, 0.05], m("table_cloth")),
                             shape("Ten", [0, 0, -0.04], [0.5, 0.3, 0.02], m("flag_red"))], scale=[0.01, 0.01, 0.01],
                 comps=[{"type": "GenericTweenEvent", "posChange": False, "scaleChange": True,
                         "_startScale": [0.01, 0.01, 0.01], "_endScale": [1, 1, 1], "_animationTime": 0.6,
                         "_animationEase": "OutBack"}])


def fan(i, x, z):
    """A fan behind the velvet rope and the spot before her where Lola signs an autograph."""
    side = 1 if x > 0 else -1
    shirts = [smat("shirt_yellow"), smat("shirt_green"), smat("shirt_orange")]
    words = ["Sign it, Lola!", None, "We love you!"][i - 1]
    return [person(f"Fan_{i}", [x, 0, z], shirts[i - 1], smat("pants_navy"), smat("hair_blond" if i % 2 else "hair_brown"),
                   words, 270 if side > 0 else 90, 0.95),
            pad(f"Sign_{i}", [x - side * 1.9, 0.01, z], [
                near("stage/Player", 0.7, [call(f"stage/Fan_{i}", "AnimationTrigger", "TriggerAnimation", "Jump"),
                                           call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap"),
                                           call(f"stage/Sign_{i}", "EventFirer", "TriggerEvent")]),
                firer("Signed")], size=1.1)]


def ropes():
    kids = []
    for side in (-1, 1):
        for k, z in enumerate([3, 7.5, 12, 16.5]):
            kids.append(shape(f"Post{side}_{k}", [side * 2.0, 0.5, z], [0.14, 0.5, 0.14], m("gold"), "Cylinder"))
            if k:
                kids.append(shape(f"Rope{side}_{k}", [side * 2.0, 0.8, z - 2.25], [0.07, 0.07, 4.4], m("curtain")))
    return group("Ropes", children=kids)


def photographer(name, pos, turn):
    return group(name, [0, 0, 0], [
        person(name + "Man", pos, smat("shirt_purple"), smat("pants_brown"), smat("hair_grey"), None, turn, 0.95),
        shape(name + "Camera", [pos[0] - 0.35 * (1 if pos[0] > 0 else -1), 1.5, pos[2]], [0.35, 0.25, 0.25], m("camera_body")),
        fiesta.burst(name + "Flash", "#FFFFFF", rate=1.2, life=0.15, speed=0.1, size=1.0, gravity=0,
                     pos=(pos[0] - 0.5 * (1 if pos[0] > 0 else -1), 1.55, pos[2]), looping=True, play=True, radius=0.05)])


def hall():
    """The theatre: rows of seats on both sides of the aisle, the stage with its wings, backdrop,
    painted stars and footlights."""
    kids = []
    for side in (-1, 1):
        for k, z in enumerate([2.0, 4.2, 6.4, 8.6]):
            kids += [shape(f"Seat{side}_{k}", [side * 5.0, 0.25, z], [1.6, 0.5, 0.8], m("curtain")),
                     shape(f"Back{side}_{k}", [side * 5.0, 0.65, z - 0.45], [1.6, 0.8, 0.15], m("curtain_dark"))]
    kids += [shape("Stage", [0, 0.02, 16.2], [12, 0.04, 10], m("boards")),
             shape("Lip", [0, 0.03, 11.2], [12, 0.05, 0.3], m("boards_dark")),
             shape("Backdrop", [0, 2.6, 21.2], [12, 5.2, 0.3], m("backdrop")),
             shape("WingL", [-5.3, 2.6, 16.5], [1.4, 5.2, 9], m("curtain")),
             shape("WingR", [5.3, 2.6, 16.5], [1.4, 5.2, 9], m("curtain")),
             shape("Valance", [0, 5.0, 20.8], [12, 0.8, 0.5], m("curtain_dark"))]
    kids += [shape(f"Star_{i}", [x, y, 21.0], [0.35, 0.35, 0.05], m("star"), "Sphere")
             for i, (x, y) in enumerate([(-3, 3.8), (-1, 4.3), (1.4, 3.6), (3.2, 4.2), (-2, 2.6), (2.2, 2.8)])]
    kids += [shape(f"Footlight_{i}", [-4 + 1.0 * i, 0.08, 11.5], [0.22, 0.12, 0.22], m("candle"), "Sphere") for i in range(9)]
    return group("Hall", children=kids)


def final_bow():
    """The bow: roses rain, friends cheer, the curtain falls 1.6 s later; once it is down (Fin)
    the scene ends the life, so the bow is seen to its end."""
    end = ending(LEVEL, "bow", "Bow", TURN + [  # to the hall, where her audience sits
        call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Bow"),
        call("stage/Roses", "ParticleSpawner", "SpawnParticleAtPoint"),
        call("stage/Friend_1", "AnimationTrigger", "TriggerAnimation", "Jump"),
        call("stage/Friend_2", "AnimationTrigger", "TriggerAnimation", "Jump")] + [
        call(f"stage/Guest_{i}", "AnimationTrigger", "TriggerAnimation", "Wave") for i in range(4)] + [  # an ovation
        call("stage/Friend_1/Bubble", "SpeechBubble", "CloseBubble"),
        call("stage/Curtain", "EventFirer", "TriggerEvent"),
        call("stage/Ending/EndOfLife", "EventFirer", "TriggerEvent")], scene_ends=False)
    end["children"].append({"name": "EndOfLife", "components": [firer("Fin", 2.6), listener("Fin")]})
    return merge_comp(end, firer("Bow", 0.4))


def build():
    L = LEVEL
    fiesta.main()
    hair = xmat("hair_black")
    for key, age, objective in [("child", 6, "Try on Grandma's\ndress"), ("teen", 16, "Dance on the\nthree tiles"),
                                ("young", 22, "Run! The bulls\nare coming!"), ("star", 30, "Sign autographs\nfor 3 fans"),
                                ("old", 74, "Eat the cake, then\ntake a last bow")]:
        segdata(L, key, age, f"kit/scenario/sprites/lola_{key}.png", objective, "Heaven")
    rec = [report(L, "dress", "Wore Grandma's dress", 10, 1, 0), report(L, "contest", "Won the dance contest", 20, 2, 0),
           report(L, "bulls", "Outran the bulls", 10, 3, -1), report(L, "trampled", "Caught by the bulls", -10, 3, 1),
           report(L, "star", "Became a star", 20, 4, 0), report(L, "bow", "Took a last bow", 20, 5, 0, end=True)]
    board(L, rec)

    stage(L, "child", "Lola, age 6: the festival street outside Grandma's house. Her costume trunk stands open;\n"
          "stepping up to it dresses Lola in the red polka-dot dress (a PlayerTextureChanger repaints\n"
          "her costume's shared material, the dress leaves the trunk), she grins and the gate opens. The\n"
          "zone at the start puts her everyday clothes back on, should the life be played again.",
          dict(name="S01", data="child"), [
              floor(m("cobble")), street(0),
              {"name": "Everyday", "transform": tf([0, 1, 2]), "components": [
                  {"type": "BoxCollider", "isTrigger": True, "size": [3, 2, 3]},
                  {"type": "PlayerTextureChanger", "_skinnedMeshRenderers": [r(TORSO)],
                   "_texture": asset(fiesta.tex("plain")), "_disableObjects": []}]},
              lola(0.72, dress(m("dress_kid"), m("dress_kid"), hair), face_us("stage/Onlookers", GO_ON)),
              {"name": "Onlookers", "transform": tf([1.6, 0, 5])},
              fiesta.trunk("Trunk", [2.4, 0, 13.2]),
              {"name": "Wardrobe", "transform": tf([2.4, 1, 11.8]), "components": [
                  {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 2, 1.2]},
                  {"type": "PlayerTextureChanger", "_skinnedMeshRenderers": [r(TORSO)],
                   "_texture": asset(fiesta.tex("polka")), "_disableObjects": [r("stage/Trunk/Dress")]}]},
              pad("DressUp", [2.4, 0.01, 11.8], [
                  near("stage/Player", 0.8, TURN + [
                      call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                      call(MOUTH, "BlendShapeChanger", "ChangeBlendShape", -90),
                      call("stage/Twirl", "ParticleSpawner", "SpawnParticleAtPoint"),
                      call("stage/Grandma", "AnimationTrigger", "TriggerAnimation", "Dance"),
                      call("stage/Grandma/Bubble", "SpeechBubble", "CloseBubble"),
                      call("stage/Gate", "SectionLoader", "OpenGate")])]),
              spawner(fiesta.burst("Twirl", "#FFFFFF", count=40, speed=4, pos=(2.4, 1.2, 11.8), material=m("petal_pink"))),
              person("Grandma", [-2.0, 0, 14.5], fiesta.m("shawl_old"), smat("pants_navy"), smat("hair_grey"),
                     "Try it on, Lola!", 150),
              gate(L, "dress")])

    win_fade, win_calls, win_events = fade_in("WinFade", "stage/Winner/Canvas")
    stage(L, "teen", "Lola, age 16: the dance contest on the town square. Each of the three coloured tiles she\n"
          "dances onto lights up and counts; with all three the judges' cards pop up (GenericTweenEvents),\n"
          "the WINNER sign fades in (a CanvasGroup raised step by step), she beams and the gate opens.",
          dict(name="S02", data="teen", events=["Stepped"] + win_events, resources=["Steps"], counter=3), [
              floor(m("plaza")), street(1),
              lola(0.88, dress(m("dress_teen"), m("dress_teen"), hair), face_us("stage/Onlookers", GO_ON)),
              {"name": "Onlookers", "transform": tf([1.2, 0, 5])},
              shape("Boards", [0, 0.02, 12.5], [8.4, 0.03, 5.2], m("boards")),
              shape("Edge", [0, 0.01, 12.5], [8.8, 0.02, 5.6], m("boards_dark")),
              tile("Step_1", [-2.6, 0.05, 12.5], "flag_red", "Stepped"),
              tile("Step_2", [0, 0.05, 13.6], "flag_yellow", "Stepped"),
              tile("Step_3", [2.6, 0.05, 12.5], "flag_blue", "Stepped"),
              counted("Steps", "Stepped", "Steps", 3, TURN + [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call(MOUTH, "BlendShapeChanger", "ChangeBlendShape", -90),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Judge_1", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Judge_3", "AnimationTrigger", "TriggerAnimation", "Jump")]
                  + [call(f"stage/Card_{i}", "GenericTweenEvent", "StartTween") for i in (1, 2, 3)] + win_calls),
              shape("JudgeTable", [-1.8, 0.45, 17.2], [3.1, 0.9, 1.0], m("table_cloth"),
                    comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
              person("Judge_1", [-2.85, 0, 18.1], smat("shirt_red"), smat("pants_navy"), smat("hair_grey"), None, 180),
              person("Judge_2", [-1.8, 0, 18.1], smat("shirt_purple"), smat("pants_brown"), smat("hair_brown"), None, 180),
              person("Judge_3", [-0.75, 0, 18.1], smat("shirt_green"), smat("pants_navy"), smat("hair_blond"), None, 180),
              card("Card_1", [-2.85, 1.5, 17.0]), card("Card_2", [-1.8, 1.5, 17.0]), card("Card_3", [-0.75, 1.5, 17.0]),
              sign("Contest", [-1.3, 3.2, 18.4], "DANCE CONTEST", size=(330, 90), font=40, colour="#FFD96A", scale=0.01),
              sign("Winner", [2.4, 2.3, 16.2], "WINNER: LOLA!", size=(420, 110), font=52, colour="#FFD96A", hidden=True,
                   scale=0.01),
              win_fade,
              gate(L, "contest")])

    stage(L, "young", "Lola, age 22: the bull run of the fiesta. The gate at the end of the street is open;\n"
          "two seconds after she arrives the herd (a BullGroup) charges down the street behind her.\n"
          "Its trigger (a TriggerInteractant) touching her knocks her down: a life is lost and the run\n"
          "starts again; with none left the revive is offered.",
          dict(name="S03", data="young", events=["Release"]), [
              floor(m("cobble")), street(0),
              start([call("stage/Gate", "SectionLoader", "OpenGate"), call("stage/Release", "EventFirer", "TriggerEvent")]),
              lola(0.95, dress(m("suit_run"), m("scarf"), hair), merge(lives(L, 2, "trampled"), {"": {"Interactable": {
                  "_callback": [call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                                call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall"),
                                call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]}}})),
              {"name": "Release", "components": [firer("Release", 1.5), listener("Release", [
                  call("stage/Run/Herd", "GameObject", "SetActive", True),
                  call("stage/Run/Behind", "GameObject", "SetActive", True),
                  call("stage/Run/Herd", "BullGroup", "MoveGroup"),
                  call("stage/Crowd_1", "AnimationTrigger", "TriggerAnimation", "Jump")])]},
              # The herd and the street it comes down are shown when it is let loose: till then the
              # stage before still stands there (a stage's direct children are all shown with it).
              group("Run", children=[shape("Behind", [0, -0.12, -5], [12, 0.2, 10], m("cobble"), active=False),
              {"name": "Herd", "active": False, "transform": tf([0, 0, -8]), "components": [
                  {"type": "BullGroup", "_movePointTransform": r("stage/RunEnd"), "_movementTime": 3.7},
                  {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                  {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 1.1], "size": [11.6, 2, 1.4]},
                  {"type": "TriggerInteractant", "_alwaysInteract": False},
                  {"type": "NavMeshModifier", "ignoreFromBuild": True}], "children": [
                  {"template": "kit/scenario/fiesta/bull.json", "name": f"Bull_{i}", "transform": tf([x, 0, z])}
                  for i, (x, z) in enumerate([(-3.8, 0), (0, 0.3), (3.8, 0), (-1.9, -2.4), (1.9, -2.2)])]}]),
              {"name": "RunEnd", "transform": tf([0, 0, 19.6])},
              person("Crowd_1", [-7.0, 0, 9], smat("shirt_red"), smat("pants_navy"), smat("hair_brown"), "Run, Lola, run!", 90),
              person("Crowd_2", [-7.0, 0, 14], fiesta.m("whitewash"), fiesta.m("scarf"), smat("hair_blond"), None, 90),
              person("Crowd_3", [7.0, 0, 6], fiesta.m("whitewash"), fiesta.m("scarf"), smat("hair_grey"), None, 270),
              person("Crowd_4", [7.0, 0, 12.5], smat("shirt_yellow"), smat("pants_brown"), hair, None, 270),
              gate(L, "bulls")])

    star_fade, star_calls, star_events = fade_in("StarFade", "stage/Marquee/Canvas")
    stage(L, "star", "Lola, age 30, a star: the red carpet to the theatre. She waves as she walks (an\n"
          "AnimationMaskChanger raises the arm layer, then lets it fade), spotlights sweep the sky\n"
          "(GenericTweenEvents), cameras flash; three fans each get an autograph, then her name fades in\n"
          "on the marquee (a CanvasGroup) and the theatre's door opens.",
          dict(name="S04", data="star", events=["Signed"] + star_events, resources=["Fans"], counter=3), [
              floor(m("boards_dark")), street(1, flags=False),
              start([call("stage/Player", "AnimationMaskChanger", "SetWeight"),
                     call("stage/SpotL/Pivot", "GenericTweenEvent", "StartTween"),
                     call("stage/SpotR/Pivot", "GenericTweenEvent", "StartTween")]),
              lola(1.0, dress(m("gown_star"), m("gown_star"), hair)),
              shape("Carpet", [0, 0.01, 11], [3.0, 0.02, 22], m("carpet")),
              ropes(),
              ] + fan(1, -3.3, 5.5) + fan(2, 3.3, 10) + fan(3, -3.3, 14.5) + [
              counted("Fans", "Signed", "Fans", 3, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Fan_1/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Fan_3/Bubble", "SpeechBubble", "CloseBubble")] + star_calls),
              photographer("PhotoL", [-5.0, 0, 17.5], 150), photographer("PhotoR", [5.0, 0, 7.5], 240),
              spotlight("SpotL", [-5.3, 0, 20.2], 25), spotlight("SpotR", [5.3, 0, 20.2], 25),
              shape("FacadeL", [-4.2, 1.6, 21.3], [3.6, 3.2, 0.5], m("curtain_dark")),
              shape("FacadeR", [4.2, 1.6, 21.3], [3.6, 3.2, 0.5], m("curtain_dark")),
              shape("Lintel", [0, 3.5, 21.3], [12, 0.5, 0.6], m("gold")),
              sign("Marquee", [0, 3.5, 20.9], "LOLA * TONIGHT", size=(480, 100), font=52, colour="#FFD96A", hidden=True,
                   scale=0.01),
              star_fade,
              gate(L, "star")])

    stage(L, "old", "Lola, age 74: her farewell gala on the theatre's stage. A slice of the cake fills her\n"
          "out (the torso's blend shape, by a BlendShapeChanger); at the front of the stage she takes her\n"
          "last bow, roses rain down, the curtain falls in front of her (a GenericTweenEvent) and the life\n"
          "ends, waving and dancing, in the special afterlife.",
          dict(name="S05", data="old", events=["Bow", "Curtain", "Fin"], final=True, gates=()), [
              floor(m("carpet"), closed=True),
              lola(1.0, dress(m("shawl_old"), m("curtain_dark"), smat("hair_grey")), face_us("stage/Audience")),
              {"name": "Audience", "transform": tf([0, 0, 4])},
              hall(),
              fiesta.cake("Cake", [-2.6, 0, 6.2]),
              pad("Taste", [-2.6, 0.01, 4.8], [near("stage/Player", 0.7, [
                  call(TORSO, "BlendShapeChanger", "ChangeBlendShape", -60),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Cake/Tier2", "GameObject", "SetActive", False),
                  call("stage/Cake/Icing2", "GameObject", "SetActive", False),
                  call("stage/Cake/Candle", "GameObject", "SetActive", False),
                  call("stage/Cake/Flame", "GameObject", "SetActive", False)])]),
              person("Friend_1", [2.4, 0, 6.5], smat("shirt_blue"), smat("pants_brown"), smat("hair_grey"), "Bravo, Lola!", 200),
              person("Friend_2", [3.2, 0, 9.0], smat("shirt_red"), smat("pants_navy"), smat("hair_grey"), None, 230),
              ] + [person(f"Guest_{i}", [x, 0, z], shirt, smat("pants_navy"), hair_, None, 10 * (1 if x < 0 else -1), 0.9)
                   for i, (x, z, shirt, hair_) in enumerate([(-4.4, 3.1, smat("shirt_green"), smat("hair_grey")),
                                                             (4.4, 5.3, smat("shirt_yellow"), smat("hair_brown")),
                                                             (-4.4, 7.5, smat("shirt_orange"), smat("hair_blond")),
                                                             (4.4, 9.7, smat("shirt_purple"), smat("hair_grey"))])] + [
              pad("Bow", [0, 0.05, 15.4], [near("stage/Player", 0.7, [call("stage/Ending", "EventFirer", "TriggerEvent")])]),
              spawner(fiesta.burst("Roses", "#FFFFFF", count=70, speed=2.5, size=0.35, gravity=0.5, pos=(0, 5.0, 15.4),
                                   radius=1.5, material=m("petal_red"))),
              {"name": "Curtain", "components": [firer("Curtain", 1.6), listener("Curtain", [
                  call("stage/Drop", "GenericTweenEvent", "StartTween")])]},
              group("Drop", [0, 5.8, 13.9], [shape("Cloth", [0, -2.9, 0], [10.4, 5.8, 0.25], m("curtain")),
                                              shape("Fringe", [0, -5.7, -0.05], [10.4, 0.2, 0.3], m("gold"))],
                    scale=[1, 0.01, 1], comps=[{"type": "GenericTweenEvent", "posChange": False, "scaleChange": True,
                                                "_startScale": [1, 0.01, 1], "_endScale": [1, 1, 1], "_animationTime": 1.8,
                                                "_animationEase": "OutBounce"}]),
              final_bow()])

    scene(L, "Lola", "Level 14, a special level: Lola's life on the stage of a festival town in five stages - a\n"
          "child in Grandma's dress, a dance contest won, the bull run outrun (lives and a replay), a star on\n"
          "the red carpet and a last bow. It ends in heaven with the special ghost.",
          ["child", "teen", "young", "star", "old"],
          special=True)


def autoplay():
    write_autoplay(LEVEL, "Level 14 (a special level) played through: dress up at the trunk, dance on the three\n"
          "tiles, outrun the bulls to the gate, sign three autographs, eat the cake and bow, then the end\n"
          "screen's next button.",
          START + [
              {"walkTo": "S01/DressUp", "within": 0.5},
              {"wait": 1.0}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/Step_1", "within": 0.4},
              {"walkTo": "S02/Step_2", "within": 0.4},
              {"walkTo": "S02/Step_3", "within": 0.4},
              {"wait": 1.5}] + through_gate("S02", "S03") + through_gate("S03", "S04") + [
              {"walkTo": "S04/Sign_1", "within": 0.4},
              {"walkTo": "S04/Sign_2", "within": 0.4},
              {"walkTo": "S04/Sign_3", "within": 0.4},
              {"wait": 1.5}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/Taste", "within": 0.4},
              {"wait": 1.5},
              {"walkTo": "S05/Bow", "within": 0.4},
              dict(NEXT, timeout=90)])
