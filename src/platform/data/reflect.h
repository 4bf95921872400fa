#pragma once
// Registering a type: a few declarative lines next to the class.
//
//   // section_loader.h                          // section_loader.cpp
//   class SectionLoader : public SegmentElement { LT_REGISTER_COMPONENT(SectionLoader, SegmentElement) {
//       LT_REFLECT(SectionLoader);                    field("_nextSegment", &SectionLoader::_nextSegment);
//       ...                                           method("OpenGate", &SectionLoader::OpenGate);
//   };                                            }
//
// LT_REFLECT gives the registration access to private fields. Use both macros unqualified, in the
// class's own namespace. A component inherits the fields and methods of a registered base.
// Records (plain structs used as assets or nested values) use LT_REGISTER_RECORD; enums
// LT_REGISTER_ENUM(Ease, {"Linear", Ease::Linear}, ...); transform types of other modules
// LT_REGISTER_TRANSFORM(RectTransform, "rectTransform").
//
// Registration runs during static initialisation. A static library drops object files nothing
// refers to, and a component named only by scene files is such a file: link libraries that hold
// registered types whole (lifetrail_link_registered in src/platform/data/CMakeLists.txt).

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/data/designer_callback.h"
#include "platform/data/field_codec.h"
#include "platform/data/registry.h"

namespace lt {
namespace detail {

template <class T>
T* FromErased(void* p) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(static_cast<Component*>(p));
    else
        return static_cast<T*>(p);
}
template <class T>
const T* FromErased(const void* p) {
    return FromErased<T>(const_cast<void*>(p));
}

template <class P>
struct MethodArg;
template <>
struct MethodArg<bool> {
    static constexpr ArgKind kKind = ArgKind::Bool;
    static bool Get(const CallArgument& a, EventData&) { return a.boolValue; }
};
template <>
struct MethodArg<int> {
    static constexpr ArgKind kKind = ArgKind::Int;
    static int Get(const CallArgument& a, EventData&) { return a.intValue; }
};
template <>
struct MethodArg<float> {
    static constexpr ArgKind kKind = ArgKind::Float;
    static float Get(const CallArgument& a, EventData&) { return a.floatValue; }
};
template <>
struct MethodArg<std::string> {
    static constexpr ArgKind kKind = ArgKind::String;
    static const std::string& Get(const CallArgument& a, EventData&) { return a.stringValue; }
};
template <>
struct MethodArg<GameObject*> {
    static constexpr ArgKind kKind = ArgKind::Object;
    static GameObject* Get(const CallArgument& a, EventData&) { return a.objectValue.Get(); }
};
template <>
struct MethodArg<Ref<GameObject>> {
    static constexpr ArgKind kKind = ArgKind::Object;
    static Ref<GameObject> Get(const CallArgument& a, EventData&) { return a.objectValue; }
};
template <>
struct MethodArg<EventData> {
    static constexpr ArgKind kKind = ArgKind::EventData;
    static EventData& Get(const CallArgument&, EventData& e) { return e; }
};

}  // namespace detail

/// What a registration block may add to a field it has just named:
/// field("_typeTime", &T::_typeTime).range(0, 10).unit("s").doc("time to type out a box").
template <class M>
class FieldSpec {
public:
    FieldSpec(TypeInfo& info, size_t index) : _info(info), _index(index) {}
    /// The values that make sense, both ends included; numeric fields only.
    FieldSpec& range(double min, double max) {
        static_assert(std::is_arithmetic_v<M> && !std::is_same_v<M, bool>, "a range is for a numeric field");
        Field().range = std::make_pair(min, max);
        return *this;
    }
    FieldSpec& unit(std::string text) {
        Field().unit = std::move(text);
        return *this;
    }
    FieldSpec& doc(std::string text) {
        Field().doc = std::move(text);
        return *this;
    }

private:
    FieldInfo& Field() const { return _info.fields[_index]; }
    TypeInfo& _info;
    size_t _index;
};

/// The calls a registration block makes: field(...) and method(...).
template <class T>
class TypeBuilder {
public:
    TypeInfo info;

protected:
    /// A serialised field declared by T.
    template <class M>
    FieldSpec<M> field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* owner, const DataNode& value, ReadContext& context) {
            FieldCodec<M>::Read(value, detail::FromErased<T>(owner)->*member, context);
        };
        f.copy = [member](const void* from, void* to) {
            detail::FromErased<T>(to)->*member = detail::FromErased<T>(from)->*member;
        };
        if constexpr (FieldCodec<M>::kHasRefs)
            f.remap = [member](void* owner, const Remapper& map) {
                FieldCodec<M>::Remap(detail::FromErased<T>(owner)->*member, map);
            };
        f.describe = [member](const void* owner, std::string& out) {
            DescribeValue<M>(detail::FromErased<T>(owner)->*member, out);
        };
        if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>)
            f.number = [member](const void* owner) { return static_cast<double>(detail::FromErased<T>(owner)->*member); };
        info.fields.push_back(std::move(f));
        return FieldSpec<M>(info, info.fields.size() - 1);
    }

    /// A method designer callbacks may name; it takes nothing or one bool, int, float, string,
    /// GameObject* (or Ref<GameObject>), or EventData&. A method that returns a Routine is
    /// started on its component, as a timed routine named by a callback is meant to run.
    template <class R, class... A>
    void method(std::string name, R (T::*fn)(A...)) {
        AddMethod<R, A...>(std::move(name), fn);
    }
    template <class R, class... A>
    void method(std::string name, R (T::*fn)(A...) const) {
        AddMethod<R, A...>(std::move(name), fn);
    }

private:
    template <class R, class... A, class F>
    void AddMethod(std::string name, F fn) {
        static_assert(sizeof...(A) <= 1, "a designer-callable method takes at most one argument");
        static_assert(!std::is_same_v<R, Routine> || std::is_base_of_v<Component, T>, "a routine runs on a component");
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (sizeof...(A) == 1) m.argument = (detail::MethodArg<std::remove_cvref_t<A>>::kKind, ...);
        m.invoke = [fn](void* target, const CallArgument& argument, EventData& event) {
            T* self = detail::FromErased<T>(target);
            if constexpr (std::is_same_v<R, Routine>)
                self->StartRoutine((self->*fn)(detail::MethodArg<std::remove_cvref_t<A>>::Get(argument, event)...));
            else
                (self->*fn)(detail::MethodArg<std::remove_cvref_t<A>>::Get(argument, event)...);
        };
        info.methods.push_back(std::move(m));
    }
};

template <class T, class Base>
class ComponentBuilder : public TypeBuilder<T> {
public:
    static_assert(std::is_base_of_v<Component, Base> && std::is_base_of_v<Base, T>);
    explicit ComponentBuilder(const char* name) {
        TypeInfo& i = this->info;
        i.name = name;
        i.type = typeid(T);
        i.kind = TypeKind::Component;
        i.baseType = typeid(Base);
        // An abstract base registers its fields for its kinds to inherit; files name only the kinds.
        if constexpr (!std::is_abstract_v<T>)
            i.makeComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        i.findOn = [](GameObject& object) -> void* {
            T* c = object.GetComponent<T>();
            return c ? static_cast<Component*>(c) : nullptr;
        };
    }
};

template <class T>
class RecordBuilder : public TypeBuilder<T> {
public:
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
    explicit RecordBuilder(const char* name) {
        TypeInfo& i = this->info;
        i.name = name;
        i.type = typeid(T);
        i.kind = TypeKind::Record;
        i.baseType = typeid(T);
        i.makeRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
};

/// Runs a registration block and adds the type; for namespace-scope constants.
template <class Block>
bool DeclareType(const char* name) {
    Block block(name);
    block.Declare();
    return AddType(std::move(block.info)) != nullptr;
}

template <class T>
bool DeclareTransformKind(const char* key) {
    return AddTransformKind({key, typeid(T), [](std::string name, Transform* parent, bool active) -> GameObject& {
                                 return GameObject::CreateWith<T>(std::move(name), parent, active);
                             }});
}

}  // namespace lt

#define LT_REFLECT(Type) friend struct LtReflect_##Type

#define LT_REGISTER_COMPONENT(Type, Base)                                                          \
    struct LtReflect_##Type : ::lt::ComponentBuilder<Type, Base> {                                 \
        using ComponentBuilder::ComponentBuilder;                                                  \
        void Declare();                                                                            \
    };                                                                                             \
    [[maybe_unused]] static const bool kLtRegistered_##Type = ::lt::DeclareType<LtReflect_##Type>(#Type); \
    void LtReflect_##Type::Declare()

#define LT_REGISTER_RECORD(Type)                                                                   \
    struct LtReflect_##Type : ::lt::RecordBuilder<Type> {                                          \
        using RecordBuilder::RecordBuilder;                                                        \
        void Declare();                                                                            \
    };                                                                                             \
    [[maybe_unused]] static const bool kLtRegistered_##Type = ::lt::DeclareType<LtReflect_##Type>(#Type); \
    void LtReflect_##Type::Declare()

/// A transform type: registered as a component of base Transform and introduced in files by key.
#define LT_REGISTER_TRANSFORM(Type, key)                                                           \
    [[maybe_unused]] static const bool kLtTransformKind_##Type = ::lt::DeclareTransformKind<Type>(key); \
    LT_REGISTER_COMPONENT(Type, ::lt::Transform)

#define LT_REGISTER_ENUM(Type, ...) \
    [[maybe_unused]] static const bool kLtRegisteredEnum_##Type = ::lt::RegisterEnum<Type>(#Type, {__VA_ARGS__})
