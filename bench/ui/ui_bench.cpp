// UI costs: a pointer ray cast through 500 elements, and building the draw batches of a 50
// element screen (CPU side, the null device).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/render/render_device.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_renderer.h"
#include "platform/ui/ui_system.h"
#include "support/metric_reporter.h"

namespace {

// The centre is an offset from the parent's corner, so a button's position is relative to its
// panel and not to the canvas.
lt::RectTransform& MakeRect(const std::string& name, lt::Transform& parent, lt::Vector2 centre, lt::Vector2 size) {
    lt::GameObject& object = lt::GameObject::CreateWith<lt::RectTransform>(name, &parent);
    auto& rt = static_cast<lt::RectTransform&>(object.transform());
    rt.Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    return rt;
}

/// A portrait canvas of `panels` panels in a column, each holding a row of `perPanel` buttons.
lt::Canvas& BuildScreen(int panels, int perPanel, bool withText) {
    lt::UiSystem::Current().SetScreenSize({828, 1792});
    lt::GameObject& root = lt::GameObject::CreateWith<lt::RectTransform>("Canvas");
    auto& canvas = root.AddComponent<lt::Canvas>();
    canvas.SetScaleMode(lt::CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({828, 1792});
    // With 50 panels a row is 35.84 high, with 10 it is 179.2. Both counts must be above zero, as
    // they are used as divisors.
    const float rowHeight = 1792.0f / static_cast<float>(panels);
    for (int p = 0; p < panels; ++p) {
        lt::RectTransform& panel = MakeRect("Panel" + std::to_string(p), root.transform(), {414, rowHeight * (static_cast<float>(p) + 0.5f)}, {828, rowHeight});
        panel.gameObject().AddComponent<lt::Image>();
        const float width = 828.0f / static_cast<float>(perPanel);
        for (int b = 0; b < perPanel; ++b) {
            // Nine buttons give slots of 92, each filled by a button 82.8 wide. The tenth left
            // over horizontally and the fifth left over vertically are gaps where only the panel
            // lies under the pointer.
            lt::RectTransform& button = MakeRect("Button" + std::to_string(b), panel, {width * (static_cast<float>(b) + 0.5f), rowHeight / 2}, {width * 0.9f, rowHeight * 0.8f});
            button.gameObject().AddComponent<lt::Image>();
            button.gameObject().AddComponent<lt::Button>();
            // The text goes on the first button's own object and not on a new one, so labels add
            // no rectangles: 10 panels of 4 buttons remain 50 objects.
            if (withText && b == 0) button.gameObject().AddComponent<lt::Text>().SetText("Level " + std::to_string(p));
        }
    }
    return canvas;
}

void Raycast500(benchmark::State& state) {
    lt::SetLogToStandardError(false);
    lt::Engine engine;
    BuildScreen(50, 9, false);  // 50 panels + 450 buttons
    // One step runs between building the screen and the first cast, outside the timed loop.
    engine.Step(0.02f);
    lt::EventSystem& events = lt::UiSystem::Current().eventSystem();
    // The result list lives outside the loop, so its storage can be reused from cast to cast.
    std::vector<lt::RaycastResult> hits;
    float y = 0;
    for (auto _ : state) {
        events.RaycastAll({400, 10 + y}, hits);
        benchmark::DoNotOptimize(hits.data());
        // Moves the pointer by slightly more than one row, so successive casts meet different
        // panels. The offset runs 0, 37, ... 1702 and then restarts, which gives 47 heights from
        // 10 to 1712, all within the screen. At x = 400 the pointer is in the fifth button's
        // column.
        y = y > 1700 ? 0 : y + 37;
    }
    state.counters["ui.raycast_500_elements_us"] = lt::bench::PerItem(1);
}

void BuildBatches50(benchmark::State& state) {
    lt::SetLogToStandardError(false);
    lt::Engine engine;
    std::string error;
    // The null backend leaves out real drawing, so the loop times the processor's share of the
    // work.
    auto device = lt::gpu::CreateRenderDevice({.backend = lt::gpu::Backend::Null}, error);
    auto ui = lt::UiRenderer::Create(*device, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
    if (!ui) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildScreen(10, 4, true);  // 10 panels, 40 buttons, 10 labels
    engine.Step(0.02f);
    // Only the interface renderer is called here; the engine does not step again, so the same
    // unchanged screen is submitted each time.
    for (auto _ : state) benchmark::DoNotOptimize(ui->Render(device->ScreenTarget()));
    state.counters["ui.draw_50_elements_null_device_us"] = lt::bench::PerItem(1);
}

BENCHMARK(Raycast500);
BENCHMARK(BuildBatches50);

}  // namespace
