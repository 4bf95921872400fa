/*
 * Runs the frame loop and the lifecycle of objects, components, scenes and systems. Step advances
 * the clocks, then drives starts, fixed steps, updates, systems and routines, and ends with
 * destruction and deferred calls. An enabled component passes through the start queue once, then
 * sits in the frame lists until it is disabled. The start and destroy queues hold ids instead of
 * pointers, so an entry whose object has gone is skipped. Callbacks may change the hierarchy, so
 * the walks that run them use indexes and check state again after each call.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/core/hierarchy_version.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/type_name.h"

namespace lt {
namespace {

Engine* g_current = nullptr;

// Indexed by Component::FrameCall, so the order must match that enum.
constexpr const char* kFrameCallNames[] = {"FixedUpdate", "Update", "LateUpdate"};

// Runs one engine call on a component; an error ends that call only.
template <class F>
void Call(Component& component, const char* name, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Engine::ReportError(&component, name, error);
    }
}

}  // namespace

size_t detail::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine::Engine(const EngineSettings& settings) {
    if (g_current) throw std::logic_error("core: an Engine exists already; only one may exist at a time");
    // Set before the resets and the first scene, so code they run can already use Current().
    g_current = this;
    _time.fixedDeltaTime = settings.fixedDeltaTime;
    _time.maximumDeltaTime = settings.maximumDeltaTime;
    Random::InitState(settings.seed);
    RunStaticResets();
    _persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    _activeScene = &CreateScene("Untitled");
}

Engine::~Engine() {
    // Objects go while the systems still exist, so OnDisable and OnDestroy can reach them.
    // g_current is cleared last for the same reason.
    DestroyAll();
    _systemBySlot.clear();  // systems that look for others as they go find the ones still there
    _systems.clear();
    _joiningSystems.clear();
    RunStaticResets();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("core: no Engine exists");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::Step(float dt) {
    if (!(dt >= 0.0f)) dt = 0.0f;  // also catches NaN
    ++_time.frameCount;
    // Realtime takes the whole dt, the other clocks the capped one. With dt 0.5, a maximum of 0.1
    // and a time scale of 0.5, realtime gains 0.5, unscaledTime 0.1 and time 0.05.
    _time.realtime += dt;
    float capped = std::min(dt, _time.maximumDeltaTime);
    _time.unscaledDeltaTime = capped;
    _time.unscaledTime += capped;
    _time.deltaTime = capped * _time.timeScale;
    _time.time += _time.deltaTime;

    // Starts are flushed before each stage that calls components, so one enabled in an earlier
    // stage has had Start before its first FixedUpdate, Update or LateUpdate.
    FlushStarts();
    RunFixedSteps();
    FlushStarts();
    RunFrameList(Component::kUpdate);
    ForEachSystem([this](EngineSystem& s) { s.UpdatePass(_time.deltaTime, _time.unscaledDeltaTime); });
    _routines.ResumeFrameWaits();
    ForEachSystem([this](EngineSystem& s) { s.FrameUpdate(_time.deltaTime, _time.unscaledDeltaTime); });
    FlushStarts();
    RunFrameList(Component::kLateUpdate);
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    _routines.ResumeEndOfFrameWaits();
    FlushStarts();
    // Queued destruction waits until here, so an object destroyed during Update still takes part
    // in the rest of the frame.
    FlushDestroyed();

    // The swap leaves _deferred empty, so calls added while the batch runs wait for the next Step.
    _deferredBatch.swap(_deferred);
    for (auto& fn : _deferredBatch) {
        try {
            fn();
        } catch (const std::exception& error) {
            LogError(std::string("core: deferred call: ") + error.what());
        }
    }
    _deferredBatch.clear();
}

void Engine::RunFixedSteps() {
    const float step = _time.fixedDeltaTime;
    // A step of zero or less would never drain the accumulator, and the loop below would not end.
    if (step <= 0.0f) return;
    // Scaled time is saved up and spent in whole steps. With a step of 0.02 and a deltaTime of
    // 0.05, two steps run and about 0.01 carries over to the next frame.
    _time.fixedAccumulator += _time.deltaTime;
    // The small tolerance keeps a frame of exactly one step from losing it to rounding.
    while (_time.fixedAccumulator >= step - 1e-7) {
        _time.fixedAccumulator -= step;
        _time.fixedTime += step;
        _time.inFixedStep = true;
        FlushStarts();
        RunFrameList(Component::kFixedUpdate);
        ForEachSystem([step](EngineSystem& s) { s.FixedStep(step); });
        _routines.ResumeFixedStepWaits();
        _time.inFixedStep = false;
    }
    // The tolerance can let the last step overdraw by a tiny amount; that debt is dropped.
    if (_time.fixedAccumulator < 0) _time.fixedAccumulator = 0;
}

// ---- Scenes ----

Scene& Engine::CreateScene(std::string name, int buildIndex) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return *_scenes.back();
}

void Engine::UnloadScene(Scene& scene) {
    if (&scene == _persistentScene.get()) {
        LogError("core: the persistent scene cannot be unloaded");
        return;
    }
    while (!scene._roots.empty()) DestroyObjectNow(scene._roots.back()->gameObject());
    // This frees the scene, so afterwards only its address may be used, as the comparison below
    // does.
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    if (_activeScene == &scene) _activeScene = _scenes.empty() ? &CreateScene("Untitled") : _scenes.front().get();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform& t = object.transform();
    if (t.parent()) {
        LogError("core: DontDestroyOnLoad: '" + object.Path() + "' is not a root object; it stays in its scene");
        return;
    }
    if (object._scene == _persistentScene.get()) return;
    object._scene->RemoveRoot(t);
    _persistentScene->AddRoot(t);
    // Each object keeps its own scene pointer, so the whole subtree has to be updated, not just
    // the root that moved.
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o._scene = _persistentScene.get();
        for (Transform* child : o.transform().children()) setScene(child->gameObject());
    };
    setScene(object);
}

// Visits depth first, parents before children, until fn returns false, which ends the whole walk.
void Engine::ForEachObject(const std::function<bool(GameObject&)>& fn, bool includeInactive) {
    std::function<bool(Transform&)> visit = [&](Transform& t) {
        GameObject& object = t.gameObject();
        // True means "carry on": the inactive object and its subtree are skipped, but its siblings
        // are still visited.
        if (!includeInactive && !object.activeInHierarchy()) return true;
        if (!fn(object)) return false;
        for (size_t i = 0; i < t.children().size(); ++i)
            if (!visit(*t.children()[i])) return false;
        return true;
    };
    // The index one past the last scene stands for the persistent scene, so that one is visited
    // last.
    for (size_t s = 0; s <= _scenes.size(); ++s) {
        Scene& scene = s < _scenes.size() ? *_scenes[s] : *_persistentScene;
        for (size_t i = 0; i < scene._roots.size(); ++i)
            if (!visit(*scene._roots[i])) return;
    }
}

// ---- Objects and lifecycle ----

void Engine::Register(std::unique_ptr<GameObject> object) {
    // The stored position lets FreeSubtree remove the object without searching for it.
    object->_storeIndex = _objects.size();
    _objects.push_back(std::move(object));
}

void Engine::RunActivation(GameObject& object) {
    // Set before any callback, because AwakeAndEnable enables a component only on an object that
    // is active in the hierarchy.
    object._activeInHierarchy = true;
    for (size_t i = 0; i < object._components.size(); ++i) {
        if (!object._activeInHierarchy) return;  // one of its own callbacks deactivated it
        AwakeAndEnable(*object._components[i]);
    }
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (!object._activeInHierarchy) return;
        GameObject& child = children[i]->gameObject();
        // A callback of the parent may have activated this child already; it must not run twice.
        if (child._activeSelf && !child._activeInHierarchy) RunActivation(child);
    }
}

void Engine::RunDeactivation(GameObject& object) {
    // Cleared first, so the object already counts as inactive in its own OnDisable calls.
    // DisableSubtree, used for destruction, clears it last.
    object._activeInHierarchy = false;
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._enableCalled) DisableComponent(c);
        // Separate from the check above, because a component that is not enabled can still own
        // routines.
        if (c._routineCount > 0) _routines.StopAll(c);
    }
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child._activeInHierarchy) RunDeactivation(child);
    }
}

void Engine::AwakeAndEnable(Component& c) {
    if (!c._awoken) {
        // Marked before the call, so that a nested activation from inside Awake does not run Awake
        // again.
        c._awoken = true;
        Call(c, "Awake", [&] { c.Awake(); });
    }
    // Awake runs for disabled components too, and may itself disable the component or deactivate
    // the object, so everything is checked after it.
    if (c._enabled && !c._enableCalled && c.gameObject()._activeInHierarchy) EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
    c._enableCalled = true;
    Call(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c._enableCalled) return;  // disabled again by its own OnEnable
    // Only the first enabling goes through the start queue; later ones return straight to the
    // frame lists.
    if (c._started)
        AddToFrameLists(c);
    else
        QueueStart(c);
}

void Engine::DisableComponent(Component& c) {
    if (!c._enableCalled) return;
    // Cleared before OnDisable, so a nested disable from inside that callback returns at once.
    c._enableCalled = false;
    RemoveFromFrameLists(c);
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::QueueStart(Component& c) {
    // A component switched off and on again before the flush keeps its one place in the queue.
    if (c._startQueued) return;
    c._startQueued = true;
    _pendingStart.push_back(c.Id());
}

void Engine::FlushStarts() {
    // A Start may enable further components; these land in the emptied queue and start in the next
    // round of this same flush.
    while (!_pendingStart.empty()) {
        _startBatch.swap(_pendingStart);
        for (ObjectId id : _startBatch) {
            auto* c = static_cast<Component*>(detail::FindObject(id));
            if (!c) continue;
            c->_startQueued = false;
            // One disabled before its turn stays unstarted, and its next enabling queues it again.
            if (!c->_enableCalled || c->_started) continue;
            c->_started = true;
            Call(*c, "Start", [&] { c->Start(); });
            // Start may have disabled the component, and then it must stay out of the lists.
            if (c->_enableCalled) AddToFrameLists(*c);
        }
        _startBatch.clear();
    }
}

void Engine::AddToFrameLists(Component& c) {
    for (int k = 0; k < Component::kFrameCallCount; ++k) {
        // Skips the calls the class has turned down and the lists it is already in; a slot of -1
        // means not listed.
        if (!((c._frameCalls >> k) & 1) || c._frameSlot[k] >= 0) continue;
        auto& items = _frameLists[k].items;
        c._frameSlot[k] = static_cast<int32_t>(items.size());
        items.push_back(&c);
    }
}

void Engine::LeaveFrameList(Component& c, int call) {
    if (c._frameSlot[call] < 0) return;
    // Leaves a hole instead of erasing, so a pass that is running over the list keeps its
    // positions. CompactFrameList closes the holes later.
    _frameLists[call].items[c._frameSlot[call]] = nullptr;
    ++_frameLists[call].holes;
    c._frameSlot[call] = -1;
}

void Engine::RemoveFromFrameLists(Component& c) {
    for (int k = 0; k < Component::kFrameCallCount; ++k) LeaveFrameList(c, k);
}

void Engine::DropFrameCall(Component& c, int call) {
    // Clears one bit for good: dropping call 1 (Update) turns 0b111 into 0b101, and later enabling
    // no longer adds the component to that list.
    c._frameCalls &= static_cast<uint8_t>(~(1u << call));
    LeaveFrameList(c, call);
}

void Engine::RunFrameList(int call) {
    auto& items = _frameLists[call].items;
    const size_t n = items.size();  // components added during the pass wait for the next one
    size_t i = 0;
    // One try block for the whole pass; an error skips only the component that raised it.
    while (i < n) {
        try {
            for (; i < n; ++i) {
                // Read by index each time, because a component added during the pass can make the
                // vector move its storage.
                Component* c = items[i];
                if (!c) continue;
                switch (call) {
                    case Component::kFixedUpdate: c->FixedUpdate(); break;
                    case Component::kUpdate: c->Update(); break;
                    default: c->LateUpdate(); break;
                }
            }
        } catch (const std::exception& error) {
            // The entry is null if the component left the list before it threw; ReportError then
            // names it "a removed component".
            ReportError(items[i], kFrameCallNames[call], error);
            ++i;
        }
    }
    CompactFrameList(call);
}

// Closes the holes in place and keeps the call order: A, null, B becomes A, B, and B's slot
// changes from 2 to 1. The write position never passes the read position, so no entry is lost.
void Engine::CompactFrameList(int call) {
    FrameList& list = _frameLists[call];
    if (list.holes == 0) return;
    size_t w = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->_frameSlot[call] = static_cast<int32_t>(w);
        list.items[w++] = c;
    }
    list.items.resize(w);
    list.holes = 0;
}

// ---- Destruction ----

void Engine::Destroy(Object& object, float delay) {
    if (dynamic_cast<Transform*>(&object)) {
        auto& t = static_cast<Transform&>(object);
        LogError("core: Destroy: the transform of '" + t.gameObject().Path() +
                 "' cannot be destroyed on its own; destroy the object");
        return;
    }
    if (delay > 0) {
        // The delay counts in scaled time, so it stands still while the time scale is 0. The
        // object is not marked as pending until the delay is over.
        _delayedDestroy.push_back({object.Id(), _time.time + delay});
        return;
    }
    // Repeated calls queue the object once.
    if (object._pendingDestroy) return;
    object._pendingDestroy = true;
    _destroyQueue.push_back(object.Id());
}

void Engine::DestroyImmediate(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object))
        DestroyObjectNow(*go);
    else if (!dynamic_cast<Transform*>(&object))
        DestroyComponentNow(static_cast<Component&>(object));
}

void Engine::FlushDestroyed() {
    for (size_t i = 0; i < _delayedDestroy.size();) {
        if (_time.time >= _delayedDestroy[i].when) {
            if (Object* o = detail::FindObject(_delayedDestroy[i].id)) Destroy(*o);
            // The last entry fills the gap, and i stays put so that this entry is checked next.
            _delayedDestroy[i] = _delayedDestroy.back();
            _delayedDestroy.pop_back();
        } else {
            ++i;
        }
    }
    // OnDisable and OnDestroy may queue more destruction; the loop goes on until nothing is left,
    // all within this frame.
    while (!_destroyQueue.empty()) {
        _destroyBatch.swap(_destroyQueue);
        for (ObjectId id : _destroyBatch) {
            Object* o = detail::FindObject(id);
            if (!o) continue;  // went with an ancestor destroyed earlier in the batch
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyObjectNow(*go);
            else
                DestroyComponentNow(static_cast<Component&>(*o));
        }
        _destroyBatch.clear();
    }
}

void Engine::DestroyObjectNow(GameObject& object) {
    ObjectId id = object.Id();
    if (object._activeInHierarchy) DisableSubtree(object);
    // A callback may have destroyed this object itself, so it is looked up by id before the
    // reference is used again.
    if (!detail::FindObject(id)) return;
    NotifyDestroySubtree(object);
    if (!detail::FindObject(id)) return;
    Transform& t = object.transform();
    // Unlinked from its parent or scene before it is freed, so neither keeps a pointer to it.
    if (Transform* parent = t._parent) {
        std::erase(parent->_children, &t);
        t._parent = nullptr;
    } else {
        object._scene->RemoveRoot(t);
    }
    FreeSubtree(object);
}

// Within one subtree every disable comes before any destroy call: children are disabled first,
// destroy calls go parent first.
void Engine::DisableSubtree(GameObject& object) {
    const auto& children = object.transform().children();
    for (size_t i = children.size(); i-- > 0;) {
        // A callback may have shortened the list, so the index can lie past its end.
        if (i >= children.size()) continue;
        GameObject& child = children[i]->gameObject();
        if (child._activeInHierarchy) DisableSubtree(child);
    }
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._enableCalled) DisableComponent(c);
        if (c._routineCount > 0) _routines.StopAll(c);
    }
    object._activeInHierarchy = false;
}

void Engine::NotifyDestroySubtree(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        // Components that never had Awake get no OnDestroy.
        if (c._awoken) {
            c._awoken = false;  // OnDestroy runs once
            Call(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) NotifyDestroySubtree(children[i]->gameObject());
}

void Engine::FreeSubtree(GameObject& object) {
    Transform& t = object.transform();
    while (!t._children.empty()) {
        Transform* child = t._children.back();
        // The child is unlinked before the recursion, since that call frees it.
        t._children.pop_back();
        child->_parent = nullptr;
        FreeSubtree(child->gameObject());
    }
    // Routines still running must stop before their owner is freed.
    for (auto& c : object._components)
        if (c->_routineCount > 0) _routines.StopAll(*c);
    size_t index = object._storeIndex;
    // The last object takes the freed place: with five objects and index 1, the one at 4 moves to
    // 1 and its stored index follows. If the object is itself the last, the swap changes nothing.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_storeIndex = index;
    _objects.pop_back();  // frees the object and its components
}

void Engine::DestroyComponentNow(Component& c) {
    GameObject& object = c.gameObject();
    // Taken now, because after a callback only the id can tell whether the component still exists.
    ObjectId id = c.Id();
    if (c._enableCalled) DisableComponent(c);
    if (c._routineCount > 0) _routines.StopAll(c);
    if (!detail::FindObject(id)) return;
    if (c._awoken) {
        c._awoken = false;
        Call(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    if (!detail::FindObject(id)) return;
    // OnDestroy may have enabled the component again; the lists hold plain pointers, so it has to
    // leave them before it is freed.
    RemoveFromFrameLists(c);
    std::erase_if(object._components, [&](const auto& owned) { return owned.get() == &c; });
    detail::HierarchyChanged();
}

void Engine::DestroyAll() {
    for (size_t s = _scenes.size(); s-- > 0;) {
        Scene& scene = *_scenes[s];
        while (!scene._roots.empty()) DestroyObjectNow(scene._roots.back()->gameObject());
    }
    while (!_persistentScene->_roots.empty()) DestroyObjectNow(_persistentScene->_roots.back()->gameObject());
    _objects.clear();
    // Whatever still waits is dropped without running: pending starts, delayed destruction and
    // deferred calls.
    _pendingStart.clear();
    _destroyQueue.clear();
    _delayedDestroy.clear();
    _deferred.clear();
}

// ---- Systems and errors ----

void Engine::AddSystem(std::type_index type, int order, std::unique_ptr<EngineSystem> system) {
    SystemEntry entry{type, order, std::move(system)};
    // Inserting during a pass would shift the entries being walked, so the system waits in
    // _joiningSystems.
    if (_systemPasses > 0) {
        _joiningSystems.push_back(std::move(entry));
        return;
    }
    // Goes before the first entry with a higher order, so systems of equal order keep the sequence
    // in which they were added.
    auto at = std::find_if(_systems.begin(), _systems.end(), [&](const SystemEntry& e) { return e.order > order; });
    _systems.insert(at, std::move(entry));
}

void Engine::JoinSystems() {
    // Moved out first, because AddSystem puts entries back into _joiningSystems if a pass is still
    // running.
    std::vector<SystemEntry> joining = std::move(_joiningSystems);
    _joiningSystems.clear();
    for (SystemEntry& entry : joining) AddSystem(entry.type, entry.order, std::move(entry.system));
}

void Engine::ReportError(const Component* component, const char* call, const std::exception& error) {
    std::string where = component ? TypeName(typeid(*component)) + " on '" + component->gameObject().Path() + "'"
                                  : std::string("a removed component");
    LogError("core: " + where + ": " + call + ": " + error.what());
}

namespace detail {
void ReportHandlerError(Object* target, const std::exception& error) {
    // A null target or one that is not a component fails the cast and gets the plain message.
    if (auto* component = dynamic_cast<Component*>(target)) {
        Engine::ReportError(component, "event handler", error);
        return;
    }
    LogError(std::string("core: event handler: ") + error.what());
}
}  // namespace detail

}  // namespace lt
