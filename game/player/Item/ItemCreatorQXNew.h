#pragma once
// A spot where an item waits for the player to pick it up, once. The spot's lock flag saves
// that it was collected, and collecting adds one to the item's saved count, so the item is
// still carried after a restart.
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/GamePlay/Map/ChestItemQXNew.h"
#include "game/core/GamePlay/Map/IPlayerStayTriggerQXNew.h"
#include "game/player/Item/ItemQXNew.h"
#include "modules/zem/Datas/LockedFeatureData.h"

class ItemCreatorQXNew : public ChestItemQXNew, public IPlayerStayTriggerQXNew {
public:
    std::shared_ptr<ZemExtension::LockedFeatureData> lockData;  // unlocked: collected
    std::shared_ptr<ItemDataQXNew> itemData;
    engine::Ref<engine::GameObject> guide;  // a pointer shown while the item waits
    bool needCollectAction = false;         // the player plays its pick-up action
    engine::Ref<ItemQXNew> createdItem;
    bool isCollected = false;

    void Start() override;
    void OnPlayerStay(PlayerQXNew& player) override;
    // Also called by a grab hand that took the item from afar.
    void OnCollect();
    void ToggleGuide(bool value);

    void Fields(engine::FieldVisitor& v) {
        ChestItemQXNew::Fields(v);
        v.Field("lockData", lockData);
        v.Field("itemData", itemData);
        v.Field("guide", guide);
        v.Field("needCollectAction", needCollectAction);
        v.Field("createdItem", createdItem);
        v.Field("isCollected", isCollected);
    }
};
