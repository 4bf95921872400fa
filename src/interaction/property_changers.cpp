/*
 * Overrides shader properties per renderer through a property block that each component keeps and
 * writes to again on every call.
 */
#include "interaction/property_changers.h"

namespace lifetrail {

void ColorPropertyChanger::ChangeColor() {
    _mpb.SetColor("_BaseColor", _color);
    // One block serves the whole list, so every renderer gets the same colour.
    for (const Ref<Renderer>& renderer : _renderer) renderer->SetPropertyBlock(_mpb);
}

void MaterialChanger::Awake() {
    _renderer = GetComponent<Renderer>();
    // While this object wakes its children are not yet active in the hierarchy.
    if (!_renderer) _renderer = GetComponentInChildren<Renderer>(true);
}

// Needs the renderer that Awake looked up, so one must exist on this object or below it by then.
void MaterialChanger::SetMaterial() {
    _mpb.SetFloat("_Width2", 0);
    _renderer->SetPropertyBlock(_mpb);
}

LT_REGISTER_COMPONENT(ColorPropertyChanger, Component) {
    field("_renderer", &ColorPropertyChanger::_renderer);
    field("_color", &ColorPropertyChanger::_color);
    method("ChangeColor", &ColorPropertyChanger::ChangeColor);
}

LT_REGISTER_COMPONENT(MaterialChanger, Component) { method("SetMaterial", &MaterialChanger::SetMaterial); }

}  // namespace lifetrail
