/*
 * Builds the report from what the managers hold at the moment of the call and returns it without
 * logging. Each part tests its own source first, so the call works at whatever stage the game
 * stopped; the error count comes from the caller.
 */
#include "app/PlaySummary.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/core/Datas/ListWorldDataQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

std::string PlaySummary(int errors) {
    std::string rooms;
    DataManagerQXNew* data = DataManagerQXNew::Ins();
    if (data && data->Worlds) {
        for (const auto& world : data->Worlds->Datas) {
            if (!world) continue;
            for (const auto& room : world->Datas) {
                if (room && room->IsUnlocked()) rooms += (rooms.empty() ? "" : ", ") + room->ID;
            }
        }
    }
    // The list is tested again so that a missing one reads "(no world list)", while a list with no
    // unlocked room leaves nothing after the colon.
    std::string summary = "Rooms reached: " + (data && data->Worlds ? rooms : std::string("(no world list)"));
    summary +=
        "; checkpoints: " + (data ? std::to_string(data->CheckPointCount()) : std::string("(no data)"));
    GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    if (gameplay && gameplay->Player()) {
        const engine::Vector3 at = gameplay->Player()->transform().Position();
        summary += engine::Format("; player at ({0}, {1}, {2})", at.x, at.y, at.z);
    } else {
        summary += "; no player";
    }
    // 0 while a pausing screen is still open.
    summary += engine::Format("; time scale: {0}", engine::Time::TimeScale());
    return summary + "; errors: " + std::to_string(errors);
}
