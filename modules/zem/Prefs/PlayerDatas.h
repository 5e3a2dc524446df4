#pragma once
// The framework's own settings, read from the store on every access.
#include "engine/core/Event.h"
#include "modules/zem/Common/DateTime.h"

namespace ZemExtension::PlayerDatas {

bool CanVibrate();  // default on
// Raises OnChangeVibrateSettingCallback with the value read back.
void SetCanVibrate(bool value);
bool IsRatedApp();
void SetIsRatedApp(bool value);
int RateCount();
void SetRateCount(int value);
// The last start; 1 January of year 1 while none is saved.
DateTime LastTimeLogin();
void SetLastTimeLogin(const DateTime& value);
// Calendar days with at least one start.
int DayLogin();
void SetDayLogin(int value);

engine::Event<bool>& OnChangeVibrateSettingCallback();

}  // namespace ZemExtension::PlayerDatas
