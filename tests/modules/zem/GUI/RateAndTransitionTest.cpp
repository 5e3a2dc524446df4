/*
 * Tests two windows that work on real time while the game is paused. For the rating window it
 * follows one pick from the pressed star through the lit sprites and the announcement to the
 * delayed close, and then the close button. For the transition it records when each of the three
 * stage callbacks fires and compares the times with the planned fade and hold. Both build their
 * objects inactive, assign the fields and then activate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenSystem.h"
#include "modules/zem/GUI/RateGUI.h"
#include "modules/zem/GUI/TransitionGUI.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class RateGUITest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    RateGUITest() {
        // The store is kept in memory and emptied, so no rating saved elsewhere decides IsRatedApp
        // here.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        lit->name = "lit";
        unlit->name = "unlit";
        engine::GameObject* root = engine::GameObject::Create("RateGUI");
        root->SetActive(false);
        rate = &root->AddComponent<RateGUI>();
        rate->activeSprite = lit;
        rate->deactiveSprite = unlit;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* star = engine::GameObject::Create("Star", &root->transform());
            star->AddComponent<engine::Button>();
            auto& rateStar = star->AddComponent<RateStar>();
            rateStar.starImage = &star->AddComponent<engine::Image>();
            rate->stars.emplace_back(&rateStar);
        }
        rate->closeButton =
            &engine::GameObject::Create("Close", &root->transform())->AddComponent<engine::Button>();
        root->SetActive(true);
        RateGUI::OnRate().Subscribe(*rate, [this](int star) { rates.push_back(star); });
        rate->Open();
    }
    // Gives one character per star in list order, '*' where the lit sprite is shown, so a pick of
    // three reads "***..".
    std::string Lights() const {
        std::string lights;
        for (const auto& star : rate->stars)
            lights += star->starImage->GetSprite() == lit ? '*' : '.';
        return lights;
    }
    // Star numbers count from 1 and the list from 0, hence the subtraction.
    void PressStar(int number) {
        rate->stars[number - 1]->gameObject().GetComponent<engine::Button>()->Press();
    }

    std::shared_ptr<engine::Sprite> lit = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> unlit = std::make_shared<engine::Sprite>();
    RateGUI* rate = nullptr;
    std::vector<int> rates;
};

TEST_F(RateGUITest, PicksLightStarsAnnounceAtOnceAndCloseAfterTheDelay) {
    struct Case {
        int star;
        const char* lights;
        bool storeOpened;
    };
    // Five stars must end with the app marked as rated, three must not; the five come first, so
    // the second case also needs the prefs cleared below.
    for (Case c : {Case{5, "*****", true}, Case{3, "***..", false}}) {
        SCOPED_TRACE(c.star);
        engine::Prefs::DeleteAll();
        rates.clear();
        rate->Open();
        // With the game paused, the closing delay can only run out on real time.
        engine::Time::SetTimeScale(0);
        PressStar(c.star);
        PressStar(1);  // ignored: one pick per opening
        EXPECT_EQ(Lights(), c.lights);
        EXPECT_EQ(rates, std::vector<int>{c.star});
        // 29 frames of 1/60 s make 0.48 s and the window is still open; two more make 0.52 s, so
        // the close and the rated mark fall between the two.
        Step(29, 1.0 / 60);
        EXPECT_TRUE(rate->gameObject().ActiveSelf());
        EXPECT_FALSE(PlayerDatas::IsRatedApp());
        Step(2, 1.0 / 60);
        EXPECT_FALSE(rate->gameObject().ActiveSelf());
        EXPECT_EQ(PlayerDatas::IsRatedApp(), c.storeOpened);
    }
}

TEST_F(RateGUITest, CloseButtonAnnouncesZeroAfterTheCloseStarted) {
    int callbacks = 0;
    rate->OnClose([&] {
        ++callbacks;
        // The callback finds the list still empty, which proves the order: the close callback runs
        // first, then the zero is announced.
        EXPECT_TRUE(rates.empty());
    });
    rate->closeButton->Press();
    EXPECT_EQ(rates, std::vector<int>{0});
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(rate->gameObject().ActiveSelf());
}

class TransitionGUITest : public engine::testing::EngineWith<engine::TweenSystem> {};

TEST_F(TransitionGUITest, StagesFireOnRealTimeWhilePaused) {
    engine::GameObject* root = engine::GameObject::Create("Transition");
    root->SetActive(false);
    TransitionGUI& transition = root->AddComponent<TransitionGUI>();
    transition.curtain =
        &engine::GameObject::Create("Curtain", &root->transform())->AddComponent<engine::Image>();
    root->SetActive(true);
    Step();
    EXPECT_FALSE(transition.curtain->gameObject().ActiveSelf());

    engine::Time::SetTimeScale(0);
    const float start = engine::Time::UnscaledTime();
    std::vector<float> stages;
    auto stage = [&] { stages.push_back(engine::Time::UnscaledTime() - start); };
    transition.ShowTransition().OnOpenComplete(stage).OnClose(stage).OnFinish(stage);
    EXPECT_TRUE(transition.IsShowing());
    EXPECT_EQ(transition.curtain->GetColor().a, 0);
    // 0.6 s lies between the end of the fade-in at 0.3 s and the start of the fade-out at 0.8 s,
    // so the curtain must be opaque.
    Step(60, 0.01);
    EXPECT_NEAR(transition.curtain->GetColor().a, 1, 1e-4) << "faded in, holding";
    Step(60, 0.01);
    ASSERT_EQ(stages.size(), 3u);
    // Running sums of the stages: 0.3 s fading in, 0.5 s holding, 0.3 s fading out.
    const float expected[] = {0.3f, 0.8f, 1.1f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(stages[i], expected[i], 0.025f) << i;  // each wait may end a frame late
    EXPECT_FALSE(transition.IsShowing());
    EXPECT_FALSE(transition.curtain->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace ZemExtension
