/*
 * Keeps each object's position, rotation and scale relative to its parent and works out world
 * values on demand by walking up the parent chain, so moving a parent needs no update of its
 * children's values. World setters convert back to local values and then call Changed(). The
 * hierarchy is also ownership: a parent's child list, or the scene's root list, holds each object,
 * and SetParent moves it between them. A flag on each transform marks subtrees that may hold
 * watchers, so TellWatchers can skip the rest.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::~Transform() = default;

Vector3 Transform::LocalEulerAngles() const {
    return Quat::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quat::Euler(degrees);
    Changed();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion r) {
    SetLocalPosition(p);
    SetLocalRotation(r);
}

Vector3 Transform::Position() const {
    // Uses the parent's full matrix, so its scale and rotation also affect where the child lies.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed();
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion r) {
    // Solves parent * local = r for local: under a parent turned 90 degrees about Y, a world turn
    // of 120 about Y is stored as 30. Normalizing stops rounding errors from building up over
    // repeated turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
    Changed();
}

Vector3 Transform::EulerAngles() const {
    return Quat::ToEuler(Rotation());
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quat::Euler(degrees));
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it cannot express the skew that a rotated
    // child gets under an unevenly scaled parent.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

Vector3 Transform::Forward() const {
    return Rotation() * Vec3::forward;
}
Vector3 Transform::Right() const {
    return Rotation() * Vec3::right;
}
Vector3 Transform::Up() const {
    return Rotation() * Vec3::up;
}
void Transform::SetForward(Vector3 direction) {
    SetRotation(Quat::LookRotation(direction));
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    // The rightmost factor applies first: scale, then rotation, then translation. With scale 2, no
    // rotation and position (5,0,0), the local point (1,0,0) lands on (7,0,0).
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    // Rotation only, so the length is kept whatever the scale; TransformVector applies scale too.
    return Rotation() * local;
}
Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::inverse(Rotation()) * world;
}
Vector3 Transform::TransformVector(Vector3 local) const {
    // A w of 0 drops the translation, where TransformPoint uses 1 to keep it.
    return Vector3(LocalToWorldMatrix() * Vector4(local, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 0.0f));
}

void Transform::Translate(Vector3 delta, Space space) {
    // In Self space the delta is turned to the object's axes but not scaled, so its length stays
    // in world units.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion r = Quat::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion r = Quat::AngleAxis(degrees, axis);
    // Turns the offset from the pivot, then adds the pivot back: half a turn about Y around the
    // origin takes (1,0,0) to (-1,0,0).
    SetPosition(point + r * (Position() - point));
    SetRotation(r * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - Position();
    // Closer than about 1e-6 there is no usable direction, so the rotation is left as it was.
    if (Vec3::SqrMagnitude(direction) < 1e-12f) return;
    SetRotation(Quat::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.Position(), worldUp);
}

// Returns the list that owns this object, chosen by the current parent_. A root with no scene has
// no such list, so callers rule that case out first.
std::vector<std::unique_ptr<GameObject>>& Transform::SiblingList() {
    if (parent_) return parent_->children_;
    return gameObject().scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses parenting to itself. A cycle
    // would make each walk up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Can't parent " + self.Name() + " under itself or its own child " + parent->Name());
        return;
    }
    if (!parent_ && !self.scene_) {
        Log::Error("Can't re-parent " + self.Name() + ": it is a template root owned outside any scene");
        return;
    }
    Scene* targetScene = parent ? parent->gameObject().scene_ : self.scene_;
    if (!targetScene) {
        if (self.IsLive()) {
            Log::Error("Can't parent " + self.Name() + " under the template " + parent->Name());
            return;
        }
    }

    // Read before parent_ changes, because all three are computed through the old parent.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &self; });
    // Ownership is moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    parent_ = parent;
    // Keeps the rule that a marked transform has only marked ancestors, which the new parent chain
    // may not meet yet.
    if (watchedBelow_ && parent_) parent_->MarkWatchedUpwards();
    SiblingList().push_back(std::move(owned));
    if (targetScene != self.scene_) {
        // Each descendant holds its own scene pointer, so the whole subtree has to be updated.
        std::function<void(GameObject&)> moveScene = [&](GameObject& go) {
            go.scene_ = targetScene;
            for (auto& child : go.transform_->children_)
                moveScene(*child);
        };
        moveScene(self);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent_ ? parent_->LossyScale() : Vec3::one;
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 gives 3. An
        // axis on which the parent is 0 gets 0 instead of a division by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    }
    Changed();
    // Comes last, so any code it runs sees the final parent, scene and pose.
    if (Engine* engine = Engine::TryCurrent()) engine->GetWorld().RefreshActivation(self);
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // The link lives in the watcher itself, so nothing is allocated, but a watcher can be in only
    // one list at a time and must stay alive while it is there.
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
    MarkWatchedUpwards();
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the links rather than the watchers, so removing the head needs no special case. An
    // unknown watcher changes nothing, and the flags stay set until TellWatchers recomputes them.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link != &watcher) continue;
        *link = watcher.nextWatcher_;
        watcher.nextWatcher_ = nullptr;
        return;
    }
}

void Transform::MarkWatchedUpwards() {
    // Can stop at the first marked transform, since all its ancestors are marked already.
    for (Transform* t = this; t && !t->watchedBelow_; t = t->parent_)
        t->watchedBelow_ = true;
}

// Tells this transform's watchers, then those in marked child subtrees, and returns whether any
// watcher was found so that the caller can refresh its own flag.
bool Transform::TellWatchers() {
    bool watched = watchers_ != nullptr;
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_)
        w->TransformChanged();
    for (const auto& child : children_) {
        if (child->transform_->watchedBelow_) watched |= child->transform_->TellWatchers();
    }
    // Watchers that left make the flag stale; the first change after clears it.
    watchedBelow_ = watched;
    return watched;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    // The children's indices run from 0 to ChildCount() - 1; anything else gives null.
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &children_[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Takes one name per pass and looks only at direct children, where the first match wins.
    // "Arm/Hand" finds Arm, then Hand below it; a trailing slash is ignored.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->Name() == name) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Still at the start only when the path was empty, which finds nothing.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = gameObject();
    const auto* list = parent_ ? &parent_->children_ : (self.scene_ ? &self.scene_->roots_ : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == &self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_ && !gameObject().scene_) return;
    auto& list = SiblingList();
    int from = GetSiblingIndex();
    // Out-of-range indices go to the nearest end; the list holds at least this object, so the
    // upper bound is never below 0.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    if (!parent_ && !gameObject().scene_) return;
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

}  // namespace engine
