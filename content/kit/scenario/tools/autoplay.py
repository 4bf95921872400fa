"""Autoplay scripts of levels 3-5."""
import json
import os

from common import CONTENT

START = [{"tap": "Frame/HUD/PreGame/Overlay"}, {"waitSegment": "S01"}, {"wait": 1.0}]
NEXT = {"tapButton": "Frame/EndScreen/Canvas/Buttons/Next", "timeout": 60}


def gate(seg, nxt):
    return [{"walkTo": f"{seg}/Gate/Entry", "within": 0.3}, {"waitSegment": nxt}, {"wait": 0.8}]


def write(level, comment, steps):
    path = os.path.join(CONTENT, "autoplay", level + ".json")
    lines = "".join("// " + l + "\n" for l in comment.strip().split("\n"))
    body = '{ "steps": [\n' + ",\n".join("  " + json.dumps(s) for s in steps) + " ] }\n"
    open(path, "w").write(lines + body)


def main():
    write("level03", "Level 3 played through: break the vase, tag both friends, spray the wall and outrun\n"
          "the guard, lose at the slots, reach for the trophy, then the end screen's next button.",
          START + [
              {"walkTo": "S01/Vase", "within": 0.6},
              {"wait": 0.5}] + gate("S01", "S02") + [
              {"walkTo": "S02/Kid_1", "within": 1.4, "timeout": 45},
              {"walkTo": "S02/Kid_2", "within": 1.4, "timeout": 45},
              {"wait": 0.5}] + gate("S02", "S03") + [
              {"walkTo": "S03/SprayPad", "within": 0.4},
              {"wait": 0.3}] + gate("S03", "S04") + [
              {"walkTo": "S04/Play_2", "within": 0.4},
              {"wait": 3.5}] + gate("S04", "S05") + [
              {"walkTo": "S05/Reach", "within": 0.4},
              NEXT])

    write("level04", "Level 4 played through: walk to Mum, stand in the campfire with the pail, catch the\n"
          "thief, hold the post while the gun takes the robbers down, sit in the sauna, then the end\n"
          "screen's next button.",
          START + [
              {"walkTo": "S01/Hug", "within": 0.5}] + gate("S01", "S02") + [
              {"walkTo": "S02/Campfire", "within": 0.3},
              {"wait": 4.0}] + gate("S02", "S03") + [
              {"walkTo": "S03/Thief", "within": 1.4, "timeout": 45},
              {"wait": 0.5}] + gate("S03", "S04") + [
              {"walkTo": "S04/Post", "within": 0.5},
              {"waitInactive": "S04/Fight", "timeout": 40}] + gate("S04", "S05") + [
              {"walkTo": "S05/Sit", "within": 0.4},
              dict(NEXT, timeout=90)])

    write("level05", "Level 5 (the special level) played through: kick the ball, smash the pinata, hit the\n"
          "jackpot, dance, then the end screen's next button.",
          START + [
              {"walkTo": "S01/Kick", "within": 0.8},
              {"wait": 1.0}] + gate("S01", "S02") + [
              {"walkTo": "S02/Pinata", "within": 0.6},
              {"wait": 0.5}] + gate("S02", "S03") + [
              {"walkTo": "S03/Play_2", "within": 0.4},
              {"wait": 3.0}] + gate("S03", "S04") + [
              {"walkTo": "S04/Dance", "within": 0.4},
              NEXT])


if __name__ == "__main__":
    main()
