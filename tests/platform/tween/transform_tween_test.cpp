// Tweens of transforms: axes, rotate modes, look-at, punch, shake and jump.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/core.h"
#include "platform/tween/tween.h"

namespace lt {
namespace {

constexpr float kStep = 0.125f;

// Heading about +Y, read from the forward direction so that no Euler decomposition is involved.
float Yaw(const Transform& t) { return Repeat(std::atan2(t.forward().x, t.forward().z) * kRad2Deg, 360); }

// Steps in whole frames and rounds up: 0.5 s gives 4 steps, 0.3 s gives 3. The small margin keeps
// a rounding error in the sum from adding a frame at the end.
void RunFor(Engine& engine, float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += kStep) engine.Step(kStep);
}

// Three tweens run on one transform at the same time, so each must write just its own axis or it
// would undo the others. The parent at x = 10 tells world from local: x stays at 10 + 1 = 11, y
// goes to 7 in world space and z to -1 in local space.
TEST(TransformTweenTest, SingleAxisMovesLeaveTheOtherAxes) {
    Engine engine;
    Transform& parent = GameObject::Create("P").transform();
    parent.SetPosition({10, 0, 0});
    Transform& t = GameObject::Create("T", &parent).transform();
    t.SetLocalPosition({1, 2, 3});
    Tween::MoveY(t, 7, 0.5f);
    Tween::LocalMoveZ(t, -1, 0.5f);
    Tween::ScaleX(t, 3, 0.5f);
    RunFor(engine, 0.5f);
    EXPECT_EQ(t.position(), Vector3(11, 7, -1));
    EXPECT_EQ(t.localScale(), Vector3(3, 1, 1));
}

// The modes differ in the path, not always in the end. From 350 to 10, Fast takes the short way of
// +20, so 3/8 of it is 7.5 and the yaw reads 357.5. FastBeyond360 takes the plain difference of
// -340, so 3/8 is -127.5 and the yaw reads 222.5. A relative Fast rotation keeps its full 720
// degrees instead of reducing them to nothing.
TEST(TransformTweenTest, RotateModes) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        bool relative;
        float atThreeEighths, end;  // yaw in [0, 360) after 3/8 and all of a linear 1 s tween
    } cases[] = {
        {"fast 350->10", 350, 10, RotateMode::Fast, false, 357.5f, 10},
        {"beyond 350->10", 350, 10, RotateMode::FastBeyond360, false, 222.5f, 10},
        {"fast 0->720", 0, 720, RotateMode::Fast, false, 0, 0},
        {"beyond 0->720", 0, 720, RotateMode::FastBeyond360, false, 270, 0},
        {"local add 0+720", 0, 720, RotateMode::LocalAxisAdd, false, 270, 0},
        {"world add 350+20", 350, 20, RotateMode::WorldAxisAdd, false, 357.5f, 10},
        {"relative fast 0+720 turns twice", 0, 720, RotateMode::Fast, true, 270, 0},
    };
    for (const Case& c : cases) {
        Engine engine;
        Transform& t = GameObject::Create("T").transform();
        t.SetEulerAngles({0, c.from, 0});
        std::vector<float> yaws;
        Tween::Rotate(t, Vector3(0, c.to, 0), 1.0f, c.mode).SetRelative(c.relative).SetEase(Ease::Linear).OnUpdate([&] {
            yaws.push_back(Yaw(t));
        });
        RunFor(engine, 1);
        // One second in steps of 0.125 s gives 8 updates, so index 2 is the value after 3/8 of the
        // tween. The count must hold before the list is indexed.
        ASSERT_EQ(yaws.size(), 8u) << c.name;
        EXPECT_NEAR(yaws[2], c.atThreeEighths, 1e-2) << c.name;
        // The difference is taken as an angle because a yaw that ends at 0 may read as 359.999.
        EXPECT_NEAR(DeltaAngle(Yaw(t), c.end), 0, 1e-2) << c.name;
        // Spins: sum the signed frame-to-frame turns.
        float turned = 0, last = c.from;
        // Summing frame by frame brings out full turns, which the end yaw hides. It works because
        // the fastest case turns 720 / 8 = 90 degrees per frame. At 180 or more the shortest
        // difference would no longer tell the true direction.
        for (float y : yaws) {
            turned += DeltaAngle(last, y);
            last = y;
        }
        // The relative flag is tested first because it overrides the short way that Fast takes
        // otherwise. The last branch covers the two add modes, where the given angle is itself the
        // turn.
        float expected = c.relative                            ? c.to
                         : c.mode == RotateMode::Fast          ? DeltaAngle(c.from, c.to)
                         : c.mode == RotateMode::FastBeyond360 ? c.to - c.from
                                                               : c.to;
        EXPECT_NEAR(turned, expected, 1e-2) << c.name;
    }
}

// Two turns in 8 frames are 90 degrees per frame. The comparison goes through DeltaAngle so that a
// reading just below 360 counts as 0.
TEST(TransformTweenTest, BeyondTurnsTwiceFrameByFrame) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    std::vector<float> yaws;
    Tween::LocalRotate(t, Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
        yaws.push_back(Yaw(t));
    });
    RunFor(engine, 1);
    const float expected[] = {90, 180, 270, 0, 90, 180, 270, 0};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(DeltaAngle(yaws[i], expected[i]), 0, 1e-2) << i;
}

// Half way through, the rotation must still be clearly away from the target. That rules out a
// tween that jumps to its end at once, which the last check alone would accept.
TEST(TransformTweenTest, QuaternionRotationEndsExactly) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    const Quaternion target = NormalizeRotation(Euler(30, 60, 10));
    Tween::Rotate(t, target, 0.5f);
    RunFor(engine, 0.25f);
    EXPECT_GT(Angle(t.rotation(), target), 1.0f);
    RunFor(engine, 0.25f);
    EXPECT_LT(Angle(t.rotation(), target), 1e-2f);
}

// From the origin, the point (10, 10, 0) lies along (1, 1, 0). With the Y constraint the height is
// dropped, which leaves (1, 0, 0).
TEST(TransformTweenTest, LookAtTurnsTowardsThePointSeenAtTheStart) {
    struct Case {
        AxisConstraint constraint;
        Vector3 forward;
    } cases[] = {
        {AxisConstraint::None, Normalize(Vector3(10, 10, 0))},
        {AxisConstraint::Y, Vector3(1, 0, 0)},  // the height is ignored: turn in the ground plane
    };
    for (const Case& c : cases) {
        Engine engine;
        Transform& t = GameObject::Create("T").transform();
        Tween::LookAt(t, {10, 10, 0}, 0.5f, c.constraint);
        // This step starts the tween and so fixes the end rotation from the origin. If the
        // direction were worked out again after the move below, it would point towards (10, 10,
        // -50) instead.
        engine.Step(kStep);
        t.SetPosition({0, 0, 50});  // moving after the start does not change the end rotation
        RunFor(engine, 0.5f);
        EXPECT_LT(Distance(t.forward(), c.forward), 1e-3f) << static_cast<int>(c.constraint);
    }
}

// The start values have no exact binary form, so a punch that only added and removed offsets could
// leave a rounding error behind. The exact comparison demands that the start itself is put back,
// even with an ease other than the default.
TEST(TransformTweenTest, PunchReturnsExactlyToTheStart) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    const Vector3 start{0.3f, -1.7f, 2.9f};
    t.SetLocalPosition(start);
    t.SetLocalScale({1.1f, 0.9f, 1.3f});
    float maxX = 0, minX = 0;
    Tween::PunchPosition(t, {2, 0, 0}, 1.0f, 6, 0.5f).SetEase(Ease::InBack).OnUpdate([&] {
        maxX = std::max(maxX, t.localPosition().x - start.x);
        minX = std::min(minX, t.localPosition().x - start.x);
    });
    Tween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f);
    // Steps of 1/64 s are exact in binary and add up to exactly 1 s. They are also fine enough to
    // catch the swings near their peaks, which steps of 0.125 s could miss.
    for (int i = 0; i < 64; ++i) engine.Step(1 / 64.0f);
    EXPECT_EQ(t.localPosition(), start);
    EXPECT_EQ(t.localScale(), Vector3(1.1f, 0.9f, 1.3f));
    EXPECT_GT(maxX, 1.5f);   // reached near +punch
    EXPECT_LT(minX, -0.3f);  // swung back by about punch * elasticity
    // The backswing is limited to punch times elasticity, 2 * 0.5 = 1, with a little room for
    // rounding.
    EXPECT_GT(minX, -1.01f);
}

// The punch about Z is laid over an existing turn of 40 degrees about Y, so returning to no
// rotation at all would fail. The rotations are compared by the angle between them because their
// components may differ by rounding.
TEST(TransformTweenTest, PunchRotationReturnsToTheStart) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    t.SetLocalEulerAngles({0, 40, 0});
    const Quaternion start = t.localRotation();
    Tween::PunchRotation(t, {0, 0, 30}, 0.5f);
    RunFor(engine, 0.5f);
    EXPECT_LT(Angle(t.localRotation(), start), 1e-3f);
}

// Each axis has its own limit: 1 on x, 2 on y and exactly nothing on z. Without fade-out the shake
// is not brought down towards the end, yet it must still finish on the start position.
TEST(TransformTweenTest, ShakeEndsAtTheStartAndStaysWithinStrength) {
    for (bool fadeOut : {true, false}) {
        Engine engine;
        Transform& t = GameObject::Create("T").transform();
        const Vector3 start{4, 5, 6};
        t.SetLocalPosition(start);
        float farthest = 0;
        int moves = 0;
        Tween::ShakePosition(t, 1.0f, Vector3(1, 2, 0), 10, 90, fadeOut).OnUpdate([&] {
            Vector3 offset = t.localPosition() - start;
            EXPECT_LE(std::abs(offset.x), 1.0f + 1e-5f);
            EXPECT_LE(std::abs(offset.y), 2.0f + 1e-5f);
            EXPECT_EQ(offset.z, 0.0f);
            farthest = std::max(farthest, Magnitude(offset));
            // Counts the frames in which the object is displaced. Together with the farthest
            // distance this rules out a shake that hardly moves, which would pass all the limits
            // above.
            moves += offset != Vector3(0);
        });
        for (int i = 0; i < 100; ++i) engine.Step(0.01f);
        // 0.01f is slightly less than 0.01, so a hundred steps may fall just short of 1 s. One
        // more step makes sure that the tween has ended.
        engine.Step(0.01f);
        EXPECT_EQ(t.localPosition(), start) << fadeOut;
        EXPECT_GT(farthest, 0.2f);
        EXPECT_GT(moves, 50);
    }
}

// With a randomness of 0 the shake swings along one fixed direction. The cross product of two
// parallel vectors is zero, whichever way they point, so swings to both sides of the start pass.
// The object starts at the origin, so its position is the offset.
TEST(TransformTweenTest, ShakeWithoutRandomnessStaysOnOneLine) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    std::vector<Vector3> offsets;
    Tween::ShakePosition(t, 0.5f, Vector3(1), 10, 0).OnUpdate([&] { offsets.push_back(t.localPosition()); });
    for (int i = 0; i < 50; ++i) engine.Step(0.01f);
    Vector3 line = Normalize(offsets.front());
    for (Vector3 offset : offsets) EXPECT_LT(Magnitude(Cross(offset, line)), 1e-4f);
}

// The third argument creates the object inactive. Tweens are advanced by the engine and not by the
// target's own updates, so the target moves all the same.
TEST(TransformTweenTest, InactiveTargetsAreTweenedToo) {
    Engine engine;
    GameObject& object = GameObject::Create("Hidden", nullptr, false);
    Tween::LocalMoveX(object.transform(), 2, 0.25f);
    RunFor(engine, 0.25f);
    EXPECT_EQ(object.transform().localPosition().x, 2.0f);
}

// Start and end both lie at y = 0, so the highest point seen is the jump height itself. The jump
// comes back as a Sequence: callbacks set on it belong to the whole, so completion is reported
// once although there are two hops.
TEST(TransformTweenTest, JumpLandsOnTheEndAndRisesAboveTheLine) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    float highest = 0;
    int completions = 0;
    Sequence jump = Tween::Jump(t, {4, 0, 2}, 3.0f, 2, 1.0f);
    jump.OnUpdate([&] { highest = std::max(highest, t.position().y); }).OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(jump.Duration(), 1.0f);
    for (int i = 0; i < 64; ++i) engine.Step(1 / 64.0f);
    EXPECT_EQ(t.position(), Vector3(4, 0, 2));
    EXPECT_NEAR(highest, 3.0f, 0.05f);
    EXPECT_EQ(completions, 1);
}

// Three tweens follow one another, and each takes up the state the last one left. The relative
// move ends at (1, 1, 1) + (2, 0, 0) = (3, 1, 1), which then serves as the end of the From() move.
TEST(TransformTweenTest, RelativeAndFrom) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    t.SetLocalPosition({1, 1, 1});
    Tween::LocalMove(t, {2, 0, 0}, 0.25f).SetRelative();
    RunFor(engine, 0.25f);
    EXPECT_EQ(t.localPosition(), Vector3(3, 1, 1));

    Tween::LocalMove(t, {0, 0, 0}, 0.25f).From();  // from the given value back to the current one
    // A step of 0.0000125 s starts the tween with almost no progress, which makes its start value
    // visible.
    engine.Step(kStep * 0.0001f);
    EXPECT_LT(Magnitude(t.localPosition()), 1e-2f);
    RunFor(engine, 0.25f);
    EXPECT_EQ(t.localPosition(), Vector3(3, 1, 1));

    // From() with an argument sets the start to 5 and leaves the given target of 2 as the end.
    // Without an argument, as above, the given value becomes the start.
    Tween::Scale(t, Vector3(2), 0.25f).From(Vector3(5));
    engine.Step(kStep * 0.0001f);
    EXPECT_NEAR(t.localScale().x, 5, 1e-2);
    RunFor(engine, 0.25f);
    EXPECT_EQ(t.localScale(), Vector3(2));
}

}  // namespace
}  // namespace lt
