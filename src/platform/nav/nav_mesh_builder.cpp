/*
 * Turns world-space triangles and solid boxes into a tiled Detour mesh. The input is checked
 * first, then a grid of tiles is laid out from the low corner of its bounds. Each tile is
 * rasterised with Recast into layers that go into a tile cache, and the cache then builds the mesh
 * tiles from them. The query and the crowd come last, once the mesh is known to hold polygons. A
 * per-thread record of the last build's layers replaces the rasterising when settings and geometry
 * are equal.
 */
#include "platform/nav/nav_mesh_builder.h"

#include <Recast.h>

#include <cmath>
#include <cstring>

namespace lt {

namespace {

// Layers past the fourth in a tile are left out. The number also sizes the cache and the tile
// bits, so raising it lowers how many tiles fit.
constexpr int kMaxLayersPerTile = 4;
constexpr int kMaxVertsPerPoly = 6;

// One overload per Recast type, so a single pointer alias frees each object with its matching
// function.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
    void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
    void operator()(rcHeightfieldLayerSet* h) const { rcFreeHeightfieldLayerSet(h); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

// The smallest bit count whose power of two reaches v: 36 gives 6 (32 is too few, 64 enough), and
// 0 or 1 gives 0.
int Log2Ceil(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

using LayerBlob = std::vector<unsigned char>;

/// The layers of the last build and what they were built from. A stage's surface is built twice
/// over the same geometry (when the stage moves into place and again when it starts); the second
/// build adds the same layers to its cache instead of rasterising them again, so the mesh comes
/// out the same. Per thread: builds on different threads keep apart.
struct LastBuild {
    // Compared whole, so a change that does not affect the layers, such as maxAgents, also causes
    // a new rasterisation.
    NavMeshBuildSettings settings;
    NavGeometry geometry;
    std::vector<LayerBlob> layers;  // in the order they were added to the cache
    // False while a build is filling the layers, so one that fails half way is not replayed.
    bool valid = false;

    bool Matches(const NavMeshBuildSettings& s, const NavGeometry& g) const {
        return valid && settings == s && geometry == g;
    }
    bool AddTo(dtTileCache& cache) const {
        for (const LayerBlob& blob : layers) {
            // The cache frees a tile's data itself, with Detour's allocator, so it gets a fresh
            // copy and the blob stays here for the next build. When addTile fails the copy still
            // belongs to this function.
            auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(blob.size()), DT_ALLOC_PERM));
            if (!data) return false;
            std::memcpy(data, blob.data(), blob.size());
            if (dtStatusFailed(cache.addTile(data, static_cast<int>(blob.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                dtFree(data);
                return false;
            }
        }
        return true;
    }
};

LastBuild& LastBuildOnThisThread() {
    static thread_local LastBuild last;
    return last;
}

struct TileBuilder {
    // Held by reference: both must outlive the builder.
    const NavMeshBuildSettings& settings;
    const NavGeometry& geometry;
    rcConfig config{};
    rcContext context{false};
    std::vector<unsigned char> areas;
    // Index triples into geometry.vertices, refilled for each tile.
    std::vector<int> tileTriangles;
    std::vector<LayerBlob>* kept = nullptr;  // every layer added, copied here

    // Converts the settings from metres to the whole cells Recast counts in. Height and radius
    // round up and climb rounds down, so rounding does not let the agent through where it would
    // not fit.
    TileBuilder(const NavMeshBuildSettings& s, const NavGeometry& g) : settings(s), geometry(g) {
        config.cs = s.cellSize;
        config.ch = s.cellHeight;
        config.walkableSlopeAngle = s.agentSlope;
        config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
        // With the defaults, 0.75 m over 0.1 m cells is 7.5 and becomes 7, so the highest step
        // taken is 0.7 m.
        config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
        config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
        config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
        config.maxSimplificationError = 1.3f;
        config.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
        config.mergeRegionArea = config.minRegionArea * 10;
        config.maxVertsPerPoly = kMaxVertsPerPoly;
        config.tileSize = s.tileSize;
        // The extra rim lets the erosion at a tile's edge see walls that stand in the neighbouring
        // tile. By default the radius is 3 cells, the border 6 and the rasterised field 64 + 12 =
        // 76 cells wide.
        config.borderSize = config.walkableRadius + 3;
        config.width = config.tileSize + config.borderSize * 2;
        config.height = config.width;
        config.detailSampleDist = s.cellSize * 6;
        config.detailSampleMaxError = s.cellHeight;
    }

    /// Rasterises the tile's part of the geometry into cache layers and adds them to the cache.
    bool AddTileLayers(dtTileCache& cache, int tx, int ty, std::string& error) {
        const float tileWorld = config.tileSize * config.cs;
        const float border = config.borderSize * config.cs;
        const Vector3 origin = ToVector3(cache.getParams()->orig);
        float bmin[3] = {origin.x + tx * tileWorld - border, origin.y, origin.z + ty * tileWorld - border};
        float bmax[3] = {origin.x + (tx + 1) * tileWorld + border, 0, origin.z + (ty + 1) * tileWorld + border};
        Vector3 gmin, gmax;
        // The result can be ignored because BuildNavMeshData has already refused geometry without
        // bounds. Every tile takes the full height range, so height cells start at the same level
        // across the grid.
        geometry.Bounds(gmin, gmax);
        bmin[1] = gmin.y;
        bmax[1] = gmax.y;

        SelectTriangles(bmin, bmax);
        // A tile with nothing in it is no error; the grid simply has a gap there.
        if (tileTriangles.empty()) return true;

        RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
        if (!rcCreateHeightfield(&context, *solid, config.width, config.height, bmin, bmax, config.cs, config.ch))
            return Fail(error, "could not allocate a height field");
        const int triangleCount = static_cast<int>(tileTriangles.size() / 3);
        const int vertexCount = static_cast<int>(geometry.vertices.size());
        // Recast reads the vertices as packed floats, so Vector3 must stay three floats without
        // padding.
        const float* verts = Ptr(geometry.vertices.front());
        // Starts every triangle as unwalkable; the marking below only raises those within the
        // slope limit. Steeper ones are still rasterised, as obstacles.
        areas.assign(triangleCount, 0);
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts, vertexCount, tileTriangles.data(),
                                triangleCount, areas.data());
        if (!rcRasterizeTriangles(&context, verts, vertexCount, tileTriangles.data(), areas.data(), triangleCount,
                                  *solid, config.walkableClimb))
            return Fail(error, "could not rasterise the triangles");
        // This filter comes first because it makes low kerbs walkable again, and the next two may
        // then reject those spans for a ledge or for too little headroom.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

        RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
        if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
            return Fail(error, "could not build the compact height field");
        // Must precede the erosion, so that the agent's radius is also kept clear around the
        // solids.
        ClearSolids(*compact);
        if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
            return Fail(error, "could not erode the walkable area");

        RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
        // Splits overlapping floors into separate layers and strips the border again, leaving
        // tileSize cells a side.
        if (!rcBuildHeightfieldLayers(&context, *compact, config.borderSize, config.walkableHeight, *layers))
            return Fail(error, "could not build the height field layers");

        for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx;
            header.ty = ty;
            header.tlayer = i;
            std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
            std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
            // These fit a byte because BuildNavMeshData limits the tile size to 255.
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            unsigned char* data = nullptr;
            int dataSize = 0;
            if (dtStatusFailed(dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas,
                                                     layer.cons, &data, &dataSize)))
                return Fail(error, "could not store a tile layer");
            // Copied before the hand-over, since the cache owns the data once addTile succeeds.
            if (kept) kept->emplace_back(data, data + dataSize);
            if (dtStatusFailed(cache.addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                dtFree(data);
                return Fail(error, "could not add a tile layer to the cache");
            }
        }
        return true;
    }

    // Only triangles whose box meets the tile's; Recast would clip the rest away anyway.
    void SelectTriangles(const float* bmin, const float* bmax) {
        tileTriangles.clear();
        const auto& v = geometry.vertices;
        const auto& t = geometry.triangles;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 &a = v[t[i]], &b = v[t[i + 1]], &c = v[t[i + 2]];
            // Height is not tested, and a triangle that only touches the box is kept. One that
            // spans several tiles is picked for each: with the defaults and an origin at 0, tile 0
            // covers -1 to 11.67 m and tile 1 starts at 9.67 m, so a triangle from 11 to 12 m goes
            // into both.
            if (std::max({a.x, b.x, c.x}) < bmin[0] || std::min({a.x, b.x, c.x}) > bmax[0] ||
                std::max({a.z, b.z, c.z}) < bmin[2] || std::min({a.z, b.z, c.z}) > bmax[2])
                continue;
            tileTriangles.insert(tileTriangles.end(), {t[i], t[i + 1], t[i + 2]});
        }
    }

    // Recast sees surfaces, not volumes: the floor enclosed by a box would be a walkable island.
    // The box's own top stays walkable, so the cleared slab stops a little below it.
    void ClearSolids(rcCompactHeightfield& compact) {
        for (const NavGeometry::Solid& solid : geometry.solids) {
            std::vector<float> footprint;
            for (const Vector3& p : solid.footprint) footprint.insert(footprint.end(), {p.x, p.y, p.z});
            // For a box from 0 to 1 m with 0.1 m cells this clears -0.1 to 0.8 m: the floor level
            // with its base goes, its top stays.
            rcMarkConvexPolyArea(&context, footprint.data(), static_cast<int>(solid.footprint.size()),
                                 solid.minY - config.ch, solid.maxY - 2 * config.ch, RC_NULL_AREA, compact);
        }
    }

    static bool Fail(std::string& error, const char* what) {
        error = what;
        return false;
    }
};

}  // namespace

std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings, const NavGeometry& geometry,
                                              std::string& error) {
    Vector3 gmin, gmax;
    if (!geometry.Bounds(gmin, gmax) || geometry.triangles.empty()) {
        error = "no walkable geometry below the surface";
        return nullptr;
    }
    if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 8 || settings.tileSize > 255 ||
        settings.agentRadius < 0 || settings.agentHeight <= 0) {
        error = "cell size, cell height and agent height must be positive and the tile size 8..255";
        return nullptr;
    }

    // Built only after the checks above, because its constructor divides by the cell sizes.
    TileBuilder builder(settings, geometry);
    const float tileWorld = settings.tileSize * settings.cellSize;
    // Rounds up so a partly covered tile counts: 25 m over tiles of 10.67 m gives 3. Geometry flat
    // along an axis still gets one tile.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((gmax.x - gmin.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((gmax.z - gmin.z) / tileWorld)));
    // A grid of 3 by 3 tiles needs 36 layer slots, hence 6 bits. Reaching 14 means more than 8192
    // slots and is refused, so each tile keeps room for at least 512 polygons.
    const int tileBits = std::min(14, Log2Ceil(static_cast<unsigned>(tilesX * tilesZ * kMaxLayersPerTile)));
    if (tileBits >= 14) {
        error = "the geometry spans too many tiles; raise the tile size";
        return nullptr;
    }

    // Owns each Detour object from its allocation on, so any early return below frees what exists
    // so far.
    auto data = std::make_unique<NavMeshData>();
    data->boundsMin = gmin;
    data->boundsMax = gmax;
    data->agentRadius = settings.agentRadius;

    dtTileCacheParams cacheParams{};
    // The mesh parameters below must use the same origin and tile size, or tile coordinates would
    // mean different places in the two.
    std::memcpy(cacheParams.orig, Ptr(gmin), sizeof(cacheParams.orig));
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = settings.tileSize;
    cacheParams.height = settings.tileSize;
    // In metres here, unlike the cell counts in the builder's config.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = builder.config.maxSimplificationError;
    cacheParams.maxTiles = tilesX * tilesZ * kMaxLayersPerTile;
    cacheParams.maxObstacles = settings.maxObstacles;
    data->tileCache = dtAllocTileCache();
    // The cache keeps pointers to these three members, so they must live as long as it does.
    if (!data->tileCache ||
        dtStatusFailed(data->tileCache->init(&cacheParams, &data->allocator, &data->compressor, &data->meshProcess))) {
        error = "could not create the tile cache";
        return nullptr;
    }

    dtNavMeshParams meshParams{};
    std::memcpy(meshParams.orig, Ptr(gmin), sizeof(meshParams.orig));
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);  // 32-bit refs leave 22 bits for tile and polygon
    data->navMesh = dtAllocNavMesh();
    if (!data->navMesh || dtStatusFailed(data->navMesh->init(&meshParams))) {
        error = "could not create the navigation mesh";
        return nullptr;
    }

    LastBuild& last = LastBuildOnThisThread();
    if (last.Matches(settings, geometry)) {
        if (!last.AddTo(*data->tileCache)) {
            error = "could not add a tile layer to the cache";
            return nullptr;
        }
    } else {
        // Cleared before the first tile and set again only after the last, so an error return in
        // between leaves no partial record to match.
        last.valid = false;
        last.layers.clear();
        builder.kept = &last.layers;
        for (int ty = 0; ty < tilesZ; ++ty)
            for (int tx = 0; tx < tilesX; ++tx)
                if (!builder.AddTileLayers(*data->tileCache, tx, ty, error)) return nullptr;
        last.settings = settings;
        last.geometry = geometry;
        last.valid = true;
    }
    for (int ty = 0; ty < tilesZ; ++ty)
        for (int tx = 0; tx < tilesX; ++tx)
            if (dtStatusFailed(data->tileCache->buildNavMeshTilesAt(tx, ty, data->navMesh))) {
                error = "could not build the mesh tiles";
                return nullptr;
            }

    // The const reference selects Detour's public getTile; the non-const overload is private.
    const dtNavMesh& mesh = *data->navMesh;
    // Slots without a header hold no tile.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) data->polygonCount += tile->header->polyCount;
    if (data->polygonCount == 0) {
        error = "the geometry below the surface has no walkable area for the agent";
        return nullptr;
    }

    data->query = dtAllocNavMeshQuery();
    data->crowd = dtAllocCrowd();
    // The query gets a pool of 2048 search nodes, which bounds how far one path search can spread.
    // The crowd's largest agent radius is four times the surface's, 2 m by default, and at least
    // 0.4 m when that radius is 0.
    if (!data->query || dtStatusFailed(data->query->init(data->navMesh, 2048)) || !data->crowd ||
        !data->crowd->init(settings.maxAgents, std::max(settings.agentRadius, 0.1f) * 4, data->navMesh)) {
        error = "could not create the path query or the crowd";
        return nullptr;
    }
    return data;
}

}  // namespace lt
