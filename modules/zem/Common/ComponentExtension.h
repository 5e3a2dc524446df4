/*
 * Component lists here hold borrowed pointers: entries are matched by instance ID, and removing
 * one never destroys the component. The find, pop and remove helpers dereference each entry they
 * test, so a list must not contain null. The distance queries share one scan that differs only in
 * the comparison passed to it.
 */
#pragma once
// Lists of components compared by instance identity, and nearest or furthest by squared distance.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace ZemExtension::ComponentExtension {

inline bool SameID(const engine::Component& comp, const engine::Component& other) {
    return comp.GetInstanceID() == other.GetInstanceID();
}

template <class T>
bool ContainComponent(const std::vector<T*>& list, const T& findItem) {
    return std::any_of(list.begin(), list.end(), [&](const T* c) { return SameID(*c, findItem); });
}

// Stores the address of item, so item must outlive its entry.
template <class T>
void AddUniqueComponent(std::vector<T*>& list, T& item) {
    if (!ContainComponent(list, item)) list.push_back(&item);
}

// Erases each entry with this ID, whereas PopComponent takes out the first match only.
template <class T>
void RemoveComponent(std::vector<T*>& list, int instanceID) {
    std::erase_if(list, [&](const T* c) { return c->GetInstanceID() == instanceID; });
}

template <class T>
void RemoveComponent(std::vector<T*>& list, const T& item) {
    RemoveComponent(list, item.GetInstanceID());
}

// Returns the pointer held in the list, or null when no entry matches.
template <class T>
T* FindComponent(const std::vector<T*>& list, const T& item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T* c) { return SameID(*c, item); });
    return it == list.end() ? nullptr : *it;
}

// Removes and returns the first entry that is item; null when it is not in the list.
template <class T>
T* PopComponent(std::vector<T*>& list, const T& item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T* c) { return SameID(*c, item); });
    if (it == list.end()) return nullptr;
    T* found = *it;
    list.erase(it);
    return found;
}

// Starts from the first element; a later one replaces the best when better(d, bestD) holds.
template <class T>
T* GetBestByDistance(const std::vector<T*>& list, engine::Vector3 position,
                     const std::function<bool(float distance, float best)>& better) {
    // The scan below reads front() before any comparison, so an empty list has to leave here.
    if (list.empty()) return nullptr;
    T* best = list.front();
    // Squared distances keep the order of real ones (3 < 4 and 9 < 16) without a square root;
    // better therefore receives squared values.
    float bestDistance = engine::Vec3::SqrMagnitude(best->transform().Position() - position);
    for (size_t i = 1; i < list.size(); ++i) {
        const float d = engine::Vec3::SqrMagnitude(list[i]->transform().Position() - position);
        if (better(d, bestDistance)) {
            best = list[i];
            bestDistance = d;
        }
    }
    return best;
}

template <class T>
T* GetNearest(const std::vector<T*>& list, engine::Vector3 position) {
    // The comparison is strict, so on a tie the earlier entry stays.
    return GetBestByDistance<T>(list, position, std::less<float>());
}

template <class T>
T* GetFurthest(const std::vector<T*>& list, engine::Vector3 position) {
    return GetBestByDistance<T>(list, position, std::greater<float>());
}

template <class T>
std::vector<engine::Transform*> ToTransforms(const std::vector<T*>& list) {
    std::vector<engine::Transform*> out;
    for (T* c : list)
        out.push_back(&c->transform());
    return out;
}

}  // namespace ZemExtension::ComponentExtension
