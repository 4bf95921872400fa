#pragma once
// InterfaceRef<T>: a handle to a component through an interface it implements (Ref<T> needs an
// engine object type). It finds nothing once the component is gone, as Ref does.

#include "platform/core/type_name.h"
#include "shell/game.h"

namespace lifetrail {

template <class T>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(T* object) : _holder(object ? &dynamic_cast<Component&>(*object) : nullptr), _object(object) {}

    /// The object, or null when the handle is empty or its component is gone.
    T* Get() const { return _holder ? _object : nullptr; }
    T* operator->() const {
        if (T* object = Get()) return object;
        throw MissingObjectError("a " + TypeName(typeid(T)) + " that is gone was used");
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<Component> _holder;
    T* _object = nullptr;
};

}  // namespace lifetrail
