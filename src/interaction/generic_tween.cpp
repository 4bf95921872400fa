/*
 * Builds a group of parallel tweens on one transform from the designer's settings. Each variant
 * calls BeginSequence first, which ends the previous group, and then inserts its tweens at time 0
 * so that they run side by side. Position, scale and rotation are set to their start values just
 * before their tweens are made, because a tween is given only its end value. The shared _sequence
 * is the one handle by which a restart or StopTween ends the whole group.
 */
#include "interaction/generic_tween.h"

#include "shell/owned_tween.h"

namespace lifetrail {

void GenericTweenBase::BeginSequence() {
    // The old group has to end before the handle is replaced, or it would go on writing to the
    // same transform with nothing left to stop it.
    _sequence.Kill();
    _sequence = OwnedBy(*this, Sequence::Create());
    if (_isIndependentFromTimeScale) _sequence.SetIndependentUpdate();
    // The default _loopCount of -1 has no effect until canLoop is on.
    if (canLoop) _sequence.SetLoops(_loopCount, _loopType);
}

void GenericTweenBase::AddScaleAndRotation(Transform& target, Vector3 rotationFrom, Vector3 rotationTo) {
    if (scaleChange) {
        target.SetLocalScale(_startScale);
        AddEased(OwnedBy(*this, Tween::Scale(target, _endScale, _animationTime)));
    }
    if (rotChange) {
        target.SetEulerAngles(rotationFrom);
        // Fast takes the shortest way, so going from 0 to 270 degrees about one axis turns back by
        // 90.
        AddEased(OwnedBy(*this, Tween::Rotate(target, rotationTo, _animationTime, RotateMode::Fast)));
    }
}

// The look-at tween goes in through Add instead, so _animationEase does not apply to it.
void GenericTweenBase::AddEased(Tween tween) { Add(tween.SetEase(_animationEase)); }

void GenericTweenEvent::StartTween() {
    // Also when called before the first frame; a set target that is gone stays an error.
    if (!_tweenTarget.IsAssigned()) _tweenTarget = &transform();
    Transform& target = *_tweenTarget;
    // Despite its name the flag also captures rotation and scale, and it overwrites the designer's
    // start values. Restarted when the target is at x = 3 on its way from 0 to 10, the tween runs
    // from 3 to 10 and again takes the full _animationTime.
    if (_useDefaultPosAsStartPos) {
        _startPos = target.position();
        _startRot = target.eulerAngles();
        _startScale = target.localScale();
    }
    BeginSequence();
    if (posChange) {
        target.SetPosition(_startPos);
        AddEased(OwnedBy(*this, Tween::Move(target, _endPos, _animationTime)));
    }
    AddScaleAndRotation(target, _startRot, _endRot);
    // The point to look at is worked out once, here; a look-at target that moves later is not
    // followed.
    if (lookAt) Add(OwnedBy(*this, Tween::LookAt(target, _lookAtTarget->position() + _lookAtOffset, _animationTime)));
}

void GenericTweenUI::Start() {
    RectTransform& rect = *_rectTransform;
    BeginSequence();
    if (posChange) {
        rect.SetAnchoredPosition(_startPos);
        AddEased(OwnedBy(*this, Tween::AnchoredPosition(rect, _endPos, _animationTime)));
    }
    // The end rotation is passed as the start: with _startRot 0 and _endRot 90 the element snaps
    // to 90 and turns to 0, the reverse of GenericTweenEvent.
    AddScaleAndRotation(rect, _endRot, _startRot);
}

void GenericTweenWorld::Start() {
    Transform& target = transform();
    // Scale and rotation still start from the settings, unlike in GenericTweenEvent.
    if (_useDefaultPosAsStartPos) _startPos = Vector2(target.position());
    BeginSequence();
    if (posChange) {
        // Both ends lie at depth 0, so an object placed at z = 5 jumps to that plane at once; with
        // posChange off it keeps its depth.
        target.SetPosition(Vector3(_startPos, 0));
        AddEased(OwnedBy(*this, Tween::Move(target, Vector3(_endPos, 0), _animationTime)));
    }
    AddScaleAndRotation(target, _endRot, _startRot);
}

// The position fields are left to the variants because their types differ: Vector3 for
// GenericTweenEvent, Vector2 for the other two.
LT_REGISTER_COMPONENT(GenericTweenBase, Component) {
    field("_isIndependentFromTimeScale", &GenericTweenBase::_isIndependentFromTimeScale)
        .doc("real time, unaffected by the time scale");
    field("_animationTime", &GenericTweenBase::_animationTime).range(0, 60).unit("s")
        .doc("length of one pass of the group");
    field("_animationEase", &GenericTweenBase::_animationEase).doc("ease of the position, scale and rotation tweens");
    field("canLoop", &GenericTweenBase::canLoop).doc("loop the group (_loopCount, _loopType)");
    field("_loopCount", &GenericTweenBase::_loopCount).range(-1, 1000).doc("passes when looping; -1 for ever");
    field("_loopType", &GenericTweenBase::_loopType);
    field("posChange", &GenericTweenBase::posChange).doc("tween the position");
    field("scaleChange", &GenericTweenBase::scaleChange).doc("tween the scale from _startScale to _endScale");
    field("_startScale", &GenericTweenBase::_startScale).doc("local scale at the start");
    field("_endScale", &GenericTweenBase::_endScale).doc("local scale at the end");
    field("rotChange", &GenericTweenBase::rotChange).doc("tween the rotation");
    field("_startRot", &GenericTweenBase::_startRot).doc("world Euler angles at the start (degrees)");
    field("_endRot", &GenericTweenBase::_endRot).doc("world Euler angles at the end (degrees)");
}

LT_REGISTER_COMPONENT(GenericTweenEvent, GenericTweenBase) {
    field("_tweenTarget", &GenericTweenEvent::_tweenTarget).doc("own transform when none is set");
    field("_useDefaultPosAsStartPos", &GenericTweenEvent::_useDefaultPosAsStartPos)
        .doc("start values from the target when it starts");
    field("_startPos", &GenericTweenEvent::_startPos).doc("world position at the start");
    field("_endPos", &GenericTweenEvent::_endPos).doc("world position at the end");
    field("lookAt", &GenericTweenEvent::lookAt).doc("also turn towards _lookAtTarget");
    field("_lookAtTarget", &GenericTweenEvent::_lookAtTarget);
    field("_lookAtOffset", &GenericTweenEvent::_lookAtOffset).doc("added to the look-at target's position");
    method("StartTween", &GenericTweenEvent::StartTween);
    method("StopTween", &GenericTweenEvent::StopTween);
}

LT_REGISTER_COMPONENT(GenericTweenUI, GenericTweenBase) {
    field("_startPos", &GenericTweenUI::_startPos).doc("anchored position at the start");
    field("_endPos", &GenericTweenUI::_endPos).doc("anchored position at the end");
}

LT_REGISTER_COMPONENT(GenericTweenWorld, GenericTweenBase) {
    field("_useDefaultPosAsStartPos", &GenericTweenWorld::_useDefaultPosAsStartPos)
        .doc("start values from the target when it starts");
    field("_startPos", &GenericTweenWorld::_startPos).doc("position at the start (x, y; depth 0)");
    field("_endPos", &GenericTweenWorld::_endPos).doc("position at the end (x, y; depth 0)");
}

}  // namespace lifetrail
