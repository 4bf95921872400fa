/*
 * Turns scene text into an engine scene in stages: the text is parsed, compiled into a
 * description, then built, with its roots left for Activate. Parsing and compiling come first, so
 * an error in either throws before a scene exists. Both Prepare functions end in BuildScene, which
 * an asynchronous load also calls by itself.
 */
#include "platform/data/scene_loader.h"

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/data/content_library.h"
#include "platform/data/scene_builder.h"
#include "platform/data/scene_desc.h"

namespace lt {

PreparedScene detail::BuildScene(const SceneDesc& desc, std::string sceneName, int buildIndex) {
    Engine& engine = Engine::Current();
    Scene& previous = engine.activeScene();
    Scene& scene = engine.CreateScene(std::move(sceneName), buildIndex);
    // New roots go to the active scene, so the new one is active while it is built.
    engine.SetActiveScene(scene);
    PreparedScene prepared{&scene, {}};
    try {
        std::vector<GameObject*> built = detail::BuildObjects(desc, nullptr, Content());
        // Relies on built[i] being the object described by desc.objects[i]. Children and roots
        // described as inactive are left out, so Activate does not call them.
        for (size_t i = 0; i < built.size(); ++i)
            if (desc.objects[i].parent < 0 && desc.objects[i].active) prepared.activeRoots.emplace_back(built[i]);
    } catch (...) {
        // The previous scene is made active again first, so the half-built one is no longer active
        // when it is unloaded.
        engine.SetActiveScene(previous);
        engine.UnloadScene(scene);
        throw;
    }
    engine.SetActiveScene(previous);
    return prepared;
}

std::string SceneNameOf(std::string_view contentPath) { return std::filesystem::path(contentPath).stem().string(); }

PreparedScene PrepareScene(std::string_view contentPath, int buildIndex) {
    ContentLibrary& content = Content();
    std::string path = content.Resolve(contentPath).lexically_relative(content.root()).generic_string();
    auto file = detail::ParseFile(path, content.ReadText(path));
    return detail::BuildScene(detail::CompileScene(file, content), SceneNameOf(path), buildIndex);
}

PreparedScene PrepareSceneFromText(std::string_view label, std::string_view text, std::string sceneName, int buildIndex) {
    auto file = detail::ParseFile(std::string(label), text);
    return detail::BuildScene(detail::CompileScene(file, Content()), std::move(sceneName), buildIndex);
}

void Activate(PreparedScene& prepared) {
    // Activating one root can run code that destroys a later one, so each reference is looked up
    // just before use.
    for (Ref<GameObject>& root : prepared.activeRoots)
        if (GameObject* object = root.Get()) object->SetActive(true);
}

}  // namespace lt
