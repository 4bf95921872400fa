#pragma once
// Inside the physics module only: the Bullet side of PhysicsWorld. Public headers never include
// this file, so Bullet stays behind the module's interface.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"

namespace lt {

class CharacterJoint;

namespace detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// Broadphase groups. Static and kinematic objects only meet dynamic ones, triggers meet nothing
// in the broadphase (their overlaps are tested fresh each step); queries see everything.
enum Group : int {
    kGroupDynamic = 1,
    kGroupStatic = 2,
    kGroupKinematic = 4,
    kGroupTrigger = 8,
    kGroupQuery = 16,
};
inline constexpr int kAllGroups = kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupTrigger | kGroupQuery;

// Contacts this close count as touching (the host's default contact offset).
inline constexpr float kContactOffset = 0.01f;

struct BodySlot;
struct ColliderSlot;

/// What a Bullet object stands for: one standalone collider or one body.
struct ObjectOwner {
    ColliderSlot* standalone = nullptr;
    BodySlot* body = nullptr;
};

struct ColliderSlot {
    Collider* collider = nullptr;
    Rigidbody* attached = nullptr;  // the body it moves with, also for triggers
    BodySlot* body = nullptr;       // set while it is a child of that body's compound
    int childIndex = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    // Standalone colliders (static or trigger) own their Bullet object.
    std::unique_ptr<btCompoundShape> holder;
    std::unique_ptr<btCollisionObject> object;
    ObjectOwner owner;
    bool dirty = true;
    uint64_t seenVersion = 0;
    Vector3 builtScale{1, 1, 1};
    btTransform builtRelative = btTransform::getIdentity();  // to the body's transform
    size_t index = 0;                                        // place in Impl::colliders
};

struct BodySlot {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<ColliderSlot*> colliders;  // by compound child index
    Vector3 centerOfMass{0, 0, 0};         // in the transform's unscaled space
    ObjectOwner owner;
    bool dirty = true;
    bool inWorld = false;
    uint64_t seenVersion = 0;
    uint32_t generation = 0;  // bumped by every rebuild; joints are remade when it changes
    Vector3 velocityBeforeStep{0, 0, 0};  // contacts report the speed of the impact, not after it
    size_t index = 0;
};

struct JointSlot {
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
    BodySlot* a = nullptr;
    BodySlot* b = nullptr;
    uint32_t generationA = 0, generationB = 0;
    bool framesKnown = false;
    btTransform frameA = btTransform::getIdentity();  // in A's transform space
    btTransform frameB = btTransform::getIdentity();  // in B's transform space, or world
    size_t index = 0;
};

/// One sighting of a reporting pair in this step: a trigger overlap, or one contact point.
struct Sighting {
    uint64_t key = 0;
    uint32_t order = 0;         // sightings of one pair keep the order Bullet gave them
    ColliderSlot* a = nullptr;  // the lower object index
    ColliderSlot* b = nullptr;
    bool trigger = false;
    bool hasContact = false;
    ContactPoint contact;       // normal points towards a
    Vector3 impulseOnA{0, 0, 0};
};

/// A pair touching since an earlier step; the world keeps them sorted by key.
struct PairState {
    uint64_t key = 0;
    Ref<Collider> a, b;
    bool trigger = false;
};

enum class Phase { Enter, Stay, Exit };

struct PendingEvent {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    size_t firstContact = 0, contactCount = 0;  // in Impl::contactPoints, normals towards a
    Vector3 impulseOnA{0, 0, 0};
    Vector3 relativeVelocity{0, 0, 0};  // b's body minus a's, before the step
};

uint64_t PairKey(const Collider& a, const Collider& b);
/// The collider behind a Bullet object and a compound child index.
ColliderSlot* ResolveCollider(const btCollisionObject* object, int childIndex);
/// Unscaled world placement of a transform.
btTransform WorldPose(const Transform& transform);
/// Marks the transform's world values fresh and returns their version, so the next change shows.
uint64_t SeenVersion(const Transform& transform);

/// Builds the Bullet shape of a collider at the given scale; `dynamic` turns meshes convex.
std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const ShapeDescription& description, Vector3 scale,
                                             bool dynamic, std::unique_ptr<btTriangleMesh>& mesh);
/// The collider-space offset of the shape, already scaled.
Vector3 ScaledCenter(const ShapeDescription& description, Vector3 scale);

}  // namespace detail

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // ---- Structure ----
    void MarkDirty() { anyDirty = true; }
    void ApplyPending();
    void Detach(detail::ColliderSlot& slot);
    void Attach(detail::ColliderSlot& slot);
    void BuildStandalone(detail::ColliderSlot& slot);
    void RebuildBody(detail::BodySlot& body);
    void SyncJoints();
    void RemoveConstraint(detail::JointSlot& joint);
    void CreateConstraint(detail::JointSlot& joint);
    Rigidbody* FindAttachedBody(const Collider& collider) const;
    void ForgetPairsOf(const Collider& collider);
    void ForgetPair(uint64_t key);

    // ---- Stepping ----
    /// Picks up moved, scaled and re-parented colliders; moves standalone Bullet objects.
    void SyncColliders();
    void SyncBodies();
    void WriteBack();
    void GatherEvents();
    void DeliverEvents();
    /// Rebuilds and moves what changed, so queries between steps see the scene as it is.
    void Flush();

    bool IsIgnored(const Collider& a, const Collider& b) const;
    bool BodiesIgnored(const btCollisionObject* a, const btCollisionObject* b) const;

    PhysicsWorld& owner;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> ignoreFilter;

    std::vector<std::unique_ptr<detail::ColliderSlot>> colliders;
    std::vector<std::unique_ptr<detail::BodySlot>> bodies;
    std::vector<std::unique_ptr<detail::JointSlot>> joints;
    bool anyDirty = false;
    size_t triggerCount = 0;

    std::unordered_set<uint64_t> ignored;  // PairKey of colliders
    std::vector<detail::PairState> pairs;  // sorted by key
    std::vector<detail::PendingEvent> events;
    std::vector<ContactPoint> contactPoints;  // of this step's events
    // Scratch of the step, kept so that steady steps reuse their capacity.
    std::vector<detail::PairState> pairsAfter;
    std::vector<detail::Sighting> sightings;
    std::vector<detail::ColliderSlot*> overlapping;
    std::vector<Ref<Component>> receivers;
    Collision delivered;
    std::vector<std::pair<int, detail::BodySlot*>> writeOrder;
};

}  // namespace lt
