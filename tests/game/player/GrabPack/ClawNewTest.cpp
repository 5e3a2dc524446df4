/*
 * Drives a claw through opening and closing with hand-operated togglers, so the order of its steps
 * can be checked one by one. The body and the single hook write each move to one shared log and
 * keep the finish callback until the test calls Finish. Opening therefore stands still between
 * steps, and the test can look at where the crate hangs before letting the next one run.
 */
#include "game/player/GrabPack/ClawNew.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Records its moves and reports only when the test lets it.
class StepToggler : public TogglerNew {
public:
    // Both togglers point at the fixture's log, which gives one common order of moves. It must be
    // set before the first move, as each of them dereferences it.
    std::vector<std::string>* log = nullptr;
    std::function<void()> pending;
    void SetState(bool open) override { log->push_back(Name() + (open ? " set open" : " set closed")); }
    void Open(std::function<void()> finish) override {
        log->push_back(Name() + " opens");
        pending = std::move(finish);
    }
    void Close(std::function<void()> finish) override {
        log->push_back(Name() + " closes");
        pending = std::move(finish);
    }
    // Empties pending before the callback runs, so a move started from inside that callback can
    // store its own. Calling it with no move under way throws, since the stored function is empty.
    void Finish() { std::exchange(pending, nullptr)(); }
};

class ClawTest : public engine::testing::EngineFixture {
protected:
    ClawTest() {
        engine::GameObject* go = engine::GameObject::Create("Claw");
        claw = &go->AddComponent<ClawNew>();
        body = &Toggler("Body");
        hook = &Toggler("Hook");
        claw->body = body;
        claw->hookToggler = &go->AddComponent<TogglerGroupNew>();
        claw->hookToggler->toggles = {hook};
        claw->pickSlot = &engine::GameObject::Create("Slot", &go->transform())->transform();
        claw->pickObject = &engine::GameObject::Create("Crate")->transform();
    }
    StepToggler& Toggler(const char* name) {
        auto& toggler = engine::GameObject::Create(name)->AddComponent<StepToggler>();
        toggler.log = &log;
        return toggler;
    }

    std::vector<std::string> log;
    ClawNew* claw;
    StepToggler* body;
    StepToggler* hook;
};

TEST_F(ClawTest, OpeningRunsBodyThenHooksThenTakesTheObjectAndClosesTheBody) {
    bool finished = false;
    claw->Open([&finished] { finished = true; });
    body->Finish();
    EXPECT_NE(claw->pickObject->Parent(), claw->pickSlot.Get());
    hook->Finish();
    EXPECT_EQ(claw->pickObject->Parent(), claw->pickSlot.Get());
    EXPECT_FALSE(finished);
    body->Finish();
    EXPECT_TRUE(finished);
    EXPECT_EQ(log, (std::vector<std::string>{"Body opens", "Hook opens", "Body closes"}));
}

TEST_F(ClawTest, SetStateClosesWhateverItIsAskedAndCloseReportsAtOnce) {
    claw->SetState(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Body set closed", "Hook set closed"}));
    bool finished = false;
    claw->Close([&finished] { finished = true; });
    EXPECT_TRUE(finished);
    // Still the two entries from SetState: Close started no toggler, which is why its callback
    // could come at once.
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
