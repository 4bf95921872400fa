// A stage that a lost life makes again is copied from its own file, so whatever its scene wired
// into it (a counter step, the end of the life) would be missing from the copy: such a stage
// carries all of its wiring itself. The scene may only link its gates, which the copy takes over.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "support/read_file.h"

namespace lifetrail {
namespace {

const std::filesystem::path kContent = CONTENT_DIR;

nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(lt::test::ReadFile(path), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

TEST(RestartWiring, AStageThatALostLifeMakesAgainTakesNoCallsFromItsScene) {
    const nlohmann::json build = ReadJson(kContent / "build.json");
    ASSERT_TRUE(build.is_object());
    for (const nlohmann::json& entry : build["scenes"]) {
        const std::string scene = entry.get<std::string>();
        const nlohmann::json file = ReadJson(kContent / scene);
        if (!file.is_object()) {
            ADD_FAILURE() << scene << " does not read as a scene";
            continue;
        }
        for (const nlohmann::json& object : file.value("objects", nlohmann::json::array())) {
            const std::string stage = object.value("template", "");
            if (stage.empty() || !object.contains("overrides")) continue;
            if (lt::test::ReadFile(kContent / stage).find("\"RestartSegment\"") == std::string::npos) continue;
            for (const auto& [path, changes] : object["overrides"].items())
                EXPECT_FALSE(changes.contains("EventListener"))
                    << scene << ": " << object.value("name", "?") << "/" << path
                    << " gets its calls from the scene, which a copy made after a lost life lacks";
        }
    }
}

}  // namespace
}  // namespace lifetrail
