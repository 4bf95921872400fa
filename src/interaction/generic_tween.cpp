#include "interaction/generic_tween.h"

#include "shell/owned_tween.h"

namespace lifetrail {

void GenericTweenBase::BeginSequence() {
    _sequence.Kill();
    _sequence = OwnedBy(*this, Sequence::Create());
    if (_isIndependentFromTimeScale) _sequence.SetIndependentUpdate();
    if (canLoop) _sequence.SetLoops(_loopCount, _loopType);
}

void GenericTweenBase::AddScaleAndRotation(Transform& target, Vector3 rotationFrom, Vector3 rotationTo) {
    if (scaleChange) {
        target.SetLocalScale(_startScale);
        AddEased(OwnedBy(*this, Tween::Scale(target, _endScale, _animationTime)));
    }
    if (rotChange) {
        target.SetEulerAngles(rotationFrom);
        AddEased(OwnedBy(*this, Tween::Rotate(target, rotationTo, _animationTime, RotateMode::Fast)));
    }
}

void GenericTweenBase::AddEased(Tween tween) { Add(tween.SetEase(_animationEase)); }

void GenericTweenEvent::StartTween() {
    // Also when called before the first frame; a set target that is gone stays an error.
    if (!_tweenTarget.IsAssigned()) _tweenTarget = &transform();
    Transform& target = *_tweenTarget;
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
    if (lookAt) Add(OwnedBy(*this, Tween::LookAt(target, _lookAtTarget->position() + _lookAtOffset, _animationTime)));
}

void GenericTweenUI::Start() {
    RectTransform& rect = *_rectTransform;
    BeginSequence();
    if (posChange) {
        rect.SetAnchoredPosition(_startPos);
        AddEased(OwnedBy(*this, Tween::AnchoredPosition(rect, _endPos, _animationTime)));
    }
    AddScaleAndRotation(rect, _endRot, _startRot);
}

void GenericTweenWorld::Start() {
    Transform& target = transform();
    if (_useDefaultPosAsStartPos) _startPos = Vector2(target.position());
    BeginSequence();
    if (posChange) {
        target.SetPosition(Vector3(_startPos, 0));
        AddEased(OwnedBy(*this, Tween::Move(target, Vector3(_endPos, 0), _animationTime)));
    }
    AddScaleAndRotation(target, _endRot, _startRot);
}

LT_REGISTER_COMPONENT(GenericTweenBase, Component) {
    field("_isIndependentFromTimeScale", &GenericTweenBase::_isIndependentFromTimeScale);
    field("_animationTime", &GenericTweenBase::_animationTime);
    field("_animationEase", &GenericTweenBase::_animationEase);
    field("canLoop", &GenericTweenBase::canLoop);
    field("_loopCount", &GenericTweenBase::_loopCount);
    field("_loopType", &GenericTweenBase::_loopType);
    field("posChange", &GenericTweenBase::posChange);
    field("scaleChange", &GenericTweenBase::scaleChange);
    field("_startScale", &GenericTweenBase::_startScale);
    field("_endScale", &GenericTweenBase::_endScale);
    field("rotChange", &GenericTweenBase::rotChange);
    field("_startRot", &GenericTweenBase::_startRot);
    field("_endRot", &GenericTweenBase::_endRot);
}

LT_REGISTER_COMPONENT(GenericTweenEvent, GenericTweenBase) {
    field("_tweenTarget", &GenericTweenEvent::_tweenTarget);
    field("_useDefaultPosAsStartPos", &GenericTweenEvent::_useDefaultPosAsStartPos);
    field("_startPos", &GenericTweenEvent::_startPos);
    field("_endPos", &GenericTweenEvent::_endPos);
    field("lookAt", &GenericTweenEvent::lookAt);
    field("_lookAtTarget", &GenericTweenEvent::_lookAtTarget);
    field("_lookAtOffset", &GenericTweenEvent::_lookAtOffset);
    method("StartTween", &GenericTweenEvent::StartTween);
    method("StopTween", &GenericTweenEvent::StopTween);
}

LT_REGISTER_COMPONENT(GenericTweenUI, GenericTweenBase) {
    field("_startPos", &GenericTweenUI::_startPos);
    field("_endPos", &GenericTweenUI::_endPos);
}

LT_REGISTER_COMPONENT(GenericTweenWorld, GenericTweenBase) {
    field("_useDefaultPosAsStartPos", &GenericTweenWorld::_useDefaultPosAsStartPos);
    field("_startPos", &GenericTweenWorld::_startPos);
    field("_endPos", &GenericTweenWorld::_endPos);
}

}  // namespace lifetrail
