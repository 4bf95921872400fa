#pragma once
// CameraMover: moves a camera to a staged local position for designer callbacks.

#include "shell/game.h"

namespace lifetrail {

class CameraMover : public Component {
    LT_REFLECT(CameraMover);

public:
    Vector3 targetPosition{0, 0, 0};  // local position
    float moveTime = 0.5f;

    /// Tweens the camera's local position to targetPosition over moveTime (default ease).
    void MoveCameraToPosition(Transform& cameraTransform);
    /// For designer callbacks: the camera named by its object.
    void MoveCameraObjectToPosition(GameObject* cameraObject);
};

}  // namespace lifetrail
