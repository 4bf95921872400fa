/*
 * Turns a world point into a wipe centre and animates the wipe's radius. Opening and closing both
 * call InitializeBlackScreen, which sets the centre and the image size at once, then start
 * Transition, which waits and writes the radius frame by frame. The centre is therefore fixed at
 * the call and doesn't follow a point that moves during the delay or the wipe.
 */
#include "screens/circle_transition.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"
#include "shell/game_sounds.h"

namespace lifetrail {

void CircleTransition::Awake() {
    _parentCanvas = GetComponentInParent<Canvas>(true);
    _blackScreenImage = GetComponent<Image>();
    // The image draws the shared wipe, so every close and open shows on screen.
    if (Image* image = _blackScreenImage.Get()) image->SetMaterial(CircleWipeMaterial());
}

void CircleTransition::OpenBlackScreen(Transform& openPoint, Camera& cam) { OpenBlackScreen(openPoint, cam, _duration); }

void CircleTransition::OpenBlackScreen(Transform& openPoint, Camera& cam, float duration) {
    InitializeBlackScreen(openPoint, cam);
    StartRoutine(Transition(duration, 0, 1, _delayBetweenWipe, false));
}

void CircleTransition::CloseBlackScreen(Transform& closePoint, Camera& cam, float delay, bool isSegmentFail) {
    InitializeBlackScreen(closePoint, cam);
    StartRoutine(Transition(_duration, 1, 0, delay, isSegmentFail));
}

void CircleTransition::InitializeBlackScreen(Transform& circlePoint, Camera& cam) {
    const float screenWidth = static_cast<float>(cam.pixelWidth());
    const float screenHeight = static_cast<float>(cam.pixelHeight());
    const Vector3 p = cam.WorldToScreenPoint(circlePoint.position());
    const Vector2 canvasSize = _parentCanvas->GetComponent<RectTransform>()->size();
    const float a = canvasSize.x, b = canvasSize.y;
    const float m = std::max(a, b);
    float x = p.x / screenWidth * a;
    float y = p.y / screenHeight * b;
    // The wipe is a square as large as the longer side, centred on the canvas.
    if (a > b)
        y += (a - b) * 0.5f;
    else
        x += (b - a) * 0.5f;
    // Dividing by the longer side gives positions in the square. On a 1080 x 1920 canvas a point
    // at the left edge has x = 0 + 420, and 420 / 1920 is about 0.219, because the square reaches
    // 420 beyond the canvas on each side.
    Material& material = *CircleWipeMaterial();
    material.SetFloat("_CenterX", x / m);
    material.SetFloat("_CenterY", y / m);
    _blackScreenImage->rectTransform().SetSizeDelta(Vector2(m, m));
}

Routine CircleTransition::Transition(float duration, float beginRadius, float endRadius, float delay,
                                     bool isSegmentFail) {
    co_await Seconds(delay);
    PlayGameSound(GameSound::Wipe);
    Material& material = *CircleWipeMaterial();
    float elapsed = 0;
    while (elapsed <= duration) {
        // Time is added before the radius is computed, so the last pass has t above 1 and the wipe
        // doesn't stop short of endRadius.
        elapsed += Time::deltaTime();
        // With a duration of 0 the loop still runs at least once, and t = 1 puts the radius
        // straight at its end without a division by zero.
        const float t = duration > 0 ? elapsed / duration : 1;
        material.SetFloat("_Radius", Lerp(beginRadius, endRadius, t));
        co_await NextFrame();
    }
    // A begin radius of 1 marks a closing wipe; the exact comparison holds because the callers
    // pass the literals 0 and 1.
    if (beginRadius == 1 && isSegmentFail) OnBlackScreenClose.Invoke();
}

LT_REGISTER_COMPONENT(CircleTransition, Component) {
    field("_duration", &CircleTransition::_duration).range(0, 10).unit("s").doc("length of a wipe");
    field("_delayBetweenWipe", &CircleTransition::_delayBetweenWipe).range(0, 10).unit("s").doc("wait before an opening wipe");
}

}  // namespace lifetrail
