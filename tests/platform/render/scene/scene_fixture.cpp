/*
 * Builds the scenes that the render scene tests draw: a tagged camera, a primitive with its own
 * material, and an offscreen device attached to the render system. A pixel test sets objects up
 * through the helpers, then calls RenderScreen, which steps the engine and reads the screen target
 * back.
 */
#include "scene_fixture.h"

#include <string>

namespace lt::test {

Camera& SceneTest::MakeCamera(Vector3 eye, Vector3 target, const char* name) {
    GameObject& object = GameObject::Create(name);
    object.SetTag("MainCamera");
    object.transform().SetPosition(eye);
    object.transform().LookAt(target);
    return object.AddComponent<Camera>();
}

MeshRenderer& SceneTest::MakePrimitive(gpu::Primitive primitive, Vector3 position, Color color, const char* shader) {
    GameObject& object = GameObject::Create("Primitive");
    object.transform().SetPosition(position);
    object.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(primitive);
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    return renderer;
}

void OffscreenSceneTest::SetUp() {
    std::string error;
    device = gpu::CreateRenderDevice({.backend = gpu::Backend::Offscreen, .width = kWidth, .height = kHeight}, error);
    // GTEST_SKIP returns from this function only. A derived SetUp still goes on, with no engine
    // yet, so it must check IsSkipped() first.
    if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
    SceneTest::SetUp();
    RenderSystem::Current().Attach(device.get());
}

gpu::Image OffscreenSceneTest::RenderScreen() {
    engine->Step(0.02f);
    return device->ReadPixels(device->ScreenTarget());
}

}  // namespace lt::test
