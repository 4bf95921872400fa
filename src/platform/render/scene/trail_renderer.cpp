/*
 * Records where a moving object has been and draws the path as a ribbon that ages away. LateUpdate
 * drops expired points and adds new ones, keeping _points ordered from oldest to newest. Render
 * walks that list backwards from the object's current position, turns each age into a place along
 * the style, and hands the result to BuildStrip.
 */
#include "platform/render/scene/trail_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/data/reflect.h"

namespace lt {

TrailRenderer::TrailRenderer() : Renderer(DefaultStripMaterial()) {}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Expiry comes before the distance test: once the last point has gone, an emitting object gets
    // a new one even if it has not moved.
    std::erase_if(_points, [&](const Point& p) { return now - p.born >= time; });
    const Vector3 here = transform().position();
    if (emitting && (_points.empty() || Distance(_points.back().position, here) >= minVertexDistance))
        _points.push_back({here, now});
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _points[index].position : vec3::zero;
}

Bounds TrailRenderer::bounds() const {
    Bounds box(transform().position(), vec3::zero);
    for (const Point& p : _points) box.Encapsulate(p.position);
    // The ribbon reaches sideways beyond its points, so the box grows by the wider end.
    box.Expand(std::max(style.startWidth, style.endWidth));
    return box;
}

void TrailRenderer::Render(const DrawContext& context) {
    if (_points.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<Vector3> points;
    std::vector<float> along;
    // Drawn from the object back along the points, so t = 0 (start) is at the object.
    points.push_back(transform().position());
    along.push_back(0);
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        // A point added this frame usually lies exactly at the object; keeping it would make a
        // segment of no length, with no direction.
        if (Distance(it->position, points.back()) < kEpsilon) continue;
        points.push_back(it->position);
        // With time = 5, a point 2 seconds old lands at 0.4. The ages are subtracted as doubles
        // before narrowing, which keeps precision late in a long run.
        along.push_back(time > 0 ? Clamp01(float(now - it->born) / time) : 1.0f);
    }
    if (points.size() < 2) return;
    DrawWorldGeometry(context, _strip, BuildStrip(points, along, style, context), bounds().center);
}

LT_REGISTER_COMPONENT(TrailRenderer, Component) {
    field<Renderer::MaterialList>("materials", &TrailRenderer::_materials);
    field("time", &TrailRenderer::time);
    field("minVertexDistance", &TrailRenderer::minVertexDistance);
    field("emitting", &TrailRenderer::emitting);
    field("style", &TrailRenderer::style);
}

}  // namespace lt
