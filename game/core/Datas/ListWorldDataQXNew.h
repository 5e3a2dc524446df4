#pragma once
// The worlds in play order and the queries that find where play resumes. Play resumes in the
// last unlocked room of the last unlocked world; every query falls back to the first world or
// room, and gives null only when a list it needs is empty (an authoring error, reported at load).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Datas/WorldDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListWorldDataQXNew : public ZemExtension::ListBaseData<WorldDataQXNew> {
public:
    static constexpr const char* SelectedWorldKey = "selected_world_id";

    // The last world whose own flag is set; its rooms are not looked at.
    std::shared_ptr<WorldDataQXNew> GetLastUnlockedWorld() const;
    std::shared_ptr<RoomDataQXNew> GetLastUnlockedRoom() const;
    int GetLastUnlockedStageIndex() const;
    // The first world holding a room of that exact ID.
    std::shared_ptr<WorldDataQXNew> FindWorld(std::string_view roomID) const;
    // The world the game loads at start.
    std::shared_ptr<WorldDataQXNew> PlayingWorld() const;
    std::shared_ptr<RoomDataQXNew> FirstLand() const;
    // Every room of every world, world by world, each in its room order.
    std::vector<std::shared_ptr<RoomDataQXNew>> AllRooms() const;
    // Reaches every locked room that lies before a reached one, in world and room order.
    void CheckUnlockRoom();

    // Saved for the screens; the world to load always follows the unlock flags.
    std::string SelectedWorldID() const;
    void SetSelectedWorldID(std::string_view id);
    bool IsSelectedWorld() const { return !SelectedWorldID().empty(); }

    void CheckFields(engine::FieldErrors& errors) const override;

private:
    std::shared_ptr<WorldDataQXNew> First() const { return Datas.empty() ? nullptr : Datas.front(); }
};
