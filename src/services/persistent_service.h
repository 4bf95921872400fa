#pragma once
// The service objects live for the whole game: the first one created is kept across scene loads,
// and a later copy (a scene that holds one too) destroys its own object.

#include "shell/game.h"

namespace lifetrail {

template <class T>
class PersistentService {
public:
    PersistentService() = delete;

    /// Call from T's Awake: true when `self` is the kept one; false when it is a later copy,
    /// whose object is then destroyed at the end of the frame.
    static bool Keep(T& self) {
        (void)kReset;  // keeps the reset registered for every T that is used
        if (_kept && _kept.Get() != &self) {
            Destroy(self.gameObject());
            return false;
        }
        _kept = &self;
        DontDestroyOnLoad(self.gameObject());
        return true;
    }
    static bool IsKept(const T& self) { return _kept.Get() == &self; }
    /// The kept object, or null.
    static T* Current() { return _kept.Get(); }

private:
    static inline Ref<T> _kept;
    static inline const bool kReset = RegisterStaticReset([] { _kept.Reset(); });
};

}  // namespace lifetrail
