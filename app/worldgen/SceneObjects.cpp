/*
 * Builds a scene's JSON text one object at a time: Add claims the id, writes the entry and hands
 * it back so that AddComponent can append to it, and Text joins the entries once they are
 * complete. The parent, layer, rotation and scale are left out when they hold their default value.
 */
#include "app/worldgen/SceneObjects.h"

#include <cmath>
#include <stdexcept>

namespace {

// A sum such as 0.1 + 0.2 comes out as 0.3. A value of -0.0004 rounds to -0, which compares equal
// to 0 and is replaced by plain 0.
double Millimetres(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == 0 ? 0 : rounded;  // no "-0"
}

bool IsZero(const Vec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

}  // namespace

nlohmann::ordered_json ToJson(const Vec3& v) {
    return {{"x", Millimetres(v.x)}, {"y", Millimetres(v.y)}, {"z", Millimetres(v.z)}};
}

SceneObjects::Json& SceneObjects::Add(const std::string& id, const std::string& name,
                                      const std::string& parent, const Placement& placement, int layer) {
    if (!ids_.insert(id).second) throw std::logic_error("object id \"" + id + "\" given twice");
    Json object = {{"id", id}, {"name", name}};
    if (!parent.empty()) object["parent"] = parent;
    if (layer != 0) object["layer"] = layer;
    object["position"] = ToJson(placement.position);
    if (!IsZero(placement.rotation)) object["rotation"] = ToJson(placement.rotation);
    if (placement.scale.x != 1 || placement.scale.y != 1 || placement.scale.z != 1)
        object["scale"] = ToJson(placement.scale);
    object["components"] = Json::array();
    return objects_.emplace_back(std::move(object));
}

void SceneObjects::AddComponent(Json& object, const std::string& type, Json fields) {
    object["components"].push_back({{"type", type}, {"fields", std::move(fields)}});
}

std::string SceneObjects::Text() const {
    std::string text = "{\"objects\": [\n";
    // The last entry takes no comma, since JSON forbids a trailing one.
    for (size_t i = 0; i < objects_.size(); ++i)
        text += "  " + objects_[i].dump() + (i + 1 < objects_.size() ? ",\n" : "\n");
    return text + "]}\n";
}
