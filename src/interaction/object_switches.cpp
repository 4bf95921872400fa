/*
 * Switches listed objects, or one script on each listed component's object, on and off. The two
 * component switches use a listed component only to reach its object; FirstScriptComponent then
 * picks what is switched, which may be a different component from the listed one.
 */
#include "interaction/object_switches.h"

#include <string_view>
#include <typeinfo>

#include "platform/physics/collider.h"

namespace lifetrail {

// The 9 in the prefix is the length of the namespace name, so renaming the namespace means
// changing both. ObjectActivator, for example, yields "N9lifetrail15ObjectActivatorE" and matches.
// The order of components() decides which script counts as the first.
Component* FirstScriptComponent(const GameObject& object) {
    // Game components live in namespace lifetrail; with the Itanium ABI of g++ and clang their
    // type names start with this prefix, engine components' with "N2lt".
    constexpr std::string_view kGameNamespace = "N9lifetrail";
    for (const auto& component : object.components()) {
        // typeid needs the object itself to give its runtime class; applied to the pointer it
        // would name only the pointer type.
        const Component& c = *component;
        if (std::string_view(typeid(c).name()).starts_with(kGameNamespace)) return component.get();
    }
    return nullptr;
}

void ObjectActivator::ActivateObjects() {
    for (const Ref<GameObject>& object : _objects) object->SetActive(true);
}

void ObjectDisabler::DisableObjects() {
    for (const Ref<GameObject>& object : _objects) object->SetActive(false);
}

// Objects without a script are passed over. Colliders are not touched, so one switched off by
// ComponentDisabler stays off.
void ComponentEnabler::EnableComponent() {
    for (const Ref<Component>& listed : _components)
        if (Component* script = FirstScriptComponent(listed->gameObject())) script->SetEnabled(true);
}

void ComponentDisabler::DisableComponent() {
    for (const Ref<Component>& listed : _components) {
        GameObject& object = listed->gameObject();
        if (Component* script = FirstScriptComponent(object)) script->SetEnabled(false);
        // The collider is handled apart from the script, so it is switched off even on an object
        // that has no script.
        if (!_disableCollider) continue;
        if (Collider* collider = object.GetComponent<Collider>()) collider->SetEnabled(false);
    }
}

LT_REGISTER_COMPONENT(ObjectActivator, Component) {
    field("_objects", &ObjectActivator::_objects);
    method("ActivateObjects", &ObjectActivator::ActivateObjects);
}

LT_REGISTER_COMPONENT(ObjectDisabler, Component) {
    field("_objects", &ObjectDisabler::_objects);
    method("DisableObjects", &ObjectDisabler::DisableObjects);
}

LT_REGISTER_COMPONENT(ComponentEnabler, Component) {
    field("_components", &ComponentEnabler::_components);
    method("EnableComponent", &ComponentEnabler::EnableComponent);
}

LT_REGISTER_COMPONENT(ComponentDisabler, Component) {
    field("_components", &ComponentDisabler::_components);
    field("_disableCollider", &ComponentDisabler::_disableCollider)
        .doc("also switch off the object's collider, when it has one");
    method("DisableComponent", &ComponentDisabler::DisableComponent);
}

}  // namespace lifetrail
