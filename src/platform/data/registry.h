#pragma once
// The registry: for every registered type its name, factory, serialised fields and the methods
// designer callbacks may name. Loading, Instantiate, designer callbacks, debug dumps and inspectors
// all go through it. Types register themselves with the macros of reflect.h.
//
// Type-erased pointers: for component types every `void*` here is a `Component*`, for records a
// pointer to the record, for the GameObject entry a `GameObject*`.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data/data_node.h"

namespace lt {

class Component;
class GameObject;
class Transform;
class ReadContext;
class Remapper;
struct EventData;
struct CallArgument;

enum class TypeKind { Component, Record, GameObject };
/// What a designer-callable method takes.
enum class ArgKind { None, Bool, Int, Float, String, Object, EventData };

struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const DataNode& value, ReadContext& context)> read;
    std::function<void(const void* from, void* to)> copy;
    /// Points references at copies; empty for fields that hold none.
    std::function<void(void* owner, const Remapper& map)> remap;
    /// Appends the current value as a short text, for inspectors (DescribeValue).
    std::function<void(const void* owner, std::string& out)> describe;
    /// The value as a number, for numeric fields only (range checks).
    std::function<double(const void* owner)> number;
    // What a registration says of the field, where it applies: its meaning to a designer, its
    // unit and the values that make sense (lifetrail check reports a value outside them).
    std::string doc;
    std::string unit;
    std::optional<std::pair<double, double>> range;
};

struct MethodInfo {
    std::string name;
    ArgKind argument = ArgKind::None;
    std::function<void(void* target, const CallArgument& argument, EventData& event)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Record;
    std::type_index baseType = typeid(void);
    std::vector<FieldInfo> fields;  // declared by this type; base fields live in the base
    std::vector<MethodInfo> methods;
    std::function<std::unique_ptr<Component>()> makeComponent;  // empty for an abstract base
    std::function<std::shared_ptr<void>()> makeRecord;
    /// The first component of this type on the object (the object itself for GameObject), or null.
    std::function<void*(GameObject&)> findOn;

    /// The registered base type, or null.
    const TypeInfo* base() const;
    /// Own or inherited.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// Base fields first.
    template <class F>
    void ForEachField(F&& visit) const {
        if (const TypeInfo* b = base()) b->ForEachField(visit);
        for (const FieldInfo& f : fields) visit(f);
    }

private:
    mutable const TypeInfo* _base = nullptr;
    mutable bool _baseResolved = false;
};

/// A registered type by name or by C++ type; null when not registered.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(std::type_index type);
/// Every registered type, in registration order.
const std::vector<const TypeInfo*>& RegisteredTypes();
/// Adds a type; a second type with a name already taken is refused with an error line.
const TypeInfo* AddType(TypeInfo info);

// ---- Enums, by name ----
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;
};
bool AddEnum(std::type_index type, EnumInfo info);
const EnumInfo* FindEnum(std::type_index type);

template <class E>
bool RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    EnumInfo info{std::move(name), {}};
    for (const auto& [label, value] : values) info.values.emplace_back(label, static_cast<int64_t>(value));
    return AddEnum(typeid(E), std::move(info));
}

// ---- Transform kinds ----
/// A transform type other modules add (the UI's rect transform): the key that introduces it in a
/// scene file, and how to make an object that has one. Its fields are those of its registered type.
struct TransformKind {
    std::string key;
    std::type_index type = typeid(void);
    std::function<GameObject&(std::string name, Transform* parent, bool active)> create;
};
bool AddTransformKind(TransformKind kind);
const TransformKind* FindTransformKind(std::string_view key);
const TransformKind* FindTransformKind(std::type_index type);

}  // namespace lt
