#pragma once
// Math: the engine's vector, rotation and colour types and the helpers the game uses.
//
// Frame: +X right, +Y up, +Z forward (left-handed). Angles are degrees. Euler angles apply Z, then
// X, then Y (q = qy * qx * qz), so a yaw of +90 turns +Z towards +X; reading them back gives
// values in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace lt {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

/// Named directions of the frame.
namespace vec3 {
inline constexpr Vector3 zero{0, 0, 0}, one{1, 1, 1};
inline constexpr Vector3 right{1, 0, 0}, left{-1, 0, 0};
inline constexpr Vector3 up{0, 1, 0}, down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1}, back{0, 0, -1};
}  // namespace vec3

/// RGBA colour with components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color&) const = default;
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// ---- Scalars ----
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where v lies between a and b, 0..1; 0 when a == b.
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
/// The shortest signed difference between two angles, in [-180, 180].
float DeltaAngle(float current, float target);
/// Critically damped spring towards target; velocity carries between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// ---- Vectors ----
inline float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
inline float Magnitude(Vector3 v) { return glm::length(v); }
inline float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
inline float Magnitude(Vector2 v) { return glm::length(v); }
inline float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
inline float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }
/// Unit vector; a (near) zero vector stays zero.
Vector3 Normalize(Vector3 v);
Vector2 Normalize(Vector2 v);
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
/// Unsigned angle between two directions, degrees in [0, 180].
float Angle(Vector3 from, Vector3 to);
/// Angle from -> to around axis, signed by the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

// ---- Rotations ----
/// Rotation from Euler angles in degrees (Z, then X, then Y).
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be;
/// identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = vec3::up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Spherical interpolation the shortest way; t clamped to 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
/// Angle in degrees between two rotations, in [0, 180].
float Angle(Quaternion a, Quaternion b);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
inline Quaternion Inverse(Quaternion q) { return glm::inverse(q); }
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
Quaternion NormalizeRotation(Quaternion q);

// ---- Colours ----
Color Lerp(Color a, Color b, float t);
Color LerpUnclamped(Color a, Color b, float t);

// ---- Matrices ----
Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 p) { return Vector3(m * Vector4(p, 1)); }
inline Vector3 MultiplyVector(const Matrix4x4& m, Vector3 v) { return Vector3(m * Vector4(v, 0)); }

/// Axis-aligned box.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi);
    /// Grows to hold the point.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
};

}  // namespace lt
