/*
 * Voxelizes one square tile of level geometry with Recast and packs each resulting floor layer for
 * Detour's tile cache. Triangles are marked walkable by slope and area, rasterized, filtered for
 * steps, ledges and headroom, shrunk by the agent's radius and then split into layers. The stored
 * bytes go through the codec from NavCompressor, so the tile cache has to be given the same one to
 * read them.
 */
#include "engine/nav/NavTileBuilder.h"

#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/nav/NavMeshHit.h"

namespace engine {

namespace {

// Both directions are a plain copy, and the size check guards the caller's buffer before anything
// is written.
struct PassThroughCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, bufferSize);
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, compressedSize);
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// One deleter serves the three Recast types through overloads, so each early return in
// BuildTileLayers frees what was allocated up to then.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

}  // namespace

void NavGeometry::Add(const NavGeometry& other) {
    // Taken before the insert, since the other geometry's indices count from its own first vertex.
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int i : other.triangles)
        triangles.push_back(base + i);
    areas.insert(areas.end(), other.areas.begin(), other.areas.end());
}

dtTileCacheCompressor& NavCompressor() {
    static PassThroughCompressor compressor;
    return compressor;
}

std::vector<std::vector<unsigned char>> BuildTileLayers(const NavGeometry& geometry,
                                                        const NavBuildSettings& s, Vector3 origin,
                                                        float maxHeight, int tx, int ty) {
    rcContext context(false);
    // Sizes in voxels are rounded to the cautious side: clearance and radius up, climb down. With
    // the defaults that gives 20 cells of height, 4 of climb and, from 0.5 / 0.2 = 2.5, 3 of
    // radius.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // The grid is widened on each side so that erosion and neighbour checks at the tile's edge see
    // the geometry beyond it. By default the border is 6 and the side 64 + 12 = 76 voxels.
    const int border = walkableRadius + 3;
    const int size = s.tileSize + border * 2;
    // Starts one border before the tile: by default tile 1 begins 12.8 m from the origin and its
    // grid at 12.8 - 1.2 = 11.6 m.
    float bmin[3] = {origin.x + tx * s.TileWidth() - border * s.cellSize, origin.y,
                     origin.z + ty * s.TileWidth() - border * s.cellSize};
    float bmax[3] = {bmin[0] + size * s.cellSize, maxHeight, bmin[2] + size * s.cellSize};

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, size, size, bmin, bmax, s.cellSize, s.cellHeight)) return {};
    // Recast's area 0 means "not walkable": our areas go in shifted by one.
    const float minUp = std::cos(s.agentSlope * 3.14159265f / 180.f);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    // Triangles left at the null area are still rasterized, so steep faces and areas marked not
    // walkable act as obstacles.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    for (int i = 0; i < triangleCount; ++i) {
        const Vector3& a = geometry.vertices[geometry.triangles[i * 3]];
        const Vector3& b = geometry.vertices[geometry.triangles[i * 3 + 1]];
        const Vector3& c = geometry.vertices[geometry.triangles[i * 3 + 2]];
        Vector3 n = glm::cross(b - a, c - a);
        // Zero for a degenerate triangle, which the length test below leaves unwalkable without
        // dividing by it.
        float length = glm::length(n);
        // Either winding: tops of solids win over their undersides when spans merge.
        if (length > 0 && std::abs(n.y) / length >= minUp && geometry.areas[i] != NavAreas::kNotWalkable)
            areas[i] = static_cast<unsigned char>(geometry.areas[i] + 1);
    }
    // Passes the vertices as one packed float array and takes the address of the first, so the
    // geometry must not be empty.
    rcRasterizeTriangles(&context, &geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()),
                         geometry.triangles.data(), areas.data(), triangleCount, *solid, walkableClimb);
    // Runs before the ledge filter because it can make spans walkable again, such as a kerb within
    // climbing height, and would otherwise undo the ledge result.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact)) return {};
    // Keeps the walkable area one agent radius from walls and edges, so that paths can treat the
    // agent as a point.
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact)) return {};
    std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> layers(rcAllocHeightfieldLayerSet());
    // Floors above one another land in separate layers, and the border is cut off again here.
    if (!rcBuildHeightfieldLayers(&context, *compact, border, walkableHeight, *layers)) return {};

    std::vector<std::vector<unsigned char>> out;
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
        std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
        // The header holds sizes and bounds in single bytes, so tileSize has to stay at 255 voxels
        // or below.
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
        if (dtStatusFailed(dtBuildTileCacheLayer(&NavCompressor(), &header, layer.heights, layer.areas,
                                                 layer.cons, &data, &dataSize))) {
            // A layer that cannot be packed is left out; the tile's other layers are still
            // returned.
            continue;
        }
        // Detour allocated the buffer, so the bytes are copied out and it is released with dtFree.
        out.emplace_back(data, data + dataSize);
        dtFree(data);
    }
    return out;
}

}  // namespace engine
