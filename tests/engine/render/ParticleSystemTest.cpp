/*
 * Drives particle systems frame by frame and counts live particles to check emission, stopping,
 * restarting and colour over life. NewSystem gives each test a silent system, and the test then
 * adds the bursts or rate it needs, so the expected counts follow from simple arithmetic. Emission
 * happens while the engine steps, which is why a Step comes between Play and a count. The last
 * test covers the point list of a line renderer and needs no engine frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineFixture {
protected:
    // A quiet system: no rate, no play on awake, one-second cycles.
    ParticleSystem& NewSystem(const char* name = "Sparks", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Kept inactive while it is set up, so that activation below already finds play on awake
        // switched off.
        go->SetActive(false);
        auto& system = go->AddComponent<ParticleSystem>();
        system.SetPlayOnAwake(false);
        system.SetRateOverTime(0);
        system.SetDuration(1);
        system.SetStartLifetime(0.5f);
        go->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndRateAddsUp) {
    ParticleSystem& system = NewSystem();
    // Longer than the 1.625 s simulated here, so no particle dies and the count equals the number
    // emitted.
    system.SetStartLifetime(10);
    system.SetBursts({{0, 5}, {0.5f, 2}});
    system.SetRateOverTime(32);
    system.Play();

    // Frames of 1/64 s keep the cycle arithmetic exact.
    Step(64, 1.0 / 64);  // one whole cycle
    // After exactly 1 s the second cycle's burst at time 0 has not fired yet, so each burst counts
    // once.
    EXPECT_EQ(system.ParticleCount(), 5 + 2 + 32);
    Step(40, 1.0 / 64);  // past the middle of the second cycle, which bursts again from its start
    // 40 frames are 0.625 s: both bursts fire again and the rate adds 0.625 * 32 = 20, giving 14 +
    // 32 + 20 = 66.
    EXPECT_EQ(system.ParticleCount(), 2 * (5 + 2) + 32 + 20);
}

TEST_F(ParticleSystemTest, AOneShotCycleStopsPlayingWhenItsLastParticleDies) {
    ParticleSystem& system = NewSystem();
    system.SetLooping(false);
    system.SetBursts({{0, 3}});
    system.Play();
    Step(1);
    EXPECT_TRUE(system.IsPlaying());

    Step(60);  // the cycle ends; particles lived 0.5 s
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutUnlessCleared) {
    ParticleSystem& system = NewSystem();
    system.SetBursts({{0, 4}});
    system.Play();
    Step(1);

    system.Stop();
    // Not playing is reported at once, even though four particles are still alive.
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 4);
    Step(1);
    EXPECT_EQ(system.ParticleCount(), 4) << "no new burst once stopped";

    // The second argument asks for clearing, which empties the system without waiting for a frame.
    system.Stop(true, true);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenUnlessAskedNotTo) {
    ParticleSystem& parent = NewSystem("Effect");
    ParticleSystem& child = NewSystem("Smoke", &parent.transform());

    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    // The parent is already playing by now, yet the call must still reach the child.
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsWhenAPooledEffectIsReactivated) {
    ParticleSystem& system = NewSystem();
    system.SetPlayOnAwake(true);
    system.SetBursts({{0, 1}});
    // NewSystem activated the object with play on awake off, so it has to go off and on again for
    // the new setting to act.
    system.gameObject().SetActive(false);
    system.gameObject().SetActive(true);
    Step(1);
    EXPECT_EQ(system.ParticleCount(), 1);

    system.gameObject().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.gameObject().SetActive(true);
    Step(1);
    // One particle again: the burst at time 0 fires anew, so the cycle restarted instead of
    // resuming.
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(ParticleSystemTest, ColourRampsOverEachParticlesLife) {
    ParticleSystem& system = NewSystem();
    system.SetStartLifetime(1);
    system.SetStartColor(Color::Red());
    system.SetColorOverLifetime(Color::White(), Color::Clear());
    system.SetBursts({{0, 1}});
    system.Play();
    Step(1, 0.25);  // born this frame
    // Two more frames bring the particle to age 0.5 of its 1 s life. Halfway from white to clear
    // is 0.5 in each channel, which multiplies red (1, 0, 0, 1) into (0.5, 0, 0, 0.5).
    Step(2, 0.25);

    ASSERT_EQ(system.ParticleCount(), 1);
    Color c = system.Particles()[0].color;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(LineRendererTest, GrowingRepeatsTheLastPointAndIndicesAreChecked) {
    auto go = GameObject::CreateDetached("Guide");
    auto& line = go->AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 2, 3});
    // Points 2 and 3 are new and take the value of point 1; valid indices are now 0 to 3.
    line.SetPositionCount(4);

    EXPECT_EQ(line.GetPosition(3), Vector3(1, 2, 3));
    EXPECT_THROW(line.SetPosition(4, {}), std::out_of_range);
    EXPECT_THROW(line.GetPosition(-1), std::out_of_range);
    // A negative count is treated as zero rather than refused.
    line.SetPositionCount(-3);
    EXPECT_EQ(line.PositionCount(), 0);
}

}  // namespace
}  // namespace engine
