#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"
#include "platform/ui/rect_transform.h"

namespace lt {
namespace {

/// The element's parts, or null with an error line when the object is not a UI element.
UiParts* PartsOf(Component& component, const char* type) {
    if (RectTransform* rt = AsRectTransform(&component.transform())) return &rt->uiParts();
    LogError(std::string("ui: ") + type + " on '" + component.gameObject().Path() + "' needs a RectTransform; it has no effect");
    return nullptr;
}

}  // namespace

// Without a RectTransform the component stays unlinked after the logged error; nothing is thrown,
// unlike in Canvas.
void CanvasGroup::Awake() {
    if (UiParts* parts = PartsOf(*this, "CanvasGroup")) parts->group = this;
}

void RectMask::Awake() {
    // The slot holds one pointer, so with two masks on an element the last to awake wins.
    if (UiParts* parts = PartsOf(*this, "RectMask")) parts->mask = this;
}

LT_REGISTER_COMPONENT(CanvasGroup, Component) {
    field("alpha", &CanvasGroup::_alpha);
    field("interactable", &CanvasGroup::_interactable);
    field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    // Settable from designer callbacks, as a UI group's alpha and switches are in the host.
    method("SetAlpha", &CanvasGroup::SetAlpha);
    method("SetInteractable", &CanvasGroup::SetInteractable);
}

LT_REGISTER_COMPONENT(RectMask, Component) {}

}  // namespace lt
