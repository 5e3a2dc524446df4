/*
 * Checks that a bar showing a refilling inventory keeps its text, icon, button and timer in step
 * with the stock. The fixture wires one inventory of five hearts to a bar and runs a frame, so the
 * bar is already listening when a test begins. Tests then change the inventory directly and read
 * the outcome through Shown(), which folds the widgets into one string, or through captured log
 * lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "modules/zem/Inventory/LimitedInventoryBar.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class LimitedInventoryBarTest : public engine::testing::EngineFixture {
protected:
    LimitedInventoryBarTest() {
        // The store is shared by the process, so it is moved to memory and emptied before the
        // inventory is built; values saved by an earlier test cannot change the starting stock.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        hearts = std::make_shared<LimitedInventory>();
        hearts->ID = "heart";
        hearts->defaultQuantity = 5;
        hearts->MaxQuantity = 5;
        hearts->TimeRefill = 60;
        engine::GameObject* go = engine::GameObject::Create("HeartBar");
        bar = &go->AddComponent<LimitedInventoryBar>();
        bar->inventoryData = hearts;
        bar->quantityText = &NewText("Count");
        bar->getButton = &engine::GameObject::Create("Get")->AddComponent<engine::Button>();
        bar->plusIcon = engine::GameObject::Create("Plus");
        engine::Text& timerText = NewText("Timer");
        bar->HeartTimer = &timerText.gameObject().AddComponent<Timer>();
        Step();
    }
    engine::Text& NewText(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    // Quantity text, plus icon, get button and timer, as the player sees them.
    std::string Shown() const {
        std::string shown = bar->quantityText->GetText();
        shown += bar->plusIcon->ActiveSelf() ? " +" : "";
        shown += bar->getButton->Interactable() ? " get" : "";
        if (bar->HeartTimer->gameObject().ActiveSelf())
            shown += " " + bar->HeartTimer->gameObject().GetComponent<engine::Text>()->GetText();
        return shown;
    }

    std::shared_ptr<LimitedInventory> hearts;
    LimitedInventoryBar* bar = nullptr;
};

TEST_F(LimitedInventoryBarTest, ConsumingFromFullStartsTheCountDownAndARefillEndsIt) {
    EXPECT_EQ(Shown(), "5/5");
    engine::LogCapture log;
    ASSERT_TRUE(hearts->TryConsume(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Calculate heart"));
    EXPECT_EQ(Shown(), "4/5 + get 60");

    // A unit's period passed while away: the refill is paid when the bar is asked again.
    hearts->SetTimeStartCountDownHeart(hearts->TimeStartCountDownHeart().AddSeconds(-61));
    bar->OnApplicationFocus(true);
    EXPECT_EQ(Shown(), "5/5");
    Step(70, 1.0);
    EXPECT_EQ(Shown(), "5/5") << "the stopped count-down never calculates again";
}

TEST_F(LimitedInventoryBarTest, ADestroyedBarNoLongerHearsItsInventory) {
    engine::Destroy(&bar->gameObject());
    // The destroyed bar needs a frame to go away, while the inventory lives on in the fixture's
    // shared pointer.
    Step();
    engine::LogCapture log;
    ASSERT_TRUE(hearts->TryConsume(1));
    EXPECT_FALSE(log.Contains("Calculate heart"));
}

}  // namespace
}  // namespace ZemExtension
