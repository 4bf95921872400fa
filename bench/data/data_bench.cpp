// Cost of loading scenes, instantiating templates and destroying the copies, per object,
// creation and enable calls included.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/core.h"
#include "platform/data/data.h"
#include "platform/data/scene_builder.h"
#include "platform/data/scene_desc.h"
#include "support/metric_reporter.h"

namespace lt {
namespace {

/// A typical small designer component: a few values and a reference.
class Mover : public Component {
public:
    // Awake and OnEnable are overridden with trivial counters so that creating a Mover includes
    // real calls to both.
    void Awake() override { ++_awakes; }
    void OnEnable() override { ++_enables; }

private:
    LT_REFLECT(Mover);
    float _speed = 0;
    int _lane = 0;
    Vector3 _offset{0, 0, 0};
    Ref<GameObject> _target;
    int _awakes = 0, _enables = 0;
};

// These names must match the keys ObjectText writes. The two counters are not registered, so they
// are not part of the scene data.
LT_REGISTER_COMPONENT(Mover, Component) {
    field("_speed", &Mover::_speed);
    field("_lane", &Mover::_lane);
    field("_offset", &Mover::_offset);
    field("_target", &Mover::_target);
}

// Writes one object with a Mover; i = 7 gives the name O7, position [7, 0, 1] and lane 7 % 3 = 1.
// The target must be the id of an object in the same text. The object gets no id itself; SceneText
// adds one to its roots.
std::string ObjectText(int i, const std::string& target) {
    return "{ \"name\": \"O" + std::to_string(i) + "\", \"transform\": { \"position\": [" + std::to_string(i) +
           ", 0, 1] }, \"components\": [ { \"type\": \"Mover\", \"_speed\": 2.5, \"_lane\": " + std::to_string(i % 3) +
           ", \"_offset\": [0, 1, 0], \"_target\": { \"ref\": \"" + target + "\" } } ] }";
}

/// Roots of ten objects each: a root and nine children pointing at it.
std::string SceneText(int objects) {
    std::string text = "{ \"objects\": [";
    // The division drops a remainder, so objects should be a multiple of ten: 1005 would still
    // produce 1000 objects.
    for (int r = 0; r < objects / 10; ++r) {
        if (r) text += ",";
        std::string root = ObjectText(r * 10, std::string("R") + std::to_string(r));
        // Position 1 is just after the opening brace, so the id becomes the first key.
        root.insert(1, std::string(" \"id\": \"R") + std::to_string(r) + "\",");
        // Each insertion at size() - 1 lands just before the final brace and so after the previous
        // insertion. The opening bracket, the children and the closing bracket therefore end up in
        // that order.
        root.insert(root.size() - 1, ", \"children\": [");
        std::string children;
        for (int c = 1; c < 10; ++c) {
            if (c > 1) children += ",";
            children += ObjectText(r * 10 + c, std::string("R") + std::to_string(r));
        }
        root.insert(root.size() - 1, children);
        root.insert(root.size() - 1, "]");
        text += root;
    }
    return text + "] }";
}

/// A template of 50 objects: a root with 49 children that refer to it.
std::string TemplateText() {
    std::string text = "{ \"name\": \"Crowd\", \"id\": \"root\", \"components\": [ { \"type\": \"Mover\" } ], \"children\": [";
    // Indexes 1 to 49 plus the root make 50 objects, which kTemplateObjects must match.
    for (int i = 1; i < 50; ++i) text += std::string(i > 1 ? "," : "") + ObjectText(i, "root");
    return text + "] }";
}

// Owns a temporary content folder holding crowd.json for the life of one benchmark. The benchmarks
// declare it before the engine, so the engine is destroyed first and the folder removed after it.
struct ContentFolder {
    std::filesystem::path path;
    ContentFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // and path is taken from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "lifetrail-data-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a template is loaded from it.
        std::ofstream(path / "crowd.json") << TemplateText();
    }
    ~ContentFolder() { std::filesystem::remove_all(path); }
};

void Parse(benchmark::State& state) {
    const std::string text = SceneText(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(detail::ParseFile("bench.json", text));
    // PerItem(1) reports the time for the whole text, not per object.
    state.counters[state.range(0) == 1000 ? "data.parse_1k_ms" : "data.parse_10k_ms"] = bench::PerItem(1);
}

void Load(benchmark::State& state) {
    SetLogToStandardError(false);
    Engine engine;
    const int objects = static_cast<int>(state.range(0));
    // Parsing happens once, outside the loop, so the figure covers compiling, building and
    // activating only.
    auto file = detail::ParseFile("bench.json", SceneText(objects));
    for (auto _ : state) {
        PreparedScene prepared = detail::BuildScene(detail::CompileScene(file, Content()), "bench", -1);
        Activate(prepared);
        state.PauseTiming();
        // Unloading is untimed, and it keeps scenes from piling up over the iterations.
        engine.UnloadScene(*prepared.scene);
        state.ResumeTiming();
    }
    state.counters[objects == 1000 ? "data.load_1k_per_object_ns" : "data.load_per_object_ns"] = bench::PerItem(objects);
}

constexpr int kCopies = 100, kTemplateObjects = 50;

void InstantiateTemplate(benchmark::State& state) {
    ContentFolder folder;
    Engine engine;
    Content().SetRoot(folder.path);
    Template crowd = Content().LoadTemplate("crowd.json");
    // Sized up front so that the timed loop only fills existing slots and never grows the vector.
    std::vector<GameObject*> copies(kCopies);
    for (auto _ : state) {
        for (GameObject*& copy : copies) copy = &Instantiate(crowd);
        state.PauseTiming();
        for (GameObject* copy : copies) engine.DestroyImmediate(*copy);
        state.ResumeTiming();
    }
    state.counters["data.instantiate_per_object_ns"] = bench::PerItem(kCopies * kTemplateObjects);
}

void InstantiateObject(benchmark::State& state) {
    ContentFolder folder;
    Engine engine;
    Content().SetRoot(folder.path);
    // The source here is a live object made from the template, and it stays alive beside the
    // copies for the whole run.
    GameObject& original = Instantiate(Content().LoadTemplate("crowd.json"));
    std::vector<GameObject*> copies(kCopies);
    for (auto _ : state) {
        for (GameObject*& copy : copies) copy = &Instantiate(original);
        state.PauseTiming();
        for (GameObject* copy : copies) engine.DestroyImmediate(*copy);
        state.ResumeTiming();
    }
    state.counters["data.instantiate_copy_per_object_ns"] = bench::PerItem(kCopies * kTemplateObjects);
}

void DestroyCopies(benchmark::State& state) {
    ContentFolder folder;
    Engine engine;
    Content().SetRoot(folder.path);
    Template crowd = Content().LoadTemplate("crowd.json");
    std::vector<GameObject*> copies(kCopies);
    for (auto _ : state) {
        state.PauseTiming();
        for (GameObject*& copy : copies) copy = &Instantiate(crowd);
        state.ResumeTiming();
        // The timing is the reverse of the two benchmarks above: creation is paused and
        // destruction counted. Destroy defers the removal, so the step below has to stay inside
        // the timed part, and its other frame work is counted too.
        for (GameObject* copy : copies) Destroy(*copy);
        engine.Step(0);  // removal happens at the end of the frame
    }
    state.counters["data.destroy_per_object_ns"] = bench::PerItem(kCopies * kTemplateObjects);
}

BENCHMARK(Parse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(InstantiateObject)->Unit(benchmark::kMillisecond);
BENCHMARK(DestroyCopies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lt
