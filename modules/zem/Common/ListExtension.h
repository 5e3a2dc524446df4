/*
 * Small value-based helpers for picking, removing, shuffling and converting list contents.
 * Functions that take a const list work on copies, while the Pop functions, Remove, Swap and Add
 * change the list they are given. Random picks all go through RandomIndex, and the multi-pick
 * functions repeatedly pop from a private pool. An empty list yields a default element, which
 * looks the same as a stored default value.
 */
#pragma once
// List helpers; "default" is T{} (null for pointers, zero for numbers and vectors).
// Random picks use the engine's global generator.
#include <algorithm>
#include <deque>
#include <functional>
#include <ranges>
#include <unordered_set>
#include <vector>

#include "engine/core/Random.h"

namespace ZemExtension::ListExtension {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

// Uniform in [0, count); 0 for an empty list.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return engine::Random::Range(0, static_cast<int>(list.size()));
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    // The empty check comes first because RandomIndex returns 0 for an empty list, which is no
    // valid position there.
    return list.empty() ? T{} : list[RandomIndex(list)];
}

template <class T>
T PopRandomElement(std::vector<T>& list) {
    if (list.empty()) return T{};
    const auto at = list.begin() + RandomIndex(list);
    // The element is moved out before erase destroys its slot; the later elements shift down and
    // keep their order.
    T element = std::move(*at);
    list.erase(at);
    return element;
}

template <class T>
T FirstElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T LastElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

// Gives -1 for an empty list.
template <class T>
int LastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
}

// index clamped into the list.
template <class T>
T GetElementClamp(const std::vector<T>& list, int index) {
    // An empty list would make the upper bound -1, and std::clamp requires the lower bound not to
    // exceed the upper.
    if (list.empty()) return T{};
    return list[std::clamp(index, 0, LastIndex(list))];
}

// Erasing at the front shifts all remaining elements, so the cost grows with the list;
// PopLastElement has no such shift.
template <class T>
T PopFirstElement(std::vector<T>& list) {
    if (list.empty()) return T{};
    T element = std::move(list.front());
    list.erase(list.begin());
    return element;
}

template <class T>
T PopLastElement(std::vector<T>& list) {
    if (list.empty()) return T{};
    T element = std::move(list.back());
    list.pop_back();
    return element;
}

// Both indexes must be valid.
template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

// Removes and returns the first match; default when none.
template <class T, class Match>
T Remove(std::vector<T>& list, Match match) {
    auto it = std::find_if(list.begin(), list.end(), match);
    if (it == list.end()) return T{};
    T element = std::move(*it);
    list.erase(it);
    return element;
}

template <class T, class Match>
bool Contain(const std::vector<T>& list, Match match) {
    return std::any_of(list.begin(), list.end(), match);
}

// count random elements; without allowRepeat at most the list's count, all distinct.
template <class T>
std::vector<T> RandomElements(const std::vector<T>& list, int count, bool allowRepeat) {
    std::vector<T> result;
    if (list.empty()) return result;
    std::vector<T> pool = list;
    while (static_cast<int>(result.size()) < count) {
        if (pool.empty()) {
            if (!allowRepeat) break;
            // Refilling only once the pool is empty spreads the repeats evenly. With 3 elements
            // and count 5, the first three picks cover the list and the last two come from a fresh
            // pool.
            pool = list;
        }
        result.push_back(PopRandomElement(pool));
    }
    return result;
}

// Returns a shuffled copy by popping random elements until the pool is empty.
template <class T>
std::vector<T> Mix(const std::vector<T>& list) {
    std::vector<T> pool = list;
    std::vector<T> result;
    while (!pool.empty())
        result.push_back(PopRandomElement(pool));
    return result;
}

// additionList must be a different vector, since insert may not take its range from the vector
// being changed.
template <class T>
void Add(std::vector<T>& list, const std::vector<T>& additionList) {
    list.insert(list.end(), additionList.begin(), additionList.end());
}

// Values come in the map's own iteration order, which is unspecified for an unordered map.
template <class Map>
auto ValueList(const Map& dict) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [key, value] : dict)
        values.push_back(value);
    return values;
}

template <class T>
std::vector<T> ValueList(const std::deque<T>& queue) {
    return {queue.begin(), queue.end()};
}

template <class Map>
auto KeyHashset(const Map& dict) {
    std::unordered_set<typename Map::key_type> keys;
    for (const auto& [key, value] : dict)
        keys.insert(key);
    return keys;
}

// The first list element becomes the front of the queue.
template <class T>
std::deque<T> ToQueue(const std::vector<T>& list) {
    return {list.begin(), list.end()};
}

template <class T>
std::vector<T> ReverseList(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

// Walks the list itself from last to first; valid while the list is unchanged.
template <class T>
auto ReverseEnumerable(const std::vector<T>& list) {
    return std::views::reverse(list);
}

}  // namespace ZemExtension::ListExtension
