// Loading a scene file: every field first, then creation calls in hierarchy order.

#include "data_fixture.h"

namespace lt::test {
namespace {

using SceneLoadTest = DataTest;

// Loading has two phases: PrepareScene builds the objects and fills their fields, and Activate
// then makes the creation calls. A's lines come twice because Traced writes the object's name, not
// the component's, and each component gets its Awake and OnEnable together before the next one
// starts. B gets Awake but no OnEnable, and no Start in the step that follows.
TEST_F(SceneLoadTest, FieldsAreInPlaceBeforeCreationCallsRunInHierarchyOrder) {
    PreparedScene prepared = PrepareScene("scenes/order.json");
    EXPECT_TRUE(DataTrace().empty());  // built, not yet activated
    Activate(prepared);
    EXPECT_EQ(DataTrace(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                                     "A1.OnEnable", "B.Awake"}));
    // Starts as null, so a scene without a root called A stops at the assertion instead of being
    // dereferenced.
    GameObject* a = nullptr;
    for (Transform* root : prepared.scene->roots())
        if (root->gameObject().name() == "A") a = &root->gameObject();
    ASSERT_NE(a, nullptr);
    // Kinds::Awake stored this name while B's own Awake had still to run, as B.Awake is last in
    // the trace.
    EXPECT_EQ(a->GetComponent<Kinds>()->awakeSawOther, "B");  // a later object, already linked
    DataTrace().clear();
    engine.Step(0.02f);
    EXPECT_EQ(DataTrace(), (std::vector<std::string>{"A.Start", "A.Start", "A1.Start"}));
    EXPECT_EQ(prepared.scene->name(), "order");
}

TEST_F(SceneLoadTest, TemplateInstancesTakeOverridesAndAreReachableByPath) {
    Load("scenes/with_template.json");
    GameObject& boss = Find("Boss");
    GameObject& keeper = Find("Keeper");
    EXPECT_EQ(boss.transform().position(), Vector3(5, 0, 0));
    const Kinds& k = *boss.GetComponent<Kinds>();
    EXPECT_EQ(k.count, 9);
    ASSERT_EQ(k.friends.size(), 1u);
    EXPECT_EQ(k.friends[0].Get(), &keeper);
    // The template's inner links hold next to the overrides: Boss still refers to its own Eye,
    // while friends leads out to Keeper in the scene.
    EXPECT_EQ(k.other.Get(), &boss.transform().Find("Eye")->gameObject());
    GameObject& arm = boss.transform().Find("Arm")->gameObject();
    EXPECT_TRUE(arm.activeSelf());
    EXPECT_EQ(arm.GetComponent<Kinds>()->label, "strong");
    EXPECT_EQ(arm.GetComponent<Kinds>()->other.Get(), &boss);
    EXPECT_EQ(keeper.GetComponent<Kinds>()->other.Get(), &boss.transform().Find("Eye")->gameObject());
}

TEST_F(SceneLoadTest, AFailedLoadLeavesNothingBehind) {
    // The active scene is compared by address, so a replacement with the same name would not pass.
    Scene& before = engine.activeScene();
    const size_t objects = engine.objectCount();
    const size_t scenes = engine.scenes().size();
    EXPECT_THROW(PrepareScene("scenes/broken.json"), DataError);
    EXPECT_EQ(&engine.activeScene(), &before);
    EXPECT_EQ(engine.objectCount(), objects);
    EXPECT_EQ(engine.scenes().size(), scenes);
    EXPECT_TRUE(DataTrace().empty());
}

}  // namespace
}  // namespace lt::test
