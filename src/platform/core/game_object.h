#pragma once
// GameObject: a named node of a scene that holds a Transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace lt {

class Scene;

class GameObject final : public Object {
public:
    /// A new object under parent (or a root of the active scene). An object made inactive gets no
    /// callbacks until it is activated: loaders fill every field first, then activate.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);
    /// The same with a transform of a derived type (a UI rect transform).
    template <class TransformT>
    static GameObject& CreateWith(std::string name, Transform* parent = nullptr, bool active = true);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs Awake / OnEnable through the newly active part of the hierarchy (parents
    /// first); deactivating runs OnDisable there and stops its routines.
    void SetActive(bool active);

    Transform& transform() const { return *_transform; }
    Scene& scene() const { return *_scene; }
    /// "Root/Child/Object", for log lines.
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Adds a component made elsewhere (the registry's factories).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    /// Self first, then descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// Self first, then ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The first active object with this name (or slash path from a root) in the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);

    explicit GameObject(std::string name);
    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    static GameObject& Create(std::string name, Transform* parent, bool active, std::unique_ptr<Transform> transform);
    Component& Attach(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;  // the transform first
    size_t _storeIndex = 0;                               // place in the engine's object store
};

template <class TransformT>
GameObject& GameObject::CreateWith(std::string name, Transform* parent, bool active) {
    static_assert(std::is_base_of_v<Transform, TransformT>);
    return Create(std::move(name), parent, active, std::make_unique<TransformT>());
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : _transform->children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (Transform* child : _transform->children()) child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!includeInactive && !object._activeInHierarchy) continue;
        if (T* found = object.GetComponent<T>()) return found;
    }
    return nullptr;
}

// Component's lookups forward to its object.
template <class T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return _gameObject->GetComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return _gameObject->GetComponentInParent<T>(includeInactive); }
template <class T>
void Component::GetComponents(std::vector<T*>& out) const { _gameObject->GetComponents<T>(out); }
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    _gameObject->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace lt
