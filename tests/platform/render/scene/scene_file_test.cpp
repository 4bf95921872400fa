// Render components and assets read from a scene file: the values and shared assets arrive, and
// the camera draws the scene into the render texture the file names.

#include "platform/render/scene/render_scene.h"
#include "../offscreen_fixture.h"
#include "offscreen_device.h"
#include "scene_file_fixture.h"

namespace lt::test {
namespace {

class RenderSceneFile : public OffscreenDevice, public SceneFileTest {};

TEST_F(RenderSceneFile, ComponentsAndSharedAssetsArrive) {
    Load("render/board.json");
    const auto& camera = Find<Camera>("BoardCamera");
    EXPECT_TRUE(camera.orthographic);
    EXPECT_FLOAT_EQ(camera.depth, 2);
    EXPECT_EQ(camera.cullingMask, 1);
    ASSERT_NE(camera.targetTexture, nullptr);
    EXPECT_EQ(camera.targetTexture->width(), 64);
    EXPECT_EQ(camera.targetTexture->height(), 32);

    EXPECT_EQ(Find<MeshFilter>("Cube").sharedMesh, Mesh::Primitive(gpu::Primitive::Cube));
    const auto& cubeMaterials = Find<MeshRenderer>("Cube").sharedMaterials();
    const auto& twinMaterials = Find<SkinnedMeshRenderer>("Twin").sharedMaterials();
    ASSERT_EQ(cubeMaterials.size(), 1u);
    ASSERT_EQ(twinMaterials.size(), 2u);
    EXPECT_EQ(cubeMaterials[0], twinMaterials[0]);  // one file, one material
    EXPECT_EQ(Find<SkinnedMeshRenderer>("Twin").sharedMesh(), Mesh::Primitive(gpu::Primitive::Capsule));

    const Material& red = *twinMaterials[1];
    EXPECT_EQ(red.name, "Red");
    EXPECT_EQ(red.shader, "unlit");
    EXPECT_EQ(red.color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(red.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(red.GetVector("_Offset"), Vector4(1, 2, 3, 4));
    // The material's texture and the sprite name the same PNG: one texture.
    const auto& sprite = Find<SpriteRenderer>("Icon").sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(red.mainTexture(), sprite->texture());
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 4, 4}));

    const auto& sparks = Find<ParticleSystem>("Sparks");
    EXPECT_EQ(sparks.shape, ParticleShape::Sphere);
    EXPECT_EQ(sparks.simulationSpace, SimulationSpace::World);
    ASSERT_EQ(sparks.bursts.size(), 1u);
    EXPECT_EQ(sparks.bursts[0].count, 5);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_FLOAT_EQ(Find<LineRenderer>("Line").style.startWidth, 0.2f);
    EXPECT_EQ(Find<LineRenderer>("Line").positionCount(), 2);
    EXPECT_FALSE(Find<TrailRenderer>("Trail").emitting);
}

TEST_F(RenderSceneFile, ACopyOfARendererMakesItsOwnMaterialCopyApart) {
    Load("render/board.json");
    auto& original = Find<MeshRenderer>("Cube");
    const std::shared_ptr<Material> fileMaterial = original.sharedMaterial();
    original.material().SetColor(Color(0, 0, 1, 1));  // the original's own copy

    // The copy starts with what the original holds (its own copy) and copies it again when asked.
    auto& copy = *Instantiate(original.gameObject()).GetComponent<MeshRenderer>();
    EXPECT_EQ(copy.sharedMaterial(), original.sharedMaterial());
    copy.material().SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(original.sharedMaterial()->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(copy.sharedMaterial()->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(fileMaterial->color(), Color(1, 0, 0, 1));  // the file's material is left alone
    EXPECT_EQ(Find<SkinnedMeshRenderer>("Twin").sharedMaterials()[0], fileMaterial);
}

TEST_F(RenderSceneFile, TheCameraDrawsTheFileSceneIntoItsRenderTexture) {
    if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
    RenderSystem::Current().Attach(device.get());
    Load("render/board.json");
    engine.Step(0.02f);
    const gpu::Image board = Find<Camera>("BoardCamera").targetTexture->ReadPixels();
    ASSERT_EQ(board.width, 64);
    // Two world units across 32 pixels of height: the cube's middle at x = 16, the sprite's at 48.
    EXPECT_TRUE(gpu::test::PixelNear(board, 16, 16, Color(1, 0, 0, 1)));
    EXPECT_TRUE(gpu::test::PixelNear(board, 48, 16, Color(0, 1, 0, 1)));
    EXPECT_TRUE(gpu::test::PixelNear(board, 1, 1, Color(0, 0, 1, 1)));
    RenderSystem::Current().Detach();
}

// A mesh built from parts: each shape gathers only its own parts into their pivot, the file's
// weights stand and a shape left out starts grown.
TEST_F(RenderSceneFile, AMeshOfPartsGrowsEachPartFromItsPivot) {
    const std::string text = R"({ "objects": [
        { "name": "Tree", "components": [ { "type": "SkinnedMeshRenderer",
            "sharedMesh": { "asset": "render/sapling.json" }, "blendShapeWeights": [100] } ] },
        { "name": "Twin", "components": [ { "type": "SkinnedMeshRenderer", "sharedMesh": { "asset": "render/sapling.json" } } ] } ] })";
    PreparedScene prepared = PrepareSceneFromText("trees.json", text, "trees");
    engine.SetActiveScene(*prepared.scene);
    Activate(prepared);
    const auto& tree = Find<SkinnedMeshRenderer>("Tree");
    EXPECT_EQ(tree.sharedMesh(), Find<SkinnedMeshRenderer>("Twin").sharedMesh());  // one file, one mesh
    const Mesh& mesh = *tree.sharedMesh();
    ASSERT_EQ(mesh.blendShapeCount(), 2);
    EXPECT_EQ(mesh.GetBlendShapeIndex("Leaves"), 1);
    EXPECT_EQ(tree.GetBlendShapeWeight(0), 100);
    EXPECT_EQ(tree.GetBlendShapeWeight(1), 0);

    const size_t cube = gpu::MakePrimitive(gpu::Primitive::Cube).positions.size();
    ASSERT_EQ(mesh.data().positions.size(), 2 * cube);
    EXPECT_NEAR(mesh.data().colors[0].r, 0x8B / 255.0f, 1e-3f);
    EXPECT_NEAR(mesh.data().colors[cube].g, 0xAA / 255.0f, 1e-3f);
    const float hidden[] = {100, 100};
    const gpu::MeshData gathered = mesh.Morphed(hidden);
    for (size_t v = 0; v < cube; ++v) {
        EXPECT_LT(Distance(gathered.positions[v], {0, 0, 0}), 1e-5f);
        EXPECT_LT(Distance(gathered.positions[cube + v], {0, 2, 0}), 1e-5f);
    }
    const float halfTrunk[] = {50, 0};
    const Bounds trunk = [&] {  // the trunk is half its height, the crown untouched
        Bounds b;
        const gpu::MeshData half = mesh.Morphed(halfTrunk);
        b.SetMinMax(half.positions[0], half.positions[0]);
        for (size_t v = 0; v < cube; ++v) b.Encapsulate(half.positions[v]);
        EXPECT_EQ(half.positions[cube], mesh.data().positions[cube]);
        return b;
    }();
    EXPECT_NEAR(trunk.max().y, 1, 1e-5f);

    try {
        PrepareSceneFromText("bad.json",
                             R"({ "objects": [ { "name": "A", "components": [ { "type": "MeshFilter", "sharedMesh": { "asset": "render/bad/unknown_shape.json" } } ] } ] })",
                             "bad");
        ADD_FAILURE() << "loaded a part of an unlisted shape";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("render/bad/unknown_shape.json: part shape 'Leaves' is not one of blendShapes"),
                  std::string::npos)
            << error.what();
    }
}

// An image field that names something other than a readable, decodable PNG of a sane size stops
// the load with one DataError naming the object, the field and the reason.
struct BadImageCase {
    const char* name;
    const char* component;  // the component as the scene file writes it
    const char* error;      // what the error holds after the object and the field
};

class BadImageField : public SceneFileTest, public ::testing::WithParamInterface<BadImageCase> {};

TEST_P(BadImageField, StopsTheLoadWithTheObjectAndTheField) {
    const BadImageCase& c = GetParam();
    const std::string text = std::string(R"({ "objects": [ { "name": "A", "components": [ )") + c.component + " ] } ] }";
    try {
        PrepareSceneFromText("images.json", text, "images");
        ADD_FAILURE() << "loaded " << c.component;
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
    EXPECT_EQ(engine.objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadImageField,
    ::testing::Values(
        BadImageCase{"SpriteNamesAFolder", R"({ "type": "SpriteRenderer", "sprite": { "asset": "render/bad" } })",
                     "A: SpriteRenderer.sprite: render/bad: cannot read the image file (Is a directory)"},
        BadImageCase{"MaterialTextureNamesAFolder",
                     R"({ "type": "MeshRenderer", "materials": [ { "asset": "render/bad/folder_texture.json" } ] })",
                     "A: MeshRenderer.materials[0]: render/bad/folder_texture.json: Material.values._BaseMap: render/bad: cannot read the image "
                     "file (Is a directory)"},
        BadImageCase{"Missing", R"({ "type": "SpriteRenderer", "sprite": { "asset": "render/none.png" } })",
                     "A: SpriteRenderer.sprite: render/none.png: cannot read the image file (No such file or directory)"},
        BadImageCase{"Corrupt", R"({ "type": "SpriteRenderer", "sprite": { "asset": "render/bad/corrupt.png" } })",
                     "A: SpriteRenderer.sprite: render/bad/corrupt.png: cannot decode image"},
        BadImageCase{"HugeHeader", R"({ "type": "SpriteRenderer", "sprite": { "asset": "render/bad/huge.png" } })",
                     "A: SpriteRenderer.sprite: render/bad/huge.png: the image is 100000 x 100000, larger than the largest texture (16384 "
                     "a side)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lt::test
