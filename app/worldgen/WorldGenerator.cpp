/*
 * Turns world descriptions into the text of JSON files, kept in a map from path to text that the
 * caller writes out. GenerateWorlds takes the worlds in order and claims a world's IDs and name
 * before making its files; AddWorldAssets then adds the room, saved state and world assets and,
 * through SceneText, the scene. Rooms lie end to end along z, and the scene and the room assets
 * each keep a running origin, so both must advance it by the same lengths. Assets refer to each
 * other by path, so the list entries and the file keys come from the same path helpers.
 */
#include "app/worldgen/WorldGenerator.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "app/worldgen/RoomPieces.h"
#include "app/worldgen/SceneObjects.h"
#include "app/worldgen/WorldPaths.h"

namespace {

using Json = SceneObjects::Json;

// The walls stand outside the described width and length, so changing this never narrows a room.
constexpr double kWallThickness = 1;

std::string AssetText(const std::string& type, Json fields) {
    return Json{{"type", type}, {"fields", std::move(fields)}}.dump(2) + "\n";
}

// The sum of the room lengths, 0 for a world with no rooms; lengths 20 and 30 give 50.
int WorldLength(const WorldDescription& world) {
    int length = 0;
    for (const RoomDescription& room : world.rooms)
        length += room.length;
    return length;
}

// The corridor: a floor under all, walls along both sides and across both ends.
void AddShell(SceneObjects& scene, const WorldDescription& world) {
    const double width = world.width, length = WorldLength(world), height = world.wallHeight;
    // Reaches the outer faces of both side walls, so the floor and the end walls close the
    // corners: a width of 10 gives 12.
    const double outer = width + 2 * kWallThickness;
    // The size goes on the object itself; the mesh and the collider are given none of their own.
    auto box = [&](const std::string& id, const std::string& name, Vec3 centre, Vec3 size,
                   const std::string& material) {
        Json& object = scene.Add(id, name, "world", {centre, {}, size});
        SceneObjects::AddComponent(object, "MeshFilter", {{"mesh", "Meshes/Cube"}});
        SceneObjects::AddComponent(object, "MeshRenderer", {{"materials", {"Materials/World/" + material}}});
        SceneObjects::AddComponent(object, "BoxCollider");
    };
    // One unit thick and centred at -0.5, so its top is at y = 0. For a length of 50 it runs from
    // z = -1 to 51, under both end walls.
    box("floor", "Floor", {0, -0.5, length / 2}, {outer, 1, length + 2 * kWallThickness}, "Floor");
    // The centre line of a side wall: a width of 10 gives 5.5, so the wall covers 5 to 6 and its
    // inner face is at the room's edge.
    const double side = (width + kWallThickness) / 2;
    box("wall.left", "Wall", {-side, height / 2, length / 2}, {kWallThickness, height, length}, "Wall");
    box("wall.right", "Wall", {side, height / 2, length / 2}, {kWallThickness, height, length}, "Wall");
    // The end walls lie just beyond the rooms: z from -1 to 0 here, and from 50 to 51 below for a
    // length of 50.
    box("wall.back", "Wall", {0, height / 2, -kWallThickness / 2}, {outer, height, kWallThickness}, "Wall");
    box("wall.end", "Wall", {0, height / 2, length + kWallThickness / 2}, {outer, height, kWallThickness},
        "Wall");
}

std::string SceneText(const WorldDescription& world) {
    SceneObjects scene;
    Json& root = scene.Add("world", world.name, "", SceneObjects::At({}));
    // Built from the same "room" plus number, counted from 1, as the room objects below; change
    // the two together.
    Json checkpoints = Json::array();
    for (size_t i = 0; i < world.rooms.size(); ++i)
        checkpoints.push_back(CheckpointId("room" + std::to_string(i + 1)));
    SceneObjects::AddComponent(root, "CheckPointManagerQXNew", {{"rooms", checkpoints}});
    AddShell(scene, world);

    int origin = 0;
    for (size_t i = 0; i < world.rooms.size(); ++i) {
        const RoomDescription& room = world.rooms[i];
        // The scene id follows the room's place in the world, not room.id, so reordering rooms
        // changes it.
        const RoomContext context{world, "room" + std::to_string(i + 1), RoomAssetPath(world, i)};
        scene.Add(context.id, room.name, "world", SceneObjects::At({0, 0, double(origin)}));
        // Gathered before any piece is added, because an item spot may be listed ahead of the
        // piece that holds it.
        std::set<std::string> held;
        for (const Piece& piece : room.pieces)
            held.insert(piece.holds);
        for (size_t p = 0; p < room.pieces.size(); ++p) {
            const Piece& piece = room.pieces[p];
            // The last argument is true just for an item spot whose id some piece of this room
            // names in holds. Pieces are numbered from 1.
            AddPiece(scene, context, piece, p + 1, piece.kind == PieceKind::ItemSpot && held.count(piece.id));
        }
        origin += room.length;
    }
    return scene.Text();
}

// Decides both which pieces get a state asset and which IDs must be unique. AddWorldAssets treats
// whatever passes here and is not a chest as an item spot.
bool IsSaved(const Piece& piece) {
    return piece.kind == PieceKind::Chest || piece.kind == PieceKind::ItemSpot;
}

// A chest's or item spot's saved state: its use, or its item taken.
std::string SavedPieceID(const RoomDescription& room, const Piece& piece) {
    // Different pairs can join to the same text: room "a" with piece "b_c" and room "a_b" with
    // piece "c" both give "a_b_c". GenerateWorlds therefore checks the joined ID.
    return room.id + "_" + piece.id;
}

void AddWorldAssets(GeneratedFiles& files, const WorldDescription& world, bool first) {
    Json rooms = Json::array(), items = Json::array(), creators = Json::array(), interacts = Json::array();
    // Keeps the order of first appearance and drops repeats: key, coin, key gives key, coin.
    auto addItem = [&](const std::string& item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    };
    int origin = 0;
    for (size_t i = 0; i < world.rooms.size(); ++i) {
        const RoomDescription& room = world.rooms[i];
        rooms.push_back(RoomAssetPath(world, i));
        for (const Piece& piece : room.pieces) {
            // Comes before the skip below, so items on pieces without saved state are listed too.
            if (!piece.item.empty()) addItem(piece.item);
            if (!IsSaved(piece)) continue;
            const std::string path = PieceStatePath(RoomAssetPath(world, i), piece.id);
            const bool chest = piece.kind == PieceKind::Chest;
            (chest ? interacts : creators).push_back(path);
            // Assignment replaces an existing entry silently; the ID check in GenerateWorlds rules
            // out two saved pieces with the same id in one room.
            files[ResourceFile(path)] = AssetText(chest ? "InteractDataQXNew" : "StateDataQXNew",
                                                  {{"ID", SavedPieceID(room, piece)}});
        }
        files[ResourceFile(RoomAssetPath(world, i))] =
            AssetText("RoomDataQXNew", {{"ID", room.id},
                                        {"Name", room.name},
                                        {"DefaultUnlocked", first && i == 0},
                                        {"World", WorldAssetPath(world)},
                                        {"ScenePosition", ToJson({0, 0, double(origin)})}});
        origin += room.length;
    }
    // Made after the loop, once the lists it takes are full.
    files[ResourceFile(WorldAssetPath(world))] = AssetText("WorldDataQXNew", {{"ID", world.id},
                                                                              {"Name", world.name},
                                                                              {"Datas", rooms},
                                                                              {"Items", items},
                                                                              {"ItemCreators", creators},
                                                                              {"SaveDatas", interacts},
                                                                              {"DefaultUnlock", first}});
    files[SceneFile(world)] = SceneText(world);
}

}  // namespace

// Worlds, rooms and saved pieces share one set of IDs, while world names have their own, so a name
// may equal an ID. A throw discards everything made so far.
GeneratedFiles GenerateWorlds(const std::vector<WorldDescription>& worlds) {
    GeneratedFiles files;
    std::set<std::string> ids, names;
    Json list = Json::array();
    for (const WorldDescription& world : worlds) {
        if (!ids.insert(world.id).second)
            throw std::invalid_argument("two worlds have the ID \"" + world.id + "\"");
        if (!names.insert(world.name).second)
            throw std::invalid_argument("two worlds are named \"" + world.name + "\"");
        for (const RoomDescription& room : world.rooms) {
            if (!ids.insert(room.id).second)
                throw std::invalid_argument("the ID \"" + room.id +
                                            "\" is used twice among the worlds and rooms");
            for (const Piece& piece : room.pieces) {
                // Pieces without saved state are not checked here, so their ids may repeat as far
                // as this function cares.
                if (IsSaved(piece) && !ids.insert(SavedPieceID(room, piece)).second)
                    throw std::invalid_argument("the ID \"" + SavedPieceID(room, piece) + "\" is used twice");
            }
        }
        // The list is empty only for the first world, so this call must come before the push
        // below.
        AddWorldAssets(files, world, list.empty());
        list.push_back(WorldAssetPath(world));
    }
    // Made even when no world is given, with an empty list.
    files[ResourceFile(kWorldListPath)] =
        AssetText("ListWorldDataQXNew", {{"ID", "worlds"}, {"Datas", list}});
    return files;
}
