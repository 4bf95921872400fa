// Poses: blend trees, cross-fades, layer weights, and the built-in clips on the standard rig.

#include "anim_fixture.h"
#include "support/log_capture.h"

namespace lt {
namespace {

using test::HoldX;
using test::StateOf;
using test::To;

class AnimatorPoseTest : public test::AnimatorTest {};

TEST_F(AnimatorPoseTest, ABlendTreeWeighsTheTwoMotionsAroundTheParameter) {
    AnimatorController controller;
    controller.parameters = {{"Blend", AnimatorParameterType::Float}};
    AnimatorState move;
    move.name = "Move";
    // Thresholds, positions and lengths differ between the three motions, so a wrong pair or a
    // wrong weight shows in the result.
    move.blendTree = BlendTree1D{"Blend", {{0, HoldX(0, 1)}, {0.5f, HoldX(1, 2)}, {1, HoldX(3, 1)}}};
    controller.layers = {{"Base", 1, "", {move}, {}}};
    Play(controller);
    struct Case {
        float blend, x, length;
    };
    // Halfway between two thresholds both the pose and the length are averaged: 0.25 gives x = 0.5
    // and length 1.5. Values outside 0 to 1 hold the first or last motion.
    for (Case c : {Case{0, 0, 1}, Case{0.25f, 0.5f, 1.5f}, Case{0.5f, 1, 2}, Case{0.75f, 2, 1.5f}, Case{1, 3, 1},
                   Case{-1, 0, 1}, Case{2, 3, 1}}) {
        const float before = BoneX();
        animator.SetFloat("Blend", c.blend);
        EXPECT_EQ(BoneX(), before);  // the value takes effect at the next evaluation
        engine.Step(0.1f);
        EXPECT_NEAR(BoneX(), c.x, 1e-5f) << "blend " << c.blend;
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).length, c.length, 1e-5f) << "blend " << c.blend;
    }
}

TEST_F(AnimatorPoseTest, ACrossFadeBlendsOverItsDuration) {
    AnimatorController controller;
    controller.parameters = {{"Go", AnimatorParameterType::Trigger}};
    // State A holds the bone at 0 and B at 1, so the bone's x equals the weight of B during the
    // fade.
    controller.layers = {{"Base", 1, "", {StateOf("A", HoldX(0), {To("B", {{"Go"}}, 0.5f)}), StateOf("B", HoldX(1))}, {}}};
    Play(controller);
    animator.SetTrigger("Go");
    std::vector<float> xs;
    std::vector<bool> fading;
    for (int i = 0; i < 6; ++i) {
        engine.Step(0.125f);
        xs.push_back(BoneX());
        fading.push_back(animator.IsInTransition(0));
    }
    // The step that takes the trigger starts the fade at weight 0. Each further step adds 0.125 /
    // 0.5 = 0.25, so the fifth one reaches 1 and is no longer reported as a transition.
    std::vector<float> expected = {0, 0.25f, 0.5f, 0.75f, 1, 1};
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-5f) << "step " << i;
    EXPECT_EQ(fading, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "B");
}

TEST_F(AnimatorPoseTest, LayerWeightsBlendTheOverrideOverTheBase) {
    Transform& other = GameObject::Create("Other", &hero.transform()).transform();
    AnimationClip base{"Base", 1, true, {}};
    // The base clip animates both children, while the upper one has tracks for Bone alone. Other
    // must therefore keep its 7 at any weight of the upper layer.
    base.tracks.push_back(HoldX(0)->tracks[0]);
    base.tracks.push_back(HoldX(7, 1, true, "Other")->tracks[0]);
    AnimationClip turn{"Turn", 1, true, {HoldX(2)->tracks[0]}};
    turn.tracks.push_back({"Bone", ClipProperty::LocalRotation, AnimationCurve::Constant(0, 1, 0),
                           AnimationCurve::Constant(0, 1, 90), AnimationCurve::Constant(0, 1, 0)});
    AnimatorController controller;
    controller.layers = {{"Base", 1, "", {StateOf("Idle", std::make_shared<const AnimationClip>(base))}, {}},
                         {"Upper", 0, "", {StateOf("Turn", std::make_shared<const AnimationClip>(turn))}, {}}};
    Play(controller);
    struct Case {
        float set, weight, x, yaw;
    };
    // A weight of 0.5 puts the bone halfway, at x = 1 and 45 degrees. Weights outside 0 to 1 are
    // clamped, as 1.5 and -1 show.
    for (Case c : {Case{0, 0, 0, 0}, Case{0.5f, 0.5f, 1, 45}, Case{1, 1, 2, 90}, Case{1.5f, 1, 2, 90},
                   Case{-1, 0, 0, 0}}) {
        animator.SetLayerWeight(animator.GetLayerIndex("Upper"), c.set);
        engine.Step(0.1f);
        EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), c.weight);
        EXPECT_NEAR(BoneX(), c.x, 1e-5f) << "weight " << c.set;
        EXPECT_NEAR(Angle(bone.localRotation(), Identity()), c.yaw, 1e-2f) << "weight " << c.set;
        EXPECT_NEAR(other.localPosition().x, 7, 1e-5f);  // the override leaves what it does not animate
    }
    // The base layer keeps its full weight whatever is set. An index without a layer is ignored
    // and reads as 0.
    animator.SetLayerWeight(0, 0.2f);
    animator.SetLayerWeight(9, 0.2f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(9), 0);
}

TEST_F(AnimatorPoseTest, EveryBuiltinClipMovesTheStandardRig) {
    // The bones have to exist below the hero before a clip plays, because clips find them by path.
    Transform& hips = BuildStandardRig(hero.transform());
    for (std::string_view name : BuiltinClipNames()) {
        auto clip = BuiltinClip(name);
        ASSERT_NE(clip, nullptr) << name;
        AnimatorController controller;
        controller.layers = {{"Base", 1, "", {StateOf(std::string(name), clip)}, {}}};
        // Capturing starts before the controller is set, so a path that the rig lacks would show
        // up here and fail the test.
        test::LogCapture log;
        Play(controller);
        std::vector<Quaternion> before;
        // The animator lives on from clip to clip, so the pose is taken anew each time and not
        // assumed to be the rig's rest pose.
        for (auto path : StandardRigPaths()) before.push_back(hero.transform().Find(path)->localRotation());
        // Steps 30 percent into the clip, whatever its length, to compare a pose away from the
        // start.
        engine.Step(clip->length * 0.3f);
        EXPECT_TRUE(log.Lines().empty()) << name << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);
        float moved = 0;
        // The largest turn of a single bone counts, since a clip need not move all of them. More
        // than 5 degrees must be reached.
        for (size_t i = 0; i < before.size(); ++i)
            moved = std::max(moved, Angle(before[i], hero.transform().Find(StandardRigPaths()[i])->localRotation()));
        EXPECT_GT(moved, 5.0f) << name;
    }
    EXPECT_EQ(hips.name(), "Hips");
    EXPECT_EQ(BuiltinClip("Moonwalk"), nullptr);
}

TEST_F(AnimatorPoseTest, AMissingPathIsReportedOnceAndSkipped) {
    AnimatorController controller;
    // Two states share the missing path and two steps are run, yet one report is expected for the
    // whole controller.
    controller.layers = {{"Base", 1, "", {StateOf("A", HoldX(4, 1, true, "Arm/Hand")), StateOf("B", HoldX(4, 1, true, "Arm/Hand"))}, {}}};
    test::LogCapture log;
    Play(controller);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(log.Count("no transform at path 'Arm/Hand'"), 1);
}

}  // namespace
}  // namespace lt
