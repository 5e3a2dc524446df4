/*
 * Fires the left arm at a target and checks what a battery socket, a hand scanner, a box that
 * needs an item and a chest each do with the hand that arrives. The constructor prepares the two
 * item assets, sets the player up with hands and steps once. A test then builds its target, wires
 * the fields, steps again so that the target starts with them, and shoots. Items reach the hand by
 * direct Hold calls on the left holder, and the result of a shot is read from the shared spark
 * count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "game/core/GamePlay/Map/ChestItemQXNew.h"
#include "game/core/GamePlay/Map/ChestQXNew.h"
#include "game/core/GamePlay/Map/ProgressBarQXNew.h"
#include "game/core/Toggler/ActiveTogglerNew.h"
#include "game/player/GrabPack/HandScannerNew.h"
#include "game/player/GrabPack/InteractableColliderNew.h"
#include "game/player/GrabPack/PowerSourceNew.h"
#include "game/player/GrabPack/PullableBoxNew.h"
#include "game/player/Item/ItemQXNew.h"
#include "tests/game/player/GrabPack/GrabPackFixture.h"

namespace {

using engine::GameObject;
using grabpack_testing::GrabPackFixture;
using grabpack_testing::Spark;

class ItemTargetsTest : public GrabPackFixture {
public:
    ItemTargetsTest() {
        battery->ID = "battery";
        key->ID = "key";
        InitWithHands();
        Step();
    }

    // The action point is a child of the obstacle, so it moves with it. The other fields of T are
    // still at their defaults on return; the tests fill them in before their next Step.
    template <class T>
    T& Target(float z = 5) {
        GameObject& box = Obstacle("Target", z);
        auto& target = box.AddComponent<T>();
        target.actionPoint = &GameObject::Create("Action point", &box.transform())->transform();
        return target;
    }
    ItemQXNew& Item(const std::shared_ptr<ItemDataQXNew>& data) {
        auto& item = GameObject::Create(data->ID)->AddComponent<ItemQXNew>();
        item.Data = data;
        return item;
    }
    ActiveTogglerNew& Shown(const char* name) {
        auto& toggler = GameObject::Create(name)->AddComponent<ActiveTogglerNew>();
        toggler.activeOnOpen = true;
        return toggler;
    }
    // Valid only after InitWithHands has run, since both the hand and its holder are dereferenced
    // unchecked.
    ItemHolderQXNew& LeftHolder() const { return *Left().hand->holder; }
    // Fires the left arm and waits until it is back; true when the hand was used (no hit effect).
    bool Shoot() {
        // The count is shared and keeps growing, so only the difference matters: 3 before and 3
        // after means the hand was used, 3 and then 4 means it struck the target as a plain
        // obstacle.
        const int before = Spark::spawned;
        Left().Fire();
        StepUntilBack(Left());
        return Spark::spawned == before;
    }

    // Both assets are made by their initialisers, which run before the constructor body sets their
    // IDs. Tests compare items by sharing these same pointers.
    std::shared_ptr<ItemDataQXNew> battery = std::make_shared<ItemDataQXNew>();
    std::shared_ptr<ItemDataQXNew> key = std::make_shared<ItemDataQXNew>();
};

TEST_F(ItemTargetsTest, ASocketTakesOnlyItsBatteryFromTheHandAndPowersWhatWaitsForIt) {
    auto& socket = Target<PowerSourceNew>();
    socket.requireItem = battery;
    socket.itemHolder = &GameObject::Create("Socket", &socket.transform())->AddComponent<ItemHolderQXNew>();
    int activations = 0;
    socket.OnActivate.Subscribe(socket, [&activations] { ++activations; });
    // A scanner off the ray that needs the socket's power.
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetPosition({20, 0, 0});
    auto& scanner = panel->AddComponent<HandScannerNew>();
    scanner.requirePowerSource = &socket;
    ActiveTogglerNew& light = Shown("Power light");
    scanner.powerToggler = &light;
    Step();
    EXPECT_FALSE(scanner.isPowerOn);
    EXPECT_FALSE(light.gameObject().ActiveSelf());

    EXPECT_FALSE(Shoot());  // an empty hand
    LeftHolder().Hold(&Item(key));
    EXPECT_FALSE(Shoot());  // the wrong item
    EXPECT_FALSE(socket.isActivated);

    ItemQXNew& cell = Item(battery);
    LeftHolder().Hold(&cell);
    EXPECT_TRUE(Shoot());
    EXPECT_TRUE(socket.isActivated);
    // Comparing addresses shows that the very object held by the hand went into the socket, not
    // another item with the same data.
    EXPECT_EQ(socket.itemHolder->HoldingItem(), &cell);
    EXPECT_FALSE(LeftHolder().IsHoldingItem());
    EXPECT_EQ(engine::Prefs::GetString("holding_item_id"), "battery");  // the last take names it
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(scanner.isPowerOn);
    EXPECT_TRUE(light.gameObject().ActiveSelf());

    // A second, correct battery rules out the two earlier reasons for a refusal, so the failed
    // shot can only come from the socket being powered already.
    LeftHolder().Hold(&Item(battery));
    EXPECT_FALSE(Shoot());  // powered for good
    EXPECT_EQ(activations, 1);
}

TEST_F(ItemTargetsTest, AScannerFillsItsBarOverItsTimeThenOpensAndTakesNoMoreHands) {
    auto& scanner = Target<HandScannerNew>();
    scanner.timeScan = 2;
    auto& bar = GameObject::Create("Bar")->AddComponent<engine::Image>();
    // The bar starts full and the door below starts shown, so the empty bar and hidden door after
    // the Step prove that the start-up itself reset them.
    bar.SetFillAmount(1);
    scanner.bar = &GameObject::Create("Progress")->AddComponent<ProgressBarQXNew>();
    scanner.bar->bar = &bar;
    ActiveTogglerNew& door = Shown("Door");
    door.gameObject().SetActive(true);
    auto& group = scanner.gameObject().AddComponent<TogglerGroupNew>();
    group.toggles = {&door};
    scanner.toggler = &group;
    Step();
    EXPECT_TRUE(scanner.isPowerOn);  // no power source asked for
    EXPECT_FALSE(door.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0);

    Left().Fire();
    // The 1.5 seconds include the arm's flight and are shorter than the 2 second scan, so the scan
    // cannot be over: the arm is still out, the bar is partly filled and the door is still closed.
    StepSeconds(1.5);
    EXPECT_GT(bar.FillAmount(), 0.3f);
    EXPECT_TRUE(Left().isFiring);
    EXPECT_FALSE(door.gameObject().ActiveSelf());
    StepUntilBack(Left());
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
    EXPECT_TRUE(door.gameObject().ActiveSelf());
    EXPECT_FALSE(scanner.Interactable);
    EXPECT_FALSE(Shoot());
}

TEST_F(ItemTargetsTest, ATargetNeedingAnItemTakesOnlyAHandHoldingItAndEmptiesItAtTheEnd) {
    auto& box = Target<PullableBoxNew>();
    box.rb = &box.gameObject().AddComponent<engine::Rigidbody>();
    // Without gravity the box keeps its height over the steps and stays in the arm's path.
    box.rb->SetUseGravity(false);
    box.requireItem = key;
    Step();
    EXPECT_FALSE(Shoot());
    ItemQXNew& item = Item(key);
    LeftHolder().Hold(&item);
    EXPECT_TRUE(Shoot());
    EXPECT_FALSE(LeftHolder().IsHoldingItem());
    // The item is not just let go: it goes back to its pool.
    EXPECT_TRUE(item.IsInPool());
}

TEST_F(ItemTargetsTest, AChestOpenedByHandReleasesWhatIsInsideOnce) {
    auto& target = Target<InteractableColliderNew>();
    auto& chest = target.gameObject().AddComponent<ChestQXNew>();
    // The chest shares the collider of the object the arm hits.
    chest.mainCollider = target.GetComponent<engine::Collider>();
    ActiveTogglerNew& lid = Shown("Lid");
    chest.toggles = {&lid};
    auto& coin = GameObject::Create("Coin")->AddComponent<ChestItemQXNew>();
    chest.insideItems = {&coin};
    target.interactableObject = &chest;
    Step();
    EXPECT_TRUE(Shoot());
    EXPECT_TRUE(lid.gameObject().ActiveSelf());
    EXPECT_TRUE(coin.isActivated);
    EXPECT_FALSE(chest.interactable());
    // The target's answer follows the chest behind it: once the chest is no longer interactable,
    // the hand is refused too.
    EXPECT_FALSE(Left().CanInteract(&target));  // nothing more to open
}

}  // namespace
