/*
 * Turns the JSON text of a world into a WorldDescription, or throws a DescriptionError at the
 * first fault. Reader pairs every value with its place in the text, so that whichever check fails
 * can name the line and field. Control goes down from ReadWorldDescription to ReadRoom to
 * ReadPiece, and each level refuses fields it did not ask for. Checks that compare several values,
 * such as bounds, counts and references, run once the values they need have been read.
 */
#include "app/worldgen/WorldDescription.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "app/worldgen/DescriptionError.h"
#include "app/worldgen/LocatedJson.h"

namespace {

using Json = LocatedJson::Json;

template <class T>
struct Named {
    const char* name;
    T value;
};

// Read in both directions: OneOf goes from the written name to the kind, KindName from the kind to
// the name used in messages. A kind left out here could not be written in a description, and
// KindName would give an empty text for it.
constexpr Named<PieceKind> kPieceKinds[] = {
    {"start", PieceKind::Start},
    {"checkpoint", PieceKind::Checkpoint},
    {"gate", PieceKind::Gate},
    {"block", PieceKind::Block},
    {"ledge", PieceKind::Ledge},
    {"ladder", PieceKind::Ladder},
    {"forceGround", PieceKind::ForceGround},
    {"forceVolume", PieceKind::ForceVolume},
    {"movingPlatform", PieceKind::MovingPlatform},
    {"door", PieceKind::Door},
    {"toggleCollider", PieceKind::ToggleCollider},
    {"socket", PieceKind::Socket},
    {"scanner", PieceKind::Scanner},
    {"pullableBox", PieceKind::PullableBox},
    {"itemSpot", PieceKind::ItemSpot},
    {"handPickup", PieceKind::HandPickup},
    {"chest", PieceKind::Chest},
    {"rope", PieceKind::Rope},
};

constexpr Named<Facing> kFacings[] = {
    {"north", Facing::North}, {"east", Facing::East}, {"south", Facing::South},
    {"west", Facing::West},   {"up", Facing::Up},
};

// Taking the array by reference lets the compiler deduce N, so a message lists whatever the table
// holds, in table order.
template <class T, size_t N>
std::string NameList(const Named<T> (&names)[N]) {
    std::string list;
    for (const Named<T>& named : names)
        list += (list.empty() ? "" : ", ") + std::string(named.name);
    return list;
}

const char* KindName(PieceKind kind) {
    for (const Named<PieceKind>& named : kPieceKinds) {
        if (named.value == kind) return named.name;
    }
    return "";
}

// A value of the description with where it stands: its JSON pointer (for its line) and its
// field path as errors name it ("rooms[0].pieces[3].at").
class Reader {
public:
    // Keeps references to both arguments, so the document and the file name must outlive the
    // reader.
    Reader(const LocatedJson& document, const std::string& file) : document_(document), file_(file) {}

    // The value is a reference into the parsed document, so a node is good for as long as that
    // document lives. Copying a node copies its two paths but not the JSON below it.
    struct Node {
        const Json& value;
        std::string pointer;
        std::string field;
    };

    // The empty pointer stands for the whole document, and the empty field makes Join give a bare
    // key such as "rooms" with no leading dot.
    Node Root() const { return {document_.Root(), "", ""}; }

    [[noreturn]] void Fail(const Node& node, const std::string& message) const {
        throw DescriptionError(file_, document_.LineOf(node.pointer), node.field, message);
    }

    // The members of an object, each read at most once; RejectOthers names the first left over.
    class Object {
    public:
        // The parameter has been moved from by the time the body runs, so the check uses node_.
        Object(const Reader& reader, Node node) : reader_(reader), node_(std::move(node)) {
            if (!node_.value.is_object()) reader_.Fail(node_, "expected an object");
        }
        // The key counts as read even when the member is absent. RejectOthers looks at members
        // that are present, so this does no harm.
        std::optional<Node> Optional(const std::string& key) {
            read_.insert(key);
            auto found = node_.value.find(key);
            if (found == node_.value.end()) return std::nullopt;
            return Node{*found, node_.pointer + "/" + key, Join(key)};
        }
        Node Required(const std::string& key) {
            std::optional<Node> member = Optional(key);
            // An absent member has no line of its own, so the error takes the line of the
            // enclosing object but the field path of the missing member, such as
            // "rooms[0].pieces[3].at".
            if (!member) reader_.Fail({node_.value, node_.pointer, Join(key)}, "missing");
            return *member;
        }
        // Call it after the last Optional or Required on this object: a member not asked for by
        // then is refused as unknown.
        void RejectOthers(const std::string& what) const {
            for (const auto& [key, value] : node_.value.items()) {
                if (!read_.count(key))
                    reader_.Fail({value, node_.pointer + "/" + key, Join(key)}, "not a field of " + what);
            }
        }
        const Node& Self() const { return node_; }

    private:
        std::string Join(const std::string& key) const {
            return node_.field.empty() ? key : node_.field + "." + key;
        }

        const Reader& reader_;
        Node node_;
        std::set<std::string> read_;
    };

    // Element 3 of the list at "/rooms/0/pieces" gets the pointer "/rooms/0/pieces/3" and the
    // field "rooms[0].pieces[3]".
    std::vector<Node> List(const Node& node, bool allowEmpty) const {
        if (!node.value.is_array()) Fail(node, "expected a list");
        if (node.value.empty() && !allowEmpty) Fail(node, "must not be empty");
        std::vector<Node> elements;
        for (size_t i = 0; i < node.value.size(); ++i)
            elements.push_back({node.value[i], node.pointer + "/" + std::to_string(i),
                                node.field + "[" + std::to_string(i) + "]"});
        return elements;
    }

    // Letters, digits and underscores: IDs end up in saved keys, names in file names.
    std::string Word(const Node& node) const {
        if (!node.value.is_string()) Fail(node, "expected a text");
        const std::string& text = node.value.get_ref<const std::string&>();
        // all_of is true for an empty range, so the empty text needs its own test. The character
        // is taken as unsigned because isalnum is undefined for negative values.
        const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_';
        });
        if (!plain) Fail(node, "expected letters, digits and underscores");
        return text;
    }
    std::string Text(const Node& node) const {
        if (!node.value.is_string() || node.value.get_ref<const std::string&>().empty())
            Fail(node, "expected a text that is not empty");
        return node.value.get<std::string>();
    }
    // Both limits are inclusive. A number written with a fraction, even 3.0, is not an integer to
    // the JSON library and is refused.
    int Integer(const Node& node, int min) const {
        if (!node.value.is_number_integer()) Fail(node, "expected a whole number");
        // Read in 64 bits and tested before narrowing, so that 4294967297 is refused instead of
        // being cut to 1.
        const int64_t value = node.value.get<int64_t>();
        if (value < min || value > 10000)
            Fail(node, "expected a whole number from " + std::to_string(min) + " to 10000");
        return static_cast<int>(value);
    }
    float Number(const Node& node, float min) const {
        if (!node.value.is_number()) Fail(node, "expected a number");
        const double value = node.value.get<double>();
        // Negated as a whole, so that a value which compares false with everything, as NaN does,
        // fails too.
        if (!(value >= min && value <= 10000))
            Fail(node, "expected a number from " + Decimal(min) + " to 10000");
        return static_cast<float>(value);
    }
    // The test for 0 comes after narrowing to float, so a number too small for a float, such as
    // 1e-60, is refused as well.
    float Positive(const Node& node) const {
        const float value = Number(node, 0);
        if (value == 0) Fail(node, "expected a number above 0");
        return value;
    }
    bool Boolean(const Node& node) const {
        if (!node.value.is_boolean()) Fail(node, "expected true or false");
        return node.value.get<bool>();
    }
    // One lower bound serves both numbers: ReadPiece passes 0 for places and 1 for sizes. How a
    // piece fits its room is left to CheckInside, as the room is not known here.
    GridCell Cell(const Node& node, int min) const {
        if (!node.value.is_array() || node.value.size() != 2 || !node.value[0].is_number_integer() ||
            !node.value[1].is_number_integer())
            Fail(node, "expected [x, z], two whole numbers of cells");
        const GridCell cell{node.value[0].get<int>(), node.value[1].get<int>()};
        if (cell.x < min || cell.z < min) Fail(node, "expected cells of " + std::to_string(min) + " or more");
        return cell;
    }
    // A value that is not a text gets the same message as an unknown name. Fail never returns, so
    // the end of the function needs no return.
    template <class T, size_t N>
    T OneOf(const Node& node, const Named<T> (&names)[N]) const {
        if (node.value.is_string()) {
            for (const Named<T>& named : names) {
                if (node.value.get_ref<const std::string&>() == named.name) return named.value;
            }
        }
        Fail(node, "expected one of " + NameList(names));
    }

private:
    // to_string writes six decimals, so there is a point to stop the trimming: "-1000.000000" is
    // cut to "-1000." and then to "-1000", while "0.500000" becomes "0.5".
    static std::string Decimal(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    const LocatedJson& document_;
    const std::string& file_;
};

using Node = Reader::Node;

// The ids of the pieces the generator names itself ("<room>.start", "<room>.piece3").
bool IsGeneratorName(const std::string& id) {
    // rfind with position 0 tests the beginning alone, so "piece3" is refused and so is "pieces",
    // but "masterpiece" passes.
    return id == "start" || id == "checkpoint" || id == "gate" || id.rfind("piece", 0) == 0;
}

// The kind is read first because it decides which other fields are asked for. Fields common to the
// kinds follow, then the switch reads the rest. Whatever the chosen case did not ask for fails at
// the end, so a "force" on a door is reported as not a field of a door. A new field must therefore
// be read in the case of every kind that takes it.
Piece ReadPiece(const Reader& reader, const Node& node) {
    Reader::Object fields(reader, node);
    Piece piece;
    piece.kind = reader.OneOf(fields.Required("piece"), kPieceKinds);
    // A chest's and an item spot's ID keys their saved state, so they must have one.
    const bool saved = piece.kind == PieceKind::Chest || piece.kind == PieceKind::ItemSpot;
    // For a saved kind Required either returns a node or throws, so the body is skipped just for
    // other kinds without an ID, whose id stays empty.
    if (std::optional<Node> id = saved ? fields.Required("id") : fields.Optional("id")) {
        piece.id = reader.Word(*id);
        if (IsGeneratorName(piece.id)) reader.Fail(*id, "is a name the generator keeps for its own objects");
    }
    piece.at = reader.Cell(fields.Required("at"), 0);
    if (auto y = fields.Optional("y")) piece.y = reader.Number(*y, 0);
    // These helpers fill the piece for the cases below. An absent size or facing keeps the default
    // of one cell or north, while an absent height or force is an error.
    auto word = [&](const char* key) { return reader.Word(fields.Required(key)); };
    auto size = [&] {
        if (auto given = fields.Optional("size")) piece.size = reader.Cell(*given, 1);
    };
    auto height = [&] { piece.height = reader.Positive(fields.Required("height")); };
    auto facing = [&](bool upAllowed) {
        if (auto given = fields.Optional("facing")) {
            piece.facing = reader.OneOf(*given, kFacings);
            if (piece.facing == Facing::Up && !upAllowed)
                reader.Fail(*given, "a " + std::string(KindName(piece.kind)) + " cannot face up");
        }
    };
    // The force may be negative, down to -1000, or 0.
    auto force = [&] { piece.force = reader.Number(fields.Required("force"), -1000); };
    switch (piece.kind) {
        case PieceKind::Start:
            facing(false);
            break;
        case PieceKind::Checkpoint:
        case PieceKind::Gate:
            size();
            break;
        case PieceKind::Block:
        case PieceKind::Ledge:
            size();
            height();
            break;
        case PieceKind::Ladder:
            height();
            facing(false);
            break;
        case PieceKind::ForceGround:
            size();
            facing(false);
            force();
            break;
        case PieceKind::ForceVolume:
            size();
            height();
            facing(true);
            force();
            if (auto remove = fields.Optional("removeGravity")) piece.removeGravity = reader.Boolean(*remove);
            break;
        case PieceKind::MovingPlatform:
            size();
            piece.to = reader.Cell(fields.Required("to"), 0);
            // Left out, toY stays 0 whatever y is: it does not follow the height of the near end.
            if (auto toY = fields.Optional("toY")) piece.toY = reader.Number(*toY, 0);
            piece.time = reader.Positive(fields.Required("time"));
            break;
        case PieceKind::Door:
            size();
            height();
            break;
        case PieceKind::ToggleCollider:
            // Here the name is checked for its form alone. CheckReferences looks for the door once
            // the whole room has been read, as the door may come later in the list.
            piece.opens = word("opens");
            break;
        case PieceKind::Socket:
        case PieceKind::ItemSpot:
            piece.item = reader.Text(fields.Required("item"));
            break;
        case PieceKind::HandPickup:
            piece.hand = reader.Text(fields.Required("hand"));
            break;
        case PieceKind::Scanner:
            piece.opens = word("opens");
            if (auto power = fields.Optional("power")) piece.power = reader.Word(*power);
            piece.time = reader.Positive(fields.Required("time"));
            break;
        case PieceKind::PullableBox:
            break;
        case PieceKind::Chest:
            if (auto holds = fields.Optional("holds")) piece.holds = reader.Word(*holds);
            break;
        case PieceKind::Rope:
            facing(false);
            break;
    }
    fields.RejectOthers("a " + std::string(KindName(piece.kind)));
    return piece;
}

// Every piece named by another is in the room and of the kind the naming field needs.
void CheckReferences(const Reader& reader, const std::vector<Node>& nodes, const std::vector<Piece>& pieces) {
    std::map<std::string, PieceKind> kinds;
    std::set<std::string> held;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].id.empty()) continue;
        if (!kinds.emplace(pieces[i].id, pieces[i].kind).second) {
            // The piece is known to have an ID, so Required cannot fail here; it serves to get the
            // node of that field for the error.
            Reader::Object fields(reader, nodes[i]);
            reader.Fail(fields.Required("id"), "another piece of this room has this ID");
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        // All three fields are tried on every piece. A kind that does not take one had it refused
        // by RejectOthers in ReadPiece, so no test of the piece's own kind is needed.
        const std::pair<const char*, PieceKind> references[] = {
            {"opens", PieceKind::Door}, {"power", PieceKind::Socket}, {"holds", PieceKind::ItemSpot}};
        for (auto [key, kind] : references) {
            Reader::Object fields(reader, nodes[i]);
            std::optional<Node> reference = fields.Optional(key);
            if (!reference) continue;
            // The text is taken without a type check because ReadPiece has already passed this
            // field through Word.
            const std::string& id = reference->value.get_ref<const std::string&>();
            auto found = kinds.find(id);
            // An ID that exists but belongs to another kind fails like an unknown one: a "power"
            // naming a door gives "names no socket of this room".
            if (found == kinds.end() || found->second != kind)
                reader.Fail(*reference, std::string("names no ") + KindName(kind) + " of this room");
            // An item spot may be held by one chest, whereas several scanners or toggle colliders
            // may open the same door.
            if (kind == PieceKind::ItemSpot && !held.insert(id).second)
                reader.Fail(*reference, "another chest holds this item spot");
        }
    }
}

// The piece must lie inside the room, its far end too for a moving platform.
void CheckInside(const Reader& reader, const Node& node, const Piece& piece, int width, int length) {
    // The sum is the first cell past the piece, so equality still fits: in a corridor 6 cells
    // wide, a piece 2 wide may stand at x 4 (4 + 2 = 6) but not at x 5.
    auto inside = [&](GridCell at) { return at.x + piece.size.x <= width && at.z + piece.size.z <= length; };
    if (!inside(piece.at)) {
        Reader::Object fields(reader, node);
        reader.Fail(fields.Required("at"), "the piece reaches outside its room");
    }
    // The platform keeps its size along the way, so the same test serves for the far end.
    if (piece.kind == PieceKind::MovingPlatform && !inside(piece.to)) {
        Reader::Object fields(reader, node);
        reader.Fail(fields.Required("to"), "the platform reaches outside its room");
    }
}

RoomDescription ReadRoom(const Reader& reader, const Node& node, int width) {
    Reader::Object fields(reader, node);
    RoomDescription room;
    room.id = reader.Word(fields.Required("id"));
    room.name = reader.Text(fields.Required("name"));
    room.length = reader.Integer(fields.Required("length"), 1);
    // Kept as a node because a missing start, checkpoint or gate is reported at the list itself,
    // there being no piece to point to.
    const Node list = fields.Required("pieces");
    const std::vector<Node> pieces = reader.List(list, false);
    // Done before the pieces are read, so a misspelt field of the room is reported ahead of any
    // fault inside its pieces.
    fields.RejectOthers("a room");

    int starts = 0, checkpoints = 0, gates = 0;
    for (const Node& element : pieces) {
        Piece piece = ReadPiece(reader, element);
        CheckInside(reader, element, piece, width, room.length);
        // Points to the counter of a kind that must occur exactly once, and is null for kinds that
        // may occur any number of times.
        int* count = piece.kind == PieceKind::Start        ? &starts
                     : piece.kind == PieceKind::Checkpoint ? &checkpoints
                     : piece.kind == PieceKind::Gate       ? &gates
                                                           : nullptr;
        // The first start brings its counter to 1 and passes; a second brings it to 2 and fails at
        // that second piece.
        if (count && ++*count > 1)
            reader.Fail(element, std::string("a room has one ") + KindName(piece.kind));
        room.pieces.push_back(piece);
    }
    // Waits until the loop has ended, when room.pieces matches the list of nodes index for index.
    CheckReferences(reader, pieces, room.pieces);
    // A count above 1 has already failed in the loop, so 0 is the one case left to refuse.
    for (auto [count, kind] :
         {std::pair{starts, PieceKind::Start}, std::pair{checkpoints, PieceKind::Checkpoint},
          std::pair{gates, PieceKind::Gate}}) {
        if (count == 0)
            reader.Fail(list, std::string("holds no ") + KindName(kind) + "; every room needs one");
    }
    return room;
}

}  // namespace

// The nodes used below refer to the local document, but the result holds copies of what was read
// and stays valid after the document is gone.
WorldDescription ReadWorldDescription(std::string_view text, const std::string& file) {
    const LocatedJson document = LocatedJson::Parse(text, file);
    const Reader reader(document, file);
    Reader::Object fields(reader, reader.Root());
    WorldDescription world;
    world.id = reader.Word(fields.Required("id"));
    world.name = reader.Word(fields.Required("name"));
    // Read ahead of the rooms, as ReadRoom needs the width to test that pieces fit.
    world.width = reader.Integer(fields.Required("width"), 3);
    world.wallHeight = reader.Positive(fields.Required("wallHeight"));
    const std::vector<Node> rooms = reader.List(fields.Required("rooms"), false);
    fields.RejectOthers("a world");

    std::set<std::string> ids;
    for (const Node& element : rooms) {
        world.rooms.push_back(ReadRoom(reader, element, world.width));
        // Uniqueness is asked of room IDs, not of room names. The test follows ReadRoom, so a
        // fault inside the second room is reported before its repeated ID.
        if (!ids.insert(world.rooms.back().id).second) {
            Reader::Object room(reader, element);
            reader.Fail(room.Required("id"), "another room has this ID");
        }
    }
    return world;
}
