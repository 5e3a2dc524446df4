/*
 * Start sets two things going side by side: a loading screen that waits for the world loader's
 * IsInitialized, and a routine that waits for the data and then requests the world. Closing the
 * screen leads to OnLoadingClosed, which readies the gameplay manager and then calls StartPlay.
 * FirstPlay is a second way to StartPlay, through the callback of its own world load. Most
 * managers are used without a null test, so they must exist before these methods run.
 */
#include "game/core/Managers/AppManagerQXNew.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/CheckPointGUIQXNew.h"
#include "game/screens/CurrencyGUIQXNew.h"
#include "game/screens/MapGUIQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "game/screens/TutorialGUINew.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/GUI/LoadingGUI.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/GUI/RateGUI.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

namespace {

ZemExtension::GUIController& Screens() {
    return *ZemExtension::GUIController::Ins();
}

void OpenCheckPointGUI() {
    Screens().Open<CheckPointGUIQXNew>();
}

// Where play resumes; none, with an error, without a world list.
std::shared_ptr<WorldDataQXNew> PlayingWorld() {
    // Having no list is an expected case: callers get null and skip the load.
    const auto& worlds = DataManagerQXNew::Ins()->Worlds;
    if (!worlds) {
        engine::Log::Error("AppManagerQXNew: no world list is loaded; no world to play");
        return nullptr;
    }
    return worlds->PlayingWorld();
}

}  // namespace

void AppManagerQXNew::Start() {
    engine::RenderSettings::SetLodBias(LodBias);
    DataManagerQXNew::Ins()->SetIsGameStarted(true);
    if (Publisher::LoadingGUI* loading = Screens().Open<Publisher::LoadingGUI>()) {
        // The condition reads the world loader's flag, so the screen needs no link to the loading
        // routine.
        loading->SetWait([] { return WorldLoaderQXNew::Ins()->IsInitialized; });
        loading->OnClose([this] { OnLoadingClosed(); });
    }
    // Start goes on without waiting for this routine.
    StartRoutine(IELoadPlayingWorld());
    ZemExtension::RateGUI::OnRate().Subscribe(*this, [this](int star) { OnRate(star); });
    engine::Log::Info("LOD Bias: " + engine::Format("{0}", engine::RenderSettings::LodBias()));
}

engine::Routine AppManagerQXNew::IELoadPlayingWorld() {
    // PlayingWorld reads the world list from the data manager, so the routine holds until that
    // manager reports its data loaded.
    co_await engine::WaitUntil{[] { return DataManagerQXNew::Ins()->IsLoaded; }};
    if (std::shared_ptr<WorldDataQXNew> world = PlayingWorld()) WorldLoaderQXNew::Ins()->LoadWorld(world);
}

void AppManagerQXNew::OnLoadingClosed() {
    // The gameplay manager handles the fetched data before StartPlay activates the player.
    // IsInitialized comes last, so whoever sees it true finds play already started.
    GameplayManagerQXNew::Ins()->OnFetchedData();
    ChangeMainBGMusic();
    StartPlay();
    IsInitialized = true;
}

void AppManagerQXNew::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::M)) Screens().Open<MapGUIQXNew>();
    // Takes the full checkpoint path, so the key also raises the checkpoint count.
    if (Input::GetKeyDown(KeyCode::O)) ReachCheckPoint();
    if (Input::GetKeyDown(KeyCode::T)) Screens().Open<TutorialGUINew>();
}

void AppManagerQXNew::ReachCheckPoint() {
    DataManagerQXNew& data = *DataManagerQXNew::Ins();
    // Counted first, so the test below includes the checkpoint just reached. With LevelShowRate at
    // 3, the first and second open the screen directly, and from the third on the rate prompt
    // comes in between. With UseRate off, the screen opens directly at any count.
    data.SetCheckPointCount(data.CheckPointCount() + 1);
    const AppRemoteDatasQXNew& remote = *AppRemoteDatasQXNew::Ins();
    if (data.CheckPointCount() < remote.LevelShowRate || !remote.UseRate) {
        OpenCheckPointGUI();
        return;
    }
    // The checkpoint screen is handed over as a callback, so opening it is left to RateApp.
    ZemExtension::GameExtensions::RateApp(OpenCheckPointGUI);
}

void AppManagerQXNew::FirstPlay() {
    GameplayManagerQXNew& gameplay = *GameplayManagerQXNew::Ins();
    // Makes the player's object active before the load; IsActivated follows separately in
    // StartPlay.
    gameplay.player->gameObject().SetActive(true);
    DataManagerQXNew::Ins()->SetIsGameStarted(true);
    // Ads are optional here: without a manager play goes on with no banner.
    if (Publisher::AdManager* ads = Publisher::AdManager::Ins()) ads->ShowBanner();
    if (std::shared_ptr<WorldDataQXNew> world = PlayingWorld()) {
        // The callback captures nothing and looks the manager up again when it runs, so it holds
        // no pointer to this instance.
        WorldLoaderQXNew::Ins()->LoadWorld(world, [] {
            engine::Log::Info("Start play");
            AppManagerQXNew::Ins()->StartPlay();
        });
    }
}

void AppManagerQXNew::ChangeMainBGMusic() {
    if (ZemExtension::AudioManager* audio = ZemExtension::AudioManager::Ins())
        audio->ChangeBGMusic(bgSound, false);
}

void AppManagerQXNew::StartPlay() {
    Screens().Open<PlayGUIQXNew>();
    Screens().Open<CurrencyGUIQXNew>();
    // Set after both screens have been requested, so the player is not activated ahead of them.
    GameplayManagerQXNew::Ins()->player->IsActivated = true;
}

void AppManagerQXNew::OnRate(int star) {
    // The rating is sent as text: 5 stars go out as "5".
    Publisher::FirebaseLogger::Ins()->LogEvent("rate_app",
                                               engine::AnalyticsParameter{"star", std::to_string(star)});
}
