/*
 * Runs world and home loads as routines that share one ticket queue: each waits for its turn,
 * raises the start event, loads its scene, raises the loaded event and ends its turn. A world load
 * also takes the player out of play and brings it back, while a home load leaves the player and
 * currentWorld alone. Each way out of a load has to reach EndTurn, or all later loads wait
 * forever.
 */
#include "game/core/Managers/WorldLoaderQXNew.h"

#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/LoadWorldGUIQXNew.h"
#include "modules/zem/GUI/GUIController.h"

namespace {

// The player takes no input and its motor stays still while the worlds change.
void SetPlayerInPlay(bool inPlay) {
    PlayerQXNew& player = *GameplayManagerQXNew::Ins()->player;
    player.IsActivated = inPlay;
    if (inPlay)
        player.mover->Active();
    else
        player.mover->Deactive();
}

void CallFinish(const std::function<void()>& finish) {
    if (finish) engine::Guarded("world load finish", finish);
}

}  // namespace

engine::Event<>& WorldLoaderQXNew::OnLoadWorldStart() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& WorldLoaderQXNew::OnLoadedNewWorld() {
    static engine::Event<> event;
    return event;
}
engine::Event<const std::shared_ptr<WorldDataQXNew>&>& WorldLoaderQXNew::OnLoadWorldComplete() {
    static engine::Event<const std::shared_ptr<WorldDataQXNew>&> event;
    return event;
}

void WorldLoaderQXNew::LoadWorld(std::shared_ptr<WorldDataQXNew> world, std::function<void()> finish) {
    if (!world) {
        engine::Log::Error("Load World: no world to load");
        return;
    }
    StartRoutine(IELoadWorld(std::move(world), std::move(finish)));
}

void WorldLoaderQXNew::LoadHomeScene(std::function<void()> finish) {
    StartRoutine(IELoadHomeScene(std::move(finish)));
}

void WorldLoaderQXNew::ShowLoadGUI() {
    if (IsInitialized) ZemExtension::GUIController::Ins()->Open<LoadWorldGUIQXNew>();
}

void WorldLoaderQXNew::CloseLoadGUI() {
    if (IsInitialized) ZemExtension::GUIController::Ins()->Close<LoadWorldGUIQXNew>();
}

// The first load takes ticket 0 and passes at once; a second one takes 1 and waits until EndTurn
// raises servingTicket from 0 to 1.
engine::Routine WorldLoaderQXNew::WaitTurn(int ticket) {
    co_await engine::WaitUntil{[this, ticket] { return servingTicket == ticket; }};
}

engine::Routine WorldLoaderQXNew::IELoadWorld(std::shared_ptr<WorldDataQXNew> world,
                                              std::function<void()> finish) {
    co_await WaitTurn(TakeTicket());
    OnLoadWorldStart().Raise();
    engine::Log::Info("Load World: " + world->ID);
    // The old world is kept so that a failed load can put it back.
    std::shared_ptr<WorldDataQXNew> previousWorld = std::exchange(currentWorld, world);
    SetPlayerInPlay(false);
    // Has to come before the scene load, which would otherwise destroy the player along with the
    // old scene.
    GameplayManagerQXNew::Ins()->ResetPlayerParent();
    ShowLoadGUI();
    co_await engine::WaitForSecondsRealtime{LoadWaitSeconds};

    std::shared_ptr<engine::AsyncOperation> load =
        engine::Engine::Current().Scenes().LoadSceneAsync(world->Name);
    co_await *load;
    if (!load->Succeeded()) {
        // The previous world's scene is still there: play goes on in it.
        engine::Log::Error("Load World: the scene of world " + world->ID + " could not be loaded");
        currentWorld = previousWorld;
        CloseLoadGUI();
        SetPlayerInPlay(true);
        EndTurn();
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{LoadWaitSeconds};

    CloseLoadGUI();
    // Set after CloseLoadGUI, so during the first load neither the opening nor the closing call
    // touches the loading screen.
    IsInitialized = true;
    OnLoadedNewWorld().Raise();
    OnLoadWorldComplete().Raise(world);
    GameplayManagerQXNew& gameplay = *GameplayManagerQXNew::Ins();
    gameplay.player->IsActivated = true;
    // Placed after the loaded events and while the motor is still off; the motor starts only once
    // the player is in its room.
    gameplay.GoToLastRoom();
    gameplay.player->mover->Active();
    // Replaces a sky that the new scene's own objects may have set when they started.
    engine::RenderSettings::SetSkybox(gameplay.skyboxMaterial);
    // Still inside this turn: IsLoading is true here, and a load asked for by finish waits until
    // EndTurn.
    CallFinish(finish);
    engine::Log::Info("loaded world");
    EndTurn();
}

// Unlike in a world load, finish runs before OnLoadedNewWorld is raised.
engine::Routine WorldLoaderQXNew::IELoadHomeScene(std::function<void()> finish) {
    co_await WaitTurn(TakeTicket());
    OnLoadWorldStart().Raise();
    std::shared_ptr<engine::AsyncOperation> load =
        engine::Engine::Current().Scenes().LoadSceneAsync(HomeScene);
    ShowLoadGUI();
    co_await *load;
    co_await engine::WaitForSecondsRealtime{LoadWaitSeconds};
    CloseLoadGUI();
    CallFinish(finish);
    OnLoadedNewWorld().Raise();
    IsInitialized = true;
    EndTurn();
}
