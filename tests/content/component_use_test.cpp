// Every concrete component type the game registers has a place in the bundled game: some scene of
// the build list, or a file such a scene reaches (a template, a stage, a data asset naming a
// template), places it. A mechanic that was built and then left out of every level fails here.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/registry.h"
#include "support/read_file.h"

namespace lifetrail {
namespace {

const std::filesystem::path kContent = CONTENT_DIR;

/// Types no content file can place, or that the program makes itself, each with the reason.
const std::map<std::string, std::string>& Unplaced() {
    static const std::map<std::string, std::string> reasons = {
        {"RectTransform", "made by an object's rectTransform key, never listed among its components"},
        {"Graphic", "the shared part of Image and Text, which content places"},
        {"GenericTweenBase", "the shared part of GenericTweenEvent, GenericTweenUI and GenericTweenWorld"},
        {"ConditionOutput", "the shared part of the components that fire a designer callback; alone nothing fires it"},
        {"RoutineExecuter", "made by the game itself, at a scene's first timed move, to run such moves on"},
        {"RagdollPuppet", "the engine's ragdoll that follows an animated pose; the game's falls (EnemyRagdoll, "
                          "NpcRagdoll, PlayerRagdoll) switch their jointed bodies on directly"},
        {"LevelSelectionController",
         "a level-picking aid for testing: it redraws the map for any tapped element named by a number"},
    };
    return reasons;
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(lt::test::ReadFile(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

/// Walks a file's values: component types placed, and the content files it names.
void Collect(const nlohmann::json& value, std::set<std::string>& types, std::vector<std::string>& named) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.ends_with(".json") && std::filesystem::is_regular_file(kContent / text)) named.push_back(text);
        return;
    }
    if (value.is_object()) {
        if (const auto components = value.find("components"); components != value.end() && components->is_array())
            for (const nlohmann::json& component : *components)
                if (component.is_object() && component.contains("type")) types.insert(component["type"].get<std::string>());
    }
    if (value.is_structured())
        for (const nlohmann::json& item : value) Collect(item, types, named);
}

/// Component types placed by the build list's scenes and every file they reach.
std::set<std::string> TypesPlacedByTheGame() {
    std::set<std::string> types;
    std::vector<std::string> pending;
    const nlohmann::json build = ReadJson(kContent / "build.json");
    for (const nlohmann::json& scene : build["scenes"]) pending.push_back(scene.get<std::string>());
    std::set<std::string> seen;
    while (!pending.empty()) {
        const std::string file = pending.back();
        pending.pop_back();
        if (!seen.insert(file).second) continue;
        if (!std::filesystem::is_regular_file(kContent / file)) {
            ADD_FAILURE() << "the build list names " << file << ", which does not exist";
            continue;
        }
        Collect(ReadJson(kContent / file), types, pending);
    }
    return types;
}

TEST(ComponentUse, EveryConcreteComponentTypeIsPlacedByTheBundledGame) {
    const std::set<std::string> placed = TypesPlacedByTheGame();
    std::string unused;
    for (const lt::TypeInfo* type : lt::RegisteredTypes()) {
        if (type->kind != lt::TypeKind::Component || !type->makeComponent) continue;  // records; abstract bases
        if (!placed.contains(type->name) && !Unplaced().contains(type->name)) unused += " " + type->name;
    }
    EXPECT_EQ(unused, "") << "component types no bundled scene or template places";
    for (const auto& [name, reason] : Unplaced()) {
        EXPECT_NE(lt::FindType(name), nullptr) << name << " is listed as unplaced but not registered";
        EXPECT_FALSE(placed.contains(name)) << name << " is placed by the game now: take it off the list";
    }
}

}  // namespace
}  // namespace lifetrail
