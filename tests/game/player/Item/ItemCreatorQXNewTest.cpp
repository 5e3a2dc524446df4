#include "game/player/Item/ItemCreatorQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/player/Character/PlayerQXNew.h"
#include "tests/game/player/Item/CarryFixture.h"

namespace {

using engine::GameObject;

class ItemSpotTest : public game_testing::CarryFixture {
protected:
    ItemSpotTest() {
        // The player only stands for whom the storage collects; asleep, it asks for none of
        // its other parts.
        GameObject* body = GameObject::Create("Body");
        body->SetActive(false);
        player = &body->AddComponent<PlayerQXNew>();
        player->storage = *storage;
        key = AddItem("key");
        spotFlag = std::make_shared<ZemExtension::LockedFeatureData>();
        spotFlag->ID = "spot_key";
    }

    // A spot of the key at x = 3 that activates itself unless it waits in a chest.
    ItemCreatorQXNew& MakeSpot(bool inChest = false) {
        GameObject& object = *GameObject::Create("Spot");
        object.transform().SetPosition({3, 0, 0});
        guide = GameObject::Create("Guide", &object.transform());
        ItemCreatorQXNew& spot = object.AddComponent<ItemCreatorQXNew>();
        spot.autoActivate = !inChest;
        spot.lockData = spotFlag;
        spot.itemData = key;
        spot.guide = guide;
        Step();
        return spot;
    }

    PlayerQXNew* player = nullptr;
    std::shared_ptr<ItemDataQXNew> key;
    std::shared_ptr<ZemExtension::LockedFeatureData> spotFlag;
    GameObject* guide = nullptr;
};

TEST_F(ItemSpotTest, ACollectedSpotItemIsCountedSoItIsCarriedAgainAfterARestart) {
    ItemCreatorQXNew& spot = MakeSpot();
    ItemQXNew* laid = spot.createdItem.Get();
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->transform().Parent(), &spot.transform());
    EXPECT_TRUE(guide->ActiveSelf());

    spot.OnPlayerStay(*player);
    EXPECT_EQ(Hand(), "key");
    EXPECT_TRUE(spot.isCollected);
    EXPECT_TRUE(spotFlag->IsUnlocked());
    EXPECT_EQ(key->Quantity(), 1);
    EXPECT_FALSE(guide->ActiveSelf());
    spot.OnPlayerStay(*player);
    spot.OnCollect();  // a grab hand reporting the same item
    EXPECT_EQ(key->Quantity(), 1) << "counted once";

    // The next session over the same saves: the storage rebuilds itself from them once the
    // data has loaded, and the spot is laid out again.
    engine::DestroyImmediate(&spot.gameObject());
    data->IsLoaded = true;
    ItemCreatorQXNew& reloaded = MakeSpot();
    EXPECT_EQ(Hand(), "key") << "restored from the count";
    EXPECT_EQ(reloaded.createdItem.Get(), nullptr) << "the spot shows no item";
    EXPECT_FALSE(guide->ActiveSelf());
    reloaded.OnPlayerStay(*player);
    EXPECT_EQ(key->Quantity(), 1);
    EXPECT_TRUE(Back().empty());
}

TEST_F(ItemSpotTest, ASpotInAChestRefusesThePlayerUntilReleased) {
    ItemCreatorQXNew& spot = MakeSpot(true);
    spot.OnPlayerStay(*player);
    EXPECT_EQ(Hand(), "");
    EXPECT_FALSE(spot.isCollected);

    spot.Activate();
    spot.OnPlayerStay(*player);
    EXPECT_EQ(Hand(), "key");
}

}  // namespace
