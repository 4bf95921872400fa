/*
 * Scalar, vector, rotation, colour, matrix and box helpers, written as free functions that keep no
 * state between calls. Degenerate input such as a zero direction or equal ends gets a defined
 * result instead of a division by zero, and several callers test for that exact result. Public
 * angles are in degrees and become radians only around the glm calls. SmoothDamp alone needs
 * memory from step to step, and its caller holds that in velocity.
 */
#include "platform/core/math.h"

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

namespace lt {

// Works for a falling range too: a = 10, b = 0, v = 8 gives -2 / -10 = 0.2.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Floor, unlike truncation, also wraps negatives upward: t = -30 with length 360 gives -30 + 360 =
// 330. The clamp absorbs rounding at the ends.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    // One full cycle is there and back, hence twice the length: t = 4 with length 3 gives 3 - |4 -
    // 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

namespace {
// The spring's decay over one step, from the Taylor form of exp(-omega * dt).
float SpringDecay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees is what limits its speed; target then moves to match,
    // so the real one is saved first for the overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Output now equals the real target, so velocity ends at zero and the next step starts
        // from rest.
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    Vector3 originalTarget = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot means the output lies beyond the target as seen from the start, the vector
    // form of the scalar overshoot test.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : vec3::zero;
    }
    return output;
}

Vector3 Normalize(Vector3 v) {
    float m = Magnitude(v);
    // Short vectors return exactly zero, which lets AngleAxis, LookRotation and FromToRotation
    // compare with vec3::zero.
    return m > kEpsilon ? v / m : vec3::zero;
}

Vector2 Normalize(Vector2 v) {
    float m = Magnitude(v);
    return m > kEpsilon ? v / m : Vector2(0, 0);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 toTarget = target - current;
    float distance = Magnitude(toTarget);
    if (distance == 0.0f || (maxDistance >= 0.0f && distance <= maxDistance)) return target;
    return current + toTarget / distance * maxDistance;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float m = Magnitude(v);
    return m > maxLength && m > 0.0f ? v * (maxLength / m) : v;
}

float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqr = SqrMagnitude(onNormal);
    return sqr < 1e-12f ? vec3::zero : onNormal * (Dot(v, onNormal) / sqr);
}

Quaternion Euler(Vector3 degrees) {
    Vector3 r = degrees * kDeg2Rad;
    // The rightmost factor acts first, so roll about Z, then pitch about X, then yaw about Y;
    // EulerAngles extracts in the matching YXZ order.
    return glm::angleAxis(r.y, vec3::up) * glm::angleAxis(r.x, vec3::right) * glm::angleAxis(r.z, vec3::forward);
}

Vector3 EulerAngles(Quaternion q) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
    Vector3 degrees(pitch * kRad2Deg, yaw * kRad2Deg, roll * kRad2Deg);
    for (int i = 0; i < 3; ++i) {
        degrees[i] = Repeat(degrees[i], 360.0f);
        // A tiny negative angle wraps to just under 360; snapping it makes an unrotated axis read
        // 0.
        if (degrees[i] >= 360.0f - 1e-4f) degrees[i] = 0.0f;
    }
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = Normalize(axis);
    if (n == vec3::zero) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Normalize(forward);
    if (f == vec3::zero) return Identity();
    Vector3 u = Normalize(up);
    // An up along the forward gives no frame; fall back to a rotation that only turns forward.
    if (u == vec3::zero || std::abs(Dot(f, u)) > 0.99999f) return FromToRotation(vec3::forward, f);
    return glm::normalize(glm::quatLookAtLH(f, u));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = Normalize(from), b = Normalize(to);
    if (a == vec3::zero || b == vec3::zero) return Identity();
    // glm::rotation expects unit vectors, hence the normalizing above.
    return glm::rotation(a, b);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, t); }

float Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot is dropped.
    float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, and RotateTowards relies on that
    // exact 0 to avoid dividing by it.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and maxDegrees 30, t is 1/3; the cap at 1 stops it from passing the
    // target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion NormalizeRotation(Quaternion q) {
    float len = glm::length(q);
    return len > 1e-12f ? q / len : Identity();
}

Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation, and the translation in the last column is
    // left unscaled.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    extents = (hi - lo) * 0.5f;
    // Uses the extents just computed, so the order matters.
    center = lo + extents;
}

// A default Bounds is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vector3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, as both boxes are axis-aligned.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

}  // namespace lt
