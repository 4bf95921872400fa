// Frame cost of the scene layer at the phone's portrait resolution: 300 primitives as game
// objects with mesh renderers (a tenth of them alpha-blended, a tenth with a property block), one
// main camera, drawn by the render system in the engine's render phase.
// Goals (llvmpipe, this machine): the offscreen frame within 2 ms of the raw device frame
// ("render.offscreen_frame_ms"), and the scene's own CPU cost (null device) under 0.5 ms.
#include <optional>
#include <random>

#include "platform/core/core.h"
#include "platform/render/scene/render_scene.h"
#include "support/metric_reporter.h"

namespace {

using namespace lt;

constexpr int kPrimitives = 300;
constexpr int kParticles = 1000;

void BuildScene() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 3, -10});
    cameraObject.transform().LookAt({0, 0, 8});
    cameraObject.AddComponent<Camera>().backgroundColor = Color(0.5f, 0.7f, 0.9f, 1);

    const gpu::Primitive kinds[] = {gpu::Primitive::Cube, gpu::Primitive::Sphere, gpu::Primitive::Capsule,
                                    gpu::Primitive::Cylinder, gpu::Primitive::Quad};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-6, 6), unit(0, 1);
    auto opaque = std::make_shared<Material>("lit");
    for (int i = 0; i < kPrimitives; ++i) {
        GameObject& object = GameObject::Create("Primitive");
        object.transform().SetPosition({spread(random), spread(random) * 2, 8 + spread(random)});
        object.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(kinds[i % 5]);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(opaque);
        const Color colour(unit(random), unit(random), unit(random), 1);
        if (i % 10 == 0) {
            Material& own = renderer.material();
            own.shader = "unlit";
            own.blend = gpu::BlendMode::Alpha;
            own.SetColor(colour.WithAlpha(0.5f));
        } else if (i % 10 == 1) {
            MaterialPropertyBlock block;
            block.SetColor("_BaseColor", colour);
            renderer.SetPropertyBlock(block);
        }
    }
}

void RunSceneFrames(benchmark::State& state, gpu::Backend backend) {
    std::string error;
    auto device = gpu::CreateRenderDevice({.backend = backend, .width = 828, .height = 1792}, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::optional<Engine> engine(std::in_place);
    RenderSystem::Current().Attach(device.get());
    BuildScene();
    engine->Step(1 / 60.0f);
    for (auto _ : state) {
        engine->Step(1 / 60.0f);
        device->Finish();
    }
    engine.reset();  // before the device, which its assets free their resources on
}

void BM_SceneFrameOffscreen(benchmark::State& state) {
    RunSceneFrames(state, gpu::Backend::Offscreen);
    state.counters["render.scene_frame_300_primitives_ms"] = lt::bench::PerItem(1);
}
BENCHMARK(BM_SceneFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_SceneFrameNullDevice(benchmark::State& state) {
    RunSceneFrames(state, gpu::Backend::Null);
    state.counters["render.scene_submit_300_primitives_ms"] = lt::bench::PerItem(1);
}
BENCHMARK(BM_SceneFrameNullDevice)->Unit(benchmark::kMillisecond);

void BM_ParticleSimulation(benchmark::State& state) {
    Engine engine;
    ParticleSystem& particles = GameObject::Create("Particles").AddComponent<ParticleSystem>();
    particles.maxParticles = kParticles;
    particles.startLifetime = 1e9f;  // alive through every iteration
    particles.rateOverTime = 0;
    particles.gravityModifier = 1;
    particles.Emit(kParticles);
    for (auto _ : state) particles.Simulate(1 / 60.0f);
    state.counters["render.particles_simulate_per_particle_ns"] = lt::bench::PerItem(kParticles);
}
BENCHMARK(BM_ParticleSimulation);

}  // namespace
