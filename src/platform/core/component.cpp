/*
 * Passes a component's calls on to its game object or to the current Engine, which does the
 * lifecycle work; the enabled flag is the state changed here.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace lt {

Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes; RunActivation reads it later through
    // AwakeAndEnable, so no callback is lost.
    if (!_gameObject->activeInHierarchy()) return;
    Engine& engine = Engine::Current();
    if (enabled)
        engine.AwakeAndEnable(*this);
    else
        engine.DisableComponent(*this);
}

// False inside the first Awake even when enabled, because _enableCalled is set just before
// OnEnable runs.
bool Component::isActiveAndEnabled() const { return _enabled && _enableCalled && _gameObject->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }
void Component::StopAllRoutines() { Engine::Current().routines().StopAll(*this); }

// The defaults turn themselves down: a class that does not override a per-frame call is dropped
// from that call's list after its first one.
void Component::FixedUpdate() { Engine::Current().DropFrameCall(*this, kFixedUpdate); }
void Component::Update() { Engine::Current().DropFrameCall(*this, kUpdate); }
void Component::LateUpdate() { Engine::Current().DropFrameCall(*this, kLateUpdate); }

}  // namespace lt
