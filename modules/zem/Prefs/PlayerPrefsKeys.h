/*
 * Key strings for saved player values, kept in one place so that callers share the same text; keys
 * ending in an underscore are prefixes completed by a name.
 */
#pragma once

namespace ZemExtension::PlayerPrefsKeys {

inline constexpr const char* CAN_VIBRATE = "can_vibrate";
inline constexpr const char* IS_RATED_APP = "is_rated_app";
inline constexpr const char* LAST_TIME_LOGIN = "last_time_login";
inline constexpr const char* DAY_LOGIN = "day_login";
inline constexpr const char* RATE_COUNT = "rate_count";
// Followed by the mixer group's name.
inline constexpr const char* IS_AUDIO_ON = "is_audio_on_";
inline constexpr const char* AUDIO_VOLUMN = "audio_volumn_";

}  // namespace ZemExtension::PlayerPrefsKeys
