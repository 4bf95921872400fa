/*
 * Turns designer-made call lists from data into calls, runs them and prints them as text. Reading
 * looks up type and method names in the registry once and keeps pointers to their descriptions,
 * while the target and an object argument are references that the read context fills in later.
 * Invoke therefore needs no name lookup: it takes the live target, finds the component on it and
 * passes the stored argument to the method. Remap moves a copied list's references to the copied
 * objects.
 */
#include "platform/data/designer_callback.h"

#include "platform/core/log.h"
#include "platform/data/reflect.h"

namespace lt {
namespace {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "an object reference";
        case ArgKind::EventData: return "the event data";
    }
    return "no argument";
}

// Needs call.method to be set already, because the method's declared kind decides how the node is
// read and which field of the argument is filled.
void ReadArgument(const DataNode& node, DesignerCallback::Call& call, ReadContext& context) {
    CallArgument& a = call.argument;
    a.kind = call.method->argument;
    const bool given = node.present();
    // A method that takes the event data gets it from Invoke, so an "argument" in the file is an
    // error for it, just as for a method without one. For a Bool method with no "argument", given
    // is false and wanted is true, and the message ends in "add".
    const bool wanted = a.kind != ArgKind::None && a.kind != ArgKind::EventData;
    if (given != wanted)
        throw DataError(call.component->name + "." + call.method->name + " takes " + ArgKindName(a.kind) +
                        (given ? "; remove \"argument\"" : "; add \"argument\""));
    try {
        switch (a.kind) {
            case ArgKind::Bool: a.boolValue = node.AsBool(); break;
            case ArgKind::Int: a.intValue = node.AsInt(); break;
            case ArgKind::Float: a.floatValue = node.AsFloat(); break;
            case ArgKind::String: a.stringValue = node.AsString(); break;
            case ArgKind::Object: FieldCodec<Ref<GameObject>>::Read(node, a.objectValue, context); break;
            default: break;
        }
    } catch (const DataError& error) {
        // Read's own catch adds the index of the call, so an error in the third call carries both
        // "[2]" and ".argument".
        throw error.Inside(".argument");
    }
}

// Callbacks may switch objects on and off: "component": "GameObject", "method": "SetActive".
struct GameObjectMethods : TypeBuilder<GameObject> {
    explicit GameObjectMethods(const char*) {
        info.name = "GameObject";
        info.type = typeid(GameObject);
        info.kind = TypeKind::GameObject;
        info.baseType = typeid(GameObject);
        // The object itself is what the method is called on, so for this type Invoke's check for a
        // missing component cannot fail.
        info.findOn = [](GameObject& object) -> void* { return &object; };
    }
    void Declare() { method("SetActive", &GameObject::SetActive); }
};
// Initialising this constant is what runs the registration; its value is not read here.
[[maybe_unused]] const bool kGameObjectRegistered = DeclareType<GameObjectMethods>("GameObject");

}  // namespace

void DesignerCallback::Invoke() const {
    // One record serves the whole list, so a method that sets its flag leaves it set for the calls
    // that follow.
    EventData event;
    for (const Call& call : _calls) {
        GameObject* target = call.target.Get();
        // An empty handle is passed over in the same way as a destroyed object, without a log
        // line.
        if (!target) continue;
        try {
            void* self = call.component->findOn(*target);
            // Reading does not check that the target has the component, since the target is not
            // resolved at that point, so a mismatch first shows up here.
            if (!self) {
                LogError("data: callback " + call.component->name + "." + call.method->name + ": '" + target->Path() +
                         "' has no " + call.component->name);
                continue;
            }
            call.method->invoke(self, call.argument, event);
        } catch (const std::exception& error) {
            LogError("data: callback " + call.component->name + "." + call.method->name + " on '" + target->Path() +
                     "': " + error.what());
        }
    }
}

void FieldCodec<DesignerCallback>::Read(const DataNode& node, DesignerCallback& value, ReadContext& context) {
    node.ExpectArray();
    // Clearing first makes resize build new elements, so reading into a used value leaves no old
    // target or argument behind.
    value._calls.clear();
    value._calls.resize(node.size());  // sized once: pending references point into the calls
    for (size_t i = 0; i < node.size(); ++i) {
        DesignerCallback::Call& call = value._calls[i];
        const DataNode entry = node[i];
        try {
            entry.ExpectObject();
            // Keys are checked before any lookup, so a misspelt "argument" is reported as an
            // unknown key and not as a missing argument.
            entry.ForEachMember([](const std::string& key, DataNode) {
                if (key != "target" && key != "component" && key != "method" && key != "argument")
                    throw DataError("unknown key '" + key + "' of a callback call");
            });
            const std::string& typeName = entry.Find("component").AsString();
            call.component = FindType(typeName);
            // Records share the registry with components but are not found on objects, so they
            // cannot receive a call.
            if (!call.component || call.component->kind == TypeKind::Record)
                throw DataError("unknown component type '" + typeName + "'");
            const std::string& methodName = entry.Find("method").AsString();
            call.method = call.component->FindMethod(methodName);
            if (!call.method) throw DataError("unknown method '" + methodName + "' of " + typeName);
            DataNode target = entry.Find("target");
            if (!target.present()) throw DataError("a callback call needs a \"target\"");
            FieldCodec<Ref<GameObject>>::Read(target, call.target, context);
            ReadArgument(entry.Find("argument"), call, context);
        } catch (const DataError& error) {
            throw error.Inside("[" + std::to_string(i) + "]");
        }
    }
}

void FieldCodec<DesignerCallback>::Remap(DesignerCallback& value, const Remapper& map) {
    for (DesignerCallback::Call& call : value._calls) {
        FieldCodec<Ref<GameObject>>::Remap(call.target, map);
        // No check of the kind is needed: for other kinds the handle stays empty and matches no
        // copied object. The component and method pointers describe types, not instances, so a
        // copy shares them.
        FieldCodec<Ref<GameObject>>::Remap(call.argument.objectValue, map);
    }
}

void FieldCodec<DesignerCallback>::Describe(const DesignerCallback& value, std::string& out) {
    detail::BeginList(value._calls.size(), out);
    // The size test must come first, because NextListItem appends a separator as a side effect. A
    // single call reads like "[1] Lamp: GameObject.SetActive(false)".
    for (size_t i = 0; i < value._calls.size() && detail::NextListItem(i, out); ++i) {
        const DesignerCallback::Call& call = value._calls[i];
        DescribeValue(call.target, out);
        out += ": ";
        out += call.component->name;
        out += '.';
        out += call.method->name;
        out += '(';
        const CallArgument& a = call.argument;
        switch (a.kind) {
            case ArgKind::Bool: DescribeValue(a.boolValue, out); break;
            case ArgKind::Int: DescribeValue(a.intValue, out); break;
            case ArgKind::Float: DescribeValue(a.floatValue, out); break;
            case ArgKind::String: DescribeValue(a.stringValue, out); break;
            case ArgKind::Object: DescribeValue(a.objectValue, out); break;
            // Methods without an argument and those taking the event data both print empty
            // brackets.
            default: break;
        }
        out += ')';
    }
}

}  // namespace lt
