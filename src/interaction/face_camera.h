#pragma once
// FaceCamera: keeps a world-space label or sprite showing its front to the main camera, its
// forward axis pointing away from the camera. Without a main camera on its first frame it does
// nothing.

#include "shell/game.h"

namespace lifetrail {

class FaceCamera : public Component {
    LT_REFLECT(FaceCamera);

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Transform> camTransform;  // the main camera's, taken on the first frame
};

}  // namespace lifetrail
