// One whole offscreen frame as the phone shows it, at 828 x 1792: a scene of 300 primitives (a
// tenth alpha-blended) under a main camera, and over it a screen-space UI of 50 elements
// (10 panels, 30 buttons, 10 labels), finished on the GPU.
// Goal (llvmpipe, this machine): under 16.7 ms, a 60 fps frame.
#include <optional>
#include <random>
#include <string>

#include "platform/core/core.h"
#include "platform/render/scene/render_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_renderer.h"
#include "platform/ui/ui_system.h"
#include "support/metric_reporter.h"

namespace {

using namespace lt;

constexpr int kWidth = 828, kHeight = 1792;

void BuildScene() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 3, -10});
    cameraObject.transform().LookAt({0, 0, 8});
    cameraObject.AddComponent<Camera>();
    // Shapes repeat every five objects and blending every ten, so the 30 blended objects are all
    // cubes.
    const gpu::Primitive kinds[] = {gpu::Primitive::Cube, gpu::Primitive::Sphere, gpu::Primitive::Capsule,
                                    gpu::Primitive::Cylinder, gpu::Primitive::Quad};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-6, 6);
    // Two materials serve all 300 objects: 270 share the opaque one and 30 the blended one.
    // Changing either here changes every object that uses it.
    auto opaque = std::make_shared<Material>("lit");
    auto blended = std::make_shared<Material>("unlit");
    blended->blend = gpu::BlendMode::Alpha;
    blended->SetColor("_BaseColor", Color(1, 0.5f, 0, 0.5f));
    for (int i = 0; i < 300; ++i) {
        GameObject& object = GameObject::Create("Primitive");
        object.transform().SetPosition({spread(random), spread(random) * 2, 8 + spread(random)});
        object.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(kinds[i % 5]);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(i % 10 == 0 ? blended : opaque);
    }
}

// The cast holds because the object is created with a RectTransform as its transform. Callers give
// the centre as an offset from the parent's corner, not from its middle.
RectTransform& MakeRect(Transform& parent, Vector2 centre, Vector2 size) {
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>("Element", &parent).transform());
    rect.Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    return rect;
}

/// 10 panels in a column, each a row of 3 buttons and a label: 50 elements.
void BuildScreen() {
    UiSystem::Current().SetScreenSize({kWidth, kHeight});
    GameObject& root = GameObject::CreateWith<RectTransform>("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    // The reference resolution equals the screen size, so the layout numbers below can be read as
    // pixels.
    canvas.SetReferenceResolution({kWidth, kHeight});
    // A row is 179.2 high and a column 207 wide. The float divisor matters for the row, which
    // integer division would cut to 179.
    const float row = kHeight / 10.0f, column = kWidth / 4.0f;
    for (int p = 0; p < 10; ++p) {
        RectTransform& panel = MakeRect(root.transform(), {kWidth / 2.0f, row * (p + 0.5f)}, {kWidth, row * 0.9f});
        panel.gameObject().AddComponent<Image>().SetColor(Color(0.1f, 0.1f, 0.1f, 0.6f));
        for (int b = 0; b < 3; ++b) {
            // The first column is left to the label, hence the offset of 1.5: button centres fall
            // at 310.5, 517.5 and 724.5. At 186.3 wide, the last one ends at 817.65, inside the
            // 828 wide panel.
            RectTransform& button = MakeRect(panel, {column * (b + 1.5f), row / 2}, {column * 0.9f, row * 0.7f});
            button.gameObject().AddComponent<Image>();
            button.gameObject().AddComponent<Button>();
        }
        // The label is an element of its own here, which brings each panel to five elements and
        // the screen to 50.
        MakeRect(panel, {column / 2, row / 2}, {column, row * 0.7f}).gameObject().AddComponent<Text>().SetText("Level " + std::to_string(p + 1));
    }
}

// Setup goes from the device to the engine, then the interface renderer, and only then the
// content. A failure to create the device or the interface renderer skips the benchmark with the
// error text.
void BM_FrameSceneAndUi(benchmark::State& state) {
    SetLogToStandardError(false);
    std::string error;
    auto device = gpu::CreateRenderDevice({.backend = gpu::Backend::Offscreen, .width = kWidth, .height = kHeight}, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Held in an optional so that the engine can be destroyed at a chosen point, ahead of the
    // device.
    std::optional<Engine> engine(std::in_place);
    RenderSystem::Current().Attach(device.get());
    auto ui = UiRenderer::Create(*device, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
    if (!ui) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The measurer is set before the labels are built and the first step runs, so text can be
    // measured from the start.
    UiSystem::Current().SetTextMeasurer(ui->textMeasurer());
    BuildScene();
    BuildScreen();
    // An untimed first step keeps the work of a scene's first frame out of the figure.
    engine->Step(1 / 60.0f);
    for (auto _ : state) {
        engine->Step(1 / 60.0f);  // the scene's pass
        // The interface is drawn after the engine's step, because it has to lie over the scene in
        // the same target.
        ui->Render(device->ScreenTarget());
        device->Finish();
    }
    // The interface renderer was created on the device, so it too has to go before the device
    // does. On the early return above, reverse order of declaration gives the same sequence.
    ui.reset();
    engine.reset();  // before the device, which its assets free their resources on
    state.counters["frame.scene_300_primitives_ui_50_elements_ms"] = bench::PerItem(1);
}
BENCHMARK(BM_FrameSceneAndUi)->Unit(benchmark::kMillisecond);

}  // namespace
