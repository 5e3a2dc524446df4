/*
 * Edits single components of a transform, searches its descendants, filters transforms by distance
 * and turns characters towards a target. The searches that return a list share one recursive
 * depth-first walk, while those that return a single object share a queue-based breadth-first
 * walk; each public search supplies just the test. Distance filters compare squared lengths, so
 * limits are squared too. Results hold plain pointers to engine objects, which the caller does not
 * own. No state is kept between calls.
 */
#include "modules/zem/Common/TransformExtension.h"

#include <functional>

#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavWorld.h"
#include "modules/zem/Common/Vector3Extension.h"

namespace ZemExtension::TransformExtension {

namespace {

using Test = std::function<bool(const engine::GameObject&)>;

// The getter returns a copy, so changing one component has no effect until the whole vector is
// written back through the matching setter. Axis 0, 1 and 2 are x, y and z. SetPositionY with 5 on
// a transform at (1, 2, 3) writes (1, 5, 3). Both member pointers must name the same property, or
// one property would be overwritten with another's values.
void SetAxis(engine::Vector3 (engine::Transform::*get)() const,
             void (engine::Transform::*set)(engine::Vector3), engine::Transform& t, int axis, float value) {
    engine::Vector3 v = (t.*get)();
    v[axis] = value;
    (t.*set)(v);
}

// Recursion appends to one shared list. A child that fails the test is still descended into, so a
// match can sit below objects that do not match.
void CollectDepthFirst(const engine::Transform& t, const Test& test, std::vector<engine::GameObject*>& out) {
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::Transform* child = t.GetChild(i);
        // Added before the recursive call, which puts a parent ahead of its own descendants in the
        // result.
        if (test(child->gameObject())) out.push_back(&child->gameObject());
        CollectDepthFirst(*child, test, out);
    }
}

std::vector<engine::GameObject*> DepthFirst(const engine::Transform& t, const Test& test) {
    std::vector<engine::GameObject*> out;
    CollectDepthFirst(t, test, out);
    return out;
}

// Returns the shallowest match, and among equally deep ones the first in child order. The queue
// starts with t itself, but objects are tested as children of the entry being expanded, so t is
// never a candidate. Null when no descendant passes.
engine::GameObject* BreadthFirst(const engine::Transform& t, const Test& test) {
    std::deque<const engine::Transform*> open{&t};
    while (!open.empty()) {
        const engine::Transform* current = open.front();
        open.pop_front();
        for (int i = 0; i < current->ChildCount(); ++i) {
            engine::Transform* child = current->GetChild(i);
            // Testing on discovery, before queueing, ends the search without expanding the
            // remaining entries of this level.
            if (test(child->gameObject())) return &child->gameObject();
            open.push_back(child);
        }
    }
    return nullptr;
}

// An empty list gives false: as a list of wanted parts it matches nothing, as a list of exclusions
// it rejects nothing.
bool ContainsAny(std::string_view name, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        if (name.find(part) != std::string_view::npos) return true;
    }
    return false;
}

// Squared world distance, which spares a square root; callers must compare it with a squared
// limit.
float SqrDistance(const engine::Transform* t, engine::Vector3 position) {
    return engine::Vec3::SqrMagnitude(t->Position() - position);
}

}  // namespace

// The setters from here on differ just in the property pair and axis they hand to SetAxis. The
// Local ones work relative to the parent, the others in world space.
void SetLocalPositionX(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition, t, 0, v);
}
void SetLocalPositionY(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition, t, 1, v);
}
void SetLocalPositionZ(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition, t, 2, v);
}
void SetPositionX(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::Position, &engine::Transform::SetPosition, t, 0, v);
}
void SetPositionY(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::Position, &engine::Transform::SetPosition, t, 1, v);
}
void SetPositionZ(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::Position, &engine::Transform::SetPosition, t, 2, v);
}
void SetLocalScaleX(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalScale, &engine::Transform::SetLocalScale, t, 0, v);
}
void SetLocalScaleY(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalScale, &engine::Transform::SetLocalScale, t, 1, v);
}
void SetLocalScaleZ(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalScale, &engine::Transform::SetLocalScale, t, 2, v);
}
void SetEulerAngleX(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::EulerAngles, &engine::Transform::SetEulerAngles, t, 0, v);
}
void SetEulerAngleY(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::EulerAngles, &engine::Transform::SetEulerAngles, t, 1, v);
}
void SetEulerAngleZ(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::EulerAngles, &engine::Transform::SetEulerAngles, t, 2, v);
}
void SetLocalEulerAngleX(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles, t, 0, v);
}
void SetLocalEulerAngleY(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles, t, 1, v);
}
void SetLocalEulerAngleZ(engine::Transform& t, float v) {
    SetAxis(&engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles, t, 2, v);
}

// The test captures name by reference, which is fine because the walk finishes before this call
// returns.
std::vector<engine::GameObject*> FindObjectsByName(const engine::Transform& t, std::string_view name) {
    return DepthFirst(t, [&](const engine::GameObject& go) { return go.Name() == name; });
}

std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t, std::string_view name) {
    return DepthFirst(
        t, [&](const engine::GameObject& go) { return go.Name().find(name) != std::string::npos; });
}

std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t,
                                                          const std::vector<std::string>& names) {
    // The empty exclusion list rejects no name, so this gives the objects that contain at least
    // one of names.
    return FindObjectsByNameContain(t, names, {});
}

std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t,
                                                          const std::vector<std::string>& names,
                                                          const std::vector<std::string>& exceptNames) {
    return DepthFirst(t, [&](const engine::GameObject& go) {
        // With names {"Door"} and exceptNames {"Frame"}, "Door_1" is kept and "DoorFrame" is
        // dropped.
        return ContainsAny(go.Name(), names) && !ContainsAny(go.Name(), exceptNames);
    });
}

std::vector<engine::GameObject*> FindObjectsWithTag(const engine::Transform& parent, std::string_view tag) {
    return DepthFirst(parent, [&](const engine::GameObject& go) { return go.CompareTag(tag); });
}

// Keeps the order and length of FindObjectsWithTag, swapping each object for its transform.
std::vector<engine::Transform*> FindTransformsWithTag(const engine::Transform& parent, std::string_view tag) {
    std::vector<engine::Transform*> out;
    for (engine::GameObject* go : FindObjectsWithTag(parent, tag))
        out.push_back(&go->transform());
    return out;
}

// This can differ from the first entry of FindObjectsByName. If the first child A has a child X
// and the second child is itself named X, this returns the second child, while the list starts
// with the one under A.
engine::GameObject* FindObjectByName(const engine::Transform& t, std::string_view name) {
    return BreadthFirst(t, [&](const engine::GameObject& go) { return go.Name() == name; });
}

engine::GameObject* FindObjectByNameContain(const engine::Transform& t, std::string_view name) {
    return BreadthFirst(
        t, [&](const engine::GameObject& go) { return go.Name().find(name) != std::string::npos; });
}

engine::GameObject* FindObjectWithTag(const engine::Transform& t, std::string_view tag) {
    return BreadthFirst(t, [&](const engine::GameObject& go) { return go.CompareTag(tag); });
}

std::deque<engine::Transform*> ChildsQueue(const engine::Transform& t) {
    // Held in a variable because both iterators below must come from the same vector; calling
    // ChildrenList twice would pair iterators of two separate lists.
    const std::vector<engine::Transform*> children = ChildrenList(t);
    return {children.begin(), children.end()};
}

// A snapshot of the direct children in child order. Reparenting a child while walking the result
// does not disturb the loop, as it would when indexing the live hierarchy.
std::vector<engine::Transform*> ChildrenList(const engine::Transform& t) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < t.ChildCount(); ++i)
        out.push_back(t.GetChild(i));
    return out;
}

std::vector<engine::Transform*> ActiveChilds(const engine::Transform& t) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* child : ChildrenList(t)) {
        // ActiveSelf ignores the parents, so a switched-on child of an inactive parent is still
        // listed.
        if (child->gameObject().ActiveSelf()) out.push_back(child);
    }
    return out;
}

// With range 5, a target exactly 5 away passes, as 25 <= 25.
bool IsInRange(const engine::Transform& t, engine::Vector3 target, float range) {
    return SqrDistance(&t, target) <= range * range;
}

std::vector<engine::Transform*> OutRange(const std::vector<engine::Transform*>& transforms,
                                         engine::Vector3 position, float distance) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* t : transforms) {
        // The strict comparison makes this the complement of IsInRange: with distance 5, a
        // transform exactly 5 away is left out here and counts as in range there.
        if (SqrDistance(t, position) > distance * distance) out.push_back(t);
    }
    return out;
}

std::vector<engine::Transform*> InRange(const std::vector<engine::Transform*>& transforms,
                                        engine::Vector3 position, float minDistance, float maxDistance) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* t : transforms) {
        const float d = SqrDistance(t, position);
        // Both ends are excluded. With limits 2 and 5, squared distance 4 is dropped, 9 is kept
        // and 25 is dropped. A minDistance of 0 still drops a transform lying exactly on position.
        if (minDistance * minDistance < d && d < maxDistance * maxDistance) out.push_back(t);
    }
    return out;
}

// Sums the straight pieces between the path's corners, so it measures the walking route instead of
// the direct line. A result of 0 can mean no path or no distance to cover, and callers cannot tell
// these apart from the value.
float TotalNavmeshPathMagnitude(const engine::Transform& target, engine::Vector3 destination) {
    engine::NavMeshPath path;
    if (!engine::Engine::System<engine::NavWorld>().CalculatePath(target.Position(), destination,
                                                                  engine::NavAreas::kAll, path))
        return 0;
    return Vector3Extension::TotalDistance(path.corners);
}

// Skipped entries leave no gap, so the result may be shorter than the input and its indices need
// not line up with it.
std::vector<engine::Vector3> ToVectors(const std::vector<engine::Ref<engine::Transform>>& transforms) {
    std::vector<engine::Vector3> out;
    for (const auto& t : transforms) {
        if (t) out.push_back(t->Position());
    }
    return out;
}

std::vector<engine::Transform*> ToTransforms(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<engine::Transform*> out;
    for (const auto& go : objects) {
        // Tested before use because transform() is reached through the reference; an empty one is
        // dropped, which can shift later indices.
        if (go) out.push_back(&go->transform());
    }
    return out;
}

engine::Quaternion GetCharacterLookRotation(const engine::Transform& t, engine::Vector3 target) {
    engine::Vector3 direction = target - t.Position();
    // Without this the character would pitch up or down towards a higher or lower target. From the
    // origin, a target at (3, 5, 4) gives the direction (3, 0, 4).
    direction.y = 0;
    // LookRotation already gives identity for a zero direction; a near-zero one must not turn.
    if (engine::Vec3::SqrMagnitude(direction) < 1e-10f) return engine::Quat::identity;
    return engine::Quat::LookRotation(direction, engine::Vec3::up);
}

engine::Quaternion GetCharacterLookRotation(const engine::Transform& t, const engine::Transform& target) {
    return GetCharacterLookRotation(t, target.Position());
}

// Replaces the whole world rotation in one step, with no smoothing, so any tilt t had is lost.
void CharacterLook(engine::Transform& t, engine::Vector3 target) {
    t.SetRotation(GetCharacterLookRotation(t, target));
}

void CharacterLook(engine::Transform& t, const engine::Transform& target) {
    CharacterLook(t, target.Position());
}

}  // namespace ZemExtension::TransformExtension
