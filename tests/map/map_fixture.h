#pragma once
// A map scene written as a scene file from a few choices (level order, node count, records,
// stored level), loaded into one engine per test with the map fixtures' build list (logo,
// loading, map, level01..level05) and stepped in fixed frames.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "map/level_node.h"
#include "map/map_opener.h"
#include "platform/data/data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {

/// Node i sits at y = -600 + i * kNodeSpacing in the scroll content.
inline constexpr float kNodeSpacing = 300;

/// A complete record; special ones also carry the offer panel's picture.
inline std::string Record(bool special = false) {
    std::string sprites = R"("lockedSprite": {"asset": "sprites/node.png"}, "unlockedSprite": {"asset": "sprites/node.png"},
                             "currentSprite": {"asset": "sprites/node.png"})";
    if (special) sprites += R"(, "isSpecial": true, "specialSprite": {"asset": "sprites/special.png"})";
    return "{ " + sprites + " }";
}

/// Records for level ids 1..count, the given ones special.
inline std::vector<std::string> Records(int count, std::set<int> specialIds = {}) {
    std::vector<std::string> records;
    for (int id = 1; id <= count; ++id) records.push_back(Record(specialIds.count(id) > 0));
    return records;
}

struct MapLayout {
    std::vector<int> order;            // the scene system's level order
    int nodes = 5;
    std::vector<std::string> records;  // record k describes level id k + 1
    int currentLevel = 1;              // stored before the map starts
};

/// Stores the level, builds the map scene from the layout and makes it the active scene, awake.
void LoadMap(Engine& engine, const MapLayout& layout);

class MapTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    MapTest() {
        SetLogToStandardError(false);
        Content().SetRoot(MAP_FIXTURES);
    }
    ~MapTest() override { SetLogToStandardError(true); }

    /// Loads the map and runs its first frame.
    void Open(const MapLayout& layout);
    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, kFrame); }

    GameObject& Find(const std::string& path) const;
    LevelNode& Node(int position) const { return *Find("Canvas/Map/Content/" + std::to_string(position)).GetComponent<LevelNode>(); }
    /// Which of the node's three images is shown: "locked", "unlocked", "current", or "?" when
    /// not exactly one is.
    std::string State(int position) const;
    std::vector<std::string> States() const;
    bool Shown(const std::string& path) const { return Find(path).activeSelf(); }
    std::string ActiveScene() const;

    Engine engine;
    lt::test::LogCapture log;
    MapOpener* map = nullptr;
    int nodeCount = 0;
};

}  // namespace lifetrail::test
