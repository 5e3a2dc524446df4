/*
 * Checks what an event does when its handlers subscribe, unsubscribe or throw while it is being
 * raised, and when an owner is destroyed or the event is copied. Handlers write to the fixture's
 * list, so its contents show both who ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class EventTest : public testing::EngineFixture {
protected:
    Event<int> event;
    std::vector<std::string> heard;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
    event.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(EventTest, UnsubscribingDuringARaiseSkipsHandlersNotYetCalled) {
    // Declared ahead of the handler that captures it by reference; it gets its value below, before
    // the first raise.
    EventToken second;
    EventToken first = event.Subscribe([&](int) {
        heard.push_back("first");
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int) { heard.push_back("second"); });
    event.Subscribe([&](int) {
        heard.push_back("third");
        event.Unsubscribe(first);  // removing one that already ran is fine too
    });
    // In the first raise the first handler removes the second, and the third removes the first.
    // Only the third is left for the next raise, where it unsubscribes a token that is already
    // gone, without harm.
    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "third"}));
}

TEST_F(EventTest, HandlerAddedDuringARaiseWaitsForTheNextOne) {
    event.Subscribe([&](int) {
        heard.push_back("outer");
        // The size check lets only the first call subscribe; otherwise every raise would add one
        // more handler.
        if (heard.size() == 1) event.Subscribe([&](int) { heard.push_back("added"); });
    });
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer"}));
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "outer", "added"}));
}

TEST_F(EventTest, OwnerBoundSubscriptionEndsWithItsOwner) {
    GameObject* owner = GameObject::Create("Listener");
    event.Subscribe(*owner, [&](int) { heard.push_back("owned"); });
    event.Raise(0);
    Destroy(owner);
    // Lets the destruction go through before the event is raised again.
    Step();
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"owned"}));
    // The subscription itself is gone, not merely skipped.
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, ThrowingHandlerIsLoggedAndTheRestStillRun) {
    LogCapture log;
    event.Subscribe([](int) { throw std::runtime_error("bad handler"); });
    event.Subscribe([&](int) { heard.push_back("after"); });
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad handler"));
}

TEST_F(EventTest, CopyOfAnEventHasNoSubscribers) {
    event.Subscribe([&](int) { heard.push_back("original"); });
    Event<int> copy = event;
    copy.Raise(0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
