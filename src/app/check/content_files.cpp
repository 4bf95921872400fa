/*
 * Loads content files one by one and turns loader errors into findings, so that one bad file does
 * not hide the next. LoadContentFiles takes the scenes of the build list first, then picks the
 * loader for the remaining JSON files by their keys, and hands back the scenes that loaded.
 * CheckAudioFiles looks at each clip the audio system knows, including any that loading has
 * requested, so it belongs after that loading.
 */
#include "check/content_files.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/audio/audio_system.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/instantiate.h"
#include "platform/data/registry.h"
#include "platform/data/scene_manager.h"

namespace lt::app {
namespace {

namespace fs = std::filesystem;

// Loader errors name their file already: keep what follows it.
Finding LoadError(const std::string& file, const DataError& error) {
    // "data: a.json: bad field" becomes "bad field". The inner call has to go first, as the file
    // name leads only once "data: " is gone.
    return {file, "", WithoutPrefix(WithoutPrefix(error.what(), "data: "), file + ": ")};
}

/// The content paths of the files below the folder with one of the extensions, in name order.
std::vector<std::string> FilesUnder(const fs::path& root, std::initializer_list<const char*> extensions) {
    std::vector<std::string> files;
    std::error_code error;
    // The error_code forms report through error instead of throwing: a folder that cannot be
    // opened gives an empty list.
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && std::find(extensions.begin(), extensions.end(), it->path().extension()) != extensions.end())
            files.push_back(it->path().lexically_relative(root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsTemplate(const nlohmann::json& doc) {
    return doc.is_object() && (doc.contains("components") || doc.contains("children") || doc.contains("template"));
}

// Files of other formats, read by the program and the services, not by the data module, and the
// format's samples, which name stand-in types of the data module's own tests.
bool IsOtherFormat(const std::string& file) {
    // rfind with position 0 is a starts-with test: "config/a.json" matches, "data/config/a.json"
    // does not.
    return file == "build.json" || file == "build_settings.json" || file.rfind("autoplay/", 0) == 0 ||
           file.rfind("config/", 0) == 0 || file.rfind("examples/", 0) == 0;
}

}  // namespace

void CheckAudioFiles(Findings& findings) {
    AudioSystem& audio = AudioSystem::Current();
    // Asking for each file's clip brings in sounds that no content names.
    for (const std::string& file : FilesUnder(Content().root(), {".wav", ".ogg"})) audio.Clip(file);
    std::vector<Finding> unreadable;
    for (const auto& [path, clip] : audio.clips())
        if (!clip->loaded()) unreadable.push_back({path, "", "the sound cannot be read: " + clip->error});
    // Sorted apart from findings, which keeps the earlier entries in their order.
    std::sort(unreadable.begin(), unreadable.end(), [](const Finding& a, const Finding& b) { return a.file < b.file; });
    findings.insert(findings.end(), unreadable.begin(), unreadable.end());
}

std::vector<std::string> JsonFilesUnder(const fs::path& root) { return FilesUnder(root, {".json"}); }

// The copy lives only until the holder is destroyed, so look must not keep a reference to it. look
// may be empty: making the copy is then the whole test. An error from either step is passed on
// after the holder has been destroyed.
void InspectCopy(const Template& original, const std::function<void(GameObject&)>& look) {
    GameObject& holder = GameObject::Create("content check", nullptr, false);
    try {
        GameObject& copy = Instantiate(original, &holder.transform());
        if (look) look(copy);
    } catch (...) {
        Destroy(holder);
        throw;
    }
    Destroy(holder);
}

std::vector<LoadedScene> LoadContentFiles(Findings& findings) {
    ContentLibrary& content = Content();
    SceneManager& scenes = SceneManagement();
    std::vector<LoadedScene> loaded;
    std::set<std::string> inBuild;

    const int sceneCount = scenes.sceneCountInBuildSettings();
    if (sceneCount == 0) findings.push_back({"build.json", "", "the build list names no scene"});
    for (int index = 0; index < sceneCount; ++index) {
        const std::string file = scenes.ScenePath(index);
        // Noted before loading, so a scene that fails here is not loaded and reported again in the
        // pass below.
        inBuild.insert(file);
        try {
            loaded.push_back({file, index, PrepareScene(file, index)});
        } catch (const DataError& error) {
            findings.push_back(LoadError(file, error));
        }
    }

    for (const std::string& file : FilesUnder(content.root(), {".json"})) {
        if (inBuild.count(file)) continue;
        nlohmann::json doc;
        try {
            doc = nlohmann::json::parse(content.ReadText(file), nullptr, true, true);
        } catch (const std::exception& error) {
            findings.push_back({file, "", error.what()});
            continue;
        }
        // Parsing comes before this test, so broken JSON in an autoplay script or a configuration
        // is reported too, though its contents are not loaded here.
        if (IsOtherFormat(file)) continue;
        try {
            // The order decides: a file with "objects" is a scene even if it also has "children".
            // Index -1 marks a scene outside the build list.
            if (doc.is_object() && doc.contains("objects")) {
                loaded.push_back({file, -1, PrepareScene(file)});
            } else if (IsTemplate(doc)) {
                InspectCopy(content.LoadTemplate(file));
            } else if (doc.is_object() && doc.contains("type") && doc["type"].is_string()) {
                const TypeInfo* type = FindType(doc["type"].get<std::string>());
                if (!type || type->kind != TypeKind::Record)
                    findings.push_back({file, "", "unknown data asset type '" + doc["type"].get<std::string>() + "'"});
                else
                    content.LoadAsset(file, type->type);
            }
            // An untyped data asset is checked through the fields that name it.
        } catch (const DataError& error) {
            findings.push_back(LoadError(file, error));
        }
    }
    return loaded;
}

}  // namespace lt::app
