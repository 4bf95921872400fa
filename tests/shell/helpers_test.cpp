// Launch data, spread points, collider fitting, transform resets and scroll snapping.

#include <cmath>

#include "platform/physics/collider_shapes.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "shell/extension_methods.h"
#include "shell/helpers.h"
#include "shell_fixture.h"

namespace lifetrail::test {
namespace {

class HelpersTest : public ShellTest {};

// h is the height of the arc's top above the launch point; expectedTime is the whole flight and
// expectedUp the upward speed at launch.
struct LaunchCase {
    const char* name;
    Vector3 from, target;
    float h;
    float expectedTime;
    float expectedUp;
};

// The rise takes sqrt(2h/g), the fall sqrt(2(h - dy)/g) and the upward speed is sqrt(2gh), where
// dy is the target's height minus the launch height. For "target below", h = 1 and dy = -2 give
// 0.45 s up and 0.78 s down. In the last row the negative h counts as 0: no upward speed, and a
// plain fall of 5 that takes sqrt(10/9.81), about 1.01 s.
const LaunchCase kLaunchCases[] = {
    {"same height", {0, 0, 0}, {3, 0, 4}, 1, 2 * std::sqrt(2 / 9.81f), std::sqrt(19.62f)},
    {"target below", {0, 2, 0}, {0, 0, 5}, 1, std::sqrt(2 / 9.81f) + std::sqrt(6 / 9.81f), std::sqrt(19.62f)},
    {"apex above target", {1, 0, 1}, {1, 2, 6}, 3, std::sqrt(6 / 9.81f) + std::sqrt(2 / 9.81f), std::sqrt(58.86f)},
    // The apex is raised to the target's height: the item arrives at the top of its arc.
    {"apex below target", {0, 0, 0}, {2, 3, 0}, 1, std::sqrt(6 / 9.81f), std::sqrt(58.86f)},
    {"apex below launch", {0, 5, 0}, {4, 0, 0}, -1, std::sqrt(10 / 9.81f), 0},
};

TEST_F(HelpersTest, LaunchDataLandsOnTheTarget) {
    // Gravity is passed with its sign, negative for down.
    constexpr float g = -9.81f;
    for (const LaunchCase& c : kLaunchCases) {
        SCOPED_TRACE(c.name);
        Transform& launcher = GameObject::Create("Launcher").transform();
        launcher.SetPosition(c.from);
        const LaunchData data = Helpers::CalculateLaunchData(launcher, c.target, c.h, g);
        EXPECT_NEAR(data.timeToTarget, c.expectedTime, 1e-4f);
        EXPECT_NEAR(data.initialVelocity.y, c.expectedUp, 1e-3f);
        const float t = data.timeToTarget;
        // Recomputes the flight from start, velocity and time alone, so time and velocity must
        // agree with each other. For "same height", 4.43 * 0.903 gives +4 and the gravity term
        // gives -4, which brings y back to 0.
        const Vector3 landing = c.from + data.initialVelocity * t + Vector3(0, 0.5f * g * t * t, 0);
        EXPECT_NEAR(Distance(landing, c.target), 0, 1e-3f);
    }
}

TEST_F(HelpersTest, SameHeightLaunchMatchesTheKnownFigures) {
    Transform& launcher = GameObject::Create("Launcher").transform();
    const LaunchData data = Helpers::CalculateLaunchData(launcher, {0, 0, 0.903f}, 1, -9.81f);
    EXPECT_NEAR(data.timeToTarget, 0.903f, 1e-3f);
    EXPECT_NEAR(data.initialVelocity.y, 4.43f, 1e-2f);
    // The distance of 0.903 equals the flight time in seconds, so the forward speed comes out as
    // 1.
    EXPECT_NEAR(data.initialVelocity.z, 1.0f, 1e-3f);
}

TEST_F(HelpersTest, PointsInsideTheCircleSpreadEvenlyAtBoundedDistances) {
    constexpr int n = 8;
    constexpr float radius = 2;
    // Carried from call to call: each call moves it on by 1/n, so eight calls take it from 0 to 1,
    // one full turn. Resetting it inside the loop would put the points at the same angle.
    float u = 0;
    for (int i = 0; i < n; ++i) {
        const Vector3 p = Helpers::RandomPointInsideCircle(radius, u, n);
        const float distance = std::hypot(p.x, p.z);
        EXPECT_EQ(p.y, 0);
        // The distance may vary within a ring, here from about 1.095 to 2, so only its bounds are
        // checked.
        EXPECT_GE(distance, std::sqrt(0.3f) * radius - 1e-4f);
        EXPECT_LE(distance, radius + 1e-4f);
        const float angle = std::atan2(p.z, p.x);
        const float expected = 2 * 3.14159265f * static_cast<float>(i) / n;
        // atan2 gives angles from -pi to pi while the expected ones run from 0 towards 2 pi. For
        // point 6 that is -1.57 against 4.71; the remainder removes the full turn between them.
        EXPECT_NEAR(std::remainder(angle - expected, 2 * 3.14159265f), 0, 1e-3f) << "point " << i;
    }
    EXPECT_NEAR(u, 1, 1e-5f);
}

TEST_F(HelpersTest, ResetBoxColliderSizeWithoutFittingKeepsTheCentre) {
    auto& box = GameObject::Create("Box").AddComponent<BoxCollider>();
    box.SetCenter({1, 2, 3});
    box.SetSize({4, 5, 6});
    ExtensionMethods::ResetBoxColliderSize(box, false);
    EXPECT_EQ(box.center(), Vector3(1, 2, 3));
    EXPECT_EQ(box.size(), Vector3(1, 1, 1));
}

// The position is in the parent's space, so the parent's scale stretches both the cube and its
// offset.
GameObject& AddCubeChild(GameObject& parent, const char* name, Vector3 localPosition) {
    GameObject& child = GameObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    child.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(gpu::Primitive::Cube);
    child.AddComponent<MeshRenderer>();
    return child;
}

TEST_F(HelpersTest, WrappingIgnoresChildrenWithoutRenderersAndGrandchildren) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& plain = GameObject::Create("Plain", &parent.transform());
    AddCubeChild(plain, "Grandchild", {5, 0, 0});
    // The only renderer sits one level too deep. With nothing to enclose, the call adds no
    // collider, and further down it leaves an existing one at its size.
    ExtensionMethods::WrapBoxColliderToChildren(parent);
    EXPECT_EQ(parent.GetComponent<BoxCollider>(), nullptr);

    auto& existing = parent.AddComponent<BoxCollider>();
    existing.SetSize({7, 7, 7});
    ExtensionMethods::WrapBoxColliderToChildren(parent);
    EXPECT_EQ(existing.size(), Vector3(7, 7, 7));
}

TEST_F(HelpersTest, WrappingMergesTheChildrensBoxesInTheParentsScale) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    AddCubeChild(parent, "Left", {-1, 0, 0});  // world x 8 (cube 2 wide after scale): 7..9
    AddCubeChild(parent, "Right", {1, 0, 0});  // world 11..13
    ExtensionMethods::ResetBoxColliderSize(parent.AddComponent<BoxCollider>(), true);
    // Looked up again after the call, so the checks read the collider that the parent carries now.
    auto* box = parent.GetComponent<BoxCollider>();
    EXPECT_NEAR(Distance(box->size(), Vector3(3, 1, 1)), 0, 1e-4f);  // world 6 x 2 x 2, halved
    // The merged box spans world x 7 to 13, whose middle is 10, the parent's own position, so the
    // local centre is 0.
    EXPECT_NEAR(Distance(box->center(), Vector3(0, 0, 0)), 0, 1e-4f);
}

TEST_F(HelpersTest, TransformResets) {
    Transform& t = GameObject::Create("T").transform();
    t.SetLocalScale({3, 3, 3});
    // A quarter turn moves forward away from +Z, so the last check can pass only if the rotation
    // was really reset.
    t.SetLocalEulerAngles({0, 90, 0});
    ExtensionMethods::ResetTransformScale(t);
    ExtensionMethods::ResetTransformRotation(t);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(Distance(t.forward(), Vector3(0, 0, 1)), 0, 1e-5f);
}

}  // namespace
}  // namespace lifetrail::test
