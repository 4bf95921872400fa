#pragma once
// Path finding over Recast/Detour (with its tile cache and crowd).
//
//   NavMeshSurface    builds a mesh at run time from the geometry below it; several at once
//   NavMeshSource     a box or triangle mesh of walkable geometry (NavMeshGeometrySource)
//   NavMeshModifier   leaves an object and its subtree out of the build
//   NavMeshAgent      walks a surface's mesh: destination, stop, move, warp
//   NavMeshObstacle   carves a hole while enabled (gates)
//   NavMesh           SamplePosition over every mesh
//   NavSystem         the frame's update of agents and obstacles

#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/nav_system.h"
