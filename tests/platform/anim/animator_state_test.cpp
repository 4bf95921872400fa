// The state machine: triggers, exit times, defaults, and what an inactive Animator does with calls.

#include "anim_fixture.h"
#include "support/log_capture.h"

namespace lt {
namespace {

using test::HoldX;
using test::StateOf;
using test::To;

AnimatorParameter Param(std::string name, AnimatorParameterType type) { return {std::move(name), type}; }
// The threshold is 0 and plays no part in an If condition, which asks whether a bool or trigger is
// set.
AnimatorCondition If(std::string parameter) { return {std::move(parameter), ConditionMode::If, 0}; }

class AnimatorStateTest : public test::AnimatorTest {
protected:
    // Idle -(Walk)-> Walk -(Jump trigger)-> Jump -(Jump trigger)-> Walk
    AnimatorController Character() {
        // The transitions have no duration, so a state change is complete within the step that
        // takes it. Jump and Walk lead to each other by the same trigger, which would bounce
        // between them if it were not consumed.
        AnimatorController c;
        c.parameters = {Param("Walk", AnimatorParameterType::Bool), Param("Jump", AnimatorParameterType::Trigger)};
        AnimatorLayer base{"Base", 1, "Idle", {}, {}};
        base.states = {StateOf("Idle", HoldX(0), {To("Walk", {If("Walk")})}),
                       StateOf("Walk", HoldX(1), {To("Jump", {If("Jump")})}),
                       StateOf("Jump", HoldX(2), {To("Walk", {If("Jump")})})};
        c.layers = {base};
        return c;
    }
};

TEST_F(AnimatorStateTest, ATriggerFiresExactlyOneTransitionAndIsConsumed) {
    Play(Character());
    animator.Play("Walk");
    animator.SetTrigger("Jump");
    // A trigger can be read like a bool, which lets the tests see whether it is still pending.
    EXPECT_TRUE(animator.GetBool("Jump"));
    engine.Step(0.1f);
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_FLOAT_EQ(BoneX(), 2);
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(Current(), "Jump");  // Jump -> Walk wants the same trigger, which is gone
}

TEST_F(AnimatorStateTest, ATriggerWithNoMatchingTransitionStaysSetAndFiresLater) {
    Play(Character());
    // Setting by hash must reach the same parameter that is read by name below.
    animator.SetTrigger(Animator::StringToHash("Jump"));
    // Idle leaves through Walk alone, so the trigger waits for ten steps without being used up.
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator.GetBool("Jump"));
    animator.SetBool("Walk", true);
    // One transition is taken per step. The pending trigger fires in the following step, once Walk
    // is the current state.
    engine.Step(0.1f);
    EXPECT_EQ(Current(), "Walk");
    engine.Step(0.1f);
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));
}

TEST_F(AnimatorStateTest, ResetTriggerClearsIt) {
    Play(Character());
    animator.SetTrigger("Jump");
    animator.ResetTrigger("Jump");
    animator.SetBool("Walk", true);
    // Had the trigger survived the reset, the second step would have moved on from Walk to Jump.
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(Current(), "Walk");
}

TEST_F(AnimatorStateTest, ExitTimeFiresWhenTheStatePassesIt) {
    struct Case {
        float exitTime;
        bool loop;
        int expectedStep;  // steps of 1/8 s through a 1 s clip
    };
    // The clip lasts 1 s, so normalized time is the step count times 0.125, which floats hold
    // exactly. An exit time of 0.5 is reached at step 4, and 1.5 at step 12, halfway through the
    // second loop.
    for (Case c : {Case{0.5f, false, 4}, Case{1.0f, false, 8}, Case{1.5f, true, 12}}) {
        AnimatorController controller;
        AnimatorTransition out;
        out.to = "Idle";
        out.hasExitTime = true;
        out.exitTime = c.exitTime;
        out.duration = 0;
        controller.layers = {{"Base", 1, "Slap", {StateOf("Slap", HoldX(1, 1, c.loop), {out}), StateOf("Idle", HoldX(0))}, {}}};
        Play(controller);
        int step = 0;
        // The cap ends the loop when the transition never fires, so a failure shows as a wrong
        // count and not as a hang.
        while (Current() == "Slap" && step < 40) {
            engine.Step(0.125f);
            ++step;
        }
        EXPECT_EQ(step, c.expectedStep) << "exit time " << c.exitTime;
    }
}

TEST_F(AnimatorStateTest, AnExitTimeBelowOneRecursEveryLoop) {
    AnimatorController controller;
    controller.parameters = {Param("Done", AnimatorParameterType::Bool)};
    AnimatorTransition out = To("Idle", {If("Done")});
    // The exit time and the condition must hold together. Time 0.5 passes at step 4 while Done is
    // still false, so nothing happens then.
    out.hasExitTime = true;
    out.exitTime = 0.5f;
    controller.layers = {{"Base", 1, "Dance", {StateOf("Dance", HoldX(1), {out}), StateOf("Idle", HoldX(0))}, {}}};
    Play(controller);
    // Setting Done at 0.75 must not fire at once. The next chance comes when the second loop
    // passes its own halfway point.
    for (int i = 0; i < 6; ++i) engine.Step(0.125f);  // normalized 0.75: this loop's exit time has passed
    animator.SetBool("Done", true);
    int step = 6;
    while (Current() == "Dance" && step < 40) {
        engine.Step(0.125f);
        ++step;
    }
    EXPECT_EQ(step, 12);  // normalized 1.5
}

TEST_F(AnimatorStateTest, AnyStateTransitionsComeFirstAndMayRestartTheirState) {
    AnimatorController controller = Character();
    controller.parameters.push_back(Param("Fall", AnimatorParameterType::Trigger));
    controller.layers[0].states.push_back(StateOf("Fall", HoldX(5, 1, false)));
    controller.layers[0].anyStateTransitions = {To("Fall", {If("Fall")})};
    Play(controller);
    // Both ways out of Idle are open in the same step: Walk through the state's own transition,
    // Fall through the any-state one. Fall has to win.
    animator.SetBool("Walk", true);
    animator.SetTrigger("Fall");
    engine.Step(0.25f);
    EXPECT_EQ(Current(), "Fall");
    engine.Step(0.25f);
    // Fall is already the current state, and the any-state transition applies to it too. The step
    // that takes it leaves the new run at time 0, without adding its 0.25 s.
    animator.SetTrigger("Fall");
    engine.Step(0.25f);
    EXPECT_EQ(Current(), "Fall");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);  // restarted
}

TEST_F(AnimatorStateTest, CallsWhileInactiveWarnOnceEachAndAreLost) {
    Play(Character());
    hero.SetActive(false);
    test::LogCapture log;
    // The call is dropped and not stored for later, which is why Walk is still false once the
    // object is active again.
    animator.SetBool("Walk", true);
    EXPECT_EQ(log.Count("not playing"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    // A call by hash names the controller's parameter, or shows the hash when it has none.
    animator.SetBool(Animator::StringToHash("Walk"), true);
    animator.SetBool(Animator::StringToHash("Swim"), true);
    // The count is 2 because the call by name and the call by hash are reported with the same
    // parameter name.
    EXPECT_EQ(log.Count("SetBool 'Walk'"), 2);
    EXPECT_EQ(log.Count("SetBool '#" + std::to_string(Animator::StringToHash("Swim")) + "'"), 1);
    hero.SetActive(true);
    EXPECT_FALSE(animator.GetBool("Walk"));
    engine.Step(0.1f);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorStateTest, DeactivationClearsTheState) {
    AnimatorController controller = Character();
    // The weight of 0.5 belongs to the controller. The test raises it to 1 at run time to see that
    // deactivation brings the controller's value back.
    controller.layers.push_back({"Upper", 0.5f, "", {StateOf("Wave", HoldX(3))}, {}});
    Play(controller);
    animator.SetBool("Walk", true);
    animator.SetLayerWeight(1, 1);
    engine.Step(0.1f);
    ASSERT_EQ(Current(), "Walk");
    // Switching off and on again without a step in between shows that the reset needs no
    // evaluation.
    hero.SetActive(false);
    hero.SetActive(true);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_FALSE(animator.GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
}

TEST_F(AnimatorStateTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    Play(Character());
    test::LogCapture log;
    // Walk exists, but as a bool, so a float call must neither convert it nor set it.
    animator.SetFloat("Walk", 1);
    animator.SetTrigger("Jmp");
    EXPECT_EQ(log.Count("parameter 'Walk' has another type"), 1);
    EXPECT_EQ(log.Count("parameter 'Jmp' does not exist"), 1);
    EXPECT_FALSE(animator.GetBool("Walk"));
}

TEST_F(AnimatorStateTest, AnInvalidControllerIsRefusedWithItsProblem) {
    AnimatorController controller = Character();
    // Character returns a fresh copy, so breaking one target here leaves the other tests alone.
    controller.layers[0].states[0].transitions[0].to = "Wlk";
    test::LogCapture log;
    animator.SetController(std::make_shared<const AnimatorController>(controller));
    // The whole controller is refused for one bad target, and the message names the layer, the
    // state and the missing state.
    EXPECT_EQ(animator.controller(), nullptr);
    EXPECT_EQ(log.Count("layer 'Base': state 'Idle': transition to unknown state 'Wlk'"), 1);
}

}  // namespace
}  // namespace lt
