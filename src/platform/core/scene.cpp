/*
 * Keeps a scene's root transforms in order, without owning them.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace lt {

// Appends to out; existing entries stay.
void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (Transform* root : _roots) out.push_back(&root->gameObject());
}

void Scene::AddRoot(Transform& root, int index) {
    // An index out of range, such as the default -1, appends at the end.
    if (index < 0 || index >= static_cast<int>(_roots.size()))
        _roots.push_back(&root);
    else
        _roots.insert(_roots.begin() + index, &root);
}

void Scene::RemoveRoot(Transform& root) { std::erase(_roots, &root); }

}  // namespace lt
