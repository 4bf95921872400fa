#pragma once
// Camera: what the scene is seen through. Every enabled camera on an active object renders each
// frame (when a device is attached), those with a target texture first, then by depth (lowest
// first, later ones drawn over earlier ones).
//
// Screen points are in pixels of the camera's target (the screen, or its target texture) with the
// origin at the bottom left; their z is the distance in front of the camera along its forward.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/reflect.h"
#include "platform/render/scene/texture.h"

namespace lt {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags {
    SolidColor,  // colour and depth
    Depth,       // depth only: draw over what earlier cameras left
    Nothing,
};

class Camera : public Component {
    LT_REFLECT(Camera);

public:
    /// The first enabled camera (in the order they were enabled) tagged "MainCamera"; null if none.
    static Camera* main();

    // ---- Designer values ----
    bool orthographic = false;
    float fieldOfView = 60;       // vertical, degrees (perspective)
    float orthographicSize = 5;   // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
    float depth = 0;              // render order among cameras on the same target
    int cullingMask = ~0;         // layers drawn: bit n for layer n
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // ---- Derived ----
    /// The target's size in pixels: the target texture's, else the screen's.
    Vector2Int pixelSize() const;
    int pixelWidth() const { return pixelSize().x; }
    int pixelHeight() const { return pixelSize().y; }
    float aspect() const;
    /// World to camera space (+Z forward), ignoring the transform's scale.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // ---- Points ----
    /// (0, 0) bottom left to (1, 1) top right; z the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the near plane through the screen point (x, y; z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lt
