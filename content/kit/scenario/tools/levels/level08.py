"""Level 8: Eddie, an electrician."""
from common import *
from stages import *
import trades
from trades import *

LEVEL = "level08"
HAIR = smat("hair_brown")
ORANGE = xmat("trades_overall")


def build():
    L = LEVEL
    trades.build()
    for key, age, objective in [("child", 6, "Plug in the lamp"), ("teen", 15, "Fix all three gadgets"),
                                ("adult", 28, "Cut the power,\nthen fix the line"), ("middle", 50, "Switch on the town"),
                                ("old", 78, "Fix the old TV")]:
        segdata(L, key, age, f"kit/scenario/sprites/eddie_{key}.png", objective, "Heaven")
    rec = [report(L, "lamp", "Lit his first lamp", 10, 1, 0), report(L, "gadgets", "Fixed every gadget", 10, 2, 0),
           report(L, "line", "Mended the\npower line", 20, 3, -1), report(L, "shocked", "Shocked on the job", -10, 3, 1),
           report(L, "town", "Lit up the town", 20, 4, 0),
           report(L, "zapped", "One shock\ntoo many", -10, 5, 0, end=True)]
    board(L, rec)
    child(L)
    teen(L)
    adult(L)
    middle(L)
    old(L)
    scene(L, "Eddie", "Level 8: Eddie's life with electricity in five stages - a lamp plugged in, three gadgets\n"
          "mended in the workshop, a fallen power line made safe and mended (lives and a revive: the live\n"
          "wire shocks), the town switched on at the power station, and a last repair of his old TV that\n"
          "electrocutes him. It ends in heaven.",
          ["child", "teen", "adult", "middle", "old"])


def eddie(scale, shirt, pants, hair=HAIR, extra=None, helmet=False):
    over = merge({"Helmet": {"active": True}} if helmet else {}, extra or {})
    return hero(scale, colours(shirt, pants, hair), over, template="kit/scenario/trades/electrician.json")


def shocked_by(calls):
    """What follows the shock, once the skeleton has shaken."""
    return {"": {"Electrocute": {"_callback": calls}}}


def child(L):
    lamp_at, plug_at = [2.8, 0.05, 15.0], [-1.0, 0.06, 13.2]
    plugged = [call("stage/Socket", "ParticleSpawner", "SpawnParticleAtPoint"),
               call("stage/Later/Plugged", "GameObject", "SetActive", True),
               call("stage/Loose", "GameObject", "SetActive", False),
               call("stage/Plug", "GameObject", "SetActive", False),
               call("stage/Lamp", "ColorPropertyChanger", "ChangeColor"),
               call("stage/Lamp/Glow", "GameObject", "SetActive", True),
               call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
               call("stage/Mum", "AnimationTrigger", "TriggerAnimation", "Dance"),
               call("stage/Mum/Bubble", "SpeechBubble", "CloseBubble"),
               call("stage/Gate", "SectionLoader", "OpenGate")]
    stage(L, "child", "Eddie, age 6: the lamp in his room is unplugged. He pushes the plug into the socket:\n"
          "a few sparks, the lamp lights up and the gate opens.",
          dict(name="S01", data="child", events=["Plug"]), [
              floor(smat("floor_blue")), garden(0),
              eddie(0.7, smat("shirt_yellow"), smat("pants_navy")),
              lamp("Lamp", lamp_at),
              socket("Socket", [-3.2, 0, 15.5]),
              cable("Loose", [lamp_at, [1.5, 0.05, 14.4], [0.2, 0.05, 13.6], plug_at]),
              shape("Plug", plug_at, [0.22, 0.14, 0.3], xmat("trades_socket")),
              group("Later", children=[group("Plugged", children=[cable("Cable", [
                  lamp_at, [0.5, 0.05, 15.2], [-2.9, 0.05, 15.25], [-3.2, 0.5, 15.32]])], active=False)]),
              pad("PlugIn", [-3.2, 0.01, 14.2], [near("stage/Player", 0.7, [call("stage/PlugIn", "EventFirer", "TriggerEvent")]),
                                                 firer("Plug", 0.3)]),
              {"name": "Plugging", "components": [listener("Plug", plugged)]},
              npc("Mum", [0.6, 0, 18.6], 1.0, colours(smat("shirt_red"), smat("pants_navy"),
                                                      smat("hair_blond")), "Careful, Eddie!", 190),
              gate(L, "lamp")])


def teen(L):
    kids = []
    for i, (x, kind) in enumerate([(-3.6, "radio"), (0, "tv"), (3.6, "sign")]):
        n = i + 1
        kids.append(gadget(f"Gadget_{n}", [x, 0, 15], kind))
        kids.append(pad(f"Fix_{n}", [x, 0.01, 13.3], [near("stage/Player", 0.7, [
            call(f"stage/Gadget_{n}/Main", "MaterialChanger", "SetMaterial"),
            call(f"stage/Gadget_{n}", "ParticleSpawner", "SpawnParticleAtPoint"),
            call(f"stage/Gadget_{n}/On", "GameObject", "SetActive", True),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap"),
            call(f"stage/Fix_{n}", "EventFirer", "TriggerEvent")]), firer("Fixed")]))
    stage(L, "teen", "Eddie, age 15: the repair workshop. A radio, a television and a neon sign glint on the\n"
          "benches, broken; each he mends sparks, stops glinting and works again. With all three the gate\n"
          "opens.",
          dict(name="S02", data="teen", events=["Fixed"], resources=["Repairs"], counter=3), [
              floor(smat("wood")), garden(1),
              eddie(0.9, smat("shirt_green"), smat("pants_navy")),
              npc("Boss", [-4.5, 0, 8.6], 1.0, colours(xmat("trades_desk"), smat("pants_brown"), smat("hair_grey")),
                  "Fix them all, Eddie!", 150),
              shape("Toolbox", [4.6, 0.3, 8.2], [1.0, 0.6, 0.5], smat("block_red")),
              shape("Handle", [4.6, 0.7, 8.2], [0.5, 0.1, 0.1], xmat("trades_tophat")),
              ] + kids + [
              counted("Repairs", "Fixed", "Repairs", 3, well_done("Boss")),
              gate(L, "gadgets")])


def adult(L):
    top_l, top_r = [-3.4, 3.5, 19.5], [3.4, 3.5, 19.5]
    live_at = [0.6, 0, 12.2]
    cut = [call("stage/Breaker", "ComponentDisabler", "DisableComponent"),
           call("stage/Live/Sparks", "GameObject", "SetActive", False),
           call("stage/Box/On", "GameObject", "SetActive", False),
           call("stage/Box/Off", "GameObject", "SetActive", True),
           call("stage/Breaker", "ComponentEnabler", "EnableComponent"),
           call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap")]
    mend = [call("stage/Fallen", "GameObject", "SetActive", False),
            call("stage/Later/Mended", "GameObject", "SetActive", True),
            call("stage/PoleR", "ParticleSpawner", "SpawnParticleAtPoint"),
            call("stage/HouseL", "ColorPropertyChanger", "ChangeColor"),
            call("stage/HouseR", "ColorPropertyChanger", "ChangeColor"),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
            call("stage/Neighbour", "AnimationTrigger", "TriggerAnimation", "Dance"),
            call("stage/Neighbour/Bubble", "SpeechBubble", "CloseBubble"),
            call("stage/Gate", "SectionLoader", "OpenGate")]
    repair = pad("Repair", [3.0, 0.01, 17.8])
    # Live until the breaker is off: its checker comes on then (a ComponentEnabler).
    repair["components"].append(dict(near("stage/Player", 0.7, mend), enabled=False))
    pole_r = pole("PoleR", [3.4, 0, 19.5])
    pole_r["children"].append(sparks("Sparks", (0, 3.5, 0)))
    pole_r["components"] = [{"type": "ParticleSpawner", "_particle": r("stage/PoleR/Sparks"), "_playOnSegmentStart": False}]
    stage(L, "adult", "Eddie, age 28, a lineman: a power line has come down across the street and sparks. Touching\n"
          "the live wire electrocutes him (a life lost, the stage again; with none left the revive is\n"
          "offered). The breaker makes it safe and lets him mend the line: the houses light up and the\n"
          "gate opens.",
          dict(name="S03", data="adult", events=["Zap", "Cut"]), [
              floor(smat("road")), garden(0),
              eddie(1.0, ORANGE, ORANGE, helmet=True, extra=merge(lives(L, 2, "shocked"), shocked_by([
                  call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]))),
              pole("PoleL", [-3.4, 0, 19.5]), pole_r,
              house("HouseL", [-4.5, 0, 12.8], 4), house("HouseR", [4.5, 0, 14.2], 4),
              cable("Fallen", [top_l, [-2.6, 2.2, 17.5], [-1.4, 0.6, 15.0], [-0.4, 0.05, 13.4], [0.6, 0.05, 12.3]]),
              group("Later", children=[group("Mended", children=[cable("Line", sag(top_l, top_r))], active=False)]),
              {"name": "Live", "transform": tf(live_at), "components": [
                  near("stage/Player", 1.0, [call("stage/Live", "EventFirer", "TriggerEvent")]), firer("Zap", 0.2)],
               "children": [shape("Danger", [0, 0.01, 0], [2.0, 0.01, 2.0], xmat("trades_danger"), "Cylinder"),
                            group("Sparks", children=[sparks("Burst", looping=True, rate=30, play=True)])]},
              {"name": "Shock", "components": [listener("Zap", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "Electrocute", "StartAnimations")])]},
              group("Box", [-4.9, 0, 6.4], [
                  shape("Case", [0, 0.9, 0], [0.8, 1.2, 0.5], xmat("trades_steel"),
                        comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
                  shape("Bolt", [0, 1.15, -0.26], [0.3, 0.3, 0.02], xmat("trades_hazard")),
                  group("On", children=[shape("Lever", [0.2, 0.85, -0.3], [0.08, 0.35, 0.08], xmat("trades_lever"))]),
                  group("Off", children=[shape("Lever", [0.2, 0.55, -0.3], [0.08, 0.35, 0.08], xmat("trades_up"))],
                        active=False)]),
              pad("Breaker", [-3.9, 0.01, 6.2], [near("stage/Player", 0.7, cut),
                                                  {"type": "ComponentDisabler", "_components": [r("stage/Live")],
                                                   "_disableCollider": False},
                                                  {"type": "ComponentEnabler", "_components": [r("stage/Repair")]}]),
              repair,
              npc("Neighbour", [-1.9, 0, 17.4], 1.0, colours(smat("shirt_purple"), smat("pants_navy"), smat("hair_grey")),
                  "Our lights are out!", 170),
              gate(L, "line")])


def middle(L):
    kids = []
    blocks = [("House_1", [-4.5, 0, 14.6]), ("House_2", [4.5, 0, 15.2]), ("House_3", [4.5, 0, 19.4])]
    for i, x in enumerate([-2.8, 0, 2.8]):
        n = i + 1
        kids.append(group(f"Lever_{n}", [x, 0, 10.6], [
            group("Up", children=[shape("Handle", [0, 1.55, -0.2], [0.1, 0.45, 0.1], xmat("trades_lever")),
                                  shape("Knob", [0, 2.0, -0.2], [0.22, 0.22, 0.22], xmat("trades_lever"), "Sphere")]),
            group("Down", children=[shape("Handle", [0, 1.2, -0.45], [0.1, 0.45, 0.1], xmat("trades_up"), rot=[-70, 0, 0]),
                                    shape("Knob", [0, 1.25, -0.85], [0.22, 0.22, 0.22], xmat("trades_up"), "Sphere")],
                  active=False),
            sparks("Sparks", (0, 1.6, -0.3))],
            comps=[{"type": "ParticleSpawner", "_particle": r(f"stage/Lever_{n}/Sparks"), "_playOnSegmentStart": False}]))
        kids.append(pad(f"Switch_{n}", [x, 0.01, 9.3], [near("stage/Player", 0.7, [
            call(f"stage/Lever_{n}/Up", "GameObject", "SetActive", False),
            call(f"stage/Lever_{n}/Down", "GameObject", "SetActive", True),
            call(f"stage/Lever_{n}", "ParticleSpawner", "SpawnParticleAtPoint"),
            call(f"stage/{blocks[i][0]}", "ColorPropertyChanger", "ChangeColor"),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap"),
            call(f"stage/Switch_{n}", "EventFirer", "TriggerEvent")]), firer("Switched")]))
        kids.append(cable(f"Wire_{n}", sag([x, 1.0, 11.0], [blocks[i][1][0] * 0.8, 2.0, blocks[i][1][2]], 0.5)))
    for name, pos in blocks:
        kids.append(house(name, pos, 4))
    stage(L, "middle", "Eddie, age 50, at the power station: three levers on the desk each switch on a part of the\n"
          "town. With the last one the transformer surges and throws his apprentice, who would touch it,\n"
          "to the ground (an NpcRagdoll); the gate opens.",
          dict(name="S04", data="middle", events=["Switched"], resources=["Power"], counter=3), [
              floor(smat("stone")), garden(1), floor_collider(),
              eddie(1.0, ORANGE, ORANGE, smat("hair_brown"), helmet=True),
              shape("Desk", [0, 0.5, 11.0], [8.4, 1.0, 0.9], xmat("trades_desk"),
                    comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
              shape("Panel", [0, 1.3, 11.3], [8.4, 0.6, 0.1], xmat("trades_ticker")),
              group("Transformer", [-4.3, 0, 18.6], [
                  shape("Tank", [0, 1.0, 0], [1.4, 2.0, 1.2], xmat("trades_steel"),
                        comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
                  shape("Stripe", [0, 1.0, -0.61], [1.4, 0.3, 0.02], xmat("trades_hazard")),
                  shape("CoilL", [-0.35, 2.3, 0], [0.2, 0.3, 0.2], xmat("trades_socket"), "Cylinder"),
                  shape("CoilR", [0.35, 2.3, 0], [0.2, 0.3, 0.2], xmat("trades_socket"), "Cylinder"),
                  sparks("Sparks", (0, 2.4, 0), count=60)],
                  comps=[{"type": "ParticleSpawner", "_particle": r("stage/Transformer/Sparks"), "_playOnSegmentStart": False}]),
              {"template": "kit/scenario/trades/lineman.json", "name": "Apprentice", "transform": tf([-2.6, 0, 18.2]),
               "overrides": merge({("Body/" + k): v for k, v in colours(smat("shirt_blue"), smat("pants_navy"),
                                                                        smat("hair_blond")).items()},
                                  {"Bubble/Canvas/Text": {"Text": {"text": "Can I touch it?"}},
                                   "Body": {"transform": {"rotation": [0, 200, 0]}},  # the bubble keeps facing the camera
                                   "": {"NpcRagdoll": {"_callback": [
                                       call("stage/Apprentice/Bubble", "SpeechBubble", "CloseBubble")]}}})},
              ] + kids + [
              counted("Power", "Switched", "Power", 3, [
                  call("stage/Transformer", "ParticleSpawner", "SpawnParticleAtPoint"),
                  call("stage/Apprentice", "NpcRagdoll", "EnableRagdoll", r("stage/Transformer")),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Gate", "SectionLoader", "OpenGate")]),
              gate(L, "town")])


def old(L):
    stage(L, "old", "Eddie, age 78: his old television flickers. Tinkering with its plug, he is electrocuted one\n"
          "last time: the skeleton shakes, then falls back, and his bright life ends.",
          dict(name="S05", data="old", events=["Tinker", "Zapped"], final=True, gates=()), [
              floor(smat("floor_lilac"), closed=True), garden(0), floor_collider(),
              eddie(1.0, smat("shirt_purple"), smat("pants_brown"), smat("hair_grey"), extra=shocked_by([
                  call("stage/Ending", "EventFirer", "TriggerEvent")])),
              group("TV", [0, 0, 15.2], [
                  shape("Stand", [0, 0.35, 0], [1.6, 0.7, 0.8], xmat("trades_shelf"),
                        comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
                  shape("Box", [0, 1.3, 0], [1.4, 1.1, 0.9], xmat("trades_tv")),
                  shape("Screen", [0, 1.32, -0.46], [1.1, 0.8, 0.02], xmat("trades_bulb")),
                  shape("AerialL", [-0.3, 2.2, 0], [0.03, 0.6, 0.03], xmat("trades_steel"), "Cylinder", rot=[0, 0, 30]),
                  shape("AerialR", [0.3, 2.2, 0], [0.03, 0.6, 0.03], xmat("trades_steel"), "Cylinder", rot=[0, 0, -30])]),
              socket("Socket", [1.9, 0, 15.6]),
              living_room(), lamp("SideLamp", [4.4, 0, 16.5]),
              cable("Lead", [[0.5, 0.9, 15.4], [1.0, 0.05, 15.0], [1.9, 0.05, 15.3], [1.9, 0.5, 15.42]]),
              pad("Fix", [1.2, 0.01, 13.8], [near("stage/Player", 0.7, [call("stage/Fix", "EventFirer", "TriggerEvent")]),
                                             firer("Tinker", 0.3)]),
              {"name": "Tinkering", "components": [listener("Tinker", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Socket", "ParticleSpawner", "SpawnParticleAtPoint"),
                  call("stage/Player", "Electrocute", "StartAnimations")])]},
              npc("Wife", [-2.6, 0, 16.8], 1.0, colours(smat("shirt_yellow"), smat("pants_navy"), smat("hair_grey")),
                  "Call a repairman!", 160),
              merge_comp(ending(L, "zapped", "Zapped", [
                  call("stage/Player", "PlayerRagdoll", "EnableAndForceRagdoll"),
                  call("stage/Wife", "AnimationTrigger", "TriggerAnimation", "Jump"),
                  call("stage/Wife/Bubble", "SpeechBubble", "CloseBubble")]), firer("Zapped"))])


def living_room():
    """An old couple's sitting room: a rug before the television and an armchair."""
    chair = xmat("trades_curtain")
    return group("Room", children=[
        shape("Rug", [0, 0.01, 12.2], [4.4, 0.01, 3.0], xmat("trades_carpet"), "Cylinder"),
        group("Armchair", [-3.4, 0, 11.8], [
            shape("Seat", [0, 0.35, 0], [1.3, 0.5, 1.2], chair,
                  comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
            shape("Back", [0, 0.95, 0.5], [1.3, 0.9, 0.25], chair),
            shape("ArmL", [-0.6, 0.7, 0], [0.2, 0.35, 1.2], chair),
            shape("ArmR", [0.6, 0.7, 0], [0.2, 0.35, 1.2], chair)], rot=[0, 200, 0])])


def autoplay():
    write_autoplay(LEVEL, "Level 8 played through: plug in the lamp, mend the three gadgets, walk into the live wire\n"
          "twice (a replay, then a revive through the rewarded ad), cut the power and mend the line, pull\n"
          "the three levers, tinker with the old TV, then the end screen's next button.",
          START + [
              {"walkTo": "S01/PlugIn", "within": 0.4},
              {"wait": 1.5}] + through_gate("S01", "S02") + walk_each("S02", ["Fix_1", "Fix_2", "Fix_3"]) + [
              {"wait": 0.5}] + through_gate("S02", "S03") + lose_twice_and_revive("S03", "Live", 0.9) + [
              {"walkTo": "S03(Clone)/Breaker", "within": 0.4},
              {"wait": 0.5},
              {"walkTo": "S03(Clone)/Repair", "within": 0.4},
              {"wait": 0.5}] + through_gate("S03(Clone)", "S04") + walk_each("S04", ["Switch_1", "Switch_2", "Switch_3"]) + [
              {"wait": 1.0}] + through_gate("S04", "S05") + [
              {"walkTo": "S05/Fix", "within": 0.4},
              dict(NEXT, timeout=90)])
