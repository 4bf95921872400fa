"""The level map: one node per place of the bundled level order on a scrolling meadow, joined by
a dotted path, with the play button and the special levels' offer."""
import json
import math
import os

from common import CONTENT, GENERATED, asset, read

SPECIAL = (11, 12, 13, 14)  # offered for a rewarded ad; each has its own offer picture
SPRITES = "data/map/sprites/"
CONTENT_PATH = "MapCanvas/Map/Content"

# The map scrolls the content to 1.5 times the way to the current node, so a node's place on screen
# moves half as far as the node lies from the content's middle: steps this small keep the current
# node and both of its neighbours between the title and the play button at every place on the path.
STEP_Y = 118
ZIGZAG_X = [-270, -90, 90, 270, 90, -90]  # the path winds left and right across the meadow
DOTS_PER_LEG = 1


def text(content, size, colour=None):
    t = {"type": "Text", "text": content, "fontSize": size, "alignment": "MiddleCenter", "raycastTarget": False}
    if colour:
        t["color"] = colour
    return t


def image(sprite=None, colour=None, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = asset(sprite)
    if colour is not None:
        c["color"] = colour
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def ui(name, pos=None, size=None, components=(), children=(), active=True, **rect):
    r = dict(rect)
    if pos is not None:
        r["anchoredPosition"] = pos
    if size is not None:
        r["sizeDelta"] = size
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rectTransform"] = r
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def node_places(count):
    first = -STEP_Y * (count - 1) / 2 - 60  # a little low: the title takes more room than the play button
    return [(ZIGZAG_X[i % len(ZIGZAG_X)], round(first + i * STEP_Y)) for i in range(count)]


def node(i, pos):
    path = f"{CONTENT_PATH}/Node_{i}"

    def state(name, sprite, size, label=True, active=False):
        kids = [ui("Label", [0, 2], [size, size], [text("", 56)])] if label else []
        return ui(name, size=[size, size], active=active,
                  components=[image(SPRITES + sprite), {"type": "ImageShine", "enabled": False}], children=kids)

    return ui(f"Node_{i}", pos, [150, 150], [
        image(colour=[1, 1, 1, 0]),
        {"type": "LevelNode", "lockedImage": f"{path}/Locked", "unlockedImage": f"{path}/Unlocked",
         "currentImage": f"{path}/Current", "unlockedText": f"{path}/Unlocked/Label", "currentText": f"{path}/Current/Label"}],
        [state("Locked", "node_locked.png", 130, label=False, active=True), state("Unlocked", "node_unlocked.png", 130),
         state("Current", "node_current.png", 150)])


def dots(places):
    """Dots along each leg of the path, bowed a little to one side."""
    out = []
    for leg, ((ax, ay), (bx, by)) in enumerate(zip(places, places[1:])):
        length = math.hypot(bx - ax, by - ay)
        nx, ny = -(by - ay) / length, (bx - ax) / length
        for k in range(DOTS_PER_LEG):
            t = (k + 1) / (DOTS_PER_LEG + 1)
            bow = 14 * math.sin(math.pi * t) * (1 if leg % 2 else -1)
            out.append(ui(f"Dot_{leg + 1}_{k + 1}", [round(ax + (bx - ax) * t + nx * bow), round(ay + (by - ay) * t + ny * bow)],
                          [30, 30], [image(SPRITES + "path_dot.png")]))
    return out


def clouds(height):
    kids = []
    sizes = [(300, 150), (240, 120), (260, 130), (300, 150), (240, 120), (280, 140)]
    for i, y in enumerate(range(height // 2 - 300, -height // 2, -420)):
        w, h = sizes[i % len(sizes)]
        kids.append(ui(f"Cloud_{i + 1}", [-300 if i % 2 == 0 else 300, y], [w, h],
                       [image("kit/frame/sprites/cloud.png", [1, 1, 1, 0.7])]))
    return kids


def record(level):
    if level in SPECIAL:
        return {"levelIndex": level, "lockedSprite": asset(SPRITES + "special_locked.png"),
                "unlockedSprite": asset(SPRITES + "special_unlocked.png"),
                "currentSprite": asset(SPRITES + "special_current.png"), "isSpecial": True,
                "specialSprite": asset(SPRITES + f"special_level{level:02d}.png")}
    return {"levelIndex": level, "lockedSprite": asset(SPRITES + "node_locked.png"),
            "unlockedSprite": asset(SPRITES + "node_unlocked.png"), "currentSprite": asset(SPRITES + "node_current.png")}


def button(name, pos, size, sprite, call, label, font, icon=True, active=True):
    kids = [ui("Icon", [-160.0, 6], [56, 56], [image("kit/frame/sprites/play_icon.png")])] if icon else []
    kids.append(ui("Label", [30 if icon else 0, 6], [size[0] - 40, size[1] - 20], [text(label, font)]))
    return ui(name, pos, size, [image(sprite, raycast=True),
                                {"type": "Button", "onClick": [{"target": "MapOpener", "component": "MapOpener", "method": call}]}],
              kids, active=active)


def offer_panel():
    return ui("AdPanel", size=[0, 0], active=False, anchorMin=[0, 0], anchorMax=[1, 1],
              components=[image(colour=[0.07, 0.06, 0.16, 0.6], raycast=True)], children=[
        ui("Panel", size=[640, 820], components=[image("kit/frame/sprites/revive_panel.png")], children=[
            ui("Title", [0, 300], [600, 80], [text("SPECIAL LIFE!", 54, "#FFD96A")]),
            ui("Picture", [0, 90], [400, 300], [image(SPRITES + f"special_level{SPECIAL[0]:02d}.png", preserveAspect=True)]),
            ui("Text", [0, -100], [600, 60], [text("Watch an ad to play it", 34)]),
            button("Watch", [0, -210], [460, 130], "kit/frame/sprites/button_green.png", "WatchAd", "WATCH", 50),
            button("Skip", [0, -330], [300, 96], "kit/frame/sprites/button_grey.png", "SkipNextScene", "SKIP", 38,
                   icon=False, active=False)])])


def main():
    order = [int(v) for v in read("config/remote_config.json")["config_level_order"].split(",")]
    places = node_places(len(order))
    height = 2 * (max(abs(y) for _, y in places) + 600)
    nodes = [node(i + 1, list(p)) for i, p in enumerate(places)]
    path_dots = dots(places)
    scene = {"objects": [
        {"name": "SceneSystem", "components": [{"type": "SceneSystem", "sceneType": "Map", "LevelOrder": order}]},
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#C8F0A8"}]},
        {"name": "MapCanvas", "rectTransform": {}, "components": [
            {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [828, 1792], "matchWidthOrHeight": 1}],
         "children": [
            ui("Map", size=[0, 0], anchorMin=[0, 0], anchorMax=[1, 1], components=[
                image(colour=[1, 1, 1, 0], raycast=True), {"type": "RectMask"},
                {"type": "ScrollRect", "content": CONTENT_PATH, "horizontal": False, "inertia": False}], children=[
                ui("Content", size=[828, height], components=[image(colour="#C8F0A8")], children=clouds(height) + [
                    ui("Path", size=[828, height], components=[
                        {"type": "MapLevelNodeHolder", "_mapLevelNodes": [f"{CONTENT_PATH}/Path/{d['name']}" for d in path_dots]}],
                       children=path_dots)] + nodes)]),
            ui("Title", [0, -50], [420, 90], [image("kit/frame/sprites/ad_counter.png")],
               [ui("Text", [0, 2], [400, 80], [text("LIFE MAP", 48)])], anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1]),
            ui("BottomBar", size=[828, 0], anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0],
               components=[{"type": "MoveElementAboveBanner", "_bannerHeightOffset": 10}],
               children=[button("Start", [0, 170], [460, 130], "kit/frame/sprites/button_green.png", "OpenNextScene", "PLAY", 56,
                                active=False)]),  # the map shows it once the nodes are open
            offer_panel()]},
        # The gear (sound, music, privacy, reset) over everything, as in the levels.
        {"name": "SettingsCanvas", "rectTransform": {}, "components": [
            {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [828, 1792],
             "matchWidthOrHeight": 1, "sortingOrder": 30}],
         "children": [{"template": "kit/frame/settings_panel.json"}]},
        {"name": "MapOpener", "components": [{
            "type": "MapOpener", "_scrollRect": "MapCanvas/Map",
            "_levelNodes": [f"{CONTENT_PATH}/Node_{i + 1}" for i in range(len(order))],
            "_nodeDatas": [record(level) for level in range(1, max(order) + 1)],
            "_adPanel": "MapCanvas/AdPanel", "_adPanelImage": "MapCanvas/AdPanel/Panel/Picture",
            "_startButton": "MapCanvas/BottomBar/Start", "_rejectButton": "MapCanvas/AdPanel/Panel/Skip"}]}]}
    specials = ", ".join(str(level) for level in SPECIAL)
    comment = GENERATED + f"""
The level map, from the bundled level order: one node per place in the order on a scrolling
meadow, joined by a dotted path. On entry the nodes up to the player's place open and the map
scrolls to the current one; then the play button shows, or for a special level ({specials}) the
offer: watch an ad to play it, or skip it (the skip button shows 3 s later). Node records: record
k is level id k + 1, each special one with its own offer picture (data/map/sprites/). The canvas
scales with the screen's height, so a landscape screen shows the same column of nodes. The
settings gear sits at the top right, as in the levels."""
    path = os.path.join(CONTENT, "scenes/map.json")
    with open(path, "w") as f:
        f.write("".join("// " + line + "\n" for line in comment.split("\n")) + tree(scene) + "\n")


def tree(obj, indent=""):
    """An object per line, its children below it, indented."""
    if isinstance(obj, dict) and obj.get("children"):
        head = json.dumps({k: v for k, v in obj.items() if k != "children"})[:-1]
        inner = indent + "  "
        return head + ', "children": [\n' + ",\n".join(inner + tree(c, inner) for c in obj["children"]) + "]}"
    if isinstance(obj, dict) and "objects" in obj:
        return '{"objects": [\n' + ",\n".join("  " + tree(c, "  ") for c in obj["objects"]) + "]}"
    return json.dumps(obj)


if __name__ == "__main__":
    main()
