/*
 * Turns laid-out glyph quads into a single mesh, appending four corners and six indices for each
 * glyph in the order given, with no vertices shared between glyphs.
 */
#include "platform/render/text_mesh.h"

namespace lt::gpu {

MeshData BuildTextMesh(const std::vector<GlyphQuad>& glyphs, Color color) {
    MeshData mesh;
    for (const GlyphQuad& g : glyphs) {
        // Taken before the corners are added, so it is the index of this glyph's first corner: the
        // second glyph starts at 4 and its triangles are 4, 7, 5 and 4, 6, 7.
        const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {{g.min.x, g.min.y, 0}, {g.max.x, g.min.y, 0},
                                                     {g.min.x, g.max.y, 0}, {g.max.x, g.max.y, 0}});
        mesh.uvs.insert(mesh.uvs.end(), {{g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y},
                                         {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}});
        mesh.normals.insert(mesh.normals.end(), 4, Vector3(0, 0, -1));
        mesh.colors.insert(mesh.colors.end(), 4, color);
        // Clockwise seen from -Z, like the quad primitive.
        mesh.indices.insert(mesh.indices.end(), {first, first + 3, first + 1, first, first + 2, first + 3});
    }
    return mesh;
}

}  // namespace lt::gpu
