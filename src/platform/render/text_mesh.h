#pragma once
// Glyph quads as one mesh for the "ui" shader with the font atlas as _BaseMap: pixel positions
// (y up) at z = 0, facing -Z, so an orthographic pixel camera (glm::orthoLH(0, w, 0, h, ...)) shows
// them as laid out.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/font_atlas.h"
#include "platform/render/mesh_data.h"

namespace lt::gpu {

/// Four vertices and two triangles per glyph, every vertex in `color`.
MeshData BuildTextMesh(const std::vector<GlyphQuad>& glyphs, Color color);

}  // namespace lt::gpu
