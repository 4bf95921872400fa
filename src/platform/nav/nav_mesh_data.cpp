/*
 * Manages one surface's Detour objects after the builder has filled them. Tile layers pass through
 * the compressor unchanged, and the mesh process labels the polygons of each tile the cache
 * builds. Obstacle requests wait in the cache until repeated updates have worked them into the
 * mesh.
 */
#include "platform/nav/nav_mesh_data.h"

#include <DetourNavMeshBuilder.h>

#include <cstring>

namespace lt {

dtStatus PassThroughCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                         const int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, bufferSize);
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PassThroughCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                           unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, compressedSize);
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void WalkableMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Renumbers the cache's walkable area to 0, which the flag test below relies on. Any other
        // area gets no flag, so queries pass it over.
        if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
        polyFlags[i] = polyAreas[i] == 0 ? kWalkableFlag : 0;
    }
}

NavMeshData::NavMeshData() {
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
}

NavMeshData::~NavMeshData() {
    // After a build that stopped early some of these are still null, which Detour's free functions
    // accept.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(navMesh);
    dtFreeTileCache(tileCache);
}

bool NavMeshData::RemoveObstacle(dtObstacleRef obstacle) {
    dtStatus status = tileCache->removeObstacle(obstacle);
    // Retries once, and only if emptying the queue went without a failed tile.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL) && ApplyObstacleChanges()) status = tileCache->removeObstacle(obstacle);
    return dtStatusSucceed(status);
}

bool NavMeshData::ApplyObstacleChanges() {
    // Each update rebuilds one tile (a failed one is dropped) after taking the queued requests; a
    // few dozen cover any change a frame makes, and the cap keeps a failing cache from spinning.
    bool rebuilt = true;
    for (int i = 0; i < 256; ++i) {
        bool upToDate = false;
        // A failure is remembered but does not end the loop, so the remaining tiles are still
        // rebuilt.
        if (dtStatusFailed(tileCache->update(0, navMesh, &upToDate))) rebuilt = false;
        if (upToDate) return rebuilt;
    }
    return false;
}

bool NavMeshData::FindNearest(Vector3 point, Vector3 halfExtents, const dtQueryFilter& queryFilter, dtPolyRef& ref,
                              Vector3& nearest) const {
    ref = 0;
    float found[3];
    // Success with ref 0 means nothing lies within the extents.
    if (dtStatusFailed(query->findNearestPoly(Ptr(point), Ptr(halfExtents), &queryFilter, &ref, found)) || ref == 0)
        return false;
    // Written only on success; otherwise the caller's value stays.
    nearest = ToVector3(found);
    return true;
}

}  // namespace lt
