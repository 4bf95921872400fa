/*
 * Turns a list of points into a ribbon that is rebuilt for every draw. WorldPositions brings the
 * points into world space for both bounds and Render, so the box and the drawn strip follow the
 * same path. The rebuilt geometry goes through the one _strip mesh the component owns.
 */
#include "platform/render/scene/line_renderer.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"

namespace lt {

LineRenderer::LineRenderer() : Renderer(DefaultStripMaterial()) {}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        LogError("render: LineRenderer on '" + gameObject().Path() + "': SetPosition(" + std::to_string(index) +
                 ") outside its " + std::to_string(positionCount()) + " positions");
        return;
    }
    positions[index] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> world;
    for (const Vector3& p : positions) world.push_back(transform().TransformPoint(p));
    return world;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> world = WorldPositions();
    Bounds box(world.empty() ? transform().position() : world.front(), vec3::zero);
    for (const Vector3& p : world) box.Encapsulate(p);
    // The points alone have no thickness, so the box grows by the wider of the two ends.
    box.Expand(std::max(style.startWidth, style.endWidth));
    return box;
}

void LineRenderer::Render(const DrawContext& context) {
    const std::vector<Vector3> world = WorldPositions();
    // A single point makes no segment, and the division below would be 0 / 0.
    if (world.size() < 2) return;
    std::vector<float> along(world.size());
    // Fractions go by index, not by distance: four points give 0, 1/3, 2/3 and 1 however unevenly
    // they are spaced.
    for (size_t i = 0; i < world.size(); ++i) along[i] = float(i) / float(world.size() - 1);
    DrawWorldGeometry(context, _strip, BuildStrip(world, along, style, context), bounds().center);
}

LT_REGISTER_COMPONENT(LineRenderer, Component) {
    field<Renderer::MaterialList>("materials", &LineRenderer::_materials);
    field("positions", &LineRenderer::positions);
    field("useWorldSpace", &LineRenderer::useWorldSpace);
    field("style", &LineRenderer::style);
}

}  // namespace lt
