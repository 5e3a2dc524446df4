/*
 * Checks lookups in a list of data assets and the saved locked and owned state of features. A
 * feature object holds its ID, defaults and links to other features, while its changed flags are
 * kept in the preference store under its ID. Unlocking or owning writes those flags, follows the
 * links and raises shared events, which the fixture records as text in order of arrival. The
 * expected event lists therefore document the order of the whole chain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "modules/zem/Datas/ListBaseData.h"
#include "modules/zem/Datas/LockedFeatureData.h"

namespace ZemExtension {
namespace {

// Sets only the defaults; saved flags for the same ID take effect as soon as the object is asked.
std::shared_ptr<LockedFeatureData> Feature(std::string id, bool unlocked = false, bool owned = false) {
    auto data = std::make_shared<LockedFeatureData>();
    data->ID = std::move(id);
    data->DefaultUnlocked = unlocked;
    data->DefaultOwned = owned;
    return data;
}

TEST(ListBaseDataTest, LookupsTakeTheFirstMatchAndMissAsNothing) {
    ListBaseData<BaseData> list;
    for (const char* id : {"a", "b", "b", ""}) {
        list.Datas.push_back(std::make_shared<BaseData>());
        list.Datas.back()->ID = id;
    }
    EXPECT_EQ(list.GetData("b"), list.Datas[1]);
    // Matching goes by ID, not by address, so the second "b" at index 2 is reported as index 1.
    EXPECT_EQ(list.GetIndex(*list.Datas[2]), 1);
    EXPECT_EQ(list.GetData("B"), nullptr) << "case-sensitive";
    EXPECT_FALSE(list.Has("zzz"));
    BaseData stranger;
    stranger.ID = "zzz";
    EXPECT_EQ(list.GetIndex(stranger), -1);
    // A fresh object has an empty ID and so matches the entry with the empty ID at index 3 instead
    // of missing.
    EXPECT_EQ(list.GetIndex(BaseData()), 3) << "two absent IDs are equal";
}

class LockedFeatureTest : public ::testing::Test {
protected:
    // Flags outlive the objects that set them, so the store is kept in memory and emptied before
    // each test.
    LockedFeatureTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        unlockToken = LockedFeatureData::OnUnlocked().Subscribe(
            [this](const std::string& id) { events.push_back("unlocked " + id); });
        ownToken = LockedFeatureData::OnOwned().Subscribe(
            [this](const std::string& id) { events.push_back("owned " + id); });
    }
    // The events are shared by all features, and the handlers capture this. They must be removed
    // before the fixture goes away.
    ~LockedFeatureTest() override {
        LockedFeatureData::OnUnlocked().Unsubscribe(unlockToken);
        LockedFeatureData::OnOwned().Unsubscribe(ownToken);
    }
    std::vector<std::string> events;
    engine::EventToken unlockToken;
    engine::EventToken ownToken;
};

TEST_F(LockedFeatureTest, FlagsReadDefaultsUntilSavedAndResetSilently) {
    auto room = Feature("room", true, false);
    EXPECT_TRUE(room->IsUnlocked());
    EXPECT_FALSE(room->IsOwned());
    room->Own("shop");
    EXPECT_EQ(engine::Prefs::GetInt("FEATURE_OWNED_room"), 1);
    // Lock does not override the default, so a feature unlocked by default still reads as
    // unlocked.
    room->Lock();
    EXPECT_TRUE(room->IsUnlocked()) << "unlocked by default stays unlocked";
    room->ResetData();
    EXPECT_FALSE(room->IsOwned());
    EXPECT_EQ(events, (std::vector<std::string>{"owned room"}));
    auto sameId = Feature("room", true, false);
    // Writes the flag under the ID "room", so another object with the same ID sees it at once.
    room->SetIsOwned(true);
    EXPECT_TRUE(sameId->IsOwned()) << "flags live in the store, not in the object";
}

TEST_F(LockedFeatureTest, OwnRaisesItsChainsBeforeItsOwnEvent) {
    auto self = Feature("self");
    auto first = Feature("first");
    auto second = Feature("second");
    self->FeaturesToUnlock = {first};
    self->FeaturesToOwn = {second};
    // Own unlocks the feature first, then unlocks first, then owns second, which unlocks itself on
    // the way. The event for self comes last, when its chains are done, so listeners to it find
    // the linked features already updated.
    self->Own("");
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked self", "unlocked first", "unlocked second",
                                                "owned second", "owned self"}));
    EXPECT_TRUE(first->IsUnlocked());
    EXPECT_FALSE(first->IsOwned());
    EXPECT_TRUE(second->IsOwned());

    events.clear();
    // On the second run self and second are already unlocked, so their unlock events are missing.
    // first is unlocked directly, which raises its event each time.
    self->Own("");
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked first", "owned second", "owned self"}))
        << "already unlocked: no own unlock, chains again";
}

TEST_F(LockedFeatureTest, UnlockRaisesEveryTime) {
    auto door = Feature("door");
    door->Unlock();
    door->Unlock();
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked door", "unlocked door"}));
}

TEST_F(LockedFeatureTest, CycleInOwnChainsIsCutInsteadOfRecursingForever) {
    auto a = Feature("a", true);
    auto b = Feature("b", true);
    // Both features are unlocked by default, so only owned events appear. Owning a owns b, which
    // asks for a again; that inner request is logged and dropped, then b and a finish in that
    // order.
    a->FeaturesToOwn = {b};
    b->FeaturesToOwn = {a};
    engine::LogCapture log;
    a->Own("");
    EXPECT_TRUE(a->IsOwned());
    EXPECT_TRUE(b->IsOwned());
    EXPECT_EQ(events, (std::vector<std::string>{"owned b", "owned a"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'b' owns 'a' in a cycle"));
    a->FeaturesToOwn.clear();  // let the assets go
}

}  // namespace
}  // namespace ZemExtension
