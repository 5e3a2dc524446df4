/*
 * Turns surfaces, links and obstacles into a Detour navigation mesh, answers queries on it and
 * moves agents over it with Detour's crowd. Changes to surfaces, links or settings just raise
 * dirty_; the next Build, reached from queries, SetDestination, Warp and Step, redoes the mesh
 * once for all of them. Step builds first, then recarves moved obstacles, then moves agents, so
 * they steer on the current mesh. Without geometry the mesh, query and crowd are null and have to
 * be tested before use. An agent is in the crowd, on a link or off the mesh.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"

namespace engine {

namespace {

// When the crowd is full addAgent returns -1, and the agent stays off the mesh.
constexpr int kMaxAgents = 128;
constexpr int kMaxObstacles = 256;
// A route through more polygons is cut to this length and then reported as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 128;
constexpr size_t kCachedLevels = 8;
// Half sizes of the search box: a path end or ray start may lie up to 4 units from the mesh along
// each axis.
const float kTargetExtents[3] = {4, 4, 4};

using TileLayers = std::vector<std::vector<unsigned char>>;
// Holds plain bytes rather than Detour objects, so it outlives the mesh it came from and can fill
// a new one.
struct CachedLevel {
    Vector3 origin;
    int tilesX = 0, tilesZ = 0;
    std::vector<TileLayers> tiles;  // by z * tilesX + x
    // The finished mesh tiles in the order they were added, before any carving; empty until
    // the first build of the level finished.
    std::vector<std::vector<unsigned char>> meshTiles;
};

// Built levels by geometry and links, for the process's lifetime (a reload skips the voxel
// and mesh builds).
std::map<uint64_t, CachedLevel>& LevelCache() {
    static std::map<uint64_t, CachedLevel> cache;
    return cache;
}

// FNV-1a: each byte is xored in before the multiplication, and the unsigned product is meant to
// wrap. Passing the previous result as hash chains several buffers into one key.
uint64_t Fnv(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Hashes the raw elements, so T must have no padding, whose bytes could differ between equal
// values. An empty vector leaves the hash unchanged.
template <class T>
uint64_t Fnv(uint64_t hash, const std::vector<T>& values) {
    return Fnv(hash, values.data(), values.size() * sizeof(T));
}

// Hands Detour its own copy of the bytes (it frees them); false when add refused them.
template <class Add>
bool AddCopy(const std::vector<unsigned char>& bytes, Add add) {
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    std::memcpy(data, bytes.data(), bytes.size());
    // After a success the buffer belongs to Detour, provided the add call passes the matching
    // free-data flag; after a failure it is still ours to free.
    if (dtStatusSucceed(add(data, static_cast<int>(bytes.size())))) return true;
    dtFree(data);
    return false;
}

// Smallest power of two not below v: 5 gives 8, 8 stays 8, and anything up to 1 gives 1.
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Rounds down: 256 gives 8 and 300 gives 8 as well. Values below 2 give 0.
int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v)
        ++r;
    return r;
}

struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

Vector3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

// Ignores height, so a difference in ground level does not count as distance.
float Distance2D(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

// Holds the Detour objects and is itself the tile cache's mesh callback, which gives process
// access to the link arrays each time a tile is built or recarved.
struct NavWorld::Impl : dtTileCacheMeshProcess {
    NavWorld* owner = nullptr;
    // Members are destroyed in reverse order, so the crowd and query go before the mesh they point
    // into, and the allocator outlasts the tile cache that uses it.
    dtTileCacheAlloc alloc;
    std::unique_ptr<dtTileCache, NavMeshDeleter> tileCache;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> navMesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
    std::unique_ptr<dtCrowd, NavMeshDeleter> crowd;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    bool carvePending = false;  // obstacle requests the tile cache has not built yet
    // The first filterCount entries give the area mask behind each crowd filter in use.
    int filterMasks[DT_CROWD_MAX_QUERY_FILTER_TYPE] = {};
    int filterCount = 0;

    // Off-mesh links as the mesh build takes them; a link's user id is its index + 1.
    std::vector<Ref<OffMeshLink>> links;
    // Parallel arrays with one entry per link, except linkVerts with six floats (start, then end).
    // They must stay unchanged between rebuilds, because carving a tile later runs process on them
    // again.
    std::vector<float> linkVerts, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirs;
    std::vector<unsigned int> linkIds;

    // The links go into every finished tile, so they are part of what a cached level was built from.
    uint64_t LevelKey(const NavGeometry& g, const NavBuildSettings& s) const {
        // The settings can be hashed as raw bytes because their fields are all four bytes wide and
        // leave no padding.
        uint64_t hash = 14695981039346656037ull;
        hash = Fnv(hash, g.vertices);
        hash = Fnv(hash, g.triangles);
        hash = Fnv(hash, g.areas);
        hash = Fnv(hash, &s, sizeof(s));
        hash = Fnv(hash, linkVerts);
        hash = Fnv(hash, linkRadii);
        hash = Fnv(hash, linkFlags);
        hash = Fnv(hash, linkAreas);
        hash = Fnv(hash, linkDirs);
        return Fnv(hash, linkIds);
    }

    // Recast areas come in shifted by one (0 is "no ground"); polygons get one flag bit per area.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // Area 2 arrives as 3, is set back to 2 and gets flag 1 << 2 = 4, the bit that area
            // masks test.
            polyAreas[i] = static_cast<unsigned char>(polyAreas[i] - 1);
            polyFlags[i] = static_cast<unsigned short>(1u << polyAreas[i]);
        }
        // Each tile is offered the whole link list; Detour keeps the links that start inside the
        // tile.
        params->offMeshConCount = static_cast<int>(linkIds.size());
        params->offMeshConVerts = linkVerts.data();
        params->offMeshConRad = linkRadii.data();
        params->offMeshConFlags = linkFlags.data();
        params->offMeshConAreas = linkAreas.data();
        params->offMeshConDir = linkDirs.data();
        params->offMeshConUserID = linkIds.data();
    }

    // A polygon passes when it shares a flag with the mask: mask 5 admits areas 0 and 2, and kAll
    // becomes 0xffff. Costs are copied in, so a filter does not follow later changes to
    // areaCosts_.
    dtQueryFilter Filter(int areaMask) const {
        dtQueryFilter filter;
        filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
        for (int a = 0; a < NavAreas::kCount; ++a)
            filter.setAreaCost(a, owner->areaCosts_[a]);
        return filter;
    }

    // The crowd has a few filter slots; agents with the same mask share one.
    unsigned char FilterSlot(int areaMask) {
        for (int i = 0; i < filterCount; ++i) {
            if (filterMasks[i] == areaMask) return static_cast<unsigned char>(i);
        }
        if (filterCount == DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
        // A slot keeps its mask until the next rebuild resets filterCount, so agents already
        // holding its number stay correct.
        filterMasks[filterCount] = areaMask;
        *crowd->getEditableFilter(filterCount) = Filter(areaMask);
        return static_cast<unsigned char>(filterCount++);
    }

    // Returns 0 when no polygon that passes the mask touches the box; callers have to check that
    // before they read nearest.
    dtPolyRef Nearest(Vector3 point, const float* extents, int areaMask, float* nearest) const {
        dtPolyRef ref = 0;
        dtQueryFilter filter = Filter(areaMask);
        query->findNearestPoly(&point.x, extents, &filter, &ref, nearest);
        return ref;
    }

    // Null for an agent that is off the mesh or on a link, which is how the read-only agent
    // queries tell those cases apart.
    const dtCrowdAgent* Agent(const NavMeshAgent& agent) const {
        return crowd && agent.crowdIndex_ >= 0 ? crowd->getAgent(agent.crowdIndex_) : nullptr;
    }
};

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {
    // Filter reads the area costs through this pointer, so it has to be set before the first
    // query.
    impl_->owner = this;
    std::fill(std::begin(areaCosts_), std::end(areaCosts_), 1.f);
}

// Defined here because destroying the unique_ptr needs the complete Impl type.
NavWorld::~NavWorld() = default;

void NavWorld::SetSettings(const NavBuildSettings& settings) {
    settings_ = settings;
    dirty_ = true;
}

void NavWorld::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= NavAreas::kCount) return;
    // Detour's search estimates the rest of a route by straight distance; a cost below 1 would
    // make that estimate too high and could hide the cheapest route. A cost of 0.5 is therefore
    // stored as 1.
    areaCosts_[area] = std::max(cost, 1.f);
    // The crowd holds its own copies of the filters, so they are refreshed here; other queries
    // create a new one per call.
    for (int i = 0; impl_->crowd && i < impl_->filterCount; ++i) {
        *impl_->crowd->getEditableFilter(i) = impl_->Filter(impl_->filterMasks[i]);
    }
}

float NavWorld::AreaCost(int area) const {
    return area >= 0 && area < NavAreas::kCount ? areaCosts_[area] : 1.f;
}

// Raising a flag instead of building lets a scene that enables many surfaces pay for one rebuild.
void NavWorld::SurfacesChanged() {
    dirty_ = true;
}
void NavWorld::AddLink(OffMeshLink&) {
    dirty_ = true;
}
void NavWorld::RemoveLink(OffMeshLink&) {
    dirty_ = true;
}
void NavWorld::LinkActivationChanged(OffMeshLink&) {
    // Opening or closing a link changes flags on its existing polygons, so no rebuild is needed.
    // Without a mesh this does nothing, and Rebuild applies the state later.
    ApplyLinkFlags();
}

void NavWorld::Build() {
    if (dirty_) Rebuild();
}

// The pointer may be null and is good until the next rebuild, which frees the mesh.
const dtNavMesh* NavWorld::NativeMesh() {
    Build();
    return impl_->navMesh.get();
}

// ---- building

void NavWorld::Rebuild() {
    // Cleared first because SetDestination, called below for resuming agents, calls Build and
    // would otherwise enter Rebuild again.
    dirty_ = false;
    Impl& m = *impl_;
    // Indices and obstacle handles refer to the crowd and tile cache about to be freed, so they
    // are forgotten before the new ones hand out their own.
    for (NavMeshAgent* agent : m.agents)
        agent->crowdIndex_ = -1;
    for (NavMeshObstacle* obstacle : m.obstacles)
        obstacle->obstacleRef_ = 0;
    // The crowd and query point into the mesh and are released before it.
    m.crowd.reset();
    m.query.reset();
    m.navMesh.reset();
    m.tileCache.reset();
    m.filterCount = 0;

    NavGeometry geometry;
    for (NavMeshSurface* surface : GameObject::FindObjectsOfType<NavMeshSurface>()) {
        if (surface->IsActiveAndEnabled()) geometry.Add(surface->CollectGeometry());
    }
    // With nothing to build the Detour objects stay null; queries then fail and agents stay off
    // the mesh.
    if (geometry.triangles.empty()) return;

    m.links.clear();
    m.linkVerts.clear();
    m.linkRadii.clear();
    m.linkFlags.clear();
    m.linkAreas.clear();
    m.linkDirs.clear();
    m.linkIds.clear();
    for (OffMeshLink* link : GameObject::FindObjectsOfType<OffMeshLink>()) {
        // A link that lacks an end has no line to cross and is skipped; it gets no user id either.
        if (!link->IsActiveAndEnabled() || !link->StartTransform() || !link->EndTransform()) continue;
        Vector3 a = link->StartTransform()->Position(), b = link->EndTransform()->Position();
        m.links.emplace_back(link);
        m.linkVerts.insert(m.linkVerts.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
        m.linkRadii.push_back(link->Width());
        m.linkFlags.push_back(static_cast<unsigned short>(1u << link->Area()));
        m.linkAreas.push_back(static_cast<unsigned char>(link->Area()));
        m.linkDirs.push_back(link->BiDirectional() ? DT_OFFMESH_CON_BIDIR : 0);
        // The link is already in the list, so the first gets id 1 and 0 stays free for "no link".
        m.linkIds.push_back(static_cast<unsigned int>(m.links.size()));
    }

    // Geometry is gathered on each rebuild to form the key; what a hit saves is the voxel and mesh
    // work.
    uint64_t key = m.LevelKey(geometry, settings_);
    auto& cache = LevelCache();
    auto cached = cache.find(key);
    if (cached == cache.end()) {
        CachedLevel level;
        Vector3 lo = geometry.vertices[0], hi = geometry.vertices[0];
        for (const Vector3& v : geometry.vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        level.origin = lo;
        // Rounds up so that the last tile covers the far edge: 30 m at 12.8 m a tile is 2.34, so 3
        // tiles. A level without extent still gets one.
        level.tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / settings_.TileWidth())));
        level.tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / settings_.TileWidth())));
        float top = hi.y + settings_.agentHeight;
        for (int z = 0; z < level.tilesZ; ++z) {
            for (int x = 0; x < level.tilesX; ++x) {
                level.tiles.push_back(BuildTileLayers(geometry, settings_, lo, top, x, z));
            }
        }
        // Room is made before the insert, so the level just built cannot be the one dropped.
        if (cache.size() >= kCachedLevels) cache.erase(cache.begin());
        cached = cache.emplace(key, std::move(level)).first;
    }
    CachedLevel& level = cached->second;

    int layerCount = 0;
    for (const TileLayers& tile : level.tiles)
        layerCount += static_cast<int>(tile.size());
    // A power of two with at least twice the slots now filled: 100 layers ask for 200 and get 256.
    const int maxTiles = NextPowerOfTwo(std::max(layerCount, 1) * 2);

    dtTileCacheParams cacheParams{};
    std::memcpy(cacheParams.orig, &level.origin.x, sizeof(cacheParams.orig));
    cacheParams.cs = settings_.cellSize;
    cacheParams.ch = settings_.cellHeight;
    cacheParams.width = settings_.tileSize;
    cacheParams.height = settings_.tileSize;
    cacheParams.walkableHeight = settings_.agentHeight;
    cacheParams.walkableRadius = settings_.agentRadius;
    cacheParams.walkableClimb = settings_.agentClimb;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = maxTiles;
    cacheParams.maxObstacles = kMaxObstacles;
    m.tileCache.reset(dtAllocTileCache());
    // Passing the Impl as the mesh process makes the tile cache call process for each tile it
    // builds, so the link arrays must be filled by now.
    if (dtStatusFailed(m.tileCache->init(&cacheParams, &m.alloc, &NavCompressor(), &m))) return;

    dtNavMeshParams meshParams{};
    std::memcpy(meshParams.orig, &level.origin.x, sizeof(meshParams.orig));
    meshParams.tileWidth = settings_.TileWidth();
    meshParams.tileHeight = settings_.TileWidth();
    meshParams.maxTiles = maxTiles;
    // Tile and polygon numbers share 22 bits, which leaves 10 for the salt in Detour's default
    // 32-bit references, the fewest its init accepts. With 256 tiles, 8 bits go to the tile and 14
    // to the polygon, so 16384 polygons a tile.
    meshParams.maxPolys = 1 << std::max(1, 22 - Log2(maxTiles));
    m.navMesh.reset(dtAllocNavMesh());
    if (dtStatusFailed(m.navMesh->init(&meshParams))) return;

    // The layers always go into the tile cache: obstacles carve the tiles they touch from them.
    const bool meshCached = !level.meshTiles.empty();
    for (const TileLayers& tile : level.tiles) {
        for (const std::vector<unsigned char>& layer : tile) {
            dtCompressedTileRef ref = 0;
            if (!AddCopy(layer, [&](unsigned char* data, int size) {
                    return m.tileCache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, &ref);
                })) {
                continue;
            }
            // The callback adds areas, flags and links here; tiles from the cache already contain
            // them.
            if (!meshCached) m.tileCache->buildNavMeshTile(ref, m.navMesh.get());
        }
    }
    if (meshCached) {
        for (const std::vector<unsigned char>& tile : level.meshTiles) {
            AddCopy(tile, [&](unsigned char* data, int size) {
                return m.navMesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
            });
        }
    } else {
        // The const reference selects the public getTile overload; the non-const one is private to
        // Detour.
        const dtNavMesh& view = *m.navMesh;
        for (int i = 0; i < view.getMaxTiles(); ++i) {
            const dtMeshTile* tile = view.getTile(i);
            // Has to happen before the obstacles are carved, or their holes would become part of
            // the cached level.
            if (tile && tile->header) level.meshTiles.emplace_back(tile->data, tile->data + tile->dataSize);
        }
    }
    // Rebuild reset the handles, so each listed obstacle is carved anew, including those enabled
    // while the mesh was outdated.
    for (NavMeshObstacle* obstacle : m.obstacles)
        Carve(*obstacle);
    bool upToDate = false;
    // One update call rebuilds at most one tile, so it is repeated until the queue is empty; the
    // bound keeps the loop from running forever.
    for (int i = 0; i < maxTiles * 4 && !upToDate; ++i)
        m.tileCache->update(0, m.navMesh.get(), &upToDate);
    m.carvePending = false;

    m.query.reset(dtAllocNavMeshQuery());
    m.query->init(m.navMesh.get(), 4096);
    m.crowd.reset(dtAllocCrowd());
    m.crowd->init(kMaxAgents, settings_.agentRadius * 4, m.navMesh.get());
    // New tiles have their links open, so switched-off links are closed before agents ask for
    // paths.
    ApplyLinkFlags();
    for (NavMeshAgent* agent : m.agents) {
        // An agent on a link rejoins when the link is completed.
        if (agent->link_.valid) continue;
        // Read before PlaceAgent, which clears the flag; destination_ itself survives and is
        // requested again on the new mesh.
        bool resume = agent->hasDestination_;
        PlaceAgent(*agent, agent->transform().Position());
        if (resume) SetDestination(*agent, agent->destination_);
    }
}

// A switched-off link keeps its polygon with no flags, so no filter passes it.
void NavWorld::ApplyLinkFlags() {
    dtNavMesh* mesh = impl_->navMesh.get();
    if (!mesh) return;
    const dtNavMesh& view = *mesh;
    for (int i = 0; i < view.getMaxTiles(); ++i) {
        const dtMeshTile* tile = view.getTile(i);
        if (!tile || !tile->header) continue;
        dtPolyRef base = view.getPolyRefBase(tile);
        // Link polygons come last in a tile, in the order of offMeshCons: with offMeshBase 10 and
        // polyCount 12, polygons 10 and 11 belong to connections 0 and 1.
        for (int j = tile->header->offMeshBase; j < tile->header->polyCount; ++j) {
            const dtOffMeshConnection& con = tile->offMeshCons[j - tile->header->offMeshBase];
            // User ids start at 1. An id out of range or a link destroyed since the build gives
            // null, and its polygon is closed.
            OffMeshLink* link = con.userId > 0 && con.userId <= impl_->links.size()
                                    ? impl_->links[con.userId - 1].Get()
                                    : nullptr;
            bool open = link && link->Activated();
            mesh->setPolyFlags(base | static_cast<dtPolyRef>(j),
                               open ? static_cast<unsigned short>(1u << link->Area()) : 0);
        }
    }
}

void NavWorld::Carve(NavMeshObstacle& obstacle) {
    // Nothing is lost without a tile cache: the obstacle stays listed, and Rebuild carves it.
    if (!impl_->tileCache) return;
    const Transform& t = obstacle.transform();
    Vector3 center = t.TransformPoint(obstacle.center_);
    // The absolute value keeps sizes positive under a mirroring scale.
    Vector3 size = obstacle.size_ * glm::abs(t.LossyScale());
    dtObstacleRef ref = 0;
    if (obstacle.shape_ == NavMeshObstacleShape::Box) {
        Vector3 half = size * 0.5f;
        // The tile cache takes half sizes and a turn about the vertical axis, so tilt has no
        // effect on the hole.
        impl_->tileCache->addBoxObstacle(&center.x, &half.x, t.EulerAngles().y * Mathf::Deg2Rad, &ref);
    } else {
        // Detour places a cylinder by its base: a center at height 1 with height 2 puts it at 0.
        Vector3 base = center - Vector3{0, size.y * 0.5f, 0};
        impl_->tileCache->addObstacle(&base.x, size.x * 0.5f, size.y, &ref);
    }
    obstacle.obstacleRef_ = ref;
    // The reference for the move threshold in Step, taken from the object's position and not from
    // the offset center.
    obstacle.carvedAt_ = t.Position();
    // The request is just queued here; Rebuild or Step runs the tile cache updates that cut the
    // hole.
    impl_->carvePending = true;
}

void NavWorld::AddObstacle(NavMeshObstacle& obstacle) {
    // Avoids a second entry, which would carve the obstacle twice on a rebuild.
    if (std::find(impl_->obstacles.begin(), impl_->obstacles.end(), &obstacle) == impl_->obstacles.end()) {
        impl_->obstacles.push_back(&obstacle);
    }
    // While the mesh is outdated, carving is left to the coming rebuild, since the present tile
    // cache is about to be freed.
    if (!dirty_) Carve(obstacle);
}

void NavWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    std::erase(impl_->obstacles, &obstacle);
    if (impl_->tileCache && obstacle.obstacleRef_) {
        impl_->tileCache->removeObstacle(obstacle.obstacleRef_);
        impl_->carvePending = true;
    }
    obstacle.obstacleRef_ = 0;
}

// ---- queries

bool NavWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    Build();
    hit = {};
    // Set ahead of the early returns, so that each failure reports a position at infinity.
    hit.position = Vector3{std::numeric_limits<float>::infinity()};
    // The negated comparison also turns away NaN.
    if (!impl_->query || !(maxDistance > 0)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float nearest[3];
    dtPolyRef ref = impl_->Nearest(source, extents, areaMask, nearest);
    if (!ref) return false;
    float distance = Vec3::Distance(source, ToVec(nearest));
    // The search covers a box, whose corners lie further away than its sides. With a maximum of 1,
    // a point offset by (0.8, 0, 0.8) is inside the box but 1.13 away, so it is rejected.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    impl_->navMesh->getPolyArea(ref, &area);
    hit = {true, ToVec(nearest), {0, 0, 0}, distance, 1 << area};
    return true;
}

bool NavWorld::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    Build();
    // On failure the caller is left with an invalid path without corners, not with an earlier
    // result.
    path = {};
    if (!impl_->query) return false;
    float start[3], end[3];
    dtPolyRef startRef = impl_->Nearest(source, kTargetExtents, areaMask, start);
    dtPolyRef endRef = impl_->Nearest(target, kTargetExtents, areaMask, end);
    if (!startRef || !endRef) return false;
    dtQueryFilter filter = impl_->Filter(areaMask);
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    impl_->query->findPath(startRef, endRef, start, end, &filter, polys, &count, kMaxPathPolys);
    if (count == 0) return false;
    float finish[3];
    std::memcpy(finish, end, sizeof(finish));
    // When the target cannot be reached, findPath returns the route to the polygon nearest to it,
    // so the last polygon differs from the target's.
    bool complete = polys[count - 1] == endRef;
    // Moves the end onto the last polygon reached; the straight path has to finish inside the
    // corridor it is given.
    if (!complete) impl_->query->closestPointOnPoly(polys[count - 1], end, finish, nullptr);
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    impl_->query->findStraightPath(start, finish, polys, count, corners, nullptr, nullptr, &cornerCount,
                                   kMaxCorners);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(ToVec(&corners[i * 3]));
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavWorld::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) {
    Build();
    hit = {};
    if (!impl_->query) return false;
    float start[3];
    dtPolyRef startRef = impl_->Nearest(source, kTargetExtents, areaMask, start);
    if (!startRef) return false;
    dtQueryFilter filter = impl_->Filter(areaMask);
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    // The start is snapped to the mesh but the target is used as given and need not lie on it.
    // Detour sets t to the fraction travelled before a wall, or to a huge value when the ray gets
    // through.
    impl_->query->raycast(startRef, start, &target.x, &filter, &t, normal, polys, &count, kMaxPathPolys);
    Vector3 from = ToVec(start);
    bool blocked = t <= 1;
    // For a target 10 units away, t = 0.3 gives a point 3 units from the snapped start.
    Vector3 at = blocked ? from + (target - from) * t : target;
    hit = {blocked, at, ToVec(normal), Vec3::Distance(from, at), 0};
    return blocked;
}

// ---- agents

void NavWorld::AddAgent(NavMeshAgent& agent) {
    impl_->agents.push_back(&agent);
    // An agent enabled while the mesh is outdated is just listed; Rebuild places it.
    if (!dirty_) PlaceAgent(agent, agent.transform().Position());
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    RemoveFromCrowd(agent);
    agent.link_ = {};
    std::erase(impl_->agents, &agent);
}

void NavWorld::RemoveFromCrowd(NavMeshAgent& agent) {
    if (impl_->crowd && agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
    // Leaves the destination alone, so an agent that steps onto a link can resume its route
    // afterwards.
    agent.crowdIndex_ = -1;
}

void NavWorld::PlaceAgent(NavMeshAgent& agent, Vector3 position) {
    // Leaving comes first, so a failed placement ends with the agent off the mesh and not at its
    // old place in the crowd.
    RemoveFromCrowd(agent);
    agent.hasDestination_ = false;
    agent.arrived_ = false;
    if (!impl_->crowd) return;
    // Half sizes again: a default agent finds mesh within 1 m sideways and 2 m up or down.
    const float extents[3] = {agent.radius_ * 2, agent.height_, agent.radius_ * 2};
    float nearest[3];
    if (!impl_->Nearest(position, extents, agent.areaMask_, nearest)) return;
    dtCrowdAgentParams params{};
    params.radius = agent.radius_;
    params.height = agent.height_;
    params.maxAcceleration = agent.acceleration_;
    params.maxSpeed = agent.speed_;
    params.collisionQueryRange = agent.radius_ * 12;
    params.pathOptimizationRange = agent.radius_ * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 3;
    params.separationWeight = 2;
    params.queryFilterType = impl_->FilterSlot(agent.areaMask_);
    params.userData = &agent;
    agent.crowdIndex_ = impl_->crowd->addAgent(nearest, &params);
    // Snaps the object to the mesh so that it agrees with the crowd's own position from the start.
    if (agent.crowdIndex_ >= 0) agent.transform().SetPosition(ToVec(nearest));
}

bool NavWorld::SetDestination(NavMeshAgent& agent, Vector3 target) {
    Build();
    // Stored before the checks, so an agent on a link keeps the target and CompleteOffMeshLink
    // requests it on the far side.
    agent.destination_ = target;
    agent.hasDestination_ = true;
    agent.arrived_ = false;
    // Outside the crowd the request counts as accepted if a link is being crossed, because it is
    // then carried out later.
    if (agent.crowdIndex_ < 0) return agent.link_.valid;
    float nearest[3];
    dtPolyRef ref = impl_->Nearest(target, kTargetExtents, agent.areaMask_, nearest);
    if (!ref) {
        agent.hasDestination_ = false;
        return false;
    }
    return impl_->crowd->requestMoveTarget(agent.crowdIndex_, ref, nearest);
}

bool NavWorld::Warp(NavMeshAgent& agent, Vector3 position) {
    Build();
    agent.link_ = {};
    agent.linkOwner_.Reset();
    // Clears the destination as well, which is how a warp drops the path.
    PlaceAgent(agent, position);
    return agent.crowdIndex_ >= 0;
}

void NavWorld::ResetPath(NavMeshAgent& agent) {
    agent.hasDestination_ = false;
    agent.arrived_ = false;
    if (agent.crowdIndex_ >= 0) impl_->crowd->resetMoveTarget(agent.crowdIndex_);
}

void NavWorld::CompleteOffMeshLink(NavMeshAgent& agent) {
    if (!agent.link_.valid) return;
    Vector3 end = agent.link_.endPos;
    // Both values are saved first: clearing link_ loses the end point, and PlaceAgent clears
    // hasDestination_.
    bool resume = agent.hasDestination_;
    agent.link_ = {};
    agent.linkOwner_.Reset();
    PlaceAgent(agent, end);
    if (resume) SetDestination(agent, agent.destination_);
}

void NavWorld::TakeLink(NavMeshAgent& agent, unsigned long long linkPoly, Vector3 start) {
    const dtOffMeshConnection* con =
        impl_->navMesh->getOffMeshConnectionByRef(static_cast<dtPolyRef>(linkPoly));
    if (!con) return;
    Vector3 a = ToVec(&con->pos[0]), b = ToVec(&con->pos[3]);
    // The nearer end counts as the start, so a two-way link entered at its second end is crossed
    // backwards. Equal distances choose the first end.
    bool fromA = Vec3::Distance(start, a) <= Vec3::Distance(start, b);
    OffMeshLink* owner =
        con->userId > 0 && con->userId <= impl_->links.size() ? impl_->links[con->userId - 1].Get() : nullptr;
    RemoveFromCrowd(agent);
    agent.link_ = {true, fromA ? a : b, fromA ? b : a, owner};
    agent.linkOwner_ = owner;
}

bool NavWorld::PathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl_->Agent(agent);
    // Outside the crowd a path is pending just while a rebuild is due, since the rebuild requests
    // the destination again.
    if (!ag) return agent.hasDestination_ && dirty_;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavWorld::HasPath(const NavMeshAgent& agent) const {
    if (agent.link_.valid) return agent.hasDestination_;
    const dtCrowdAgent* ag = impl_->Agent(agent);
    // After arrival the crowd target is gone, so arrived_ makes this false although the
    // destination is still stored.
    return ag && agent.hasDestination_ && !agent.arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavWorld::RemainingDistance(const NavMeshAgent& agent) const {
    constexpr float kUnknown = std::numeric_limits<float>::infinity();
    if (!agent.hasDestination_) return 0;
    // The crowd target was dropped on arrival, so the straight distance stands in for the path
    // length.
    if (agent.arrived_) return Vec3::Distance(agent.transform().Position(), agent.destination_);
    const dtCrowdAgent* ag = impl_->Agent(agent);
    if (!ag || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return kUnknown;
    float corners[kMaxCorners * 3];
    int count = 0;
    // Finds the corners of the agent's present corridor. The first corner is the agent's own
    // position and adds nothing: corners (0,0,0), (3,0,0), (3,0,4) sum to 0 + 3 + 4 = 7.
    impl_->query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                   ag->corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                   kMaxCorners);
    float length = 0;
    Vector3 from = ToVec(ag->npos);
    for (int i = 0; i < count; ++i) {
        Vector3 corner = ToVec(&corners[i * 3]);
        length += Vec3::Distance(from, corner);
        from = corner;
    }
    return length;
}

Vector3 NavWorld::Velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl_->Agent(agent);
    return ag ? ToVec(ag->vel) : Vec3::zero;
}

void NavWorld::UpdateAgents(float dt) {
    Impl& m = *impl_;
    if (!m.crowd || dt <= 0) return;
    struct LinkCorner {
        dtPolyRef poly = 0;
        Vector3 position;
    };
    // The crowd starts links by itself, in its update, and keeps no record we can read; the
    // link corner each agent was heading for is kept to take the agent over then.
    std::unordered_map<const NavMeshAgent*, LinkCorner> heading;
    for (NavMeshAgent* agent : m.agents) {
        if (agent->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = m.crowd->getEditableAgent(agent->crowdIndex_);
        // Starts from the present parameters, so fields not set here, such as the filter slot,
        // carry over. Copying the rest each frame is what makes the agent's setters take effect.
        dtCrowdAgentParams params = ag->params;
        // Zero speed halts the agent while its target and corridor stay in the crowd, so it can go
        // on later.
        params.maxSpeed = agent->isStopped_ ? 0 : agent->speed_;
        params.maxAcceleration = agent->acceleration_;
        params.radius = agent->radius_;
        params.height = agent->height_;
        m.crowd->updateAgentParameters(agent->crowdIndex_, &params);
        // Detour ends the corner list at the first link, so looking at the last corner is enough.
        if (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
            heading[agent] = {ag->cornerPolys[ag->ncorners - 1],
                              ToVec(&ag->cornerVerts[(ag->ncorners - 1) * 3])};
        }
    }
    m.crowd->update(dt, nullptr);

    // Walks a copy, so a change to the agent list inside the loop does not invalidate the
    // iteration.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(m.agents)) {
        if (agent->link_.valid) {
            if (!agent->autoTraverse_) continue;
            Vector3 p =
                Vec3::MoveTowards(agent->transform().Position(), agent->link_.endPos, agent->speed_ * dt);
            // Agents on a link are outside the crowd and moved by hand: 3.5 m/s for 0.02 s is 0.07
            // m, and MoveTowards does not overshoot the end.
            agent->transform().SetPosition(p);
            if (Vec3::Distance(p, agent->link_.endPos) < 1e-3f) CompleteOffMeshLink(*agent);
            continue;
        }
        const dtCrowdAgent* ag = m.Agent(*agent);
        if (!ag) continue;
        // The crowd began the crossing itself; the corner saved before the update tells which link
        // it was. Without one the agent just leaves the crowd.
        if (ag->state == DT_CROWDAGENT_STATE_OFFMESH) {
            auto it = heading.find(agent);
            if (it != heading.end())
                TakeLink(*agent, it->second.poly, it->second.position);
            else
                RemoveFromCrowd(*agent);
            continue;
        }
        Vector3 position = ToVec(ag->npos);
        agent->transform().SetPosition(position);
        // Drops the vertical part so that slopes do not tilt the agent. Below 0.1 m/s the
        // direction is too unsteady to turn towards.
        Vector3 flat{ag->vel[0], 0, ag->vel[2]};
        if (agent->updateRotation_ && Vec3::Magnitude(flat) > 0.1f) {
            Quaternion facing = Quat::LookRotation(flat);
            agent->transform().SetRotation(
                Quat::RotateTowards(agent->transform().Rotation(), facing, agent->angularSpeed_ * dt));
        }
        // Ends the path early at the stopping distance. The target must be valid because
        // RemainingDistance is infinite until a path is known.
        if (agent->hasDestination_ && !agent->arrived_ && agent->stoppingDistance_ > 0 &&
            ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            RemainingDistance(*agent) <= agent->stoppingDistance_) {
            m.crowd->resetMoveTarget(agent->crowdIndex_);
            agent->arrived_ = true;
            continue;
        }
        // Take the agent off before the crowd's own trigger (2.25 radii) would start the link.
        if (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
            Vector3 corner = ToVec(&ag->cornerVerts[(ag->ncorners - 1) * 3]);
            // For a radius of 0.5 this fires at 1.25 m, ahead of the crowd's 1.125 m.
            if (Distance2D(position, corner) < agent->radius_ * 2.5f) {
                TakeLink(*agent, ag->cornerPolys[ag->ncorners - 1], corner);
            }
        }
    }
}

void NavWorld::Step(FrameStage stage) {
    if (stage != FrameStage::Navigation) return;
    Build();
    Impl& m = *impl_;
    if (m.tileCache) {
        for (NavMeshObstacle* obstacle : m.obstacles) {
            // Measured from the last carve and not the last frame, so slow movement adds up: at
            // 0.04 a frame, a threshold of 0.1 is passed on the third frame.
            if (Vec3::Distance(obstacle->transform().Position(), obstacle->carvedAt_) <=
                obstacle->moveThreshold_) {
                continue;
            }
            // The old hole is queued for removal before Carve replaces the handle.
            if (obstacle->obstacleRef_) m.tileCache->removeObstacle(obstacle->obstacleRef_);
            Carve(*obstacle);
        }
        // Covers moved obstacles as well as those added or removed since the last step, so their
        // tiles are rebuilt together.
        if (m.carvePending) {
            bool upToDate = false;
            for (int i = 0; i < 256 && !upToDate; ++i)
                m.tileCache->update(0, m.navMesh.get(), &upToDate);
            // Rebuilt tiles come back with their links open.
            ApplyLinkFlags();
            m.carvePending = false;
        }
    }
    UpdateAgents(Time::DeltaTime());
}

}  // namespace engine
