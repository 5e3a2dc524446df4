#pragma once
// Rasterizes walkable geometry into the compressed tile layers the navigation tile cache
// keeps (one square tile of the level at a time).
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

struct dtTileCacheCompressor;

namespace engine {

struct NavBuildSettings {
    float cellSize = 0.2f;     // metres across a voxel
    float cellHeight = 0.1f;   // metres
    float agentHeight = 2;     // metres of clearance
    float agentRadius = 0.5f;  // metres kept from walls
    float agentClimb = 0.4f;   // tallest step, metres
    float agentSlope = 45;     // steepest walkable slope, degrees
    // Voxels along a tile's side: 64 builds a level fastest, and a carve rebuilds whole tiles, so
    // larger ones make moving obstacles dearer.
    int tileSize = 64;
    float TileWidth() const { return cellSize * tileSize; }
};

// Triangles with a navigation area each (0-15).
struct NavGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three indices each
    std::vector<uint8_t> areas;  // one per triangle
    void Add(const NavGeometry& other);
};

// The tile's layers, compressed with NavCompressor(); empty where the tile has no ground.
// origin is the level's minimum corner.
std::vector<std::vector<unsigned char>> BuildTileLayers(const NavGeometry& geometry,
                                                        const NavBuildSettings& settings, Vector3 origin,
                                                        float maxHeight, int tx, int ty);

// The tile cache's codec: layers are small, so they are stored as they are.
dtTileCacheCompressor& NavCompressor();

}  // namespace engine
