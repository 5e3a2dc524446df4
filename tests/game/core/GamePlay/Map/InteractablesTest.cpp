/*
 * Drives a sensor that lists interactable objects by their colliders, and checks which of them it
 * offers, when its list empties and what one use of an object does. The fixture calls the sensor's
 * enter and exit handlers directly, so the listing does not depend on real overlaps. Reactions go
 * to a list shared by the file, which the fixture clears before each test. Tests that look at
 * start state or per-frame work call Step after setting up their objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Datas/InteractDataQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/GamePlay/Map/InteractableObjectQXNew.h"
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "tests/game/core/Toggler/PlayedSounds.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Outlives a single test and is shared by all TestInteractable objects, so a test sees reactions
// in call order whichever object made them.
std::vector<std::string> steps;

// Records its reaction and the state it was put into.
class TestInteractable : public InteractableObjectQXNew {
public:
    int startState = -1;  // -1 until Init
    void BeInteract(PlayerQXNew&) override {
        // Reading the saved flag inside the reaction exposes the order of a use: "used" here means
        // the save came before the reaction. An object without data reads as fresh.
        steps.push_back(std::string("react, saved ") + (data && data->IsInteracted() ? "used" : "fresh"));
    }
    // The bool becomes 0 or 1, which keeps an object that was never initialised, still at -1,
    // distinct from one that started fresh.
    void Init(bool used) override { startState = used; }
};

class InteractablesTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::AudioSystem> {
protected:
    // The Step lets the player and sensor start before a test enters colliders or raises events.
    InteractablesTest() {
        steps.clear();
        GameObject& body = *GameObject::Create("Player");
        player = &body.AddComponent<PlayerQXNew>();
        GameObject& volume = *GameObject::Create("Sensor", &body.transform());
        sensor = &volume.AddComponent<InteractableTriggerQXNew>();
        Step();
    }

    // Runs no frame, so the caller can still set data, a price or effects before Init. The
    // collider has to be linked here because Enter and Exit dereference mainCollider.
    TestInteractable& Make(const std::string& name, Vector3 position) {
        GameObject& object = *GameObject::Create(name);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<engine::BoxCollider>();
        auto& interactable = object.AddComponent<TestInteractable>();
        interactable.mainCollider = collider;
        return interactable;
    }
    void Enter(InteractableObjectQXNew& obj) { sensor->OnTriggerEnter(*obj.mainCollider); }
    void Exit(InteractableObjectQXNew& obj) { sensor->OnTriggerExit(*obj.mainCollider); }

    // As a member it is built before the constructor body runs, so the store is already empty when
    // the player and sensor are created.
    PlayedSounds sounds;  // also starts an empty in-memory store
    PlayerQXNew* player;
    InteractableTriggerQXNew* sensor;
};

TEST_F(InteractablesTest, TheNearestUsableObjectIsChosenAndTheEarlierEntryWinsATie) {
    // From the sensor at the origin, door and chest are both 2 away and the button 1 away, which
    // gives one tie and one clear winner.
    TestInteractable& door = Make("Door", {2, 0, 0});
    TestInteractable& chest = Make("Chest", {0, 0, -2});
    TestInteractable& button = Make("Button", {0, 0, 1});
    EXPECT_EQ(sensor->GetNearestObject(), nullptr);

    Enter(door);
    Enter(chest);
    Enter(door);  // already listed
    EXPECT_EQ(sensor->detectedObjects.size(), 2u);
    EXPECT_EQ(sensor->GetNearestObject(), &door) << "equal distances: the first to enter";

    Enter(button);
    EXPECT_EQ(sensor->GetNearestObject(), &button);
    // Switching off filters the button out of the choice but leaves it listed: detectedObjects
    // still holds three entries while GetInteractable returns two, in order of entry.
    button.SetInteractable(false);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(sensor->GetNearestObject(), &door) << "a switched-off collider is never chosen";
    EXPECT_EQ(sensor->GetInteractable(), (std::vector<InteractableObjectQXNew*>{&door, &chest}));

    Exit(door);
    Exit(chest);
    EXPECT_TRUE(sensor->HasObject()) << "the switched-off object is still in range";
    EXPECT_EQ(sensor->GetNearestObject(), nullptr);

    GameObject& wall = *GameObject::Create("Wall");
    sensor->OnTriggerEnter(wall.AddComponent<engine::BoxCollider>());
    EXPECT_EQ(sensor->detectedObjects.size(), 1u) << "a collider without an interactable is ignored";
}

TEST_F(InteractablesTest, TheListEmptiesOnDeathAndOnAWorldLoadAndARemovedObjectLeavesEverySensor) {
    auto& other = GameObject::Create("OtherSensor")->AddComponent<InteractableTriggerQXNew>();
    Step();
    TestInteractable& target = Make("Target", {1, 0, 0});
    TestInteractable& door = Make("Door", {2, 0, 0});
    Enter(target);
    Enter(door);
    other.OnTriggerEnter(*target.mainCollider);

    // One raise reaches both sensors. This one keeps the door, while the other, whose only entry
    // was the target, becomes empty.
    InteractableTriggerQXNew::OnRemoveObj().Raise(target);
    EXPECT_EQ(sensor->GetInteractable(), std::vector<InteractableObjectQXNew*>{&door});
    EXPECT_FALSE(other.HasObject());

    PlayerQXNew::OnDead().Raise();
    EXPECT_FALSE(sensor->HasObject());
    Enter(door);
    EXPECT_EQ(sensor->GetNearestObject(), &door) << "overlapping again lists it again";
    WorldLoaderQXNew::OnLoadedNewWorld().Raise();
    EXPECT_FALSE(sensor->HasObject());
    Enter(door);

    // The immediate form removes the sensor now instead of at a later frame, so the next raise
    // happens with that subscriber already gone.
    engine::DestroyImmediate(&other.gameObject());
    InteractableTriggerQXNew::OnRemoveObj().Raise(door);  // must not reach the destroyed sensor
    EXPECT_FALSE(sensor->HasObject());
}

TEST_F(InteractablesTest, InteractableItemTakesTheLastAffordableObject) {
    auto key = std::make_shared<ItemDataQXNew>();
    key->ID = "key";
    key->InfinityQuantity = false;
    TestInteractable& first = Make("First", {1, 0, 0});
    TestInteractable& locked = Make("Locked", {2, 0, 0});
    TestInteractable& third = Make("Third", {3, 0, 0});
    // The item's quantity is still 0 and not infinite, so this object is refused until
    // SetQuantity(1).
    locked.RequireItem = key;
    for (auto* obj : {&first, &locked, &third})
        Enter(*obj);

    // The search runs from the newest entry to the oldest and takes the returned object off the
    // list. Entered as first, locked, third, they come out as third, then first, then null with
    // the locked one still listed. Once a key exists the locked one is returned too, and the list
    // is empty.
    EXPECT_EQ(sensor->InteractableItem(), &third);
    EXPECT_EQ(sensor->InteractableItem(), &first) << "the locked one needs a key";
    EXPECT_EQ(sensor->InteractableItem(), nullptr);
    key->SetQuantity(1);
    EXPECT_EQ(sensor->InteractableItem(), &locked);
    EXPECT_FALSE(sensor->HasObject());
}

TEST_F(InteractablesTest, AUseSavesFirstThenReactsPaysAndPlaysItsEffectsAndAUsedObjectStartsUsed) {
    auto data = std::make_shared<InteractDataQXNew>();
    data->ID = "chest_1";
    auto key = std::make_shared<ItemDataQXNew>();
    key->ID = "key";
    key->InfinityQuantity = false;
    key->SetQuantity(1);

    TestInteractable& chest = Make("Chest", {0, 0, 0});
    chest.data = data;
    chest.RequireItem = key;
    chest.interactSounds = {PlayedSounds::Clip("creak")};
    engine::Transform& lid = GameObject::Create("Lid", &chest.transform())->transform();
    // The offset tells the action point apart from the chest's own origin: the spawned effect must
    // appear at {0, 1, 0}, not {0, 0, 0}.
    lid.SetLocalPosition({0, 1, 0});
    chest.ActionPoint = lid;
    auto& sparks = GameObject::Create("Sparks", &chest.transform())->AddComponent<engine::ParticleSystem>();
    // With play on awake off, the particles found playing later must have been started by the use.
    sparks.SetPlayOnAwake(false);
    chest.effect = sparks;
    // A detached object is not found by the type search below, so the one result there is the
    // spawned copy.
    auto puff = GameObject::CreateDetached("Puff");
    chest.recylableEffect = puff->AddComponent<ZemExtension::RecyclableObject>();
    Step();
    EXPECT_EQ(chest.startState, 0) << "fresh while nothing is saved";

    chest.Interact(*player);
    EXPECT_EQ(steps, std::vector<std::string>{"react, saved used"});
    EXPECT_EQ(engine::Prefs::GetInt("is_interacted_chest_1"), 1);
    EXPECT_EQ(key->Quantity(), 0);
    EXPECT_TRUE(sparks.IsPlaying());
    auto spawned = GameObject::FindObjectsOfType<ZemExtension::RecyclableObject>();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform().Position(), (Vector3{0, 1, 0}));
    EXPECT_EQ(sounds.Playing(), std::vector<std::string>{"creak"});

    // The reaction runs again, making two steps, while the quantity stays at 0 and does not fall
    // to -1.
    chest.Interact(*player);  // no key left: the item refuses, the rest goes on
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(key->Quantity(), 0);

    // A second object sharing the same data plays the chest after a restart: the saved flag
    // reaches its Init as true, hence 1.
    TestInteractable& reloaded = Make("ChestAfterRestart", {0, 0, 0});
    reloaded.data = data;
    Step();
    EXPECT_EQ(reloaded.startState, 1);
}

TEST_F(InteractablesTest, TheSelectionMarkShowsOnlyInFramesTheObjectIsSelected) {
    TestInteractable& door = Make("Door", {0, 0, 0});
    GameObject& mark = *GameObject::Create("Mark", &door.transform());
    door.selection = mark;
    Step();
    EXPECT_FALSE(mark.ActiveSelf());
    // A selection lasts one frame. That frame shows the mark and then clears the flag, so whoever
    // selects has to set it again before each frame or the mark goes away.
    door.IsSelected = true;
    Step();
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_FALSE(door.IsSelected) << "cleared after every frame";
    Step();
    EXPECT_FALSE(mark.ActiveSelf());
}

}  // namespace
