#pragma once
// Builds a surface's tiled navigation mesh, with a tile cache so that obstacles can carve it.

#include <memory>
#include <string>

#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_data.h"

namespace lt {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;
    float agentSlope = 45.0f;  // degrees
    float cellSize = 0.5f / 3.0f;
    float cellHeight = 0.1f;
    int tileSize = 64;         // cells per tile side
    float minRegionArea = 2.0f;  // square metres; smaller islands are dropped
    int maxObstacles = 128;
    int maxAgents = 128;

    bool operator==(const NavMeshBuildSettings&) const = default;
};

/// The new mesh, or null with the reason in error.
std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings, const NavGeometry& geometry,
                                              std::string& error);

}  // namespace lt
