#pragma once
// DistanceChecker: fires its callback on every frame in which _targetTransform is within
// _triggerDistance (3D, edge included); with _disableSelf it disables itself after firing.

#include "shell/game.h"

namespace lifetrail {

class DistanceChecker : public Component {
    LT_REFLECT(DistanceChecker);

public:
    float triggerDistance() const { return _triggerDistance; }

protected:
    void Update() override;

private:
    Ref<Transform> _targetTransform;
    float _triggerDistance = 1;
    DesignerCallback _customCallback;
    bool _disableSelf = false;
};

}  // namespace lifetrail
