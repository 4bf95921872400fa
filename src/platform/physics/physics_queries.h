#pragma once
// Physics: queries against the colliders in the world and the ignore-pair switch.
//
// Layer masks select colliders by their object's layer (bit 1 << layer). Queries see the world
// as of the last physics step; triggers are hit unless QueryTriggers::Ignore is given.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace lt {

class Collider;
class Rigidbody;

inline constexpr int kAllLayers = -1;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // empty for a static collider
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
};

class Physics {
public:
    /// The nearest collider along the ray within maxDistance; direction need not be unit length.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e6f,
                        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e6f, int layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    /// The nearest collider a sphere meets when swept along the ray; colliders it starts inside
    /// are not reported.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = 1e6f,
                           int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    /// Stops (or restarts) collisions and events between two colliders. Their current contact is
    /// forgotten without an exit; after un-ignoring, a pair still touching enters again. The
    /// setting holds while both stay in the world and is lost when either leaves it. Solid
    /// colliders on the same two bodies are ignored body-wide.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace lt
