// Tweens of a transform's position, rotation and scale.

#include "platform/tween/transform_slot.h"

namespace lt {
namespace {

using detail::ReadVector;
using detail::TargetOf;

// ---- Vectors and single axes: position, local position, scale ----

template <auto Set>
bool ApplyVector(TweenSlot& slot, TweenCold&, float eased, int loop) {
    // The slot holds only the target's id, so the transform is looked up on each call, and false
    // reports that it is gone.
    Transform* t = TargetOf(slot);
    if (!t) return false;
    float v[3];
    TweenLerp<3>(slot, eased, loop, v);
    (t->*Set)(Vector3(v[0], v[1], v[2]));
    return true;
}

// Reads one component, with slot.axis as its index: 0 for x, 1 for y, 2 for z.
template <auto Get>
bool ReadAxis(TweenSlot& slot, TweenCold&, float* current) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    current[0] = (t->*Get)()[slot.axis];
    return true;
}

template <auto Get, auto Set>
bool ApplyAxis(TweenSlot& slot, TweenCold&, float eased, int loop) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    float v;
    TweenLerp<1>(slot, eased, loop, &v);
    // The whole vector is read back and only one component replaced, so tweens on different axes
    // of the same transform can run together, as the x and z tweens of a jump do.
    Vector3 value = (t->*Get)();
    value[slot.axis] = v;
    (t->*Set)(value);
    return true;
}

// A kind pairs a reader and an apply function for the same property. Mixing world and local here
// would start the tween from a value in the wrong space.
constexpr TweenKind kMove{"Move", ReadVector<&Transform::position>, nullptr, ApplyVector<&Transform::SetPosition>};
constexpr TweenKind kMoveAxis{"MoveAxis", ReadAxis<&Transform::position>, nullptr,
                              ApplyAxis<&Transform::position, &Transform::SetPosition>};
constexpr TweenKind kLocalMove{"LocalMove", ReadVector<&Transform::localPosition>, nullptr,
                               ApplyVector<&Transform::SetLocalPosition>};
constexpr TweenKind kLocalMoveAxis{"LocalMoveAxis", ReadAxis<&Transform::localPosition>, nullptr,
                                   ApplyAxis<&Transform::localPosition, &Transform::SetLocalPosition>};
constexpr TweenKind kScale{"Scale", ReadVector<&Transform::localScale>, nullptr,
                           ApplyVector<&Transform::SetLocalScale>};
constexpr TweenKind kScaleAxis{"ScaleAxis", ReadAxis<&Transform::localScale>, nullptr,
                               ApplyAxis<&Transform::localScale, &Transform::SetLocalScale>};

// ---- Rotation by Euler angles (Fast, FastBeyond360) ----

// Fast turns the shortest way on each axis; a relative rotation keeps the angles it was given.
void PrepareEuler(TweenSlot& slot, TweenCold&) {
    // FastBeyond360 also uses this kind and leaves here with its end untouched, so 720 still means
    // two turns.
    if (slot.rotateMode != RotateMode::Fast || slot.relative) return;
    // From 350 to 10 the difference is 20, so the end becomes 370 and the angle moves 20 forward
    // and not 340 back.
    for (int i = 0; i < 3; ++i) slot.end[i] = slot.start[i] + DeltaAngle(slot.start[i], slot.end[i]);
}

constexpr TweenKind kRotateEuler{"Rotate", ReadVector<&Transform::eulerAngles>, PrepareEuler,
                                 ApplyVector<&Transform::SetEulerAngles>};
constexpr TweenKind kLocalRotateEuler{"LocalRotate", ReadVector<&Transform::localEulerAngles>, PrepareEuler,
                                      ApplyVector<&Transform::SetLocalEulerAngles>};

// ---- Rotation by added angles (WorldAxisAdd, LocalAxisAdd) ----

template <auto Get>
bool ReadAdded(TweenSlot& slot, TweenCold&, float* current) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    Quaternion q = (t->*Get)();
    // The starting rotation goes into extra, because the slot's start values are taken up by the
    // angles, which run from zero.
    slot.extra[0] = q.w, slot.extra[1] = q.x, slot.extra[2] = q.y, slot.extra[3] = q.z;
    current[0] = current[1] = current[2] = 0;  // the angles are always added
    // The given angles are already an addition, so SetRelative must not have them treated as
    // relative a second time.
    slot.relative = false;
    return true;
}

template <auto Set>
bool ApplyAdded(TweenSlot& slot, TweenCold&, float eased, int loop) {
    // Rebuilds the rotation from the stored start on each update, so no error builds up over the
    // run.
    Transform* t = TargetOf(slot);
    if (!t) return false;
    float v[4];
    TweenLerp(slot, eased, loop, v);
    Quaternion start(slot.extra[0], slot.extra[1], slot.extra[2], slot.extra[3]);
    // Multiplying on the left turns about the fixed outer axes, and on the right about the
    // target's own. For the local kind the outer axes are those of the parent.
    Quaternion added = Euler(v[0], v[1], v[2]);
    (t->*Set)(slot.rotateMode == RotateMode::WorldAxisAdd ? added * start : start * added);
    return true;
}

constexpr TweenKind kRotateAdded{"Rotate", ReadAdded<&Transform::rotation>, nullptr,
                                 ApplyAdded<&Transform::SetRotation>};
constexpr TweenKind kLocalRotateAdded{"LocalRotate", ReadAdded<&Transform::localRotation>, nullptr,
                                      ApplyAdded<&Transform::SetLocalRotation>};

// ---- Rotation to a quaternion ----

template <auto Get>
bool ReadQuaternion(TweenSlot& slot, TweenCold&, float* current) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    Quaternion q = (t->*Get)();
    // The order w, x, y, z matches the end array in MakeQuaternion and the constructor calls in
    // ApplyQuaternion; all of them have to change together.
    current[0] = q.w, current[1] = q.x, current[2] = q.y, current[3] = q.z;
    return true;
}

// Progress of exactly 0 or 1 sets the stored rotation without going through the interpolation.
// Between and beyond them the unclamped form lets an overshooting ease such as OutBack swing past
// the end and return. The loop number is unused, so equal progress gives the same rotation in
// every loop.
template <auto Set>
bool ApplyQuaternion(TweenSlot& slot, TweenCold&, float eased, int) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    Quaternion a(slot.start[0], slot.start[1], slot.start[2], slot.start[3]);
    Quaternion b(slot.end[0], slot.end[1], slot.end[2], slot.end[3]);
    (t->*Set)(eased == 1 ? b : eased == 0 ? a : SlerpUnclamped(a, b, eased));
    return true;
}

constexpr TweenKind kRotateQuaternion{"Rotate", ReadQuaternion<&Transform::rotation>, nullptr,
                                      ApplyQuaternion<&Transform::SetRotation>};
constexpr TweenKind kLocalRotateQuaternion{"LocalRotate", ReadQuaternion<&Transform::localRotation>, nullptr,
                                           ApplyQuaternion<&Transform::SetLocalRotation>};

// ---- Look at: the end rotation comes from where the target stands at the start ----

void PrepareLookAt(TweenSlot& slot, TweenCold&) {
    Transform* t = TargetOf(slot);
    // Until this point slot.end holds the world point given to LookAt; the last line of this
    // function replaces it with Euler angles, which ApplyVector then interpolates.
    Vector3 direction = Vector3(slot.end[0], slot.end[1], slot.end[2]) - t->position();
    // The constraint counts from 1, with 0 for none, hence the - 1. Constraint Y clears the height
    // difference, so the target turns level towards a point above or below it.
    if (slot.axis > 0) direction[slot.axis - 1] = 0;
    // A point at the target's own position, or one left with no direction by the constraint,
    // cannot define a rotation. The start angles are used then, and the tween turns nowhere. The
    // comparison is between squares because the length is squared.
    Vector3 target = SqrMagnitude(direction) < kEpsilon * kEpsilon
                         ? Vector3(slot.start[0], slot.start[1], slot.start[2])
                         : EulerAngles(LookRotation(direction, Vector3(slot.extra[0], slot.extra[1], slot.extra[2])));
    // Each axis takes the short way round: from 0 to a target angle of 270 the end becomes -90.
    for (int i = 0; i < 3; ++i) slot.end[i] = slot.start[i] + DeltaAngle(slot.start[i], target[i]);
}

constexpr TweenKind kLookAt{"LookAt", ReadVector<&Transform::eulerAngles>, PrepareLookAt,
                            ApplyVector<&Transform::SetEulerAngles>};

// Shared by the factories below. The axis is written after Create, which is early enough because
// the start value is only read at the tween's first update.
Tween Make(const TweenKind& kind, Transform& target, const float* end, int components, float duration, int axis = 0) {
    TweenSystem& system = TweenSystem::Current();
    TweenHandle h = system.Create(&kind, target.Id(), components, end, duration);
    system.Find(h)->axis = static_cast<uint8_t>(axis);
    return TweenSystem::Wrap(h);
}

Tween MakeVector(const TweenKind& kind, Transform& target, Vector3 to, float duration) {
    const float end[3] = {to.x, to.y, to.z};
    return Make(kind, target, end, 3, duration);
}

Tween MakeRotation(const TweenKind& euler, const TweenKind& added, Transform& target, Vector3 to, float duration,
                   RotateMode mode) {
    // The two adding modes need a kind that starts from zero angles and combines quaternions; Fast
    // and FastBeyond360 interpolate the Euler angles themselves.
    bool adds = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
    Tween tween = MakeVector(adds ? added : euler, target, to, duration);
    // PrepareEuler and ApplyAdded read the mode once the tween runs, to tell apart the two modes
    // that share each kind.
    TweenSystem::Current().Find(tween.handle())->rotateMode = mode;
    return tween;
}

Tween MakeQuaternion(const TweenKind& kind, Transform& target, Quaternion to, float duration) {
    // Stored with w first, as ReadQuaternion stores the start.
    const float end[4] = {to.w, to.x, to.y, to.z};
    return Make(kind, target, end, 4, duration);
}

}  // namespace

Tween Tween::Move(Transform& target, Vector3 to, float duration) { return MakeVector(kMove, target, to, duration); }
// The last argument is the component index used by ReadAxis and ApplyAxis, and the single end
// value makes this a tween of one component.
Tween Tween::MoveX(Transform& target, float to, float duration) { return Make(kMoveAxis, target, &to, 1, duration, 0); }
Tween Tween::MoveY(Transform& target, float to, float duration) { return Make(kMoveAxis, target, &to, 1, duration, 1); }
Tween Tween::MoveZ(Transform& target, float to, float duration) { return Make(kMoveAxis, target, &to, 1, duration, 2); }
Tween Tween::LocalMove(Transform& target, Vector3 to, float duration) {
    return MakeVector(kLocalMove, target, to, duration);
}
Tween Tween::LocalMoveX(Transform& target, float to, float duration) {
    return Make(kLocalMoveAxis, target, &to, 1, duration, 0);
}
Tween Tween::LocalMoveY(Transform& target, float to, float duration) {
    return Make(kLocalMoveAxis, target, &to, 1, duration, 1);
}
Tween Tween::LocalMoveZ(Transform& target, float to, float duration) {
    return Make(kLocalMoveAxis, target, &to, 1, duration, 2);
}

// Interpolates three separate angles, so a turn about several axes need not follow the shortest
// arc; the quaternion overload below does.
Tween Tween::Rotate(Transform& target, Vector3 eulerTo, float duration, RotateMode mode) {
    return MakeRotation(kRotateEuler, kRotateAdded, target, eulerTo, duration, mode);
}
Tween Tween::Rotate(Transform& target, Quaternion to, float duration) {
    return MakeQuaternion(kRotateQuaternion, target, to, duration);
}
Tween Tween::LocalRotate(Transform& target, Vector3 eulerTo, float duration, RotateMode mode) {
    return MakeRotation(kLocalRotateEuler, kLocalRotateAdded, target, eulerTo, duration, mode);
}
Tween Tween::LocalRotate(Transform& target, Quaternion to, float duration) {
    return MakeQuaternion(kLocalRotateQuaternion, target, to, duration);
}

// The point is passed as the end value and becomes a rotation only when the tween starts. Movement
// of the target during a delay is therefore taken into account, while movement after the start is
// not.
Tween Tween::LookAt(Transform& target, Vector3 towards, float duration, AxisConstraint constraint, Vector3 up) {
    Tween tween = MakeVector(kLookAt, target, towards, duration);
    TweenSlot* slot = TweenSystem::Current().Find(tween.handle());
    // Here axis holds the constraint, one higher than the component index the single-axis tweens
    // keep in the same field.
    slot->axis = static_cast<uint8_t>(constraint);
    // PrepareLookAt passes this up vector to LookRotation.
    slot->extra[0] = up.x, slot->extra[1] = up.y, slot->extra[2] = up.z;
    return tween;
}

Tween Tween::Scale(Transform& target, Vector3 to, float duration) { return MakeVector(kScale, target, to, duration); }
// All three axes end on the same value, so a target that starts with uneven scale finishes
// uniform.
Tween Tween::Scale(Transform& target, float to, float duration) { return Scale(target, Vector3(to), duration); }
Tween Tween::ScaleX(Transform& target, float to, float duration) {
    return Make(kScaleAxis, target, &to, 1, duration, 0);
}
Tween Tween::ScaleY(Transform& target, float to, float duration) {
    return Make(kScaleAxis, target, &to, 1, duration, 1);
}
Tween Tween::ScaleZ(Transform& target, float to, float duration) {
    return Make(kScaleAxis, target, &to, 1, duration, 2);
}

}  // namespace lt
