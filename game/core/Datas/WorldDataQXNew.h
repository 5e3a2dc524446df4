#pragma once
// A world: a scene named after the asset, its rooms in play order and its saved unlock flag.
#include <memory>
#include <string>
#include <vector>

#include "game/core/Datas/InteractDataQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/Datas/ObstacleDataQXNew.h"
#include "game/core/Datas/RoomDataQXNew.h"
#include "game/core/Datas/StateDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class WorldDataQXNew : public ZemExtension::ListBaseData<RoomDataQXNew> {
public:
    std::vector<std::shared_ptr<ItemDataQXNew>> Items;
    std::vector<std::shared_ptr<StateDataQXNew>> ItemCreators;  // the world's item creators' records
    std::vector<std::shared_ptr<InteractDataQXNew>> SaveDatas;  // interactables with a saved flag
    std::vector<std::shared_ptr<ObstacleDataQXNew>> Obstacles;
    int LevelUnlock = 0;  // player level the world's entry gate asks for
    bool DefaultUnlock = false;

    std::string UNLOCK_KEY() const { return "world_unlocked_" + ID; }
    // Read from the store on every access; DefaultUnlock while nothing is saved.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);
    // Saves the world unlocked and reaches its first room; nothing when already unlocked.
    void Unlock();

    // The rooms fall back to the first one; null only for a world without rooms.
    std::shared_ptr<RoomDataQXNew> GetLastUnlockedRoom() const;
    int GetLastUnlockedRoomIndex() const;  // 0 when no room is unlocked
    std::shared_ptr<RoomDataQXNew> GetStage(int stageIndex) const;

    // The world's saved progress back to its defaults: the rooms' flags, the item creators'
    // records, the interactables (not used) and the obstacles (nothing eaten). The world's own
    // flag and its item counts stay.
    void ResetData();

    void Fields(engine::FieldVisitor& v) override;
    void CheckFields(engine::FieldErrors& errors) const override;
};
