/*
 * Checks that an error from an empty Ref is caught by the engine and logged with the object and
 * kind of call, and that the frame then goes on. Careless uses its empty handle by the route its
 * case selects, while Witness raises the shared event for the handler routes and counts its own
 * updates. One parameterised test runs every route for three frames and compares the complete list
 * of errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

enum class From { Update, Routine, OwnedHandler, Handler, PostedWork };

Event<> ping;

// Uses its empty handle once, from the kind of call its case names.
class Careless : public Behaviour {
public:
    From from = From::Update;
    Ref<Transform> missing;

    void Start() override {
        switch (from) {
            case From::Routine:
                StartRoutine(UseNextFrame());
                break;
            case From::OwnedHandler:
                ping.Subscribe(*this, [this] { Use(); });
                break;
            case From::Handler:
                // Bound to no owner, yet the log is still expected to name Hero, so the object has
                // to come from the hook that made the subscription.
                ping.Subscribe([this] { Use(); });
                break;
            case From::PostedWork:
                Engine::Current().Post([this] { Use(); });
                break;
            case From::Update:
                break;
        }
    }
    void Update() override {
        if (from == From::Update) Use();
    }

private:
    Routine UseNextFrame() {
        // What follows runs when the routine is resumed, not inside Start, so the error is logged
        // under "routine".
        co_await NextFrame{};
        Use();
    }
    void Use() {
        if (used_) return;
        // Set before the line that throws; set after it, the flag would stay false and later
        // frames would log the error again.
        used_ = true;
        missing->SetPosition({1, 2, 3});
    }
    bool used_ = false;
};

// Made after the careless one: its calls show the frame going on.
class Witness : public Behaviour {
public:
    int updates = 0, lateUpdates = 0;
    void Update() override {
        ++updates;
        ping.Raise();
    }
    void LateUpdate() override { ++lateUpdates; }
};

struct ThrowCase {
    const char* name;
    From from;
    const char* call;
};

class EmptyRefTest : public testing::EngineFixture, public ::testing::WithParamInterface<ThrowCase> {
protected:
    // The event outlives each test, and its handlers capture a Careless that does not. This body
    // runs before the base fixture is torn down.
    ~EmptyRefTest() override { ping.Clear(); }
};

TEST_P(EmptyRefTest, IsLoggedOnceWithTheObjectAndTheCallAndTheFrameGoesOn) {
    LogCapture log;
    GameObject* hero = GameObject::Create("Hero");
    // Setting the route after AddComponent is early enough, because Start, which reads it, waits
    // for the first frame.
    hero->AddComponent<Careless>().from = GetParam().from;
    Witness& witness = GameObject::Create("Witness")->AddComponent<Witness>();
    // The routine needs a second frame to resume; the third would reveal a repeated error.
    Step(3);

    std::vector<std::string> errors;
    for (const LogEntry& entry : log.Entries()) {
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    }
    // Comparing whole lists also proves that there was exactly one error.
    EXPECT_EQ(errors,
              std::vector<std::string>{std::string("Exception in ") + GetParam().call +
                                       " of Hero (Careless): empty or destroyed Ref<Transform> used"});
    EXPECT_EQ(witness.updates, 3);
    EXPECT_EQ(witness.lateUpdates, 3);
}

INSTANTIATE_TEST_SUITE_P(
    From, EmptyRefTest,
    ::testing::Values(ThrowCase{"update", From::Update, "Update"},
                      ThrowCase{"routine", From::Routine, "routine"},
                      ThrowCase{"owned_handler", From::OwnedHandler, "event handler"},
                      ThrowCase{"handler_subscribed_in_a_hook", From::Handler, "event handler"},
                      ThrowCase{"posted_work", From::PostedWork, "posted work"}),
    [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

TEST(RefTest, GetOfAnEmptyHandleIsNullWhereArrowAndStarThrow) {
    Ref<GameObject> empty;
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_THROW(empty->Name(), EngineError);
    EXPECT_THROW(*empty, EngineError);
}

}  // namespace
}  // namespace engine
