// Instantiate: copies serialised fields, remaps references inside the copy, names the copy and
// runs its creation calls inside the call.

#include "data_fixture.h"

namespace lt::test {
namespace {

using InstantiateTest = DataTest;

// Instantiates one template twice, so each reference check runs against two sets of parts: a link
// that led into the template or into the other copy would fail for at least one of them.
TEST_F(InstantiateTest, TemplateCopyPointsAtItsOwnParts) {
    Template enemy = Content().LoadTemplate("templates/enemy.json");
    GameObject& a = Instantiate(enemy, Vector3(1, 2, 3), Identity());
    GameObject& b = Instantiate(enemy);
    EXPECT_EQ(a.name(), "Enemy(Clone)");
    EXPECT_EQ(a.transform().position(), Vector3(1, 2, 3));
    for (GameObject* copy : {&a, &b}) {
        const Kinds& k = *copy->GetComponent<Kinds>();
        GameObject& eye = copy->transform().Find("Eye")->gameObject();
        EXPECT_EQ(k.other.Get(), &eye);
        EXPECT_EQ(k.otherProbe.Get(), &k);
        EXPECT_EQ(k.onUse.calls()[0].target.Get(), &eye);
        // Arm's references are remapped like the rest, although Arm is inactive and its Awake
        // never runs.
        const Kinds& arm = *copy->transform().Find("Arm")->gameObject().GetComponent<Kinds>();
        EXPECT_EQ(arm.other.Get(), copy);
    }
    // Awake and OnEnable ran inside the call, for the active part only.
    EXPECT_EQ(std::count(DataTrace().begin(), DataTrace().end(), "Enemy(Clone).Awake"), 2);
    // Two copies with one call each give 2. Start is not part of the call: it stays at 0 until the
    // first Step.
    EXPECT_EQ(std::count(DataTrace().begin(), DataTrace().end(), "Eye.OnEnable"), 2);
    EXPECT_EQ(std::count(DataTrace().begin(), DataTrace().end(), "Arm.Awake"), 0);
    EXPECT_EQ(std::count(DataTrace().begin(), DataTrace().end(), "Eye.Start"), 0);
    engine.Step(0.02f);
    EXPECT_EQ(std::count(DataTrace().begin(), DataTrace().end(), "Eye.Start"), 2);
}

TEST_F(InstantiateTest, ObjectCopyRemapsInsideKeepsOutsideAndSkipsRunTimeFields) {
    GameObject& outside = GameObject::Create("Outside");
    // Created inactive so that Awake waits for SetActive(true) below, when the fields it may read
    // are already filled.
    GameObject& original = GameObject::Create("Original", nullptr, false);
    GameObject& child = GameObject::Create("Child", &original.transform());
    Receiver& receiver = child.AddComponent<Receiver>();
    Kinds& k = original.AddComponent<Kinds>();
    k.count = 7;
    k.other = &child;
    k.otherTransform = &child.transform();
    // One list holds both cases: entry 0 lies outside the copied tree and is kept, entry 1 is the
    // original itself and must become the copy.
    k.friends = {&outside, &original};
    k.steps = {Step{"s", &child, 1}};
    k.onUse.AddCall({&child, FindType(typeid(Receiver)), FindType(typeid(Receiver))->FindMethod("Ping"), {}});
    original.SetActive(true);
    // Set after the original's own Awake. If the field were copied, the clone would count on from
    // 42 and not end at 1.
    k.awakeCount = 42;
    original.transform().SetPosition({4, 0, 0});

    GameObject& copy = Instantiate(original);
    Kinds& c = *copy.GetComponent<Kinds>();
    GameObject& copiedChild = copy.transform().GetChild(0).gameObject();
    EXPECT_EQ(copy.name(), "Original(Clone)");
    EXPECT_EQ(copiedChild.name(), "Child");
    EXPECT_EQ(copy.transform().position(), Vector3(4, 0, 0));
    EXPECT_EQ(c.count, 7);
    EXPECT_EQ(c.awakeCount, 1);  // not serialised: its own Awake counted once
    EXPECT_EQ(c.other.Get(), &copiedChild);
    EXPECT_EQ(c.otherTransform.Get(), &copiedChild.transform());
    EXPECT_EQ(c.friends[0].Get(), &outside);
    EXPECT_EQ(c.friends[1].Get(), &copy);
    EXPECT_EQ(c.steps[0].target.Get(), &copiedChild);
    EXPECT_EQ(c.onUse.calls()[0].target.Get(), &copiedChild);
    EXPECT_NE(copiedChild.GetComponent<Receiver>(), &receiver);
    EXPECT_EQ(k.other.Get(), &child);  // the original is untouched
}

TEST_F(InstantiateTest, InactiveOriginalGivesAnInactiveCopyWithNoCalls) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& original = GameObject::Create("Sleeper", nullptr, false);
    original.AddComponent<Traced>();
    original.transform().SetLocalPosition({1, 0, 0});
    // Drops whatever the set-up recorded, so the empty trace below speaks for Instantiate alone.
    DataTrace().clear();
    // Parent at x = 10, original at x = 1: keeping the world position would give a local x of -9,
    // keeping the local one gives 1.
    GameObject& copy = Instantiate(original, &parent.transform());
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(DataTrace().empty());
    EXPECT_EQ(copy.transform().localPosition(), Vector3(1, 0, 0));  // a parent only: local kept
    copy.SetActive(true);
    EXPECT_EQ(DataTrace(), (std::vector<std::string>{"Sleeper(Clone).Awake", "Sleeper(Clone).OnEnable"}));
}

struct Unlisted : Component {};

TEST_F(InstantiateTest, UnregisteredComponentStopsTheCopyBeforeAnythingIsMade) {
    GameObject& original = GameObject::Create("Odd");
    // The unregistered component sits on a child, so the whole tree has to be checked before the
    // root is copied. The path in the message, Odd/Inner, names the child.
    GameObject::Create("Inner", &original.transform()).AddComponent<Unlisted>();
    // Counted once the originals exist, so an equal count afterwards means that no partial copy is
    // left behind.
    const size_t before = engine.objectCount();
    try {
        Instantiate(original);
        // Reached only if Instantiate returns; without it a copy that succeeds would pass
        // unnoticed.
        ADD_FAILURE() << "copied an unregistered component";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "data: Instantiate: 'Odd/Inner': Unlisted is not registered, so it cannot be copied");
    }
    EXPECT_EQ(engine.objectCount(), before);
}

}  // namespace
}  // namespace lt::test
