#pragma once
// Objects from a template or scene file:
//   {"objects": [{"id": "door", "name": "Door", "parent": "house", "tag": "Untagged",
//     "layer": 0, "active": true, "position": {...}, "rotation": {...Euler degrees},
//     "scale": {...}, "components": [{"type": "Hinge", "id": "hinge", "fields": {...}}]}]}
// A reference field names an object's or component's "id" in the same file (an object id
// for a component field means that object's first component of the field's type); an
// asset field holds a resource path. A bad object, component or field is reported with
// the file and skipped; the rest loads. Internal to the data layer.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

class ContentBuilder final : JsonReadContext {
public:
    explicit ContentBuilder(std::string fileName) : fileName_(std::move(fileName)) {}

    // The first object is the root; objects without a parent go under it. Null when the
    // file holds no objects. The template exists before its fields are read, so that assets
    // they load may refer back to it (see Resources::LoadStarted).
    std::shared_ptr<Template> BuildTemplate(const Json& document);
    // Objects without a parent become roots of the active scene.
    void BuildScene(const Json& document);
    // The document's "objects" list; null, with an error naming the file, when there is none.
    static const Json* ObjectList(const Json& document, const std::string& fileName);

private:
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const Json* fields;
        std::string objectName;
    };

    GameObject* BuildObject(const Json& description, Transform* defaultParent,
                            std::unique_ptr<GameObject>* detached);
    void AddComponents(GameObject& object, const Json& list);
    void ReadPendingFields();

    void Error(std::string_view fieldPath, std::string_view message) override;
    void ResolveReference(std::string_view fieldPath, const Json& value, ReferenceSlot& slot) override;
    void ReportAt(std::string_view message);

    std::string fileName_;
    std::string objectName_;
    std::string componentName_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine
