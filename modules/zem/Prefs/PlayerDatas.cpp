/*
 * Maps each setting to a key in the preference store, with the default that applies while nothing
 * is saved. Plain integers go straight to the store, while flags and dates pass through
 * PlayerPrefsExtension for their saved form. Of the setters, just the vibration one tells
 * listeners about a change.
 */
#include "modules/zem/Prefs/PlayerDatas.h"

#include "engine/data/Prefs.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"
#include "modules/zem/Prefs/PlayerPrefsKeys.h"

namespace ZemExtension::PlayerDatas {

bool CanVibrate() {
    return PlayerPrefsExtension::GetBool(PlayerPrefsKeys::CAN_VIBRATE, true);
}

void SetCanVibrate(bool value) {
    PlayerPrefsExtension::SetBool(PlayerPrefsKeys::CAN_VIBRATE, value);
    // Raised after the write, so a listener that calls CanVibrate gets the same value; it is
    // raised even if the setting did not change.
    OnChangeVibrateSettingCallback().Raise(CanVibrate());
}

bool IsRatedApp() {
    return PlayerPrefsExtension::GetBool(PlayerPrefsKeys::IS_RATED_APP, false);
}

void SetIsRatedApp(bool value) {
    PlayerPrefsExtension::SetBool(PlayerPrefsKeys::IS_RATED_APP, value);
}

int RateCount() {
    return engine::Prefs::GetInt(PlayerPrefsKeys::RATE_COUNT, 0);
}

void SetRateCount(int value) {
    engine::Prefs::SetInt(PlayerPrefsKeys::RATE_COUNT, value);
}

DateTime LastTimeLogin() {
    return PlayerPrefsExtension::GetDateTime(PlayerPrefsKeys::LAST_TIME_LOGIN, DateTime());
}

void SetLastTimeLogin(const DateTime& value) {
    PlayerPrefsExtension::SetDateTime(PlayerPrefsKeys::LAST_TIME_LOGIN, value);
}

int DayLogin() {
    return engine::Prefs::GetInt(PlayerPrefsKeys::DAY_LOGIN, 0);
}

void SetDayLogin(int value) {
    engine::Prefs::SetInt(PlayerPrefsKeys::DAY_LOGIN, value);
}

engine::Event<bool>& OnChangeVibrateSettingCallback() {
    // Created on the first call and shared by all callers, so subscribing does not depend on the
    // order of static initialization.
    static engine::Event<bool> event;
    return event;
}

}  // namespace ZemExtension::PlayerDatas
