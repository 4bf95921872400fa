/*
 * Takes a gate through opening, the player's passage and closing, and hands over from one segment
 * to the next. OpenGate brings the next segment into view; the player's entry defers PassGate,
 * which ends the current segment before the door starts to close. The next segment starts from the
 * closing tween's completion handler, so a new step in the handover has to fit that order.
 */
#include "segments/section_loader.h"

#include "platform/physics/collider.h"
#include "segments/segment.h"
#include "shell/game_sounds.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {
// Checks node and its ancestors below top, leaving top's own flag out. top must be node itself or
// one of its ancestors, because the walk has no other end.
bool ActiveUpTo(const Transform& node, const Transform& top) {
    for (const Transform* t = &node; t != &top; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}
}  // namespace

void SectionLoader::Awake() {
    SegmentElement::Awake();
    _gateObstacle = _gateTransform->GetComponent<NavMeshObstacle>();
    // Those on objects active now. Children of an object being activated are not yet marked
    // active in the hierarchy during its Awake, so the own flags up to the gate decide.
    std::vector<WaypointIndicator*> indicators;
    // The true asks for inactive objects as well; ActiveUpTo then drops those switched off by a
    // flag of their own or of a parent below the gate.
    GetComponentsInChildren<WaypointIndicator>(indicators, true);
    for (WaypointIndicator* indicator : indicators)
        if (ActiveUpTo(indicator->transform(), transform())) _waypointIndicators.emplace_back(indicator);
    _lifeReporter = GetComponent<LifeReporter>();
}

void SectionLoader::OpenGate() {
    _gateObstacle->SetEnabled(false);
    PlayGameSound(GameSound::GateOpen);
    const Vector3 angles = _gateTransform->eulerAngles();
    // Relative to the angle at the call: a door at y = 90 opens to 0, and CloseGate's +90 brings
    // it back to 90, provided the opening turn has finished.
    OwnedBy(*this, Tween::Rotate(*_gateTransform, Vector3(angles.x, angles.y - 90, angles.z), 1.0f))
        .SetEase(Ease::InOutBack);
    if (Segment* next = _nextSegment.Get()) next->SegmentBeforeStart(_portPoint->position());
    SetIndicatorsEnabled(true);
}

void SectionLoader::OnTriggerEnter(Collider& other) {
    // Other colliders that enter the trigger are ignored; just the segment's own player passes the
    // gate.
    if (&other.gameObject() != &_segment->SegmentPlayer()->gameObject()) return;
    // The stage's end re-parents its player; that waits for the end of the physics step.
    const Ref<SectionLoader> self = this;
    // The deferred call holds a Ref, so it does nothing if the gate is gone by the time it runs.
    Engine::Current().Defer([self] {
        if (self) self->PassGate();
    });
}

void SectionLoader::PassGate() {
    _segment->SegmentEnd();
    CloseGate();
    // Hides what the other gates lead to, so this gate must not be in its own _siblingLoaders: its
    // next segment would sink just as the player enters it.
    for (const Ref<SectionLoader>& sibling : _siblingLoaders)
        if (Segment* shown = sibling->_nextSegment.Get()) shown->HideSiblingSegment();
    SetIndicatorsEnabled(false);
}

void SectionLoader::CloseGate() {
    _gateObstacle->SetEnabled(true);
    const Vector3 angles = _gateTransform->eulerAngles();
    OwnedBy(*this, Tween::Rotate(*_gateTransform, Vector3(angles.x, angles.y + 90, angles.z), 0.8f))
        .SetEase(Ease::InOutBack)
        .OnComplete([this] {
            // Waits for the end of the 0.8 s turn, by which time the obstacle is back on and the
            // path is baked with the door shut.
            if (Segment* next = _nextSegment.Get()) next->SegmentStart(true);
        });
    // Runs right after the tween is set up, so the report is recorded before the door has closed
    // and before the next segment starts.
    _lifeReporter->SendLifeReport();
}

void SectionLoader::SetIndicatorsEnabled(bool enabled) {
    for (const Ref<WaypointIndicator>& indicator : _waypointIndicators) indicator->SetEnabled(enabled);
}

LT_REGISTER_COMPONENT(SectionLoader, SegmentElement) {
    field("_nextSegment", &SectionLoader::_nextSegment).doc("may be empty: the gate leads nowhere");
    field("_gateTransform", &SectionLoader::_gateTransform);
    field("_portPoint", &SectionLoader::_portPoint);
    field("_siblingLoaders", &SectionLoader::_siblingLoaders);
    method("OpenGate", &SectionLoader::OpenGate);
}

}  // namespace lifetrail
