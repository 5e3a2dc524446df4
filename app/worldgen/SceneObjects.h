#pragma once
// A scene file's objects in the engine's content format, in the order they are added. Parents
// and references name objects by id, so every id is given once.
#include <nlohmann/json.hpp>

#include <deque>
#include <set>
#include <string>

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

class SceneObjects {
public:
    using Json = nlohmann::ordered_json;

    struct Placement {
        Vec3 position;
        Vec3 rotation;  // Euler degrees
        Vec3 scale{1, 1, 1};
    };
    static Placement At(Vec3 position, Vec3 rotation = {}) { return {position, rotation, {1, 1, 1}}; }

    // A new object under parent ("" for a scene root); the returned entry takes components.
    // Throws std::logic_error for an id given before.
    Json& Add(const std::string& id, const std::string& name, const std::string& parent,
              const Placement& placement, int layer = 0);
    static void AddComponent(Json& object, const std::string& type, Json fields = Json::object());

    // One object a line, so that a change shows as a change of the lines it touched.
    std::string Text() const;

private:
    std::deque<Json> objects_;  // entries stay where they are as more are added
    std::set<std::string> ids_;
};

// Rounded to millimetres, so that sums of halves and tenths print as written.
nlohmann::ordered_json ToJson(const Vec3& v);
