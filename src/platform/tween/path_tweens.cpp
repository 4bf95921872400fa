// Punch, shake and jump: tweens that follow a path of offsets from the start and come back.

#include <algorithm>

#include "platform/core/random.h"
#include "platform/tween/transform_slot.h"

namespace lt {
namespace {

using detail::ReadVector;
using detail::TargetOf;

// Starts fast and slows to a stop: half the time covers 0.75 of the way. It shapes both the punch
// segments and the legs of a jump.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

// The offset along the path at progress t; segment i lasts i + 1 shares when the path grows.
Vector3 PathOffset(const TweenCold& cold, float t) {
    const size_t count = cold.path.size();
    // At the end the last point is returned as stored, with no rounding from the interpolation
    // below. An empty path means no offset at all.
    if (t >= 1 || count == 0) return count ? cold.path.back() : Vector3(0);
    // With four growing segments there are 1 + 2 + 3 + 4 = 10 shares. At t = 0.5 the position is
    // 5, inside the third segment, which spans 3 to 6, so u is 2/3.
    const float total = cold.pathGrows ? count * (count + 1) / 2.0f : static_cast<float>(count);
    float at = t * total, begin = 0;
    for (size_t i = 0; i < count; ++i) {
        float length = cold.pathGrows ? static_cast<float>(i + 1) : 1.0f;
        // The last segment takes whatever is left, so a rounding error in the running sum cannot
        // push the position past every segment.
        if (at < begin + length || i + 1 == count) {
            float u = std::clamp((at - begin) / length, 0.0f, 1.0f);
            // The ease applies within each segment, so the motion slows into each point and leaves
            // it quickly again.
            if (cold.pathEased) u = OutQuad(u);
            // Point i is where segment i ends. The first segment therefore begins at zero offset,
            // which is the start value.
            Vector3 from = i == 0 ? Vector3(0) : cold.path[i - 1];
            return from + (cold.path[i] - from) * u;
        }
        begin += length;
    }
    return cold.path.back();
}

// The offset is added to the stored start and not to the current value, so updates do not
// accumulate and a zero offset puts the start back. The result is false when the target no longer
// exists.
template <auto Set>
bool ApplyPathOffset(TweenSlot& slot, TweenCold& cold, float eased, int) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    (t->*Set)(Vector3(slot.start[0], slot.start[1], slot.start[2]) + PathOffset(cold, eased));
    return true;
}

// The start is stored as w, x, y, z, and ApplyRotationOffset has to rebuild it in the same order.
bool ReadRotationStart(TweenSlot& slot, TweenCold&, float* current) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    Quaternion q = t->localRotation();
    current[0] = q.w, current[1] = q.x, current[2] = q.y, current[3] = q.z;
    return true;
}

bool ApplyRotationOffset(TweenSlot& slot, TweenCold& cold, float eased, int) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    Quaternion start(slot.start[0], slot.start[1], slot.start[2], slot.start[3]);
    Vector3 offset = PathOffset(cold, eased);
    // A zero offset sets the start rotation itself, so the end of a punch or shake carries no
    // rounding from a multiplication. Otherwise the offset goes on the right, which turns about
    // the target's own starting axes.
    t->SetLocalRotation(offset == Vector3(0) ? start : start * Euler(offset));
    return true;
}

// These kinds need no prepare step, because their apply functions work from the start and the
// stored path and never read the slot's end values.
constexpr TweenKind kPathPosition{"Punch/Shake Position", ReadVector<&Transform::localPosition>, nullptr,
                                  ApplyPathOffset<&Transform::SetLocalPosition>};
constexpr TweenKind kPathScale{"Punch/Shake Scale", ReadVector<&Transform::localScale>, nullptr,
                               ApplyPathOffset<&Transform::SetLocalScale>};
constexpr TweenKind kPathRotation{"Punch/Shake Rotation", ReadRotationStart, nullptr, ApplyRotationOffset};

// The product is truncated: 10 per second over 0.35 seconds gives 3. The minimum of 2 leaves one
// real swing before the closing zero and keeps the divisor count - 1 in Punch and Shake above
// zero.
int SegmentCount(int vibrato, float duration) { return std::max(2, static_cast<int>(vibrato * duration)); }

// A path tween keeps its own shape: the caller's ease would bend the timing of every segment.
Tween MakePath(const TweenKind& kind, Transform& target, float duration, int components) {
    TweenSystem& system = TweenSystem::Current();
    // Only a placeholder for the end values, since the path supplies the shape.
    const float none[4] = {};
    TweenHandle h = system.Create(&kind, target.Id(), components, none, duration);
    system.Find(h)->ease = Ease::Linear;
    return TweenSystem::Wrap(h);
}

Tween Punch(const TweenKind& kind, Transform& target, Vector3 punch, float duration, int vibrato, float elasticity,
            int components) {
    if (duration <= 0) return {};
    Tween tween = MakePath(kind, target, duration, components);
    TweenCold& cold = TweenSystem::Current().Cold(tween.handle());
    const int count = SegmentCount(vibrato, duration);
    // At 0 the odd points fall on the start, so the target never swings to the far side; at 1 the
    // backward swings follow the same falling sizes as the forward ones.
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    for (int i = 0; i < count - 1; ++i) {
        float size = 1 - static_cast<float>(i) / (count - 1);
        cold.path.push_back(punch * (i % 2 == 0 ? size : -size * elasticity));
    }
    // This closing point is what PathOffset returns at t = 1, so the target finishes on its start
    // value.
    cold.path.push_back(Vector3(0));
    // Later segments last longer, so the swings slow down as they get smaller.
    cold.pathGrows = true;
    cold.pathEased = true;
    return tween;
}

// A direction roughly opposite the last one: turned away from straight back by up to randomness
// degrees about a random perpendicular axis.
Vector3 NextShakeDirection(Vector3 last, float randomness) {
    // The cross product is perpendicular to the last direction, so turning about it tilts the
    // reversed direction by exactly the chosen angle. With randomness 0 the shake runs back and
    // forth along one line.
    Vector3 axis = Normalize(Cross(last, Random::onUnitSphere()));
    // A random vector parallel to the last direction gives no axis to turn about, so the direction
    // is simply reversed.
    if (axis == Vector3(0)) return -last;
    return AngleAxis(Random::Range(-randomness, randomness), axis) * -last;
}

Tween Shake(const TweenKind& kind, Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
            bool fadeOut, int components) {
    if (duration <= 0) return {};
    Tween tween = MakePath(kind, target, duration, components);
    TweenCold& cold = TweenSystem::Current().Cold(tween.handle());
    const int count = SegmentCount(vibrato, duration);
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < count - 1; ++i) {
        // Fading over five points gives the sizes 1, 0.75, 0.5 and 0.25 before the closing zero;
        // without fading they all stay at 1.
        float size = fadeOut ? 1 - static_cast<float>(i) / (count - 1) : 1;
        // Strength and size scale only the stored point. The direction itself stays unscaled, so
        // the next one is not skewed by an uneven strength.
        cold.path.push_back(direction * strength * size);
        direction = NextShakeDirection(direction, randomness);
    }
    cold.path.push_back(Vector3(0));
    // Only a fading shake stretches its later segments; a steady one gives each segment equal
    // time.
    cold.pathGrows = fadeOut;
    cold.pathEased = false;
    return tween;
}

// ---- Jump: the height of one hop on top of an out-quad climb towards the end height ----

template <auto Get>
bool ReadHeight(TweenSlot& slot, TweenCold&, float* current) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    current[0] = (t->*Get)().y;
    return true;
}

template <auto Get, auto Set>
bool ApplyJumpHeight(TweenSlot& slot, TweenCold&, float t, int) {
    Transform* target = TargetOf(slot);
    if (!target) return false;
    const float power = slot.extra[0];
    // Each hop has two legs, one up and one down.
    const int legs = 2 * static_cast<int>(slot.extra[1]);
    const float x = t * legs;
    // At t = 1 with two jumps x is 4, which would be a fifth leg; the limit keeps it in leg 3, the
    // last descent.
    const int leg = std::min(static_cast<int>(x), legs - 1);
    // With two jumps and t = 0.375, x is 1.5, so this is leg 1 at u = 0.5, and the hop is at 0.75
    // of the jump power on its way down. At the end u is 1 on a descending leg, so the hop is zero
    // and the height is exactly the end value.
    const float u = t >= 1 ? 1 : x - leg;
    const float hop = leg % 2 == 0 ? OutQuad(u) : OutQuad(1 - u);  // up, then the same curve back
    const float line = t >= 1 ? slot.end[0] : slot.start[0] + (slot.end[0] - slot.start[0]) * OutQuad(t);
    // The position is read afresh so that the x and z set by the sequence's other two tweens are
    // kept.
    Vector3 p = (target->*Get)();
    p.y = line + power * hop;
    (target->*Set)(p);
    return true;
}

constexpr TweenKind kJumpHeight{"JumpHeight", ReadHeight<&Transform::position>, nullptr,
                                ApplyJumpHeight<&Transform::position, &Transform::SetPosition>};
constexpr TweenKind kLocalJumpHeight{"LocalJumpHeight", ReadHeight<&Transform::localPosition>, nullptr,
                                     ApplyJumpHeight<&Transform::localPosition, &Transform::SetLocalPosition>};

// Splits the jump into x, z and height tweens that play together in one sequence.
Sequence MakeJump(bool local, Transform& target, Vector3 to, float power, int jumps, float duration) {
    TweenSystem& system = TweenSystem::Current();
    Sequence jump = Sequence::Create();
    Tween x = local ? Tween::LocalMoveX(target, to.x, duration) : Tween::MoveX(target, to.x, duration);
    Tween z = local ? Tween::LocalMoveZ(target, to.z, duration) : Tween::MoveZ(target, to.z, duration);
    TweenHandle h = system.Create(local ? &kLocalJumpHeight : &kJumpHeight, target.Id(), 1, &to.y, duration);
    TweenSlot* height = system.Find(h);
    // ApplyJumpHeight does its own easing and needs plain progress to divide into legs.
    height->ease = Ease::Linear;
    height->extra[0] = power;
    // At least one jump, so the leg count is never zero.
    height->extra[1] = static_cast<float>(std::max(1, jumps));
    jump.Append(x.SetEase(Ease::Linear)).Join(z.SetEase(Ease::Linear)).Join(TweenSystem::Wrap(h));
    // The parts are linear, so the default ease is put on the whole sequence, where it bends all
    // three alike.
    jump.SetEase(system.defaultEase);
    return jump;
}

}  // namespace

Tween Tween::PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(kPathPosition, target, punch, duration, vibrato, elasticity, 3);
}
Tween Tween::PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Four components, because the start is a quaternion although the punch is three angles.
    return Punch(kPathRotation, target, punch, duration, vibrato, elasticity, 4);
}
Tween Tween::PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(kPathScale, target, punch, duration, vibrato, elasticity, 3);
}

Tween Tween::ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    return Shake(kPathPosition, target, duration, strength, vibrato, randomness, fadeOut, 3);
}
Tween Tween::ShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    return Shake(kPathRotation, target, duration, strength, vibrato, randomness, fadeOut, 4);
}
Tween Tween::ShakeScale(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    return Shake(kPathScale, target, duration, strength, vibrato, randomness, fadeOut, 3);
}

Sequence Tween::Jump(Transform& target, Vector3 to, float jumpPower, int jumps, float duration) {
    return MakeJump(false, target, to, jumpPower, jumps, duration);
}
Sequence Tween::LocalJump(Transform& target, Vector3 to, float jumpPower, int jumps, float duration) {
    return MakeJump(true, target, to, jumpPower, jumps, duration);
}

}  // namespace lt
