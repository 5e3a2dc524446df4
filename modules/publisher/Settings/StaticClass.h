#pragma once
// Platform helpers for buttons and screen layouts.
#include <string>

namespace Publisher {

enum class DeviceType { Normal = 0, Long = 1, Tablet = 2 };

namespace StaticClass {

inline constexpr const char* RATE = "IsRate";
inline constexpr const char* ALARM_SETTING = "AlarmSetting";
inline constexpr const char* MORE_GAME = "MoreGame";

// The saved "more games" link; empty while none is saved.
std::string MoreGameLink();
void SetMoreGameLink(const std::string& link);

bool IsAndroid();
bool IsIOS();
// By the main camera's aspect (width / height); Normal when there is no main camera.
DeviceType GetCurDeviceType();
DeviceType DeviceTypeForAspect(float aspect);
void RateApp();
// Opens the saved link in the browser, or rates the app when there is none.
void MoreGame();
// Shares the store page link followed by the application's identifier.
void ShareApp();

}  // namespace StaticClass

}  // namespace Publisher
