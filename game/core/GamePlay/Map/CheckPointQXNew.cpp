/*
 * Handles the moment a player first enters a room. The saved state of the room asset is both the
 * guard against repeats and the source for the gate's starting position. On entry the room is
 * marked first, then the feedback plays, and listeners and the world list are told last.
 */
#include "game/core/GamePlay/Map/CheckPointQXNew.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers/AppManagerQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Prefs/Vibrator.h"

engine::Event<const std::shared_ptr<RoomDataQXNew>&>& CheckPointQXNew::OnReachRoom() {
    static engine::Event<const std::shared_ptr<RoomDataQXNew>&> event;
    return event;
}

void CheckPointQXNew::Start() {
    if (!Data) engine::Log::Error(DebugName() + ": field \"Data\": missing; the checkpoint does nothing");
    // Without a room asset IsReached is false, so the gate is set to the unreached state.
    if (TogglerGroupNew* gate = toggler.Get()) gate->SetState(IsReached());
}

void CheckPointQXNew::OnPlayerEnter(PlayerQXNew& player) {
    if (!player.IsActivated || !Data || Data->IsUnlocked()) return;
    ZemExtension::Vibrator::SoftVibrate();
    // Marked before OnReachRoom is raised, so listeners that ask for the current room already find
    // this one, and a second entry stops at the guard above.
    Data->Reach();
    if (engine::ParticleSystem* particles = effect.Get()) particles->Play();
    Open();
    if (auto* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(sound);
    // Holds nothing of this checkpoint: its scene may unload before the call fires, and the
    // screen still follows while the game is paused.
    engine::Tweens::DelayedCall(ScreenDelay, [] {
        // The manager is looked up when the call fires, not when it is scheduled, as it may be
        // gone by then.
        if (auto* app = AppManagerQXNew::Ins()) app->ReachCheckPoint();
    }).SetUpdate(engine::TweenUpdate::Unscaled);
    OnReachRoom().Raise(Data);
    if (auto* data = DataManagerQXNew::Ins(); data && data->Worlds) data->Worlds->CheckUnlockRoom();
}

void CheckPointQXNew::Open() {
    if (TogglerGroupNew* gate = toggler.Get()) gate->Open();
}
