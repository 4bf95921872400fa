// Bad scene files: the load stops with one error naming the file, the object path and the field,
// and nothing is left behind.

#include "data_fixture.h"

namespace lt::test {
namespace {

// Each case pairs a broken scene file with the exact message its load must produce. One
// parameterised test prepares every listed file, expects a DataError and then checks that the
// engine is as it was before the attempt. A separate test builds its input in memory, since a
// hierarchy past the depth limit is easier to generate than to store.
struct BadCase {
    const char* file;
    const char* error;
};
// A failing case names itself, not its bytes.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.file; }

// Messages run from the outside in: file, object path, field, reason. In "bad/unknown_field.json:
// A/B: Kinds.cuont: unknown field", B is a child of A and Kinds is the component. Parts that do
// not apply drop out, so a syntax error carries line and column instead, and a fault in the
// scene's top level has no object path. The cycle case names the template where the loop was
// found, not the scene that was asked for.
const BadCase kCases[] = {
    {"bad/syntax.json",
     "data: bad/syntax.json:2:18: syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"bad/unknown_type.json",
     "data: bad/unknown_type.json: A: unknown component type 'Nope'"},
    {"bad/abstract_type.json",
     "data: bad/abstract_type.json: A: Shape is an abstract base; name one of its kinds"},
    {"bad/unknown_field.json",
     "data: bad/unknown_field.json: A/B: Kinds.cuont: unknown field"},
    {"bad/wrong_value.json",
     "data: bad/wrong_value.json: A: Kinds.v3: expected an array of 3 numbers, got 2"},
    {"bad/ref_to_nothing.json",
     "data: bad/ref_to_nothing.json: A: Kinds.steps: reference to nothing: 'ghost'"},
    {"bad/ref_no_component.json",
     "data: bad/ref_no_component.json: A: Kinds.otherProbe: 'B' has no Probe"},
    {"bad/unknown_method.json",
     "data: bad/unknown_method.json: A: Kinds.onUse[0]: unknown method 'Pong' of Receiver"},
    {"bad/wrong_argument.json",
     "data: bad/wrong_argument.json: A: Kinds.onUse[0].argument: expected an integer, got a string"},
    {"bad/unknown_enum.json",
     "data: bad/unknown_enum.json: A: Kinds.mood: unknown Mood 'Happy' (one of: Calm, Angry, Sleepy)"},
    {"bad/bad_colour.json",
     "data: bad/bad_colour.json: A: Kinds.tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#GG0000\""},
    {"bad/missing_asset.json",
     "data: bad/missing_asset.json: A: Kinds.report: data/none.json: cannot read the file (No such file or directory)"},
    {"bad/asset_escape.json",
     "data: bad/asset_escape.json: A: Kinds.report: '../../secret.json': a content path cannot leave the content folder"},
    {"bad/duplicate_id.json",
     "data: bad/duplicate_id.json: B: id 'x' is used twice in this file"},
    {"bad/unknown_transform_key.json",
     "data: bad/unknown_transform_key.json: A: transform.positon: unknown key of a transform"},
    {"bad/unknown_object_key.json",
     "data: bad/unknown_object_key.json: A: actve: unknown key of an object"},
    {"bad/template_cycle.json",
     "data: bad/cycle_a.json: cycle: bad/cycle_a.json -> bad/cycle_b.json -> bad/cycle_a.json"},
    {"bad/override_missing.json",
     "data: bad/override_missing.json: E: overrides[\"Leg\"]: no object 'Leg' in the template"},
    {"bad/template_absolute.json",
     "data: bad/template_absolute.json: (template instance): template: '/etc/passwd': a content path is relative to the content folder"},
    {"bad/int_range.json",
     "data: bad/int_range.json: A: Kinds.count: integer out of range"},
    {"bad/float_range.json",
     "data: bad/float_range.json: A: Kinds.speed: number out of range"},
    {"bad/int_as_huge_number.json",
     "data: bad/int_as_huge_number.json: A: Kinds.count: expected an integer, got a number"},
    {"bad/scene_key.json",
     "data: bad/scene_key.json: unknown key 'objectz' of a scene file (it holds \"objects\")"},
    {"bad/custom_kind.json",
     "data: bad/custom_kind.json: A: Kinds.span: expected \"lo..hi\", got \"3\""},
};

class BadInputTest : public DataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInputTest, StopsWithOneClearError) {
    const BadCase& c = GetParam();
    // Taken before the load, so the checks at the end compare against the real starting state
    // rather than assumed values.
    Scene& active = engine.activeScene();
    const size_t objects = engine.objectCount();
    try {
        PrepareScene(c.file);
        // Records a failure when nothing was thrown; the checks below still run.
        ADD_FAILURE() << "loaded " << c.file;
    } catch (const DataError& error) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(error.what(), c.error);
    }
    // The failed load must leave no half-built scene or object behind, and the empty trace shows
    // that no fixture component recorded a call on the way.
    EXPECT_EQ(&engine.activeScene(), &active);
    EXPECT_EQ(engine.objectCount(), objects);
    EXPECT_EQ(engine.scenes().size(), 1u);
    EXPECT_TRUE(DataTrace().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    // GoogleTest accepts only unique names made of letters, digits and underscores here.
    // "bad/int_range.json" becomes "int_range", so new fixture files have to be named to fit, and
    // no file can be listed twice.
    std::string name = std::filesystem::path(info.param.file).stem().string();
    return name;
});

using NestingTest = DataTest;

TEST_F(NestingTest, TooDeepAHierarchyIsAnError) {
    std::string text = "{ \"name\": \"N\" }";
    // Every pass wraps the text so far in one more parent, which gives 301 nested objects, well
    // past the limit of 256.
    for (int i = 0; i < 300; ++i) text = "{ \"name\": \"N\", \"children\": [" + text + "] }";
    try {
        PrepareSceneFromText("deep.json", "{ \"objects\": [" + text + "] }", "deep");
        ADD_FAILURE() << "loaded a 300-level hierarchy";
    } catch (const DataError& error) {
        // Only the start and end of the message are checked, because the object path between them
        // repeats "N/" hundreds of times.
        EXPECT_NE(std::string(error.what()).find("data: deep.json: N/N/N/"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(": objects nest deeper than 256 levels"), std::string::npos);
    }
    EXPECT_EQ(engine.objectCount(), 0u);
}

}  // namespace
}  // namespace lt::test
