/*
 * Tests shop lists and their items: which item is in use, how items are sorted by flag, and what
 * owning one sets off. A list saves the ID of the item in use under its own ID, while every item
 * added here points back at the list through Manager, which it needs to put itself in use. Owning
 * runs through the whole chain: flags, events, the saved choice and the analytics line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/services/LocalAnalytics.h"
#include "game/core/Datas/ListShopDataQXNew.h"
#include "game/core/Datas/ShopDataExtension.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace {

using Items = std::vector<std::shared_ptr<ShopDataQXNew>>;

// Turns a result into IDs so that a failed comparison prints readable text; a null item shows as
// "(none)" instead of crashing the test.
std::vector<std::string> IDs(const Items& items) {
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item ? item->ID : "(none)");
    return ids;
}

// Both subscriptions write into one events vector, so a test can check the order between owning
// and using, not just that each happened.
class ShopDataTest : public Publisher::testing::PublisherFixture {
protected:
    ShopDataTest() {
        skins->ID = "skins";
        usingToken = ListShopDataQXNew::OnChangeUsing().Subscribe(
            [this](const std::string& listID, ShopDataQXNew& data) {
                events.push_back(listID + " uses " + data.ID);
            });
        ownToken = ZemExtension::LockedFeatureData::OnOwned().Subscribe(
            [this](const std::string& id) { events.push_back("owned " + id); });
    }
    // The handlers capture this fixture, so they are removed before its members go. Clearing Datas
    // breaks the ownership circle between the list and its items.
    ~ShopDataTest() override {
        ListShopDataQXNew::OnChangeUsing().Unsubscribe(usingToken);
        ZemExtension::LockedFeatureData::OnOwned().Unsubscribe(ownToken);
        skins->Datas.clear();  // the items point back at the list
    }

    // The flags are set as defaults and not saved, so they survive a DeleteAll. Both links are
    // needed: Datas lets the list find the skin, Manager lets the skin find the list.
    std::shared_ptr<SkinDataQXNew> AddSkin(std::string id, bool unlocked = false, bool owned = false) {
        auto skin = std::make_shared<SkinDataQXNew>();
        skin->ID = std::move(id);
        skin->DefaultUnlocked = unlocked;
        skin->DefaultOwned = owned;
        skin->Manager = skins;
        skins->Datas.push_back(skin);
        return skin;
    }

    std::shared_ptr<ListShopDataQXNew> skins = std::make_shared<ListShopDataQXNew>();
    std::vector<std::string> events;
    engine::EventToken usingToken;
    engine::EventToken ownToken;
};

TEST_F(ShopDataTest, TheItemInUseIsTheSavedOneOrElseTheFirst) {
    struct Case {
        const char* name;
        std::vector<const char*> items;
        const char* saved;      // null: nothing saved
        const char* usingItem;  // null: none
        std::vector<bool> isUsing;
    };
    // Using and IsUsing differ for an ID that is no longer listed: the list falls back to "red",
    // but no item reports itself in use. With nothing saved, the first item does report it.
    const Case cases[] = {
        {"nothing saved", {"red", "blue"}, nullptr, "red", {true, false}},
        {"saved second", {"red", "blue"}, "blue", "blue", {false, true}},
        {"saved ID no longer listed", {"red", "blue"}, "gold", "red", {false, false}},
        {"empty list", {}, nullptr, nullptr, {}},
        {"empty list with a saved ID", {}, "gold", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        skins->Datas.clear();
        for (const char* id : c.items)
            AddSkin(id);
        // The key ends in the list's ID, so each list keeps its own choice.
        if (c.saved) engine::Prefs::SetString("using_item_skins", c.saved);
        std::shared_ptr<ShopDataQXNew> inUse = skins->Using();
        if (c.usingItem) {
            ASSERT_TRUE(inUse);
            EXPECT_EQ(inUse->ID, c.usingItem);
        } else {
            EXPECT_EQ(inUse, nullptr);
        }
        for (size_t i = 0; i < c.isUsing.size(); ++i)
            EXPECT_EQ(skins->Datas[i]->IsUsing(), c.isUsing[i]) << c.items[i];
    }
}

TEST_F(ShopDataTest, ListsSortItemsByTheirFlags) {
    auto locked = AddSkin("locked");
    auto unlocked = AddSkin("unlocked", true);
    auto owned = AddSkin("owned", true, true);
    EXPECT_EQ(skins->LockedSkin(), locked);
    EXPECT_EQ(IDs(skins->GetLockedSkins()), (std::vector<std::string>{"locked"}));
    EXPECT_EQ(IDs(skins->GetCanOwnSkins()), (std::vector<std::string>{"unlocked"}));
    EXPECT_EQ(IDs(skins->OwnedSkins()), (std::vector<std::string>{"owned"}));
    // LockedDatas goes by ownership: it returns whatever is not owned yet, including the item that
    // is already unlocked. GetLockedSkins goes by the unlock flag alone.
    EXPECT_EQ(IDs(ShopDataExtension::LockedDatas(skins->Datas)),
              (std::vector<std::string>{"locked", "unlocked"}));
    locked->Unlock();
    EXPECT_EQ(skins->LockedSkin(), nullptr);
}

TEST_F(ShopDataTest, OwningALockedSkinUnlocksOwnsLogsAndPutsItInUse) {
    settings.remoteConfig.fetchSeconds = 0;
    AddServices();
    Create<Publisher::RemoteConfigManager>();
    Create<Publisher::FirebaseLogger>();
    StepSeconds(0.5);  // the first fetch is done: events go out at once
    // An owned skin comes first in the list, so gold cannot be in use merely through the fallback
    // to the first item.
    AddSkin("red", true, true);
    auto gold = AddSkin("gold");

    gold->Own("shop");
    EXPECT_TRUE(gold->IsUnlocked());
    EXPECT_TRUE(gold->IsOwned());
    EXPECT_TRUE(gold->IsUsing());
    EXPECT_EQ(engine::Prefs::GetString("using_item_skins"), "gold");
    EXPECT_EQ(events, (std::vector<std::string>{"owned gold", "skins uses gold"}));
    std::vector<nlohmann::ordered_json> owns;
    // Other events may share the file, so only "own" lines are kept; exactly one shows that the
    // purchase is not logged twice. Its parameters carry the ID but not the "shop" argument.
    for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
        if (line.value("event", "") == "own") owns.push_back(line["parameters"]);
    }
    ASSERT_EQ(owns.size(), 1u);
    EXPECT_EQ(owns[0].dump(), R"({"id":"gold"})");
}

TEST_F(ShopDataTest, AnItemWithoutItsListCannotBePutInUse) {
    auto stray = std::make_shared<SkinDataQXNew>();
    stray->ID = "stray";
    engine::LogCapture log;
    // Without a list there is nowhere to save the choice, so Use logs an error that names the item
    // and changes nothing.
    stray->Use();
    EXPECT_FALSE(stray->IsUsing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'stray' has no Manager list"));
}

}  // namespace
