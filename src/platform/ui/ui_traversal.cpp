/*
 * Walks a canvas depth first, handing each enabled graphic to the visitor with the group and mask
 * state gathered on the way down. GroupStateOf gets the group values alone by climbing from one
 * element to its ancestors. The two must combine groups by the same rules, or drawing and
 * interaction would disagree.
 */
#include "platform/ui/ui_traversal.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace lt {
namespace {

using Visitor = std::function<void(Graphic&, const UiNodeState&, int)>;

void ApplyGroup(const CanvasGroup& group, UiNodeState& state) {
    // The reset comes before the group's own values: under a parent alpha of 0.5, an ignoring
    // group of 0.8 gives 0.8, not 0.4.
    if (group.ignoreParentGroups()) {
        state.alpha = 1;
        state.blocksRaycasts = true;
        state.interactable = true;
    }
    state.alpha *= group.alpha();
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts();
    state.interactable = state.interactable && group.interactable();
}

// The state is passed by value, so a group or mask affects its own subtree but not siblings;
// drawIndex is a reference, so numbering runs on across the whole canvas.
void Visit(RectTransform& element, UiNodeState state, bool isRoot, const Visitor& visit, int& drawIndex) {
    if (!element.gameObject().activeInHierarchy()) return;
    UiParts& parts = element.uiParts();
    const Canvas* nested = isRoot ? nullptr : parts.canvas.Get();
    if (nested && !nested->enabled()) return;  // a disabled nested canvas hides its subtree
    if (const CanvasGroup* group = parts.group.Get(); group && group->enabled()) ApplyGroup(*group, state);
    if (const RectMask* mask = parts.mask.Get(); mask && mask->enabled()) {
        const Rect r = element.ScreenRect();
        state.clip = state.clipped ? state.clip.Intersect(r) : r;
        state.clipped = true;
    }
    bool dead = false;
    for (const Ref<Graphic>& ref : parts.graphics) {
        Graphic* graphic = ref.Get();
        dead = dead || !graphic;
        if (graphic && graphic->enabled()) visit(*graphic, state, drawIndex++);
    }
    // Dead references are erased after the loop, as erasing inside it would invalidate the
    // iteration.
    if (dead) std::erase_if(parts.graphics, [](const Ref<Graphic>& g) { return !g; });
    for (Transform* child : element.children())
        if (RectTransform* rt = AsRectTransform(child)) Visit(*rt, state, false, visit, drawIndex);
}

}  // namespace

void ForEachGraphic(Canvas& canvas, const Visitor& visit) {
    int drawIndex = 0;
    Visit(canvas.rectTransform(), UiNodeState{}, true, visit, drawIndex);
}

UiNodeState GroupStateOf(const Component& element) {
    // Groups nearest first; an ignoreParentGroups group ends the walk.
    UiNodeState state;
    for (const RectTransform* t = AsRectTransform(&element.transform()); t; t = AsRectTransform(t->parent())) {
        const CanvasGroup* group = t->uiParts().group.Get();
        if (!group || !group->enabled()) continue;
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        state.interactable = state.interactable && group->interactable();
        // The break follows the multiplication, so the ignoring group's own values still count.
        // The clip fields keep their defaults here.
        if (group->ignoreParentGroups()) break;
    }
    return state;
}

}  // namespace lt
