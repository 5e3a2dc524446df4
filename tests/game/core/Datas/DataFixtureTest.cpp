/*
 * Loads a weapon and a shop list from the fixture content and checks that assets which refer to
 * each other come back linked to the same objects. The fixture starts with an empty in-memory
 * store, registers the types before loading and unloads everything at the end. The test then also
 * spends and owns items through the loaded data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/Datas/ListShopDataQXNew.h"
#include "game/core/Datas/WeaponDataNew.h"
#include "game/core/GameCoreTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

// Stands in for the carried item's component, which names its item back.
class CarriedItemProbe : public engine::Behaviour {
public:
    std::shared_ptr<ItemDataQXNew> item;
    // Exposes item under its field name, so that loading the template can fill it in.
    void Fields(engine::FieldVisitor& v) { v.Field("item", item); }
};

class DataFixtureTest : public engine::testing::EngineFixture {
protected:
    DataFixtureTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        engine::Application::SetContentPath(GAME_CORE_FIXTURES);
        RegisterGameCoreTypes();
        engine::TypeRegistry::RegisterType<CarriedItemProbe>("CarriedItemProbe");
    }
    ~DataFixtureTest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(DataFixtureTest, ItemsAndShopListsLoadWithTheAssetsThatNameThemBack) {
    engine::LogCapture log;
    auto spanner = engine::Resources::Load<WeaponDataNew>("Weapons/Spanner");
    auto skins = engine::Resources::Load<ListShopDataQXNew>("Shop/Skins");
    ASSERT_TRUE(spanner);
    ASSERT_TRUE(skins);
    EXPECT_EQ(log.Entries().size(), 0u) << (log.Entries().empty() ? "" : log.Entries()[0].text);

    ASSERT_EQ(spanner->RequireMaterials.size(), 1u);
    std::shared_ptr<ItemDataQXNew> wrench = spanner->RequireMaterials[0].Data;
    ASSERT_TRUE(wrench);
    ASSERT_TRUE(wrench->Prefab);
    auto* probe = wrench->Prefab->Root().GetComponent<CarriedItemProbe>();
    ASSERT_NE(probe, nullptr);
    // Compares pointers: a second copy of the item made while loading the cycle would fail.
    EXPECT_EQ(probe->item, wrench) << "the template names the same item";
    // The two collected here are used up by TryOwn, which is why the count ends at 0.
    wrench->Collect({}, 2);
    EXPECT_TRUE(spanner->TryOwn());
    EXPECT_EQ(wrench->Quantity(), 0);

    ASSERT_EQ(skins->Datas.size(), 2u);
    EXPECT_EQ(skins->Datas[1]->Manager, skins) << "the item names its own list";
    // With an empty store the first entry is in use; owning the second switches to it.
    EXPECT_EQ(skins->Using(), skins->Datas[0]);
    skins->Datas[1]->Own("shop");
    EXPECT_EQ(skins->Using(), skins->Datas[1]);
}

}  // namespace
