// Every field kind read from a scene file lands in the component as written.

#include "data_fixture.h"

namespace lt::test {
namespace {

using FieldKindsTest = DataTest;

// Loads fixture scenes through the DataTest base and checks that the values in the files arrive in
// live components, with references pointing at the actual objects. Later tests cover assets, which
// are cached and shared, resources looked up by name, and the rule that confines paths to the
// content folder. Vectors that have been through a rotation or transform are compared with this
// small tolerance, while plain field values are mostly compared exactly.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(FieldKindsTest, EveryKindRoundTrips) {
    Load("scenes/kinds.json");
    GameObject& holder = Find("Holder");
    GameObject& target = Find("Target");
    // A missing child becomes a null pointer here, so the assertion below ends the test cleanly
    // before the pointer is used.
    GameObject* child = holder.transform().Find("Child") ? &holder.transform().Find("Child")->gameObject() : nullptr;
    ASSERT_NE(child, nullptr);

    EXPECT_EQ(holder.tag(), "Player");
    EXPECT_EQ(holder.layer(), 3);
    ExpectNear(holder.transform().localPosition(), {1, 2, 3});
    ExpectNear(holder.transform().localEulerAngles(), {0, 90, 0});
    ExpectNear(holder.transform().localScale(), {2, 2, 2});
    EXPECT_FALSE(child->activeSelf());

    const Kinds& k = *holder.GetComponent<Kinds>();
    EXPECT_EQ(k.baseValue(), 11);  // inherited from the registered base
    EXPECT_TRUE(k.flag);
    EXPECT_EQ(k.count, -4);
    EXPECT_FLOAT_EQ(k.speed, 2.5f);
    EXPECT_EQ(k.label, "hello");
    EXPECT_EQ(k.mood, Mood::Sleepy);
    EXPECT_EQ(k.v2, Vector2(1, 2));
    EXPECT_EQ(k.v3, Vector3(1, 2, 3));
    EXPECT_EQ(k.v4, Vector4(1, 2, 3, 4));
    ExpectNear(EulerAngles(k.turn), {0, 90, 0});
    EXPECT_EQ(k.tint, Color(1, 0.5f, 0, 1));
    // A hex channel has 256 steps, so half alpha is 128/255, about 0.502, and not the exact 0.5
    // that an array of numbers can give.
    EXPECT_EQ(k.hexTint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(k.other.Get(), &target);
    EXPECT_EQ(k.otherTransform.Get(), &child->transform());
    EXPECT_EQ(k.otherProbe.Get(), target.GetComponent<Probe>());
    ASSERT_TRUE(k.report);
    EXPECT_EQ(k.report->title, "School");
    EXPECT_EQ(k.report->score, 7);
    EXPECT_EQ(k.report->lines, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(k.numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(k.ends[0].Get(), &holder.transform());
    EXPECT_EQ(k.ends[1].Get(), &target.transform());
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(k.friends.size(), 3u);
    EXPECT_EQ(k.friends[0].Get(), &target);
    // An entry without a target keeps its place as an unassigned handle; dropping it would shift
    // the ones after it.
    EXPECT_FALSE(k.friends[1].IsAssigned());
    EXPECT_EQ(k.friends[2].Get(), child);
    EXPECT_EQ(k.step.label, "one");
    EXPECT_EQ(k.step.target.Get(), &target);
    EXPECT_FLOAT_EQ(k.step.delay, 0.5f);
    ASSERT_EQ(k.steps.size(), 2u);
    EXPECT_EQ(k.steps[0].label, "a");
    EXPECT_FALSE(k.steps[0].target.IsAssigned());
    EXPECT_EQ(k.steps[1].target.Get(), &holder);
    ASSERT_EQ(k.onUse.calls().size(), 1u);
    EXPECT_EQ(k.onUse.calls()[0].target.Get(), &target);
    EXPECT_FLOAT_EQ(k.span.lo, 1);
    EXPECT_FLOAT_EQ(k.span.hi, 4);

    EXPECT_FALSE(holder.GetComponent<Receiver>()->enabled());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FieldKindsTest, AnAbstractBaseRegistersFieldsForItsKinds) {
    Load("scenes/square.json");
    const Square* square = GameObject::Find("A")->GetComponent<Square>();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->sides, 4);
}

TEST_F(FieldKindsTest, AnAssetIsReadOnceAndShared) {
    Load("scenes/kinds.json");
    const Kinds& first = *Find("Holder").GetComponent<Kinds>();
    const Kinds& second = *Find("Second").GetComponent<Kinds>();
    // Comparing addresses, not contents, proves the sharing: two components and a direct load by
    // path all end up with the same object.
    EXPECT_EQ(first.report.get(), second.report.get());
    EXPECT_EQ(Content().LoadAsset<Report>("data/report.json").get(), first.report.get());
}

TEST_F(FieldKindsTest, ResourcesAreFoundByName) {
    Asset<Report> tips = LoadResource<Report>("Tips");
    EXPECT_EQ(tips->title, "Tips");
    GameObject& popup = Instantiate(LoadTemplateResource("Popup"));
    // The instance takes the template's name with "(Clone)" appended, so looking it up by the bare
    // name would not match.
    EXPECT_EQ(popup.name(), "Popup(Clone)");
    EXPECT_THROW(LoadResource<Report>("Nothing"), DataError);
    EXPECT_THROW(LoadResource<Report>("../data/report"), DataError);  // a resource, not any content file
}

TEST_F(FieldKindsTest, ContentPathsNeverLeaveTheContentFolder) {
    // The third path begins inside the folder and climbs out of it, so looking at the first
    // characters alone would not be enough to refuse it.
    for (std::string_view path : {"/etc/passwd", "../outside.json", "scenes/../../outside.json", "..", ""}) {
        try {
            Content().Resolve(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const DataError& error) {
            // rfind with position 0 can only match at the very start, which makes this a prefix
            // check.
            EXPECT_EQ(std::string(error.what()).rfind("data: ", 0), 0u) << error.what();
        }
    }
    // Going up a level is allowed as long as the result stays inside: "scenes/.." cancels out and
    // leaves "data/report.json".
    EXPECT_EQ(Content().Resolve("scenes/../data/report.json"), std::filesystem::path(DATA_FIXTURES) / "data/report.json");
}

}  // namespace
}  // namespace lt::test
