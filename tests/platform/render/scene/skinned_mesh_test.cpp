/*
 * Checks that blend shape weights move the vertices that reach the screen while the shared mesh
 * keeps its own. A mesh gets a named shape with one offset per vertex, a renderer holds the weight
 * for it, and each rendered frame is judged by its pixels and by the renderer's bounds. A weight
 * of 100 applies the offsets once, and other weights scale them in proportion.
 */
#include "scene_fixture.h"

#include "support/log_capture.h"

namespace lt::test {
namespace {

using SkinnedMeshTest = OffscreenSceneTest;

TEST_F(SkinnedMeshTest, BlendShapeWeightsMoveTheDrawnVertices) {
    // A quad off to the right whose one shape moves it 2 units left, onto the screen centre.
    auto mesh = std::make_shared<Mesh>(gpu::MakePrimitive(gpu::Primitive::Quad), "Face");
    // The list is sized from the mesh because a shape with a different number of offsets is
    // refused.
    ASSERT_TRUE(mesh->AddBlendShape("Left", std::vector<Vector3>(mesh->data().positions.size(), {-2, 0, 0})));
    EXPECT_EQ(mesh->GetBlendShapeIndex("Left"), 0);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Right"), -1);

    Camera& camera = MakeCamera({0, 0, -5});
    camera.orthographic = true;
    camera.orthographicSize = 2;
    camera.backgroundColor = Color::Black();
    GameObject& face = GameObject::Create("Face");
    face.transform().SetPosition({2, 0, 0});
    SkinnedMeshRenderer& renderer = face.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(mesh);
    auto material = std::make_shared<Material>("unlit");
    material->SetColor(Color::Green());
    renderer.SetSharedMaterial(material);

    const int cx = kWidth / 2, cy = kHeight / 2;
    // With weight 0 the quad spans x from 1.5 to 2.5, so the centre shows only the background.
    EXPECT_TRUE(PixelNear(RenderScreen(), cx, cy, Color::Black()));
    renderer.SetBlendShapeWeight(0, 100);
    EXPECT_TRUE(PixelNear(RenderScreen(), cx, cy, Color::Green()));
    EXPECT_NEAR(renderer.bounds().center.x, 0, 1e-5f);
    renderer.SetBlendShapeWeight(0, 150);  // kept as given: half a shape further, 3 units left
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 150);
    RenderScreen();
    EXPECT_NEAR(renderer.bounds().center.x, -1, 1e-5f);
    renderer.SetBlendShapeWeight(0, 50);  // one unit left: the quad's edge 0.5 right of the centre
    const gpu::Image half = RenderScreen();
    EXPECT_TRUE(PixelNear(half, cx, cy, Color::Black()));
    // At weight 50 the quad spans x from 0.5 to 1.5, so 0.8 lies inside it. The camera converts
    // that point to the pixel to sample.
    const Vector3 inside = camera.WorldToScreenPoint({0.8f, 0, 0});
    EXPECT_TRUE(PixelNear(half, int(inside.x), int(inside.y), Color::Green()));
    EXPECT_EQ(mesh->data().positions[0].x, -0.5f);  // the shared mesh is untouched

    LogCapture log;
    // The mesh has one shape, so 0 is the only valid index. Index 3 is reported in the log.
    renderer.SetBlendShapeWeight(3, 10);
    EXPECT_TRUE(log.Contains("render: SkinnedMeshRenderer on 'Face': no blend shape 3 (the mesh has 1)"));
}

TEST(MeshTest, ABlendShapeMustOffsetEveryVertex) {
    lt::test::LogCapture log;
    Mesh mesh(gpu::MakePrimitive(gpu::Primitive::Quad), "Face");
    // One offset for four vertices is refused as a whole, with no padding, and the shape count
    // stays at 0.
    EXPECT_FALSE(mesh.AddBlendShape("Smile", {{0, 1, 0}}));
    EXPECT_TRUE(log.Contains("render: mesh 'Face': blend shape 'Smile' has 1 offsets for 4 vertices"));
    EXPECT_EQ(mesh.blendShapeCount(), 0);
}

}  // namespace
}  // namespace lt::test
