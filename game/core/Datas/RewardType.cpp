/*
 * Maps each reward kind to its key text. The switch has no default, so a compiler that checks enum
 * switches can warn when a new kind is left out.
 */
#include "game/core/Datas/RewardType.h"

std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::boost_damage:
            return "boost_damage";
        case RewardType::boost_speed:
            return "boost_speed";
        case RewardType::boost_defense:
            return "boost_defense";
        case RewardType::boost_exp:
            return "boost_exp";
    }
    return {};
}
