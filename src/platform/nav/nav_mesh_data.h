#pragma once
// NavMeshData: one surface's Detour objects (tile cache, mesh, query, crowd). Internal to the
// module: public headers only forward-declare it, so Recast stays behind the module's interface.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>

#include "platform/core/math.h"

namespace lt {

/// The one area this module builds: walkable ground. Its polygons carry flag 1, the filter bit of
/// area 0 in an area mask (Detour's filter rejects polygons whose flags are 0).
inline constexpr unsigned short kWalkableFlag = 1;

/// No compression library ships with Detour here; tiles are stored as they are.
struct PassThroughCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

/// Gives rebuilt tiles their area and flags so queries accept them.
struct WalkableMeshProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

struct NavMeshData {
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Queues the removal of an obstacle, applying the queued changes first when the queue is
    /// full; false when the cache refuses it.
    bool RemoveObstacle(dtObstacleRef obstacle);
    /// Rebuilds the tiles touched by obstacle changes, all of them before returning; false when a
    /// tile could not be rebuilt (the mesh there keeps its old shape).
    bool ApplyObstacleChanges();
    /// The nearest point of the mesh within the half extents of point; false when none.
    bool FindNearest(Vector3 point, Vector3 halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                     Vector3& nearest) const;

    // Destroyed in reverse order: the crowd and query refer to the mesh, the cache to its helpers.
    dtTileCacheAlloc allocator;
    PassThroughCompressor compressor;
    WalkableMeshProcess meshProcess;
    dtTileCache* tileCache = nullptr;
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;  // every area
    Vector3 boundsMin{0}, boundsMax{0};
    float agentRadius = 0;  // the mesh keeps this far from walls; carved holes grow by it too
    int polygonCount = 0;
};

inline const float* Ptr(const Vector3& v) { return &v.x; }
inline Vector3 ToVector3(const float* p) { return Vector3(p[0], p[1], p[2]); }

}  // namespace lt
