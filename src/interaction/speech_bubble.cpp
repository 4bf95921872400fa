#include "interaction/speech_bubble.h"

#include <algorithm>
#include <limits>

#include "platform/render/scene/camera.h"
#include "platform/ui/rect_transform.h"
#include "shell/owned_tween.h"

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
    if (_speechBubble) _ownCanvasScale = _speechBubble->transform().localScale();
}

void SpeechBubble::OpenBubble() {
    _opened = true;
    transform().SetLocalScale(Vector3(0.1f));
    OwnedBy(*this, Tween::Scale(transform(), vec3::one, 0.5f)).SetEase(Ease::OutBack);
    _speechBubble->SetActive(true);
}

void SpeechBubble::LateUpdate() {
    // Measured from its own place and size every frame, so the camera's moves never add up.
    transform().SetLocalPosition(_ownPosition);
    const Camera* camera = Camera::main();
    if (!camera || !_speechBubble || !AsRectTransform(&_speechBubble->transform())) return;
    _speechBubble->transform().SetLocalScale(_ownCanvasScale);
    if (!_speechBubble->activeInHierarchy()) return;
    FitWidth(*camera);
    transform().SetPosition(transform().position() + SlideBelowTopBand(*camera));
    if (const Vector3 move = MoveIntoView(*camera); move != vec3::zero) transform().SetPosition(transform().position() + move);
}

bool SpeechBubble::Seen(const Camera& camera, Vector3 offset, Vector2& low, Vector2& high) const {
    low = Vector2(std::numeric_limits<float>::max());
    high = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : AsRectTransform(&_speechBubble->transform())->GetWorldCorners()) {
        const Vector3 seen = camera.WorldToViewportPoint(corner + offset);
        if (seen.z <= 0) return false;  // behind the camera: nothing to read anyway
        low = Vector2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vector2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    return true;
}

void SpeechBubble::FitWidth(const Camera& camera) {
    Vector2 low, high;
    if (!Seen(camera, vec3::zero, low, high)) return;
    const float room = 1 - 2 * kViewMargin;
    if (high.x - low.x > room) _speechBubble->transform().SetLocalScale(_ownCanvasScale * (room / (high.x - low.x)));
}

Vector3 SpeechBubble::SlideBelowTopBand(const Camera& camera) const {
    const float limit = 1 - std::max(kViewMargin, _clearTop);
    Vector3 towards = -camera.transform().forward();
    towards.y = 0;
    if (_clearTop <= 0 || Magnitude(towards) < 1e-3f) return vec3::zero;  // a camera looking straight down
    towards = Normalize(towards);
    // The top edge falls on screen as the bubble comes nearer (up to a unit short of the camera's
    // own ground position): halving the way finds where it meets the band's edge.
    const Vector3 self = transform().position(), eye = camera.transform().position();
    const float furthest = std::max(0.0f, Dot(Vector3(self.x - eye.x, 0, self.z - eye.z), -towards) - 1);
    const auto clear = [&](float distance) {
        Vector2 low, high;
        return Seen(camera, towards * distance, low, high) && high.y <= limit;
    };
    if (clear(0) || !clear(furthest)) return vec3::zero;
    float blocked = 0, distance = furthest;
    for (int step = 0; step < 16; ++step) {
        const float middle = (blocked + distance) / 2;
        (clear(middle) ? distance : blocked) = middle;
    }
    return towards * distance;
}

Vector3 SpeechBubble::MoveIntoView(const Camera& camera) const {
    Vector2 low, high;
    if (!Seen(camera, vec3::zero, low, high)) return vec3::zero;
    Vector3 centre = vec3::zero;
    for (const Vector3& corner : AsRectTransform(&_speechBubble->transform())->GetWorldCorners()) centre += corner / 4.0f;
    const Vector3 seenCentre = camera.WorldToViewportPoint(centre);
    const Vector3 shift(ShiftIntoView(low.x, high.x), ShiftIntoView(low.y, high.y), 0);
    if (shift == vec3::zero) return vec3::zero;
    return camera.ViewportToWorldPoint(seenCentre + shift) - camera.ViewportToWorldPoint(seenCentre);
}

LT_REGISTER_COMPONENT(SpeechBubble, SegmentElement) {
    field("_speechBubble", &SpeechBubble::_speechBubble);
    field("_enableOnSegmentStart", &SpeechBubble::_enableOnSegmentStart);
    field("_disableOnSegmentEnd", &SpeechBubble::_disableOnSegmentEnd);
    field("_clearTop", &SpeechBubble::_clearTop).range(0, 0.9).doc("top share of the screen the bubble keeps out of (the HUD's card and counter)");
    method("OpenBubble", &SpeechBubble::OpenBubble);
    method("CloseBubble", &SpeechBubble::CloseBubble);
}

}  // namespace lifetrail
