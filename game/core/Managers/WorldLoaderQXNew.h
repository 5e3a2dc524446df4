#pragma once
// Replaces the loaded world: keeps the player out of play under the gameplay manager while the
// world's scene loads in single mode, then places it at the start of the world's current room.
// A load asked for while another runs starts when that one ends.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/Datas/WorldDataQXNew.h"
#include "modules/zem/Extensions/Singleton.h"

class WorldLoaderQXNew : public ZemExtension::Singleton<WorldLoaderQXNew> {
public:
    static constexpr const char* HomeScene = "HomeScene";
    // Real seconds waited before the scene load and again after it, while the new world's
    // objects start and its room manager registers.
    static constexpr float LoadWaitSeconds = 1;

    bool IsInitialized = false;                    // the first load has finished
    std::shared_ptr<WorldDataQXNew> currentWorld;  // being or last loaded

    static engine::Event<>& OnLoadWorldStart();
    // After a load, before the player is placed.
    static engine::Event<>& OnLoadedNewWorld();
    static engine::Event<const std::shared_ptr<WorldDataQXNew>&>& OnLoadWorldComplete();

    // finish may be empty; it is not called when the world's scene fails to load.
    void LoadWorld(std::shared_ptr<WorldDataQXNew> world, std::function<void()> finish = {});
    void LoadHomeScene(std::function<void()> finish = {});
    // The world-loading screen, only once the first load is over (the start-up screen covers
    // that one).
    void ShowLoadGUI();
    void CloseLoadGUI();
    bool IsLoading() const { return nextTicket != servingTicket; }

private:
    engine::Routine IELoadWorld(std::shared_ptr<WorldDataQXNew> world, std::function<void()> finish);
    engine::Routine IELoadHomeScene(std::function<void()> finish);
    // Loads run one at a time, in the order they were asked for.
    int TakeTicket() { return nextTicket++; }
    engine::Routine WaitTurn(int ticket);
    void EndTurn() { ++servingTicket; }

    int nextTicket = 0;
    int servingTicket = 0;
};
