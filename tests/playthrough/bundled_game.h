#pragma once
// The bundled game as the tests need to know it: the level scenes of the build list (level id v
// is build index v + 2), the level order the bundled remote configuration serves, and the
// special levels the map offers.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lt::app::test {

inline const std::filesystem::path kContent = CONTENT_DIR;

struct BundledGame {
    std::vector<std::string> levelScenes;  // by level id - 1: scene names ("level01")
    std::vector<int> levelOrder;           // level ids in play order
    std::vector<int> specialLevels;        // level ids the map offers for a rewarded ad

    static BundledGame Read(const std::filesystem::path& content = kContent);
    /// The scene the stored current level `n` plays, through the order; nullopt when its level
    /// id has no scene in the build.
    std::optional<std::string> SceneOf(int currentLevel) const;
    /// The current level that plays level id `id` first; nullopt when the order lacks it.
    std::optional<int> CurrentLevelOf(int id) const;
    bool IsSpecial(int id) const;
    /// Empty when the levels that `currentLevels` play are all in the build with an autoplay
    /// script; otherwise why the test cannot run yet.
    std::string Missing(const std::vector<int>& currentLevels) const;
};

}  // namespace lt::app::test
