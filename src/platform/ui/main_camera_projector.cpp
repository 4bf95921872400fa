/*
 * Passes every query on to whichever camera is main at that moment and caches nothing, so a camera
 * switch shows on the next call.
 */
#include "platform/ui/main_camera_projector.h"

#include "platform/render/scene/camera.h"

namespace lt {

Vector3 MainCameraProjector::WorldToScreenPoint(Vector3 world) const {
    const Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(world) : Vector3(0, 0, -1);
}

Vector2 MainCameraProjector::screenSize() const {
    const Camera* camera = Camera::main();
    return camera ? Vector2(camera->pixelSize()) : Vector2(0, 0);
}

bool MainCameraProjector::ready() const { return Camera::main() != nullptr; }

}  // namespace lt
