/*
 * Prepares what tests of carrying items share and offers short ways to set up and read back their
 * state. AddItem registers an item asset together with its template, Spawn takes an object of it
 * from the pool, and the derived test hands that to the storage manager. Hand, Back and
 * SavedHoldingID then give the outcome as plain IDs, and StepSeconds lets the tweened moves play
 * out in between.
 */
#pragma once
// A player-like carrier on the manual clock: a storage manager with its hand and backpack
// (slots set, stack 0.5 apart), a data manager that has not loaded yet, and items built in
// code whose templates carry an item object with its mover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/data/Template.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Datas/ListItemDataQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/player/Item/StorageManagerQXNew.h"
#include "modules/zem/Pool/PoolObjects.h"
#include "tests/support/EngineFixture.h"

namespace game_testing {

class CarryFixture : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    static constexpr float kStackDistance = 0.5f;
    static constexpr engine::Vector3 kBackPose{0.1f, 0, -0.2f};
    static constexpr engine::Vector3 kHoldPose{0, 0.3f, 0.4f};

    CarryFixture() {
        // Saved values are global, so they are moved to memory and emptied before any component
        // here can read them; no test sees the quantities or held item of another.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        engine::GameObject* dataObject = engine::GameObject::Create("Data");
        dataObject->SetActive(false);
        data = &dataObject->AddComponent<DataManagerQXNew>();
        data->SetEnabled(false);  // awake only: it loads nothing
        dataObject->SetActive(true);
        // The list is supplied by hand because the disabled data manager never loads one. It
        // starts empty and AddItem fills it.
        data->Items = std::make_shared<ListItemDataQXNew>();

        engine::GameObject* body = engine::GameObject::Create("Player");
        storage = &body->AddComponent<StorageManagerQXNew>();
        storage->holder =
            engine::GameObject::Create("Hand", &body->transform())->AddComponent<ItemHolderQXNew>();
        storage->backpack =
            engine::GameObject::Create("Back", &body->transform())->AddComponent<BackPackQXNew>();
        storage->backpack->distance = kStackDistance;
        handSlot = &engine::GameObject::Create("HandSlot", &body->transform())->transform();
        backSlot = &engine::GameObject::Create("BackSlot", &body->transform())->transform();
        // The slots are passed on only after the holder and backpack are set, and one Step
        // follows, so a test begins with a storage that has started.
        storage->SetNewSlot(handSlot, backSlot);
        Step();
    }
    ~CarryFixture() override {
        // The asset and its template's item name each other.
        for (const auto& item : data->Items->Datas)
            item->Prefab.reset();
    }

    // A listed item with count units saved (none when 0).
    std::shared_ptr<ItemDataQXNew> AddItem(const std::string& id, int count = 0,
                                           CarryType carry = CarryType::Normal, bool replace = false) {
        auto asset = std::make_shared<ItemDataQXNew>();
        asset->ID = id;
        asset->InfinityQuantity = false;
        // With a count of 0 nothing is written at all, which leaves the item without a saved
        // quantity instead of saving a zero.
        if (count > 0) asset->SetQuantity(count);
        auto root = engine::GameObject::CreateDetached(id);
        auto& item = root->AddComponent<ItemQXNew>();
        item.Mover = root->AddComponent<MovingCTransformQXNew>();
        // This closes the ring of shared pointers that the destructor has to break.
        item.Data = asset;
        item.CarryType = carry;
        item.Replace = replace;
        item.holdConfig.Position = kHoldPose;
        item.backPackConfig.Position = kBackPose;
        item.backPackConfig.Angle = {0, 90, 0};
        item.backPackConfig.Scale = {0.5f, 0.5f, 0.5f};
        // The item must be fully set up by now, since the template takes over the root and root is
        // empty afterwards.
        asset->Prefab = std::make_shared<engine::Template>(std::move(root));
        data->Items->Datas.push_back(asset);
        return asset;
    }
    // A fresh object of the item, lying in the world.
    static ItemQXNew& Spawn(const ItemDataQXNew& asset) {
        // The pool is given the template's own item as the prefab to spawn from, so the asset must
        // come from AddItem or have its Prefab set; the pointer is not checked.
        return *ZemExtension::PoolObjects::Ins()->Spawn(*asset.Prefab->Root().GetComponent<ItemQXNew>(),
                                                        engine::Vector3{5, 0, 5});
    }

    // No item gives an empty string, so an empty Hand() means that nothing is held.
    static std::string IDOf(const ItemQXNew* item) { return item ? item->Data->ID : std::string(); }
    std::string Hand() const { return IDOf(storage->holder->HoldingItem()); }
    std::vector<std::string> Back() const {
        std::vector<std::string> ids;
        // The IDs keep the order of the backpack's own list, so tests can compare the stacking
        // order as well as the contents.
        for (const auto& item : storage->backpack->CollectedItems())
            ids.push_back(IDOf(item.Get()));
        return ids;
    }
    static std::string SavedHoldingID() {
        return engine::Prefs::GetString(ListItemDataQXNew::keyHoldingItemKey);
    }
    // Runs 100 steps of 0.01 for each second, so 0.3 seconds makes 30 steps. Adding 0.5 rounds to
    // the nearest step; a plain cast would lose one when the float product falls just below a
    // whole number.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 100 + 0.5f), 0.01); }

    DataManagerQXNew* data = nullptr;
    StorageManagerQXNew* storage = nullptr;
    engine::Transform* handSlot = nullptr;
    engine::Transform* backSlot = nullptr;
};

}  // namespace game_testing
