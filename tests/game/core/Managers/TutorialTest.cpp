/*
 * Plays three starts of the game over one in-memory preference store and checks when the guide
 * line is visible. Launch replaces the line and the manager but leaves the stored keys alone, so
 * state passes from one start to the next through the preferences. The single test is one long
 * sequence, and its later expectations rest on the calls before them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Managers/TutorialNew.h"
#include "tests/support/EngineFixture.h"

namespace {

class TutorialTest : public engine::testing::EngineFixture {
protected:
    TutorialTest() {
        // Selected before DeleteAll, so the wipe hits the in-memory store and not preferences kept
        // on the machine.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }

    // A start of the game: a fresh guide line (authored hidden) and tutorial manager.
    TutorialNew& Launch() {
        if (tutorial) {
            engine::Destroy(&tutorial->gameObject());
            engine::Destroy(tutorial->line.Get());
        }
        engine::GameObject* line = engine::GameObject::Create("EggLine");
        line->AddComponent<engine::LineRenderer>().SetStartWidth(0.5f);
        line->SetActive(false);
        tutorial = &engine::GameObject::Create("Tutorial")->AddComponent<TutorialNew>();
        tutorial->line = line;
        // The line is assigned before this frame, so start-up code that runs in it finds the line.
        Step();
        return *tutorial;
    }
    bool LineShown() const { return tutorial->line->ActiveSelf(); }

    TutorialNew* tutorial = nullptr;
};

TEST_F(TutorialTest, LineShowsFromTheFirstTriggerOnEveryStartUntilAnEggIsBought) {
    Launch();
    EXPECT_FALSE(LineShown()) << "first launch";
    EXPECT_FALSE(tutorial->hasTriggeredTutorial);
    EXPECT_FALSE(engine::Prefs::HasKey("TutorialShown"));

    tutorial->SetLine();  // money first reached 10
    EXPECT_TRUE(LineShown());
    auto* renderer = tutorial->line->GetComponent<engine::LineRenderer>();
    // Launch gave the line a start width of 0.5, so 3 can only come from SetLine.
    EXPECT_EQ(renderer->StartWidth(), 3);
    EXPECT_EQ(renderer->EndWidth(), 3);
    EXPECT_EQ(engine::Prefs::GetInt("TutorialShown"), 1);
    EXPECT_TRUE(tutorial->ShouldShowTutorial());

    Launch();
    EXPECT_TRUE(tutorial->hasTriggeredTutorial);
    EXPECT_TRUE(LineShown()) << "shown again at start";

    tutorial->OffLine();  // an egg hatched
    EXPECT_FALSE(LineShown());
    engine::Prefs::SetInt("EggBought", 0);  // its presence is what counts, not its value
    EXPECT_TRUE(tutorial->HasBoughtEgg());
    EXPECT_FALSE(tutorial->ShouldShowTutorial());

    Launch();
    EXPECT_TRUE(tutorial->hasTriggeredTutorial);
    EXPECT_FALSE(LineShown()) << "an egg was bought";
    EXPECT_EQ(engine::Prefs::GetInt("TutorialShown"), 1);
}

}  // namespace
