// Offscreen frame cost at the phone's portrait resolution: 300 lit primitives, one camera.
// Goals (llvmpipe, this machine): a frame under 16 ms, so headless runs can render every frame.
#include <glm/gtc/matrix_transform.hpp>

#include <random>

#include "platform/core/log.h"
#include "platform/render/render_device.h"
#include "support/metric_reporter.h"

namespace {

using namespace lt;
using namespace lt::gpu;

constexpr int kPrimitives = 300;
constexpr int kWidth = 828, kHeight = 1792;

// The materials and models lists run in parallel, entry i describing primitive i, while meshes
// holds one handle per shape and is shared by them. The handles come from device, so they mean
// nothing without it.
struct Scene {
    std::unique_ptr<RenderDevice> device;
    std::vector<MeshHandle> meshes;
    std::vector<Material> materials;
    std::vector<Matrix4x4> models;
    Matrix4x4 view, projection;
};

// Returns false with error filled by the device factory when there is no device; the scene is then
// empty and must not be rendered.
bool BuildScene(Scene& scene, std::string& error) {
    scene.device = CreateRenderDevice({.backend = Backend::Offscreen, .width = kWidth, .height = kHeight}, error);
    if (!scene.device) return false;
    for (Primitive p : {Primitive::Cube, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder, Primitive::Quad})
        scene.meshes.push_back(scene.device->CreateMesh(MakePrimitive(p)));
    // The fixed seed repeats the same sequence on each run, so timings compare the same scene.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-6, 6), unit(0, 1);
    for (int i = 0; i < kPrimitives; ++i) {
        // Indices 0, 10, ... 290 give 30 unlit primitives with alpha 0.5. Since the mesh is picked
        // by i % 5, those are all cubes; the other shapes are drawn opaque.
        Material material{scene.device->FindShader(i % 10 == 0 ? "unlit" : "lit")};
        material.properties.SetColor("_BaseColor", Color(unit(random), unit(random), unit(random), i % 10 == 0 ? 0.5f : 1));
        material.blend = i % 10 == 0 ? BlendMode::Alpha : BlendMode::Opaque;
        scene.materials.push_back(material);
        scene.models.push_back(glm::translate(Matrix4x4(1), Vector3(spread(random), spread(random) * 2, 8 + spread(random))));
    }
    scene.view = glm::lookAtLH(Vector3(0, 3, -10), Vector3(0, 0, 8), Vector3(0, 1, 0));
    // The cast keeps the aspect ratio at about 0.46; integer division of 828 by 1792 would give 0.
    scene.projection = glm::perspectiveLH(glm::radians(60.0f), float(kWidth) / kHeight, 0.3f, 100.0f);
    return true;
}

void RenderFrame(Scene& scene) {
    RenderDevice& device = *scene.device;
    device.BeginFrame(device.ScreenTarget(), Color(0.5f, 0.7f, 0.9f, 1));
    device.SetViewProjection(scene.view, scene.projection);
    for (int i = 0; i < kPrimitives; ++i)
        device.Draw(scene.meshes[i % scene.meshes.size()], scene.materials[i], scene.models[i]);
    device.EndFrame();
}

void BM_OffscreenFrame(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!BuildScene(scene, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        RenderFrame(scene);
        // Finish stays inside the timed loop, so the figure covers completing the frame and not
        // just recording its draws.
        scene.device->Finish();
    }
    state.counters["render.offscreen_frame_ms"] = lt::bench::PerItem(1);
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

void BM_ScreenReadback(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!BuildScene(scene, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // One frame is drawn before timing starts, so the loop measures only reading back a finished
    // picture.
    RenderFrame(scene);
    for (auto _ : state) benchmark::DoNotOptimize(scene.device->ReadPixels(scene.device->ScreenTarget()));
    state.counters["render.readback_828x1792_ms"] = lt::bench::PerItem(1);
}
BENCHMARK(BM_ScreenReadback)->Unit(benchmark::kMillisecond);

}  // namespace
