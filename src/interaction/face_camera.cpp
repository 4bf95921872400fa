/*
 * Turns the object each frame according to where the camera stands.
 */
#include "interaction/face_camera.h"

#include "platform/render/scene/camera.h"

namespace lifetrail {

void FaceCamera::Start() {
    if (Camera* main = Camera::main()) camTransform = &main->transform();
}

void FaceCamera::Update() {
    const Transform* cam = camTransform.Get();
    if (!cam) return;
    // With the camera at z 0 and the object at z 5, the difference points along +z, away from the
    // camera.
    transform().SetRotation(LookRotation(transform().position() - cam->position()));
}

LT_REGISTER_COMPONENT(FaceCamera, Component) {}

}  // namespace lifetrail
