"""The casino's slot machines and decor, shared by the lives that gamble."""
from common import *
from stages import *


def slot_row(win):
    """Three machines; the first the player pulls wins when win is set (it is marked the winner
    just before its arm goes down), otherwise each loses. A pull puts the other two out of use."""
    kids = []
    xs = [-3.6, 0, 3.6]
    for i, x in enumerate(xs):
        others = [r(f"stage/Slot_{j + 1}") for j in range(3) if j != i]
        kids.append({"template": "kit/scenario/minigames/slot_machine.json", "name": f"Slot_{i + 1}",
                     "transform": tf([x, 0, 14]),
                     "overrides": {"": {"SlotMachine": {"_otherMachines": others}}}})
    for i, x in enumerate(xs):
        calls = []
        if win:
            calls.append(call(f"stage/Slot_{i + 1}", "SlotMachine", "SetAsWinMachine"))
        calls += [call(f"stage/Slot_{i + 1}", "SlotMachine", "RotateSlots"),
                  call(f"stage/Slot_{i + 1}", "AudioSource", "Play"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Slap")]
        calls += [call(f"stage/Play_{j + 1}", "GameObject", "SetActive", False) for j in range(3) if j != i]
        calls.append(call("stage/Luck", "EventFirer", "TriggerEvent"))
        kids.append({"name": f"Play_{i + 1}", "transform": tf([x, 0, 12.6]),
                     "components": [near("stage/Player", 0.7, calls)]})
    return kids


def casino_decor():
    kids = []
    for i, x in enumerate([-5.2, 5.2]):
        kids.append(shape(f"Lamp_{i}", [x, 1.6, 18], [0.5, 1.6, 0.5], xmat("gold"), "Cylinder"))
        kids.append(shape(f"Light_{i}", [x, 3.3, 18], [0.8, 0.8, 0.8], xmat("gold_shine"), "Sphere"))
    kids.append(shape("Table", [-2.6, 0.45, 6.2], [2.4, 0.9, 1.4], xmat("felt")))
    kids.append(shape("Chips", [-2.6, 0.95, 6.2], [0.3, 0.1, 0.3], smat("block_red"), "Cylinder"))
    kids.append(shape("Chips2", [-2.1, 0.95, 6.4], [0.3, 0.16, 0.3], smat("block_blue"), "Cylinder"))
    return group("Decor", children=kids)
