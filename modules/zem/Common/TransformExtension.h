#pragma once
// One-axis setters, hierarchy searches, distance filters and level look rotations.
// Searches never test the transform itself, only its descendants; names compare exactly.
#include <deque>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace ZemExtension::TransformExtension {

void SetLocalPositionX(engine::Transform& t, float value);
void SetLocalPositionY(engine::Transform& t, float value);
void SetLocalPositionZ(engine::Transform& t, float value);
void SetPositionX(engine::Transform& t, float value);
void SetPositionY(engine::Transform& t, float value);
void SetPositionZ(engine::Transform& t, float value);
void SetLocalScaleX(engine::Transform& t, float value);
void SetLocalScaleY(engine::Transform& t, float value);
void SetLocalScaleZ(engine::Transform& t, float value);
void SetEulerAngleX(engine::Transform& t, float degrees);
void SetEulerAngleY(engine::Transform& t, float degrees);
void SetEulerAngleZ(engine::Transform& t, float degrees);
void SetLocalEulerAngleX(engine::Transform& t, float degrees);
void SetLocalEulerAngleY(engine::Transform& t, float degrees);
void SetLocalEulerAngleZ(engine::Transform& t, float degrees);

// Depth first: a child, then its descendants, then the next child.
std::vector<engine::GameObject*> FindObjectsByName(const engine::Transform& t, std::string_view name);
std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t, std::string_view name);
std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t,
                                                          const std::vector<std::string>& names);
// Names containing one of names and none of exceptNames; excluded objects are still searched below.
std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t,
                                                          const std::vector<std::string>& names,
                                                          const std::vector<std::string>& exceptNames);
std::vector<engine::GameObject*> FindObjectsWithTag(const engine::Transform& parent, std::string_view tag);
std::vector<engine::Transform*> FindTransformsWithTag(const engine::Transform& parent, std::string_view tag);
// Breadth first: all children, then all grandchildren, ...
engine::GameObject* FindObjectByName(const engine::Transform& t, std::string_view name);
engine::GameObject* FindObjectByNameContain(const engine::Transform& t, std::string_view name);
engine::GameObject* FindObjectWithTag(const engine::Transform& t, std::string_view tag);

std::deque<engine::Transform*> ChildsQueue(const engine::Transform& t);
std::vector<engine::Transform*> ChildrenList(const engine::Transform& t);
// Direct children switched on by their own flag.
std::vector<engine::Transform*> ActiveChilds(const engine::Transform& t);

bool IsInRange(const engine::Transform& t, engine::Vector3 target, float range);  // inclusive
// Strictly beyond distance.
std::vector<engine::Transform*> OutRange(const std::vector<engine::Transform*>& transforms,
                                         engine::Vector3 position, float distance);
// Strictly between the two distances.
std::vector<engine::Transform*> InRange(const std::vector<engine::Transform*>& transforms,
                                        engine::Vector3 position, float minDistance, float maxDistance);

// The nearest (or furthest) component; the earlier one on equal distances; null when empty.
template <class T>
T* Nearest(const std::vector<T*>& list, engine::Vector3 target) {
    T* best = nullptr;
    float bestDistance = 0;
    for (T* item : list) {
        const float d = engine::Vec3::Distance(item->transform().Position(), target);
        if (!best || d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}
template <class T>
T* Furthest(const std::vector<T*>& list, engine::Vector3 target) {
    T* best = nullptr;
    float bestDistance = 0;
    for (T* item : list) {
        const float d = engine::Vec3::Distance(item->transform().Position(), target);
        if (!best || d > bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}

// Length of the navigation path (every area) from the transform to destination; 0 without one.
float TotalNavmeshPathMagnitude(const engine::Transform& target, engine::Vector3 destination);

// World positions; destroyed transforms are skipped.
std::vector<engine::Vector3> ToVectors(const std::vector<engine::Ref<engine::Transform>>& transforms);
std::vector<engine::Transform*> ToTransforms(const std::vector<engine::Ref<engine::GameObject>>& objects);
template <class T>
auto ToTransforms(const std::vector<T*>& components) {
    return components | std::views::transform([](T* c) { return &c->transform(); });
}

// Looks towards target on the level (vertical part dropped); identity straight above or below.
engine::Quaternion GetCharacterLookRotation(const engine::Transform& t, engine::Vector3 target);
engine::Quaternion GetCharacterLookRotation(const engine::Transform& t, const engine::Transform& target);
void CharacterLook(engine::Transform& t, engine::Vector3 target);
void CharacterLook(engine::Transform& t, const engine::Transform& target);

}  // namespace ZemExtension::TransformExtension
