#pragma once
// CameraPositionChanger: puts or nudges the main camera at once, for designer callbacks. The
// camera's follow undoes horizontal changes within a fraction of a second; height stays.

#include "shell/game.h"

namespace lifetrail {

class CameraPositionChanger : public Component {
    LT_REFLECT(CameraPositionChanger);

public:
    /// The main camera takes target's world position and rotation.
    void SetPosition(Transform& target);
    /// For designer callbacks: the target named by its object.
    void SetPositionOfObject(GameObject* target);
    /// Adds _valueToAdd to the main camera's world position.
    void AddPosition();

private:
    Vector3 _valueToAdd{0, 0, 0};
};

}  // namespace lifetrail
