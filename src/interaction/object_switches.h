#pragma once
// Designer switches for objects and components: activate or deactivate listed objects, enable or
// disable the first script component of each listed component's object.

#include <vector>

#include "shell/game.h"

namespace lifetrail {

/// The first component on the object that the game itself defines (not an engine component), or
/// null: listing any component of an object stands for that object's first script.
Component* FirstScriptComponent(const GameObject& object);

class ObjectActivator : public Component {
    LT_REFLECT(ObjectActivator);

public:
    void ActivateObjects();

private:
    std::vector<Ref<GameObject>> _objects;
};

class ObjectDisabler : public Component {
    LT_REFLECT(ObjectDisabler);

public:
    void DisableObjects();

private:
    std::vector<Ref<GameObject>> _objects;
};

class ComponentEnabler : public Component {
    LT_REFLECT(ComponentEnabler);

public:
    void EnableComponent();

private:
    std::vector<Ref<Component>> _components;
};

class ComponentDisabler : public Component {
    LT_REFLECT(ComponentDisabler);

public:
    void DisableComponent();

private:
    std::vector<Ref<Component>> _components;
    bool _disableCollider = false;  // also switch off the object's collider, when it has one
};

}  // namespace lifetrail
