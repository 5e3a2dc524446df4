/*
 * Checks which visitors a player trigger lets through, and how an area tells its subscribers about
 * entries and exits. The first suite moves a character body into and out of a trigger box and lets
 * the physics world report the overlap. The second calls the area's enter and exit handlers
 * directly, and its subscribers write down what they saw in stayingPlayer at the time of the call.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GamePlay/Map/PlayerTriggerAreaQXNew.h"
#include "game/core/GamePlay/Map/PlayerTriggerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Keeps the address of each player let through, so a test can check both the number of entries and
// who entered.
class CountingTrigger : public PlayerTriggerQXNew {
public:
    std::vector<PlayerQXNew*> entered;
    void OnPlayerEnter(PlayerQXNew& player) override { entered.push_back(&player); }
};

// The tag and the player component are the two conditions; reaches is the expected outcome, true
// only for the case that has both.
struct VisitorCase {
    const char* name;
    const char* tag;
    bool carriesPlayer;
    bool reaches;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const VisitorCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture base already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlayerTriggerTest : public engine::testing::EngineWith<engine::PhysicsWorld>,
                          public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(PlayerTriggerTest, OnlyTheTaggedPlayerGetsThrough) {
    const VisitorCase& visitor = GetParam();
    GameObject& zone = *GameObject::Create("Trap");
    zone.transform().SetPosition({3, 1, 0});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // Centred on x 3, the box spans x 2 to 4. The visitor starts at -3, well outside, and is later
    // placed at the middle.
    box.SetSize({2, 2, 2});
    box.SetIsTrigger(true);
    auto& trigger = zone.AddComponent<CountingTrigger>();

    GameObject& body = *GameObject::Create("Visitor");
    body.SetTag(visitor.tag);
    body.transform().SetPosition({-3, 0.1f, 0});
    body.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
    PlayerQXNew* player = visitor.carriesPlayer ? &body.AddComponent<PlayerQXNew>() : nullptr;
    // These frames pass with the visitor outside, so the overlap after the move is a new entry.
    Step(2, 0.02);

    body.transform().SetPosition({3, 0.1f, 0});
    Step(3, 0.02);
    // Three frames are spent inside but one entry is expected: staying does not repeat it.
    EXPECT_EQ(trigger.entered,
              visitor.reaches ? std::vector<PlayerQXNew*>{player} : std::vector<PlayerQXNew*>{});
    body.transform().SetPosition({-3, 0.1f, 0});
    Step(3, 0.02);
    EXPECT_EQ(trigger.entered.size(), visitor.reaches ? 1u : 0u) << "leaving is not an entry";
}

const VisitorCase visitors[] = {
    {"TaggedPlayer", "Player", true, true},
    {"TagWithoutPlayer", "Player", false, false},
    {"PlayerWithoutTag", "Untagged", true, false},
};
// The returned text becomes part of the test name, so each case name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Visitors, PlayerTriggerTest, ::testing::ValuesIn(visitors),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayerTriggerAreaTest : public engine::testing::EngineFixture {
protected:
    PlayerTriggerAreaTest() {
        area = &GameObject::Create("Area")->AddComponent<PlayerTriggerAreaQXNew>();
        first = &GameObject::Create("Player")->AddComponent<PlayerQXNew>();
        second = &GameObject::Create("Player2")->AddComponent<PlayerQXNew>();
    }
    // What a subscriber heard and saw in stayingPlayer while being told.
    void Watch(const char* name, engine::Event<PlayerQXNew&>& event, const engine::Object& owner) {
        // The owner ties the handler to an object's lifetime, which is how destroying the bot
        // later silences it. The lambda keeps name as a bare pointer, so callers must pass text
        // that outlives the subscription, such as a literal.
        event.Subscribe(owner, [this, name](PlayerQXNew& player) {
            heard.push_back(std::string(name) + ":" + player.gameObject().Name() + " staying " +
                            (area->stayingPlayer ? area->stayingPlayer->gameObject().Name() : "none"));
        });
    }

    PlayerTriggerAreaQXNew* area;
    PlayerQXNew* first;
    PlayerQXNew* second;
    std::vector<std::string> heard;
};

TEST_F(PlayerTriggerAreaTest, SubscribersAreToldInOrderBeforeTheStayingPlayerChanges) {
    GameObject& bot = *GameObject::Create("Bot");
    GameObject& game = *GameObject::Create("Game");
    Watch("bot", area->OnTriggerPlayerEnter, bot);
    Watch("game", area->OnTriggerPlayerEnter, game);
    Watch("bot-exit", area->OnTriggerPlayerExit, bot);
    Watch("game-exit", area->OnTriggerPlayerExit, game);

    // Subscribers run before the field is written: on entry they still see none, and on exit they
    // still see the player who is leaving.
    area->OnPlayerEnter(*first);
    EXPECT_EQ(area->stayingPlayer, first);
    area->OnPlayerExit(*first);
    EXPECT_EQ(area->stayingPlayer, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"bot:Player staying none", "game:Player staying none",
                                               "bot-exit:Player staying Player",
                                               "game-exit:Player staying Player"}));

    heard.clear();
    engine::DestroyImmediate(&bot);
    area->OnPlayerEnter(*first);
    EXPECT_EQ(heard, std::vector<std::string>{"game:Player staying none"})
        << "a destroyed subscriber is gone";
}

TEST_F(PlayerTriggerAreaTest, EntriesAreNotCountedTheLastEntryWinsAndTheFirstExitEmpties) {
    area->OnPlayerEnter(*first);
    area->OnPlayerEnter(*second);
    EXPECT_EQ(area->stayingPlayer, second);
    // An exit clears the field whichever player leaves. Here it held second, and first leaving
    // sets it to null.
    area->OnPlayerExit(*first);
    EXPECT_EQ(area->stayingPlayer, nullptr);
}

}  // namespace
