"""Level 11, a special level: Kai, a lucky one."""
from common import *
from stages import *
from casino import *

LEVEL = "level11"


def build():
    L = LEVEL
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
                  call("stage/Dealer", "AnimationTrigger", "TriggerAnimation", "Dance"),
                  call("stage/Luck", "SoundPlayer", "PlaySound", "jackpot")]}}})) if s["name"].startswith("Slot")
                   else s for s in slot_row(win=True)] + [
              {"name": "Luck", "components": [firer("Spun"), {"type": "SoundPlayer"}]},  # the win's coins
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

    scene(L, "Kai", "Level 11, a special level: Kai's lucky life in four stages - a ball through a window, a\n"
          "pinata, the jackpot and a last dance. It ends in heaven with the special ghost.",
          ["child", "teen", "adult", "old"], special=True)


def autoplay():
    write_autoplay(LEVEL, "Level 11 (a special level) played through: kick the ball, smash the pinata, hit the\n"
          "jackpot, dance, then the end screen's next button.",
          START + [
              {"walkTo": "S01/Kick", "within": 0.8},
              {"wait": 1.0}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/Pinata", "within": 0.6},
              {"wait": 0.5}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/Play_2", "within": 0.4},
              {"wait": 3.0}] + through_gate("S03", "S04") + [
              {"walkTo": "S04/Dance", "within": 0.4},
              NEXT])
