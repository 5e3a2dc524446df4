/*
 * Holds the footstep delays and the clips as plain data, which Fields passes one by one to a
 * visitor under the members' own names.
 */
#pragma once
// The player's sound set.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/DataAsset.h"

class PlayerSoundConfigQXNew : public engine::DataAsset {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    float footStepDelayWalk = 0;  // seconds
    float footStepDelayRun = 0;
    Clips footStepWalkSounds;
    Clips footStepRunSounds;
    Clips jumpSounds;
    Clips actionSounds;
    Clips landingSounds;
    Clips hardLandingSounds;
    Clips climbSounds;
    // The lists above start empty and these three single clips start null, so a reader has to
    // allow for either when an asset leaves a sound out.
    std::shared_ptr<engine::AudioClip> deadSound;
    std::shared_ptr<engine::AudioClip> SupperJump;
    std::shared_ptr<engine::AudioClip> Collect;

    // Each string repeats its member's spelling exactly, SupperJump included. A member added to
    // the class but not listed here is never passed to the visitor.
    void Fields(engine::FieldVisitor& v) override {
        v.Field("footStepDelayWalk", footStepDelayWalk);
        v.Field("footStepDelayRun", footStepDelayRun);
        v.Field("footStepWalkSounds", footStepWalkSounds);
        v.Field("footStepRunSounds", footStepRunSounds);
        v.Field("jumpSounds", jumpSounds);
        v.Field("actionSounds", actionSounds);
        v.Field("landingSounds", landingSounds);
        v.Field("hardLandingSounds", hardLandingSounds);
        v.Field("climbSounds", climbSounds);
        v.Field("deadSound", deadSound);
        v.Field("SupperJump", SupperJump);
        v.Field("Collect", Collect);
    }
};
