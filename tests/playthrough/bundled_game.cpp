/*
 * Loads three JSON files into plain lists and answers lookups on them, so a test can get from a
 * stored level number to its scene and back. Read fills the lists; the other methods only search
 * them. A file that does not parse to an object leaves its list empty, and the lookups then answer
 * nullopt, false or a message.
 */
#include "bundled_game.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "support/read_file.h"

namespace lt::app::test {
namespace {

// With exceptions off, malformed text gives a discarded value, which fails the is_object checks in
// Read.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(lt::test::ReadFile(file), nullptr, false, /*ignore_comments=*/true);
}

}  // namespace

BundledGame BundledGame::Read(const std::filesystem::path& content) {
    BundledGame game;
    const nlohmann::json build = ReadJson(content / "build.json");
    // Index 3 becomes levelScenes[0], level id 1; stem() reduces a path ending in level01.json to
    // level01.
    if (build.is_object() && build["scenes"].is_array())
        for (size_t i = 3; i < build["scenes"].size(); ++i)
            game.levelScenes.push_back(std::filesystem::path(build["scenes"][i].get<std::string>()).stem());
    const nlohmann::json remote = ReadJson(content / "config/remote_config.json");
    if (remote.is_object() && remote["config_level_order"].is_string()) {
        std::stringstream order(remote["config_level_order"].get<std::string>());
        for (std::string piece; std::getline(order, piece, ',');) game.levelOrder.push_back(std::stoi(piece));
    }
    const nlohmann::json map = ReadJson(content / "scenes/map.json");
    if (map.is_object() && map["objects"].is_array())
        for (const nlohmann::json& object : map["objects"])
            for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "MapOpener")  // record k is level id k + 1
                    for (size_t k = 0; k < component.value("_nodeDatas", nlohmann::json::array()).size(); ++k)
                        if (component["_nodeDatas"][k].value("isSpecial", false)) game.specialLevels.push_back(static_cast<int>(k) + 1);
    return game;
}

std::optional<std::string> BundledGame::SceneOf(int currentLevel) const {
    if (levelOrder.empty()) return std::nullopt;
    // Current levels count from 1 and wrap round the order: with three entries, level 4 gives
    // index 3 % 3 = 0, the first entry again.
    const int id = levelOrder[static_cast<size_t>(currentLevel - 1) % levelOrder.size()];
    // The order may name an id that has no scene, so the range is checked before indexing.
    if (id < 1 || id > static_cast<int>(levelScenes.size())) return std::nullopt;
    return levelScenes[static_cast<size_t>(id - 1)];
}

std::optional<int> BundledGame::CurrentLevelOf(int id) const {
    for (size_t i = 0; i < levelOrder.size(); ++i)
        if (levelOrder[i] == id) return static_cast<int>(i) + 1;
    return std::nullopt;
}

bool BundledGame::IsSpecial(int id) const {
    return std::find(specialLevels.begin(), specialLevels.end(), id) != specialLevels.end();
}

std::string BundledGame::Missing(const std::vector<int>& currentLevels) const {
    for (int n : currentLevels) {
        const std::optional<std::string> scene = SceneOf(n);
        if (!scene) {
            // Repeats SceneOf's wrap to name the id that failed; an empty order reports 0, as the
            // modulo needs a nonzero size.
            const int id = levelOrder.empty() ? 0 : levelOrder[static_cast<size_t>(n - 1) % levelOrder.size()];
            return "level " + std::to_string(id) + " (played as current level " + std::to_string(n) +
                   ") is not in content/build.json yet, which lists " + std::to_string(levelScenes.size()) + " levels";
        }
        if (!std::filesystem::exists(kContent / "autoplay" / (*scene + ".json")))
            return "content/autoplay/" + *scene + ".json does not exist yet";
    }
    return {};
}

}  // namespace lt::app::test
