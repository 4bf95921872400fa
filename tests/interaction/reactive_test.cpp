// Reactive components that keep state or run on time: the scaler's remembered target, layer
// weight fades, the blend-shape rate, the speech bubble's phases, the delayed turns and pops, and
// the switches of script components.

#include <memory>

#include "call_log.h"
#include "interaction/animation_mask_changer.h"
#include "interaction/animation_trigger.h"
#include "interaction/blend_shape_changer.h"
#include "interaction/face_camera.h"
#include "interaction/interactable.h"
#include "interaction/object_scaler.h"
#include "interaction/object_switches.h"
#include "interaction/particle_spawner.h"
#include "interaction/property_changers.h"
#include "interaction/rotation_changers.h"
#include "interaction/scale_animation.h"
#include "interaction/speech_bubble.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_data.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/mesh_renderer.h"
#include "segments/segment.h"

namespace lifetrail::test {
namespace {

class Reactive : public SceneTest {
protected:
    Reactive() {
        Load("reactive.json");
        Frames(1);
    }
    // Layer 1 is the one above the base layer, which has index 0.
    static float UpperWeight(std::string_view object) { return Find<Animator>(object).GetLayerWeight(1); }
};

// The second call comes while the first tween is under way, so the scale at that moment lies
// between start and target. Grower still ends at 1, because the call halves the remembered target
// (4 to 2, then 2 to 1) and not the scale reached so far.
TEST_F(Reactive, ScalerCompoundsItsTargetUnlessConstant) {
    struct Case {
        const char* object;  // both made at scale 4 and 2
        float expected;
    };
    for (const Case& c : {Case{"Stage/Grower", 1.0f}, Case{"Stage/FixedGrower", 0.5f}}) {
        ObjectScaler& scaler = Find<ObjectScaler>(c.object);
        scaler.ScaleObject(0.5f);
        Run(0.1f);
        scaler.ScaleObject(0.5f);  // while the first tween still runs
        Run(0.3f);
        EXPECT_NEAR(scaler.transform().localScale().x, c.expected, 1e-4f) << c.object;
        EXPECT_NEAR(scaler.transform().localScale().z, c.expected, 1e-4f) << c.object;
    }
}

// The weight holds for 0.5 s and then fades for 1 s. The checks fall at 0.48 s, just before the
// hold ends, at 0.98 s, about half way down, and at 1.58 s, after the end. No closing zero is
// written, so the value of the last fading frame stays, and the final 0.5 s shows that nothing
// changes it any more.
TEST_F(Reactive, MaskWeightHoldsThenFadesAndKeepsTheLastValueAboveZero) {
    Find<AnimationMaskChanger>("Stage/Fader").SetWeight();
    Run(0.48f);
    EXPECT_FLOAT_EQ(UpperWeight("Stage/Fader"), 1.0f);
    Run(0.5f);  // half way through the 1 s fade
    const float half = UpperWeight("Stage/Fader");
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f);
    Run(0.6f);
    const float last = UpperWeight("Stage/Fader");
    EXPECT_GT(last, 0.0f);
    EXPECT_LT(last, 0.01f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(UpperWeight("Stage/Fader"), last);
}

// At 0.7 s the fade is 0.2 s old. ResetWeight writes 0 but leaves the fade running, so the next
// frame puts the fade's own value back, still above a half.
TEST_F(Reactive, ResetDuringAFadeIsOverwrittenOnTheNextFrame) {
    AnimationMaskChanger& fader = Find<AnimationMaskChanger>("Stage/Fader");
    fader.SetWeight();
    Run(0.7f);
    fader.ResetWeight();
    EXPECT_FLOAT_EQ(UpperWeight("Stage/Fader"), 0.0f);
    Frames(1);
    EXPECT_GT(UpperWeight("Stage/Fader"), 0.5f);
}

TEST_F(Reactive, SetWeightAgainOrConstCancelsTheFade) {
    AnimationMaskChanger& fader = Find<AnimationMaskChanger>("Stage/Fader");
    fader.SetWeight();
    Run(0.7f);
    fader.SetWeightConst();
    // A fade left running would have ended at 1.5 s, well within these 2 s, so full weight here
    // means it was cancelled.
    Run(2.0f);
    EXPECT_FLOAT_EQ(UpperWeight("Stage/Fader"), 1.0f);

    fader.SetWeight();  // a new fade from the start: full weight for another 0.5 s
    Run(0.4f);
    EXPECT_FLOAT_EQ(UpperWeight("Stage/Fader"), 1.0f);
}

TEST_F(Reactive, ZeroMaskTimeLeavesTheLayerAtFullWeight) {
    Find<AnimationMaskChanger>("Stage/Holder").SetWeight();
    // Long enough for the hold and fade of the other tests to be over twice, so a fade that merely
    // started late would show.
    Run(3.0f);
    EXPECT_FLOAT_EQ(UpperWeight("Stage/Holder"), 1.0f);
}

class BlendShape : public Reactive {
protected:
    // The base constructor has already loaded the scene, so the face exists when the mesh is
    // swapped in. A blend shape takes one offset for each vertex, hence the size from the mesh's
    // own positions. "Smile" is the shape the tests read as index 0.
    BlendShape() {
        auto mesh = std::make_shared<Mesh>(gpu::MakePrimitive(gpu::Primitive::Quad), "Face");
        mesh->AddBlendShape("Smile", std::vector<Vector3>(mesh->data().positions.size(), {0, 1, 0}));
        face().SetSharedMesh(mesh);
    }
    static SkinnedMeshRenderer& face() { return Find<SkinnedMeshRenderer>("Stage/Face"); }
};

// A change to 50 runs at 100 per second, which is 2 for each 0.02 s frame. The tolerance of 2.1 is
// one such step and a little rounding, and the end may lie up to one step above 50.
TEST_F(BlendShape, WeightMovesAtAFixedRateAndEndsWithinOneStepPastTheValue) {
    Find<BlendShapeChanger>("Stage/Face").ChangeBlendShape(50);
    Run(0.24f);
    EXPECT_NEAR(face().GetBlendShapeWeight(0), 25.0f, 2.1f);  // 100 per second
    Run(0.5f);
    EXPECT_GE(face().GetBlendShapeWeight(0), 50.0f - 1e-3f);
    EXPECT_LE(face().GetBlendShapeWeight(0), 52.0f + 1e-3f);
}

// The rate is 100 / 0.5 s = 200 per second, so a step of 0.125 s adds 25. The call makes the first
// step itself, using the current frame's time; without the engine step before it, that would be
// the 0.02 s of the constructor's frame and add only 4. At 100 one more step follows, and 125 is
// kept without clamping. All the numbers are exact in binary, so the vectors can be compared with
// plain equality.
TEST_F(BlendShape, WeightIsKeptAsGivenSoTheLastStepGoesPastTheValue) {
    constexpr float kStep = 0.125f;  // 100 in 0.5 s: 25 a step
    engine.Step(kStep);              // the call's own first step takes this frame's time
    Find<BlendShapeChanger>("Stage/Face").ChangeBlendShape(100);
    std::vector<float> weights = {face().GetBlendShapeWeight(0)};
    for (int i = 0; i < 5; ++i) {
        engine.Step(kStep);
        weights.push_back(face().GetBlendShapeWeight(0));
    }
    EXPECT_EQ(weights, (std::vector<float>{25, 50, 75, 100, 125, 125}));
}

// The changer does not steer towards 50 but adds its fixed rate for the time that is left. With
// about 25 reached before the reset to 0, only the other 25 are added afterwards, so it ends near
// 25.
TEST_F(BlendShape, RateIsFixedAtTheStartAndAddsToTheWeightAsItIsEachFrame) {
    Find<BlendShapeChanger>("Stage/Face").ChangeBlendShape(50);
    Run(0.24f);
    const float reached = face().GetBlendShapeWeight(0);
    face().SetBlendShapeWeight(0, 0);  // something else resets it mid-way
    Run(0.5f);
    EXPECT_NEAR(face().GetBlendShapeWeight(0), 50.0f - reached, 2.1f);
}

TEST_F(Reactive, SpeechBubbleClosedUntilItsSegmentStartsAndClosedBeforeItEnds) {
    GameObject& text = Find("Stage/Bubble").transform().Find("Text")->gameObject();
    Transform& bubble = Find("Stage/Bubble").transform();
    EXPECT_FALSE(text.activeSelf());  // closed on its first frame

    Segment& stage = Find<Segment>("Stage");
    stage.OnStart.Invoke();
    EXPECT_TRUE(text.activeSelf());
    EXPECT_FLOAT_EQ(bubble.localScale().x, 0.1f);
    // The overshoot is over by the end, so the largest scale has to be collected frame by frame;
    // the 25 frames are 0.5 s, by which time the scale has settled at 1.
    float largest = 0;
    for (int i = 0; i < 25; ++i) {
        Frames(1);
        largest = std::max(largest, bubble.localScale().x);
    }
    EXPECT_GT(largest, 1.01f);  // OutBack overshoots
    EXPECT_FLOAT_EQ(bubble.localScale().x, 1.0f);

    stage.OnBeforeEnd.Invoke();
    EXPECT_FALSE(text.activeSelf());
}

TEST_F(Reactive, SelfRotatorCallsBackWhileTheTurnIsStillRunning) {
    Transform& turner = Find("Stage/Turner").transform();
    // Taken before the turn starts, as the direction Turner should face at the end. The component
    // sits on Watcher, but the object passed to it is the one that turns.
    const Vector3 towardsWatcher = Normalize(Find("Stage/Watcher").transform().position() - turner.position());
    Find<SelfRotator>("Stage/Watcher").RotateToSelf(&turner.gameObject());
    Run(0.16f);
    EXPECT_TRUE(Notes().empty());
    // The callback runs between 0.16 s and 0.22 s after the call, while the turn needs longer, so
    // code hooked to it must not expect the final rotation.
    Run(0.06f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"watched"}));
    EXPECT_GT(Angle(turner.forward(), towardsWatcher), 1.0f);  // still turning
    Run(0.4f);
    EXPECT_LT(Angle(turner.forward(), towardsWatcher), 0.01f);
}

// During the delay the scale is already 0, so the object is unseen while it waits. At 1.38 s in
// all, both the growth and the turn are over.
TEST_F(Reactive, DelayedPopWaitsThenGrowsAndTurnsBackToTheIdentity) {
    ScaleAnimation& popper = Find<ScaleAnimation>("Stage/Popper");
    popper.FireScaleWithDelay();
    Run(0.28f);
    EXPECT_FLOAT_EQ(popper.transform().localScale().x, 0.0f);
    Run(1.1f);
    EXPECT_NEAR(popper.transform().localScale().y, 1.0f, 1e-4f);
    EXPECT_LT(Angle(popper.transform().rotation(), Identity()), 0.01f);
}

// Coin carries two scripts and a collider. Switching off and on again is not symmetrical: the
// script comes back, but the collider stays off until something else enables it.
TEST_F(Reactive, SwitchesActOnTheFirstScriptOfTheListedObjectAndTheColliderOnlyWhenAsked) {
    GameObject& coin = Find("Stage/Coin");
    Find<ComponentDisabler>("Stage/Switches").DisableComponent();
    EXPECT_FALSE(coin.GetComponent<Interactable>()->enabled());
    EXPECT_TRUE(coin.GetComponent<FaceCamera>()->enabled());  // only the first script
    EXPECT_FALSE(coin.GetComponent<Collider>()->enabled());

    Find<ComponentEnabler>("Stage/Switches").EnableComponent();
    EXPECT_TRUE(coin.GetComponent<Interactable>()->enabled());
    EXPECT_FALSE(coin.GetComponent<Collider>()->enabled());  // the enabler never touches it
}

// The calls come at 0 s and 0.1 s. At 0.28 s neither has acted, at 0.34 s the first has, and at
// 0.44 s the second has, so each waits its own delay of roughly 0.3 s. Had the second call
// replaced the first, Waving would never appear.
TEST_F(Reactive, EveryTriggerCallWaitsOnItsOwn) {
    Animator& animator = Find<Animator>("Stage/Greeter");
    AnimationTrigger& trigger = Find<AnimationTrigger>("Stage/Greeter");
    trigger.TriggerAnimation("Wave");
    Run(0.1f);
    trigger.TriggerAnimation("SlapTrigger");  // does not cancel the first call's wait
    Run(0.18f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Run(0.06f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Waving"));
    Run(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Slapping"));
}

// Unlike SelfRotator, this component calls back only at the end of its turn: nothing at 0.46 s,
// and at 0.52 s both the note and the final rotation are there.
TEST_F(Reactive, RotationChangerCallsBackWhenTheTurnIsDone) {
    Find<ObjectRotationChanger>("Stage/Dial").RotateObject();
    Run(0.46f);
    EXPECT_TRUE(Notes().empty());
    Run(0.06f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"turned"}));
    EXPECT_LT(Angle(Find("Stage/Dial").transform().localRotation(), Euler(0, 90, 0)), 0.01f);
}

TEST_F(Reactive, TurnToAnObjectAimsWhereItWasAtTheCallAndThenCallsBack) {
    Transform& pointer = Find("Stage/Pointer").transform();
    const Vector3 aimed = Normalize(Find("Stage/Turner").transform().position() - pointer.position());
    Find<RotationToObject>("Stage/Pointer").RotateToObject();
    // No frame has run since the call, so the aim must have been fixed within the call itself.
    Find("Stage/Turner").transform().SetPosition(Vector3(-5, 0, 0));  // moving away later changes nothing
    Run(0.46f);
    EXPECT_TRUE(Notes().empty());
    Run(0.06f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"pointed"}));
    EXPECT_LT(Angle(pointer.forward(), aimed), 0.01f);
}

TEST_F(Reactive, ColourBlockReplacesTheRenderersOtherOverrides) {
    Renderer& statue = Find<Renderer>("Stage/Statue");
    MaterialPropertyBlock earlier;
    earlier.SetFloat("_Glow", 1);
    statue.SetPropertyBlock(earlier);
    Find<ColorPropertyChanger>("Stage/Painter").ChangeColor();
    MaterialPropertyBlock now;
    statue.GetPropertyBlock(now);
    EXPECT_EQ(now.GetColor("_BaseColor", Color::Clear()), Color(0, 1, 0, 1));
    // The fallback of -1 comes back because the new block took the place of the whole earlier one;
    // values meant to survive a colour change have to be set again after it.
    EXPECT_EQ(now.GetFloat("_Glow", -1), -1);
}

TEST_F(Reactive, ShineRemovalFindsTheRendererAmongTheChildren) {
    Find<MaterialChanger>("Stage/Shiny").SetMaterial();
    MaterialPropertyBlock block;
    Find("Stage/Shiny").transform().Find("Body")->gameObject().GetComponent<Renderer>()->GetPropertyBlock(block);
    // A fallback of -1 tells a written 0 from a property that was never set.
    EXPECT_EQ(block.GetFloat("_Width2", -1), 0.0f);
}

TEST_F(Reactive, ParticlesPlayWhenTheirSegmentStarts) {
    ParticleSystem& sparks = Find<ParticleSystem>("Stage/Sparks");
    EXPECT_FALSE(sparks.isPlaying());
    Find<Segment>("Stage").OnStart.Invoke();
    EXPECT_TRUE(sparks.isPlaying());
}

TEST_F(Reactive, LabelWithoutAMainCameraKeepsItsRotation) {
    Frames(3);
    EXPECT_LT(Angle(Find("Stage/Coin").transform().forward(), vec3::forward), 0.01f);
    EXPECT_TRUE(log.Errors().empty());
}

// Derives from SceneTest and not from Reactive, whose constructor would load the scene before the
// test could create the camera.
class FacingCamera : public SceneTest {};

TEST_F(FacingCamera, LabelTurnsItsBackToTheMainCamera) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vector3(0, 5, -10));
    cam.AddComponent<Camera>();
    Load("reactive.json");
    Frames(2);
    // The camera is at (0, 5, -10), so the direction from it to the label is (1, 0, 0). The
    // label's forward must point that way, away from the camera.
    Find("Stage/Coin").transform().SetPosition(Vector3(10, 5, -10));  // beside the camera
    Frames(1);
    EXPECT_LT(Angle(Find("Stage/Coin").transform().forward(), vec3::right), 0.01f);
}

}  // namespace
}  // namespace lifetrail::test
