#pragma once
// Driving an engine's active scene from a test: frames of a fixed length (each fixture names its
// own, from 5 ms to 0.1 s) and lookups by path that throw, naming the path, so a test fails at the
// lookup rather than at a null dereference further on.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/core.h"

namespace lt::test {

/// Steps `frames` frames of `dt` seconds; `afterEach`, when given, runs after every frame (a
/// service's poll, say).
inline void StepFrames(Engine& engine, int frames, float dt, const std::function<void()>& afterEach = {}) {
    for (int i = 0; i < frames; ++i) {
        engine.Step(dt);
        if (afterEach) afterEach();
    }
}

/// Steps frames of `dt` until `seconds` of game time have passed, to the nearest whole frame.
inline void StepSeconds(Engine& engine, float seconds, float dt) {
    StepFrames(engine, static_cast<int>(seconds / dt + 0.5f), dt);
}

/// Steps frames of `dt` until `done` holds, `maxFrames` at the most; returns whether it holds.
inline bool StepUntil(Engine& engine, const std::function<bool()>& done, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine.Step(dt);
    return done();
}

/// The active object at `path` (a name or a hierarchy path), or its component T.
template <class T = GameObject>
T& Find(std::string_view path) {
    GameObject* found = GameObject::Find(path);
    if (!found) throw std::runtime_error("test: no active object '" + std::string(path) + "'");
    if constexpr (std::is_same_v<T, GameObject>) return *found;
    else {
        T* component = found->GetComponent<T>();
        if (!component) throw std::runtime_error("test: no such component on '" + std::string(path) + "'");
        return *component;
    }
}

/// The object at `path` (a hierarchy path from a root, or a name), active or not: active objects
/// are looked at first, so a name shared with a switched-off object finds the live one.
inline GameObject& FindObject(std::string_view path) {
    const bool byName = path.find('/') == std::string_view::npos;
    GameObject* found = nullptr;
    for (bool includeInactive : {false, true}) {
        Engine::Current().ForEachObject(
            [&](GameObject& object) {
                if ((byName && object.name() == path) || object.Path() == path) found = &object;
                return found == nullptr;
            },
            includeInactive);
        if (found) return *found;
    }
    throw std::runtime_error("test: no object '" + std::string(path) + "'");
}

inline Vector3 PositionOf(std::string_view path) { return Find(path).transform().position(); }
inline void MoveTo(std::string_view path, Vector3 position) { Find(path).transform().SetPosition(position); }

}  // namespace lt::test
