// Every operation a designer can name, of every registered component, called on that component
// alone on an empty object (no field set, nothing else in the scene): a missing requirement is
// an authoring error, so the call may stop with an error line, but it never crashes, and neither
// do the frames after it; once the object is gone no tween it started lives on. And a field's
// registered range holds its type's own default, so a field left unset is never a finding.
// The cases come from the registry itself: a type or method added later is covered.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/data/designer_callback.h"
#include "platform/data/registry.h"
#include "platform/tween/tween.h"
#include "support/log_capture.h"

namespace lt {
namespace {

constexpr float kFrame = 1.0f / 30;

struct DesignerCall {
    const TypeInfo* type;
    const MethodInfo* method;
};

std::vector<DesignerCall> EveryDesignerCall() {
    std::vector<DesignerCall> calls;
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->kind != TypeKind::Component || !type->makeComponent) continue;
        for (const TypeInfo* t = type; t; t = t->base())
            for (const MethodInfo& method : t->methods) calls.push_back({type, &method});
    }
    return calls;
}

CallArgument ArgumentFor(ArgKind kind, GameObject& self) {
    CallArgument argument;
    argument.kind = kind;
    argument.boolValue = true;
    argument.intValue = 1;
    argument.floatValue = 1;
    argument.stringValue = "Trigger";
    argument.objectValue = &self;
    return argument;
}

void PrintTo(const DesignerCall& call, std::ostream* out) { *out << call.type->name << "." << call.method->name; }

class DesignerCalls : public testing::TestWithParam<DesignerCall> {};

TEST_P(DesignerCalls, OnABareComponentStopAtMostWithAnErrorLine) {
    const DesignerCall& call = GetParam();
    Engine engine;
    test::LogCapture log;
    const Ref<GameObject> bare = &GameObject::Create("Bare");
    bare->AddComponent(call.type->makeComponent());
    engine.Step(kFrame);
    DesignerCallback callback;
    callback.AddCall({bare, call.type, call.method, ArgumentFor(call.method->argument, *bare)});
    callback.Invoke();
    for (int i = 0; i < 90; ++i) engine.Step(kFrame);  // routines, tweens and waits it started
    callback.Invoke();                                 // and once more, on what is left
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    if (!bare) return;  // a scene it loaded took it, and the tweens left are that scene's
    Destroy(*bare);
    engine.Step(kFrame);
    EXPECT_EQ(Tween::ActiveCount(), 0) << "a tween outlives the component that made it";
}

INSTANTIATE_TEST_SUITE_P(Registered, DesignerCalls, testing::ValuesIn(EveryDesignerCall()),
                         [](const testing::TestParamInfo<DesignerCall>& info) {
                             return info.param.type->name + "_" + info.param.method->name;
                         });

TEST(RegisteredFields, EveryRangeHoldsItsTypesDefault) {
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->kind != TypeKind::Component || !type->makeComponent) continue;
        Engine engine;
        const std::unique_ptr<Component> made = type->makeComponent();
        type->ForEachField([&](const FieldInfo& field) {
            if (!field.range || !field.number) return;
            const double value = field.number(made.get());
            EXPECT_TRUE(field.range->first <= value && value <= field.range->second)
                << type->name << "." << field.name << " = " << value << ", outside " << field.range->first << ".."
                << field.range->second;
        });
    }
}

}  // namespace
}  // namespace lt
