#pragma once
// Internal to the data module: turns a checked description into objects.

#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/data/scene_desc.h"
#include "platform/data/scene_loader.h"

namespace lt::detail {

/// Creates every described object (the top ones inactive, under parent or as roots of the active
/// scene), fills every field and resolves every reference. Returns the objects in description
/// order. On bad input throws DataError and leaves nothing behind; no engine call has run.
std::vector<GameObject*> BuildObjects(const SceneDesc& desc, Transform* parent, ContentLibrary& library);

/// Builds a described scene into a new scene, inactive; on bad input throws DataError and the
/// active scene stays as it was.
PreparedScene BuildScene(const SceneDesc& desc, std::string sceneName, int buildIndex);

}  // namespace lt::detail
