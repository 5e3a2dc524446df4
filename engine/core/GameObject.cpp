/*
 * Builds objects, links them into a tree and searches it. Create, Attach and SetActive change the
 * object's own data first and tell the World afterwards, so the World meets a linked object. The
 * static searches all filter the list that AllObjects collects, and therefore share its order.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

// The Transform doesn't go through Attach, so the World isn't told of it and the version stays 0.
// Its place at index 0 is relied on by the destructor and by the tree copy, which starts at index
// 1.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of adding; the Transform goes last.
    transform_->children_.clear();
    // Stopping at one element keeps transform_ valid while the other components are destroyed.
    while (components_.size() > 1)
        components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // A child takes its parent's scene. Under a template that is null, so the new object becomes
    // part of the template.
    if (parent) {
        raw->scene_ = parent->gameObject().scene_;
        raw->transform_->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = Engine::Current().Scenes().ActiveScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    // Comes after linking, because whether the object is active depends on its parent too.
    if (Engine* engine = Engine::TryCurrent()) engine->GetWorld().RefreshActivation(*raw);
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

bool GameObject::IsLive() const {
    return scene_ && !scene_->IsBuilding();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (Engine* engine = Engine::TryCurrent()) {
        engine->GetWorld().RefreshActivation(*this);
    } else {
        Transform* parent = transform_->Parent();
        // Under an inactive parent, SetActive(true) sets activeSelf_ but leaves this flag false.
        activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    }
}

// Once stored, the component is known only by its base class; clone and fields are the two
// functions that still know its real type. The owner and both functions are set before the World
// hears of the component.
Component& GameObject::Attach(std::unique_ptr<Component> component, Component::CloneFunction clone,
                              Component::FieldsFunction fields) {
    Component& ref = *component;
    ref.gameObject_ = this;
    ref.clone_ = clone;
    ref.fields_ = fields;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (Engine* engine = Engine::TryCurrent()) engine->GetWorld().OnComponentAttached(ref);
    return ref;
}

// Visits this object, then its descendants depth first, until visit returns true. An inactive
// object hides its whole subtree unless includeInactive is set.
void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (visit(*this)) return;
    std::function<bool(const GameObject&)> walk = [&](const GameObject& go) {
        for (const auto& child : go.transform_->children_) {
            if (!includeInactive && !child->activeInHierarchy_) continue;
            if (visit(*child) || walk(*child)) return true;
        }
        return false;
    };
    walk(*this);
}

// Returns an empty list without an engine, so the searches below then find nothing. The pointers
// don't own the objects and last only as long as these do.
std::vector<GameObject*> GameObject::AllObjects() {
    std::vector<GameObject*> out;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return out;
    std::function<void(GameObject&)> add = [&](GameObject& go) {
        out.push_back(&go);
        for (auto& child : go.transform_->children_)
            add(*child);
    };
    // The active scene comes first, so of two objects with the same name Find returns the one
    // there before one in the persistent scene.
    for (Scene* scene : {&engine->Scenes().ActiveScene(), &engine->Scenes().PersistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects())
            add(*root);
    }
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* go : AllObjects()) {
        if (go->activeInHierarchy_ && go->name_ == name) return go;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : AllObjects()) {
        if (go->activeInHierarchy_ && go->tag_ == tag) return go;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : AllObjects()) {
        if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
    }
    return out;
}

}  // namespace engine
