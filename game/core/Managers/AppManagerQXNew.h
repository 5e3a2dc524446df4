#pragma once
// Starts the game from the boot scene: the start-up loading screen covers the load of the world
// where play resumes, and when it closes the music starts, the in-game screens open and the
// player is activated. Also turns reached checkpoints into the checkpoint screen (through the
// rate prompt when due) and reports ratings.
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "modules/zem/Extensions/Singleton.h"

class AppManagerQXNew : public ZemExtension::Singleton<AppManagerQXNew> {
public:
    static constexpr float LodBias = 2;

    std::shared_ptr<engine::AudioClip> bgSound;
    bool IsInitialized = false;  // the start-up loading screen has closed

    void Start() override;
    void Update() override;

    void ReachCheckPoint();
    void FirstPlay();
    void ChangeMainBGMusic();
    void StartPlay();
    void OnRate(int star);

    void Fields(engine::FieldVisitor& v) { v.Field("bgSound", bgSound); }

private:
    engine::Routine IELoadPlayingWorld();
    void OnLoadingClosed();
};
