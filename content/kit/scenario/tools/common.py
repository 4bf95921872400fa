"""Shared helpers for writing the scenario kit and levels 3-5 as content JSON."""
import json
import os
import re

GENERATED = "Written by content/kit/scenario/tools/build.py: edit the generator, not this file."
CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


def write(rel, obj, comment):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = "".join("// " + l + "\n" for l in (GENERATED + "\n" + comment.strip()).split("\n"))
    with open(path, "w") as f:
        f.write(lines + dump(obj) + "\n")


def dump(obj):
    """One child per line, as the other content files are written."""
    if isinstance(obj, dict) and "children" in obj and obj["children"]:
        head = {k: v for k, v in obj.items() if k != "children"}
        body = json.dumps(head)[:-1] + ', "children": [\n'
        body += ",\n".join("  " + json.dumps(c) for c in obj["children"])
        return body + " ] }"
    if isinstance(obj, dict) and "objects" in obj:
        return '{ "objects": [\n' + ",\n".join("  " + json.dumps(c) for c in obj["objects"]) + " ] }"
    return json.dumps(obj)


def read(rel):
    text = open(os.path.join(CONTENT, rel)).read()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def r(path):
    return {"ref": path}


def asset(path):
    return {"asset": path}


def smat(name):
    return asset(f"materials/stage/{name}.json")


def xmat(name):
    return asset(f"materials/scenario/{name}.json")


def tf(pos=None, rot=None, scale=None):
    t = {}
    if pos is not None:
        t["position"] = pos
    if rot is not None:
        t["rotation"] = rot
    if scale is not None:
        t["scale"] = scale
    return t


def shape(name, pos, scale, material, mesh="Cube", rot=None, comps=(), children=None, active=True):
    o = {"name": name, "transform": tf(pos, rot, scale),
         "components": [{"type": "MeshFilter", "sharedMesh": mesh}, {"type": "MeshRenderer", "materials": [material]}]
         + list(comps)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def group(name, pos=(0, 0, 0), children=(), comps=(), rot=None, scale=None, active=True):
    o = {"name": name, "transform": tf(list(pos), rot, scale)}
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def call(target, component, method, argument=None):
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def near(target, distance, calls):
    """A DistanceChecker that fires once when target comes within distance."""
    return {"type": "DistanceChecker", "_targetTransform": r(target), "_triggerDistance": distance,
            "_disableSelf": True, "_customCallback": calls}


def colours(shirt, pants, hair, skin=None):
    """Overrides that dress a kit figure under Model."""
    o = {}
    for part in ("Model/Hips/Body/Torso", "Model/Hips/Body/ArmL/Sleeve", "Model/Hips/Body/ArmR/Sleeve"):
        o[part] = {"MeshRenderer": {"materials": [shirt]}}
    for part in ("Model/Hips/Pelvis", "Model/Hips/LegL/Leg", "Model/Hips/LegR/Leg"):
        o[part] = {"MeshRenderer": {"materials": [pants]}}
    o["Model/Hips/Body/Head/Hair"] = {"MeshRenderer": {"materials": [hair]}}
    return o


def merge(*dicts):
    out = {}
    for d in dicts:
        for k, v in d.items():
            if k in out and isinstance(out[k], dict) and isinstance(v, dict):
                out[k] = merge(out[k], v)
            else:
                out[k] = v
    return out


def tree(name, pos, size=1.0, crown="leaf"):
    s = size
    return group(name, pos, [
        shape("Trunk", [0, 0.6 * s, 0], [0.35 * s, 0.6 * s, 0.35 * s], smat("trunk"), "Cylinder"),
        shape("Crown", [0, 1.7 * s, 0], [1.5 * s, 1.4 * s, 1.5 * s], smat(crown), "Sphere"),
        shape("Crown2", [0.35 * s, 2.2 * s, 0.1 * s], [0.9 * s, 0.8 * s, 0.9 * s], smat(crown), "Sphere")])


def flower(name, pos, bloom):
    return group(name, pos, [
        shape("Stem", [0, 0.25, 0], [0.06, 0.25, 0.06], smat("leaf"), "Cylinder"),
        shape("Bloom", [0, 0.55, 0], [0.3, 0.22, 0.3], smat(bloom), "Sphere"),
        shape("Heart", [0, 0.6, 0], [0.12, 0.1, 0.12], smat("shirt_yellow"), "Sphere")])


def garden(kind=0):
    """Trees and flowers on the lawn beside the floor; kind varies the layout."""
    xs = [(-8.6, 3), (8.7, 6), (-9.1, 11.5), (9.0, 15), (-8.4, 19), (9.3, 20.5)]
    kids = []
    for i, (x, z) in enumerate(xs):
        kids.append(tree(f"Tree_{i + 1}", [x, -0.21, z + (kind % 2) * 1.5], 0.9 + 0.15 * ((i + kind) % 3)))
    blooms = ["flower_pink", "flower_white", "shirt_yellow"]
    for i, (x, z) in enumerate([(-7.2, 6.5), (7.3, 2), (-7.4, 15.5), (7.1, 11), (-7, 1), (7.2, 18)]):
        kids.append(flower(f"Flower_{i + 1}", [x, -0.2, z], blooms[(i + kind) % 3]))
    return group("Decor", children=kids)


def floor_collider():
    """A solid ground under the kit floor, for things that fall (ragdolls, awards)."""
    return {"name": "Solid", "transform": tf([0, -0.5, 11]),
            "components": [{"type": "BoxCollider", "size": [12, 1, 22]}]}


def segment(level, key, name, data, children, final=False, events=(), resources=(), counter=None, gates=("Gate",)):
    seg = {"type": "Segment", "_segmentData": asset(f"data/levels/{level}/segments/{data}.json"),
           "_segmentPlayer": r("stage/Player"), "_segmentTemplate": f"data/levels/{level}/stages/{key}.json",
           "SegmentJoinPoint": r("stage/Join"), "_sectionLoaders": [r("stage/" + g) for g in gates]}
    if counter:
        seg["_doHaveCounter"] = True
        seg["_maxCounter"] = counter
    if final:
        seg["IsFinalSegment"] = True
    return {"name": name, "id": "stage", "components": [
        seg,
        {"type": "EventTransferObject", "EventData": [{"EventName": e} for e in events]},
        {"type": "ResourceManager", "Resources": [{"ResourceName": n, "ResourceAmount": 0} for n in resources]},
        {"type": "PathBaker", "_pathSurfaces": [r("stage")]},
        {"type": "NavMeshSurface", "agentRadius": 0.4, "agentHeight": 1.8, "voxelSize": 0.2},
        {"type": "NavMeshModifier"}], "children": [{"name": "Join"}] + children}


def floor(material, closed=False):
    o = {"template": "kit/stage/floor.json", "name": "Floor",
         "overrides": {"Ground": {"MeshRenderer": {"materials": [material]}}}}
    if closed:  # the life's last stage has no gate: the far rail runs across
        o["overrides"]["EndL"] = {"transform": {"position": [-3, 0.25, 22], "scale": [6, 0.5, 0.4]}}
        o["overrides"]["EndR"] = {"transform": {"position": [3, 0.25, 22], "scale": [6, 0.5, 0.4]}}
    return o


def gate(level, report, top="gate_top"):
    return {"template": "kit/stage/gate.json", "name": "Gate", "transform": tf([0, 0, 22]),
            "overrides": {"": {"LifeReporter": {"_lifeReport": asset(f"data/levels/{level}/reports/{report}.json")}}}}


def hero(scale, dress, overrides=None, template="kit/scenario/hero.json"):
    o = {"template": template, "name": "Player", "transform": tf([0, 0, 2], None, [scale] * 3),
         "overrides": merge(dress, overrides or {})}
    return o


def npc(name, pos, scale, dress, words, turn=180, extra=None):
    return {"template": "kit/stage/npc.json", "name": name, "transform": tf(pos, None, [scale] * 3),
            "overrides": merge(dress, {"Bubble/Canvas/Text": {"Text": {"text": words}},
                                       "Model": {"transform": {"rotation": [0, turn, 0]}}}, extra or {})}


def pad(name, pos, comps=(), size=1.3):
    """A glowing ring on the floor: where the player goes next."""
    return shape(name, pos, [size, 0.01, size], smat("marker"), "Cylinder", comps=comps)


def segdata(level, key, age, portrait, objective, afterlife):
    write(f"data/levels/{level}/segments/{key}.json",
          {"type": "SegmentDataSO", "CharacterAge": age, "CharacterSprite": portrait, "SegmentObjective": objective,
           "AfterLife": afterlife, "Ghost": "kit/frame/afterlife/ghost.json"},
          f"{objective.replace(chr(10), ' ')} (age {age})")


def report(level, key, text, score, col, row, end=False):
    rec = {"type": "LifeReport", "report": text, "score": score, "position": [col, row]}
    if end:
        rec["isEnd"] = True
    write(f"data/levels/{level}/reports/{key}.json", rec, f"Board box in column {col}, row {row}.")
    return asset(f"data/levels/{level}/reports/{key}.json")


def board(level, records):
    write(f"data/levels/{level}/board.json", {"type": "LifeReportSO", "LifeReports": records},
          "Every life event of the level in board order; the last one is the end box.")


def theme_materials(theme, table):
    """A theme's plain colours: table maps name to (shader, colour); written as
    materials/scenario/<theme>/<name>.json."""
    for name, (shader, colour) in table.items():
        write(f"materials/scenario/{theme}/{name}.json",
              {"type": "Material", "name": f"{theme}_{name}", "shader": shader, "values": {"_BaseColor": colour}}, name)


def portraits_once(who, background, hair, shirts):
    """A life's portraits (kit/scenario/sprites/<who>_<age>.png, grey hair when old), drawn only
    when missing: the drawing is slow and its result never changes."""
    import sprites  # it draws with this module's CONTENT
    for age, shirt in shirts.items():
        if not os.path.exists(os.path.join(CONTENT, f"kit/scenario/sprites/{who}_{age}.png")):
            sprites.portrait(f"{who}_{age}", background, (205, 205, 215, 255) if age == "old" else hair, shirt, age)
