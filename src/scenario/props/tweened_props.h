#pragma once
// Props that a designer callback sets moving with one tween.
//   GoblinBomb  thrown: after _delay it flies to where _target is then, in _tweenTime with
//               _tweenEase
//   SampleGate  opens: its path obstacle goes off at once and it turns 90 degrees to the left
//               about the vertical in 1 s (InOutBack), from the yaw it has when called
//   BullGroup   runs to _movePointTransform in _movementTime, Linear

#include "platform/tween/ease.h"
#include "shell/game.h"

namespace lifetrail {

class GoblinBomb : public Component {
    LT_REFLECT(GoblinBomb);

public:
    void FireTween();
    void GrenadeTween();

private:
    Routine WaitAndThrow();

    float _delay = 0;
    Ref<Transform> _target;
    float _tweenTime = 0;
    Ease _tweenEase = Ease::Linear;
};

class SampleGate : public Component {
    LT_REFLECT(SampleGate);

public:
    void OpenGate();
};

class BullGroup : public Component {
    LT_REFLECT(BullGroup);

public:
    void MoveGroup();

private:
    Ref<Transform> _movePointTransform;
    float _movementTime = 0;
};

}  // namespace lifetrail
