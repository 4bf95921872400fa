"""Level 7: Monty, who always wanted more."""
from common import *
from stages import *
import trades
from trades import *

LEVEL = "level07"
HAIR = xmat("hair_black")


def build():
    L = LEVEL
    trades.build()
    for key, age, objective in [("baby", 2, "Fill the piggy bank"), ("child", 8, "Buy the toy robot"), ("teen", 14, "Play every game"),
                                ("adult", 32, "Buy the rising stocks"),
                                ("old", 68, "Suit up and buy\nyour dream ride")]:
        segdata(L, key, age, f"kit/scenario/sprites/monty_{key}.png", objective, "Hell")
    rec = [report(L, "piggy", "Saved every coin", 10, 1, 0), report(L, "robot", "Bought a toy robot", 5, 2, 0),
           report(L, "tokens", "Spent every token", -10, 3, 0),
           report(L, "fortune", "Made a fortune", 10, 4, -1), report(L, "crash", "Lost it all\nin a crash", -10, 4, 1),
           report(L, "crushed", "Crushed by his\ndream ride", -30, 5, 0, end=True)]
    board(L, rec)
    baby(L)
    child(L)
    teen(L)
    adult(L)
    old(L)
    scene(L, "Monty", "Level 7: Monty's life of wanting things in five stages - a piggy bank filled, a toy\n"
          "robot bought with his pocket money, every token spent at the arcade, a fortune on the trading floor (lives and a\n"
          "revive: red stocks crash), and in old age a gold suit and the dream ride the dealer drops\n"
          "on him. It ends in hell.",
          ["baby", "child", "teen", "adult", "old"], fail_at_end=False,
          frame_calls={"S05": {"Suit/CameraStep": [
              call("frame/Main Camera", "CameraFollow", "ChangeTargetTransform", r("s5/Wardrobe/Rich"))]}})


def monty(scale, shirt, pants, hair=HAIR, extra=None, name="Player"):
    o = hero(scale, colours(shirt, pants, hair), extra, template="kit/scenario/trades/buyer.json")
    o["name"] = name
    return o


def baby(L):
    coins = [{"template": "kit/stage/collectible.json", "name": f"Coin_{i + 1}", "transform": tf(pos, [90, 0, 0], [0.6, 0.1, 0.6]),
              "overrides": {"": {"MeshFilter": {"sharedMesh": "Cylinder"},
                                 "MeshRenderer": {"materials": [xmat("trades_coin_shine")]}}}}
             for i, pos in enumerate([[-3, 0.45, 7], [3, 0.45, 10], [-1.5, 0.45, 13.5]])]
    stage(L, "baby", "Monty, age 2: three shiny coins on the nursery floor. He picks them up and carries them\n"
          "to his piggy bank; a full piggy bank opens the gate.",
          dict(name="S01", data="baby", counter=3), [
              floor(smat("floor_pink")), garden(1),
              hero(0.6, colours(smat("diaper"), smat("diaper"), HAIR), {"Carry": {"active": True}},
                   template="kit/stage/player.json"),
              ] + coins + [
              piggy_bank("Piggy", [2.5, 0, 17.5], 3, well_done("Dad")), piggy_looks("PiggyLooks", [2.5, 0, 17.5]),
              npc("Dad", [-2.6, 0, 18.5], 1.0, colours(smat("shirt_blue"), smat("pants_navy"), HAIR), "Save it, Monty!", 160),
              gate(L, "piggy")])


def child(L):
    pay = [call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
           call("stage/Till", "MachineCoins", "PopCoin"),
           call("stage/Pay/Coin2", "EventFirer", "TriggerEvent"),
           call("stage/Pay/Coin3", "EventFirer", "TriggerEvent"),
           call("stage/Pay/Sold", "EventFirer", "TriggerEvent")]
    sold = [call("stage/Counter/Robot", "GameObject", "SetActive", False),
            call("stage/Player/Robot", "GameObject", "SetActive", True),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
            call("stage/Player", "PlayerMovement", "EnableMovement"),
            call("stage/Keeper", "AnimationTrigger", "TriggerAnimation", "Dance"),
            call("stage/Keeper/Bubble", "SpeechBubble", "CloseBubble"),
            call("stage/Gate", "SectionLoader", "OpenGate")]
    pay_pad = pad("Pay", [2.0, 0.01, 15.2], [near("stage/Player", 0.7, [call("stage/Pay", "EventFirer", "TriggerEvent")]),
                                            firer("Paying", 0.3)])
    # The later coins and the sale wait on firers of their own: a firer runs one delay at a time.
    pay_pad["children"] = [{"name": "Coin2", "components": [firer("Coin", 0.45)]},
                           {"name": "Coin3", "components": [firer("Coin", 0.9)]},
                           {"name": "Sold", "components": [firer("Sold", 1.4)]}]
    stage(L, "child", "Monty, age 8: the toy shop. Knocking swings its door open (a SampleGate); at the\n"
          "counter his three coins pop into the till one by one and the robot is his; the gate opens.",
          dict(name="S02", data="child", events=["Paying", "Coin", "Sold"]), [
              floor(smat("floor_yellow")), garden(0),
              monty(0.8, smat("shirt_red"), smat("pants_navy")),
              shopfront(9),
              pad("Knock", [-1.9, 0.01, 7.7], [near("stage/Player", 0.7, [
                  call("stage/Front/Door", "SampleGate", "OpenGate"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap")])]),
              shelf("ShelfL", [-5.0, 0, 14], ["block_red", "block_blue", "block_yellow", "block_green",
                                              "shirt_purple", "ball", "teddy", "block_red"]),
              shelf("ShelfR", [5.0, 0, 14], ["teddy", "block_green", "ball", "block_blue",
                                             "block_yellow", "shirt_orange", "block_red", "block_green"]),
              group("Counter", [2.2, 0, 16.6], [
                  shape("Desk", [0, 0.5, 0], [2.8, 1.0, 0.9], xmat("trades_shelf"),
                        comps=[{"type": "NavMeshObstacle", "shape": "Box", "size": [1, 1, 1], "carving": True}]),
                  group("Robot", [-0.8, 1.28, 0], robot(0.9))]),
              till("Till", [2.9, 1.0, 16.6], 3),
              npc("Keeper", [2.6, 0, 18.2], 1.0, colours(smat("shirt_green"), smat("pants_brown"), smat("hair_grey")),
                  "Come in, Monty!", 190),
              pay_pad,
              group("Paying", children=[{"name": "Hand", "components": [listener("Paying", pay)]},
                                        {"name": "Drop", "components": [listener("Coin", [
                                            call("stage/Till", "MachineCoins", "PopCoin")])]},
                                        {"name": "Done", "components": [listener("Sold", sold)]}]),
              gate(L, "robot")])


def teen(L):
    kids = []
    for i, x in enumerate([-3.6, 0, 3.6]):
        n = i + 1
        kids.append(cabinet(f"Game_{n}", [x, 0, 15]))
        kids.append(pad(f"Play_{n}", [x, 0.01, 13.4], [near("stage/Player", 0.7, [
            call("stage/Tokens", "MachineCoins", "PopCoin"),
            call(f"stage/Game_{n}/ScreenOn", "GameObject", "SetActive", True),
            call(f"stage/Game_{n}/ScreenOff", "GameObject", "SetActive", False),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap"),
            call(f"stage/Play_{n}", "EventFirer", "TriggerEvent")]), firer("Played")]))
    stage(L, "teen", "Monty, age 14: the arcade. Each cabinet he plays takes one of his tokens from the\n"
          "changer's tray and lights up; with all three played his pockets are empty and the gate opens.",
          dict(name="S03", data="teen", events=["Played"], resources=["Games"], counter=3), [
              floor(xmat("trades_carpet")), garden(1),
              monty(0.9, smat("shirt_blue"), smat("pants_navy")),
              token_machine("Tokens", [-4.4, 0, 6.5], 3),
              shelf("Prizes", [4.9, 0, 17.5], ["teddy", "ball", "block_yellow", "teddy", "shirt_purple", "block_red",
                                              "ball", "teddy"]),
              npc("Pal", [4.4, 0, 8.5], 0.9, colours(smat("shirt_orange"), smat("pants_brown"), smat("hair_blond")),
                  "Got any tokens?", 215),
              ] + kids + [
              counted("Games", "Played", "Games", 3, well_done("Pal")),
              gate(L, "tokens")])


def adult(L):
    ups = [("Up_1", [-3.0, 0, 8]), ("Up_2", [3.0, 0, 12.5]), ("Up_3", [-2.8, 0, 17])]
    downs = [("Down_1", [2.8, 0, 6.5]), ("Down_2", [2.8, 0, 18])]
    kids = []
    for name, pos in ups:
        a = arrow(name, pos, True)
        a["components"] = [near("stage/Player", 0.7, [
            call(f"stage/{name}/Arrow", "GameObject", "SetActive", False),
            call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump"),
            call("stage/Profits", "EventFirer", "TriggerEvent")])]
        kids.append(a)
    for name, pos in downs:
        a = arrow(name, pos, False)
        a["components"] = [near("stage/Player", 0.7, [call(f"stage/{name}", "EventFirer", "TriggerEvent")]),
                           firer("Crash", 0.25)]
        kids.append(a)
    kids.append({"name": "Crashes", "components": [listener("Crash", [
        call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
        call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall"),
        call("stage/Player/Lives", "LifePoint", "LoseLifePoint")])]})
    stage(L, "adult", "Monty, age 32: the trading floor. Green stocks rise: the three he buys make his\n"
          "fortune and open the gate. Red ones crash: stepping on one costs a life and the stage starts\n"
          "again; with none left the revive is offered.",
          dict(name="S04", data="adult", events=["Profit", "Crash"], resources=["Profit"]), [
              floor(xmat("trades_marble")), garden(0),
              monty(1.0, xmat("trades_till"), xmat("trades_tophat"), extra=lives(L, 2, "crash")),
              ticker("TickerL", [-5.7, 0, 12], 7.0, -90), ticker("TickerR", [5.7, 0, 12], 7.0, 90),
              npc("Broker", [-4.4, 0, 20.0], 1.0, colours(smat("shirt_blue"), smat("pants_navy"), smat("hair_brown")),
                  "Green goes up!", 150),
              {"name": "Profits", "components": [firer("Profit")]},
              ] + kids + [
              counted("Fortune", "Profit", "Profit", 3, well_done("Broker", "Dance")),
              gate(L, "fortune")])


def old(L):
    paint_names = {"red": "RedColor", "blue": "BlueColor", "green": "GreenColor"}
    choose, paints, orders = [], [], []
    for (kind, x, z) in [("car", -3.6, 13.2), ("helicopter", 0, 13.6), ("yacht", 3.6, 13.2)]:
        choose.append(pad(kind.capitalize(), [x, 0.01, z], [near("stage/Wardrobe/Rich", 0.7, [
            call("stage/Sales", "NpcSalesman", "Select" + ("Car" if kind == "car" else kind.capitalize())),
            call("stage/Later/Choose", "GameObject", "SetActive", False),
            call("stage/Later/Paints", "GameObject", "SetActive", True),
            call("stage/Wardrobe/Rich", "AnimationTrigger", "TriggerAnimation", "Jump")])]))
    for i, paint in enumerate(PAINTS):
        x = -2.6 + 2.6 * i
        paints.append(paint_pot(f"Paint_{paint}", [x, 0.01, 8.6], paint, "stage/Wardrobe/Rich"))
        orders.append({"name": paint, "components": [listener(paint, [
            call("stage/Wardrobe/Rich", "PlayerMovement", "DisableMovementTemporary"),
            call("stage/Dealer", "AnimationTrigger", "TriggerAnimation", "Dance"),
            call("stage/Dealer/Bubble", "SpeechBubble", "CloseBubble"),
            call("stage/Sales", "NpcSalesman", paint_names[paint])])]})
    sales = {"type": "NpcSalesman", "_playerTransform": r("stage/Wardrobe/Rich")}
    for kind in VEHICLES:
        for paint in PAINTS:
            sales[f"_{paint}{kind.capitalize()}"] = vehicle_template(kind, paint)
    suit = [call("stage/Changer", "PlayerChanger", "DisableOldPlayer"),
            call("stage/Wardrobe/Rich", "GameObject", "SetActive", True),
            call("stage/Changer", "PlayerChanger", "EnableNewPlayer"),
            call("stage/Changer", "PlayerChanger", "ChangeSegmentPlayer"),
            call("stage/Wardrobe/Rich", "PlayerSqueeze", "SetPlayer"),
            call("stage/Suit/Dressed", "EventFirer", "TriggerEvent")]
    dressed = [call("stage/Wardrobe/Rich", "PlayerMovement", "EnableMovement"),
               call("stage/Wardrobe/Rich", "AnimationTrigger", "TriggerAnimation", "Jump"),
               call("stage/Later/Choose", "GameObject", "SetActive", True)]
    rich = monty(1.0, xmat("trades_gold_suit"), xmat("trades_gold_suit"), smat("hair_grey"), name="Rich", extra={
                  "TopHat": {"active": True}, "Age": {"active": False},  # the card shows the age
                  "": {"active": False, "PlayerSqueeze": {"_callback": [
                      call("stage/Ending", "LifeReporter", "SendLifeReport"),
                      call("stage/Dealer", "AnimationTrigger", "TriggerAnimation", "Jump")]}}})
    stage(L, "old", "Monty, age 68: the car showroom. In the tailor's booth he turns into a rich man in a gold\n"
          "suit and top hat (a PlayerChanger); then he picks a car, a helicopter or a yacht and its\n"
          "colour, and the dealer drops it from the sky - right on top of him.",
          dict(name="S05", data="old", events=["Suit", "Dressed", "Fitted"] + list(PAINTS), final=True, gates=()), [
              floor(xmat("trades_showroom"), closed=True), garden(1), floor_collider(),
              start([call("stage/Ledger", "SectionLoaderHandler", "GetSectionLoaders")]),
              monty(1.0, smat("shirt_purple"), smat("pants_brown"), smat("hair_grey")),
              group("Wardrobe", children=[rich]),
              {"name": "Changer", "components": [{"type": "PlayerChanger", "oldPlayer": r("stage/Player"),
                                                  "newPlayer": r("stage/Wardrobe/Rich"), "segment": r("stage")}]},
              booth("Booth", [-3.8, 0, 5.6]),
              pad("Fitting", [-3.8, 0.01, 5.5], [near("stage/Player", 0.7, [call("stage/Fitting", "EventFirer", "TriggerEvent")]),
                                                firer("Fitted", 0.3)]),
              group("Suit", comps=[listener("Fitted", suit)], children=[
                  {"name": "Dressed", "components": [firer("Dressed", 1.2)]},
                  {"name": "Wear", "components": [listener("Dressed", dressed)]},
                  {"name": "CameraStep", "components": [listener("Fitted")]}]),
              display("car", "red", [-3.6, 0, 16.4], 30), display("helicopter", "blue", [0, 0, 17.4], 0),
              display("yacht", "green", [3.6, 0, 16.4], -30),
              # The stage's start shows its direct children: what comes later waits one level down.
              group("Later", children=[group("Choose", children=choose, active=False),
                                       group("Paints", children=paints, active=False)]),
              group("Order", children=orders),
              {"name": "Sales", "components": [sales]},
              {"name": "Ledger", "components": [{"type": "SectionLoaderHandler"}]},
              # The designers' tool for the next stage of this life; it runs only when they call it.
              {"template": "kit/scenario/trades/new_stage.json", "name": "Blueprint"},
              npc("Dealer", [4.7, 0, 10.5], 1.0, colours(smat("shirt_red"), smat("pants_navy"), smat("hair_brown")),
                  "A suit first, sir!", 230),
              group("Ending", comps=[reporter(L, "crushed")])])


def autoplay():
    write_autoplay(LEVEL, "Level 7 played through: the coins into the piggy bank, knock at the toy shop and pay for the robot, play the three\n"
          "arcade games, step on a crashing stock twice (a replay, then a revive through the rewarded\n"
          "ad) and buy the three rising ones, then the gold suit, a red car dropped on Monty, and the end\n"
          "screen's next button.",
          START + walk_each("S01", ["Coin_1", "Coin_2", "Coin_3"], 0.7) + [
              {"walkTo": "S01/Piggy/Spot", "within": 0.4},
              {"wait": 1.5}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/Knock", "within": 0.4},
              {"wait": 1.2},
              {"walkTo": "S02/Pay", "within": 0.4},
              {"wait": 2.2}] + through_gate("S02", "S03") + walk_each("S03", ["Play_1", "Play_2", "Play_3"]) + [
              {"wait": 0.5}] + through_gate("S03", "S04") + lose_twice_and_revive("S04", "Down_1", 0.4) + walk_each(
              "S04(Clone)", ["Up_1", "Up_2", "Up_3"], 0.5) + [
              {"wait": 0.5}] + through_gate("S04(Clone)", "S05") + [
              {"walkTo": "S05/Fitting", "within": 0.4},
              {"wait": 2.5},
              {"walkTo": "S05/Later/Choose/Car", "within": 0.5},
              {"wait": 0.5},
              {"walkTo": "S05/Later/Paints/Paint_red", "within": 0.4},
              dict(NEXT, timeout=90)])
