#pragma once
#include <string>

// The timed reward kinds; their names are the reward keys.
enum class RewardType { boost_damage = 0, boost_speed = 1, boost_defense = 2, boost_exp = 3 };

// "boost_damage" and so on; empty for a value outside the kinds.
std::string RewardTypeName(RewardType type);
