// Cost of evaluating one character per frame: the 15-bone standard rig, a walk/run blend tree on
// the base layer and a waving override layer at half weight.

#include <benchmark/benchmark.h>

#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "support/metric_reporter.h"

namespace {

constexpr int kCharacters = 100;

// Builds the one controller that every animator in the benchmark shares.
std::shared_ptr<const lt::AnimatorController> Character() {
    auto c = std::make_shared<lt::AnimatorController>();
    // The value 0.7 lies between the 0.5 and 1 entries of the blend tree below, so the pose falls
    // between walk and run instead of resting on a single entry.
    c->parameters = {{"Blend", lt::AnimatorParameterType::Float, 0.7f}};
    lt::AnimatorState move;
    move.name = "Move";
    move.blendTree = lt::BlendTree1D{"Blend", {{0, lt::BuiltinClip("Idle")}, {0.5f, lt::BuiltinClip("Walk")}, {1, lt::BuiltinClip("Run")}}};
    lt::AnimatorState wave;
    wave.name = "Wave";
    wave.clip = lt::BuiltinClip("Wave");
    c->layers = {{"Base", 1, "", {move}, {}}, {"Upper", 0.5f, "", {wave}, {}}};
    return c;
}

void EvaluatePerCharacter(benchmark::State& state) {
    lt::Engine engine;
    auto controller = Character();
    std::vector<lt::Animator*> animators;
    for (int i = 0; i < kCharacters; ++i) {
        lt::GameObject& hero = lt::GameObject::Create("Hero" + std::to_string(i));
        lt::BuildStandardRig(hero.transform());
        auto& animator = hero.AddComponent<lt::Animator>();
        animator.SetController(controller);
        animators.push_back(&animator);
    }
    for (auto _ : state) {
        // Evaluate is called directly instead of through Engine::Step, which keeps frame dispatch
        // out of the time. One iteration makes 100 calls, hence kCharacters in PerItem below.
        for (lt::Animator* animator : animators) animator->Evaluate(1.0f / 60.0f);
    }
    state.counters["anim.evaluate_per_character_us"] = lt::bench::PerItem(kCharacters);
}

BENCHMARK(EvaluatePerCharacter);

}  // namespace
