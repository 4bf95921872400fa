#include "check/check_command.h"

#include <nlohmann/json.hpp>

#include "check/content_files.h"
#include "check/level_rules.h"
#include "check/shader_rules.h"
#include "check/template_fields.h"
#include "game_host.h"
#include "platform/audio/audio_system.h"
#include "platform/core/core.h"
#include "platform/data/data.h"
#include "platform/render/font_atlas.h"
#include "platform/sdk/build_settings.h"

namespace lt::app {
namespace {

namespace fs = std::filesystem;

// The bundled remote configuration may hold a level order anywhere in its answer. The service
// reads any value as text, so a number would pass as a one-level order: only a text is one.
void FindLevelOrders(const nlohmann::json& node, const std::string& file, std::vector<std::string>& orders, Findings& findings) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "config_level_order") {
                if (value.is_string()) orders.push_back(value.get<std::string>());
                else findings.push_back({file, "", std::string("config_level_order: expected a text of level numbers separated by \",\", found ") +
                                                       (value.is_object() || value.is_array() ? "an " : "a ") + value.type_name()});
            }
            FindLevelOrders(value, file, orders, findings);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) FindLevelOrders(value, file, orders, findings);
    }
}

void CheckBundledConfiguration(const fs::path& root, int sceneCount, Findings& findings) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root / "config", error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        const std::string file = it->path().lexically_relative(root).generic_string();
        std::vector<std::string> orders;
        try {
            FindLevelOrders(nlohmann::json::parse(Content().ReadText(file), nullptr, true, true), file, orders, findings);
        } catch (const std::exception&) {
            continue;  // a file that does not parse is reported with the others
        }
        for (const std::string& order : orders) CheckLevelOrderText(file, order, sceneCount, findings);
    }
}

// Play refuses to start with build settings that do not load; each problem is one line.
void CheckBuildSettings(const fs::path& root, Findings& findings) {
    constexpr const char* kFile = "build_settings.json";
    std::error_code ignored;
    if (!fs::exists(root / kFile, ignored)) return;
    const std::string prefix = "sdk: build settings: " + (root / kFile).string() + ": ";
    for (const std::string& error : LoadBuildSettings(root / kFile).errors) findings.push_back({kFile, "", WithoutPrefix(error, prefix)});
}

// Play draws its text with the content folder's own font when there is one.
void CheckFont(const fs::path& root, Findings& findings) {
    std::error_code ignored;
    if (!fs::exists(root / kContentFont, ignored)) return;
    std::string error;
    if (gpu::FontAtlas::Load(root / kContentFont, 32, error)) return;
    findings.push_back({kContentFont, "", WithoutPrefix(error, "render: " + (root / kContentFont).string() + ": ")});
}

}  // namespace

Findings CheckContent(const fs::path& contentFolder) {
    Findings findings;
    if (!fs::is_directory(contentFolder)) {
        findings.push_back({"", "", "no content folder at " + contentFolder.string()});
        return findings;
    }
    Engine engine;
    Content().SetRoot(contentFolder);
    // Sounds are decoded whole, on no device; without the decoder the silent backend still reads
    // their headers.
    std::string decoderError;
    if (std::unique_ptr<AudioBackend> decoder = CreateDecodingBackend(decoderError))
        AudioSystem::Current().UseBackend(std::move(decoder));
    const std::vector<LoadedScene> scenes = LoadContentFiles(findings);
    CheckAudioFiles(findings);
    const int sceneCount = SceneManagement().sceneCountInBuildSettings();
    for (const LoadedScene& scene : scenes) {
        try {
            CheckScene(scene, sceneCount, findings);
        } catch (const std::exception& error) {
            findings.push_back({scene.file, "", std::string("the check stopped: ") + error.what()});
        }
    }
    CheckSegmentData(findings);
    CheckTemplateFields(findings);
    CheckShaders(findings);
    CheckBundledConfiguration(contentFolder, sceneCount, findings);
    CheckBuildSettings(contentFolder, findings);
    CheckFont(contentFolder, findings);
    return findings;
}

int RunCheck(const fs::path& contentFolder, std::ostream& out) {
    const Findings findings = CheckContent(contentFolder);
    for (const Finding& finding : findings) out << Describe(finding) << '\n';
    if (findings.empty()) {
        out << "check: " << contentFolder.string() << ": no problems found\n";
        return 0;
    }
    out << "check: " << contentFolder.string() << ": " << findings.size() << (findings.size() == 1 ? " problem" : " problems") << '\n';
    return 1;
}

}  // namespace lt::app
