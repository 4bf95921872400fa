/*
 * Holds the program-wide tables of registered types, enums and transform kinds, and answers
 * lookups by name, key or C++ type. The adding functions refuse a duplicate with an error line;
 * the finding functions hand out pointers into the tables, or null. Those pointers stay valid
 * because the containers keep elements in place as they grow and nothing here removes one. A
 * TypeInfo finds its base through the same tables, on first demand.
 */
#include "platform/data/registry.h"

#include <deque>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace lt {
namespace {

// Function-local statics: registrations run during static initialisation, in any order.
struct Tables {
    std::deque<TypeInfo> types;  // stable addresses
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::type_index, EnumInfo> enums;
    std::deque<TransformKind> transformKinds;
};

Tables& T() {
    static Tables tables;
    return tables;
}

}  // namespace

// Resolved on first use, since a derived type may register before its base. The answer is kept,
// null included, so a call made before the base is registered would cut off the inherited fields
// for good. A record names itself as its base, which ends the chain.
const TypeInfo* TypeInfo::base() const {
    if (!_baseResolved) {
        _base = baseType == type ? nullptr : FindType(baseType);
        _baseResolved = true;
    }
    return _base;
}

// Own fields come first: a field that repeats an inherited name hides the base's one here, while
// ForEachField visits both.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    const TypeInfo* b = base();
    return b ? b->FindField(fieldName) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& m : methods)
        if (m.name == methodName) return &m;
    const TypeInfo* b = base();
    return b ? b->FindMethod(methodName) : nullptr;
}

const TypeInfo* FindType(std::string_view name) {
    auto& byName = T().byName;
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* FindType(std::type_index type) {
    auto& byType = T().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& RegisteredTypes() { return T().ordered; }

const TypeInfo* AddType(TypeInfo info) {
    Tables& t = T();
    // Both keys are checked, so one class under two names is refused as well.
    if (t.byName.count(info.name) || t.byType.count(info.type)) {
        LogError("data: type '" + info.name + "' is registered twice; the second registration is ignored");
        return nullptr;
    }
    const TypeInfo* added = &t.types.emplace_back(std::move(info));
    t.ordered.push_back(added);
    t.byName.emplace(added->name, added);
    t.byType.emplace(added->type, added);
    return added;
}

bool AddEnum(std::type_index type, EnumInfo info) {
    if (!T().enums.emplace(type, std::move(info)).second) {
        LogError("data: an enum is registered twice; the second registration is ignored");
        return false;
    }
    return true;
}

const EnumInfo* FindEnum(std::type_index type) {
    auto& enums = T().enums;
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : &it->second;
}

bool AddTransformKind(TransformKind kind) {
    if (FindTransformKind(kind.key)) {
        LogError("data: transform kind '" + kind.key + "' is registered twice; the second registration is ignored");
        return false;
    }
    T().transformKinds.push_back(std::move(kind));
    return true;
}

const TransformKind* FindTransformKind(std::string_view key) {
    for (const TransformKind& k : T().transformKinds)
        if (k.key == key) return &k;
    return nullptr;
}

// AddTransformKind compares keys alone, so if one type has two keys, the first registered answers
// here.
const TransformKind* FindTransformKind(std::type_index type) {
    for (const TransformKind& k : T().transformKinds)
        if (k.type == type) return &k;
    return nullptr;
}

}  // namespace lt
