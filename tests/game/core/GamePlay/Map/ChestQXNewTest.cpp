/*
 * Checks that using a chest opens all its lids, and that its contents are released only when the
 * last lid has reported. Lids are fakes that report at once or hold the callback until the test
 * lets go, so the waiting can be seen without any animation. Whether a chest was used is saved
 * under its data's ID, which is how one opened earlier comes up open.
 */
#include "game/core/GamePlay/Map/ChestQXNew.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Datas/InteractDataQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// A lid part that reports at once or when told to.
class FakeLid : public TogglerNew {
public:
    bool reportsAtOnce = true;
    int state = -1;  // -1 until set
    bool opened = false;

    void SetState(bool isOpen) override { state = isOpen; }
    // Either reports within the call or stores the callback, which leaves the chest waiting until
    // FinishOpening is called.
    void Open(std::function<void()> finish) override {
        opened = true;
        if (reportsAtOnce)
            Report(finish);
        else
            pending = std::move(finish);
    }
    void Close(std::function<void()> finish) override { Report(finish); }
    // Only meaningful after an Open with reportsAtOnce off; before that there is no callback
    // stored.
    void FinishOpening() { Report(pending); }

private:
    std::function<void()> pending;
};

class ChestTest : public engine::testing::EngineWith<engine::PhysicsWorld> {
protected:
    ChestTest() {
        // Kept in memory, so that the used state of "chest_1" neither comes from nor reaches the
        // real saved values.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        player = &GameObject::Create("Player")->AddComponent<PlayerQXNew>();
        used = std::make_shared<InteractDataQXNew>();
        used->ID = "chest_1";
    }

    // A chest with a lid part per entry (reporting at once or not) and two contents, the
    // second of which activates itself.
    ChestQXNew& MakeChest(const std::vector<bool>& lidsReportAtOnce) {
        GameObject& object = *GameObject::Create("Chest");
        ChestQXNew& chest = object.AddComponent<ChestQXNew>();
        chest.mainCollider = object.AddComponent<engine::BoxCollider>();
        chest.data = used;
        for (bool atOnce : lidsReportAtOnce) {
            FakeLid& lid = GameObject::Create("Lid", &object.transform())->AddComponent<FakeLid>();
            lid.reportsAtOnce = atOnce;
            chest.toggles.emplace_back(lid);
        }
        for (bool self : {false, true}) {
            ChestItemQXNew& item =
                GameObject::Create("Inside", &object.transform())->AddComponent<ChestItemQXNew>();
            item.autoActivate = self;
            chest.insideItems.emplace_back(item);
        }
        // Lets the chest start, which sets the lids and contents from the saved state; that state
        // therefore has to be in place before this helper is called.
        Step();
        return chest;
    }
    static FakeLid& Lid(const ChestQXNew& chest, size_t i) {
        // The cast holds because MakeChest puts nothing but FakeLids into the list; an index past
        // its end throws.
        return static_cast<FakeLid&>(*chest.toggles.at(i).Get());
    }
    // Looks at the first item only: the second activates itself and would look released in a
    // closed chest.
    static bool Released(const ChestQXNew& chest) { return chest.insideItems.at(0)->isActivated; }

    PlayerQXNew* player = nullptr;
    std::shared_ptr<InteractDataQXNew> used;
};

TEST_F(ChestTest, UsedByTheActionItOpensEveryLidAndReleasesItsContentsOnTheLastReport) {
    struct Case {
        const char* name;
        std::vector<bool> lidsReportAtOnce;
    };
    const std::vector<Case> cases = {
        {"every lid reports at once", {true, true}},
        {"one lid reports later", {true, false}},
        {"no lid at all", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one data object and ID, so without this the second chest would start
        // already open.
        engine::Prefs::DeleteAll();
        ChestQXNew& chest = MakeChest(c.lidsReportAtOnce);
        EXPECT_FALSE(Released(chest));
        EXPECT_TRUE(chest.insideItems.at(1)->isActivated) << "activates itself";
        for (size_t i = 0; i < chest.toggles.size(); ++i)
            EXPECT_EQ(Lid(chest, i).state, 0) << "starts closed";

        chest.Interact(*player);
        // Marked as used as soon as the action runs, even while a lid is still to report, so it
        // cannot be used a second time meanwhile.
        EXPECT_TRUE(used->IsInteracted());
        EXPECT_FALSE(chest.interactable());
        for (size_t i = 0; i < chest.toggles.size(); ++i)
            EXPECT_TRUE(Lid(chest, i).opened);
        bool waits = false;
        for (bool atOnce : c.lidsReportAtOnce)
            waits = waits || !atOnce;
        // With no lids there is nothing to wait for, so the contents are released within the same
        // call.
        EXPECT_EQ(Released(chest), !waits) << "before the use returns";
        if (!waits) continue;
        // Only the case {true, false} gets this far, and its second lid is the one still holding
        // its report.
        Lid(chest, 1).FinishOpening();
        EXPECT_TRUE(Released(chest));
    }
}

TEST_F(ChestTest, AChestOpenedBeforeARestartStartsOpenWithItsContentsReleased) {
    // Set before the chest is made, as a saved state from an earlier run would be.
    used->SetIsInteracted(true);
    ChestQXNew& chest = MakeChest({true, false});
    EXPECT_EQ(Lid(chest, 0).state, 1);
    EXPECT_EQ(Lid(chest, 1).state, 1);
    EXPECT_FALSE(Lid(chest, 0).opened) << "set open, not animated";
    // The second lid never reports here, so the release at start does not wait for any lid.
    EXPECT_TRUE(Released(chest)) << "what was left inside can still be taken";
}

}  // namespace
