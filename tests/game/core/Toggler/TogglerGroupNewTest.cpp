/*
 * Checks how TogglerGroupNew passes calls on to its toggles and joins their reports into one.
 * Probe members write to a shared list what was called and which clips were playing at that
 * moment, which shows both the member order and that the sound had already started. Real togglers
 * of different lengths then show that the group waits for the slowest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Toggler/LayerTogglerNew.h"
#include "game/core/Toggler/LightTogglerNew.h"
#include "game/core/Toggler/OnOffGroupTogglerNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/core/Toggler/TransformTogglerNew.h"
#include "tests/game/core/Toggler/PlayedSounds.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// One list for all probes, so calls to different members form a single sequence. It outlives a
// test, so the fixture's constructor clears it.
std::vector<std::string> calls;

// Notes each call with the sounds playing at that moment; reports at once.
class ProbeToggler : public TogglerNew {
public:
    PlayedSounds* sounds = nullptr;
    void SetState(bool isOpen) override { Note(isOpen ? "SetState(open)" : "SetState(closed)"); }
    void Open(std::function<void()> finish) override {
        Note("Open");
        Report(finish);
    }
    void Close(std::function<void()> finish) override {
        Note("Close");
        Report(finish);
    }

private:
    void Note(const std::string& call) {
        std::string heard;
        for (const std::string& clip : sounds->Playing())
            heard += " " + clip;
        calls.push_back(Name() + "." + call + heard);
    }
};

class TogglerGroupNewTest : public engine::testing::EngineWith<engine::TweenSystem, engine::AudioSystem> {
protected:
    TogglerGroupNewTest() {
        calls.clear();
        group.openSound = PlayedSounds::Clip("creak");
        group.closeSound = PlayedSounds::Clip("slam");
    }
    template <class T>
    T& Member(const std::string& name) {
        T& toggler = GameObject::Create(name)->AddComponent<T>();
        // The order in which a test adds members is the order in which the group calls them.
        group.toggles.push_back(toggler);
        return toggler;
    }
    ProbeToggler& Probe(const std::string& name) {
        ProbeToggler& probe = Member<ProbeToggler>(name);
        probe.sounds = &sounds;
        return probe;
    }

    PlayedSounds sounds;
    TogglerGroupNew& group = GameObject::Create("Gate")->AddComponent<TogglerGroupNew>();
    int reports = 0;
    std::function<void()> report = [this] { ++reports; };
};

TEST_F(TogglerGroupNewTest, SoundComesFirstThenMembersInListOrderWithOneReport) {
    Probe("Left");
    Probe("Right");
    group.Open(report);
    EXPECT_EQ(reports, 1) << "members that report at once complete the group inside the call";
    group.Close(report);
    EXPECT_EQ(reports, 2);
    group.SetState(true);
    // The clips pile up because they last ten seconds: Close adds "slam" while "creak" still
    // plays. SetState adds no sound, so its entries show the same two clips.
    EXPECT_EQ(calls, (std::vector<std::string>{"Left.Open creak", "Right.Open creak", "Left.Close creak slam",
                                               "Right.Close creak slam", "Left.SetState(open) creak slam",
                                               "Right.SetState(open) creak slam"}));
    EXPECT_EQ(reports, 2);
}

TEST_F(TogglerGroupNewTest, EmptyGroupPlaysItsSoundAndNeverReports) {
    group.Open(report);
    EXPECT_EQ(sounds.Playing(), (std::vector<std::string>{"creak"}));
    // Two seconds of frames show that the report is absent and not just late. Code that waits for
    // a group's finish would wait forever on an empty one.
    Step(120);
    EXPECT_EQ(reports, 0);
}

TEST_F(TogglerGroupNewTest, MixedGroupReportsOnceWhenTheSlowestMemberHas) {
    // The lock reports at once, the doors after 0.25 s, the bar after 0.5 s and the lamp after 1
    // s, so the lamp decides when the group reports.
    Member<LayerTogglerNew>("Lock");
    auto& bar = Member<TransformTogglerNew>("Bar");
    bar.main = bar.transform();
    bar.timeOpen = 0.5f;
    bar.openConfig.Position = {0, 3, 0};
    auto& lamp = Member<LightTogglerNew>("Lamp");
    lamp._light = lamp.gameObject().AddComponent<engine::Light>();
    lamp.timeDo = 1;
    lamp.intensity = 1;
    auto& doors = Member<OnOffGroupTogglerNew>("Doors");
    doors.timeDelay = 0.25f;

    group.Open(report);
    EXPECT_EQ(reports, 0);
    Step(36);  // 0.6 s: the lock, the doors and the bar have reported
    EXPECT_EQ(reports, 0);
    // 36 + 30 frames make 1.1 s, just past the lamp's 1 s.
    Step(30);
    EXPECT_EQ(reports, 1);
    // One more second would bring out a second report.
    Step(60);
    EXPECT_EQ(reports, 1);
}

}  // namespace
