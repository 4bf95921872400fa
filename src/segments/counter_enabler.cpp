/*
 * Shows, hides and updates the progress counter with tweens tied to this component. The
 * count-changing calls store the new value, rewrite the text and pop it. When the pop's growth
 * ends, its handler reads _shown and the count to decide on the green colour. Whoever shows the
 * counter has to store maxCounterValue first, because EnableCounter writes the text at once.
 */
#include "segments/counter_enabler.h"

#include "shell/owned_tween.h"

#include <string>


namespace lifetrail {

namespace {
constexpr Color kReachedColor{0, 0.63f, 0.11f, 1};
}

void CounterEnabler::FadeTo(Graphic& graphic, Color to, float duration) {
    // The tween reads and writes the colour in later frames, so its two lambdas hold a Ref instead
    // of the reference parameter.
    const Ref<Graphic> target = &graphic;
    OwnedBy(*this, Tween::Value([target] { return target->color(); },
                                [target](Color c) { target->SetColor(c); }, to, duration));
}

void CounterEnabler::EnableCounter() {
    _shown = true;
    OwnedBy(*this, Tween::LocalMove(counterObject->transform(), Vector3(0.5f, -1.6f, 0), 0.5f));
    FadeTo(*counterObject->GetComponent<Image>(), Color::White(), 0.5f);
    // Going back to black also takes away the green that an earlier full count left on the text.
    FadeTo(*counterText, Color::Black(), 0.5f);
    counterValue = 0;
    RefreshText();
}

void CounterEnabler::DisableCounter() {
    _shown = false;
    OwnedBy(*this, Tween::LocalMoveY(counterObject->transform(), -135, 0.5f));
    FadeTo(*counterObject->GetComponent<Image>(), Color::Clear(), 0.5f);
    FadeTo(*counterText, Color::Clear(), 0.5f);
}

void CounterEnabler::SetCounterText(int value) {
    counterValue += value;
    RefreshText();
    Pop();
}

void CounterEnabler::SetCounterTextCollectable(int collectionCount) {
    counterValue = collectionCount;
    RefreshText();
    Pop();
}

void CounterEnabler::RefreshText() {
    counterText->SetText(std::to_string(counterValue) + " / " + std::to_string(maxCounterValue));
}

void CounterEnabler::Pop() {
    Transform& text = counterText->transform();
    OwnedBy(*this, Tween::Scale(text, Vector3(1.2f), 0.2f)).OnComplete([this] {
        Text& label = *counterText;
        OwnedBy(*this, Tween::Scale(label.transform(), vec3::one, 0.2f));
        // Tested when the 0.2 s growth ends, not at the call, so a counter hidden in between stays
        // clear. From 4 / 5, adding 1 gives 5 / 5; the test then finds 5 equal to 5 and the fade
        // to green starts.
        if (!_shown || counterValue != maxCounterValue) return;
        FadeTo(label, kReachedColor, 0.2f);
    });
}

LT_REGISTER_COMPONENT(CounterEnabler, Component) {
    field("counterObject", &CounterEnabler::counterObject).doc("the panel; carries an Image");
    field("counterText", &CounterEnabler::counterText);
    field("counterValue", &CounterEnabler::counterValue).doc("the count shown, set at run time");
    field("maxCounterValue", &CounterEnabler::maxCounterValue).range(0, 999)
        .doc("set by each stage start that shows the counter");
    method("EnableCounter", &CounterEnabler::EnableCounter);
    method("DisableCounter", &CounterEnabler::DisableCounter);
    method("SetCounterText", &CounterEnabler::SetCounterText);
    method("ResetCounter", &CounterEnabler::ResetCounter);
}

}  // namespace lifetrail
