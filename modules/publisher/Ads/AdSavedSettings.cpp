/*
 * Reads and writes the ad manager's few persistent values straight through the preferences store;
 * no copy is kept here, so each getter asks the store afresh. The flag and the time go through the
 * PlayerPrefsExtension helpers, while the counts use the engine's integer prefs directly.
 */
#include "modules/publisher/Ads/AdSavedSettings.h"

#include "engine/data/Prefs.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"

namespace Publisher::AdSavedSettings {

namespace Saved = ZemExtension::PlayerPrefsExtension;

bool IsSkippedAOA() {
    return Saved::GetBool(AdPlayerPrefsKeys::IsSkippedAOA, false);
}
void SetIsSkippedAOA(bool value) {
    Saved::SetBool(AdPlayerPrefsKeys::IsSkippedAOA, value);
}
int NumInterShowed() {
    return engine::Prefs::GetInt(AdPlayerPrefsKeys::NumInterShowed);
}
void SetNumInterShowed(int value) {
    engine::Prefs::SetInt(AdPlayerPrefsKeys::NumInterShowed, value);
}
int NumRewardShowed() {
    return engine::Prefs::GetInt(AdPlayerPrefsKeys::NumRewardShowed);
}
void SetNumRewardShowed(int value) {
    engine::Prefs::SetInt(AdPlayerPrefsKeys::NumRewardShowed, value);
}
ZemExtension::DateTime LastTimeRefocusShow() {
    // The fallback is worked out on each call, so until a time is saved it moves with the clock,
    // staying 86400 seconds behind.
    return Saved::GetDateTime(AdPlayerPrefsKeys::LastTimeRefocusShow,
                              ZemExtension::DateTime::Now().AddSeconds(-86400));
}
void SetLastTimeRefocusShow(const ZemExtension::DateTime& value) {
    Saved::SetDateTime(AdPlayerPrefsKeys::LastTimeRefocusShow, value);
}

}  // namespace Publisher::AdSavedSettings
