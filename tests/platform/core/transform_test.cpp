// Transforms: the frame's conventions, hierarchy changes and cached world values.

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "support/log_capture.h"

namespace lt {
namespace {

// Checks positions, rotations and parent links of transforms, with a fresh engine for each test. A
// test sets up a small hierarchy, changes it, then reads values back, so a stale cached world
// value shows up as a wrong vector. Rotations bring in float rounding, so vectors are compared per
// axis within a tolerance, 1e-4 unless a test passes a wider one, while links and sibling order
// are compared exactly.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(TransformTest, ChildPlacementComposesWithItsParent) {
    Transform& parent = GameObject::Create("P").transform();
    Transform& child = GameObject::Create("C", &parent).transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.position(), {12, 0, 0});  // local +Z is world +X after a +90 yaw, scaled by 2
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});
    parent.SetPosition({0, 0, 0});  // the child's cached world value follows
    ExpectNear(child.position(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldPlacement) {
    Transform& a = GameObject::Create("A").transform();
    Transform& b = GameObject::Create("B").transform();
    a.SetPosition({5, 0, 0});
    a.SetRotation(Euler(0, 90, 0));
    b.SetPosition({1, 2, 3});
    b.SetParent(&a, true);
    ExpectNear(b.position(), {1, 2, 3});
    // The offset from a is (-4, 2, 3). Undoing the +90 yaw turns x into z and z into -x, which
    // gives (-3, 2, -4).
    ExpectNear(b.localPosition(), {-3, 2, -4}, 1e-3f);
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), b.localPosition());
    b.SetParent(&a, false);
    ExpectNear(b.localPosition(), {-3, 2, -4}, 1e-3f);
    EXPECT_EQ(&b.root(), &a);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
    test::LogCapture log;
    Transform& a = GameObject::Create("A").transform();
    Transform& b = GameObject::Create("B", &a).transform();
    // Refused as a whole: a stays a root, b stays its child, and one error is logged.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject& off = GameObject::Create("Off", nullptr, false);
    GameObject& object = GameObject::Create("O");
    object.transform().SetParent(&off.transform());
    EXPECT_FALSE(object.activeInHierarchy());
    // Nothing here clears the object's own active flag, so leaving the inactive parent is enough
    // to make it active again.
    object.transform().SetParent(nullptr);
    EXPECT_TRUE(object.activeInHierarchy());
}

TEST_F(TransformTest, SiblingsAndPathsKeepTheirOrder) {
    Transform& root = GameObject::Create("Root").transform();
    Transform& a = GameObject::Create("A", &root).transform();
    Transform& b = GameObject::Create("B", &root).transform();
    GameObject::Create("Deep", &b);
    b.SetAsFirstSibling();
    EXPECT_EQ(b.GetSiblingIndex(), 0);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(&root.GetChild(0), &b);
    ASSERT_NE(root.Find("B/Deep"), nullptr);
    EXPECT_EQ(root.Find("B/Missing"), nullptr);
    // An empty path finds nothing, not the root itself.
    EXPECT_EQ(root.Find(""), nullptr);
}

TEST_F(TransformTest, RotateAndLookAt) {
    Transform& t = GameObject::Create("T").transform();
    t.Rotate({0, 90, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    t.Rotate(vec3::up, 90, Space::World);
    ExpectNear(t.forward(), {0, 0, -1});
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, 5});
    ExpectNear(t.forward(), {0, 0, 1});
    // Half a turn about the vertical axis through the origin negates x and z.
    t.RotateAround({0, 0, 0}, vec3::up, 180);
    ExpectNear(t.position(), {-1, 0, -1});
}

}  // namespace
}  // namespace lt
