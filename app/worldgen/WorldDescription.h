#pragma once
// The compact description of a world: a corridor of rooms one after another along +Z, each
// room a list of pieces standing on a grid of 1 m cells. Cells are counted from the corridor's
// left edge (x) and from the room's first row (z); heights are in metres.
#include <string>
#include <string_view>
#include <vector>

enum class Facing { North, East, South, West, Up };  // +Z, +X, -Z, -X, +Y

enum class PieceKind {
    Start,
    Checkpoint,
    Gate,
    Block,
    Ledge,
    Ladder,
    ForceGround,
    ForceVolume,
    MovingPlatform,
    Door,
    ToggleCollider,
    Socket,
    Scanner,
    PullableBox,
    ItemSpot,
    HandPickup,
    Chest,
    Rope,
};

struct GridCell {
    int x = 0;
    int z = 0;
};

struct Piece {
    PieceKind kind = PieceKind::Block;
    std::string id;  // for other pieces of its room to name; a chest's or item spot's keys its saved state
    GridCell at;     // the piece's first cell
    float y = 0;     // height of the surface it stands on
    GridCell size{1, 1};  // cells across and forward; a gate's is its door
    float height = 1;
    Facing facing = Facing::North;  // a start's view, a ladder's climber, a push's direction
    float force = 0;
    bool removeGravity = false;
    GridCell to;        // a moving platform's far end
    float toY = 0;      // its far end's height
    float time = 1;     // seconds of a platform's pass, or of a scanner's scan
    std::string opens;  // the door a toggle collider or scanner opens
    std::string power;  // the socket that powers a scanner
    std::string holds;  // the item spot a chest releases
    std::string item;   // the item asset a socket takes or an item spot gives
    std::string hand;   // the grab-hand asset a hand pickup gives
};

struct RoomDescription {
    std::string id;  // saved progress is keyed by it: never change a shipped one
    std::string name;
    int length = 1;  // rows of cells
    std::vector<Piece> pieces;
};

struct WorldDescription {
    std::string id;
    std::string name;  // the scene's name
    int width = 1;     // cells across the corridor
    float wallHeight = 1;
    std::vector<RoomDescription> rooms;
};

// Throws DescriptionError naming the line and field of the first fault; file names the text in it.
WorldDescription ReadWorldDescription(std::string_view text, const std::string& file);
