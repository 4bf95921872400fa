// Every field kind describes its current value as a short text, for inspectors.

#include "data_fixture.h"

namespace lt::test {
namespace {

using FieldTextTest = DataTest;

// Turns component fields into text through the registry and compares the result with the expected
// wording. The helper looks up the type from the object itself, then the field by name, and lets
// the field describe its value; an unknown type or field gives a readable message, so a mistyped
// name fails the comparison instead of crashing. Both tests feed it tables of field names and
// texts, one for a component loaded from a scene and one for a component built in code.
std::string Describe(const Component& component, std::string_view field) {
    const TypeInfo* type = FindType(typeid(component));
    const FieldInfo* info = type ? type->FindField(field) : nullptr;
    if (!info) return "no field " + std::string(field);
    std::string text;
    info->describe(static_cast<const Component*>(&component), text);  // registry pointers are Component*
    return text;
}

struct Expected {
    const char* field;
    // Owns its text, because one expected value is put together at run time.
    std::string text;
};

TEST_F(FieldTextTest, EveryKindReadsAsTheFileHasIt) {
    Load("scenes/kinds.json");
    const Kinds& kinds = *Find("Holder").GetComponent<Kinds>();
    const Expected cases[] = {
        {"_baseValue", "11"},  // inherited
        {"flag", "true"},
        {"count", "-4"},
        {"speed", "2.5"},
        {"label", "\"hello\""},
        {"mood", "Sleepy"},
        {"v2", "(1, 2)"},
        {"v3", "(1, 2, 3)"},
        {"v4", "(1, 2, 3, 4)"},
        {"turn", "(0, 90, 0)"},
        {"tint", "RGBA(1, 0.5, 0, 1)"},
        {"hexTint", "RGBA(1, 0, 0, 0.501961)"},
        {"other", "Target"},
        {"otherTransform", "Holder/Child"},
        {"otherProbe", "Target"},
        {"report", "data/report.json"},
        {"numbers", "[3] 3, 1, 2"},
        {"ends", "[2] Holder, Target"},
        {"friends", "[3] Target, None, Holder/Child"},
        {"step", "{label: \"one\", target: Target, delay: 0.5}"},
        {"steps", "[2] {label: \"a\", target: None, delay: 0}, {label: \"b\", target: Holder, delay: 0}"},
        {"onUse", "[1] Target: Receiver.SetCount(5)"},
        {"span", "<Span>"},  // a kind from outside with no text of its own
    };
    for (const Expected& c : cases) EXPECT_EQ(Describe(kinds, c.field), c.text) << c.field;
}

TEST_F(FieldTextTest, LongValuesAreCutAndGoneTargetsSaySo) {
    GameObject& holder = GameObject::Create("Holder");
    Kinds& kinds = holder.AddComponent<Kinds>();
    GameObject& doomed = GameObject::Create("Doomed");
    kinds.other = &doomed;
    // Eight characters over the 32 that are shown, so the tail becomes three dots.
    kinds.label = std::string(40, 'x');
    // Three entries are listed, so five numbers end in dots while the count in front still says 5.
    kinds.numbers = {1, 2, 3, 4, 5};
    kinds.mood = static_cast<Mood>(7);
    EXPECT_EQ(Describe(kinds, "other"), "Doomed");
    // Destroyed at once, without a frame step, so the reference is already dead when the table is
    // checked.
    engine.DestroyImmediate(doomed);

    const Expected cases[] = {
        {"other", "Missing"},  // assigned once, destroyed since
        {"otherProbe", "None"},
        {"label", "\"" + std::string(32, 'x') + "...\""},
        {"numbers", "[5] 1, 2, 3, ..."},
        {"mood", "7"},  // a value the enum does not name
        {"onUse", "[0]"},
        {"report", "None"},
    };
    for (const Expected& c : cases) EXPECT_EQ(Describe(kinds, c.field), c.text) << c.field;
}

}  // namespace
}  // namespace lt::test
