"""Level 6: Butch, a school bully."""
from common import *
from stages import *
import school
from school import smat_school as sm

LEVEL = "level06"
BULLY = "kit/scenario/school/bully.json"
KID = "kit/scenario/school/kid.json"


def kid_dress(shirt, hair):
    return {("Body/Tipper/" + k): v for k, v in colours(shirt, smat("pants_navy"), hair).items()}


def bullied(name, pos, shirt, hair, turn=180):
    """A child in the queue: slapped, he is knocked up, tips over and counts."""
    return {"template": KID, "name": name, "transform": tf(pos, [0, turn, 0], [0.8, 0.8, 0.8]),
            "overrides": merge(kid_dress(shirt, hair), {"": {"BullyTarget": {"_callback": [
                call(f"stage/{name}/Body/Tipper", "ObjectRotationChanger", "RotateObject"),
                call("stage/Slaps", "EventFirer", "TriggerEvent")]}}})}


def new_kid(name, pos, shirt, hair):
    """A new pupil who runs from the bully (a TagRunner) and falls when tagged."""
    return {"template": "kit/scenario/chase/runner.json", "name": name, "transform": tf(pos, None, [0.8] * 3),
            "overrides": merge(colours(shirt, smat("pants_brown"), hair), {"": {"TagRunner": {
                "_chaserTransform": r("stage/Player"), "_callback": [call("stage/Tags", "EventFirer", "TriggerEvent")]}}})}


def build():
    L = LEVEL
    school.build()
    dark = sm("hair_dark")
    for key, age, pic, objective, after in [
            ("child", 8, "child", "Push past the queue", "Hell"),
            ("teen", 13, "teen", "Tag the new kids,\ndodge the teacher!", "Hell"),
            ("young", 17, "teen", "Barge through to\nthe goal", "Hell"),
            ("adult", 29, "adult", "Talk to Sam", "Hell"),
            ("old", 79, "old", "Go to your old bench", "Hell"),
            ("old_mended", 79, "old", "Go to your old bench", "Heaven")]:
        segdata(L, key, age, f"kit/scenario/sprites/butch_{pic}.png", objective, after)
    rec = [report(L, "queue", "Pushed to the front", -10, 1, 0),
           report(L, "tagged", "Picked on new kids", -10, 2, -1), report(L, "detention", "Got detention", -10, 2, 1),
           report(L, "fouls", "Fouled his way to goal", -10, 3, 0),
           report(L, "sorry", "Said sorry to Sam", 20, 4, -1), report(L, "shove", "Shoved Sam again", -20, 4, 1),
           report(L, "loved", "Loved by the kids", 20, 5, -1, end=True),
           report(L, "alone", "Grew old alone", -20, 5, 1, end=True)]
    board(L, rec)

    queue = [("Kid_1", [-1.6, 0, 11.5], smat("shirt_yellow"), smat("hair_blond")),
             ("Kid_2", [0.4, 0, 13.8], smat("shirt_green"), smat("hair_brown")),
             ("Kid_3", [2.2, 0, 16.0], smat("shirt_purple"), dark),
             ("Kid_4", [-0.8, 0, 16.6], smat("shirt_orange"), smat("hair_blond"))]
    stage(L, "child", "Butch, age 8: the queue at the ice-cream cart. Every child he walks into gets slapped,\n"
          "flies up and falls over; bins and boxes in his way are bumped aside. With all four down\n"
          "the gate opens.",
          dict(name="S01", data="child", events=["Slapped"], resources=["Kids"], counter=4), [
              floor(sm("yard")), school.schoolyard(0), floor_collider(),
              hero(0.8, colours(sm("jacket"), sm("jeans"), dark), template=BULLY),
              school.ice_cream_cart([0.4, 0, 18.6]),
              npc("Vendor", [-1.6, 0, 18.8], 1.0, colours(smat("shirt_red"), sm("cart"), smat("hair_grey")), "No pushing, please!", 200),
              ] + [bullied(n, p, s, h) for n, p, s, h in queue] + [
              school.bumpable("Bin_1", [1.6, 0, 6.5], "bin"), school.bumpable("Box_1", [-1.4, 0, 8.2], "box"),
              school.bumpable("Box_2", [-0.9, 0, 8.9], "box"),
              {"name": "Slaps", "components": [firer("Slapped")]},
              counted("Queue", "Slapped", "Kids", 4, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Vendor/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Vendor", "AnimationTrigger", "TriggerAnimation", "Jump")]),
              gate(L, "queue")])

    stage(L, "teen", "Butch, age 13: break time. He kicks the kids' ball away and goes for the two new kids, who\n"
          "run; each one tagged is slapped down and counts, and with both the gate opens. The teacher on duty walks up and down the left\n"
          "of the yard: if she sees him close by, he gets detention - a life lost and the stage again.",
          dict(name="S02", data="teen", events=["Tagged"], resources=["Kids"], counter=2), [
              floor(sm("court")), school.schoolyard(1), floor_collider(),
              start([call(f"stage/NewKid_{i}", "TagRunner", "EnableAI") for i in (1, 2)]),
              hero(0.9, colours(smat("shirt_red"), sm("jeans"), dark), merge(lives(L, 2, "detention"), {
                  "Catcher": {"Tagger": {"_tagDistance": 1.5, "_runners": [r("stage/NewKid_1"), r("stage/NewKid_2")], "_callback": [
                      call("stage/Player", "PlayerTaggerAnimation", "PlayTagAnimation")]}}}), template=BULLY),
              ] + [new_kid(n, p, shirt, hair) for n, p, shirt, hair in [
                  ("NewKid_1", [1.5, 0, 17], sm("shirt_white"), smat("hair_blond")),
                  ("NewKid_2", [-1.8, 0, 19], smat("shirt_blue"), smat("hair_brown"))]] + [
              {"name": "Tags", "components": [firer("Tagged")]},
              counted("NewKids", "Tagged", "Kids", 2, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Pal/Bubble", "SpeechBubble", "CloseBubble"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")]),
              {"template": "kit/scenario/school/teacher.json", "name": "Teacher", "transform": tf([-4.6, 0, 8.6], [0, 90, 0]),
               "overrides": merge(colours(sm("teacher"), sm("skirt"), smat("hair_grey")), {"Eyes": {"DistanceChecker": {
                   "_targetTransform": r("stage/Player"), "_customCallback": [
                       call("stage/Teacher", "AnimationTrigger", "TriggerAnimation", "Wave"),
                       call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                       call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Fall"),
                       call("stage/Player/Lives", "LifePoint", "LoseLifePoint")]}}})},
              school.ball("Ball", [3.3, 0.3, 6.2]),
              {"name": "BallSpot", "transform": tf([3.3, 0, 6.2])},
              {"name": "Lane", "transform": tf([4.0, 0, 11])},
              shape("DutyLine", [-2.1, 0.015, 8.6], [5.6, 0.01, 0.12], sm("line")),
              npc("Pal", [4.3, 0, 15.5], 0.85, colours(smat("shirt_orange"), sm("jeans"), smat("hair_brown")),
                  "Leave him alone!", 200),
              gate(L, "tagged")])

    defenders = [("Defender_1", [-1.4, 0, 9], 200), ("Defender_2", [1.6, 0, 12.5], 160), ("Defender_3", [-0.6, 0, 16], 190)]
    stage(L, "young", "Butch, age 17: the school match. Three defenders stand between him and the goal; he slaps\n"
          "each one out of his way (they fly and fall) and knocks the ball about as he goes, while the\n"
          "referee walks the touchline. With all three down the goal's gate opens.",
          dict(name="S03", data="young", events=["Fouled"], resources=["Defenders"], counter=3), [
              floor(sm("pitch")), school.schoolyard(0, hopscotch=False), floor_collider(), school.pitch_lines(),
              hero(0.95, colours(sm("kit_red"), sm("line"), dark), template=BULLY),
              ] + [dict(bullied(n, p, sm("kit_blue"), smat("hair_brown"), turn), overrides=merge(
                  bullied(n, p, sm("kit_blue"), smat("hair_brown"), turn)["overrides"], {"": {"BullyTarget": {"_callback": [
                      call(f"stage/{n}/Body/Tipper", "ObjectRotationChanger", "RotateObject"),
                      call("stage/Fouls", "EventFirer", "TriggerEvent")]}}}), transform=tf(p, [0, turn, 0], [0.95] * 3))
                   for n, p, turn in defenders] + [
              school.ball("Ball", [1.0, 0.3, 6.5]),
              {"name": "BallSpot", "transform": tf([1.0, 0, 6.5])},
              {"template": "kit/scenario/school/teacher.json", "name": "Referee", "transform": tf([5.2, 0, 4], [0, 0, 0]),
               "overrides": merge(colours(sm("jacket"), sm("jacket"), smat("hair_grey")), {
                   "": {"Patrol": {"_moveAmount": 12, "_patrolTime": 5, "_startDelay": 0.5}}, "Eyes": {"active": False}})},
              school.goal([0, 0, 20.2]),
              {"name": "Fouls", "components": [firer("Fouled")]},
              counted("Defence", "Fouled", "Defenders", 3, [
                  call("stage/Gate", "SectionLoader", "OpenGate"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Jump")]),
              gate(L, "fouls")])

    stage(L, "adult", "Butch, age 29: in the street he meets Sam, the new kid he picked on at school. Saying\n"
          "sorry opens the green gate (and a kinder old age); shoving him again opens the red one.",
          dict(name="S04", data="adult", events=["Talk"], gates=("GateMend", "GateBully")), [
              merge(floor(smat("road")), {"overrides": {  # two gates: the rail's middle part closes between them
                  "EndL": {"transform": {"position": [-5.45, 0.25, 22], "scale": [1.1, 0.5, 0.4]}},
                  "EndR": {"transform": {"position": [5.45, 0.25, 22], "scale": [1.1, 0.5, 0.4]}},
                  "EndMid": {"active": True}}}), school.schoolyard(0),
              hero(1.0, colours(sm("shirt_white"), sm("jeans"), dark, None), {"Model/Hips/Body/Torso": {
                  "MeshRenderer": {"materials": [sm("jacket")]}}}, template=BULLY),
              npc("Sam", [0, 0, 14.2], 1.0, colours(smat("shirt_blue"), smat("pants_brown"), smat("hair_blond")),
                  "Butch? From school?", 180),
              {"name": "TalkSpot", "transform": tf([0, 0, 12.6]), "components": [
                  near("stage/Player", 0.6, [call("stage/TalkSpot", "EventFirer", "TriggerEvent")]), firer("Talk", 0.3)],
               "children": [{"name": "Open", "components": [listener("Talk", [
                   call("stage/Choice", "UISelectionPanel", "OpenDialoguePanel"),
                   call("stage/Sam/Bubble", "SpeechBubble", "CloseBubble")])]}]},
              pad("TalkPad", [0, 0.01, 12.6]),
              {"template": "kit/stage/choice_panel.json", "name": "Choice", "overrides": {
                  "Container/Panel/Portrait": {"Image": {"sprite": asset("kit/scenario/sprites/butch_adult.png")}},
                  "Container/Panel/Step": {"Text": {"text": ""}},
                  "Container/Panel/Question": {"Text": {"text": "It's Sam, the kid\nyou picked on."}},
                  "Container/Panel/AnswerA/Label": {"Text": {"text": "Say sorry"}},
                  "Container/Panel/AnswerB/Label": {"Text": {"text": "Shove him"}},
                  "Container/Panel/AnswerA": {"UISelectionButton": {"_callback": [
                      call("stage/Sam", "AnimationTrigger", "TriggerAnimation", "Dance"),
                      call("stage/GateMend", "SectionLoader", "OpenGate")]}},
                  "Container/Panel/AnswerB": {"UISelectionButton": {"_callback": [
                      call("stage/Player", "PlayerTaggerAnimation", "PlayTagAnimation"),
                      call("stage/Sam", "AnimationTrigger", "TriggerAnimation", "Fall"),
                      call("stage/GateBully", "SectionLoader", "OpenGate")]}}}},
              fork_gate(L, "GateMend", -3, "sorry", "gate_good"),
              fork_gate(L, "GateBully", 3, "shove", "gate_bad")])

    kids = [("Grandkid_1", [-2.4, 0, 15.5], smat("shirt_yellow"), smat("hair_blond"), 150),
            ("Grandkid_2", [2.5, 0, 16.8], smat("shirt_green"), smat("hair_brown"), 210)]
    stage(L, "old", "Butch, age 79: the park. He kicks the children's ball back and walks to his bench for the\n"
          "last time. The children say what they think of him: as the bully he stayed (this file) or,\n"
          "after he said sorry, as the kind old man he became (the scene changes the words and the end).",
          dict(name="S05", data="old", events=["Sit"], final=True, gates=()), [
              floor(smat("floor_mint"), closed=True), school.schoolyard(1, hopscotch=False), floor_collider(),
              hero(1.0, colours(sm("teacher"), sm("jeans"), smat("hair_grey")), template=BULLY),
              ] + [npc(n, p, 0.8, colours(s, smat("pants_navy"), h), "Go away, Butch!", t) for n, p, s, h, t in kids] + [
              group("Bench", [0, 0, 16.2], [
                  shape("Seat", [0, 0.45, 0], [2.4, 0.12, 0.6], sm("bench")),
                  shape("Back", [0, 0.85, 0.3], [2.4, 0.6, 0.1], sm("bench")),
                  shape("LegL", [-1.0, 0.22, 0], [0.12, 0.45, 0.5], sm("jacket")),
                  shape("LegR", [1.0, 0.22, 0], [0.12, 0.45, 0.5], sm("jacket"))],
                    comps=[{"type": "BoxCollider", "center": [0, 0.5, 0.1], "size": [2.4, 1.0, 0.7]}]),
              school.ball("Ball", [1.2, 0.3, 9.5]),
              {"name": "BallSpot", "transform": tf([1.2, 0, 9.5])},
              {"name": "Sit", "transform": tf([0, 0, 15.2]), "components": [
                  near("stage/Player", 0.6, [call("stage/Sit", "EventFirer", "TriggerEvent")]), firer("Sit", 0.3)]},
              pad("SitPad", [0, 0.01, 15.2]),
              ending(L, "alone", "Sit", [
                  call("stage/Player", "PlayerMovement", "DisableMovementTemporary"),
                  call("stage/Player", "AnimationTrigger", "TriggerAnimation", "Wave")])])

    forked_scene(L)


def fork_gate(level, name, x, report_key, colour):
    g = gate(level, report_key)
    g["name"] = name
    g["transform"] = tf([x, 0, 22])
    for part in ("Top", "PostL", "PostR"):
        g["overrides"][part] = {"MeshRenderer": {"materials": [smat(colour)]}}
    return g


def forked_scene(L):
    """Four stages in a row, then two old ages: the green gate's (heaven) and the red one's (hell)."""
    linked = lambda nxt, **segment: {"": {"Segment": dict(IsCloneSegment=False, **segment)},
                                     "Gate": {"SectionLoader": {"_nextSegment": r(nxt)}}}
    objs = [level_frame(L, "Butch"),
            placed_stage(L, "child", "S01", "s1", PLACES[0], linked("s2", _InitializeAtStart=True)),
            placed_stage(L, "teen", "S02", "s2", PLACES[1], linked("s3")),
            placed_stage(L, "young", "S03", "s3", PLACES[2], linked("s4")),
            placed_stage(L, "adult", "S04", "s4", PLACES[3], {
                "": {"Segment": {"IsCloneSegment": False}},
                "GateMend": {"SectionLoader": {"_nextSegment": r("s5a"), "_siblingLoaders": [r("s4/GateBully")]}},
                "GateBully": {"SectionLoader": {"_nextSegment": r("s5b"), "_siblingLoaders": [r("s4/GateMend")]}}}),
            placed_stage(L, "old", "S05A", "s5a", [-3, -10, 92], merge({
                "": {"Segment": {"IsCloneSegment": False, "_segmentData": asset(f"data/levels/{L}/segments/old_mended.json")}},
                "Ending": {"LifeReporter": {"_lifeReport": asset(f"data/levels/{L}/reports/loved.json")}},
                "Grandkid_1/Bubble/Canvas/Text": {"Text": {"text": "Story time, Grandpa!"}},
                "Grandkid_2/Bubble/Canvas/Text": {"Text": {"text": "We love you, Butch!"}}}, END_OF_LIFE)),
            placed_stage(L, "old", "S05B", "s5b", [3, -10, 92], merge({"": {"Segment": {"IsCloneSegment": False}}}, END_OF_LIFE))]
    write(f"scenes/{L}.json", {"objects": objs},
          "Level 6: Butch's life in five stages - a boy who slaps his way to the front of the ice-cream\n"
          "queue, a teenager who picks on the new kids behind the teacher's back (lives and a replay), a\n"
          "youth who fouls his way to the goal, a\n"
          "man who meets that kid again and says sorry or shoves him, and an old age to match: loved\n"
          "by the children (heaven) or alone (hell).")


def autoplay():
    write_autoplay(LEVEL, "Level 6 played through: slap the four children in the queue, kick the ball and tag the\n"
          "new kids along the right of the yard, slap the three defenders, say sorry to Sam, sit on the bench, then the end\n"
          "screen's next button.",
          START + [
              {"walkTo": "S01/Kid_1", "within": 0.5},
              {"wait": 1.2},
              {"walkTo": "S01/Kid_2", "within": 0.5},
              {"wait": 1.2},
              {"walkTo": "S01/Kid_3", "within": 0.5},
              {"wait": 1.2},
              {"walkTo": "S01/Kid_4", "within": 0.5},
              {"wait": 1.2}] + through_gate("S01", "S02") + [
              {"walkTo": "S02/BallSpot", "within": 0.6},
              {"walkTo": "S02/Lane", "within": 0.5},
              {"walkTo": "S02/NewKid_1", "within": 1.4, "timeout": 45},
              {"walkTo": "S02/NewKid_2", "within": 1.4, "timeout": 45},
              {"wait": 1.0}] + through_gate("S02", "S03") + [
              {"walkTo": "S03/BallSpot", "within": 0.6}] + [
              step for i in (1, 2, 3) for step in ({"walkTo": f"S03/Defender_{i}", "within": 0.5}, {"wait": 1.2})] + [
              ] + through_gate("S03", "S04") + [
              {"walkTo": "S04/TalkSpot", "within": 0.4},
              {"waitActive": "S04/Choice/Container"},
              {"wait": 1.2},
              {"tapButton": "S04/Choice/Container/Panel/AnswerA"},
              {"wait": 1.0}] + [
              {"walkTo": "S04/GateMend/Entry", "within": 0.3}, {"waitSegment": "S05A"}, {"wait": 0.8},
              {"walkTo": "S05A/BallSpot", "within": 0.6},
              {"walkTo": "S05A/Sit", "within": 0.4},
              dict(NEXT, timeout=90)])
