/*
 * Screens the numbers in a received set of ad rules, each on its own, so one bad number does not
 * cost the good ones beside it. The on/off rules are not checked, as either value is valid.
 */
#include "modules/publisher/Ads/AdsRemoteSetting.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Publisher {

namespace {

constexpr int MaxCount = 1000;
constexpr int MaxSeconds = 86400;        // a day
constexpr float MaxStartAdSeconds = 60;  // the loading screen waits this long at most

// Corrects received in place. Both ends are allowed: with 20 in force and a limit of 86400, 0 and
// 86400 stay, while -5 becomes 20. inForce itself is not checked, so the caller must pass rules
// that are already valid.
template <class T>
void Check(const char* rule, T& received, T inForce, T max) {
    if (received >= 0 && received <= max) return;  // also false for NaN
    engine::Log::Warning(engine::Format("[Ad Manager] Ad rule {0} = {1} is outside 0..{2}; keeping {3}", rule,
                                        received, max, inForce));
    received = inForce;
}

}  // namespace

void AdsRemoteSetting::KeepInRange(const AdsRemoteSetting& inForce) {
    Check("MaxClickBanner", MaxClickBanner, inForce.MaxClickBanner, MaxCount);
    Check("TimeBetweenShowFull", TimeBetweenShowFull, inForce.TimeBetweenShowFull, MaxSeconds);
    Check("MaxClickFull", MaxClickFull, inForce.MaxClickFull, MaxCount);
    Check("MaxClickVideo", MaxClickVideo, inForce.MaxClickVideo, MaxCount);
    Check("MaxTimeLoadAOAInStart", MaxTimeLoadAOAInStart, inForce.MaxTimeLoadAOAInStart, MaxStartAdSeconds);
    Check("TimeBetweenRefocusShow", TimeBetweenRefocusShow, inForce.TimeBetweenRefocusShow, MaxSeconds);
    Check("TimeBetweenInterRewardAOA", TimeBetweenInterRewardAOA, inForce.TimeBetweenInterRewardAOA,
          MaxSeconds);
}

}  // namespace Publisher
