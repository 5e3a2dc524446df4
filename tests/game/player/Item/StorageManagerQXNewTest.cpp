/*
 * Drives a storage that keeps one collected item in the hand and stacks the rest on the back, with
 * the held item's ID saved in Prefs. The tests collect, swap, consume or restore items, then
 * compare the IDs given by Hand() and Back(), the latter listed from the bottom of the stack up.
 * Two things are followed side by side: the item assets with their saved counts, and the objects
 * that show them. A restore needs the data marked as loaded and builds the objects from those
 * counts and the saved ID.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "tests/game/player/Item/CarryFixture.h"

namespace {

using engine::Vector3;
using Ids = std::vector<std::string>;

// One tolerance serves positions, Euler angles and scales alike, since all of them pass through
// ExpectNear.
constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Counts the storage's hand changes and the backpack's collect events from construction on.
// GoogleTest builds a new fixture for each test, so both counters start at 0; within a test they
// add up unless the test resets them.
class StorageTest : public game_testing::CarryFixture {
protected:
    StorageTest() {
        storage->OnChangeHolding.Subscribe([this] { ++holdingChanges; });
        storage->backpack->OnCollectItem.Subscribe([this] { ++collectedOnBack; });
    }

    // Where the i-th stacked item lies once laid, in the back slot's space.
    static Vector3 StackPoint(int i) {
        // Only the height depends on the index: item 0 lies at y = 0 and item 1 at y =
        // kStackDistance, both at the x and z of the backpack pose.
        return {kBackPose.x, kStackDistance * static_cast<float>(i), kBackPose.z};
    }
    // The index is looked up anew on each call, so once the stack shifts the same index names
    // another object. Keep the address to follow one object through a change.
    ItemQXNew& Stacked(size_t i) const { return *storage->backpack->CollectedItems().at(i).Get(); }

    int holdingChanges = 0;
    int collectedOnBack = 0;
};

// The first item goes into the empty hand and stays there; the later two go to the back without
// touching the hand, its saved ID or its change event.
TEST_F(StorageTest, WithABusyHandEachNewItemJumpsOntoTheTopOfTheStack) {
    auto key = AddItem("key");
    auto battery = AddItem("battery");
    auto fuse = AddItem("fuse");

    ItemQXNew& held = Spawn(*key);
    storage->Collect(held);
    EXPECT_EQ(Hand(), "key");
    EXPECT_EQ(held.transform().Parent(), handSlot);
    ExpectNear(held.transform().LocalPosition(), kHoldPose, "held in its hold pose");
    EXPECT_EQ(SavedHoldingID(), "key");
    EXPECT_EQ(holdingChanges, 1);

    storage->Collect(Spawn(*battery));
    // The item is listed on the back at once, while its transform is still on the way there.
    EXPECT_EQ(Back(), (Ids{"battery"}));
    EXPECT_EQ(Stacked(0).transform().Parent(), backSlot);
    EXPECT_EQ(collectedOnBack, 1);
    StepSeconds(0.2f);
    EXPECT_GT(Stacked(0).transform().LocalPosition().y, 1.0f) << "half way up its arc";
    StepSeconds(0.2f);
    ExpectNear(Stacked(0).transform().LocalPosition(), StackPoint(0), "landed at the bottom");

    storage->Collect(Spawn(*fuse));
    StepSeconds(0.4f);
    ExpectNear(Stacked(1).transform().LocalPosition(), StackPoint(1), "one item higher");
    // The position is already settled after 0.4 s, but angles and scale are compared only once the
    // punch has had its time.
    StepSeconds(0.3f);  // the arrival punch
    ExpectNear(Stacked(1).transform().LocalEulerAngles(), {0, 90, 0}, "turned to its backpack angles");
    ExpectNear(Stacked(1).transform().LocalScale(), {0.5f, 0.5f, 0.5f}, "at its backpack scale");
    EXPECT_EQ(Hand(), "key");
    EXPECT_EQ(SavedHoldingID(), "key");
    EXPECT_EQ(holdingChanges, 1) << "the hand did not change";
}

TEST_F(StorageTest, AReplaceItemSendsTheHeldOneOntoTheBackAndIsHeld) {
    auto key = AddItem("key");
    auto battery = AddItem("battery");
    // The last argument marks the launcher as a replace item, which takes the hand even when it is
    // busy.
    auto launcher = AddItem("launcher", 0, CarryType::Rocket, true);
    storage->Collect(Spawn(*key));
    storage->Collect(Spawn(*battery));
    StepSeconds(0.4f);
    EXPECT_EQ(storage->CarryingType(), CarryType::Normal);

    storage->Collect(Spawn(*launcher));
    EXPECT_EQ(Hand(), "launcher");
    EXPECT_EQ(Back(), (Ids{"battery", "key"}));
    ExpectNear(Stacked(1).transform().LocalPosition(), StackPoint(1), "laid at once, no jump");
    EXPECT_EQ(storage->CarryingType(), CarryType::Rocket);
    EXPECT_EQ(SavedHoldingID(), "launcher");
    // The displaced key joins the stack without raising OnCollectItem, so that event does not
    // report every growth of the stack.
    EXPECT_EQ(collectedOnBack, 1) << "only the battery was collected onto the back";
}

TEST_F(StorageTest, AnItemAskedForIsSwappedFromTheBackWithTheHeldOne) {
    auto key = AddItem("key");
    auto battery = AddItem("battery");
    auto fuse = AddItem("fuse");
    auto gem = AddItem("gem");
    storage->Collect(Spawn(*key));
    storage->Collect(Spawn(*battery));
    storage->Collect(Spawn(*fuse));
    StepSeconds(0.4f);
    holdingChanges = 0;

    // The fuse leaves its place in {battery, fuse} and the held key goes on top, which gives
    // {battery, key}.
    EXPECT_TRUE(storage->HoldIfContain(*fuse));
    EXPECT_EQ(Hand(), "fuse");
    EXPECT_EQ(Back(), (Ids{"battery", "key"}));
    ExpectNear(Stacked(1).transform().LocalPosition(), StackPoint(1),
               "the old hand item laid on top at once");
    EXPECT_EQ(SavedHoldingID(), "fuse");

    // The count is taken after the swap, so the next two calls are shown to raise no event,
    // however many the swap itself raised.
    const int changes = holdingChanges;
    EXPECT_TRUE(storage->HoldIfContain(*fuse)) << "already in hand";
    EXPECT_FALSE(storage->HoldIfContain(*gem));
    EXPECT_EQ(holdingChanges, changes);
    EXPECT_EQ(Back(), (Ids{"battery", "key"}));

    // The order of the request decides, not the order of the stack: the gem is not carried, and
    // the key is taken although the battery lies below it.
    EXPECT_TRUE(storage->HoldIfContain({gem, key, battery})) << "the first one found";
    EXPECT_EQ(Hand(), "key");
    EXPECT_EQ(Back(), (Ids{"battery", "fuse"}));
    EXPECT_FALSE(storage->HasItem(*battery)) << "the back is not searched";

    // Popping empties the hand and clears the saved ID but does not refill the hand from the back;
    // HoldBackPackItem does that as a separate step.
    ItemQXNew* popped = storage->PopHolding();
    EXPECT_EQ(IDOf(popped), "key");
    EXPECT_FALSE(popped->IsInPool()) << "handed out, not recycled";
    EXPECT_EQ(SavedHoldingID(), "");
    storage->HoldBackPackItem();
    EXPECT_EQ(Hand(), "fuse") << "empty-handed: the top of the stack";
    EXPECT_EQ(Back(), (Ids{"battery"}));
}

// Units and objects are counted apart. With 2 units, consuming one leaves 1 and the object stays;
// with 1 unit the count reaches 0 and one object goes back to the pool, whether the hand or
// another consumer used it up.
TEST_F(StorageTest, ACarriedObjectGoesOnlyWithTheLastUnitOfItsItem) {
    struct Case {
        const char* name;
        int units;     // saved count of the battery
        bool inHand;   // the battery held; else two battery objects are stacked around a fuse
        bool viaHand;  // used up through the hand, else by whatever consumed the asset
        std::string hand;
        Ids back;
    };
    const std::vector<Case> cases = {
        {"held, units left", 2, true, true, "battery", {"fuse"}},
        {"held, last unit through the hand", 1, true, true, "", {"fuse"}},
        {"held, last unit used elsewhere", 1, true, false, "", {"fuse"}},
        {"stacked, units left", 2, false, false, "key", {"battery", "fuse", "battery"}},
        {"stacked, last unit: the first of that kind", 1, false, false, "key", {"fuse", "battery"}},
    };
    auto key = AddItem("key");
    auto fuse = AddItem("fuse");
    auto battery = AddItem("battery");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one storage, so both places are emptied before the battery's count is
        // set for the next case.
        storage->holder->ClearItems();
        storage->backpack->ClearItems();
        battery->SetQuantity(c.units);
        ItemQXNew* firstBattery = nullptr;
        if (c.inHand) {
            storage->Collect(Spawn(*battery));
            // Adding to the backpack directly skips the choice between hand and back that Collect
            // makes.
            storage->backpack->AddItem(Spawn(*fuse));
            firstBattery = storage->holder->HoldingItem();
        } else {
            // The key fills the hand, so the batteries can only be lost from the back.
            storage->Collect(Spawn(*key));
            for (const auto* asset : {battery.get(), fuse.get(), battery.get()})
                storage->backpack->AddItem(Spawn(*asset));
            firstBattery = &Stacked(0);
        }

        if (c.viaHand)
            storage->ConsumeHoldingItem();
        else
            EXPECT_TRUE(battery->Consume(1));

        EXPECT_EQ(battery->Quantity(), c.units - 1);
        EXPECT_EQ(Hand(), c.hand);
        EXPECT_EQ(Back(), c.back);
        EXPECT_EQ(firstBattery->IsInPool(), c.units == 1);
        // No frame has passed since the unit was consumed, so the gap must close at once: in the
        // last case the fuse drops from place 1 to 0 and the second battery from 2 to 1.
        for (size_t i = 0; i < c.back.size(); ++i)
            ExpectNear(Stacked(i).transform().LocalPosition(), StackPoint(static_cast<int>(i)), "re-stacked");
        if (c.inHand) {
            EXPECT_EQ(SavedHoldingID(), c.hand);
        }
    }
}

// A count of 3 still gives a single object, and the back follows the order in which the items were
// added. A saved ID that cannot be held leaves the hand empty and the owned items on the back; a
// warning comes only if no item has that ID.
TEST_F(StorageTest, InitRebuildsOneObjectPerOwnedItemWithTheSavedOneInHand) {
    struct Case {
        const char* savedID;
        std::string hand;
        Ids back;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"battery", "battery", {"key", "rocket"}, false},
        {"", "", {"key", "battery", "rocket"}, false},
        {"fuse", "", {"key", "battery", "rocket"}, false},  // listed, none owned
        {"ghost", "", {"key", "battery", "rocket"}, true},
    };
    AddItem("key", 3);
    AddItem("battery", 1);
    auto fuse = AddItem("fuse");
    AddItem("rocket", 1, CarryType::Rocket);
    data->IsLoaded = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedID);
        // Objects left from before go back to the pool; the saved ID is read before that.
        ItemQXNew& staleHand = Spawn(*fuse);
        ItemQXNew& staleBack = Spawn(*fuse);
        storage->holder->Hold(&staleHand);
        storage->backpack->AddItem(staleBack);
        // This must follow Hold, which saves the ID of the item it takes: written earlier, the
        // case's ID would be replaced by "fuse".
        engine::Prefs::SetString(ListItemDataQXNew::keyHoldingItemKey, c.savedID);

        engine::LogCapture log;
        storage->Init();
        EXPECT_TRUE(staleHand.IsInPool());
        EXPECT_TRUE(staleBack.IsInPool());
        EXPECT_EQ(Hand(), c.hand);
        EXPECT_EQ(Back(), c.back);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0);
        if (c.warns) {
            EXPECT_TRUE(log.Contains("\"holding_item_id\" names no item: ghost"));
        }
        if (!c.hand.empty()) {
            EXPECT_EQ(storage->holder->HoldingItem()->transform().Parent(), handSlot);
            ExpectNear(storage->holder->HoldingItem()->transform().LocalPosition(), kHoldPose,
                       "in its hold pose");
        }
        // Each case leaves at least two items on the back, so index 1 is valid throughout.
        ExpectNear(Stacked(1).transform().LocalPosition(), StackPoint(1), "stacked at once");
    }
}

// Loaded data alone is not enough: the first step restores nothing while the slots are cleared,
// and the step after SetNewSlot does.
TEST_F(StorageTest, RestoresByItselfOnceTheDataIsLoadedAndTheHandHasItsSlot) {
    AddItem("key", 1);
    AddItem("battery", 1);
    engine::Prefs::SetString(ListItemDataQXNew::keyHoldingItemKey, "battery");
    storage->ClearSlot();  // a skin model is changing
    data->IsLoaded = true;
    Step();
    EXPECT_EQ(Hand(), "");
    EXPECT_TRUE(Back().empty());

    storage->SetNewSlot(handSlot, backSlot);
    Step();
    EXPECT_EQ(Hand(), "battery");
    EXPECT_EQ(Back(), (Ids{"key"}));
    EXPECT_EQ(Stacked(0).transform().Parent(), backSlot);

    // The next model's slots take them over.
    storage->ClearSlot();
    // Without a slot the item is still held, parked under the holder itself until the next slot
    // arrives.
    EXPECT_EQ(storage->holder->HoldingItem()->transform().Parent(), &storage->holder->transform());
    engine::Transform& nextHand = engine::GameObject::Create("NextHand")->transform();
    engine::Transform& nextBack = engine::GameObject::Create("NextBack")->transform();
    storage->SetNewSlot(&nextHand, &nextBack);
    EXPECT_EQ(storage->holder->HoldingItem()->transform().Parent(), &nextHand);
    EXPECT_EQ(Stacked(0).transform().Parent(), &nextBack);
    ExpectNear(Stacked(0).transform().LocalPosition(), StackPoint(0), "re-laid on the new back");
}

// The holders share one saved ID, so the last Hold wins: key, then battery, then fuse.
TEST_F(StorageTest, AnyHolderSavesTheItemItTookAndABusyHolderRecyclesTheOldOne) {
    auto key = AddItem("key", 1);
    auto battery = AddItem("battery", 1);
    auto fuse = AddItem("fuse", 1);
    storage->Collect(Spawn(*key));
    ItemHolderQXNew& socket = engine::GameObject::Create("Socket")->AddComponent<ItemHolderQXNew>();
    socket.resetTransform = true;

    ItemQXNew& cell = Spawn(*battery);
    socket.Hold(&cell);
    EXPECT_EQ(SavedHoldingID(), "battery") << "the socket overwrote the player's saved hand item";
    EXPECT_EQ(cell.transform().Parent(), &socket.transform());
    ExpectNear(cell.transform().LocalPosition(), engine::Vec3::zero, "a neutral pose");

    socket.Hold(&Spawn(*fuse));
    EXPECT_TRUE(cell.IsInPool());
    EXPECT_EQ(battery->Quantity(), 1) << "its count is untouched";

    // The restore follows the socket's last save, so the fuse comes to the player's hand. The
    // recycled battery returns on the back because its count is still 1.
    data->IsLoaded = true;
    storage->Init();
    EXPECT_EQ(Hand(), "fuse");
    EXPECT_EQ(Back(), (Ids{"key", "battery"}));
}

}  // namespace
