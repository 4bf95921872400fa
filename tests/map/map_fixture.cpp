/*
 * Builds a map scene as JSON text from a layout, puts it in place of the engine's active scene and
 * reads back what each node shows. Open is the way in: it has LoadMap write and activate the
 * scene, looks up the MapOpener and steps one frame, after which State and States can be asked.
 * Components refer to objects by path, so the names in the object tree and the paths in the
 * component fields must be changed together.
 */
#include "map_fixture.h"

#include "platform/data/scene_loader.h"
#include "platform/data/scene_manager.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"

#include <stdexcept>

namespace lifetrail::test {
namespace {

// Puts the pieces in as they are, without quoting, so each must already be valid JSON. "1" and "2"
// give "1, 2", and no pieces give an empty array body.
std::string Join(const std::vector<std::string>& pieces) {
    std::string joined;
    for (const std::string& piece : pieces) joined += (joined.empty() ? "" : ", ") + piece;
    return joined;
}

// The node is named after its position on the map, not after a level id, and its path is repeated
// in the LevelNode fields.
std::string NodeObject(int position, float y) {
    const std::string path = "Canvas/Map/Content/" + std::to_string(position);
    // The label adds a child text, which LevelNode refers to for the unlocked and current images
    // only; the locked one goes without.
    auto image = [&](const std::string& name, bool label) {
        std::string object = R"({ "name": ")" + name + R"(", "rectTransform": { "sizeDelta": [80, 80] },
            "components": [ { "type": "Image", "raycastTarget": false }, { "type": "ImageShine", "enabled": false } ])";
        if (label)
            object += R"(, "children": [ { "name": "Label", "rectTransform": {},
                "components": [ { "type": "Text", "text": "?", "raycastTarget": false } ] } ])";
        return object + " }";
    };
    return R"({ "name": ")" + std::to_string(position) + R"(", "rectTransform": { "anchoredPosition": [0, )" +
           std::to_string(y) + R"(], "sizeDelta": [100, 100] },
        "components": [ { "type": "Image", "color": [0, 0, 0, 0] },
                        { "type": "LevelNode", "lockedImage": ")" + path + R"(/Locked", "unlockedImage": ")" + path +
           R"(/Unlocked", "currentImage": ")" + path + R"(/Current", "unlockedText": ")" + path +
           R"(/Unlocked/Label", "currentText": ")" + path + R"(/Current/Label" } ],
        "children": [ )" + image("Locked", false) + ", " + image("Unlocked", true) + ", " + image("Current", true) +
           " ] }";
}

}  // namespace

void LoadMap(Engine& engine, const MapLayout& layout) {
    // Stored before the scene is activated, so that components starting up can already read it.
    PreferenceManager::SetCurrentLevel(layout.currentLevel);
    std::vector<std::string> order, nodes, nodeRefs;
    for (int id : layout.order) order.push_back(std::to_string(id));
    for (int i = 0; i < layout.nodes; ++i) {
        // Position 0 lies at -600 and each further node one kNodeSpacing higher.
        nodes.push_back(NodeObject(i, -600 + kNodeSpacing * static_cast<float>(i)));
        nodeRefs.push_back("\"Canvas/Map/Content/" + std::to_string(i) + "\"");
    }
    const std::string text = R"({ "objects": [
      { "name": "SceneSystem", "components": [ { "type": "SceneSystem", "sceneType": "Map", "LevelOrder": [)" +
                             Join(order) + R"(] } ] },
      { "name": "Canvas", "rectTransform": {}, "components": [ { "type": "Canvas" } ],
        "children": [
          { "name": "Map", "rectTransform": { "sizeDelta": [400, 800] },
            "components": [ { "type": "ScrollRect", "content": "Canvas/Map/Content", "horizontal": false, "inertia": false } ],
            "children": [ { "name": "Content", "rectTransform": { "sizeDelta": [400, 3000] }, "children": [ )" +
                             Join(nodes) + R"( ] } ] },
          { "name": "AdPanel", "rectTransform": {},
            "children": [ { "name": "Picture", "rectTransform": {}, "components": [ { "type": "Image", "raycastTarget": false } ] },
                          { "name": "Reject", "active": false, "rectTransform": {} } ] },
          { "name": "Start", "rectTransform": {} } ] },
      { "name": "MapOpener", "components": [
          { "type": "MapOpener", "_scrollRect": "Canvas/Map", "_levelNodes": [)" +
                             Join(nodeRefs) + R"(], "_nodeDatas": [)" + Join(layout.records) + R"(],
            "_adPanel": "Canvas/AdPanel", "_adPanelImage": "Canvas/AdPanel/Picture", "_startButton": "Canvas/Start",
            "_rejectButton": "Canvas/AdPanel/Reject" },
          { "type": "LevelSelectionController" } ] } ] })";
    PreparedScene prepared = PrepareSceneFromText("map fixture", text, "map", SceneSystem::kMapBuildIndex);
    // The old scene is remembered before the switch and unloaded after it, so the engine is never
    // left without an active scene. Activation comes last, when the old scene has already been
    // given up.
    Scene& previous = engine.activeScene();
    engine.SetActiveScene(*prepared.scene);
    engine.UnloadScene(previous);
    Activate(prepared);
}

void MapTest::Open(const MapLayout& layout) {
    nodeCount = layout.nodes;
    LoadMap(engine, layout);
    map = SceneInstance<MapOpener>::Find();
    engine.Step(kFrame);
}

GameObject& MapTest::Find(const std::string& path) const { return lt::test::FindObject(path); }

std::string MapTest::State(int position) const {
    const LevelNode& node = Node(position);
    const bool locked = node.lockedImage->gameObject().activeSelf();
    const bool unlocked = node.unlockedImage->gameObject().activeSelf();
    const bool current = node.currentImage->gameObject().activeSelf();
    // The three flags add up as 0 or 1. If no image is active, or for example both locked and
    // current are, the sum is not 1 and "?" makes the comparison in a test fail visibly.
    if (locked + unlocked + current != 1) return "?";
    return locked ? "locked" : unlocked ? "unlocked" : "current";
}

std::vector<std::string> MapTest::States() const {
    std::vector<std::string> states;
    // Goes by the node count of the latest Open, in map order.
    for (int i = 0; i < nodeCount; ++i) states.push_back(State(i));
    return states;
}

std::string MapTest::ActiveScene() const { return SceneManagement().activeSceneName(); }

}  // namespace lifetrail::test
