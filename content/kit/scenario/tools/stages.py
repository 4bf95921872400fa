"""Stage helpers for the generated levels: segments and their event relays, counters, endings,
the scene that strings the stages together, and the autoplay script writer."""
import json
import os

from common import *

PLACES = [[0, 0, 0], [0, -10, 26], [0, -10, 48], [0, -10, 70], [0, -10, 92], [0, -10, 114]]

def relay(events):
    return [{"EventName": e} for e in events]


def firer(event, delay=0.0):
    return {"type": "EventFirer", "_eto": r("stage"), "_triggerEvent": event, "_triggerDelay": delay}


def listener(event, calls=None):
    c = {"type": "EventListener", "_eto": r("stage"), "_listenEvent": event}
    if calls is not None:
        c["_callback"] = calls
    return c


def reporter(level, key):
    return {"type": "LifeReporter", "_lifeReportSO": asset("kit/frame/report/earned.json"),
            "_lifeReport": asset(f"data/levels/{level}/reports/{key}.json")}


def start(calls):
    """Calls made when the stage starts (the SegmentStartHandler sits before the player)."""
    return {"name": "OnStart", "components": [{"type": "SegmentStartHandler", "_callback": calls}]}


def lives(level, count, report):
    return {"Lives": {"LifePoint": {"LifeCount": count, "_lifeReport": asset(f"data/levels/{level}/reports/{report}.json"),
                                    "_callback": [call("stage", "Segment", "RestartSegment", 1.0)]}}}


def counted(name, event, resource, count, done):
    """Counts the relay's event in a resource (and on the HUD's counter, in a stage that shows
    one: CounterStep); at count, done."""
    return group(name, children=[
        {"name": "Count", "components": [listener(event, [call(f"stage/{name}", "ResourceGenerator", "GenerateResource", 1)])]},
        {"name": "CounterStep", "components": [listener(event)]},
        {"name": "AllDone", "components": [{"type": "ResourceListener", "_resourceManager": r("stage"), "_resource": resource,
                                            "_invokeAtCount": count, "_customCallback": done}]}],
        comps=[{"type": "ResourceGenerator", "_resourceManager": r("stage"), "_resource": resource}])


def ending(level, report, event, calls, scene_ends=True):
    """The end of the life: the event records the last report; the scene fills EndOfLife (unless
    the stage's own prop ends the life)."""
    kids = [{"name": "Celebrate", "components": [listener(event, [call("stage/Ending", "LifeReporter", "SendLifeReport")] + calls)]}]
    if scene_ends:
        kids.append({"name": "EndOfLife", "components": [listener(event)]})
    return group("Ending", comps=[reporter(level, report)], children=kids)


def stage(level, key, comment, seg, children):
    if seg.get("counter"):
        count_on_the_hud(children)
    write(f"data/levels/{level}/stages/{key}.json", segment(level, key, **seg, children=children), comment)


def count_on_the_hud(objects):
    """Each CounterStep advances the HUD's counter through the stage's own Segment, so that a stage
    made again from its file after a lost life still counts (a scene's links are not in the file)."""
    for o in objects:
        if o.get("name") == "CounterStep":
            for c in o.get("components", []):
                if c["type"] == "EventListener" and "_callback" not in c:
                    c["_callback"] = [call("stage", "Segment", "SetCounterText", 1)]
        count_on_the_hud(o.get("children", []))


def merge_comp(obj, comp):
    obj["components"].append(comp)
    return obj


def level_frame(level, person, special=False):
    """The frame of a level scene: its board, the name on the grave's plate, the special ending."""
    frame_over = {"EndScreen": {"LevelEndPanel": {"_levelLifeReportsSO": asset(f"data/levels/{level}/board.json")}},
                  "Afterlife/Stone/Epitaph/Name": {"Text": {"text": person}}}
    if special:
        frame_over["Afterlife"] = {"AfterLifeSequence": {"_isSpecial": True}}
    return {"template": "kit/frame/level_frame.json", "name": "Frame", "id": "frame", "transform": tf([0, 0, 0]),
            "overrides": frame_over}


# The end of the life, given to a last stage's EndOfLife.
END_OF_LIFE = {"Ending/EndOfLife": {"EventListener": {"_callback": [
    call("frame/SegmentController", "SegmentController", "FailSegment", 3.0)]}}}


def placed_stage(level, key, name, id, place, over):
    """A stage of the level placed in its scene: not a copy; the first one starts by itself."""
    return {"template": f"data/levels/{level}/stages/{key}.json", "name": name, "id": id, "transform": tf(place),
            "overrides": over}


def scene(level, person, comment, keys, fail_at_end=True, special=False, frame_calls=None, places=PLACES, gateless=()):
    """person: the name on the grave's plate. frame_calls: per stage name, the calls that reach the
    frame, given to the stage's empty EventListeners by path (only for a stage that is never made
    again after a lost life: its copy comes from the stage's file, without them). places: where
    each stage waits before it is shown; gateless: the stages that hand over to the next without a
    gate (a SegmentTransitioner)."""
    n = len(keys)
    objs = [level_frame(level, person, special)]
    for i, key in enumerate(keys):
        name = f"S{i + 1:02d}"
        over = {"": {"Segment": {"IsCloneSegment": False}}}
        if i == 0:
            over[""]["Segment"]["_InitializeAtStart"] = True
        if i < n - 1:
            if name not in gateless:
                over["Gate"] = {"SectionLoader": {"_nextSegment": r(f"s{i + 2}")}}
        elif fail_at_end:
            over.update(END_OF_LIFE)
        for path, calls in (frame_calls or {}).get(name, {}).items():
            over[path] = {"EventListener": {"_callback": calls}}
        objs.append(placed_stage(level, key, name, f"s{i + 1}", places[i], over))
    write(f"scenes/{level}.json", {"objects": objs}, comment)


# ---------------------------------------------------------------- autoplay

START = [{"tap": "Frame/HUD/PreGame/Overlay"}, {"waitSegment": "S01"}, {"wait": 1.0}]
NEXT = {"tapButton": "Frame/EndScreen/Canvas/Buttons/Next", "timeout": 60}


def through_gate(seg, nxt):
    """Walk into the open gate of stage seg and wait for stage nxt."""
    return [{"walkTo": f"{seg}/Gate/Entry", "within": 0.3}, {"waitSegment": nxt}, {"wait": 0.8}]


def write_autoplay(level, comment, steps):
    path = os.path.join(CONTENT, "autoplay", level + ".json")
    lines = "".join("// " + l + "\n" for l in (GENERATED + "\n" + comment.strip()).split("\n"))
    body = '{ "steps": [\n' + ",\n".join("  " + json.dumps(s) for s in steps) + " ] }\n"
    open(path, "w").write(lines + body)
