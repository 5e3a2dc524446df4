/*
 * Checks that item counts, obstacle progress, the held item and the interact and boss flags are
 * kept in the preference store. Most keys are built from IDs, so two objects of one ID see the
 * same state, and a test can check a result by reading the key directly. The fixture empties an
 * in-memory store and records collect and consume events as text. The table-driven tests clear the
 * store before each case, so the cases do not depend on their order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/core/Datas/BossDataQXNew.h"
#include "game/core/Datas/InteractDataQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/Datas/ListItemDataQXNew.h"
#include "game/core/Datas/ObstacleDataQXNew.h"

namespace {

// Makes an item without writing a count; with an empty store it holds none until SetQuantity or
// Collect saves one.
std::shared_ptr<ItemDataQXNew> Item(std::string id, bool infinite = false) {
    auto item = std::make_shared<ItemDataQXNew>();
    item->ID = std::move(id);
    item->InfinityQuantity = infinite;
    return item;
}

class ItemDataTest : public ::testing::Test {
protected:
    ItemDataTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        collectToken = ItemDataQXNew::OnCollect().Subscribe(
            [this](ItemDataQXNew& item, int quantity, engine::Vector3 position) {
                events.push_back(engine::Format("collect {0} {1} at {2}", item.ID, quantity, position.x));
            });
        consumeToken = ItemDataQXNew::OnConsume().Subscribe([this](ItemDataQXNew& item, int remaining) {
            events.push_back(engine::Format("consume {0} left {1}", item.ID, remaining));
        });
    }
    ~ItemDataTest() override {
        // The events are static and outlive the fixture, while the handlers capture this; left
        // subscribed, they would write into a destroyed object.
        ItemDataQXNew::OnCollect().Unsubscribe(collectToken);
        ItemDataQXNew::OnConsume().Unsubscribe(consumeToken);
    }

    std::vector<std::string> events;
    engine::EventToken collectToken;
    engine::EventToken consumeToken;
};

TEST_F(ItemDataTest, CountsChangeOnlyByWhatIsHeldAndRefuseNegatives) {
    struct Case {
        const char* name;
        bool infinite;
        int saved;  // the count before; -1 for none saved
        std::function<bool(ItemDataQXNew&)> act;
        bool answer;
        int count;  // read back under "item_quantity_axe"
        std::vector<std::string> events;
        // True when a warning naming the item must be logged; false means there must be none.
        bool warns;
    };
    // Refused calls leave the count alone and raise no event: consuming 3 of 2 answers false and
    // keeps 2. Negative amounts are refused too, with a warning. Collecting 5 on INT_MAX - 1 would
    // overflow, so the count stops at INT_MAX while the event still says 5.
    const Case cases[] = {
        {"unlimited with none consumes anything",
         true,
         -1,
         [](auto& i) { return i.Consume(5); },
         true,
         0,
         {},
         false},
        {"short by one", false, 2, [](auto& i) { return i.Consume(3); }, false, 2, {}, false},
        {"all of it", false, 2, [](auto& i) { return i.Consume(2); }, true, 0, {"consume axe left 0"}, false},
        {"negative consume", false, 2, [](auto& i) { return i.Consume(-1); }, false, 2, {}, true},
        {"collect gives the amount, not the total",
         false,
         2,
         [](auto& i) {
             i.Collect({7, 0, 0}, 3);
             return true;
         },
         true,
         5,
         {"collect axe 3 at 7"},
         false},
        {"negative collect",
         false,
         2,
         [](auto& i) {
             i.Collect({}, -4);
             return true;
         },
         true,
         2,
         {},
         true},
        {"collect past the largest count stops there",
         false,
         INT_MAX - 1,
         [](auto& i) {
             i.Collect({}, 5);
             return true;
         },
         true,
         INT_MAX,
         {"collect axe 5 at 0"},
         false},
        {"negative count set",
         false,
         2,
         [](auto& i) {
             i.SetQuantity(-3);
             return true;
         },
         true,
         2,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        events.clear();
        auto axe = Item("axe", c.infinite);
        // Setting a count raises neither event, so events stays empty until act runs.
        if (c.saved >= 0) axe->SetQuantity(c.saved);
        // Started after the setup, so only what act logs is captured.
        engine::LogCapture log;
        EXPECT_EQ(c.act(*axe), c.answer);
        EXPECT_EQ(engine::Prefs::GetInt("item_quantity_axe", 0), c.count);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Item 'axe'"), c.warns);
    }
}

TEST_F(ItemDataTest, ListAnswersOwnedAndHeldItemsFromTheStore) {
    ListItemDataQXNew list;
    auto key = Item("key");
    auto rope = Item("rope", true);
    auto gem = Item("gem");
    // The walks below must pass over the null entry.
    list.Datas = {key, rope, nullptr, gem};
    EXPECT_EQ(list.GetOwnedItem(), nullptr);
    EXPECT_FALSE(list.Owned(*key));

    // Counts are set in the reverse of list order, to show that the answer follows the list.
    gem->SetQuantity(1);
    key->SetQuantity(4);
    std::vector<std::string> owned;
    for (const auto& item : list.OwnedItems())
        owned.push_back(item->ID);
    EXPECT_EQ(owned, (std::vector<std::string>{"key", "gem"}))
        << "list order; the unlimited rope has no count";
    EXPECT_EQ(list.GetOwnedItem(), key);
    EXPECT_FALSE(list.Owned(*rope));
    EXPECT_TRUE(list.Owned(*Item("gem"))) << "by ID";
    key->Consume(4);
    EXPECT_EQ(list.GetOwnedItem(), gem) << "read again on every walk";

    EXPECT_EQ(list.HoldingData(), nullptr);
    list.SetHoldingID("gem");
    EXPECT_EQ(engine::Prefs::GetString("holding_item_id"), "gem");
    EXPECT_EQ(list.HoldingData(), gem);
    // This takes gem out of the list while its ID stays saved as the held one, so the lookup finds
    // no match.
    list.Datas.pop_back();
    EXPECT_EQ(list.HoldingData(), nullptr) << "an ID no longer in the list";
    list.SetHoldingID("");
    list.Datas.push_back(Item(""));
    EXPECT_EQ(list.HoldingData(), nullptr)
        << "empty means nothing in hand, even beside an item without an ID";
}

TEST_F(ItemDataTest, ObstacleCountsAnItemAsEatenOnlyWhenItWasUsed) {
    struct Case {
        const char* name;
        std::function<void(ObstacleDataQXNew&, ItemDataQXNew& a, ItemDataQXNew& b)> act;
        int consumed;
        std::vector<std::string> needed;
        int countOfA;
    };
    // Feeding an item object uses one unit and fails when none is held; feeding by ID only sets
    // the flag. So a, with one unit, counts once even when fed twice, while b, with none, counts
    // only through its ID, and in that case a keeps its unit.
    const Case cases[] = {
        {"nothing fed", [](auto&, auto&, auto&) {}, 0, {"a", "b"}, 1},
        {"a fed", [](auto& o, auto& a, auto&) { o.Consume(a); }, 1, {"b"}, 0},
        {"a fed twice has one unit only",
         [](auto& o, auto& a, auto&) {
             o.Consume(a);
             o.Consume(a);
         },
         1,
         {"b"},
         0},
        {"b fed without one", [](auto& o, auto&, auto& b) { o.Consume(b); }, 0, {"a", "b"}, 1},
        {"b counted by ID", [](auto& o, auto&, auto&) { o.Consume("b"); }, 1, {"a"}, 1},
        {"both",
         [](auto& o, auto& a, auto&) {
             o.Consume(a);
             o.Consume("b");
         },
         2,
         {},
         0},
        {"reset after both",
         [](auto& o, auto& a, auto&) {
             o.Consume(a);
             o.Consume("b");
             // Clears the eaten flags but gives no unit back: both items are needed again and a
             // stays at 0.
             o.ResetData();
         },
         0,
         {"a", "b"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        auto a = Item("a");
        auto b = Item("b");
        a->SetQuantity(1);
        ObstacleDataQXNew gate;
        gate.ID = "gate";
        gate.Datas = {a, b};
        c.act(gate, *a, *b);
        EXPECT_EQ(gate.ConsumedCount(), c.consumed);
        std::vector<std::string> needed;
        for (const auto& item : gate.NeededItems())
            needed.push_back(item->ID);
        EXPECT_EQ(needed, c.needed);
        EXPECT_EQ(gate.HasNeededItem(), !c.needed.empty());
        EXPECT_EQ(a->Quantity(), c.countOfA);
        // Ties the stored key to IsConsumed in both directions; -1 stands for no saved value, so a
        // missing key compares as not eaten.
        EXPECT_EQ(engine::Prefs::GetInt("consume_by_gate_b", -1) == 1, gate.IsConsumed("b"));
    }
}

TEST_F(ItemDataTest, InteractAndBossFlagsLiveUnderTheirIDs) {
    InteractDataQXNew door;
    door.ID = "door1";
    BossDataQXNew golem;
    golem.ID = "golem";
    EXPECT_FALSE(door.IsInteracted());
    EXPECT_FALSE(golem.IsDefeated());
    door.SetIsInteracted(true);
    golem.SetIsDefeated(true);
    EXPECT_EQ(engine::Prefs::GetInt("is_interacted_door1"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("boss_defeated_golem"), 1);

    InteractDataQXNew sameDoor;
    sameDoor.ID = "door1";
    EXPECT_TRUE(sameDoor.IsInteracted()) << "another asset object of the same ID";
    // The reset made through sameDoor must show in door, so the flag has to be read from the store
    // and not kept in the object.
    sameDoor.ResetData();
    EXPECT_FALSE(door.IsInteracted());
}

}  // namespace
