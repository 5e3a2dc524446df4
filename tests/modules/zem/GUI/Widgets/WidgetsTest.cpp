/*
 * Tests three small widgets: a count-down label, an audio switch and a button that shrinks when
 * pressed. Each test builds one object, feeds it time or pointer events, and compares the visible
 * text or scale with the callbacks that were raised. The toggle and button events are static, so
 * those tests keep a token and unsubscribe before their local lists go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/ui/PointerEventData.h"
#include "modules/zem/GUI/Widgets/ButtonScale.h"
#include "modules/zem/GUI/Widgets/Timer.h"
#include "modules/zem/Packages/Audio/AudioToggle.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class WidgetsTest : public engine::testing::EngineFixture {
protected:
    WidgetsTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
};

TEST_F(WidgetsTest, CountDownShowsEachSecondOnRealTimeAndNeverZero) {
    engine::GameObject* go = engine::GameObject::Create("Timer");
    engine::Text& text = go->AddComponent<engine::Text>();
    Timer& timer = go->AddComponent<Timer>();
    engine::Time::SetTimeScale(0);
    std::vector<std::string> shown;
    int finished = 0;
    float finishedAfter = 0;
    const float start = engine::Time::UnscaledTime();
    timer.CountDown(3, [&] {
        ++finished;
        finishedAfter = engine::Time::UnscaledTime() - start;
    });
    go->SetActive(false);  // the count-down lives on the framework manager
    // 40 frames of 0.1 s cover 4 s, one more than the count-down. The text is sampled before each
    // step and kept only when it changes, so the opening "3" is caught and a "0" would show up as
    // a fourth entry.
    for (int frame = 0; frame < 40; ++frame) {
        if (shown.empty() || shown.back() != text.GetText()) shown.push_back(text.GetText());
        Step(1, 0.1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(finishedAfter, 3.0f, 0.11f) << "three seconds: one for each number shown";

    text.SetText("keep");
    // A count of zero finishes inside the call, with no frame stepped, and leaves the text
    // untouched.
    timer.CountDown(0, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(text.GetText(), "keep");
}

TEST_F(WidgetsTest, HeldCountDownWaitsAndADestroyedTextIsLeftAlone) {
    engine::GameObject* go = engine::GameObject::Create("Timer");
    Timer& timer = go->AddComponent<Timer>();
    engine::GameObject* label = engine::GameObject::Create("Label");
    timer.countDownText = &label->AddComponent<engine::Text>();
    int finished = 0;
    timer.CountDown(2, [&] { ++finished; });
    // Passing false holds the count-down instead of finishing it: after 4 s the label still reads
    // "2" and the callback has not run.
    timer.StopCountDown(false);
    Step(40, 0.1);
    EXPECT_EQ(timer.CountDownText()->GetText(), "2");
    EXPECT_EQ(finished, 0);

    engine::Destroy(label);
    // The frame lets the destruction take effect, so the count-down resumes with its text really
    // gone.
    Step();
    timer.ContinueCountDown();
    Step(30, 0.1);
    EXPECT_EQ(finished, 1) << "counting on without a text";
}

TEST_F(WidgetsTest, AudioToggleShowsTheSavedSwitchSilentlyAndSavesClicks) {
    // Stored before the object is activated, because the toggle takes its first state from this
    // value.
    engine::Prefs::SetInt("is_audio_on_BgMusic", 0);
    engine::GameObject* go = engine::GameObject::Create("Music");
    go->SetActive(false);
    engine::Button& button = go->AddComponent<engine::Button>();
    ToggleButton& toggle = go->AddComponent<ToggleButton>();
    toggle.configs.push_back({});
    toggle.configs[0].TitleText = &go->AddComponent<engine::Text>();
    toggle.configs[0].ActiveTitle = "ON";
    toggle.configs[0].DisableTitle = "OFF";
    go->AddComponent<AudioToggle>().mixerType = AudioMixerGroupType::BgMusic;
    std::vector<std::string> raised;
    auto token = ToggleButton::OnToggleCallback().Subscribe(
        [&](const std::string& name, bool on) { raised.push_back(name + (on ? " on" : " off")); });
    int heardByOthers = 0;
    // Subscribed before activation, so it would be lost if the audio setting replaced the
    // listeners instead of adding its own.
    toggle.OnToggle.Subscribe([&](bool) { ++heardByOthers; });
    go->SetActive(true);
    Step();
    EXPECT_FALSE(toggle.IsActive());
    EXPECT_EQ(toggle.configs[0].TitleText->GetText(), "OFF");
    // Showing the saved state changes the title but raises no event; the press below is the first
    // to be announced, under the object's name.
    EXPECT_TRUE(raised.empty());

    button.Press();
    EXPECT_EQ(engine::Prefs::GetInt("is_audio_on_BgMusic"), 1);
    EXPECT_EQ(toggle.configs[0].TitleText->GetText(), "ON");
    EXPECT_EQ(raised, std::vector<std::string>{"Music on"});
    EXPECT_EQ(heardByOthers, 1) << "the setting adds its listener beside the others";
    ToggleButton::OnToggleCallback().Unsubscribe(token);
}

TEST_F(WidgetsTest, ButtonScaleShrinksOnlyWhileAnInteractablePress) {
    engine::GameObject* go = engine::GameObject::Create("Play");
    ButtonScale& button = go->AddComponent<ButtonScale>();
    int clicks = 0, downs = 0;
    std::vector<std::string> told;
    button.onClick.Subscribe([&] { ++clicks; });
    button.OnPointerDownCallback = [&] { ++downs; };
    auto token = ButtonScale::OnClickButtonCallback().Subscribe(
        [&](const std::string& name) { told.push_back(name); });
    engine::PointerEventData data;

    button.OnPointerDown(data);
    // 30 frames are enough for the scale to reach 0.9, and the same number brings it back after
    // release.
    Step(30);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.9f, 1e-4);
    button.OnPointerUp(data);
    button.OnPointerClick(data);
    Step(30);
    EXPECT_NEAR(go->transform().LocalScale().x, 1.0f, 1e-4);

    button.SetInteractable(false);
    button.OnPointerDown(data);
    Step(30);
    // While not interactable the button neither shrinks nor runs onClick or the down callback, but
    // the static click event still gets the name. That is why told holds two entries against one
    // click.
    button.OnPointerClick(data);
    EXPECT_NEAR(go->transform().LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(told, (std::vector<std::string>{"Play", "Play"}));
    ButtonScale::OnClickButtonCallback().Unsubscribe(token);
}

}  // namespace
}  // namespace ZemExtension
