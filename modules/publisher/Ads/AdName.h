#pragma once
// The ad-type texts passed with the ad events.
namespace Publisher::AdName {

inline constexpr const char* Inter = "interstitial";
inline constexpr const char* Reward = "rewarded";
inline constexpr const char* AOA = "aoa";

}  // namespace Publisher::AdName
