// Every file of the bundled content loads through the data module: the scenes of the build list,
// and every scene, template, data asset and animation controller under content/. A mistake fails
// with the loader's own error line, which names the file, the object and the field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/controller_json.h"
#include "platform/data/data.h"
#include "platform/data/data_error.h"
#include "platform/data/registry.h"
#include "platform/data/scene_loader.h"
#include "platform/data/scene_manager.h"
#include "support/log_capture.h"

namespace lifetrail {
namespace {

using namespace lt;
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = CONTENT_DIR;

// Not read by the data module: the build list and build settings, the remote configuration, the
// autoplay scripts; and the format samples of the README, which name components of their own.
bool IsDataModuleFile(const std::string& path) {
    static const std::vector<std::string> kOthers = {"build.json", "build_settings.json"};
    static const std::vector<std::string> kOtherFolders = {"config/", "autoplay/", "examples/"};
    if (std::find(kOthers.begin(), kOthers.end(), path) != kOthers.end()) return false;
    return std::none_of(kOtherFolders.begin(), kOtherFolders.end(),
                        [&](const std::string& folder) { return path.rfind(folder, 0) == 0; });
}

/// Content paths of every JSON file the data module reads, sorted.
std::vector<std::string> DataFiles() {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kContent)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string path = entry.path().lexically_relative(kContent).generic_string();
        if (IsDataModuleFile(path)) files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class ContentFileTest : public ::testing::TestWithParam<std::string> {
protected:
    ContentFileTest() { Content().SetRoot(kContent); }

    /// Loads the file as what it holds; the loader's error, or empty.
    std::string Load(const std::string& path) {
        try {
            const json top = json::parse(Content().ReadText(path), nullptr, true, true);
            if (top.contains("objects")) {
                PreparedScene prepared = PrepareScene(path);
                engine.UnloadScene(*prepared.scene);
            } else if (top.contains("type")) {
                const std::string type = top["type"].get<std::string>();
                const TypeInfo* info = FindType(type);
                if (!info || info->kind != TypeKind::Record) return path + ": 'type' names no data asset type: " + type;
                Content().LoadAsset(path, info->type);
            } else if (top.contains("layers")) {
                ControllerParseResult parsed = ParseAnimatorController(Content().ReadText(path), path);
                if (!parsed.controller) return parsed.error;
            } else {
                Content().LoadTemplate(path);
            }
        } catch (const DataError& error) {
            return error.what();
        } catch (const json::exception& error) {
            return path + ": " + error.what();
        }
        return {};
    }

    Engine engine;
    lt::test::LogCapture log;
};

TEST_P(ContentFileTest, Loads) {
    const std::string error = Load(GetParam());
    EXPECT_EQ(error, "");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Content, ContentFileTest, ::testing::ValuesIn(DataFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.size() - 5);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

class BuildListTest : public ::testing::Test {
protected:
    BuildListTest() { Content().SetRoot(kContent); }
    Engine engine;
    lt::test::LogCapture log;
};

// Logo, loading and map first; then the levels in id order, so level id v is build index v + 2.
TEST_F(BuildListTest, ListsTheFrameScenesThenEveryLevelWithoutGaps) {
    SceneManager& scenes = SceneManagement();
    ASSERT_GE(scenes.sceneCountInBuildSettings(), 4);
    EXPECT_EQ(scenes.ScenePath(0), "scenes/logo.json");
    EXPECT_EQ(scenes.ScenePath(1), "scenes/loading.json");
    EXPECT_EQ(scenes.ScenePath(2), "scenes/map.json");
    for (int index = 3; index < scenes.sceneCountInBuildSettings(); ++index) {
        const std::string id = std::to_string(index - 2);
        EXPECT_EQ(scenes.ScenePath(index), "scenes/level" + std::string(2 - std::min<size_t>(2, id.size()), '0') + id + ".json");
    }
}

TEST_F(BuildListTest, EverySceneOfTheListLoads) {
    SceneManager& scenes = SceneManagement();
    for (int index = 0; index < scenes.sceneCountInBuildSettings(); ++index) {
        try {
            PreparedScene prepared = PrepareScene(scenes.ScenePath(index), index);
            engine.UnloadScene(*prepared.scene);
        } catch (const DataError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lifetrail
