/*
 * Checks how a camera maps between world and screen points, how the main camera is chosen, and how
 * a target texture replaces the screen size. The mapping tests project a point, unproject it and
 * compare, so both directions have to agree on the bottom-left origin and on z as the depth in
 * front of the camera. No pixels are drawn here; the results come from the camera's own
 * arithmetic.
 */
#include "scene_fixture.h"

namespace lt::test {
namespace {

using CameraTest = SceneTest;

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 eye;
    Vector3 target;
};

TEST_F(CameraTest, ScreenPointsRoundTripWithTheOriginAtTheBottomLeft) {
    const ProjectionCase cases[] = {
        {"perspective along +Z", false, {0, 0, -10}, {0, 0, 0}},
        {"perspective turned and raised", false, {4, 3, -6}, {0, 1, 2}},
        {"orthographic along +Z", true, {0, 0, -10}, {0, 0, 0}},
        {"orthographic from the side", true, {-8, 2, 1}, {0, 0, 1}},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.eye, c.target);
        camera.orthographic = c.orthographic;
        const Vector2 size(camera.pixelSize());
        ASSERT_EQ(camera.pixelSize(), Vector2Int(828, 1792));  // the simulated phone screen

        // What the camera looks at lands at the centre, its distance in z.
        const Vector3 centre = camera.WorldToScreenPoint(c.target);
        EXPECT_NEAR(centre.x, size.x / 2, 1e-2f);
        EXPECT_NEAR(centre.y, size.y / 2, 1e-2f);
        EXPECT_NEAR(centre.z, Distance(c.eye, c.target), 1e-3f);

        // Right and up in the camera's view grow x and y from the bottom left.
        const Vector3 upRight = c.target + camera.transform().right() + camera.transform().up();
        // One unit right and up from the target must raise both coordinates; a flipped axis would
        // still pass the centre checks above.
        const Vector3 p = camera.WorldToScreenPoint(upRight);
        EXPECT_GT(p.x, centre.x);
        EXPECT_GT(p.y, centre.y);

        // The two opposite corners and one off-centre point, each at a different depth, so an
        // error in scaling by depth cannot cancel out.
        for (Vector3 screen : {Vector3(0, 0, 5), Vector3(828, 1792, 20), Vector3(100, 1500, 0.5f)}) {
            const Vector3 world = camera.ScreenToWorldPoint(screen);
            const Vector3 back = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
            EXPECT_NEAR(back.z, screen.z, 1e-3f);
            // The ray through the point passes through what it saw there.
            const Ray ray = camera.ScreenPointToRay(screen);
            // The dot product is the distance along the ray to the spot nearest the world point,
            // so the check does not depend on where the ray starts.
            const Vector3 along = ray.GetPoint(Dot(world - ray.origin, ray.direction));
            EXPECT_LT(Distance(along, world), 1e-3f);
        }
        // Removes this case's camera before the next case makes its own.
        engine->DestroyImmediate(camera.gameObject());
    }
}

TEST_F(CameraTest, ABottomLeftCornerPointMapsToTheFrustumCorner) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
    camera.fieldOfView = 90;  // half height at distance d is d
    const Vector3 corner = camera.ScreenToWorldPoint({0, 0, 2});
    EXPECT_NEAR(corner.y, -2, 1e-4f);
    // The aspect narrows the half width: 2 * 828 / 1792 is about 0.924.
    EXPECT_NEAR(corner.x, -2 * 828.0f / 1792.0f, 1e-4f);
    EXPECT_NEAR(corner.z, 2, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    GameObject& untagged = GameObject::Create("Other");
    untagged.AddComponent<Camera>();
    // A camera without the tag does not count, even when it is the sole one in the scene.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({0, 0, -5}, vec3::zero, "First");
    Camera& second = MakeCamera({0, 0, -5}, vec3::zero, "Second");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object rules its camera out just as disabling the component does. With both
    // tagged cameras out, the untagged one still does not step in.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
}

TEST_F(CameraTest, ATargetTextureGivesTheSizeAndAspect) {
    Camera& camera = MakeCamera({0, 0, -5});
    camera.targetTexture = std::make_shared<RenderTexture>(256, 128);
    // The texture's size wins over the 828 x 1792 screen, and the aspect follows from it: 256 /
    // 128 = 2.
    EXPECT_EQ(camera.pixelSize(), Vector2Int(256, 128));
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    const Vector3 centre = camera.WorldToScreenPoint(vec3::zero);
    EXPECT_NEAR(centre.x, 128, 1e-3f);
    EXPECT_NEAR(centre.y, 64, 1e-3f);
}

}  // namespace
}  // namespace lt::test
