/*
 * Remembers which items an obstacle has eaten, as one saved flag for each pair of obstacle and
 * item ID. The queries read these flags afresh, so the object itself holds no progress. Feeding
 * takes a unit through the item overload of Consume, which then sets the flag through the ID
 * overload.
 */
#include "game/core/Datas/ObstacleDataQXNew.h"

#include "modules/zem/Prefs/PlayerPrefsExtension.h"

using ZemExtension::PlayerPrefsExtension::GetBool;
using ZemExtension::PlayerPrefsExtension::SetBool;

std::string ObstacleDataQXNew::GetConsumeKey(std::string_view itemID) const {
    // Obstacle "gate" and item "key" give "consume_by_gate_key", so changing either ID loses touch
    // with the saved flag.
    return "consume_by_" + ID + "_" + std::string(itemID);
}

bool ObstacleDataQXNew::IsConsumed(std::string_view itemID) const {
    return GetBool(GetConsumeKey(itemID), false);
}

int ObstacleDataQXNew::ConsumedCount() const {
    int count = 0;
    for (const auto& item : Datas) {
        if (item && IsConsumed(item->ID)) ++count;
    }
    return count;
}

bool ObstacleDataQXNew::HasNeededItem() const {
    for (const auto& item : Datas) {
        if (item && !IsConsumed(item->ID)) return true;
    }
    return false;
}

std::vector<std::shared_ptr<ItemDataQXNew>> ObstacleDataQXNew::NeededItems() const {
    std::vector<std::shared_ptr<ItemDataQXNew>> needed;
    for (const auto& item : Datas) {
        if (item && !IsConsumed(item->ID)) needed.push_back(item);
    }
    return needed;
}

void ObstacleDataQXNew::Consume(ItemDataQXNew& item) {
    if (item.Consume(1)) Consume(item.ID);
}

void ObstacleDataQXNew::Consume(std::string_view itemID) {
    SetBool(GetConsumeKey(itemID), true);
}

void ObstacleDataQXNew::ResetData() {
    // Flags are set to false for the listed items only, and units already used up are not given
    // back.
    for (const auto& item : Datas) {
        if (item) SetBool(GetConsumeKey(item->ID), false);
    }
}
