#include "platform/ui/event_system.h"

#include <algorithm>
#include <exception>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_traversal.h"

namespace lt {
namespace {

/// Whether the ray meets the element's rectangle in front of the camera.
bool RayHitsRect(const RectTransform& rt, const Ray& ray) {
    const std::array<Vector3, 4> corners = rt.GetWorldCorners();
    const Vector3 normal = Cross(corners[1] - corners[0], corners[3] - corners[0]);
    const float facing = Dot(normal, ray.direction);
    if (std::abs(facing) < 1e-8f) return false;  // seen edge on
    const float distance = Dot(normal, corners[0] - ray.origin) / facing;
    if (distance <= 0) return false;
    const Vector3 local = rt.InverseTransformPoint(ray.GetPoint(distance));
    return rt.rect().Contains({local.x, local.y});
}

/// The first object from `start` upwards with an active, enabled component implementing H.
template <class H>
GameObject* FindHandlerObject(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (!t->gameObject().activeInHierarchy()) continue;
        for (const auto& c : t->gameObject().components())
            if (c->enabled() && dynamic_cast<H*>(c.get())) return &t->gameObject();
    }
    return nullptr;
}

/// Calls the handler on every active, enabled component of the object that implements it; an
/// error in one is logged and the rest still run. The list of targets borrows `buffer`, so that
/// a drag does not allocate every frame (a call nested in a handler finds it taken and makes its own).
template <class H>
void Execute(GameObject* object, PointerEventData& data, void (H::*call)(PointerEventData&), const char* name,
             std::vector<Component*>& buffer) {
    if (!object || !object->activeInHierarchy()) return;
    std::vector<Component*> targets = std::move(buffer);
    targets.clear();
    for (const auto& c : object->components())
        if (c->enabled() && dynamic_cast<H*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets) {
        if (!c->isActiveAndEnabled()) continue;  // an earlier handler turned it off
        try {
            (dynamic_cast<H*>(c)->*call)(data);
        } catch (const std::exception& error) {
            Engine::ReportError(c, name, error);
        }
    }
    buffer = std::move(targets);
}

}  // namespace

void EventSystem::RaycastAll(Vector2 point, std::vector<RaycastResult>& out) const {
    out.clear();
    const std::vector<Canvas*> canvases = UiSystem::Current().SortedCanvases();
    // World-space canvases are hit through the main camera's ray; without one they are not hit.
    const Camera* camera = Camera::main();
    const Ray ray = camera ? camera->ScreenPointToRay({point.x, point.y, 0}) : Ray{};
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        const bool screenSpace = canvas.isScreenSpace();
        if (!screenSpace && !camera) continue;
        ForEachGraphic(canvas, [&](Graphic& graphic, const UiNodeState& state, int drawIndex) {
            if (!graphic.raycastTarget() || !state.blocksRaycasts) return;
            if (screenSpace && state.clipped && !state.clip.Contains(point)) return;
            const bool hit = screenSpace ? graphic.HitTest(point) : RayHitsRect(graphic.rectTransform(), ray);
            if (hit) out.push_back({&graphic, canvas.sortingOrder(), static_cast<int>(i), drawIndex});
        });
    }
    // Canvases come lowest first and each in draw order, so the top-most is last: reverse.
    std::reverse(out.begin(), out.end());
}

bool EventSystem::IsPointOverUI(Vector2 point) const {
    RaycastAll(point, _hits);
    return !_hits.empty();
}

Ref<GameObject> EventSystem::TopHit(Vector2 point) const {
    RaycastAll(point, _hits);
    return _hits.empty() ? Ref<GameObject>() : Ref<GameObject>(_hits.front().graphic->gameObject());
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        if (event.phase == PointerPhase::Down) {
            PointerState& pointer = _pointers[event.pointerId];
            pointer = {};
            pointer.data.pointerId = event.pointerId;
            pointer.data.position = pointer.data.pressPosition = event.position;
            Down(pointer);
            continue;
        }
        auto it = _pointers.find(event.pointerId);
        if (it == _pointers.end()) continue;
        PointerState& pointer = it->second;
        pointer.data.delta = event.position - pointer.data.position;
        pointer.data.position = event.position;
        if (event.phase == PointerPhase::Move) {
            Move(pointer);
        } else {
            Up(pointer);
            _pointers.erase(it);
        }
    }
}

void EventSystem::Down(PointerState& pointer) {
    PointerEventData& data = pointer.data;
    data.hitObject = TopHit(data.position);
    GameObject* hit = data.hitObject.Get();
    GameObject* press = FindHandlerObject<PointerDownHandler>(hit);
    if (press) Execute<PointerDownHandler>(press, data, &PointerDownHandler::OnPointerDown, "OnPointerDown", _handlers);
    else press = FindHandlerObject<PointerClickHandler>(hit);
    pointer.press = press;
    pointer.drag = FindHandlerObject<DragHandler>(hit);
}

void EventSystem::Move(PointerState& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = pointer.drag.Get();
    if (!drag) return;
    if (!data.dragging) {
        if (data.useDragThreshold && Distance(data.position, data.pressPosition) < _dragThreshold) return;
        data.dragging = true;
        Execute<BeginDragHandler>(drag, data, &BeginDragHandler::OnBeginDrag, "OnBeginDrag", _handlers);
        // The drag takes the press over from a different object: it gets its up now, no click.
        if (pointer.press.Get() != drag) {
            Execute<PointerUpHandler>(pointer.press.Get(), data, &PointerUpHandler::OnPointerUp, "OnPointerUp",
                                      _handlers);
            pointer.press.Reset();
        }
    }
    Execute<DragHandler>(drag, data, &DragHandler::OnDrag, "OnDrag", _handlers);
}

void EventSystem::Up(PointerState& pointer) {
    PointerEventData& data = pointer.data;
    data.hitObject = TopHit(data.position);
    GameObject* press = pointer.press.Get();
    Execute<PointerUpHandler>(press, data, &PointerUpHandler::OnPointerUp, "OnPointerUp", _handlers);
    if (press && FindHandlerObject<PointerClickHandler>(data.hitObject.Get()) == press)
        Execute<PointerClickHandler>(press, data, &PointerClickHandler::OnPointerClick, "OnPointerClick", _handlers);
    if (data.dragging)
        Execute<EndDragHandler>(pointer.drag.Get(), data, &EndDragHandler::OnEndDrag, "OnEndDrag", _handlers);
}

}  // namespace lt
