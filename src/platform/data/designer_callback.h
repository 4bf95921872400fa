#pragma once
// DesignerCallback: a designer-made list of calls kept in a component field. Each call names a
// target object, a registered component type on it (or "GameObject"), a method registered for
// designer callbacks, and the argument that method takes. In a file:
//   "_onOpen": [ { "target": "gateA", "component": "SectionLoader", "method": "OpenGate" },
//                { "target": "light", "component": "GameObject", "method": "SetActive", "argument": false } ]

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/data/field_codec.h"
#include "platform/data/registry.h"

namespace lt {

/// The record a callback's methods may take by reference; each Invoke makes a fresh one.
struct EventData {
    bool used = false;
};

struct CallArgument {
    ArgKind kind = ArgKind::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Ref<GameObject> objectValue;
};

class DesignerCallback {
public:
    struct Call {
        Ref<GameObject> target;
        const TypeInfo* component = nullptr;
        const MethodInfo* method = nullptr;
        CallArgument argument;
    };

    /// Runs every call in order. A call whose target is gone is skipped; an error in one call is
    /// logged and the others still run.
    void Invoke() const;
    void AddCall(Call call) { _calls.push_back(std::move(call)); }
    const std::vector<Call>& calls() const { return _calls; }
    bool empty() const { return _calls.empty(); }

private:
    friend struct FieldCodec<DesignerCallback>;
    std::vector<Call> _calls;
};

template <>
struct FieldCodec<DesignerCallback> {
    static void Read(const DataNode& node, DesignerCallback& value, ReadContext& context);
    static constexpr bool kHasRefs = true;
    static void Remap(DesignerCallback& value, const Remapper& map);
    /// "[count] Target: Component.Method(argument), ..."
    static void Describe(const DesignerCallback& value, std::string& out);
};

}  // namespace lt
