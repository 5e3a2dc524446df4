/*
 * Turns one piece of a room description into scene objects with their components, written as JSON.
 * AddPiece forms the piece's id and passes it to the builder for its kind, which works out the
 * place with Centre and adds objects through Box, Trigger or the scene directly. Objects refer to
 * each other by id strings, made of the room's id, the piece's id and a suffix such as ".body", so
 * a suffix changed in one builder may be relied on by another. Nothing is kept between calls; the
 * results go into the scene passed in.
 */
#include "app/worldgen/RoomPieces.h"

#include "app/worldgen/WorldPaths.h"

namespace {

using Json = SceneObjects::Json;

// Of a gate's door only; the doors built by AddDoor take their height from the piece.
constexpr double kDoorHeight = 3;
constexpr double kCheckpointHeight = 3;
constexpr double kLadderDepth = 0.2;
constexpr double kForceGroundThickness = 0.1;
constexpr double kPlatformThickness = 0.3;
constexpr double kRideHeight = 1.5;  // of a platform's zone, above its top
constexpr double kPadThickness = 0.02;
constexpr float kGateOpenTime = 1;
constexpr double kHandHeight = 1.2;  // of switches and scanners, above what they stand on
constexpr int kOpenAction = 2;       // the player's action on a chest (ActionType Open)
constexpr int kGrabState = 3;        // a hand's hold on a rope (HandAnimationState Grab)

std::string Material(const std::string& name) {
    return "Materials/World/" + name;
}

// Degrees about the vertical axis, with north along +z and east along +x. Up has no yaw and falls
// to 0; AddForceVolume sets its own rotation for it.
double Yaw(Facing facing) {
    switch (facing) {
        case Facing::East:
            return 90;
        case Facing::South:
            return 180;
        case Facing::West:
            return 270;
        default:
            return 0;
    }
}

// The middle of the cells a piece covers, at height y, in room-local metres.
Vec3 Centre(const RoomContext& room, GridCell at, GridCell size, double y) {
    // Cells are one metre. x is measured from the corridor's middle and z from the room's start:
    // in a world 10 wide, a piece at cell (3, 4) of size (2, 2) has its middle at x = 3 + 1 - 5 =
    // -1 and z = 4 + 1 = 5. Dividing by 2.0 keeps the half cell of odd sizes.
    return {at.x + size.x / 2.0 - room.world.width / 2.0, y, at.z + size.z / 2.0};
}

// A drawn cube scaled to size; solid unless told otherwise.
Json& Box(SceneObjects& scene, const std::string& id, const std::string& name, const std::string& parent,
          Vec3 centre, Vec3 size, const std::string& material, int layer = 0, bool solid = true) {
    // The size goes into the object's scale, which children would inherit, so builders with
    // several parts hang them side by side under an unscaled root. Each builder finishes with a
    // returned object before it adds the next, so no reference has to outlast a later Add.
    Json& box = scene.Add(id, name, parent, {centre, {}, size}, layer);
    SceneObjects::AddComponent(box, "MeshFilter", {{"mesh", "Meshes/Cube"}});
    SceneObjects::AddComponent(box, "MeshRenderer", {{"materials", {Material(material)}}});
    if (solid) SceneObjects::AddComponent(box, "BoxCollider");
    return box;
}

Json& Trigger(SceneObjects& scene, const std::string& id, const std::string& name, const std::string& parent,
              SceneObjects::Placement placement, Vec3 size) {
    // Unlike Box, the size goes into the collider and the scale is left alone, so a child such as
    // the checkpoint's pad can be placed and sized in metres.
    Json& volume = scene.Add(id, name, parent, placement);
    SceneObjects::AddComponent(volume, "BoxCollider", {{"isTrigger", true}, {"size", ToJson(size)}});
    return volume;
}

// Holds no rotation. Each pair of poses made here repeats the same size, so that opening changes
// only the position.
Json Pose(Vec3 position, Vec3 scale) {
    return {{"Position", ToJson(position)}, {"Scale", ToJson(scale)}};
}

void AddStart(SceneObjects& scene, const RoomContext& room, const Piece& piece) {
    // The id is fixed, whatever the piece is called, because the room's checkpoint refers to it as
    // its StartPoint.
    scene.Add(room.id + ".start", "Start Point", room.id,
              SceneObjects::At(Centre(room, piece.at, {1, 1}, piece.y), {0, Yaw(piece.facing), 0}));
}

void AddCheckpoint(SceneObjects& scene, const RoomContext& room, const Piece& piece) {
    const std::string id = CheckpointId(room.id);
    const Vec3 size{double(piece.size.x), kCheckpointHeight, double(piece.size.z)};
    // The volume is centred on its object, so it is lifted by half its height to stand on the
    // piece's floor: 3 metres high at y = 0 puts the centre at 1.5.
    Json& checkpoint =
        Trigger(scene, id, "Checkpoint", room.id,
                SceneObjects::At(Centre(room, piece.at, piece.size, piece.y + size.y / 2)), size);
    // Refers to the start and the gate by the fixed ids that AddStart and AddGate give them, so a
    // room's checkpoint relies on pieces of both kinds.
    SceneObjects::AddComponent(
        checkpoint, "CheckPointQXNew",
        {{"Data", room.assetPath}, {"StartPoint", room.id + ".start"}, {"toggler", room.id + ".gate"}});
    // The parent's origin is the middle of the volume, so the pad goes down to its bottom: (0.02 -
    // 3) / 2 = -1.49, which leaves its underside at -1.5, level with the floor. It is not solid,
    // so nobody trips on it.
    Box(scene, id + ".pad", "Pad", id, {0, (kPadThickness - size.y) / 2, 0}, {size.x, kPadThickness, size.z},
        "Checkpoint", 0, false);
}

// A wall across the corridor with a door that sinks into the floor when the gate opens.
void AddGate(SceneObjects& scene, const RoomContext& room, const Piece& piece) {
    const std::string id = room.id + ".gate";
    const double width = room.world.width;
    const double depth = piece.size.z;
    // The world's wall height counts from 0, so a gate on a raised floor gets a correspondingly
    // lower wall.
    const double wall = room.world.wallHeight - piece.y;
    const Vec3 door = Centre(room, piece.at, piece.size, 0);
    // The root takes over the door's z and the floor's height but stays at x = 0, the corridor's
    // middle. Its parts therefore use z = 0 and keep their room-local x.
    Json& gate = scene.Add(id, "Gate", room.id, SceneObjects::At({0, piece.y, door.z}));
    SceneObjects::AddComponent(gate, "TogglerGroupNew", {{"toggles", {id + ".door"}}});

    const Vec3 closed{door.x, kDoorHeight / 2, 0};
    // Half the height below the floor brings the door's top exactly level with it: a centre at
    // -1.5 spans -3 to 0.
    const Vec3 open{door.x, -kDoorHeight / 2, 0};
    const Vec3 doorSize{double(piece.size.x), kDoorHeight, depth};
    Json& doorBox = Box(scene, id + ".door", "Door", id, closed, doorSize, "Gate");
    SceneObjects::AddComponent(doorBox, "TransformTogglerNew",
                               {{"main", id + ".door"},
                                {"timeOpen", kGateOpenTime},
                                {"closeConfig", Pose(closed, doorSize)},
                                {"openConfig", Pose(open, doorSize)}});

    // The wall parts fill what the door leaves free. With a width of 10 and a door 2 wide at cell
    // 4, left and right are both 4; their centres are at -3 and 3, so they span -5 to -1 and 1 to
    // 5 around a door from -1 to 1. A door touching the corridor's side gets no wall there.
    const double left = piece.at.x;
    const double right = width - piece.at.x - piece.size.x;
    if (left > 0)
        Box(scene, id + ".left", "Wall", id, {(left - width) / 2, wall / 2, 0}, {left, wall, depth}, "Wall");
    if (right > 0)
        Box(scene, id + ".right", "Wall", id, {(width - right) / 2, wall / 2, 0}, {right, wall, depth},
            "Wall");
    // A wall 5 high leaves 2 above the door, centred at 3 + 1 = 4. When the wall is no higher than
    // the door there is no lintel.
    if (const double above = wall - kDoorHeight; above > 0)
        Box(scene, id + ".lintel", "Wall", id, {door.x, kDoorHeight + above / 2, 0},
            {doorSize.x, above, depth}, "Wall");
}

void AddBlock(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    // Ledges and blocks have the same shape, with the piece's y as their underside; the layer is
    // what sets a ledge apart, along with its name and material.
    const bool ledge = piece.kind == PieceKind::Ledge;
    Box(scene, id, ledge ? "Ledge" : "Block", room.id,
        Centre(room, piece.at, piece.size, piece.y + piece.height / 2),
        {double(piece.size.x), piece.height, double(piece.size.z)}, ledge ? "Ledge" : "Block",
        ledge ? kLedgeLayer : 0);
}

// A thin panel on the side of its cell that the climber faces, against the wall it climbs.
void AddLadder(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    Vec3 centre = Centre(room, piece.at, {1, 1}, piece.y + piece.height / 2);
    Vec3 size{1, piece.height, 1};
    // Moves the panel's middle so that its outer face meets the cell's edge: (1 - 0.2) / 2 = 0.4,
    // and half the depth beyond that is 0.5. The panel keeps the cell's full width on the other
    // axis.
    const double toEdge = (1 - kLadderDepth) / 2;
    switch (piece.facing) {
        case Facing::North:
            centre.z += toEdge;
            size.z = kLadderDepth;
            break;
        case Facing::South:
            centre.z -= toEdge;
            size.z = kLadderDepth;
            break;
        case Facing::East:
            centre.x += toEdge;
            size.x = kLadderDepth;
            break;
        // West, and any direction not listed above.
        default:
            centre.x -= toEdge;
            size.x = kLadderDepth;
            break;
    }
    Box(scene, id, "Ladder", room.id, centre, size, "Ladder", kLadderLayer);
}

// The push follows a separate direction object, since the surface is scaled.
void AddForceGround(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    scene.Add(id, "Force Ground", room.id, SceneObjects::At(Centre(room, piece.at, piece.size, piece.y)));
    // A sibling of the surface rather than its child, so it does not inherit the surface's flat
    // scale. Only its yaw matters here.
    scene.Add(id + ".direction", "Direction", id, SceneObjects::At({}, {0, Yaw(piece.facing), 0}));
    Json& surface = Box(scene, id + ".surface", "Surface", id, {0, kForceGroundThickness / 2, 0},
                        {double(piece.size.x), kForceGroundThickness, double(piece.size.z)}, "ForceGround");
    SceneObjects::AddComponent(surface, "EnvForceGroundNew",
                               {{"constForce", piece.force}, {"directionObject", id + ".direction"}});
}

// The volume pushes along its forward axis, so it is turned to face the push and its size is
// given in its own turned axes.
void AddForceVolume(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    const double across = piece.size.x, forward = piece.size.z, height = piece.height;
    Vec3 rotation{0, Yaw(piece.facing), 0};
    Vec3 size{across, height, forward};
    // Tipping by -90 degrees about x points the forward axis upwards and lays the volume's own y
    // along the room's z. The height therefore becomes the z size and the cells' depth the y size.
    if (piece.facing == Facing::Up) {
        rotation = {-90, 0, 0};
        size = {across, forward, height};
    } else if (piece.facing == Facing::East || piece.facing == Facing::West) {
        // A quarter turn swaps the volume's x and z against the room's. A piece 2 wide and 6 deep
        // facing east needs a size of 6 by 2 in its own axes to cover the same cells.
        size = {forward, height, across};
    }
    scene.Add(id, "Force Volume", room.id, SceneObjects::At(Centre(room, piece.at, piece.size, piece.y)));
    Json& volume =
        Trigger(scene, id + ".volume", "Volume", id, SceneObjects::At({0, height / 2, 0}, rotation), size);
    SceneObjects::AddComponent(volume, "EnvironmentForceQXNew",
                               {{"constForce", piece.force}, {"removePlayerGravity", piece.removeGravity}});
    // Hangs from the unturned root, so it takes the cells' width and depth as they are, whichever
    // way the volume is turned.
    Box(scene, id + ".pad", "Pad", id, {0, kPadThickness / 2, 0}, {across, kPadThickness, forward}, "Wind", 0,
        false);
}

// The platform's position is its top; its zone carries whoever stands on it.
void AddMovingPlatform(SceneObjects& scene, const RoomContext& room, const Piece& piece,
                       const std::string& id) {
    const Vec3 from = Centre(room, piece.at, piece.size, piece.y);
    const Vec3 to = Centre(room, piece.to, piece.size, piece.toY);
    const Vec3 top{double(piece.size.x), 0, double(piece.size.z)};
    // The root stays at the room's origin, so the points below can use room-local positions. They
    // are siblings of the platform, not children, and so stay put while it moves between them.
    scene.Add(id, "Moving Platform", room.id, SceneObjects::At({}));
    scene.Add(id + ".from", "Point", id, SceneObjects::At(from));
    scene.Add(id + ".to", "Point", id, SceneObjects::At(to));
    Json& platform = scene.Add(id + ".platform", "Platform", id, SceneObjects::At(from));
    SceneObjects::AddComponent(
        platform, "MoveObjectQXNew",
        {{"timeMove", piece.time}, {"points", {id + ".from", id + ".to"}}, {"pointParent", id}});
    // Hangs wholly below the platform's origin, from -0.3 to 0, which keeps that origin at the
    // surface people stand on. The zone starts at the same height and reaches up 1.5.
    Box(scene, id + ".body", "Body", id + ".platform", {0, -kPlatformThickness / 2, 0},
        {top.x, kPlatformThickness, top.z}, "Platform");
    Json& zone = Trigger(scene, id + ".zone", "Zone", id + ".platform",
                         SceneObjects::At({0, kRideHeight / 2, 0}), {top.x, kRideHeight, top.z});
    SceneObjects::AddComponent(zone, "MovingZoneQXNew", {{"moveTransform", id + ".platform"}});
}

// A piece of the same room that this one names.
std::string Named(const RoomContext& room, const std::string& pieceId) {
    // The room's id in front lets different rooms use the same piece id.
    return room.id + "." + pieceId;
}

// A door that sinks into the floor when its group opens, like a gate's.
void AddDoor(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    // The group takes the piece's plain id, which is what the opens field of a switch or scanner
    // resolves to. The root stands at the door's own middle, so unlike in a gate the panel needs
    // no x offset.
    Json& group =
        scene.Add(id, "Door", room.id, SceneObjects::At(Centre(room, piece.at, piece.size, piece.y)));
    SceneObjects::AddComponent(group, "TogglerGroupNew", {{"toggles", {id + ".door"}}});
    const Vec3 size{double(piece.size.x), piece.height, double(piece.size.z)};
    const Vec3 closed{0, size.y / 2, 0};
    Json& door = Box(scene, id + ".door", "Door", id, closed, size, "Gate");
    // The panel drops by its full height: one 2.4 high goes from a centre of 1.2 to -1.2, its top
    // level with the floor.
    SceneObjects::AddComponent(door, "TransformTogglerNew",
                               {{"main", id + ".door"},
                                {"timeOpen", kGateOpenTime},
                                {"closeConfig", Pose(closed, size)},
                                {"openConfig", Pose({0, -size.y / 2, 0}, size)}});
}

// A switch the grab hand hits to open a door.
void AddToggleCollider(SceneObjects& scene, const RoomContext& room, const Piece& piece,
                       const std::string& id) {
    // The switch is a single scaled box, serving as its own action point; the door it opens has to
    // be a piece of the same room.
    Json& button = Box(scene, id, "Switch", room.id, Centre(room, piece.at, {1, 1}, piece.y + kHandHeight),
                       {0.5, 0.5, 0.5}, "Switch");
    SceneObjects::AddComponent(button, "ToggleColliderNew",
                               {{"actionPoint", id}, {"groupToggler", Named(room, piece.opens)}});
}

// A socket that takes its item from a hand and then powers the scanners that name it.
void AddSocket(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    scene.Add(id, "Socket", room.id, SceneObjects::At(Centre(room, piece.at, {1, 1}, piece.y)));
    // Just above the body, whose top is at 1, so that the item is held clear of it. Both hang from
    // the unscaled root, so the item does not inherit the body's proportions.
    scene.Add(id + ".slot", "Slot", id, SceneObjects::At({0, 1.1, 0}));
    SceneObjects::AddComponent(scene.Add(id + ".holder", "Holder", id + ".slot", SceneObjects::At({})),
                               "ItemHolderQXNew", {{"resetTransform", true}});
    Json& body = Box(scene, id + ".body", "Body", id, {0, 0.5, 0}, {0.6, 1, 0.6}, "Socket");
    // Sits on the body, not on the root, which is why a scanner adds ".body" to the name of the
    // piece that powers it.
    SceneObjects::AddComponent(body, "PowerSourceNew",
                               {{"actionPoint", id + ".slot"},
                                {"needFollowPointPosition", true},
                                {"requireItem", piece.item},
                                {"itemHolder", id + ".holder"}});
}

// A hand scanner: once powered (a lamp shows it), a hand held on it for its time opens a door.
void AddScanner(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    scene.Add(id, "Scanner", room.id, SceneObjects::At(Centre(room, piece.at, {1, 1}, piece.y)));
    Json& lamp =
        Box(scene, id + ".lamp", "Lamp", id, {0, kHandHeight + 0.5, 0}, {0.2, 0.2, 0.2}, "Lamp", 0, false);
    SceneObjects::AddComponent(lamp, "ActiveTogglerNew", {{"activeOnOpen", true}});

    // The canvas is laid out in units of a hundredth of a metre: 80 by 10 units come out as 0.8 by
    // 0.1 metres, as wide as the scanner's body. It hangs half a metre below the body's middle,
    // and the lamp half a metre above.
    Json& bar = scene.Add(id + ".bar", "Bar", id, {{0, kHandHeight - 0.5, 0}, {}, {0.01, 0.01, 0.01}});
    SceneObjects::AddComponent(bar, "Canvas", {{"renderMode", 2}});
    SceneObjects::AddComponent(bar, "RectTransform", {{"sizeDelta", {{"x", 80}, {"y", 10}}}});
    SceneObjects::AddComponent(bar, "ProgressBarQXNew", {{"bar", id + ".fill"}});
    Json& fill = scene.Add(id + ".fill", "Fill", id + ".bar", SceneObjects::At({}));
    // Anchors at opposite corners with no extra size stretch the fill over the whole bar, so its
    // size follows the bar's. The fill amount of 0 below makes it start empty.
    SceneObjects::AddComponent(fill, "RectTransform",
                               {{"anchorMin", {{"x", 0}, {"y", 0}}},
                                {"anchorMax", {{"x", 1}, {"y", 1}}},
                                {"sizeDelta", {{"x", 0}, {"y", 0}}}});
    SceneObjects::AddComponent(
        fill, "Image",
        {{"type", 3}, {"fillAmount", 0}, {"color", {{"r", 0.3}, {"g", 0.9}, {"b", 0.4}, {"a", 1}}}});

    Json& body = Box(scene, id + ".body", "Body", id, {0, kHandHeight, 0}, {0.8, 0.8, 0.2}, "Scanner");
    Json fields = {{"actionPoint", id + ".body"},
                   {"stickHand", true},
                   {"timeScan", piece.time},
                   {"bar", id + ".bar"},
                   {"toggler", Named(room, piece.opens)},
                   {"powerToggler", id + ".lamp"}};
    // A scanner that names no power source leaves the field out altogether instead of giving an
    // empty id.
    if (!piece.power.empty()) fields["requirePowerSource"] = Named(room, piece.power) + ".body";
    SceneObjects::AddComponent(body, "HandScannerNew", std::move(fields));
}

// A box the grab hand yanks towards the player.
void AddPullableBox(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    // Raised by half its edge so that it rests on the piece's floor. Its scale is 1 on each axis,
    // so the action point can be a direct child without being distorted.
    Json& box =
        Box(scene, id, "Box", room.id, Centre(room, piece.at, {1, 1}, piece.y + 0.5), {1, 1, 1}, "Box");
    SceneObjects::AddComponent(box, "Rigidbody", {{"mass", 1}});
    SceneObjects::AddComponent(
        box, "PullableBoxNew",
        {{"actionPoint", id + ".point"}, {"rb", id}, {"force", 2}, {"minForce", 3}, {"maxForce", 8}});
    scene.Add(id + ".point", "Action Point", id, SceneObjects::At({}));
}

// An item lying for the player to walk over; it waits for its chest when one holds it.
void AddItemSpot(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id,
                 bool inChest) {
    Json& spot = Trigger(scene, id, "Item Spot", room.id,
                         SceneObjects::At(Centre(room, piece.at, {1, 1}, piece.y + 0.75)), {1, 1.5, 1});
    // A spot in a chest does not activate by itself; the chest lists it among its inside items.
    // The state path uses the piece's own id, not the numbered one AddPiece falls back on.
    SceneObjects::AddComponent(spot, "ItemCreatorQXNew",
                               {{"autoActivate", !inChest},
                                {"lockData", PieceStatePath(room.assetPath, piece.id)},
                                {"itemData", piece.item}});
}

// A grab hand lying for the player to walk into; it shows only while that hand is locked.
void AddHandPickup(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    Json& pickup = Trigger(scene, id, "Hand Pickup", room.id,
                           SceneObjects::At(Centre(room, piece.at, {1, 1}, piece.y + 0.75)), {1, 1.5, 1});
    SceneObjects::AddComponent(pickup, "CollectGrabHandNew", {{"handData", piece.hand}});
    // The trigger has no look of its own, so this cube stands for the hand. It is not solid,
    // leaving the way into the trigger free, and sits at 0.5 above the floor.
    Box(scene, id + ".look", "Hand", id, {0, -0.25, 0}, {0.4, 0.4, 0.4}, "Switch", 0, false);
}

// A chest the player opens with the action: its lid swings up, then it releases its item spot.
void AddChest(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    scene.Add(id, "Chest", room.id, SceneObjects::At(Centre(room, piece.at, {1, 1}, piece.y)));
    Json& body = Box(scene, id + ".body", "Body", id, {0, 0.3, 0}, {1, 0.6, 0.7}, "Chest");
    Json fields = {{"ActionType", kOpenAction},
                   {"ActionPoint", id},
                   {"mainCollider", id + ".body"},
                   {"data", PieceStatePath(room.assetPath, piece.id)},
                   {"toggles", {id + ".lid"}}};
    // The spot named here is the same piece that AddPiece has to be given with inChest set, or it
    // would activate without the chest being opened.
    if (!piece.holds.empty()) fields["insideItems"] = {Named(room, piece.holds)};
    SceneObjects::AddComponent(body, "ChestQXNew", std::move(fields));

    const Vec3 closed{0, 0.65, 0}, lid{1, 0.1, 0.7};
    // The lid lies right on the body: that ends at 0.6 and the lid spans 0.6 to 0.7. When open it
    // is 0.4 higher and 0.35 further back, half the chest's depth. It is not solid, so it cannot
    // push the player.
    Json& lidBox = Box(scene, id + ".lid", "Lid", id, closed, lid, "Chest", 0, false);
    SceneObjects::AddComponent(lidBox, "TransformTogglerNew",
                               {{"main", id + ".lid"},
                                {"timeOpen", 0.5},
                                {"closeConfig", Pose(closed, lid)},
                                {"openConfig", Pose({0, 1.05, -0.35}, {lid.x, lid.y, lid.z})}});
}

// A rope hanging from above its grab point at height y; a hand on it swings the player across,
// along facing, to as far beyond the rope as the player stood before it.
void AddRope(SceneObjects& scene, const RoomContext& room, const Piece& piece, const std::string& id) {
    // The root is turned to the facing, so the two points need only an offset along z to lie ahead
    // of the rope and behind it.
    scene.Add(id, "Rope", room.id,
              SceneObjects::At(Centre(room, piece.at, {1, 1}, piece.y), {0, Yaw(piece.facing), 0}));
    scene.Add(id + ".forward", "Forward Point", id, SceneObjects::At({0, 0, 0.3}));
    scene.Add(id + ".backward", "Backward Point", id, SceneObjects::At({0, 0, -0.3}));
    // From the grab point up to the top of the walls: walls 6 high and a grab point at 2.5 give a
    // cord of 3.5, centred 1.75 above the root.
    const double length = room.world.wallHeight - piece.y;
    Json& cord = Box(scene, id + ".cord", "Cord", id, {0, length / 2, 0}, {0.15, length, 0.15}, "Rope");
    SceneObjects::AddComponent(cord, "RopeSwingingNew",
                               {{"actionPoint", id + ".backward"},
                                {"InteractState", kGrabState},
                                {"forwardActionPoint", id + ".forward"},
                                {"backwardActionPoint", id + ".backward"}});
}

}  // namespace

// Outside the unnamed namespace so that other code can name a room's checkpoint by the same rule
// that AddCheckpoint uses.
std::string CheckpointId(const std::string& roomId) {
    return roomId + ".checkpoint";
}

void AddPiece(SceneObjects& scene, const RoomContext& room, const Piece& piece, size_t index, bool inChest) {
    // A piece without an id is numbered by its index, so index 2 in room city_1 becomes
    // "city_1.piece2"; the index must differ between the unnamed pieces of a room. Start,
    // checkpoint and gate ignore this id and use their fixed ones, which allows one of each per
    // room.
    const std::string id = Named(room, piece.id.empty() ? "piece" + std::to_string(index) : piece.id);
    // There is no default case, so a new kind adds nothing to the scene until it gets a case here.
    switch (piece.kind) {
        case PieceKind::Start:
            return AddStart(scene, room, piece);
        case PieceKind::Checkpoint:
            return AddCheckpoint(scene, room, piece);
        case PieceKind::Gate:
            return AddGate(scene, room, piece);
        case PieceKind::Block:
        case PieceKind::Ledge:
            return AddBlock(scene, room, piece, id);
        case PieceKind::Ladder:
            return AddLadder(scene, room, piece, id);
        case PieceKind::ForceGround:
            return AddForceGround(scene, room, piece, id);
        case PieceKind::ForceVolume:
            return AddForceVolume(scene, room, piece, id);
        case PieceKind::MovingPlatform:
            return AddMovingPlatform(scene, room, piece, id);
        case PieceKind::Door:
            return AddDoor(scene, room, piece, id);
        case PieceKind::ToggleCollider:
            return AddToggleCollider(scene, room, piece, id);
        case PieceKind::Socket:
            return AddSocket(scene, room, piece, id);
        case PieceKind::Scanner:
            return AddScanner(scene, room, piece, id);
        case PieceKind::PullableBox:
            return AddPullableBox(scene, room, piece, id);
        case PieceKind::ItemSpot:
            return AddItemSpot(scene, room, piece, id, inChest);
        case PieceKind::HandPickup:
            return AddHandPickup(scene, room, piece, id);
        case PieceKind::Chest:
            return AddChest(scene, room, piece, id);
        case PieceKind::Rope:
            return AddRope(scene, room, piece, id);
    }
}
