#pragma once
// The ad manager's saved values.
#include "modules/zem/Common/DateTime.h"

namespace Publisher {

namespace AdPlayerPrefsKeys {
inline constexpr const char* IsSkippedAOA = "IsSkippedAOA";
inline constexpr const char* NumInterShowed = "NumInterShowed";
inline constexpr const char* NumRewardShowed = "NumRewardShowed";
inline constexpr const char* LastTimeRefocusShow = "LastTimeRefocusShow";
inline constexpr const char* Settings = "Settings";
}  // namespace AdPlayerPrefsKeys

namespace AdSavedSettings {
bool IsSkippedAOA();
void SetIsSkippedAOA(bool value);
int NumInterShowed();
void SetNumInterShowed(int value);
int NumRewardShowed();
void SetNumRewardShowed(int value);
// A day before now while none is saved.
ZemExtension::DateTime LastTimeRefocusShow();
void SetLastTimeRefocusShow(const ZemExtension::DateTime& value);
}  // namespace AdSavedSettings

}  // namespace Publisher
