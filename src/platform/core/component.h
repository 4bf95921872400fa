#pragma once
// Component: the base of everything attached to a GameObject, with the engine's callbacks.
//
// Callbacks (override the ones needed; the engine catches a missing-object error in each):
//   Awake       once, when the object is first active in the hierarchy (even if disabled)
//   OnEnable    each time the component becomes enabled on an active object
//   Start       once, before the first Update, in the frame it was first enabled
//   FixedUpdate / Update / LateUpdate   every physics step / frame, while active and enabled
//   OnDisable   on disable, on deactivation and before destruction
//   OnDestroy   last, for components that had Awake
// Trigger and collision calls come during physics steps, to disabled components too.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace lt {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    /// Starts a routine owned by this component; on an inactive object it logs an error and does
    /// not run.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    enum FrameCall : uint8_t { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2, kFrameCallCount = 3 };

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not since
    bool _started = false;
    bool _startQueued = false;
    uint8_t _frameCalls = 0b111;  // per-frame calls the class has not turned down
    int32_t _frameSlot[kFrameCallCount] = {-1, -1, -1};
    uint32_t _routineCount = 0;
};

}  // namespace lt
