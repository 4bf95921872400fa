/*
 * Turns a camera's transform and lens settings into matrices and converts points between world,
 * viewport and screen. Cameras register with the render system while enabled, and main searches
 * that list. The screen conversions scale the viewport ones by the pixel size, which comes from
 * the target texture or else the screen. Throughout, z is the distance ahead of the camera in
 * world units, which is what lets a point be converted back.
 */
#include "platform/render/scene/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/data/reflect.h"
#include "platform/render/scene/render_system.h"

namespace lt {

Camera* Camera::main() {
    // Only enabled cameras are listed, and the first with the tag wins. A reference may no longer
    // lead to a camera, hence the test before the tag is read.
    for (const Ref<Camera>& camera : RenderSystem::Current().cameras())
        if (Camera* c = camera.Get(); c && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() { RenderSystem::Current().AddCamera(*this); }
void Camera::OnDisable() { RenderSystem::Current().RemoveCamera(*this); }

Vector2Int Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return RenderSystem::Current().screenSize();
}

float Camera::aspect() const {
    const Vector2Int size = pixelSize();
    // 828 x 1792 gives about 0.46; a zero height gives 1 in place of a division by zero.
    return size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The inverse of a rotation and a move, without a general 4 x 4 inverse.
    const Quaternion inverse = glm::inverse(transform().rotation());
    // The move is rotated too, since the view of p is inverse * (p - position). An unrotated
    // camera at z = -10 puts the world origin at depth 10. The transform's scale plays no part.
    return TRS(inverse * -transform().position(), inverse, vec3::one);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The size is half the height: size 5 at aspect 0.5 shows 10 units vertically and 5
        // across.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = glm::inverse(transform().rotation()) * (world - transform().position());
    const Vector4 clip = projectionMatrix() * Vector4(view, 1);
    // A point in the camera's plane has no projection; keep it finite.
    const float w = std::abs(clip.w) > kEpsilon ? clip.w : kEpsilon;
    // Maps -1..1 to 0..1, so the centre is 0.5. The z is view depth, not clip depth, and is
    // negative behind the camera.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float ndcX = viewport.x * 2 - 1, ndcY = viewport.y * 2 - 1;
    float halfHeight = orthographicSize;
    // In perspective the visible half height grows with depth: 60 degrees at depth 10 gives about
    // 5.77.
    if (!orthographic) halfHeight = viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vector3 view(ndcX * halfHeight * aspect(), ndcY * halfHeight, viewport.z);
    return transform().position() + transform().rotation() * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Vector2 size(pixelSize());
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 size(pixelSize());
    // The lower bound of 1 avoids dividing by zero when the target has no size.
    return ViewportToWorldPoint({screen.x / std::max(size.x, 1.0f), screen.y / std::max(size.y, 1.0f), screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Perspective rays fan out from the camera's position through the near-plane point, while
    // orthographic ones all run parallel to forward. The z passed in is ignored.
    const Vector3 direction = orthographic ? transform().forward() : Normalize(origin - transform().position());
    return {origin, direction};
}

LT_REGISTER_ENUM(CameraClearFlags, {"SolidColor", CameraClearFlags::SolidColor}, {"Depth", CameraClearFlags::Depth},
                 {"Nothing", CameraClearFlags::Nothing});

// Each field is registered under a string of its own, so renaming a member need not change the
// name data uses.
LT_REGISTER_COMPONENT(Camera, Component) {
    field("orthographic", &Camera::orthographic);
    field("fieldOfView", &Camera::fieldOfView);
    field("orthographicSize", &Camera::orthographicSize);
    field("nearClipPlane", &Camera::nearClipPlane);
    field("farClipPlane", &Camera::farClipPlane);
    field("clearFlags", &Camera::clearFlags);
    field("backgroundColor", &Camera::backgroundColor);
    field("depth", &Camera::depth);
    field("cullingMask", &Camera::cullingMask);
    field("targetTexture", &Camera::targetTexture);
}

}  // namespace lt
