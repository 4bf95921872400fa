/*
 * Collects one frame's draws and yields them in the order they should run. SetCamera opens a
 * camera group, and Add copies each draw into the list with the index of the latest group. Sorted
 * leaves the stored items alone and orders pointers to them.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace lt::gpu {

DrawList::DrawList(RenderTargetHandle target, std::optional<Color> clearColor, bool clearDepth,
                   const Lighting& lighting)
    : _target(target), _clearColor(clearColor), _clearDepth(clearDepth), _lighting(lighting) {}

void DrawList::SetCamera(const Matrix4x4& view, const Matrix4x4& projection) {
    // A camera no draw used yet is simply replaced, so setting it twice adds no empty group.
    if (_cameraUsed) _cameras.push_back({});
    _cameras.back() = {view, projection};
    _cameraUsed = false;
}

void DrawList::Add(MeshHandle mesh, const Material& material, const Matrix4x4& model,
                   const MaterialProperties* overrides) {
    const int camera = static_cast<int>(_cameras.size()) - 1;
    const Vector4 viewOrigin = _cameras.back().view * model[3];
    _items.push_back({mesh, material, overrides ? *overrides : MaterialProperties{}, model, camera, viewOrigin.z});
    _cameraUsed = true;
}

// The pointers lead into _items, so an Add that makes the vector grow leaves them dangling.
std::vector<const DrawItem*> DrawList::Sorted() const {
    std::vector<const DrawItem*> order;
    order.reserve(_items.size());
    for (const DrawItem& item : _items) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->camera != b->camera) return a->camera < b->camera;
        const bool aBlend = a->material.blend != BlendMode::Opaque, bBlend = b->material.blend != BlendMode::Opaque;
        if (aBlend != bBlend) return bBlend;
        // Two opaque draws compare equal here, which lets stable_sort keep their submission order.
        // Blended draws at depths 9 and 2 run 9 first.
        return aBlend && a->depth > b->depth;
    });
    return order;
}

}  // namespace lt::gpu
