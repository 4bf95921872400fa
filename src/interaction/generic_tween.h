#pragma once
// The configurable tween family: a parallel group of position, scale and rotation tweens (and an
// optional look-at) with one duration, ease and loop setting.
//   GenericTweenEvent  started by StartTween() on _tweenTarget (else its own transform), world 3D
//                      positions, rotation _startRot -> _endRot, optional look-at; StopTween().
//   GenericTweenUI     started on its first frame, its own rect's anchored position,
//                      rotation _endRot -> _startRot.
//   GenericTweenWorld  started on its first frame, its own transform in the plane of depth 0
//                      (x, y, 0), rotation _endRot -> _startRot.
// Every variant's group ends when the component is destroyed.

#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "shell/game.h"

namespace lifetrail {

/// The settings the three variants share and the building of their group.
class GenericTweenBase : public Component {
    LT_REFLECT(GenericTweenBase);

protected:
    /// Replaces the group with a new, empty one (time scale, loops) that runs from the next frame.
    void BeginSequence();
    /// Adds the scale tween and the rotation tween (from -> to, Euler) when their flags are on.
    void AddScaleAndRotation(Transform& target, Vector3 rotationFrom, Vector3 rotationTo);
    /// Adds a tween in parallel with the others, eased with _animationEase.
    void AddEased(Tween tween);
    void Add(Tween tween) { _sequence.Insert(0, tween); }

    Sequence _sequence;
    bool _isIndependentFromTimeScale = false;  // real time, unaffected by the time scale
    float _animationTime = 1;
    Ease _animationEase = Ease::Linear;  // of the position, scale and rotation tweens
    bool canLoop = false;
    int _loopCount = -1;  // -1: for ever
    LoopType _loopType = LoopType::Yoyo;
    bool posChange = true;
    bool scaleChange = false;
    Vector3 _startScale{1, 1, 1}, _endScale{1, 1, 1};  // local
    bool rotChange = false;
    Vector3 _startRot{0, 0, 0}, _endRot{0, 0, 0};  // world Euler degrees
};

class GenericTweenEvent : public GenericTweenBase {
    LT_REFLECT(GenericTweenEvent);

public:
    void StartTween();
    /// Ends the group where it is, without completing it.
    void StopTween() { _sequence.Kill(); }

private:
    Ref<Transform> _tweenTarget;             // own transform when none is set
    bool _useDefaultPosAsStartPos = false;   // start values from the target when it starts
    Vector3 _startPos{0, 0, 0}, _endPos{0, 0, 0};  // world
    bool lookAt = false;
    Ref<Transform> _lookAtTarget;
    Vector3 _lookAtOffset{0, 0, 0};
};

class GenericTweenUI : public GenericTweenBase {
    LT_REFLECT(GenericTweenUI);

protected:
    void Awake() override { _rectTransform = dynamic_cast<RectTransform*>(&transform()); }
    void Start() override;

private:
    Ref<RectTransform> _rectTransform;      // its own
    Vector2 _startPos{0, 0}, _endPos{0, 0};  // anchored positions
};

class GenericTweenWorld : public GenericTweenBase {
    LT_REFLECT(GenericTweenWorld);

protected:
    void Start() override;

private:
    bool _useDefaultPosAsStartPos = false;   // x and y of the world position only
    Vector2 _startPos{0, 0}, _endPos{0, 0};  // world x, y at depth 0
};

}  // namespace lifetrail
