#pragma once
// NavMeshAgent: a character that walks the navigation mesh of the surface it stands on, moving its
// transform each frame (in scaled time: a time scale of 0 freezes it).
//
// Paths are planned asynchronously: after SetDestination, pathPending reads true until the next
// frame's update. An agent is "on the mesh" once placed on a surface: enabling it places it at the
// nearest mesh point within kPlacementDistance, or it stays off the mesh with one error line (a
// surface built later picks it up quietly). Calls that steer or query a path on an agent that is
// not on a mesh log an error and do nothing.

#include <cstdint>
#include <limits>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace lt {

class NavMeshSurface;

enum class NavMeshPathStatus { Complete, Partial, Invalid };

class NavMeshAgent : public Component {
public:
    /// How far (on each axis) enabling or warping looks for the mesh.
    static constexpr float kPlacementDistance = 2.0f;
    static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

    // Designer fields; changes apply from the next update.
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;            // top speed, m/s
    float angularSpeed = 120.0f;   // turning, degrees/s
    float acceleration = 8.0f;     // m/s²
    float stoppingDistance = 0.0f; // comes to rest once the remaining path is this short
    bool autoBraking = true;       // slow down towards the end instead of stopping dead at it
    bool updateRotation = true;    // turn the transform towards the direction of travel

    /// Plans a path to the nearest mesh point of target; false when none is found.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return _destination; }
    /// Drops the path; the agent brakes to a halt.
    void ResetPath();
    /// Pauses and resumes along the current path without dropping it.
    bool isStopped() const;
    void SetIsStopped(bool stopped);

    Vector3 velocity() const;
    /// Along the path; kUnknownDistance without a path or while one is pending.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;

    /// Moves by offset, sliding along the mesh edges rather than leaving the mesh.
    void Move(Vector3 offset);
    bool isOnNavMesh() const;
    /// Places the agent at the nearest mesh point of position and drops its path; false when no
    /// mesh is near (the agent stays where it was).
    bool Warp(Vector3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;

    bool RequireOnMesh(const char* call) const;
    void WriteTransform();

    Ref<NavMeshSurface> _surface;  // the surface whose crowd holds the agent; null: off the mesh
    int _crowdIndex = -1;
    bool _hasDestination = false;  // kept across rebuilds of the surface
    Vector3 _destination{0, 0, 0};
    bool _isStopped = false;
    uint64_t _writtenVersion = 0;  // the transform's version after the agent last moved it
};

}  // namespace lt
