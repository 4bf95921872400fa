#pragma once
// Objects and handles.
//
// Every scene object and component is an Object with a generation-checked id. Anything that holds
// on to one across calls keeps a Ref<T>, which reads as null once its object is gone. Using a null
// Ref throws MissingObjectError; the engine catches it at the boundary of the call it made, logs
// it and goes on with the next call.

#include <cstdint>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace lt {

/// Identity of an engine object: a slot and the generation it had when the object took it.
struct ObjectId {
    uint32_t index = 0;  // 0 is never a live object
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    /// Destroy was asked for; the object stays usable until the end of the frame.
    bool IsPendingDestroy() const { return _pendingDestroy; }

private:
    friend class Engine;
    ObjectId _id;
    bool _pendingDestroy = false;
};

/// Thrown when a null or dead Ref is used.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

/// The table of live objects behind every Ref. Slots are reused with a new generation; slot 0
/// stays empty so that a default ObjectId finds nothing.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
extern std::vector<ObjectSlot> g_objectSlots;

inline Object* FindObject(ObjectId id) {
    if (id.index >= g_objectSlots.size()) return nullptr;
    const ObjectSlot& slot = g_objectSlots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

[[noreturn]] void ThrowMissing(const std::type_info& type, bool wasSet);

}  // namespace detail

/// A handle to an engine object of type T (or derived from it).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : _id(object.Id()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _id(other.Id()) {}

    /// The object, or null when the handle is empty or its object is gone.
    T* Get() const { return static_cast<T*>(detail::FindObject(_id)); }
    T& operator*() const { return Deref(); }
    T* operator->() const { return &Deref(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    /// Two dead or empty handles are equal, as two nulls are.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        const void* a = Get();
        const void* b = other.Get();
        return a == b;
    }
    bool operator==(const T* object) const { return Get() == object; }

    ObjectId Id() const { return _id; }
    /// Whether the handle was ever given an object (dead or alive).
    bool IsAssigned() const { return _id.index != 0; }
    void Reset() { _id = {}; }

private:
    T& Deref() const {
        if (T* object = Get()) return *object;
        detail::ThrowMissing(typeid(T), IsAssigned());
    }

    ObjectId _id;
};

/// Checked downcast of a handle; empty when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace lt
