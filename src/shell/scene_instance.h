#pragma once
// SceneInstance<T>: the one way to reach a scene's manager without holding a reference to it.
//
// T is a component, or an interface that a component implements: a lower folder owns the
// interface it needs (the segments' black screen) and the folder above fills it in, so requests
// never include upward. Which instance counts is T's own rule, named once in the class as
// `static constexpr InstanceRule kInstanceRule`; without one it is LookedUp.
//   LookedUp     the first active T of the loaded scenes, found on use and kept while it lives;
//                in a scene without one every use looks again.
//   FirstKept    the first live T that registers (from its Awake) is kept; later ones are not.
//   LastKept     every T that registers replaces the one before (the last one created wins).
//   KeptForGame  the first T that registers survives scene changes; a later copy destroys its
//                own object (the service objects).
// A missing instance is an authoring error: Require stops the calling operation with a line that
// names the missing type and the caller.

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/type_name.h"
#include "shell/game.h"

namespace lifetrail {

enum class InstanceRule { LookedUp, FirstKept, LastKept, KeptForGame };

template <class T>
class SceneInstance {
public:
    SceneInstance() = delete;

    static constexpr InstanceRule kRule = [] {
        if constexpr (requires { T::kInstanceRule; })
            return T::kInstanceRule;
        else
            return InstanceRule::LookedUp;
    }();

    /// Call from T's Awake (rules other than LookedUp). False when `self` is not the instance
    /// (a later FirstKept, or a KeptForGame copy, whose object is then destroyed at frame end).
    static bool Register(T& self) {
        static_assert(kRule != InstanceRule::LookedUp, "a looked-up instance does not register");
        (void)kReset;  // keeps the reset registered for every T that is used
        Component& component = AsComponent(self);
        if (_holder && _instance != &self) {
            if (kRule == InstanceRule::FirstKept) return false;
            if (kRule == InstanceRule::KeptForGame) {
                Destroy(component.gameObject());
                return false;
            }
        }
        _holder = &component;
        _instance = &self;
        if (kRule == InstanceRule::KeptForGame) DontDestroyOnLoad(component.gameObject());
        return true;
    }

    /// The instance, or null.
    static T* Find() {
        (void)kReset;
        if (!_holder) {
            _instance = nullptr;
            if constexpr (kRule == InstanceRule::LookedUp) {
                if (T* found = FindFirstObjectByType<T>()) {
                    _holder = &AsComponent(*found);
                    _instance = found;
                }
            }
        }
        return _instance;
    }
    static bool Is(const T& self) { return Find() == &self; }

    /// The instance; throws MissingObjectError naming T and `caller` when there is none.
    static T& Require(std::string_view caller) {
        if (T* found = Find()) return *found;
        throw MissingObjectError(std::string(caller) + ": the scene has no " + TypeName(typeid(T)));
    }
    static T& Require(const Object& caller) { return Require(TypeName(typeid(caller))); }

private:
    static Component& AsComponent(T& self) {
        if constexpr (std::is_base_of_v<Component, T>)
            return self;
        else
            return dynamic_cast<Component&>(self);
    }

    static inline Ref<Component> _holder;
    static inline T* _instance = nullptr;
    // A new engine starts with no instance.
    static inline const bool kReset = RegisterStaticReset([] {
        _holder.Reset();
        _instance = nullptr;
    });
};

/// A scene requirement that is not a manager (the main camera, a component the designer must
/// have placed): stops the calling operation with a line naming what is missing and the caller.
template <class T>
T& Required(T* object, std::string_view caller, std::string_view what) {
    if (!object) throw MissingObjectError(std::string(caller) + ": the scene has no " + std::string(what));
    return *object;
}
template <class T>
T& Required(T* object, const Object& caller, std::string_view what) {
    return object ? *object : Required(object, TypeName(typeid(caller)), what);
}

}  // namespace lifetrail
