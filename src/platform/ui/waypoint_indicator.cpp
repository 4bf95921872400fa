/*
 * Turns a world position into a place and a rotation for one UI element. Enabling finds or makes
 * the marker, shows it and places it at once; LateUpdate then places it again, and disabling hides
 * it but keeps it for the next enable. Placement projects the target, tests the result against the
 * screen, pushes a point that fails out to the inset edge, and last applies the limit at the top.
 * Placement never makes a marker, so it does nothing while the handle is empty.
 */
#include "platform/ui/waypoint_indicator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_projector.h"
#include "platform/ui/ui_system.h"

namespace lt {

RectTransform* WaypointIndicator::EnsureMarker() {
    if (RectTransform* marker = _marker.Get()) return marker;
    if (_marker.IsAssigned()) return nullptr;  // it was set and is gone: do not make another
    const std::vector<Canvas*> canvases = UiSystem::Current().SortedCanvases();
    // The list runs from lowest to highest sort order, so searching from the back finds the
    // screen-space canvas drawn on top.
    auto top = std::find_if(canvases.rbegin(), canvases.rend(), [](const Canvas* c) { return c->isScreenSpace(); });
    if (top == canvases.rend()) {
        // Logged once per component, though the search for a canvas runs again at each enable.
        if (!_reportedNoCanvas) LogError("ui: WaypointIndicator on '" + gameObject().Path() + "': no screen-space canvas for its marker");
        _reportedNoCanvas = true;
        return nullptr;
    }
    GameObject& object = GameObject::CreateWith<RectTransform>("Waypoint " + gameObject().name(), &(*top)->transform());
    auto& marker = static_cast<RectTransform&>(object.transform());
    marker.SetSizeDelta({64, 64});
    object.AddComponent<Image>().SetRaycastTarget(false);
    _marker = &marker;
    return &marker;
}

void WaypointIndicator::OnEnable() {
    if (RectTransform* marker = EnsureMarker()) marker->gameObject().SetActive(true);
    Place();
}

void WaypointIndicator::OnDisable() {
    if (RectTransform* marker = _marker.Get()) marker->gameObject().SetActive(false);
}

void WaypointIndicator::Place() {
    RectTransform* marker = _marker.Get();
    const ScreenProjector* projector = _projector ? _projector.get() : UiSystem::Current().worldProjector();
    // Until the projector is ready, the marker and _onScreen keep their last values.
    if (!marker || !projector || !projector->ready()) return;
    const Transform& target = _target ? *_target : transform();
    const Vector3 p = projector->WorldToScreenPoint(target.position() + _offset);
    const Vector2 screen = projector->screenSize();
    _onScreen = p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;

    Vector2 at(p);
    float angle = 0;
    if (!_onScreen) {
        const Vector2 centre = screen * 0.5f;
        Vector2 towards = Vector2(p) - centre;
        if (p.z <= 0) towards = -towards;  // behind the camera the projection is mirrored
        if (Magnitude(towards) < 1) towards = {0, -1};  // straight behind: no side to pick, point down
        // Scale the direction out to the edge of the inset screen rectangle.
        const Vector2 half = glm::max(centre - Vector2(_edgeMargin), Vector2(0));
        // The smaller of the two scales reaches the nearer border first. On an 828 x 1792 screen
        // with margin 60, half is (354, 836); a target at (1000, 896) gives towards (586, 0), sx
        // 0.604 and sy infinite, so the marker lands at (768, 896), 60 pixels from the right
        // border.
        const float sx = std::abs(towards.x) > kEpsilon ? half.x / std::abs(towards.x) : INFINITY;
        const float sy = std::abs(towards.y) > kEpsilon ? half.y / std::abs(towards.y) : INFINITY;
        at = centre + towards * std::min(sx, sy);
        // atan2 measures from +X but marker art points along +Y, hence the 90 degrees taken off: a
        // target straight to the right gives -90.
        angle = std::atan2(towards.y, towards.x) * kRad2Deg - 90.0f;
    }
    marker->SetLocalRotation(Euler(0, 0, angle));
    // Applies on screen and at the edge alike. With a height of 1792, _clearTop 0.1 and a marker
    // 64 pixels high, the centre goes no higher than 1612.8 - 32 = 1580.8.
    if (_clearTop > 0) at.y = std::min(at.y, screen.y * (1 - _clearTop) - marker->ScreenRect().height * 0.5f);
    marker->SetPosition(Vector3(at, marker->position().z));
}

LT_REGISTER_COMPONENT(WaypointIndicator, Component) {
    field("target", &WaypointIndicator::_target);
    field("offset", &WaypointIndicator::_offset);
    field("marker", &WaypointIndicator::_marker);
    field("edgeMargin", &WaypointIndicator::_edgeMargin);
    field("clearTop", &WaypointIndicator::_clearTop);
}

}  // namespace lt
