#pragma once
// One frame's queued draws, and the order they run in: camera by camera (in the order their
// view-projection was set), opaque draws from the nearest to the farthest, then alpha-blended
// draws from the farthest to the nearest (view-space depth of the model's origin; ties keep
// submission order).
// A device keeps one list and begins it again each frame, so the items' room (and the room of
// their materials' values) is reused and a steady frame allocates nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/handles.h"
#include "platform/render/material.h"

namespace lt::gpu {

struct Lighting {
    Vector3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels
    Color color = Color::White();
    Color ambient{0.25f, 0.25f, 0.25f, 1};
};

struct CameraSetup {
    Matrix4x4 view;
    Matrix4x4 projection;
};

struct DrawItem {
    MeshHandle mesh;
    Material material;
    MaterialProperties overrides;
    Matrix4x4 model;
    int camera = 0;      // index into DrawList::Cameras()
    float depth = 0;     // view-space z of the model's origin
};

class DrawList {
public:
    DrawList() = default;
    DrawList(RenderTargetHandle target, std::optional<Color> clearColor, bool clearDepth, const Lighting& lighting) {
        Begin(target, clearColor, clearDepth, lighting);
    }

    /// Empties the list for a new frame, keeping its room.
    void Begin(RenderTargetHandle target, std::optional<Color> clearColor, bool clearDepth, const Lighting& lighting);
    void SetCamera(const Matrix4x4& view, const Matrix4x4& projection);
    void Add(MeshHandle mesh, const Material& material, const Matrix4x4& model, const MaterialProperties* overrides);
    /// The items in the order they are to be drawn (valid until the list changes).
    std::span<const DrawItem* const> Sorted() const;

    RenderTargetHandle Target() const { return _target; }
    const std::optional<Color>& ClearColor() const { return _clearColor; }
    bool ClearDepth() const { return _clearDepth; }
    const Lighting& LightingSetup() const { return _lighting; }
    std::span<const CameraSetup> Cameras() const { return {_cameras.data(), _cameraCount}; }
    std::span<const DrawItem> Items() const { return {_items.data(), _itemCount}; }

private:
    RenderTargetHandle _target;
    std::optional<Color> _clearColor;
    bool _clearDepth = true;
    Lighting _lighting;
    // Only the first counts are this frame's; the rest is room kept from earlier frames.
    std::vector<CameraSetup> _cameras;
    size_t _cameraCount = 0;
    bool _cameraUsed = false;  // whether a draw refers to the last camera
    std::vector<DrawItem> _items;
    size_t _itemCount = 0;
    mutable std::vector<const DrawItem*> _order;
};

}  // namespace lt::gpu
