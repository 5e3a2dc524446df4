/*
 * Checks a speech box that types lines letter by letter and moves on by a tap or by itself after a
 * wait. A tap during typing completes the line, and a tap on a complete line starts the next one
 * or ends the conversation.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "modules/zem/Packages/Dialogue/Speech.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class SpeechTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    SpeechTest() {
        engine::GameObject* box = engine::GameObject::Create("Speech");
        speech = &box->AddComponent<Speech>();
        speech->mainButton = &box->AddComponent<engine::Button>();
        speech->speechText = &box->AddComponent<engine::Text>();
        speech->timeDoText = 0.1f;
        Step();
    }
    void Tap() { speech->mainButton->Press(); }
    std::string Shown() const { return speech->speechText->GetText(); }

    Speech* speech = nullptr;
};

TEST_F(SpeechTest, TapCompletesATypingLineAndThenMovesOn) {
    int finished = 0;
    speech->StartConversation({"Hi_there", "Go", "Bye"}, [&] { ++finished; });
    Step(2);
    Tap();
    // The underscore in the source line is shown as a line break.
    EXPECT_EQ(Shown(), "Hi\nthere") << "the whole line, not the next one";
    Tap();
    Step(1);
    Tap();  // "Go" still typing: completes it
    EXPECT_EQ(Shown(), "Go");
    Tap();  // "Bye"
    // Long enough to type "Bye", 3 letters at 0.1 s each, but too short for the conversation to
    // end by itself.
    Step(30);
    EXPECT_EQ(finished, 0);
    Tap();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(speech->gameObject().ActiveSelf());
}

TEST_F(SpeechTest, FinishedLinesMoveOnByThemselvesAfterASecond) {
    int finished = 0;
    speech->StartConversation({"Ab", "Cd"}, [&] { ++finished; });
    Step(15, 0.1);  // typed in 0.2 s, then 1 s of waiting
    EXPECT_EQ(Shown().substr(0, 1), "C");
    // "Cd" starts at 1.2 s and is due to end at 2.4 s; these frames bring the total to 3.1 s.
    Step(16, 0.1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace ZemExtension
