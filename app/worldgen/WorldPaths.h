#pragma once
// Where a world's generated files go: resource paths (under content/Resources, no extension)
// and file paths under the content folder.
#include <string>

#include "app/worldgen/WorldDescription.h"

inline std::string WorldAssetPath(const WorldDescription& world) {
    return "Datas/Worlds/" + world.name;
}
// index counts from 0; files count rooms from 1.
inline std::string RoomAssetPath(const WorldDescription& world, size_t index) {
    return WorldAssetPath(world) + "/Room" + std::to_string(index + 1);
}
// The saved state of a room's chest or item spot.
inline std::string PieceStatePath(const std::string& roomAssetPath, const std::string& pieceId) {
    return roomAssetPath + "_" + pieceId;
}
inline const char* kWorldListPath = "Datas/_List/Worlds";

inline std::string ResourceFile(const std::string& resourcePath) {
    return "Resources/" + resourcePath + ".json";
}
// The world loader loads the scene named by the world asset's Name.
inline std::string SceneFile(const WorldDescription& world) {
    return "Scenes/" + world.name + ".json";
}
