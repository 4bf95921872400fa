#include "platform/ui/ui_system.h"

#include <algorithm>
#include <string>

#include "platform/core/hierarchy_version.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace lt {

UiSystem::UiSystem() : _textMeasurer(std::make_shared<FixedAdvanceTextMeasurer>()) {
    // Both systems belong to the same engine and go with it, so the listener is never left
    // pointing at a removed UiSystem while input is still read.
    Engine::Current().GetSystem<InputSystem>().AddFrameListener(
        [this](const std::vector<PointerEvent>& events) { _eventSystem.Process(events); });
}

void UiSystem::FrameUpdate(float, float) {
    Engine::Current().GetSystem<InputSystem>().Poll();
    ForceUpdateCanvases();
}

void UiSystem::SetScreenSize(Vector2Int size) {
    if (size.x < 1 || size.y < 1) {
        LogError("ui: SetScreenSize(" + std::to_string(size.x) + ", " + std::to_string(size.y) + "): a screen is at least 1 x 1 pixels");
        return;
    }
    if (size == _screenSize) return;
    _screenSize = size;
    RectTransform::InvalidateAllLayouts();
}

void UiSystem::SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    _textMeasurer = measurer ? std::move(measurer) : std::make_shared<FixedAdvanceTextMeasurer>();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.emplace_back(canvas);
    _nestingVersion = UINT64_MAX;  // the list changed
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c == &canvas || !c; });
    _nestingVersion = UINT64_MAX;
}

/// An enabled canvas that is not inside another (which draws it as part of itself).
bool UiSystem::IsEnabledRoot(size_t index) const {
    const Canvas* canvas = _canvases[index].Get();
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    if (_nestingVersion != HierarchyVersion() || _nested.size() != _canvases.size()) {
        _nested.assign(_canvases.size(), false);
        for (size_t i = 0; i < _canvases.size(); ++i) {
            const Canvas* each = _canvases[i].Get();
            const Transform* parent = each ? each->transform().parent() : nullptr;
            _nested[i] = parent && parent->gameObject().GetComponentInParent<Canvas>(true);
        }
        _nestingVersion = HierarchyVersion();
    }
    return !_nested[index];
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> roots;
    for (size_t i = 0; i < _canvases.size(); ++i)
        if (IsEnabledRoot(i)) roots.push_back(_canvases[i].Get());
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void UiSystem::ForceUpdateCanvases() {
    // Layouts do not depend on draw order: no sorted copy, so no allocation each frame. By index,
    // as a canvas enabled meanwhile is appended.
    for (size_t i = 0; i < _canvases.size(); ++i)
        if (IsEnabledRoot(i)) _canvases[i]->rectTransform().ForceUpdateRectTransforms();
}

}  // namespace lt
