#pragma once
// Small walkable worlds for the path-finding tests: a surface with a floor and boxes, agents on
// it, and fixed-step running.

#include <functional>

#include "platform/core/core.h"
#include "platform/nav/nav.h"

namespace lt::test {

inline constexpr float kFrame = 1.0f / 30;

/// A surface object with a square floor (top at y = 0) centred at position, not yet built.
NavMeshSurface& MakeSurface(Vector3 position, float floorSize, const char* name = "Surface");
/// A solid box source under the surface, centred at the local position.
GameObject& AddBox(NavMeshSurface& surface, Vector3 center, Vector3 size, const char* name = "Box");
NavMeshAgent& MakeAgent(Vector3 position, const char* name = "Agent");
/// Steps the engine one fixed frame at a time for the given simulated seconds, or until done
/// returns true; returns whether it did.
bool RunUntil(Engine& engine, float seconds, const std::function<bool()>& done);
inline void RunFor(Engine& engine, float seconds) { RunUntil(engine, seconds, [] { return false; }); }
/// Horizontal distance, as the mesh lies slightly above the ground.
float FlatDistance(Vector3 a, Vector3 b);

}  // namespace lt::test
