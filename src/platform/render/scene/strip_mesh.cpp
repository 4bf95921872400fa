/*
 * Builds a camera-facing ribbon from a line of points and supplies the material for drawing it.
 * Each point becomes two vertices, one on either side of the line, and neighbouring pairs are
 * joined by two triangles. The sides depend on the camera, so a mesh suits only the view it was
 * built for.
 */
#include "platform/render/scene/strip_mesh.h"

#include "platform/data/reflect.h"

namespace lt {

gpu::MeshData BuildStrip(std::span<const Vector3> points, std::span<const float> along, const StripStyle& style,
                         const DrawContext& camera) {
    gpu::MeshData strip;
    const size_t n = points.size();
    if (n < 2) return strip;
    for (size_t i = 0; i < n; ++i) {
        // The direction runs from the previous point to the next, clamped at the ends: of points
        // 0, 1, 2 the middle one uses 2 minus 0, the first 1 minus 0.
        const Vector3 tangent = Normalize(points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1]);
        Vector3 side = Normalize(Cross(tangent, camera.TowardsCamera(points[i])));
        if (side == vec3::zero) side = camera.cameraRotation * vec3::right;  // running straight at the camera
        // Read unchecked, so `along` needs at least as many entries as `points`.
        const float t = along[i];
        const Vector3 half = side * (LerpUnclamped(style.startWidth, style.endWidth, t) * 0.5f);
        const Color colour = Lerp(style.startColor, style.endColor, t);
        strip.positions.insert(strip.positions.end(), {points[i] - half, points[i] + half});
        strip.colors.insert(strip.colors.end(), {colour, colour});
        strip.uvs.insert(strip.uvs.end(), {Vector2(t, 0), Vector2(t, 1)});
        strip.normals.insert(strip.normals.end(), 2, camera.TowardsCamera(points[i]));
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        const uint32_t a = 2 * i;
        strip.indices.insert(strip.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    return strip;
}

std::shared_ptr<Material> DefaultStripMaterial() {
    // Built on the first call and shared by every caller, so a change to it reaches all of them.
    static const std::shared_ptr<Material> shared = [] {
        auto material = std::make_shared<Material>("ui", "Line-Default");
        material->blend = gpu::BlendMode::Alpha;
        material->doubleSided = true;
        return material;
    }();
    return shared;
}

LT_REGISTER_RECORD(StripStyle) {
    field("startWidth", &StripStyle::startWidth);
    field("endWidth", &StripStyle::endWidth);
    field("startColor", &StripStyle::startColor);
    field("endColor", &StripStyle::endColor);
}

}  // namespace lt
