#pragma once
// Each piece of a room as scene objects under the room's object, in room-local metres.
#include <string>

#include "app/worldgen/SceneObjects.h"
#include "app/worldgen/WorldDescription.h"

// The layers the player's motor is set to look for (content/src/README.md).
inline constexpr int kLadderLayer = 8;
inline constexpr int kLedgeLayer = 9;

struct RoomContext {
    const WorldDescription& world;
    std::string id;         // the room object's id; its pieces' ids begin with it
    std::string assetPath;  // the room's data asset
};

// Start, checkpoint and gate get the ids "<room>.start", "<room>.checkpoint" and "<room>.gate",
// by which the checkpoint names the other two; any other piece "<room>.<its id>", or
// "<room>.piece<index>" when it has none.
// inChest: an item spot that waits for its chest to release it.
void AddPiece(SceneObjects& scene, const RoomContext& room, const Piece& piece, size_t index, bool inChest);

std::string CheckpointId(const std::string& roomId);
