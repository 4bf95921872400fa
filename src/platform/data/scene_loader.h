#pragma once
// Reading a scene file into a new scene: every object is built and every field filled before any
// engine call; Activate then runs Awake and OnEnable in hierarchy order. The scene manager uses
// these; tests and tools may too.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace lt {

/// A scene built but not yet activated.
struct PreparedScene {
    Scene* scene = nullptr;
    std::vector<Ref<GameObject>> activeRoots;  // the roots to activate, in order
};

/// Reads content/<path> into a new scene named after the file. Throws DataError; on bad input
/// nothing is left behind and the active scene is unchanged.
PreparedScene PrepareScene(std::string_view contentPath, int buildIndex = -1);
/// The same from text, for tools and fuzzing; `label` names it in errors.
PreparedScene PrepareSceneFromText(std::string_view label, std::string_view text, std::string sceneName, int buildIndex = -1);
/// Activates the roots: Awake and OnEnable of everything active, in hierarchy order.
void Activate(PreparedScene& prepared);
/// A scene's name: its file name without folders and extension.
std::string SceneNameOf(std::string_view contentPath);

}  // namespace lt
