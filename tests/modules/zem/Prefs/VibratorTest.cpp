#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Prefs.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "modules/zem/Prefs/Vibrator.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class RecordingHaptics : public engine::HapticsService, public engine::EngineSystem {
public:
    void Impact(engine::HapticImpact impact) override { played.push_back(impact); }
    void Step(engine::FrameStage) override {}
    std::vector<engine::HapticImpact> played;
};

class VibratorTest : public engine::testing::EngineFixture {
protected:
    VibratorTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
    RecordingHaptics& haptics = engine.AddSystem<RecordingHaptics>({});
};

TEST_F(VibratorTest, SettingGatesSoftAndMediumButNotPlainVibrate) {
    using engine::HapticImpact;
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    PlayerDatas::SetCanVibrate(false);
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    Vibrator::Vibrate(HapticImpact::Medium);
    EXPECT_EQ(haptics.played,
              (std::vector<HapticImpact>{HapticImpact::Soft, HapticImpact::Medium, HapticImpact::Medium}));
}

}  // namespace
}  // namespace ZemExtension
