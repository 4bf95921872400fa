#include "interaction/speech_bubble.h"

#include <algorithm>
#include <limits>

#include "platform/render/scene/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace lifetrail {

namespace {

// Kept clear of each screen edge, as a fraction of the screen.
constexpr float kViewMargin = 0.02f;

/// How far a span [low, high] moves to lie inside [kViewMargin, 1 - kViewMargin]; one that is
/// wider than that is centred.
float ShiftIntoView(float low, float high) {
    const float first = kViewMargin, last = 1 - kViewMargin;
    if (high - low > last - first) return (first + last - low - high) / 2;
    if (low < first) return first - low;
    if (high > last) return last - high;
    return 0;
}

}  // namespace

void SpeechBubble::Awake() {
    SegmentElement::Awake();
    _ownPosition = transform().localPosition();
}

void SpeechBubble::OpenBubble() {
    _opened = true;
    transform().SetLocalScale(Vector3(0.1f));
    Tween::Scale(transform(), vec3::one, 0.5f).SetEase(Ease::OutBack);
    _speechBubble->SetActive(true);
}

void SpeechBubble::LateUpdate() {
    // Measured from its own place every frame, so the camera's moves never add up.
    transform().SetLocalPosition(_ownPosition);
    if (const Vector3 move = MoveIntoView(); move != vec3::zero) transform().SetPosition(transform().position() + move);
}

Vector3 SpeechBubble::MoveIntoView() const {
    const Camera* camera = Camera::main();
    const RectTransform* rect = _speechBubble ? AsRectTransform(&_speechBubble->transform()) : nullptr;
    if (!camera || !rect || !_speechBubble->activeInHierarchy()) return vec3::zero;
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    Vector3 centre = vec3::zero;
    for (const Vector3& corner : rect->GetWorldCorners()) {
        const Vector3 seen = camera->WorldToViewportPoint(corner);
        if (seen.z <= 0) return vec3::zero;  // behind the camera: nothing to read anyway
        low = Vector2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vector2(std::max(high.x, seen.x), std::max(high.y, seen.y));
        centre += corner / 4.0f;
    }
    const Vector3 seenCentre = camera->WorldToViewportPoint(centre);
    const Vector3 shift(ShiftIntoView(low.x, high.x), ShiftIntoView(low.y, high.y), 0);
    if (shift == vec3::zero) return vec3::zero;
    return camera->ViewportToWorldPoint(seenCentre + shift) - camera->ViewportToWorldPoint(seenCentre);
}

LT_REGISTER_COMPONENT(SpeechBubble, SegmentElement) {
    field("_speechBubble", &SpeechBubble::_speechBubble);
    field("_enableOnSegmentStart", &SpeechBubble::_enableOnSegmentStart);
    field("_disableOnSegmentEnd", &SpeechBubble::_disableOnSegmentEnd);
    method("OpenBubble", &SpeechBubble::OpenBubble);
    method("CloseBubble", &SpeechBubble::CloseBubble);
}

}  // namespace lifetrail
