/*
 * Keeps a scene's root transforms in order; an index that is negative or not below the count
 * appends.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace lt {

void Scene::AddRoot(Transform& root, int index) {
    if (index < 0 || index >= static_cast<int>(_roots.size()))
        _roots.push_back(&root);
    else
        _roots.insert(_roots.begin() + index, &root);
}

void Scene::RemoveRoot(Transform& root) { std::erase(_roots, &root); }

}  // namespace lt
