#pragma once
// Engine: owns the scenes and their objects, the clock, the routines and the module systems, and
// runs one frame per Step in this order:
//
//   starts pending from the last frame
//   fixed steps, as many as the accumulated time asks: FixedUpdate, the systems' fixed step
//     (physics and its trigger and collision calls), routines waiting for the fixed step
//   pending Start calls, Update, the systems' update pass (tweens)
//   routines waiting for the next frame, for seconds, until or while a condition
//   the systems' frame update (path finding, animation, UI), pending Start calls, LateUpdate
//   the systems' render
//   routines waiting for the end of the frame
//   deferred destruction, then deferred work (scene changes)
//
// One Engine exists at a time; creating one resets the static game state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace lt {

/// A module's part of the frame (physics, tweens, path finding, animation, rendering). Systems run
/// in ascending order within each phase.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    /// Right after every component's Update, before routines resume (the tween pass: routines
    /// then see this frame's values, as they would in the host engine).
    virtual void UpdatePass(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void FrameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void Render() {}
};

namespace detail {
/// A small number of its own for each system type, handed out on first use.
size_t NextSystemSlot();
template <class S>
size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
}
}  // namespace detail

struct EngineSettings {
    uint32_t seed = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.33333334f;
};

class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that exists now; using the engine API with none is a programming error.
    static Engine& Current();
    static bool Exists();

    /// Runs one frame that lasted dt seconds of real time.
    void Step(float dt);

    TimeState& time() { return _time; }
    RoutineScheduler& routines() { return _routines; }

    // ---- Scenes ----
    Scene& activeScene() { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    Scene& persistentScene() { return *_persistentScene; }
    Scene& CreateScene(std::string name, int buildIndex = -1);
    /// Destroys every object of the scene now (OnDisable child first, then OnDestroy parent first)
    /// and removes it. When the active scene goes, the first other loaded scene (or a new empty
    /// one) becomes active.
    void UnloadScene(Scene& scene);
    /// The loaded scenes in load order, without the persistent scene.
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    /// Moves a root object into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // ---- Destruction ----
    /// Destroys the object (and its subtree) or component at the end of the frame, or after the
    /// delay in scaled seconds.
    void Destroy(Object& object, float delay = 0);
    /// Destroys right away; not for use inside the engine's own passes over objects.
    void DestroyImmediate(Object& object);

    /// Runs fn at the end of this frame, after deferred destruction.
    void Defer(std::function<void()> fn) { _deferred.push_back(std::move(fn)); }

    // ---- Lookup ----
    /// Visits every object of the loaded scenes in hierarchy order (scenes in load order, the
    /// persistent scene last); stops when fn returns false.
    void ForEachObject(const std::function<bool(GameObject&)>& fn, bool includeInactive = false);
    size_t objectCount() const { return _objects.size(); }
    /// Handlers on the process's events (LiveHandlerCount), beside the objects and the routines.
    size_t handlerCount() const { return LiveHandlerCount(); }

    // ---- Systems ----
    /// The module's system, made on first use (also during another system's pass: it joins the
    /// passes from the next one).
    template <class S>
    S& GetSystem() {
        if (S* found = FindSystem<S>()) return *found;
        auto system = std::make_unique<S>();
        S& ref = *system;
        AddSystem(typeid(S), S::kOrder, std::move(system));
        const size_t slot = detail::SystemSlot<S>();
        if (slot >= _systemBySlot.size()) _systemBySlot.resize(slot + 1, nullptr);
        _systemBySlot[slot] = &ref;
        return ref;
    }
    template <class S>
    S* FindSystem() {
        // Systems are asked for all the time (every X::Current()); the slot spares comparing
        // type names along the list.
        if (const size_t slot = detail::SystemSlot<S>(); slot < _systemBySlot.size() && _systemBySlot[slot])
            return static_cast<S*>(_systemBySlot[slot]);
        for (auto* list : {&_systems, &_joiningSystems})
            for (auto& entry : *list)
                if (entry.type == typeid(S)) return static_cast<S*>(entry.system.get());
        return nullptr;
    }

    // ---- Internal: used by GameObject, Component and Transform ----
    void Register(std::unique_ptr<GameObject> object);
    void RunActivation(GameObject& object);
    void RunDeactivation(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void AwakeAndEnable(Component& component);
    void DropFrameCall(Component& component, int call);
    /// Logs a failed engine call: "<Type> on '<path>': <call>: <what>".
    static void ReportError(const Component* component, const char* call, const std::exception& error);

private:
    struct SystemEntry {
        std::type_index type;
        int order;
        std::unique_ptr<EngineSystem> system;
    };
    // Components that get one kind of per-frame call; holes left by removal close after a pass.
    struct FrameList {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    struct DelayedDestroy {
        ObjectId id;
        double when;
    };

    void AddSystem(std::type_index type, int order, std::unique_ptr<EngineSystem> system);
    /// Runs fn on every system in order; systems made meanwhile join afterwards.
    template <class F>
    void ForEachSystem(F&& fn) {
        ++_systemPasses;
        for (auto& entry : _systems) fn(*entry.system);
        if (--_systemPasses == 0) JoinSystems();
    }
    void JoinSystems();
    void QueueStart(Component& component);
    void FlushStarts();
    void AddToFrameLists(Component& component);
    void RemoveFromFrameLists(Component& component);
    /// Takes the component out of one frame list (a hole until the list is compacted).
    void LeaveFrameList(Component& component, int call);
    void RunFrameList(int call);
    void CompactFrameList(int call);
    void RunFixedSteps();
    void FlushDestroyed();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DisableSubtree(GameObject& object);
    void NotifyDestroySubtree(GameObject& object);
    void FreeSubtree(GameObject& object);
    void DestroyAll();

    TimeState _time;
    RoutineScheduler _routines{_time};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::unique_ptr<Scene> _persistentScene;
    std::vector<std::unique_ptr<GameObject>> _objects;
    FrameList _frameLists[3];
    std::vector<ObjectId> _pendingStart, _startBatch;
    std::vector<ObjectId> _destroyQueue, _destroyBatch;
    std::vector<DelayedDestroy> _delayedDestroy;
    std::vector<std::function<void()>> _deferred, _deferredBatch;
    std::vector<SystemEntry> _systems;
    std::vector<SystemEntry> _joiningSystems;  // made during a pass over _systems
    std::vector<EngineSystem*> _systemBySlot;   // by detail::SystemSlot; empty while closing
    int _systemPasses = 0;
};

/// Shorthands for the current engine.
inline void Destroy(Object& object, float delay = 0) { Engine::Current().Destroy(object, delay); }
inline void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }

/// The first active and enabled component of type T in the loaded scenes, in hierarchy order.
template <class T>
T* FindFirstObjectByType(bool includeInactive = false) {
    T* found = nullptr;
    Engine::Current().ForEachObject(
        [&](GameObject& object) {
            for (const auto& c : object.components()) {
                auto* t = dynamic_cast<T*>(c.get());
                if (t && (includeInactive || c->enabled())) {
                    found = t;
                    return false;
                }
            }
            return true;
        },
        includeInactive);
    return found;
}

}  // namespace lt
