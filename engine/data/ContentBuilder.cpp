/*
 * Builds game objects from a JSON document, either as a scene or as a detached template. The first
 * pass creates the objects and components in file order, records their ids in ids_ and queues each
 * component's "fields" block in pending_. ReadPendingFields then fills in the fields, when all ids
 * are known. Most mistakes are logged and the build goes on with what remains; objectName_ and
 * componentName_ hold the current place for those messages.
 */
#include "engine/data/ContentBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {

// Read from the same JSON level as the object's name and tag, not from a nested block.
struct Placement {
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // Euler degrees
    Vector3 scale{1, 1, 1};
    void Fields(FieldVisitor& v) {
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
    }
};

struct ObjectFacts {
    std::string name = "GameObject";
    std::string id;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("id", id);
        v.Field("tag", tag);
        v.Field("layer", layer);
        v.Field("active", active);
    }
};

}  // namespace

// Returns a pointer into document, or null after logging. An empty list is accepted here;
// BuildScene then creates nothing, while BuildTemplate rejects it.
const Json* ContentBuilder::ObjectList(const Json& document, const std::string& fileName) {
    auto objects = document.is_object() ? document.find("objects") : document.end();
    if (objects == document.end() || !objects->is_array()) {
        Log::Error(fileName + ": expected an \"objects\" list");
        return nullptr;
    }
    return &*objects;
}

std::shared_ptr<Template> ContentBuilder::BuildTemplate(const Json& document) {
    const Json* objects = ObjectList(document, fileName_);
    if (!objects || objects->empty() || !objects->front().is_object()) {
        // ObjectList has already logged the case without a list.
        if (objects) Log::Error(fileName_ + ": a template needs a root object first");
        return nullptr;
    }
    std::unique_ptr<GameObject> root;
    BuildObject(objects->front(), nullptr, &root);
    // Later entries fall under the root unless they name another parent.
    for (size_t i = 1; i < objects->size(); ++i)
        BuildObject((*objects)[i], &root->transform(), nullptr);
    // The template takes over the root before the fields are read. The component pointers in
    // pending_ stay valid, since only ownership moves.
    auto built = std::make_shared<Template>(std::move(root));
    Resources::LoadStarted(built);
    ReadPendingFields();
    return built;
}

void ContentBuilder::BuildScene(const Json& document) {
    if (const Json* objects = ObjectList(document, fileName_)) {
        for (const Json& description : *objects)
            BuildObject(description, nullptr, nullptr);
        ReadPendingFields();
    }
}

GameObject* ContentBuilder::BuildObject(const Json& description, Transform* defaultParent,
                                        std::unique_ptr<GameObject>* detached) {
    // Cleared first, so that an error in this entry is not reported under the previous object's
    // name.
    objectName_.clear();
    componentName_.clear();
    if (!description.is_object()) {
        ReportAt("an object must be a JSON object; skipped");
        return nullptr;
    }
    ObjectFacts facts;
    JsonFieldReader reader(description, *this);
    facts.Fields(reader);
    objectName_ = facts.name;

    Transform* parent = defaultParent;
    if (auto named = description.find("parent"); named != description.end() && !named->is_null()) {
        // ids_ holds only what has been built so far, so a parent must come earlier in the file.
        // An id that belongs to a component fails the cast and is refused too. In both cases the
        // object is still built, under defaultParent.
        auto found = named->is_string() ? ids_.find(named->get<std::string>()) : ids_.end();
        auto* parentObject = found == ids_.end() ? nullptr : dynamic_cast<GameObject*>(found->second);
        if (parentObject)
            parent = &parentObject->transform();
        else
            Error("parent", "names no object listed before this one");
    }

    GameObject* object;
    // A detached object goes to the caller's pointer and ignores parent.
    if (detached) {
        *detached = GameObject::CreateDetached(facts.name);
        object = detached->get();
    } else {
        object = GameObject::Create(facts.name, parent);
    }
    // emplace keeps the first holder of an id; the second object is still built, but references
    // cannot reach it.
    if (!facts.id.empty() && !ids_.emplace(facts.id, object).second)
        Error("id", "is used twice in this file");
    object->SetTag(facts.tag);
    object->SetLayer(facts.layer);

    Placement placement;
    placement.Fields(reader);
    // Set after the parent is known, so the values are relative to it.
    object->transform().SetLocalPosition(placement.position);
    object->transform().SetLocalEulerAngles(placement.rotation);
    object->transform().SetLocalScale(placement.scale);

    if (auto components = description.find("components"); components != description.end()) {
        if (components->is_array())
            AddComponents(*object, *components);
        else
            Error("components", "expected a list");
    }
    object->SetActive(facts.active);
    return object;
}

// A faulty entry is skipped without affecting the others in the list.
void ContentBuilder::AddComponents(GameObject& object, const Json& list) {
    for (const Json& description : list) {
        componentName_.clear();
        const Json* type =
            description.is_object() && description.contains("type") ? &description["type"] : nullptr;
        if (!type || !type->is_string()) {
            Error("type", "a component needs a type name; skipped");
            continue;
        }
        componentName_ = type->get<std::string>();
        const ComponentType* registered = TypeRegistry::FindComponent(componentName_);
        if (!registered) {
            ReportAt("unknown component type; skipped");
            continue;
        }
        Component& component = registered->add(object);
        if (auto id = description.find("id"); id != description.end()) {
            // Objects and components share one set of ids, so a component may not reuse its
            // object's id. On an error the component stays attached, only without that id.
            if (!id->is_string() || !ids_.emplace(id->get<std::string>(), &component).second)
                Error("id", "must be a text used once in this file");
        }
        if (auto fields = description.find("fields"); fields != description.end())
            pending_.push_back({&component, registered, &*fields, object.Name()});
    }
    componentName_.clear();
}

// After every object exists, so references may point forward in the file.
void ContentBuilder::ReadPendingFields() {
    for (const PendingFields& pending : pending_) {
        objectName_ = pending.objectName;
        componentName_ = pending.type->name;
        if (!pending.fields->is_object()) {
            Error("fields", "expected an object");
            continue;
        }
        JsonFieldReader reader(*pending.fields, *this);
        pending.type->fields(*pending.component, reader);
    }
    // A second loop, so that a receiver finds the fields of the other components already read.
    // Only components with a "fields" entry are in pending_ and get this call.
    for (const PendingFields& pending : pending_) {
        if (auto* receiver = dynamic_cast<FieldsLoadedReceiver*>(pending.component))
            receiver->OnFieldsLoaded();
    }
    pending_.clear();
}

// Puts the known location before the message, for example: file: object "Door", component "Hinge":
// unknown component type; skipped. Empty names are left out.
void ContentBuilder::ReportAt(std::string_view message) {
    std::string where = fileName_;
    if (!objectName_.empty()) where += ": object \"" + objectName_ + "\"";
    if (!componentName_.empty()) where += ", component \"" + componentName_ + "\"";
    Log::Error(where + ": " + std::string(message));
}

void ContentBuilder::Error(std::string_view fieldPath, std::string_view message) {
    ReportAt("field \"" + std::string(fieldPath) + "\": " + std::string(message));
}

// Looks up an id and offers the result to slot, whose Set returns false when the type does not
// fit.
void ContentBuilder::ResolveReference(std::string_view fieldPath, const Json& value, ReferenceSlot& slot) {
    if (!value.is_string()) {
        Error(fieldPath, "a reference is the id of an object or component in this file");
        return;
    }
    auto found = ids_.find(value.get<std::string>());
    if (found == ids_.end()) {
        Error(fieldPath, "no object or component with id \"" + value.get<std::string>() + "\" in this file");
        return;
    }
    if (slot.Set(found->second)) return;
    // An object's id also serves for a component field: the first component that fits is taken. To
    // reach a later one of the same type, the file must give that component its own id.
    if (auto* object = dynamic_cast<GameObject*>(found->second)) {
        for (const auto& component : object->Components()) {
            if (slot.Set(component.get())) return;
        }
    }
    Error(fieldPath, "\"" + value.get<std::string>() + "\" is not of the field's type");
}

}  // namespace engine
