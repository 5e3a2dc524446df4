/*
 * Counts the impacts that reach LoggedHaptics to show which Vibrator calls obey the vibration
 * setting.
 */
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "engine/services/LoggedHaptics.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "modules/zem/Prefs/Vibrator.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class VibratorTest : public engine::testing::EngineFixture {
protected:
    VibratorTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
    // The engine is a base-class member, so it already exists when this initialiser adds the
    // system to it.
    engine::LoggedHaptics& haptics = engine.AddSystem<engine::LoggedHaptics>();
};

TEST_F(VibratorTest, SettingGatesSoftAndMediumButNotPlainVibrate) {
    using engine::HapticImpact;
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    PlayerDatas::SetCanVibrate(false);
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    Vibrator::Vibrate(HapticImpact::Medium);
    EXPECT_EQ(haptics.Count(HapticImpact::Soft), 1);
    // One comes from MediumVibrate before the setting went off, the other from Vibrate, which
    // ignores the setting.
    EXPECT_EQ(haptics.Count(HapticImpact::Medium), 2);
}

}  // namespace
}  // namespace ZemExtension
