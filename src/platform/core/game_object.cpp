/*
 * Builds scene objects, attaches their components, switches them on and off, and finds them by
 * name or path. The engine stores the objects and runs the activation callbacks; the code here
 * sets up the links and flags first and then calls it. An object's own active flag is kept apart
 * from its state in the hierarchy, which also depends on its ancestors.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/hierarchy_version.h"
#include "platform/core/scene.h"

namespace lt {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

// Newest first, so the components added earlier still exist while a later one is destroyed.
GameObject::~GameObject() {
    while (!_components.empty()) _components.pop_back();  // the transform goes last
}

GameObject& GameObject::Create(std::string name, Transform* parent, bool active) {
    return Create(std::move(name), parent, active, std::make_unique<Transform>());
}

GameObject& GameObject::Create(std::string name, Transform* parent, bool active, std::unique_ptr<Transform> transform) {
    Engine& engine = Engine::Current();
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& object = *owned;
    // Ownership passes to the engine here; the reference stays good because the object itself does
    // not move.
    engine.Register(std::move(owned));
    object._activeSelf = active;
    // The transform never gets per-frame calls or a Start.
    transform->_gameObject = &object;
    transform->_frameCalls = 0;
    transform->_started = true;
    object._transform = transform.get();
    object._components.push_back(std::move(transform));
    if (parent) {
        object._scene = parent->gameObject()._scene;
        object._transform->_parent = parent;
        parent->_children.push_back(object._transform);
    } else {
        object._scene = &engine.activeScene();
        object._scene->AddRoot(*object._transform);
    }
    // Activation comes last, since callbacks may use the transform, parent and scene. An active
    // child of an inactive parent keeps its own flag but is not activated yet.
    bool parentActive = !parent || parent->gameObject()._activeInHierarchy;
    if (active && parentActive) engine.RunActivation(object);
    return object;
}

namespace {
uint64_t g_hierarchyVersion = 0;
}  // namespace

uint64_t HierarchyVersion() { return g_hierarchyVersion; }
void detail::HierarchyChanged() { ++g_hierarchyVersion; }

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before AwakeAndEnable, whose callbacks may look up the object.
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    detail::HierarchyChanged();
    if (_activeInHierarchy) Engine::Current().AwakeAndEnable(c);
    return c;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* parent = _transform->parent();
    // Under an inactive parent only the own flag changes; no callbacks run.
    if (parent && !parent->gameObject()._activeInHierarchy) return;
    Engine& engine = Engine::Current();
    if (active && !_activeInHierarchy)
        engine.RunActivation(*this);
    else if (!active && _activeInHierarchy)
        engine.RunDeactivation(*this);
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (Transform* t = _transform->parent(); t; t = t->parent()) path = t->gameObject()._name + "/" + path;
    return path;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        Engine::Current().ForEachObject([&](GameObject& o) {
            if (o._name != nameOrPath) return true;
            found = &o;
            return false;
        });
        return found;
    }
    // "Root/Child/Leaf" splits into "Root" and "Child/Leaf", the second part being looked up from
    // the root's transform.
    std::string_view rootName = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    Engine::Current().ForEachObject([&](GameObject& o) {
        if (o._transform->parent() || o._name != rootName) return true;
        Transform* t = o._transform->Find(rest);
        // Returning true moves on to the next root, so of several roots with the same name, one
        // without an active match does not end the search.
        if (!t || !t->gameObject()._activeInHierarchy) return true;
        found = &t->gameObject();
        return false;
    });
    return found;
}

}  // namespace lt
