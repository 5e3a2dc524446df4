#pragma once
// The player's footsteps and movement particles: a footstep sound at the walk or crouch rate
// while the player moves on the ground on foot (the rate starts over whenever steps are not
// allowed), the speed particle while sped up, the moving particle while moving on the ground.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/Character/ParticlePlayerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Character/PlayerSoundConfigQXNew.h"
#include "modules/zem/Common/DelayCaller.h"

class PlayerEffectorQXNew : public engine::Behaviour {
public:
    std::shared_ptr<PlayerSoundConfigQXNew> soundConfigs;
    engine::Ref<PlayerQXNew> player;
    ZemExtension::DelayCaller walkCaller;
    ZemExtension::DelayCaller crouchCaller;
    engine::Ref<engine::ParticleSystem> movingParticle;
    engine::Ref<ParticlePlayerQXNew> speedParticle;
    engine::Ref<engine::ParticleSystem> landParticle;  // not played

    void Start() override;
    void Update() override;

    void OnPlayerJump();
    void OnPlayerLanded(float /*fallSpeed*/) {}
    void OnLevelUp() {}
    ZemExtension::DelayCaller& GetCaller() { return player->isCrouching ? crouchCaller : walkCaller; }
    void FootStepAudio();
    bool CanPlayFootStep() const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("soundConfigs", soundConfigs);
        v.Field("player", player);
        v.Field("walkCaller", walkCaller);
        v.Field("crouchCaller", crouchCaller);
        v.Field("movingParticle", movingParticle);
        v.Field("speedParticle", speedParticle);
        v.Field("landParticle", landParticle);
    }
};
