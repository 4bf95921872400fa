#pragma once
// The geometry lines and trails share: a ribbon through points, turned towards the camera,
// with a width and a colour that run from the first point (t = 0) to the last (t = 1).

#include <span>

#include "platform/core/math.h"
#include "platform/render/mesh_data.h"
#include "platform/render/scene/renderer.h"

namespace lt {

struct StripStyle {
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::White(), endColor = Color::White();
};

/// `along[i]` is point i's place 0..1 between the start and the end style. Fewer than two
/// points give no triangles.
gpu::MeshData BuildStrip(std::span<const Vector3> points, std::span<const float> along, const StripStyle& style,
                         const DrawContext& camera);

/// The material lines and trails start with: vertex colours ("ui" shader), alpha-blended, both sides.
std::shared_ptr<Material> DefaultStripMaterial();

}  // namespace lt
