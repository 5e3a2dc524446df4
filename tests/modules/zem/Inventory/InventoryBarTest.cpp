/*
 * Follows one count label through the two ways it changes: a quantity announcement from its own
 * inventory, and the end of an icon flight. The bar is given its data and text, shows the stored
 * amount after a frame, and later hands the flight to a GetPointBar on the same object. The prefs
 * live in memory and start empty, so quantities begin at each inventory's default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/Inventory/InventoryBar.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class InventoryBarTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    InventoryBarTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
    std::shared_ptr<InventoryData> Make(std::string id, int quantity) {
        auto data = std::make_shared<InventoryData>();
        data->ID = std::move(id);
        data->defaultQuantity = quantity;
        return data;
    }
};

TEST_F(InventoryBarTest, BarShowsItsOwnInventoryAndTheFlightEndsWithTheNewCount) {
    auto coins = Make("coin", 3);
    auto gems = Make("gem", 7);
    engine::GameObject* go = engine::GameObject::Create("CoinBar");
    auto& bar = go->AddComponent<InventoryBar>();
    bar.data = coins;
    bar.quantityText = &engine::GameObject::Create("Count")->AddComponent<engine::Text>();
    Step();
    EXPECT_EQ(bar.quantityText->GetText(), "3");
    // No frame is stepped after this, so the label has to follow the announcement directly.
    coins->AddQuantity(2);
    EXPECT_EQ(bar.quantityText->GetText(), "5");
    // The announcement is shared by all inventories, so the bar has to compare the sender with its
    // own data; otherwise the label would now read 1.
    gems->SetQuantity(1);
    EXPECT_EQ(bar.quantityText->GetText(), "5") << "another inventory";

    // The point bar flies five icons, the last landing after 1.6 s.
    auto iconTemplate = engine::GameObject::CreateDetached("Coin");
    iconTemplate->AddComponent<engine::RectTransform>();
    auto& icon = iconTemplate->AddComponent<JumpIcon>();
    icon.iconImage = &iconTemplate->AddComponent<engine::Image>();
    auto& points = go->AddComponent<GetPointBar>();
    engine::GameObject* barIcon = engine::GameObject::Create("Icon", &go->transform());
    barIcon->AddComponent<engine::RectTransform>();
    points.target = &barIcon->AddComponent<engine::Image>();
    points.iconPrefab = &icon;
    bar.getPointBar = &points;
    int completed = 0;
    bar.Get({300, 200, 0}, 10, [&] {
        ++completed;
        // Writing the stored value directly raises no announcement. The label can reach 15 only if
        // the bar reads the quantity again after this callback has run.
        engine::Prefs::SetInt("INVENTORY_QUANTITIES" + coins->ID, 15);  // the caller's own add, unannounced
    });
    // 75 frames of 0.02 s make 1.5 s, just before the last icon lands, so the old count still
    // stands; 25 more make 2 s.
    Step(75, 0.02);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(bar.quantityText->GetText(), "5");
    Step(25, 0.02);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bar.quantityText->GetText(), "15");
}

}  // namespace
}  // namespace ZemExtension
