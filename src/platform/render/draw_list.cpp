#include "platform/render/draw_list.h"

#include <algorithm>

namespace lt::gpu {

void DrawList::Begin(RenderTargetHandle target, std::optional<Color> clearColor, bool clearDepth,
                     const Lighting& lighting) {
    _target = target;
    _clearColor = clearColor;
    _clearDepth = clearDepth;
    _lighting = lighting;
    if (_cameras.empty()) _cameras.emplace_back();
    _cameras[0] = {};  // identity until the first SetCamera
    _cameraCount = 1;
    _cameraUsed = false;
    _itemCount = 0;
}

void DrawList::SetCamera(const Matrix4x4& view, const Matrix4x4& projection) {
    // A camera no draw used yet is simply replaced, so setting it twice adds no empty group.
    if (_cameraUsed) {
        if (_cameraCount == _cameras.size()) _cameras.emplace_back();
        ++_cameraCount;
    }
    _cameras[_cameraCount - 1] = {view, projection};
    _cameraUsed = false;
}

void DrawList::Add(MeshHandle mesh, const Material& material, const Matrix4x4& model,
                   const MaterialProperties* overrides) {
    if (_itemCount == _items.size()) _items.emplace_back();
    DrawItem& item = _items[_itemCount++];
    const int camera = static_cast<int>(_cameraCount) - 1;
    // Assigned over the slot's old values, so their names' and values' room is reused.
    item.mesh = mesh;
    item.material = material;
    if (overrides) item.overrides = *overrides;
    else item.overrides.Clear();
    item.model = model;
    item.camera = camera;
    item.depth = (_cameras[_cameraCount - 1].view * model[3]).z;
    _cameraUsed = true;
}

std::span<const DrawItem* const> DrawList::Sorted() const {
    _order.clear();
    for (const DrawItem& item : Items()) _order.push_back(&item);
    // Items lie in submission order, so their addresses break ties (std::sort, unlike
    // std::stable_sort, needs no buffer of its own).
    std::sort(_order.begin(), _order.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->camera != b->camera) return a->camera < b->camera;
        const bool aBlend = a->material.blend != BlendMode::Opaque, bBlend = b->material.blend != BlendMode::Opaque;
        if (aBlend != bBlend) return bBlend;
        // Opaque nearest first, so the depth test turns away what lies behind before it is shaded;
        // blended farthest first, so each blends over what is behind it.
        if (a->depth != b->depth) return aBlend ? a->depth > b->depth : a->depth < b->depth;
        return a < b;
    });
    return _order;
}

}  // namespace lt::gpu
