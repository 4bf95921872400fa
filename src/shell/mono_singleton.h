#pragma once
// MonoSingleton<T>: base of the scene singletons (segment controller, circle wipe, revive panel,
// afterlife sequence, ad managers). Nothing registers on creation: Instance looks the scene's T up
// while its cache is empty or dead, so after a scene change it finds the new scene's T, and in a
// scene without one it looks again on every access.

#include "shell/game.h"

namespace lifetrail {

template <class T>
class MonoSingleton : public Component {
public:
    /// The first active and enabled T of the loaded scenes, or null.
    static T* Instance() {
        (void)kCacheReset;  // keeps the reset registered for every T that is used
        if (!_instance) _instance = FindFirstObjectByType<T>();
        return _instance.Get();
    }

private:
    static inline Ref<T> _instance;
    // A new engine starts with an empty cache.
    static inline const bool kCacheReset = RegisterStaticReset([] { _instance.Reset(); });
};

}  // namespace lifetrail
