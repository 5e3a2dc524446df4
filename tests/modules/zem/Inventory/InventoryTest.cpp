/*
 * Tests inventories without an engine or scene: plain quantities, a limited one that refills over
 * time, and price lists made of several. Amounts and refill starts are kept in the prefs under
 * keys ending in the inventory's ID, so the tests can read or overwrite them directly. The fixture
 * empties that store and records every quantity announcement. Refill is given fixed times where
 * exact results matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Prefs.h"
#include "modules/zem/Inventory/LimitedInventory.h"
#include "modules/zem/Inventory/ListTemporaryInventory.h"

namespace ZemExtension {
namespace {

class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        token = InventoryData::OnChangeQuantity().Subscribe(
            [this](InventoryData& data, bool isAdd) { changes.push_back(data.ID + (isAdd ? "+" : "-")); });
    }
    // The event is static and the listener captures this fixture, so it must be removed before the
    // fixture is gone.
    ~InventoryTest() override { InventoryData::OnChangeQuantity().Unsubscribe(token); }

    template <class T = InventoryData>
    std::shared_ptr<T> Make(std::string id, int quantity) {
        auto data = std::make_shared<T>();
        data->ID = std::move(id);
        data->defaultQuantity = quantity;
        return data;
    }

    // One entry per announcement: the ID followed by + for an add or - for a consume.
    std::vector<std::string> changes;
    engine::EventToken token;
};

TEST_F(InventoryTest, QuantityChangesAreSavedAndAnnounced) {
    auto gems = Make("gem", 3);
    // A refused consume takes nothing and announces nothing; the 3 gems stay.
    EXPECT_FALSE(gems->TryConsume(4));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(gems->TryConsume(2));
    gems->SetQuantity(0);
    // The count goes from 3 to 1, then to 0, and then to -2: adding a negative amount is not
    // stopped at zero.
    gems->AddQuantity(-2);
    EXPECT_EQ(gems->Quantity(), -2);
    EXPECT_EQ(engine::Prefs::GetInt("INVENTORY_QUANTITIESgem"), -2);
    EXPECT_EQ(changes, (std::vector<std::string>{"gem-", "gem+", "gem+"}))
        << "setting lower still counts as add";
}

TEST_F(InventoryTest, RefillPaysWholePeriodsAndKeepsThePartialOne) {
    auto hearts = Make<LimitedInventory>("heart", 5);
    hearts->MaxQuantity = 5;
    hearts->TimeRefill = 60;
    EXPECT_EQ(hearts->Refill(), 0) << "full: no clock";
    ASSERT_TRUE(hearts->TryConsume(1));
    EXPECT_TRUE(engine::Prefs::HasKey("TIME_START_COUNT_DOWN_KEYheart"))
        << "consuming from full starts the clock";
    ASSERT_TRUE(hearts->TryConsume(3));

    const DateTime start(2026, 5, 1, 10, 0, 0, DateTimeKind::Local);
    // Replaces the start saved by the consume above with a fixed one, so the results don't depend
    // on the machine's clock.
    hearts->SetTimeStartCountDownHeart(start);
    // With 1 heart left, 150 s hold two whole periods of 60, which gives 3 hearts. The start moves
    // on by 120 s, so the spare 30 s still count and 30 remain.
    EXPECT_EQ(hearts->Refill(start.AddSeconds(150)), 30);
    EXPECT_EQ(hearts->Quantity(), 3);
    EXPECT_EQ(hearts->TimeStartCountDownHeart(), start.AddSeconds(120));
    // From the moved start 3630 s have passed, worth 60 periods, but the quantity stops at
    // MaxQuantity.
    hearts->Refill(start.AddSeconds(150 + 3600));
    EXPECT_EQ(hearts->Quantity(), 5) << "capped";
    EXPECT_EQ(hearts->Refill(start.AddSeconds(9999)), 0) << "full again: the clock stops";
}

TEST_F(InventoryTest, RefillStartEdges) {
    auto lives = Make<LimitedInventory>("life", 1);
    lives->MaxQuantity = 3;
    lives->TimeRefill = 60;
    const DateTime now(2026, 5, 1, 10, 0, 0, DateTimeKind::Local);
    lives->SetTimeStartCountDownHeart(now.AddSeconds(500));
    EXPECT_EQ(lives->Refill(now), 60) << "a start in the future pays nothing";
    EXPECT_EQ(lives->Quantity(), 1);

    // None of these texts may pay out a refill: the full 60 s remain, and the saved text is
    // replaced so the next call has a start to count from.
    for (const char* saved : {"", "31/12/2025 10:00:00 PM", "garbage"}) {
        engine::Prefs::SetString("TIME_START_COUNT_DOWN_KEYlife", saved);
        EXPECT_EQ(lives->Refill(), 60) << "'" << saved << "' counts from now";
        EXPECT_EQ(lives->Quantity(), 1);
        EXPECT_NE(engine::Prefs::GetString("TIME_START_COUNT_DOWN_KEYlife"), saved)
            << "now is saved as the start";
    }
}

TEST_F(InventoryTest, PriceListsSkipWhatIsShortAndTakeTheRest) {
    auto coins = Make("coin", 10);
    auto keys = Make("key", 0);
    ListTemporaryInventory price;
    price.Temporaries = {{{coins, 4}}, {{keys, 1}}};
    EXPECT_FALSE(price.HasEnoughQuantities());
    EXPECT_EQ(price.GetNotEnoughInventory(), keys);
    // Entries are handled one by one: 4 of the 10 coins go, while the missing key is skipped.
    // Payment is not all or nothing, so a caller that needs the full price must ask
    // HasEnoughQuantities first.
    price.SubtractQuantity();
    EXPECT_EQ(coins->Quantity(), 6);
    EXPECT_EQ(keys->Quantity(), 0);
    // Adding pays out every entry, including the key that was skipped when subtracting.
    price.AddQuantity();
    EXPECT_EQ(keys->Quantity(), 1);
    EXPECT_TRUE(price.HasEnoughQuantities());
    // An empty price list counts as affordable.
    EXPECT_TRUE(ListTemporaryInventory{}.HasEnoughQuantities());
}

}  // namespace
}  // namespace ZemExtension
